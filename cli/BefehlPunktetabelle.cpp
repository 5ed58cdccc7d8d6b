// rspunkte punktetabelle: slowest times per points value for one discipline or a whole age
// class, as CSV for a spreadsheet or as PDF to hang at the pool.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/DruckModul.h"
#include "cli/Eingabewerte.h"
#include "cli/Fehler.h"
#include "paket/Textkodierung.h"
#include "ranking/PunktetabelleAusgabe.h"
#include "ranking/Wertungsgruppe.h"
#include "table/CsvLeser.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

namespace {

// Turns a points range and a choice of disciplines into tables of slowest times and writes them as
// PDF, CSV or both. PunktetabelleSchreiben drives the steps: BereichLesen settles the range before
// the discipline table is loaded, TabellenBerechnen picks the groups, through GruppenWaehlen when
// a year is given, and computes one table per group. Groups refer to disciplines by pointer, so
// they must not outlive the loaded list. The checks here throw TEingabeFehler before any output is
// written.
struct TBereich {
    std::int32_t Von = 0;
    std::int32_t Bis = 0;
    std::int32_t Schritt = 0;
};

TBereich BereichLesen(const TPunktetabelleOptionen& Optionen) {
    // Braces evaluate from left to right, so if several values are unreadable, --von is the one
    // reported.
    const TBereich Bereich{PunkteAusText(Optionen.Von, "--von"),
                           PunkteAusText(Optionen.Bis, "--bis"),
                           PunkteAusText(Optionen.Schritt, "--schritt")};
    // A step of 0 would never get from Von to Bis, and a negative one would move away from it.
    if (Bereich.Schritt <= 0) {
        throw TEingabeFehler("--schritt: die Schrittweite muss größer als 0 sein.");
    }
    // Equal ends pass: --von 500 --bis 500 asks for a single value. The message quotes the texts
    // as typed, not the numbers read from them.
    if (Bereich.Von > Bereich.Bis) {
        throw TEingabeFehler("--von " + Optionen.Von + " liegt über --bis " + Optionen.Bis + ".");
    }
    return Bereich;
}

std::string Aufzaehlung(const std::vector<std::u16string>& Texte) {
    std::string Text;
    for (const std::u16string& Eintrag : Texte) {
        // The separator depends on Text being empty so far, so "AK 12" and "AK 13" give "AK 12, AK
        // 13" with no comma at either end.
        Text += (Text.empty() ? "" : ", ") + RSPaket::Utf16ZuUtf8(Eintrag);
    }
    return Text;
}

// The groups that --jahr, --altersklasse and --mannschaft name; a message that lists the year's
// age classes when there are none.
std::vector<RSRangliste::TGruppeMitDisziplinen>
GruppenWaehlen(const RSBerechnung::TDisziplinenListe& Liste,
               const TPunktetabelleOptionen& Optionen) {
    const bool Einzel = !Optionen.Mannschaft;
    // Stays unset without --altersklasse, which the search treats differently from a class that
    // was named.
    std::optional<std::u16string> Altersklasse;
    if (Optionen.Altersklasse) {
        Altersklasse = RSPaket::Utf8ZuUtf16(RSTabelle::OhneLeerraum(*Optionen.Altersklasse));
    }
    // Jahr is dereferenced unchecked; TabellenBerechnen calls this only when it is set.
    auto Gruppen = RSRangliste::WertungsgruppenFinden(Liste, *Optionen.Jahr, Einzel, Altersklasse);
    if (!Gruppen.empty()) {
        return Gruppen;
    }
    const std::string Auswahl = std::to_string(*Optionen.Jahr) + " (" +
                                RSPaket::Utf16ZuUtf8(RSRangliste::ArtText(Einzel)) + ')';
    const std::vector<std::u16string> Altersklassen =
        RSRangliste::AltersklassenVon(Liste, *Optionen.Jahr, Einzel);
    // The second search drops the age class, which tells a year without such disciplines from one
    // whose groups have no age classes.
    if (Altersklassen.empty() &&
        RSRangliste::WertungsgruppenFinden(Liste, *Optionen.Jahr, Einzel, std::nullopt).empty()) {
        throw TEingabeFehler("Die Tabelle hat keine Disziplinen für " + Auswahl + ".");
    }
    // Only reached with --altersklasse given: without it, the first search would have been the
    // same as the second and found these groups.
    if (Altersklassen.empty()) {
        throw TEingabeFehler("In " + Auswahl +
                             " spielt die Altersklasse keine Rolle: "
                             "--altersklasse weglassen.");
    }
    throw TEingabeFehler((Altersklasse ? "Altersklasse „" + *Optionen.Altersklasse +
                                             "“ gibt es in " + Auswahl + " nicht"
                                       : "Für " + Auswahl + " fehlt --altersklasse") +
                         "; möglich sind: " + Aufzaehlung(Altersklassen) + ".");
}

std::vector<RSRangliste::TGruppentabelle>
TabellenBerechnen(const RSBerechnung::TDisziplinenListe& Liste,
                  const TPunktetabelleOptionen& Optionen, const TBereich& Bereich) {
    std::vector<RSRangliste::TGruppeMitDisziplinen> Gruppen;
    if (Optionen.Jahr) {
        Gruppen = GruppenWaehlen(Liste, Optionen);
    } else {
        // Held by reference because the group stores its address; a local copy would be gone
        // before the loop below uses it.
        const RSBerechnung::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
        Gruppen.push_back({RSRangliste::WertungsgruppeVon(Disziplin), {&Disziplin}});
    }
    std::vector<RSRangliste::TGruppentabelle> Tabellen;
    Tabellen.reserve(Gruppen.size());
    for (const RSRangliste::TGruppeMitDisziplinen& Gruppe : Gruppen) {
        Tabellen.push_back(
            {RSPaket::Utf16ZuUtf8(RSRangliste::WertungsgruppeText(Gruppe.Gruppe)),
             RSRangliste::PunktetabelleBerechnen(Gruppe.Disziplinen, Bereich.Von, Bereich.Bis,
                                                 Bereich.Schritt, Optionen.Strafpunkte)});
    }
    return Tabellen;
}

} // namespace

void PunktetabelleSchreiben(const TPunktetabelleOptionen& Optionen) {
    AusgabenPruefen({}, {Optionen.Ausgabe, Optionen.Pdf});
    // Read ahead of the table, so that a mistyped range is reported without loading anything.
    const TBereich Bereich = BereichLesen(Optionen);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const std::vector<RSRangliste::TGruppentabelle> Tabellen =
        TabellenBerechnen(Liste, Optionen, Bereich);
    if (!Optionen.Pdf.empty()) {
        DateiSchreiben(Optionen.Pdf, PdfErzeugen(RSRangliste::PunktetabellenDruck(
                                         Tabellen, Optionen.Strafpunkte)));
    }
    // The CSV goes to the terminal too, unless the PDF is all that was asked for.
    if (!Optionen.Ausgabe.empty() || Optionen.Pdf.empty()) {
        // front() is valid because TabellenBerechnen makes exactly one group when no year is
        // given.
        AusgabeSchreiben(Optionen.Ausgabe,
                         Optionen.Jahr ? RSRangliste::GruppentabellenCsv(Tabellen)
                                       : RSRangliste::EinzeltabelleCsv(Tabellen.front().Tabelle));
    }
}

} // namespace RSKommandozeile
