// Reading a packet of the built-in table's size (754 rows, 27 columns) and walking every row
// through the table object, reading the 26 columns that the loader reads.
#include "paket/ClientDataSet.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace RSPaket;

constexpr int Zeilenzahl = 754;

// Describes a column of fixed width without attributes; the callers pass 8 for Float and 2 for
// Integer.
RSPaket::TSpalte Zahl(std::string Name, std::uint16_t Typ, std::uint16_t Breite) {
    return {std::move(Name), Breite, Typ, 0x10, {}};
}

// The width member is 1 here and not the length of the text. The permitted length goes into the
// WIDTH attribute as two bytes, low byte first, so 80 becomes {80, 0}.
RSPaket::TSpalte Text(std::string Name, std::uint8_t Breite) {
    return {std::move(Name),
            1,
            RSPaket::Feldart::Text8 | RSPaket::Feldart::VariableLaenge,
            0x10,
            {{"WIDTH", 2, RSPaket::Feldart::Unsigned, {Breite, 0}}}};
}

// The names alternate: VARW1, VARM1, VARW2, VARM2 and so on up to VARM9, 18 in all. The packet's
// columns and the timed reads both take their names from here, so they cannot drift apart.
std::vector<std::string> Variablennamen() {
    std::vector<std::string> Namen;
    for (int N = 1; N <= 9; ++N) {
        Namen.push_back("VARW" + std::to_string(N));
        Namen.push_back("VARM" + std::to_string(N));
    }
    return Namen;
}

// Nine fixed columns plus the 18 variables make 27. ID is the one column that the timed loop does
// not read.
std::vector<std::uint8_t> TabellenPaket() {
    RSPaket::TPaket Paket;
    Paket.Spalten = {Zahl("ID", RSPaket::Feldart::Float, 8),
                     Zahl("SORTNR", RSPaket::Feldart::Integer, 2),
                     Text("AK", 30),
                     Text("NAME", 80),
                     Text("KATEGORIE", 6),
                     Zahl("JAHR", RSPaket::Feldart::Integer, 2),
                     Zahl("METHODE", RSPaket::Feldart::Integer, 2),
                     Text("FORMEL", 80),
                     Zahl("OPTIONEN", RSPaket::Feldart::Float, 8)};
    for (const auto& Name : Variablennamen()) {
        Paket.Spalten.push_back(Zahl(Name, RSPaket::Feldart::Float, 8));
    }
    for (int I = 0; I < Zeilenzahl; ++I) {
        // Values are matched to columns by position, so this list must keep the order of
        // Paket.Spalten. The name is split after \xFC because a hex escape takes every hex digit
        // that follows and would swallow the "c" of "cke".
        RSPaket::TZeile Zeile{0,
                              {static_cast<double>(I + 1), std::int64_t{I % 60 + 1},
                               std::string("AK 13/14"),
                               std::string("4x50m Hindernisstaffel der Br\xFC"
                                           "cke"),
                               std::string("RW"), std::int64_t{2014}, std::int64_t{1},
                               std::string("<quadratisch-lineare Berechnungsformel>"), 0.0}};
        // V 0 and 1 fill VARW1 and VARM1, the rest stay 0. Row 0 gets 3190 in both, the last row
        // (I = 753) gets 3943.
        for (int V = 0; V < 18; ++V) {
            Zeile.Werte.emplace_back(V < 2 ? 3190.0 + I : 0.0);
        }
        Paket.Zeilen.push_back(std::move(Zeile));
    }
    return RSPaket::PaketSchreiben(Paket);
}

void LesenUndDurchlaufen(benchmark::State& Zustand) {
    // Packet and names are built once, outside the loop, so neither writing the packet nor joining
    // the names is timed.
    const auto Bytes = TabellenPaket();
    const auto Variablen = Variablennamen();
    for (auto _ : Zustand) {
        // A fresh data set per iteration, so that loading counts in every measurement.
        RSPaket::TClientDataSet Datenmenge;
        Datenmenge.LoadFromBytes(Bytes);
        for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
            benchmark::DoNotOptimize(Datenmenge.FeldAlsInteger("SORTNR"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsText("AK"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsText("NAME"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsText("KATEGORIE"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsInteger("JAHR"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsInteger("METHODE"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsText("FORMEL"));
            benchmark::DoNotOptimize(Datenmenge.FeldAlsInteger("OPTIONEN"));
            // With the eight reads above this makes 26 per row, or 19,604 per iteration, each
            // addressing its field by name.
            for (const auto& Name : Variablen) {
                benchmark::DoNotOptimize(Datenmenge.FeldAlsInteger(Name));
            }
        }
    }
}

// Parses the same bytes without a data set or field access, as a figure to hold against
// LesenUndDurchlaufen.
void NurLesen(benchmark::State& Zustand) {
    const auto Bytes = TabellenPaket();
    for (auto _ : Zustand) {
        benchmark::DoNotOptimize(RSPaket::PaketLesen(Bytes));
    }
}

BENCHMARK(LesenUndDurchlaufen)->Unit(benchmark::kMillisecond);
BENCHMARK(NurLesen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
