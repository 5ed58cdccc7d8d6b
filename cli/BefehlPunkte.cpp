// rspunkte punkte: what the window shows for one discipline, time and penalty.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/TabelleLaden.h"
#include "cli/Zahlformat.h"
#include "cli/ZeitText.h"
#include "paket/Textkodierung.h"

#include <nlohmann/json.hpp>

namespace RSKommandozeile {

namespace {

struct TPunkteOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Zeit;
    std::int32_t Strafpunkte = 0;
    bool Json = false;
};

// The window's result labels for one recalculation.
struct TErgebnis {
    std::string Bezeichnung;
    std::int32_t Zeit = 0;
    std::int32_t Strafpunkte = 0;
    std::int32_t PunkteW = 0;
    std::int32_t PunkteM = 0;
    std::int32_t V1W = 0;
    std::int32_t V1M = 0;
    std::string ZeitV1W = "0:00,00";
    std::string ZeitV1M = "0:00,00";
    std::string V1Bedeutung;
    std::string Formel;
    std::string Altersklasse; // empty unless the discipline depends on the age class
};

std::string V1Bedeutung(std::int32_t BerechnungsArt) {
    switch (BerechnungsArt) {
    case 1:
    case 4:
        return "REC-Werte";
    case 2:
        return "Idealpunktzahl";
    case 3:
        return "Maximalpunktzahl";
    default:
        return "";
    }
}

TErgebnis ErgebnisBerechnen(const RSDisziplinen::TDisziplin& Disziplin, std::int32_t Zeit,
                            std::int32_t Strafpunkte) {
    using RSTabelle::Utf16ZuUtf8;
    TErgebnis Ergebnis;
    Ergebnis.Bezeichnung = Utf16ZuUtf8(Disziplin.BezeichnungLang());
    Ergebnis.Zeit = Zeit;
    Ergebnis.Strafpunkte = Strafpunkte;
    Ergebnis.PunkteW = Disziplin.PunkteBerechnungHun(Zeit, Strafpunkte, 0, true);
    Ergebnis.PunkteM = Disziplin.PunkteBerechnungHun(Zeit, Strafpunkte, 0, false);
    Ergebnis.V1W = Disziplin.VariablenW(1);
    Ergebnis.V1M = Disziplin.VariablenM(1);
    if (Disziplin.BerechnungsArt() == 1 || Disziplin.BerechnungsArt() == 4) {
        Ergebnis.ZeitV1W = ZeitText(Ergebnis.V1W);
        Ergebnis.ZeitV1M = ZeitText(Ergebnis.V1M);
    }
    Ergebnis.V1Bedeutung = V1Bedeutung(Disziplin.BerechnungsArt());
    Ergebnis.Formel = Utf16ZuUtf8(Disziplin.Formel());
    if (Disziplin.IstAltersklassenabhaengig()) {
        Ergebnis.Altersklasse = Utf16ZuUtf8(Disziplin.Altersklasse());
    }
    return Ergebnis;
}

std::string AlsText(const TErgebnis& Ergebnis) {
    std::string Text = "Disziplin:             " + Ergebnis.Bezeichnung + '\n' +
                       "Zeit (T):              " + ZeitText(Ergebnis.Zeit) + '\n' +
                       "Punkte (w/m):          " + PunkteText(Ergebnis.PunkteW) + " / " +
                       PunkteText(Ergebnis.PunkteM) + '\n' +
                       "Zusatzinfo (V1, w/m):  " + PunkteText(Ergebnis.V1W) + " / " +
                       PunkteText(Ergebnis.V1M) +
                       (Ergebnis.V1Bedeutung.empty() ? "" : "  " + Ergebnis.V1Bedeutung) + '\n' +
                       "V1 als Zeit (w/m):     " + Ergebnis.ZeitV1W + " / " + Ergebnis.ZeitV1M +
                       '\n' + "Berechnungsinfo:       " + Ergebnis.Formel + '\n';
    if (!Ergebnis.Altersklasse.empty()) {
        Text += "Altersklasse:          " + Ergebnis.Altersklasse + '\n';
    }
    if (Ergebnis.Strafpunkte > 0) {
        Text += "SP: " + std::to_string(Ergebnis.Strafpunkte) + '\n';
    }
    return Text;
}

std::string AlsJson(const TErgebnis& Ergebnis) {
    const nlohmann::json Json = {{"bezeichnung", Ergebnis.Bezeichnung},
                                 {"zeit", Ergebnis.Zeit},
                                 {"strafpunkte", Ergebnis.Strafpunkte},
                                 {"punkte_w", Ergebnis.PunkteW},
                                 {"punkte_m", Ergebnis.PunkteM},
                                 {"v1_w", Ergebnis.V1W},
                                 {"v1_m", Ergebnis.V1M},
                                 {"v1_zeit_w", Ergebnis.ZeitV1W},
                                 {"v1_zeit_m", Ergebnis.ZeitV1M},
                                 {"v1_bedeutung", Ergebnis.V1Bedeutung},
                                 {"formel", Ergebnis.Formel},
                                 {"altersklasse", Ergebnis.Altersklasse},
                                 {"sp_hinweis", Ergebnis.Strafpunkte > 0
                                                    ? "SP: " + std::to_string(Ergebnis.Strafpunkte)
                                                    : std::string()}};
    return Json.dump(2) + '\n';
}

void PunkteAnzeigen(const TPunkteOptionen& Optionen) {
    const std::int32_t Zeit = ZeitAusText(Optionen.Zeit, "ZEIT");
    const RSDisziplinen::TDisziplinenListe Liste = DisziplinenLadenSortiert(Optionen.Tabelle);
    const RSDisziplinen::TDisziplin& Disziplin =
        TDisziplinenSuche(Liste).Benoetigen(Optionen.Disziplin);
    const TErgebnis Ergebnis = ErgebnisBerechnen(Disziplin, Zeit, Optionen.Strafpunkte);
    AusgabeSchreiben({}, Optionen.Json ? AlsJson(Ergebnis) : AlsText(Ergebnis));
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
