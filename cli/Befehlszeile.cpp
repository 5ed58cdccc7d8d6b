// rspunkte's command line: every command with its options, declared to the parser (CLI11), and
// the run of the one that the command line names.
#include "cli/Befehlszeile.h"

#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/Fehler.h"
#include "scoring/Zeiteingabe.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace RSKommandozeile {

namespace {

// GNU form: help2man takes the version from the first line and the rest for the manual page.
constexpr const char* VersionText =
    "rspunkte " RSPUNKTE_VERSION "\n"
    "Copyright (C) 2026 Tessaro-Projekt\n"
    "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.";

// Shows the pattern that the commands below follow. The parser keeps references to the option
// fields and fills them long after this function has returned, so the options live on the heap,
// and the callback's copy of the shared_ptr keeps them alive as long as the command exists. The
// command itself belongs to App; Befehl is only a pointer to it.
void DisziplinenBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TDisziplinenOptionen>();
    CLI::App* Befehl =
        BefehlAnlegen(App, "disziplinen",
                      "Alle Disziplinen in der Reihenfolge des Fensters, je Zeile "
                      "„NR<Tab>Bezeichnung“; die NR (ab 0) gilt auch bei Filtern weiter für "
                      "punkte, zeit und punktetabelle.");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    // Jahr is an optional, so leaving the option out differs from every number that could be
    // given.
    GanzzahlOptionAnlegen(*Befehl, "--jahr", Optionen->Jahr, "Nur Disziplinen dieses Jahres")
        ->type_name("J");
    Befehl->add_option("--suche", Optionen->Suche,
                       "Nur Bezeichnungen, die TEXT enthalten (Groß-/Kleinschreibung egal)");
    Befehl->add_flag("--json", Optionen->Json,
                     "Als JSON-Liste mit nr, bezeichnung, jahr, kategorie, einzel, sortnr, "
                     "altersklasse, name, methode, formel, variablen_w, variablen_m");
    // Captured by value: a reference to the local pointer would dangle by the time the parser runs
    // the callback.
    Befehl->callback([Optionen] { DisziplinenAuflisten(*Optionen); });
}

// The parser fills positional arguments in the order they are declared, so DISZIPLIN has to come
// before ZEIT; swapping the two calls would swap their meaning on the command line.
void PunkteBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TPunkteOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "punkte", "Punkte für Frauen und Männer zu einer Zeit, wie das Fenster sie zeigt");
    DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
    // Kept as text, since the parser has no notion of m:ss,hh; the command reads the time itself.
    Befehl
        ->add_option("ZEIT", Optionen->Zeit,
                     "Zeit als m:ss,hh oder mm:ss,hh, z. B. 0:35,00 (Sekunden unter 60; "
                     "die letzte Ziffer darf fehlen: 0:35,5 = 0:35,50)")
        ->required();
    StrafpunkteOptionAnlegen(*Befehl, Optionen->Strafpunkte);
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->add_flag("--json", Optionen->Json,
                     "Als JSON; Punkte und V1 in Hundertsteln (punkte_w, punkte_m, v1_w, v1_m, …)");
    Befehl->callback([Optionen] { PunkteAnzeigen(*Optionen); });
}

// Follows the pattern of the commands above, with PUNKTE as second positional argument in place of
// the time.
void ZeitBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TZeitOptionen>();
    CLI::App* Befehl =
        BefehlAnlegen(App, "zeit",
                      "Langsamste Zeit (0:00,00 bis 99:59,99), die noch mindestens PUNKTE Punkte "
                      "bringt, für Frauen und Männer; „nicht erreichbar“, wenn keine Zeit reicht");
    DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
    // A string, because a value such as 987,5 with its decimal comma is no number to the parser.
    // ZielzeitAnzeigen converts it with PunkteAusText.
    Befehl
        ->add_option("PUNKTE", Optionen->Punkte,
                     "Punktzahl, z. B. 1000 oder 987,5 (höchstens zwei Nachkommastellen)")
        ->required();
    StrafpunkteOptionAnlegen(*Befehl, Optionen->Strafpunkte);
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->add_flag(
        "--json", Optionen->Json,
        "Als JSON; zeit_w und zeit_m in Hundertstelsekunden, null wenn nicht erreichbar");
    Befehl->callback([Optionen] { ZielzeitAnzeigen(*Optionen); });
}

