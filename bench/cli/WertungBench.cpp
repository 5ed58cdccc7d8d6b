// Scoring a result list of 100,000 rows in memory: table loading excluded, CSV reading,
// look-up, scoring and writing included. Target for the whole command: under one second.
#include "cli/Wertung.h"
#include "paket/Textkodierung.h"
#include "table/TabelleLaden.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

constexpr int Zeilen = 100000;

// Every discipline by designation or number, both genders, times from 0:20,00 to 5:00,00,
// every tenth row with penalty points, some fields quoted.
std::string ErgebnislisteErzeugen(const RSBerechnung::TDisziplinenListe& Liste) {
    std::mt19937 Zufall(2014);
    std::uniform_int_distribution<int> Disziplin(0, Liste.Count() - 1);
    std::uniform_int_distribution<int> Zeit(2000, 30000);
    std::string Text = "Startnummer;Name;Disziplin;Geschlecht;Zeit;Strafpunkte\r\n";
    for (int Zeile = 0; Zeile < Zeilen; ++Zeile) {
        const int Nummer = Disziplin(Zufall);
        const int Hundertstel = Zeit(Zufall);
        const std::string Bezeichnung =
            Zeile % 2 == 0 ? RSPaket::Utf16ZuUtf8(Liste.Items(Nummer).BezeichnungLang())
                           : std::to_string(Nummer);
        const std::string Sekunden = std::to_string(100 + Hundertstel / 100 % 60).substr(1);
        const std::string Rest = std::to_string(100 + Hundertstel % 100).substr(1);
        Text += std::to_string(Zeile + 1);
        Text += ";\"Name " + std::to_string(Zeile) + "; Verein\";";
        Text += Bezeichnung;
        Text += Zeile % 3 == 0 ? ";m;" : ";w;";
        Text += std::to_string(Hundertstel / 6000) + ':';
        Text += Sekunden + ',';
        Text += Rest + ';';
        Text += Zeile % 10 == 0 ? "2\r\n" : "\r\n";
    }
    return Text;
}

void BM_ErgebnislisteWerten(benchmark::State& State) {
    const RSBerechnung::TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert({});
    const std::string Eingabe = ErgebnislisteErzeugen(Liste);
    for (auto _ : State) {
        const RSTabelle::TDisziplinenSuche Suche(Liste);
        benchmark::DoNotOptimize(RSKommandozeile::ErgebnislisteWerten(Eingabe, Suche));
    }
    State.SetItemsProcessed(State.iterations() * Zeilen);
}
BENCHMARK(BM_ErgebnislisteWerten)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
