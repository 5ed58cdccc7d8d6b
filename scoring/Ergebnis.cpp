/*
 * Evaluates a discipline for one time and its penalty points, once for the W values and once for
 * the M values, and gathers points, first variable and formula with the texts to show beside them.
 */
#include "scoring/Ergebnis.h"

#include "scoring/Ascii.h"
#include "scoring/Methoden.h"
#include "scoring/RSBerechnung.h"

namespace RSBerechnung {

TErgebnis ErgebnisBerechnen(const TDisziplin& Disziplin, std::int32_t Zeit,
                            std::int32_t Strafpunkte) {
    TErgebnis Ergebnis;
    Ergebnis.PunkteW = Disziplin.PunkteBerechnungHun(Zeit, Strafpunkte, 0, true);
    Ergebnis.PunkteM = Disziplin.PunkteBerechnungHun(Zeit, Strafpunkte, 0, false);
    Ergebnis.V1W = Disziplin.VariablenW(1);
    Ergebnis.V1M = Disziplin.VariablenM(1);
    // Without a method for this kind of calculation, V1IstZeit keeps the default of TErgebnis.
    if (const RSBerechnung::TMethode* Methode =
            RSBerechnung::MethodeZu(Disziplin.BerechnungsArt())) {
        Ergebnis.V1IstZeit = Methode->V1IstZeit;
        Ergebnis.V1Bedeutung = Methode->V1Bedeutung;
    }
    if (Ergebnis.V1IstZeit) {
        Ergebnis.ZeitV1W = RSBerechnung::ZeitHunToStr(Ergebnis.V1W, true);
        Ergebnis.ZeitV1M = RSBerechnung::ZeitHunToStr(Ergebnis.V1M, true);
    }
    Ergebnis.Formel = Disziplin.Formel();
    if (Disziplin.IstAltersklassenabhaengig()) {
        Ergebnis.Altersklasse = Disziplin.Altersklasse();
    }
    Ergebnis.StrafpunkteHinweis = StrafpunkteHinweis(Strafpunkte);
    return Ergebnis;
}

std::u16string StrafpunkteHinweis(std::int32_t Strafpunkte) {
    // Zero and negative values give no hint; 15 gives "SP: 15".
    if (Strafpunkte <= 0) {
        return {};
    }
    return u"SP: " + AlsUtf16(std::to_string(Strafpunkte));
}

std::u16string_view StrafpunkteGrund(std::int32_t Strafpunkte) {
    // Both results view string literals, so they stay valid for the whole run.
    return Strafpunkte < 0 ? u"Negative Strafpunkte ergeben 0 Punkte." : u"";
}

} // namespace RSBerechnung
