// rspunkte rangliste: ranks a whole result list by multi-event sums.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/DruckModul.h"
#include "cli/Fehler.h"
#include "json/Rangliste.h"
#include "paket/Dateiinhalt.h"
#include "ranking/Rangliste.h"
#include "ranking/RanglisteAusgabe.h"
#include "table/CsvText.h"
#include "table/TabelleLaden.h"

#include <iostream>

namespace RSKommandozeile {

namespace {

// Ranks a result list and writes it as PDF, CSV or JSON, then reports on stderr what the ranking
// had to say about single rows. RanglisteErstellen computes the ranking once and feeds each
// requested output from that one result; AlsJson supplies the text for --json. Rows that could not
// be scored don't hold back the output, but they make the command end with an error afterwards.
std::string AlsJson(const RSRangliste::TRangliste& Rangliste) {
    std::string Text;
    RSJson::TJsonSchreiber Json(Text, JsonEinzug);
    RSJson::RanglisteJson(Json, Rangliste);
    return Text + '\n';
}

} // namespace

void RanglisteErstellen(const TRanglistenOptionen& Optionen) {
    AusgabenPruefen({Optionen.Eingabe}, {Optionen.Ausgabe, Optionen.Pdf});
    const RSPaket::TDateiinhalt Eingabe(Optionen.Eingabe, RSRangliste::ErgebnislisteHoechstgroesse);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    RSRangliste::TRangliste Rangliste;
    try {
        // The TDisziplinenSuche is a temporary that lives until this call returns; Liste outlives
        // it.
        Rangliste = RSRangliste::RanglisteBerechnen(
            Eingabe.Text(), RSTabelle::TDisziplinenSuche(Liste), Optionen.Beste);
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        // The file name is added here, since the calculation gets only the text and cannot name
        // its source.
        throw TEingabeFehler(Optionen.Eingabe + ", " + Fehler.what());
    }
    if (!Optionen.Pdf.empty()) {
        DateiSchreiben(Optionen.Pdf,
                       PdfErzeugen(RSRangliste::RanglisteDruck(Rangliste, Optionen.Titel)));
    }
    // The list goes to the terminal too, unless the PDF is all that was asked for.
    if (!Optionen.Ausgabe.empty() || Optionen.Json || Optionen.Pdf.empty()) {
        // --json counts as a request of its own: --pdf with --json writes the PDF and still prints
        // the JSON.
        AusgabeSchreiben(Optionen.Ausgabe,
                         Optionen.Json ? AlsJson(Rangliste) : RSRangliste::RanglisteCsv(Rangliste));
    }
    // Notes go to stderr so that a list redirected from the terminal stays free of them.
    if (const std::string_view Hinweis = RSTabelle::KodierungsHinweis(Rangliste.Kodierung);
        !Hinweis.empty()) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ' ' << Hinweis << ".\n";
    }
    for (const RSRangliste::THinweis& Hinweis : Rangliste.Hinweise) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Hinweis.Zeile
                  << ": Hinweis: " << Hinweis.Text << '\n';
    }
    for (const RSRangliste::TNichtGewertet& Eintrag : Rangliste.NichtGewertet) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Eintrag.Zeile << ": "
                  << Eintrag.Grund << "; nicht gewertet.\n";
    }
    // Thrown last, when the outputs are written and each row has been named, so a failed command
    // can still leave a complete list behind.
    if (!Rangliste.NichtGewertet.empty()) {
        throw TEingabeFehler(std::to_string(Rangliste.NichtGewertet.size()) +
                             " Zeile(n) konnten nicht gewertet werden; sie stehen in der "
                             "Ausgabe unter „Nicht gewertet“.");
    }
}

} // namespace RSKommandozeile
