// Ranking a result list of 100,000 rows into CSV, and a printed list of about 50 pages, in
// memory: table loading excluded. Targets for the whole command: under 1 s and under 2 s;
// bench/ranking/rangliste_messen.sh times the real tool.
#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/RanglisteAusgabe.h"
#include "ranking/Wertungsgruppe.h"
#include "ranking/druck/PdfDruck.h"
#include "table/TabelleLaden.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

// Loaded on the first call and kept until the program ends. Both benchmarks reach it before their
// timed loop starts, so loading the table is not measured.
const RSBerechnung::TDisziplinenListe& Liste() {
    static const RSBerechnung::TDisziplinenListe Geladen = RSTabelle::DisziplinenLadenSortiert({});
    return Geladen;
}

// Competitors of every age class of 2014 (individual and team), each swimming every discipline
// of the class; every fiftieth start disqualified.
std::string ErgebnislisteErzeugen(std::size_t Zeilen) {
    // Collects the groups of all age classes first, the individual ones before the team ones; the
    // rows below are then dealt out over them.
    std::vector<RSRangliste::TGruppeMitDisziplinen> Gruppen;
    for (const bool Einzel : {true, false}) {
        for (const std::u16string& Altersklasse :
             RSRangliste::AltersklassenVon(Liste(), 2014, Einzel)) {
            auto Gefunden = RSRangliste::WertungsgruppenFinden(Liste(), 2014, Einzel, Altersklasse);
            Gruppen.insert(Gruppen.end(), Gefunden.begin(), Gefunden.end());
        }
    }
    // The fixed seed gives the same times on each run, so results stay comparable.
    std::mt19937 Zufall(2014);
    std::uniform_int_distribution<int> Zeit(2500, 30000);
    std::string Text = "Name;Gliederung;Geschlecht;Disziplin;Zeit\r\n";
    std::size_t Geschrieben = 0;
    // Nummer counts competitors and Geschrieben counts rows; the loop ends on rows. Competitors
    // take the groups in turn, change gender from one to the next and spread over 97 clubs.
    for (std::size_t Nummer = 0; Geschrieben < Zeilen; ++Nummer) {
        const auto& Gruppe = Gruppen[Nummer % Gruppen.size()];
        const std::string Name = "Name " + std::to_string(Nummer);
        const std::string Gliederung = "DLRG Ortsgruppe " + std::to_string(Nummer % 97);
        const char* Geschlecht = Nummer % 2 == 0 ? ";w;" : ";m;";
        for (const RSBerechnung::TDisziplin* Disziplin : Gruppe.Disziplinen) {
            // Keeps the row count exact: the last competitor may get only part of the group's
            // disciplines.
            if (Geschrieben == Zeilen) {
                break;
            }
            // Drawn for disqualified rows too, so the sequence of times does not depend on which
            // rows are DQ.
            const int Hundertstel = Zeit(Zufall);
            Text += Name + ';' + Gliederung + Geschlecht +
                    RSPaket::Utf16ZuUtf8(Disziplin->BezeichnungLang()) + ';';
            // The row is counted here, starting at 1, so rows 50, 100, 150 and so on are DQ.
            // Otherwise 12345 hundredths become "2:03,45": adding 100 and dropping the first digit
            // keeps the leading zero, as 3 gives "103" and then "03".
            Text += ++Geschrieben % 50 == 0
                        ? std::string("DQ")
                        : std::to_string(Hundertstel / 6000) + ':' +
                              std::to_string(100 + Hundertstel / 100 % 60).substr(1) + ',' +
                              std::to_string(100 + Hundertstel % 100).substr(1);
            Text += "\r\n";
        }
    }
    return Text;
}

void BM_RanglisteCsv(benchmark::State& State) {
    const std::string Eingabe = ErgebnislisteErzeugen(static_cast<std::size_t>(State.range(0)));
    for (auto _ : State) {
        // Built inside the loop because the look-up is part of the work that the command does for
        // each list.
        const RSTabelle::TDisziplinenSuche Suche(Liste());
        const RSRangliste::TRangliste Rangliste =
            RSRangliste::RanglisteBerechnen(Eingabe, Suche, std::nullopt);
        benchmark::DoNotOptimize(RSRangliste::RanglisteCsv(Rangliste));
    }
    // Counts rows, not lists, so the reported rate is rows per second.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_RanglisteCsv)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RanglistePdf(benchmark::State& State) {
    const std::string Eingabe = ErgebnislisteErzeugen(static_cast<std::size_t>(State.range(0)));
    // Look-up, ranking and page content are prepared once; the loop below times only PdfErzeugen.
    const RSTabelle::TDisziplinenSuche Suche(Liste());
    const RSDruck::TDruckdokument Dokument = RSRangliste::RanglisteDruck(
        RSRangliste::RanglisteBerechnen(Eingabe, Suche, std::nullopt), "Ergebnisliste");
    std::size_t Bytes = 0;
    for (auto _ : State) {
        const RSDruck::TPdf Pdf = RSDruck::PdfErzeugen(Dokument);
        Bytes = Pdf.Bytes.size();
        benchmark::DoNotOptimize(Pdf.Bytes);
    }
    // Reports the size of the last PDF beside the time, so a change in speed can be held against a
    // change in output.
    State.counters["Bytes"] = static_cast<double>(Bytes);
}
// About 50 pages.
BENCHMARK(BM_RanglistePdf)->Arg(9000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
