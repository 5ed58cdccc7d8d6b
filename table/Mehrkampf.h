// What counts in a multi-event sum under the national rulebook, per year, individual or team event
// and age class: how many disciplines, how many starts a placed competitor has, and the points for
// the CPR part (HLW). Generated at build time from table/mehrkampf-regeln.csv.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace RSTabelle {

struct TMehrkampfRegel {
    std::int32_t Jahr = 0;
    bool Einzel = true;
    std::u16string_view Altersklasse;  // as the rules write it ("AK 13/14", "Jugend", "offene AK")
    std::int32_t Anzahl = 0;           // the best N disciplines count; 0: every discipline
    std::int32_t MindestStarts = 0;    // fewest starts of a placed competitor; 0: not known
    std::int32_t HoechstStarts = 0;    // most starts of a placed competitor; 0: not known
    std::span<const std::int32_t> Hlw; // the HLW points one can get (hundredths); empty: no HLW
    bool HlwInSumme = false;           // the HLW points are part of the sum
};

// Every rule of table/mehrkampf-regeln.csv, in its order.
std::span<const TMehrkampfRegel> EingebauteMehrkampfRegeln();

// The rule of a year, event type and age class (its letter case ignored). The rulebook governs
// the championships' category "RW" only; for any other category, and where the rules have no such
// class, the result is null: every discipline counts, and nothing limits the starts.
const TMehrkampfRegel* MehrkampfRegel(std::u16string_view Kategorie, std::int32_t Jahr, bool Einzel,
                                      std::u16string_view Altersklasse);

// The age classes that the rules know for a year and event type ("RW"), in their order.
std::vector<std::u16string_view> MehrkampfAltersklassen(std::int32_t Jahr, bool Einzel);

} // namespace RSTabelle
