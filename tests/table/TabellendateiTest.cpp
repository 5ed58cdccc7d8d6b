// The table file of all years in the sources that the build generates for the installed programs.
#include "Tabellenquellen.h"
#include "paket/Dateiinhalt.h"
#include "paket/Paket.h"
#include "paket/Textkodierung.h"
#include "table/CsvLeser.h"
#include "table/DisziplinenLaden.h"
#include "table/TabelleLaden.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using RSBerechnung::TDisziplin;
using RSBerechnung::TDisziplinenListe;

const std::filesystem::path Tabellendatei = TESSARO_TABELLENDATEI;

// The columns of the table in the sources, in their order; further columns tell the provenance.
constexpr std::size_t Tabellenfelder = 12;

// The data rows of every source, each cut to the table's columns.
std::vector<std::vector<std::string>> Quellzeilen() {
    std::vector<std::vector<std::string>> Zeilen;
    for (const std::filesystem::path& Quelle : RSTabelleTest::Tabellenquellen().Dateien) {
        const RSPaket::TDateiinhalt Inhalt(Quelle, std::size_t{8} << 20);
        RSTabelle::TCsvLeser Leser(Inhalt.Text(), ',');
        RSTabelle::TCsvDatensatz Datensatz;
        Leser.Naechster(Datensatz);
        EXPECT_TRUE(Datensatz.Roh.starts_with(
            "JAHR,KATEGORIE,OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,VARW2,VARM2,"))
            << Quelle << ": " << Datensatz.Roh;
        while (Leser.Naechster(Datensatz)) {
            std::vector<std::string>& Zeile = Zeilen.emplace_back();
            for (std::size_t Feld = 0; Feld < Tabellenfelder; ++Feld) {
                Zeile.push_back(Datensatz.Felder.at(Feld).Text);
            }
        }
    }
    return Zeilen;
}

std::vector<std::string> AlsFelder(const TDisziplin& D) {
    using RSPaket::Utf16ZuUtf8;
    return {std::to_string(D.Jahr()),           Utf16ZuUtf8(D.Kategorie()),
            D.Einzeldisziplin() ? "0" : "1",    std::to_string(D.SortNr()),
            Utf16ZuUtf8(D.Altersklasse()),      Utf16ZuUtf8(D.Bezeichnung()),
            std::to_string(D.BerechnungsArt()), Utf16ZuUtf8(D.Formel()),
            std::to_string(D.VariablenW(1)),    std::to_string(D.VariablenM(1)),
            std::to_string(D.VariablenW(2)),    std::to_string(D.VariablenM(2))};
}

// The file holds the rows of every source, written in the window's order, so that the loader
// has nothing to sort.
TEST(Tabellendatei, HaeltDieZeilenBeiderQuellenInFensterreihenfolge) {
    TDisziplinenListe Liste;
    RSTabelle::DisziplinenLaden(Liste, Tabellendatei, {});
    std::vector<std::vector<std::string>> Soll = Quellzeilen();

    ASSERT_EQ(Soll.size(), RSTabelleTest::Tabellenquellen().Zeilen);
    ASSERT_EQ(static_cast<std::size_t>(Liste.Count()), Soll.size());
    std::vector<std::vector<std::string>> Ist;
    for (int Index = 0; Index < Liste.Count(); ++Index) {
        const TDisziplin& D = Liste.Items(Index);
        Ist.push_back(AlsFelder(D));
        for (int Variable = 3; Variable <= 9; ++Variable) {
            EXPECT_EQ(D.VariablenW(Variable), 0) << "Zeile " << Index + 1;
            EXPECT_EQ(D.VariablenM(Variable), 0) << "Zeile " << Index + 1;
        }
        if (Index > 0) {
            EXPECT_LT(RSBerechnung::DisziplinenVergleich(Liste.Items(Index - 1), D), 0)
                << "Zeile " << Index + 1;
        }
    }
    std::sort(Soll.begin(), Soll.end());
    std::sort(Ist.begin(), Ist.end());
    EXPECT_EQ(Ist, Soll);
}

std::vector<std::uint8_t> Dateiinhalt() {
    std::ifstream Datei(Tabellendatei, std::ios::binary);
    return {std::istreambuf_iterator<char>(Datei), {}};
}

TEST(Tabellendatei, JedeZeileAktuellMitEigenerId) {
    const RSPaket::TPaket Paket = RSPaket::PaketLesen(Dateiinhalt());

    ASSERT_EQ(Paket.Zeilen.size(), RSTabelleTest::Tabellenquellen().Zeilen);
    ASSERT_EQ(Paket.Spalten.front().Name, "ID");
    std::set<double> Ids;
    for (const RSPaket::TZeile& Zeile : Paket.Zeilen) {
        EXPECT_EQ(Zeile.Status, 0);
        Ids.insert(std::get<double>(Zeile.Werte.front()));
    }
    EXPECT_EQ(Ids.size(), Paket.Zeilen.size());
}

