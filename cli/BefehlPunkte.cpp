// rspunkte punkte: what the window shows for one discipline, time and penalty.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Textausgabe.h"
#include "json/Antworten.h"
#include "paket/Textkodierung.h"
#include "scoring/Ergebnis.h"
#include "table/TabelleLaden.h"

namespace RSKommandozeile {

namespace {

struct TPunkteOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Zeit;
    std::int32_t Strafpunkte = 0;
    bool Json = false;
};

// The inputs beside what the window shows for them.
struct TAnzeige {
    std::string Bezeichnung;
    std::int32_t Zeit = 0;
    RSBerechnung::TErgebnis Ergebnis;
};

std::string AlsText(const TAnzeige& Anzeige) {
    using RSPaket::Utf16ZuUtf8;
    const RSBerechnung::TErgebnis& Ergebnis = Anzeige.Ergebnis;
    const std::string V1Bedeutung = Utf16ZuUtf8(Ergebnis.V1Bedeutung);
    std::string Text = "Disziplin:             " + Anzeige.Bezeichnung + '\n' +
                       "Zeit (T):              " + ZeitText(Anzeige.Zeit) + '\n' +
                       "Punkte (w/m):          " + PunkteText(Ergebnis.PunkteW) + " / " +
                       PunkteText(Ergebnis.PunkteM) + '\n' +
                       "Zusatzinfo (V1, w/m):  " + PunkteText(Ergebnis.V1W) + " / " +
                       PunkteText(Ergebnis.V1M) + (V1Bedeutung.empty() ? "" : "  " + V1Bedeutung) +
                       '\n' + "V1 als Zeit (w/m):     " + Utf16ZuUtf8(Ergebnis.ZeitV1W) + " / " +
                       Utf16ZuUtf8(Ergebnis.ZeitV1M) + '\n' +
                       "Berechnungsinfo:       " + Utf16ZuUtf8(Ergebnis.Formel) + '\n';
    if (!Ergebnis.Altersklasse.empty()) {
        Text += "Altersklasse:          " + Utf16ZuUtf8(Ergebnis.Altersklasse) + '\n';
    }
    if (!Ergebnis.StrafpunkteHinweis.empty()) {
        Text += Utf16ZuUtf8(Ergebnis.StrafpunkteHinweis) + '\n';
    }
    return Text;
}

void PunkteAnzeigen(const TPunkteOptionen& Optionen) {
    const std::int32_t Zeit = ZeitAusText(Optionen.Zeit, "ZEIT");
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const RSBerechnung::TDisziplin& Disziplin = DisziplinBenoetigen(Liste, Optionen.Disziplin);
    if (Optionen.Json) {
        std::string Text;
        RSJson::TJsonSchreiber Json(Text, JsonEinzug);
        RSJson::ErgebnisJson(Json, Disziplin, Zeit, Optionen.Strafpunkte);
        AusgabeSchreiben({}, Text + '\n');
        return;
    }
    const TAnzeige Anzeige{RSPaket::Utf16ZuUtf8(Disziplin.BezeichnungLang()), Zeit,
                           RSBerechnung::ErgebnisBerechnen(Disziplin, Zeit, Optionen.Strafpunkte)};
    AusgabeSchreiben({}, AlsText(Anzeige));
}

} // namespace

void PunkteBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TPunkteOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "punkte", "Punkte für Frauen und Männer zu einer Zeit, wie das Fenster sie zeigt");
    DisziplinArgumentAnlegen(*Befehl, Optionen->Disziplin);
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

} // namespace RSKommandozeile
