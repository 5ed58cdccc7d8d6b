// rspunkte wertung: scores a whole result list from a spreadsheet.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "paket/Dateiinhalt.h"
#include "ranking/Ergebnisliste.h"
#include "ranking/Wertung.h"
#include "table/CsvText.h"
#include "table/Eingabe.h"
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
    const RSPaket::TDateiinhalt Eingabe(Optionen.Eingabe, RSRangliste::ErgebnislisteHoechstgroesse);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    RSRangliste::TWertungsergebnis Ergebnis;
    try {
        Ergebnis =
            RSRangliste::ErgebnislisteWerten(Eingabe.Text(), RSTabelle::TDisziplinenSuche(Liste));
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        throw TEingabeFehler(Optionen.Eingabe + ", " + Fehler.what());
    }
    AusgabeSchreiben(Optionen.Ausgabe, Ergebnis.Ausgabe);
    if (const std::string_view Hinweis = RSTabelle::KodierungsHinweis(Ergebnis.Kodierung);
        !Hinweis.empty()) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ' ' << Hinweis
                  << "; die gewertete Liste ist es ebenso.\n";
    }
    if (const auto& Formel = Ergebnis.ErsteFormel) {
        std::cerr << "rspunkte: Warnung: " << Optionen.Eingabe << ", Zeile " << Formel->Zeile
                  << ": " << RSTabelle::Zitat(Formel->Text)
                  << " würde eine Tabellenkalkulation als Formel lesen; die Liste bleibt, wie "
                     "sie ist – vor dem Weitergeben prüfen.\n";
    }
    for (const RSRangliste::THinweis& Hinweis : Ergebnis.Hinweise) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Hinweis.Zeile
                  << ": Hinweis: " << Hinweis.Text << '\n';
    }
    for (const RSRangliste::TWertungsfehler& Fehler : Ergebnis.Fehler) {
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
        "Wertet eine Ergebnisliste (CSV mit Komma, Semikolon oder Tab; UTF-8, Windows-1252 oder "
        "UTF-16 „Unicode-Text“) und hängt die Spalte „Punkte“ an. Gebraucht werden die Spalten "
        "Disziplin (Bezeichnung oder NR), Geschlecht (w/m) und Zeit (m:ss,hh; DQ oder n.a. "
        "ergibt leere Punkte), wahlweise Strafpunkte; Groß-/Kleinschreibung der Spaltennamen "
        "egal, alle anderen Spalten bleiben unverändert, die Ausgabe hat die Kodierung der "
        "Eingabe.");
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