// The state of the sources that the build names, never the day of the build.
TEST(Tabellendatei, NenntDenStandDerQuellen) {
    EXPECT_EQ(RSPaket::TabellenText(Dateiinhalt(), "STAND"), TESSARO_TABELLE_STAND);
}

const TDisziplinenListe& Sortiert() {
    static const TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert(Tabellendatei);
    return Liste;
}

// The newest year of the sources first, the oldest last, each year's disciplines as the sources'
// own in the window's order.
TEST(Tabellendatei, ImFensterZuerstDasNeuesteJahrDieEingebauteTabelleBeginntMit2014) {
    const RSTabelleTest::TTabellenquellen& Quellen = RSTabelleTest::Tabellenquellen();
    const int Letzte = Sortiert().Count() - 1;
    ASSERT_EQ(Letzte, Quellen.Disziplinen.Count() - 1);
    EXPECT_EQ(Sortiert().Items(0).Jahr(), Quellen.NeuestesJahr);
    EXPECT_EQ(Sortiert().Items(Letzte).Jahr(), Quellen.AeltestesJahr);
    EXPECT_EQ(Sortiert().Items(0).BezeichnungLang(),
              Quellen.Disziplinen.Items(0).BezeichnungLang());
    EXPECT_EQ(Sortiert().Items(Letzte).BezeichnungLang(),
              Quellen.Disziplinen.Items(Letzte).BezeichnungLang());
    const TDisziplinenListe Eingebaut = RSTabelle::DisziplinenLadenSortiert({});
    ASSERT_EQ(Eingebaut.Count(), 754);
    EXPECT_EQ(Eingebaut.Items(0).BezeichnungLang(), u"RW2014 -E- AK 12 * 50m Hindernisschwimmen");
}

struct TPunktefall {
    const char* Bezeichnung;
    std::int32_t Zeit; // hundredths of a second
    std::int32_t PunkteW;
    std::int32_t PunkteM;
};

class TabellendateiPunkte : public testing::TestWithParam<TPunktefall> {};

TEST_P(TabellendateiPunkte, NachDerFormelVonHandGerechnet) {
    const TPunktefall& Fall = GetParam();
    const TDisziplin* D = RSTabelle::TDisziplinenSuche(Sortiert()).Finden(Fall.Bezeichnung);
    ASSERT_NE(D, nullptr) << Fall.Bezeichnung;
    EXPECT_EQ(D->PunkteBerechnungHun(Fall.Zeit, 0, 0, true), Fall.PunkteW);
    EXPECT_EQ(D->PunkteBerechnungHun(Fall.Zeit, 0, 0, false), Fall.PunkteM);
}

// Method 1 with r = T / V1: below r = 2, 100 (467 r² − 2001 r + 2534); below r = 5,
// 100 (2000/3 − 400/3 r); rounded to whole hundredths.
INSTANTIATE_TEST_SUITE_P(
    AbZwanzigZwanzig, TabellendateiPunkte,
    testing::Values(
        // AK 15/16 swims the Super Lifesaver from 2020 on; V1 15039 (w), 14680 (m). At 3:40,20:
        // w r = 22020/15039, 100 e = 60533.29 → 605,33; m r = 1.5, 100 e = 58325 exactly.
        TPunktefall{"RW2020 -E- AK 15/16 * 200m Super Lifesaver", 22020, 60533, 58325},
        // Team AK 12 swims 4x50m obstacles from 2020 on; V1 14447 (w), 13718 (m). At 5:42,95 both
        // in the linear part: w r = 34295/14447, 100 e = 35015.34 → 350,15; m r = 2.5,
        // 100 e = 100000/3 = 33333.33 → 333,33.
        TPunktefall{"RW2026 -M- AK 12 * 4x50m Hindernisstaffel", 34295, 35015, 33333},
        // The oldest masters, AK 90, with the settled values. 2016 50m Freistil, V1 8675 (w),
        // 6308 (m), at 2:53,50: w r = 2, 100 e = 40000; m r = 17350/6308, 100 e = 29993.66 →
        // 299,94.
        TPunktefall{"RW2016 -E- AK 90 * 50m Freistilschwimmen", 17350, 40000, 29994},
        // 2026 25m Schleppen einer Puppe, V1 4808 (w), 4933 (m), at 1:38,66: w r = 9866/4808,
        // 100 e = 39306.71 → 393,07; m r = 2, 100 e = 40000.
        TPunktefall{"RW2026 -E- AK 90 * 25m Schleppen einer Puppe", 9866, 39307, 40000}));

} // namespace
