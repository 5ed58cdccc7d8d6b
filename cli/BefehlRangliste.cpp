// rspunkte rangliste: ranks a whole result list by multi-event sums.
#include "cli/Aufruf.h"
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

struct TRanglistenOptionen {
    std::string Tabelle;
    std::string Eingabe;
    std::string Ausgabe;
    std::string Pdf;
    bool Json = false;
    std::optional<std::int32_t> Beste;
    std::string Titel = "Ergebnisliste";
};

std::string AlsJson(const RSRangliste::TRangliste& Rangliste) {
    std::string Text;
    RSJson::TJsonSchreiber Json(Text, JsonEinzug);
    RSJson::RanglisteJson(Json, Rangliste);
    return Text + '\n';
}

void RanglisteErstellen(const TRanglistenOptionen& Optionen) {
    AusgabenPruefen({Optionen.Eingabe}, {Optionen.Ausgabe, Optionen.Pdf});
    const RSPaket::TDateiinhalt Eingabe(Optionen.Eingabe, RSRangliste::ErgebnislisteHoechstgroesse);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    RSRangliste::TRangliste Rangliste;
    try {
        Rangliste = RSRangliste::RanglisteBerechnen(
            Eingabe.Text(), RSTabelle::TDisziplinenSuche(Liste), Optionen.Beste);
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        throw TEingabeFehler(Optionen.Eingabe + ", " + Fehler.what());
    }
    if (!Optionen.Pdf.empty()) {
        DateiSchreiben(Optionen.Pdf,
                       PdfErzeugen(RSRangliste::RanglisteDruck(Rangliste, Optionen.Titel)));
    }
    // The list goes to the terminal too, unless the PDF is all that was asked for.
    if (!Optionen.Ausgabe.empty() || Optionen.Json || Optionen.Pdf.empty()) {
        AusgabeSchreiben(Optionen.Ausgabe,
                         Optionen.Json ? AlsJson(Rangliste) : RSRangliste::RanglisteCsv(Rangliste));
    }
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
    if (!Rangliste.NichtGewertet.empty()) {
        throw TEingabeFehler(std::to_string(Rangliste.NichtGewertet.size()) +
                             " Zeile(n) konnten nicht gewertet werden; sie stehen in der "
                             "Ausgabe unter „Nicht gewertet“.");
    }
}

} // namespace

void RanglisteBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TRanglistenOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "rangliste",
        "Erstellt aus einer Ergebnisliste (CSV wie bei „wertung“) die Rangliste nach "
        "Mehrkampfsummen: je Wertung (Jahr, Einzel/Mannschaft, Altersklasse) und Geschlecht die "
        "Plätze nach der Summe der besten Disziplinen. Gebraucht werden die Spalten Name, "
        "Geschlecht (w/m), Disziplin (Bezeichnung oder NR) und Zeit (m:ss,hh, oder DQ, disq, "
        "n.a. für 0 Punkte), wahlweise Gliederung und Strafpunkte.");
    Befehl->add_option("EINGABE", Optionen->Eingabe, "Ergebnisliste als CSV-Datei")
        ->type_name("DATEI")
        ->required();
    Befehl
        ->add_option("-o,--ausgabe", Optionen->Ausgabe,
                     "Rangliste in diese Datei statt auf den Bildschirm (CSV mit Semikolon, "
                     "Dezimalkomma, UTF-8)")
        ->type_name("DATEI");
    Befehl
        ->add_option("--pdf", Optionen->Pdf,
                     "Druckfertige Rangliste (A4) in diese PDF-Datei; allein angegeben erscheint "
                     "auf dem Bildschirm nichts")
        ->type_name("DATEI");
    Befehl->add_flag("--json", Optionen->Json, "Rangliste als JSON statt CSV");
    Befehl
        ->add_option("--beste", Optionen->Beste,
                     "So viele beste Disziplinen zählen in jeder Wertung (1 bis 99); ohne Angabe "
                     "die Anzahl des Regelwerks, wo es keine nennt, alle")
        ->type_name("N")
        ->check(Bereich(1, 99));
    Befehl->add_option("--titel", Optionen->Titel, "Titel über der PDF-Rangliste")
        ->capture_default_str()
        ->type_name("TEXT");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->callback([Optionen] { RanglisteErstellen(*Optionen); });
}

} // namespace RSKommandozeile
