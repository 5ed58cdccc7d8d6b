/*
 * Adds up a competitor's best results and words the heading that says how many of them count.
 */
#include "ranking/Mehrkampfsumme.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace RSRangliste {

std::int32_t MehrkampfSumme(std::span<const std::int32_t> Punkte,
                            std::optional<std::int32_t> Anzahl) {
    std::vector<std::int32_t> Beste(Punkte.begin(), Punkte.end());
    // Clamped to 0 up to the number of starts, so the iterator below stays in range. Points 900,
    // 700 and 800 with Anzahl 2 give 1700, with 5 they give 2400, and a negative Anzahl gives 0.
    const auto Gezaehlt =
        Anzahl ? std::min(Beste.size(), static_cast<std::size_t>(std::max(*Anzahl, 0)))
               : Beste.size();
    const auto Ende = Beste.begin() + static_cast<std::ptrdiff_t>(Gezaehlt);
    std::partial_sort(Beste.begin(), Ende, Beste.end(), std::greater<>());
    return std::accumulate(Beste.begin(), Ende, std::int32_t{0});
}

std::string SummenText(std::optional<std::int32_t> Anzahl) {
    if (!Anzahl) {
        return "Summe aller Disziplinen";
    }
    if (*Anzahl == 1) {
        return "Summe der besten Disziplin";
    }
    return "Summe der besten " + std::to_string(*Anzahl) + " Disziplinen";
}

} // namespace RSRangliste
