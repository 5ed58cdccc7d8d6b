#include "ranking/Punktetabelle.h"

#include "scoring/Zielzeit.h"

namespace RSRangliste {

TPunktetabelle PunktetabelleBerechnen(std::vector<const RSBerechnung::TDisziplin*> Disziplinen,
                                      std::int32_t Von, std::int32_t Bis, std::int32_t Schritt,
                                      std::int32_t Strafpunkte) {
    TPunktetabelle Tabelle;
    Tabelle.Disziplinen = std::move(Disziplinen);
    // 64-bit so that the last step cannot overflow past Bis.
    for (std::int64_t Punkte = Von; Punkte <= Bis; Punkte += Schritt) {
        Tabelle.Punkte.push_back(static_cast<std::int32_t>(Punkte));
    }
    Tabelle.Zeiten.assign(
        Tabelle.Punkte.size(),
        std::vector<std::array<std::optional<std::int32_t>, 2>>(Tabelle.Disziplinen.size()));
    // One gender of one discipline at a time: each TZielzeiten holds a value for every time.
    for (std::size_t Spalte = 0; Spalte < Tabelle.Disziplinen.size(); ++Spalte) {
        for (const std::size_t Geschlecht : {0U, 1U}) {
            const RSBerechnung::TZielzeiten Zielzeiten(*Tabelle.Disziplinen[Spalte],
                                                       Geschlecht == 0, Strafpunkte);
            for (std::size_t Zeile = 0; Zeile < Tabelle.Punkte.size(); ++Zeile) {
                Tabelle.Zeiten[Zeile][Spalte][Geschlecht] =
                    Zielzeiten.LangsamsteZeit(Tabelle.Punkte[Zeile]);
            }
        }
    }
    return Tabelle;
}

} // namespace RSRangliste
