// rspunkte formel: one formula evaluation on an ad-hoc record, for checking a table by hand.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "scoring/RSDisziplinen.h"
#include "scoring/Zeiteingabe.h"

namespace RSKommandozeile {

namespace {

struct TFormelOptionen {
    std::int32_t Methode = 0;
    std::int32_t V1 = 0;
    std::int32_t V2 = 0;
    std::string Zeit;
    std::int32_t Hundertstel = 0;
    std::int32_t Strafpunkte = 0;
    std::int32_t Platz = 0;
};

// Reference values well inside the range where the formulas' 32-bit arithmetic cannot overflow.
constexpr std::int32_t VariablenGrenze = 99999999;
constexpr std::int32_t PlatzGrenze = 99999;

void FormelAuswerten(const TFormelOptionen& Optionen) {
    const std::int32_t Zeit =
        Optionen.Zeit.empty() ? Optionen.Hundertstel : ZeitAusText(Optionen.Zeit, "--zeit");
    RSBerechnung::TDisziplin Disziplin;
    Disziplin.SetBerechnungsArt(Optionen.Methode);
    Disziplin.SetVariablenW(1, Optionen.V1);
    Disziplin.SetVariablenM(1, Optionen.V1);
    Disziplin.SetVariablenW(2, Optionen.V2);
    Disziplin.SetVariablenM(2, Optionen.V2);
    const std::int32_t Punkte =
        Disziplin.PunkteBerechnungHun(Zeit, Optionen.Strafpunkte, Optionen.Platz, true);
    AusgabeSchreiben({}, std::to_string(Punkte) + '\n');
}

} // namespace

void FormelBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TFormelOptionen>();
    CLI::App* Befehl = BefehlAnlegen(
        App, "formel",
        "Rechnet eine Formel mit eigenen Werten (für Frauen und Männer gleich) und gibt "
        "die Punkte in Hundertsteln aus, z. B. 100000 für 1000,00 Punkte");
    Befehl
        ->add_option("--methode", Optionen->Methode,
                     "Berechnungsart: 0 ohne Formel, 1 quadratisch-linear, 2 linear, "
                     "3 nach Platz, 4 Deutschlandpokal; andere ergeben 0")
        ->type_name("M")
        ->required();
    Befehl
        ->add_option("--v1", Optionen->V1,
                     "V1: Rekordzeit in Hundertstelsekunden (Methode 1, 4) oder Ideal-/"
                     "Maximalpunktzahl in Hundertstelpunkten (Methode 2, 3)")
        ->type_name("N")
        ->check(Bereich(-VariablenGrenze, VariablenGrenze))
        ->required();
    Befehl
        ->add_option("--v2", Optionen->V2,
                     "V2: zehnfache Zeitstufe in Hundertstelsekunden (nur Methode 2), "
                     "0 oder ab 10")
        ->type_name("N")
        ->check(Bereich(-VariablenGrenze, VariablenGrenze))
        ->capture_default_str();
    CLI::Option* ZeitOption =
        Befehl->add_option("--zeit", Optionen->Zeit, "Zeit als m:ss,hh oder mm:ss,hh")
            ->type_name("ZEIT");
    CLI::Option* HundertstelOption =
        Befehl
            ->add_option("--hundertstel", Optionen->Hundertstel,
                         "Zeit in Hundertstelsekunden, 0 bis 599999 (statt --zeit)")
            ->type_name("T")
            ->check(Bereich(0, RSBerechnung::ZeitMaximum))
            ->excludes(ZeitOption);
    ZeitOption->excludes(HundertstelOption);
    StrafpunkteOptionAnlegen(*Befehl, Optionen->Strafpunkte);
    Befehl->add_option("--platz", Optionen->Platz, "Platz (nur Methode 3; 1 = Sieger)")
        ->type_name("N")
        ->check(Bereich(-PlatzGrenze, PlatzGrenze))
        ->capture_default_str();
    Befehl->callback([Optionen, ZeitOption, HundertstelOption] {
        if (ZeitOption->count() == 0 && HundertstelOption->count() == 0) {
            throw CLI::RequiredError("--zeit oder --hundertstel");
        }
        FormelAuswerten(*Optionen);
    });
}

} // namespace RSKommandozeile
