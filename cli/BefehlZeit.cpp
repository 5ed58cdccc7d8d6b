// rspunkte zeit: the slowest time that still earns a points value, for women and for men.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Textausgabe.h"
#include "json/Antworten.h"
#include "paket/Textkodierung.h"
#include "scoring/Zielzeit.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

namespace {

struct TZeitOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Punkte;
    std::int32_t Strafpunkte = 0;
    bool Json = false;
};

std::string ZielzeitText(const std::optional<std::int32_t>& Zeit) {
    return Zeit ? ZeitText(*Zeit) : "nicht erreichbar";
}

void ZielzeitAnzeigen(const TZeitOptionen& Optionen) {
    const std::int32_t Punkte = PunkteAusText(Optionen.Punkte, "PUNKTE");
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const RSBerechnung::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
    using RSBerechnung::TZielzeiten;
    const auto ZeitW = TZielzeiten(Disziplin, true, Optionen.Strafpunkte).LangsamsteZeit(Punkte);
    const auto ZeitM = TZielzeiten(Disziplin, false, Optionen.Strafpunkte).LangsamsteZeit(Punkte);
    if (Optionen.Json) {
        std::string Text;
        RSJson::TJsonSchreiber Json(Text, JsonEinzug);
        RSJson::ZielzeitJson(Json, Disziplin, Punkte, Optionen.Strafpunkte, ZeitW, ZeitM);
        AusgabeSchreiben({}, Text + '\n');
        return;
    }
    AusgabeSchreiben({}, "Disziplin:      " + RSPaket::Utf16ZuUtf8(Disziplin.BezeichnungLang()) +
                             "\nPunkte:         " + PunkteText(Punkte) +
                             "\nZeit weiblich:  " + ZielzeitText(ZeitW) +
                             "\nZeit männlich:  " + ZielzeitText(ZeitM) + '\n');
}

} // namespace

void ZeitBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TZeitOptionen>();
    CLI::App* Befehl =
        BefehlAnlegen(App, "zeit",
                      "Langsamste Zeit (0:00,00 bis 99:59,99), die noch mindestens PUNKTE Punkte "
                      "bringt, für Frauen und Männer; „nicht erreichbar“, wenn keine Zeit reicht");
    DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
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

} // namespace RSKommandozeile
