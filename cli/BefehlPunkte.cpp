// rspunkte punkte: what the window shows for one discipline, time and penalty.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Eingabewerte.h"
#include "json/Antworten.h"
#include "paket/Textkodierung.h"
#include "ranking/Textausgabe.h"
#include "scoring/Ergebnis.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

namespace {

// The inputs beside what the window shows for them.
struct TAnzeige {
    // Already converted to UTF-8, unlike the texts in Ergebnis, which AlsText converts.
    std::string Bezeichnung;
    // In hundredths of a second.
    std::int32_t Zeit = 0;
    RSBerechnung::TErgebnis Ergebnis;
};

// Builds one line per value. The labels are padded to 23 characters so that the values line up; a
// new line has to keep that width.
std::string AlsText(const TAnzeige& Anzeige) {
    using RSPaket::Utf16ZuUtf8;
    const RSBerechnung::TErgebnis& Ergebnis = Anzeige.Ergebnis;
    // Converted beforehand because it may be empty; the V1 line then ends after the two values,
    // without the two separating spaces.
    const std::string V1Bedeutung = Utf16ZuUtf8(Ergebnis.V1Bedeutung);
    std::string Text = "Disziplin:             " + Anzeige.Bezeichnung + '\n' +
                       "Zeit (T):              " + RSRangliste::ZeitText(Anzeige.Zeit) + '\n' +
                       "Punkte (w/m):          " + RSRangliste::PunkteText(Ergebnis.PunkteW) +
                       " / " + RSRangliste::PunkteText(Ergebnis.PunkteM) + '\n' +
                       "Zusatzinfo (V1, w/m):  " + RSRangliste::PunkteText(Ergebnis.V1W) + " / " +
                       RSRangliste::PunkteText(Ergebnis.V1M) +
                       (V1Bedeutung.empty() ? "" : "  " + V1Bedeutung) + '\n' +
                       "V1 als Zeit (w/m):     " + Utf16ZuUtf8(Ergebnis.ZeitV1W) + " / " +
                       Utf16ZuUtf8(Ergebnis.ZeitV1M) + '\n' +
                       "Berechnungsinfo:       " + Utf16ZuUtf8(Ergebnis.Formel) + '\n';
    // Age class and penalty note appear only when they have content, so the number of lines
    // varies. The note is printed without a label, as a line of its own.
    if (!Ergebnis.Altersklasse.empty()) {
        Text += "Altersklasse:          " + Utf16ZuUtf8(Ergebnis.Altersklasse) + '\n';
    }
    if (!Ergebnis.StrafpunkteHinweis.empty()) {
        Text += Utf16ZuUtf8(Ergebnis.StrafpunkteHinweis) + '\n';
    }
    return Text;
}

} // namespace

// Both output forms start from the same time, discipline and penalty points; they part only at the
// JSON switch.
void PunkteAnzeigen(const TPunkteOptionen& Optionen) {
    const std::int32_t Zeit = ZeitAusText(Optionen.Zeit);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    // Liste is a named local so that it outlives this reference, which is used until the end of
    // the method.
    const RSBerechnung::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
    if (Optionen.Json) {
        std::string Text;
        RSJson::TJsonSchreiber Json(Text, JsonEinzug);
        // Takes the raw inputs instead of a finished TErgebnis, so the JSON branch returns before
        // the calculation below, which serves only the text form.
        RSJson::ErgebnisJson(Json, Disziplin, Zeit, Optionen.Strafpunkte);
        AusgabeSchreiben({}, Text + '\n');
        return;
    }
    // The values are assigned by position and must follow the member order of TAnzeige.
    const TAnzeige Anzeige{RSPaket::Utf16ZuUtf8(Disziplin.BezeichnungLang()), Zeit,
                           RSBerechnung::ErgebnisBerechnen(Disziplin, Zeit, Optionen.Strafpunkte)};
    AusgabeSchreiben({}, AlsText(Anzeige));
}

} // namespace RSKommandozeile
