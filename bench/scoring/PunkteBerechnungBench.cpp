/*
 * Times single calls of PunkteBerechnungHun for calculation methods 1, 2 and 4. Each case builds
 * one record and a series of 1,024 times before the timed loop, which then walks the series in a
 * circle. The reported figure is thus an average over the whole range of times, not the cost of
 * one favourable input.
 */
#include "scoring/RSDisziplinen.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using RSBerechnung::TDisziplin;

TDisziplin Disziplin(std::int32_t BerechnungsArt, std::int32_t V1, std::int32_t V2) {
    TDisziplin Ergebnis;
    Ergebnis.SetBerechnungsArt(BerechnungsArt);
    Ergebnis.SetVariablenW(1, V1);
    Ergebnis.SetVariablenW(2, V2);
    return Ergebnis;
}

// Times from 0 to six record times cover every region of every formula.
std::vector<std::int32_t> Zeiten(std::int32_t Rekordzeit) {
    constexpr std::int32_t Anzahl = 1024;
    std::vector<std::int32_t> Ergebnis;
    Ergebnis.reserve(Anzahl);
    for (std::int32_t Nummer = 0; Nummer < Anzahl; ++Nummer) {
        // Multiplies in 64 bits before dividing, so large record times cannot overflow. For 3190
        // the last entry is 1023 * 6 * 3190 / 1024 = 19121, just below six record times.
        Ergebnis.push_back(
            static_cast<std::int32_t>(std::int64_t{Nummer} * 6 * Rekordzeit / Anzahl));
    }
    return Ergebnis;
}

// One call per iteration, so the reported time is the time of one call.
void PunkteBerechnung(benchmark::State& State, std::int32_t BerechnungsArt, std::int32_t V1,
                      std::int32_t V2, std::int32_t Rekordzeit) {
    const TDisziplin Record = Disziplin(BerechnungsArt, V1, V2);
    const std::vector<std::int32_t> Zeitreihe = Zeiten(Rekordzeit);
    std::size_t Naechste = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Record.PunkteBerechnungHun(Zeitreihe[Naechste], 0, 0, true));
        Naechste = (Naechste + 1) % Zeitreihe.size();
    }
}

// The last number only scales the series of times; it is not stored in the record.
BENCHMARK_CAPTURE(PunkteBerechnung, Methode1, 1, 3190, 0, 3190);
BENCHMARK_CAPTURE(PunkteBerechnung, Methode2, 2, 140000, 100, 14000);
BENCHMARK_CAPTURE(PunkteBerechnung, Methode4, 4, 3526, 0, 3526);

} // namespace

BENCHMARK_MAIN();