// Sets up a choice between one discipline and a whole year. The two exclude each other,
// --altersklasse and --mannschaft need the year, and the callback makes sure that at least one of
// the two was given.
void PunktetabelleBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TPunktetabelleOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "punktetabelle",
        "Punktetabelle als CSV (Semikolon, Dezimalkomma) oder PDF: je Punktzahl die langsamste "
        "Zeit für Frauen und Männer, die sie noch erreicht – für eine Disziplin oder mit --jahr "
        "und --altersklasse für alle Disziplinen einer Altersklasse");
    CLI::Option* Disziplin = DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
    // Makes the argument optional for this command, as --jahr can take its place.
    Disziplin->required(false);
    // CLI11 applies an exclusion to both options, so DISZIPLIN together with --jahr is refused in
    // whatever order they come.
    CLI::Option* Jahr = GanzzahlOptionAnlegen(*Befehl, "--jahr", Optionen->Jahr,
                                              "Alle Disziplinen dieses Jahres (statt DISZIPLIN)")
                            ->type_name("J")
                            ->excludes(Disziplin);
    // Needs --jahr, because PunktetabelleSchreiben looks at the age class only when a year is set;
    // with a single discipline it would be ignored without a word.
    Befehl
        ->add_option(
            "--altersklasse", Optionen->Altersklasse,
            "Altersklasse wie in der Bezeichnung, z. B. „AK 12“ oder „offene AK“; weglassen "
            "für Jahre ohne Altersklassen")
        ->type_name("AK")
        ->needs(Jahr);
    // Needs --jahr for the same reason: a single discipline already settles whether it is for
    // individuals or teams.
    Befehl->add_flag("--mannschaft", Optionen->Mannschaft, "Mannschafts- statt Einzeldisziplinen")
        ->needs(Jahr);
    // capture_default_str copies the field's present value into the help, so the defaults are kept
    // in TPunktetabelleOptionen alone. There, 5, 1200 and 5 stand for 5, 10, 15 and so on up to
    // 1200, which is 1200 / 5 = 240 values.
    Befehl->add_option("--von", Optionen->Von, "Kleinste Punktzahl")
        ->capture_default_str()
        ->type_name("P");
    Befehl->add_option("--bis", Optionen->Bis, "Größte Punktzahl")
        ->capture_default_str()
        ->type_name("P");
    Befehl->add_option("--schritt", Optionen->Schritt, "Abstand der Punktzahlen, größer als 0")
        ->capture_default_str()
        ->type_name("P");
    StrafpunkteOptionAnlegen(*Befehl, Optionen->Strafpunkte);
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl
        ->add_option("-o,--ausgabe", Optionen->Ausgabe,
                     "CSV in diese Datei statt auf den Bildschirm")
        ->type_name("DATEI");
    Befehl
        ->add_option("--pdf", Optionen->Pdf,
                     "Druckfertige Tabelle (A4) in diese PDF-Datei; allein angegeben erscheint auf "
                     "dem Bildschirm nichts")
        ->type_name("DATEI");
    // Neither option can be marked as required on its own, so the either-or is checked once
    // parsing is done. RequiredError is a ParseError and so takes the same way out as the parser's
    // own errors, through the catch in BefehlszeileAusfuehren.
    Befehl->callback([Optionen] {
        if (Optionen->Disziplin.empty() && !Optionen->Jahr) {
            throw CLI::RequiredError("DISZIPLIN oder --jahr");
        }
        PunktetabelleSchreiben(*Optionen);
    });
}

// Reference values well inside the range where the formulas' 32-bit arithmetic cannot overflow.
constexpr std::int32_t VariablenGrenze = 99999999;
// Used on both sides of zero, so --platz takes -99999 to 99999, and 0 and negative places reach
// the formula.
constexpr std::int32_t PlatzGrenze = 99999;

