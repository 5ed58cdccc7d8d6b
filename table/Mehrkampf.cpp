#include "table/Mehrkampf.h"

#include <algorithm>

namespace RSTabelle {

std::optional<std::int32_t> MehrkampfAnzahl(const RSBerechnung::TDisziplin& Disziplin) {
    if (Disziplin.Kategorie() != u"RW") {
        return std::nullopt;
    }
    const auto Tabelle = EingebauteMehrkampfTabelle();
    const auto Treffer = std::find_if(Tabelle.begin(), Tabelle.end(),
                                      [&Disziplin](const TMehrkampfEintrag& Eintrag) {
                                          return Eintrag.Jahr == Disziplin.Jahr() &&
                                                 Eintrag.Einzel == Disziplin.Einzeldisziplin() &&
                                                 Eintrag.Altersklasse == Disziplin.Altersklasse();
                                      });
    if (Treffer == Tabelle.end()) {
        return std::nullopt;
    }
    return Treffer->Anzahl;
}

} // namespace RSTabelle
