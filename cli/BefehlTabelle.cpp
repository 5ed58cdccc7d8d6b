// rspunkte tabelle export|bauen|pruefen: tools for whoever keeps the discipline table.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "cli/TabellenPaket.h"
#include "paket/Zeichen.h"
#include "table/AktuelleZeilen.h"
#include "table/TabelleLaden.h"
#include "table/TabellePruefen.h"
#include "table/TabellenCsv.h"
#include "table/Tabellendatei.h"

#include <filesystem>
#include <iostream>

namespace RSKommandozeile {

namespace {

struct TTabellenOptionen {
    std::string Tabelle;
    std::string Eingabe;
    std::vector<std::string> Quellen;
    std::string Ausgabe;
    std::string Stand;
    bool Csv = false;
    bool Xml = false;
    bool Cds = false;
};

std::string AlsText(const std::vector<std::uint8_t>& Bytes) {
    return {Bytes.begin(), Bytes.end()};
}

void TabelleExportieren(const TTabellenOptionen& Optionen) {
    const RSPaket::TPaket Paket = RSTabelle::AktuelleZeilen(TabellenPaketLesen(Optionen.Tabelle));
    std::string Inhalt;
    try {
        Inhalt = Optionen.Csv   ? RSTabelle::TabellenCsvSchreiben(Paket)
                 : Optionen.Xml ? RSPaket::PaketAlsXml(Paket)
                                : AlsText(RSPaket::PaketSchreiben(Paket));
    } catch (const RSTabelle::TTabellenCsvFehler& Fehler) {
        throw TEingabeFehler(std::string("Die Tabelle lässt sich nicht als CSV schreiben: ") +
                             Fehler.what());
    }
    DateiSchreiben(Optionen.Ausgabe, Inhalt);
}

// The same table file as the build makes for the programs.
void TabelleBauen(const TTabellenOptionen& Optionen) {
    const std::vector<std::filesystem::path> Quellen(Optionen.Quellen.begin(),
                                                     Optionen.Quellen.end());
    RSTabelle::TTabellendatei Datei;
    try {
        Datei = RSTabelle::TabellendateiBauen(Quellen, Optionen.Stand);
    } catch (const RSTabelle::TTabellenCsvFehler& Fehler) {
        throw TEingabeFehler(Fehler.what());
    }
    for (const RSTabelle::TQuellkodierung& Quelle : Datei.NichtUtf8) {
        if (const std::string_view Hinweis = RSTabelle::KodierungsHinweis(Quelle.Kodierung);
            !Hinweis.empty()) {
            std::cerr << "rspunkte: " << Quelle.Quelle.string() << ' ' << Hinweis << ".\n";
        }
    }
    DateiSchreiben(Optionen.Ausgabe, AlsText(Datei.Bytes));
}

// Each step of reading the file in turn, so that the real reason shows where the window would
// only report a closed table.
void TabellePruefen(const TTabellenOptionen& Optionen) {
    const RSTabelle::TTabellenbefund Befund = TabellendateiBefunden(Optionen.Eingabe);
    std::cout << "Paket: lesbar, " << Befund.Zeilen.Gespeichert << " gespeicherte Zeilen, davon "
              << Befund.Zeilen.Aktuell << " aktuell.\n";
    if (Befund.Ladefehler) {
        std::cout.flush();
        throw TEingabeFehler("Tabellendatei " + RSPaket::Angefuehrt(Optionen.Eingabe) +
                             " kann nicht geladen werden: " + *Befund.Ladefehler);
    }
    std::cout << "Laden: " << Befund.Geladen << " Disziplinen geladen.\n";
    for (const std::string& Verstoss : Befund.Verstoesse) {
        std::cout << Verstoss << '\n';
    }
    std::cout.flush();
    if (!Befund.Verstoesse.empty()) {
        throw TEingabeFehler(Optionen.Eingabe + ": " + std::to_string(Befund.Verstoesse.size()) +
                             " Verstoß/Verstöße gegen die Regeln der Tabelle.");
    }
    std::cout << "Regeln: keine Verstöße.\n";
}

void ExportAnlegen(CLI::App& Tabelle, const std::shared_ptr<TTabellenOptionen>& Optionen) {
    CLI::App* Befehl = BefehlAnlegen(
        Tabelle, "export",
        "Schreibt die Tabelle (eingebaut oder --tabelle) als CSV, als XML-Textform oder "
        "als Tabellenpaket (.cds); nur die aktuellen Zeilen");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    CLI::Option* Csv = Befehl->add_flag("--csv", Optionen->Csv,
                                        "Als CSV (Komma, UTF-8), Spalten wie für „tabelle bauen“");
    CLI::Option* Xml =
        Befehl->add_flag("--xml", Optionen->Xml, "Als XML-Textform des Tabellenpakets");
    CLI::Option* Cds =
        Befehl->add_flag("--cds", Optionen->Cds, "Als Tabellenpaket, als Seitendatei verwendbar");
    Csv->excludes(Xml)->excludes(Cds);
    Xml->excludes(Csv)->excludes(Cds);
    Cds->excludes(Csv)->excludes(Xml);
    Befehl->add_option("-o,--ausgabe", Optionen->Ausgabe, "Zieldatei")
        ->type_name("DATEI")
        ->required();
    Befehl->callback([Optionen] {
        if (!Optionen->Csv && !Optionen->Xml && !Optionen->Cds) {
            throw CLI::RequiredError("--csv, --xml oder --cds");
        }
        TabelleExportieren(*Optionen);
    });
}

void BauenAnlegen(CLI::App& Tabelle, const std::shared_ptr<TTabellenOptionen>& Optionen) {
    CLI::App* Befehl = BefehlAnlegen(
        Tabelle, "bauen",
        "Baut aus CSV-Dateien (Spalten wie beim Export; mehrere hintereinander, ohne Spalte ID "
        "nummeriert fortlaufend) eine Seitendatei (.cds), Zeilen in der Reihenfolge des "
        "Fensters");
    Befehl->add_option("EINGABE", Optionen->Quellen, "Tabelle als CSV, auch mehrere Dateien")
        ->type_name("DATEI")
        ->required();
    Befehl->add_option("-o,--ausgabe", Optionen->Ausgabe, "Zieldatei (.cds)")
        ->type_name("DATEI")
        ->required();
    Befehl
        ->add_option("--stand", Optionen->Stand,
                     "Stand der Werte, z. B. 2026-12-17; die Webseite zeigt ihn neben den Jahren")
        ->type_name("TEXT");
    Befehl->callback([Optionen] { TabelleBauen(*Optionen); });
}

void PruefenAnlegen(CLI::App& Tabelle, const std::shared_ptr<TTabellenOptionen>& Optionen) {
    CLI::App* Befehl = BefehlAnlegen(
        Tabelle, "pruefen",
        "Prüft eine Seitendatei: Lesefehler mit dem echten Grund, Ergebnis des Ladens, "
        "doppelte Sortierschlüssel, unbekannte Methoden, fehlende Formeltexte. "
        "Exit-Code 0 nur, wenn alles in Ordnung ist");
    Befehl->add_option("DATEI", Optionen->Eingabe, "Seitendatei (.cds oder XML-Textform)")
        ->required();
    Befehl->callback([Optionen] { TabellePruefen(*Optionen); });
}

} // namespace

void TabelleBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TTabellenOptionen>();
    CLI::App* Tabelle = BefehlAnlegen(
        App, "tabelle", "Werkzeuge für die Disziplinentabelle: export, bauen, pruefen");
    Tabelle->require_subcommand(1);
    ExportAnlegen(*Tabelle, Optionen);
    BauenAnlegen(*Tabelle, Optionen);
    PruefenAnlegen(*Tabelle, Optionen);
}

} // namespace RSKommandozeile