// Works without the discipline table: there is neither a discipline argument nor a table option,
// and the values that a discipline would supply come in as --methode, --v1 and --v2.
void FormelBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TFormelOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "formel",
        "Rechnet eine Formel mit eigenen Werten (für Frauen und Männer gleich) und gibt "
        "die Punkte in Hundertsteln aus, z. B. 100000 für 1000,00 Punkte");
    // Has no range check, since an unknown method is allowed and gives 0 points.
    GanzzahlOptionAnlegen(*Befehl, "--methode", Optionen->Methode,
                          "Berechnungsart: 0 ohne Formel, 1 quadratisch-linear, 2 linear, "
                          "3 nach Platz, 4 Deutschlandpokal; andere ergeben 0")
        ->type_name("M")
        ->required();
    // Both ends belong to the range: 99999999 is accepted, 100000000 is refused before the formula
    // sees it.
    GanzzahlOptionAnlegen(*Befehl, "--v1", Optionen->V1,
                          "V1: Rekordzeit in Hundertstelsekunden (Methode 1, 4) oder Ideal-/"
                          "Maximalpunktzahl in Hundertstelpunkten (Methode 2, 3)")
        ->type_name("N")
        ->check(Bereich(-VariablenGrenze, VariablenGrenze))
        ->required();
    GanzzahlOptionAnlegen(*Befehl, "--v2", Optionen->V2,
                          "V2: zehnfache Zeitstufe in Hundertstelsekunden (nur Methode 2), "
                          "0 oder ab 10")
        ->type_name("N")
        ->check(Bereich(-VariablenGrenze, VariablenGrenze))
        ->capture_default_str();
    // The pointer is kept because the exclusion and the callback below both refer to this option.
    CLI::Option* ZeitOption =
        Befehl->add_option("--zeit", Optionen->Zeit, "Zeit als m:ss,hh oder mm:ss,hh")
            ->type_name("ZEIT");
    // The upper end named in the help, 599999, is 99:59,99: 99 * 6000 + 59 * 100 + 99 hundredths.
    CLI::Option* HundertstelOption =
        GanzzahlOptionAnlegen(*Befehl, "--hundertstel", Optionen->Hundertstel,
                              "Zeit in Hundertstelsekunden, 0 bis 599999 (statt --zeit)")
            ->type_name("T")
            ->check(Bereich(0, RSBerechnung::ZeitMaximum))
            ->excludes(ZeitOption);
    ZeitOption->excludes(HundertstelOption);
    StrafpunkteOptionAnlegen(*Befehl, Optionen->Strafpunkte);
    GanzzahlOptionAnlegen(*Befehl, "--platz", Optionen->Platz, "Platz (nur Methode 3; 1 = Sieger)")
        ->type_name("N")
        ->check(Bereich(-PlatzGrenze, PlatzGrenze))
        ->capture_default_str();
    // Asks how often the options were given, not what the fields hold: Hundertstel is 0 by
    // default, and 0 is also a valid time, so --hundertstel 0 must count as given. The captured
    // option pointers stay valid because the command that holds this callback owns the options
    // too.
    Befehl->callback([Optionen, ZeitOption, HundertstelOption] {
        if (ZeitOption->count() == 0 && HundertstelOption->count() == 0) {
            throw CLI::RequiredError("--zeit oder --hundertstel");
        }
        FormelAuswerten(*Optionen);
    });
}

// Takes the list as a required argument; the columns it needs are checked only when the list is
// read, not by the parser.
void WertungBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TWertungOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "wertung",
        "Wertet eine Ergebnisliste (CSV mit Komma, Semikolon oder Tab; UTF-8, Windows-1252 oder "
        "UTF-16 „Unicode-Text“) und hängt die Spalte „Punkte“ an. Gebraucht werden die Spalten "
        "Disziplin (Bezeichnung oder NR), Geschlecht (w/m) und Zeit (m:ss,hh; DQ oder n.a. "
        "ergibt leere Punkte), wahlweise Strafpunkte; Groß-/Kleinschreibung der Spaltennamen "
        "egal, alle anderen Spalten bleiben unverändert, die Ausgabe hat die Kodierung der "
        "Eingabe.");
    Befehl->add_option("EINGABE", Optionen->Eingabe, "Ergebnisliste als CSV-Datei")
        ->type_name("DATEI")
        ->required();
    // Without -o the name stays empty, and the command passes it on like that to write to the
    // terminal.
    Befehl
        ->add_option("-o,--ausgabe", Optionen->Ausgabe,
                     "In diese Datei statt auf den Bildschirm (darf die Eingabe sein)")
        ->type_name("DATEI");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->callback([Optionen] { ErgebnislisteBearbeiten(*Optionen); });
}

// Offers three forms of the same ranking: CSV by default, JSON in its place with --json, and a PDF
// that can come alone or beside either of them.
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
    // Also decides what goes into the -o file: with both options that file holds JSON.
    Befehl->add_flag("--json", Optionen->Json, "Rangliste als JSON statt CSV");
    // Stays unset when left out, which lets the calculation use the number from the rules. The
    // range refuses 0, so it cannot serve as a way to say "all".
    GanzzahlOptionAnlegen(
        *Befehl, "--beste", Optionen->Beste,
        "So viele beste Disziplinen zählen in jeder Wertung (1 bis 99); ohne Angabe "
        "die Anzahl des Regelwerks, wo es keine nennt, alle")
        ->type_name("N")
        ->check(Bereich(1, 99));
    // Reaches the PDF only; RanglisteErstellen passes no title to the CSV or JSON.
    Befehl->add_option("--titel", Optionen->Titel, "Titel über der PDF-Rangliste")
        ->capture_default_str()
        ->type_name("TEXT");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->callback([Optionen] { RanglisteErstellen(*Optionen); });
}

