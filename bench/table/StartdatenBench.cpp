// The start-up data path: open a table, create one record per row, sort them; the built-in
// table and the generated table file for 1988 to 2026, as the window reads them.
#include "scoring/RSDisziplinen.h"
#include "table/DisziplinenLaden.h"

#include <benchmark/benchmark.h>

namespace {

// An empty Datei means the built-in table: no side file lies beside this program path.
void StartdatenLaden(benchmark::State& State, const std::filesystem::path& Datei) {
    const std::filesystem::path Programm = "/nicht/vorhanden/tessaro";
    for (auto _ : State) {
        RSBerechnung::TDisziplinenListe Liste;
        RSTabelle::DisziplinenLaden(Liste, Datei, Programm);
        Liste.Sort(RSBerechnung::DisziplinenVergleich);
        benchmark::DoNotOptimize(Liste.Count());
    }
}
BENCHMARK_CAPTURE(StartdatenLaden, eingebaut, std::filesystem::path())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StartdatenLaden, tabellendatei_1988_2026,
                  std::filesystem::path(TESSARO_TABELLENDATEI))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
