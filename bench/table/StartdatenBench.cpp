// The start-up data path: open the built-in packet, create one record per row, sort them.
#include "scoring/RSDisziplinen.h"
#include "table/DisziplinenLaden.h"

#include <benchmark/benchmark.h>

namespace {

void StartdatenLaden(benchmark::State& State) {
    // No side file lies beside this program path, so the built-in table is read.
    const std::filesystem::path Programm = "/nicht/vorhanden/tessaro";
    for (auto _ : State) {
        RSDisziplinen::TDisziplinenListe Liste;
        RSTabelle::DisziplinenLaden(Liste, {}, Programm);
        Liste.Sort(RSDisziplinen::DisziplinenVergleich);
        benchmark::DoNotOptimize(Liste.Count());
    }
}
BENCHMARK(StartdatenLaden)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
