// The multi-event sum of one competitor in one group: needs no files, so every front end
// (the browser's too) computes it the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace RSRangliste {

// The points of the best Anzahl starts (hundredths, each from 0 up); all of them when Anzahl is
// empty or exceeds their number. A disqualified start enters with 0.
std::int32_t MehrkampfSumme(std::span<const std::int32_t> Punkte,
                            std::optional<std::int32_t> Anzahl);

// What such a sum counts, as lists print it under a group's heading: "Summe der besten 3
// Disziplinen", "Summe der besten Disziplin", or "Summe aller Disziplinen" without Anzahl.
std::string SummenText(std::optional<std::int32_t> Anzahl);

} // namespace RSRangliste
