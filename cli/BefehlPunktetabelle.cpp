// rspunkte punktetabelle: slowest times per points value, as CSV for a spreadsheet.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "cli/Textausgabe.h"
#include "scoring/Zielzeit.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

namespace {

struct TPunktetabelleOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Von = "5";
    std::string Bis = "1200";
    std::string Schritt = "5";
    std::int32_t Strafpunkte = 0;
    std::string Ausgabe;
};

std::string Zelle(const std::optional<std::int32_t>& Zeit) {
    return Zeit ? ZeitText(*Zeit) : "nicht erreichbar";
}

void PunktetabelleSchreiben(const TPunktetabelleOptionen& Optionen) {
    const std::int32_t Von = PunkteAusText(Optionen.Von, "--von");
    const std::int32_t Bis = PunkteAusText(Optionen.Bis, "--bis");
    const std::int32_t Schritt = PunkteAusText(Optionen.Schritt, "--schritt");
    if (Schritt <= 0) {
        throw TEingabeFehler("--schritt: die Schrittweite muss größer als 0 sein.");
    }
    if (Von > Bis) {
        throw TEingabeFehler("--von " + Optionen.Von + " liegt über --bis " + Optionen.Bis + ".");
    }
    const RSDisziplinen::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const RSDisziplinen::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
    const RSDisziplinen::TZielzeiten Frauen(Disziplin, true, Optionen.Strafpunkte);
    const RSDisziplinen::TZielzeiten Maenner(Disziplin, false, Optionen.Strafpunkte);
    std::string Csv = "Punkte;Zeit weiblich;Zeit männlich\n";
    // 64-bit so that the last step cannot overflow past Bis.
    for (std::int64_t Punkte = Von; Punkte <= Bis; Punkte += Schritt) {
        const auto Wert = static_cast<std::int32_t>(Punkte);
        Csv += DezimalText(Wert, ',') + ';' + Zelle(Frauen.LangsamsteZeit(Wert)) + ';' +
               Zelle(Maenner.LangsamsteZeit(Wert)) + '\n';
    }
    AusgabeSchreiben(Optionen.Ausgabe, Csv);
}

} // namespace

void PunktetabelleBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TPunktetabelleOptionen>();
    CLI::App* Befehl =
        BefehlAnlegen(App, "punktetabelle",
                      "Punktetabelle als CSV (Semikolon, Dezimalkomma): je Punktzahl die "
                      "langsamste Zeit für Frauen und Männer, die sie noch erreicht");
    DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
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
    Befehl->add_option("-o,--ausgabe", Optionen->Ausgabe, "In diese Datei statt auf den Bildschirm")
        ->type_name("DATEI");
    Befehl->callback([Optionen] { PunktetabelleSchreiben(*Optionen); });
}

} // namespace RSKommandozeile