// Hangs below the tabelle command, not below App, so the call reads rspunkte tabelle export --csv
// -o DATEI.
void ExportAnlegen(CLI::App& Tabelle) {
    auto Optionen = std::make_shared<TTabellenExportOptionen>();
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
    // The exclusions leave at most one format and the callback asks for at least one, which
    // together give the exactly one that TabelleExportieren relies on. All three flags must exist
    // before the first exclusion, since it takes pointers to them.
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

// Passes the sources on in the order typed, because their rows are numbered across the files in
// that order.
void BauenAnlegen(CLI::App& Tabelle) {
    auto Optionen = std::make_shared<TTabellenBauOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        Tabelle, "bauen",
        "Baut aus CSV-Dateien (Spalten wie beim Export; mehrere hintereinander, ohne Spalte ID "
        "nummeriert fortlaufend) eine Seitendatei (.cds), Zeilen in der Reihenfolge des "
        "Fensters");
    // Bound to a vector, the argument takes one file or several; required() rules out an empty
    // list.
    Befehl->add_option("EINGABE", Optionen->Quellen, "Tabelle als CSV, auch mehrere Dateien")
        ->type_name("DATEI")
        ->required();
    Befehl->add_option("-o,--ausgabe", Optionen->Ausgabe, "Zieldatei (.cds)")
        ->type_name("DATEI")
        ->required();
    // Any text is accepted, and without the option an empty one is passed on.
    Befehl
        ->add_option("--stand", Optionen->Stand,
                     "Stand der Werte, z. B. 2026-12-17; die Webseite zeigt ihn neben den Jahren")
        ->type_name("TEXT");
    Befehl->callback([Optionen] { TabelleBauen(*Optionen); });
}

// With a single argument a shared string does the job of an options struct; it is shared for the
// same reason, as the parser fills it later.
void PruefenAnlegen(CLI::App& Tabelle) {
    auto Datei = std::make_shared<std::string>();
    CLI::App* Befehl = BefehlAnlegen(
        Tabelle, "pruefen",
        "Prüft eine Seitendatei: Lesefehler mit dem echten Grund, Ergebnis des Ladens, "
        "doppelte Sortierschlüssel, unbekannte Methoden, fehlende Formeltexte. "
        "Exit-Code 0 nur, wenn alles in Ordnung ist");
    Befehl->add_option("DATEI", *Datei, "Seitendatei (.cds oder XML-Textform)")->required();
    // TabellePruefen reports a load error or a rule violation by throwing, so a normal return, and
    // with it exit code 0, means that the table passed.
    Befehl->callback([Datei] { TabellePruefen(*Datei); });
}

// Only groups the three tools and has no callback of its own.
void TabelleBefehlAnlegen(CLI::App& App) {
    CLI::App* Tabelle = BefehlAnlegen(
        App, "tabelle", "Werkzeuge für die Disziplinentabelle: export, bauen, pruefen");
    // Exactly one tool has to follow; a bare "rspunkte tabelle" is a usage error.
    Tabelle->require_subcommand(1);
    ExportAnlegen(*Tabelle);
    BauenAnlegen(*Tabelle);
    PruefenAnlegen(*Tabelle);
}

} // namespace

// Declares all commands, then lets the parser pick and run one. The command runs inside App.parse,
// through its callback, so reaching the last line means that it returned without an exception. A
// ParseError is turned into an exit code here; an exception of another type goes on to the caller.
int BefehlszeileAusfuehren(int argc, char** argv) {
    CLI::App App("rspunkte – Punkte, Zielzeiten und Ergebnislisten im Rettungssport nach den "
                 "Wertungstabellen der DLRG, mit denselben Zahlen wie das Fenster.",
                 "rspunkte");
    // Comes before the commands, because a CLI11 subcommand takes over its parent's help settings
    // when it is created; later changes would not reach it.
    HilfeEinrichten(App);
    App.set_version_flag("--version", VersionText, "Version und Lizenz zeigen");
    // The order of these calls is also the order in which the help lists the commands.
    DisziplinenBefehlAnlegen(App);
    PunkteBefehlAnlegen(App);
    ZeitBefehlAnlegen(App);
    PunktetabelleBefehlAnlegen(App);
    FormelBefehlAnlegen(App);
    WertungBefehlAnlegen(App);
    RanglisteBefehlAnlegen(App);
    TabelleBefehlAnlegen(App);
    TabellenHinweisAnfuegen(App);
    // Exactly one command per call; none at all is a usage error.
    App.require_subcommand(1);
    try {
        App.parse(argc, argv);
    } catch (const CLI::ParseError& Fehler) {
        // Asking for help or the version lands here too, since CLI11 reports both by throwing a
        // kind of ParseError.
        return AufruffehlerMelden(App, Fehler);
    }
    return ExitErfolg;
}

} // namespace RSKommandozeile
