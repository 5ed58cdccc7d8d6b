// rspunkte wertung: scores a whole result list from a spreadsheet.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "cli/Wertung.h"
#include "ranking/Ergebnisliste.h"
#include "table/TabelleLaden.h"

#include <iostream>

namespace RSKommandozeile {

namespace {

struct TWertungOptionen {
    std::string Tabelle;
    std::string Eingabe;
    std::string Ausgabe;
};

void ErgebnislisteBearbeiten(const TWertungOptionen& Optionen) {
    const std::string Eingabe = DateiLesen(Optionen.Eingabe);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    TWertungsergebnis Ergebnis;
    try {
        Ergebnis = ErgebnislisteWerten(Eingabe, RSTabelle::TDisziplinenSuche(Liste));
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        throw TEingabeFehler(Optionen.Eingabe + ", " + Fehler.what());
    }
    AusgabeSchreiben(Optionen.Ausgabe, Ergebnis.Ausgabe);
    for (const TWertungsfehler& Fehler : Ergebnis.Fehler) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Fehler.Zeile << ": "
                  << Fehler.Grund << "; Punkte bleiben leer.\n";
    }
    if (!Ergebnis.Fehler.empty()) {
        throw TEingabeFehler(std::to_string(Ergebnis.Fehler.size()) +
                             " Zeile(n) konnten nicht gewertet werden.");
    }
}

} // namespace

void WertungBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TWertungOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "wertung",
        "Wertet eine Ergebnisliste (CSV mit Komma oder Semikolon, UTF-8) und hängt die Spalte "
        "„Punkte“ an. Gebraucht werden die Spalten Disziplin (Bezeichnung oder NR), Geschlecht "
        "(w/m) und Zeit (m:ss,hh), wahlweise Strafpunkte; Groß-/Kleinschreibung der Spaltennamen "
        "egal, alle anderen Spalten bleiben unverändert.");
    Befehl->add_option("EINGABE", Optionen->Eingabe, "Ergebnisliste als CSV-Datei")
        ->type_name("DATEI")
        ->required();
    Befehl
        ->add_option("-o,--ausgabe", Optionen->Ausgabe,
                     "In diese Datei statt auf den Bildschirm (darf die Eingabe sein)")
        ->type_name("DATEI");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->callback([Optionen] { ErgebnislisteBearbeiten(*Optionen); });
}

} // namespace RSKommandozeile
