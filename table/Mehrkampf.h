// How many disciplines of an age class count toward the multi-event sum under the national
// rulebook. The built-in table is generated at build time from table/mehrkampf.csv.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace RSTabelle {

struct TMehrkampfEintrag {
    std::int32_t Jahr;
    bool Einzel;
    std::u16string_view Altersklasse; // as the discipline table writes it
    std::int32_t Anzahl;
};

// Every entry of table/mehrkampf.csv, in its order.
std::span<const TMehrkampfEintrag> EingebauteMehrkampfTabelle();

// The count for the discipline's year, individual or team event and age class. The rulebook
// governs the category "RW" only; elsewhere, and where the table has no entry, the result is
// empty and every discipline counts.
std::optional<std::int32_t> MehrkampfAnzahl(const RSBerechnung::TDisziplin& Disziplin);

} // namespace RSTabelle
