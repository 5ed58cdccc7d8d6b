// A points table as clubs hang it at the pool: for every points value from Von to Bis in steps
// of Schritt, per discipline the slowest time for women and for men that still earns it.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace RSRangliste {

struct TPunktetabelle {
    std::vector<const RSBerechnung::TDisziplin*> Disziplinen; // the columns
    std::vector<std::int32_t> Punkte;                         // the rows, hundredths
    // Zeiten[Zeile][Spalte]: women's and men's slowest time; empty where no time reaches it.
    std::vector<std::vector<std::array<std::optional<std::int32_t>, 2>>> Zeiten;
};

// Von <= Bis and Schritt > 0, all in hundredths of a point.
TPunktetabelle PunktetabelleBerechnen(std::vector<const RSBerechnung::TDisziplin*> Disziplinen,
                                      std::int32_t Von, std::int32_t Bis, std::int32_t Schritt,
                                      std::int32_t Strafpunkte);

} // namespace RSRangliste
