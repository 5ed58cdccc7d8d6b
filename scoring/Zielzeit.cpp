/*
 * Scores each possible time once up front, so that every later query is a binary search over the
 * stored maxima.
 */
#include "scoring/Zielzeit.h"

#include "scoring/Zeiteingabe.h"

#include <algorithm>

namespace RSBerechnung {

TZielzeiten::TZielzeiten(const TDisziplin& Disziplin, bool Weiblich, std::int32_t Strafpunkte)
    : FBestePunkteAb(static_cast<std::size_t>(RSBerechnung::ZeitMaximum) + 1) {
    std::int32_t Beste = INT32_MIN;
    // Counts down so that Beste already covers all slower times; partition_point below needs
    // entries that never rise with the index.
    for (std::int32_t Zeit = RSBerechnung::ZeitMaximum; Zeit >= 0; --Zeit) {
        Beste = std::max(Beste, Disziplin.PunkteBerechnungHun(Zeit, Strafpunkte, 0, Weiblich));
        FBestePunkteAb[static_cast<std::size_t>(Zeit)] = Beste;
    }
}

std::optional<std::int32_t> TZielzeiten::LangsamsteZeit(std::int32_t Punkte) const {
    const auto ErsteVerfehlte =
        std::partition_point(FBestePunkteAb.begin(), FBestePunkteAb.end(),
                             [Punkte](std::int32_t Beste) { return Beste >= Punkte; });
    if (ErsteVerfehlte == FBestePunkteAb.begin()) {
        return std::nullopt;
    }
    // For entries 900, 900, 850 and a target of 900 the first miss is index 2, giving time 1.
    return static_cast<std::int32_t>(ErsteVerfehlte - FBestePunkteAb.begin() - 1);
}

} // namespace RSBerechnung
