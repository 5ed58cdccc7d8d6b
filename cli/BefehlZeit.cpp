// rspunkte zeit: the slowest time that still earns a points value, for women and for men.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Eingabewerte.h"
#include "json/Antworten.h"
#include "paket/Textkodierung.h"
#include "ranking/Textausgabe.h"
#include "scoring/Zielzeit.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

// Finds the slowest time that still earns a points value in one discipline and prints it as JSON
// or as four lines of text. The points are read before the table is loaded, so a mistyped value
// fails early.
void ZielzeitAnzeigen(const TZeitOptionen& Optionen) {
    const std::int32_t Punkte = PunkteAusText(Optionen.Punkte);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const RSBerechnung::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
    using RSBerechnung::TZielzeiten;
    // The two searches differ only in the flag, true for women and false for men.
    const auto ZeitW = TZielzeiten(Disziplin, true, Optionen.Strafpunkte).LangsamsteZeit(Punkte);
    const auto ZeitM = TZielzeiten(Disziplin, false, Optionen.Strafpunkte).LangsamsteZeit(Punkte);
    if (Optionen.Json) {
        std::string Text;
        RSJson::TJsonSchreiber Json(Text, JsonEinzug);
        RSJson::ZielzeitJson(Json, Disziplin, Punkte, Optionen.Strafpunkte, ZeitW, ZeitM);
        // The empty file name stands for the terminal, as this command has no -o.
        AusgabeSchreiben({}, Text + '\n');
        return;
    }
    // Labels are padded to 16 characters so that the values line up.
    AusgabeSchreiben({}, "Disziplin:      " + RSPaket::Utf16ZuUtf8(Disziplin.BezeichnungLang()) +
                             "\nPunkte:         " + RSRangliste::PunkteText(Punkte) +
                             "\nZeit weiblich:  " + RSRangliste::ZielzeitText(ZeitW) +
                             "\nZeit männlich:  " + RSRangliste::ZielzeitText(ZeitM) + '\n');
}

} // namespace RSKommandozeile
