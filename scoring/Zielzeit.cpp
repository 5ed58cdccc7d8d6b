#include "cli/Zielzeit.h"

#include "cli/ZeitText.h"

#include <algorithm>

namespace RSKommandozeile {

TZielzeiten::TZielzeiten(const RSDisziplinen::TDisziplin& Disziplin, bool Weiblich,
                         std::int32_t Strafpunkte)
    : FBestePunkteAb(static_cast<std::size_t>(ZeitMaximum) + 1) {
    std::int32_t Beste = INT32_MIN;
    for (std::int32_t Zeit = ZeitMaximum; Zeit >= 0; --Zeit) {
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
    return static_cast<std::int32_t>(ErsteVerfehlte - FBestePunkteAb.begin() - 1);
}

} // namespace RSKommandozeile
