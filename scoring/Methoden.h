// The scoring methods by number: each one's formula, the formula text the table names for it,
// what its reference value V1 means, and whether V1 is a time.
#pragma once

#include <cstdint>
#include <string_view>

namespace RSBerechnung {

struct TMethode {
    std::int32_t Nummer;
    // Points in hundredths, possibly negative; P is the penalty in hundredths of a point.
    std::int32_t (*PunkteHun)(std::int32_t V1, std::int32_t V2, std::int32_t Zeit,
                              std::int32_t Platz, std::int32_t P);
    std::u16string_view Formeltext;  // the table's FORMEL for this method; empty where none is due
    std::u16string_view V1Bedeutung; // shown beside V1; empty for method 0
    bool V1IstZeit;                  // V1 is a record time in hundredths of a second
};

// Methods 0 to 4; nullptr for any other number.
const TMethode* MethodeZu(std::int32_t Nummer);

} // namespace RSBerechnung
