// The slowest time that still earns a given number of points, exact for any shape of formula.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace RSBerechnung {

// Scores every time from 0 to ZeitMaximum once for one gender and keeps, per time T, the best
// points of any time from T on. That maximum never rises with T, so the largest T whose maximum
// still reaches the target is found by binary search — and it is exactly the largest time whose
// own points reach the target, even where the points rise again somewhere.
class TZielzeiten {
public:
    TZielzeiten(const TDisziplin& Disziplin, bool Weiblich, std::int32_t Strafpunkte);

    // Largest time with at least Punkte hundredths of points; empty when no time reaches them.
    [[nodiscard]] std::optional<std::int32_t> LangsamsteZeit(std::int32_t Punkte) const;

private:
    std::vector<std::int32_t> FBestePunkteAb;
};

} // namespace RSBerechnung
