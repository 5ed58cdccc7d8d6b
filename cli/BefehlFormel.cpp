// rspunkte formel: one formula evaluation on an ad-hoc record, for checking a table by hand.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Eingabewerte.h"
#include "scoring/RSDisziplinen.h"

namespace RSKommandozeile {

void FormelAuswerten(const TFormelOptionen& Optionen) {
    const std::int32_t Zeit =
        Optionen.Zeit.empty() ? Optionen.Hundertstel : ZeitAusText(Optionen.Zeit, "--zeit");
    RSBerechnung::TDisziplin Disziplin;
    Disziplin.SetBerechnungsArt(Optionen.Methode);
    Disziplin.SetVariablenW(1, Optionen.V1);
    Disziplin.SetVariablenM(1, Optionen.V1);
    Disziplin.SetVariablenW(2, Optionen.V2);
    Disziplin.SetVariablenM(2, Optionen.V2);
    const std::int32_t Punkte =
        Disziplin.PunkteBerechnungHun(Zeit, Optionen.Strafpunkte, Optionen.Platz, true);
    AusgabeSchreiben({}, std::to_string(Punkte) + '\n');
}

} // namespace RSKommandozeile
