// Ranking by multi-event sums: groups and blocks, best N, places, DQ and duplicate starts.
#include "ranking/Rangliste.h"

#include "Eingebaut.h"
#include "scoring/Ergebnis.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using RSRangliste::RanglisteBilden;
using RSRangliste::TPlatzierung;
using RSRangliste::TRangliste;
using RSRangliste::TStart;
using RSRanglisteTest::Disziplin;

const std::string Hindernis = "RW2014 -E- AK 12 * 50m Hindernisschwimmen";
const std::string Kombiniert = "RW2014 -E- AK 12 * 50m Kombiniertes Schwimmen";
const std::string Flossen = "RW2014 -E- AK 12 * 50m Flossenschwimmen";
// A prefix that ends in the separator, for disciplines appended to it; the part before the " * "
// is what the ranking reports as Wertung.
const std::string Offen = "RW2014 -E- offene AK * ";

// A start swum in Zeit, or disqualified without one.
TStart Start(std::string Name, const std::string& Bezeichnung, std::optional<std::int32_t> Zeit,
             bool Weiblich = true, std::string Gliederung = "DLRG Kiel") {
    // Keeps counting across the tests of one run, from 2 as if row 1 held a heading. The number a
    // start gets therefore depends on which tests ran before, so expectations must take it from
    // the start itself, as the test of the second start does.
    static std::size_t Zeile = 1;
    TStart Ergebnis;
    Ergebnis.Zeile = ++Zeile;
    Ergebnis.Name = std::move(Name);
    Ergebnis.Gliederung = std::move(Gliederung);
    // Keeps a pointer, so what Disziplin returns must outlive the start.
    Ergebnis.Disziplin = &Disziplin(Bezeichnung);
    // Disciplines without age classes get an empty one; the age class is asked for after the check
    // that there is one.
    Ergebnis.Altersklasse = Ergebnis.Disziplin->IstAltersklassenabhaengig()
                                ? Ergebnis.Disziplin->Altersklasse()
                                : std::u16string();
    Ergebnis.Geschlecht =
        Weiblich ? RSTabelle::TGeschlecht::Weiblich : RSTabelle::TGeschlecht::Maennlich;
    // Whether a time is present decides, not its value: std::nullopt makes a disqualified start
    // whose Zeit is a mere 0.
    Ergebnis.Art = Zeit ? RSTabelle::TStartart::Geschwommen : RSTabelle::TStartart::Disqualifiziert;
    Ergebnis.Zeit = Zeit.value_or(0);
    return Ergebnis;
}

// Points as the window shows them for this discipline and time.
std::int32_t Fensterpunkte(const std::string& Bezeichnung, std::int32_t Zeit, bool Weiblich) {
    const RSBerechnung::TErgebnis Ergebnis = ErgebnisBerechnen(Disziplin(Bezeichnung), Zeit, 0);
    return Weiblich ? Ergebnis.PunkteW : Ergebnis.PunkteM;
}

// Keeps the order of the block, so a comparison checks the sorting too. A competitor without a
// place appears as 0, and at() throws if the block does not exist.
std::vector<std::pair<std::int32_t, std::string>> PlaetzeUndNamen(const TRangliste& Rangliste,
                                                                  std::size_t Block) {
    std::vector<std::pair<std::int32_t, std::string>> Ergebnis;
    for (const TPlatzierung& Platz : Rangliste.Bloecke.at(Block).Plaetze) {
        Ergebnis.emplace_back(Platz.Platz.value_or(0), Platz.Name);
    }
    return Ergebnis;
}

// Three share place 2, so places 3 and 4 are left out and the next is 2 + 3 = 5. Among equals the
// name decides the order: Bea stands before Emma although Emma was entered first.
TEST(RanglisteTest, GleicheSummenTeilenDenPlatzUndDerNaechsteEntfaellt) {
    const TRangliste Rangliste =
        RanglisteBilden({Start("Dora", Hindernis, 3500), Start("Clara", Hindernis, 3500),
                         Start("Anna", Hindernis, 3190), Start("Berta", Hindernis, 3500),
                         Start("Emma", Hindernis, 6380), Start("Bea", Hindernis, 6380)},
                        std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 1U);
    EXPECT_EQ(PlaetzeUndNamen(Rangliste, 0),
              (std::vector<std::pair<std::int32_t, std::string>>{
                  {1, "Anna"}, {2, "Berta"}, {2, "Clara"}, {2, "Dora"}, {5, "Bea"}, {5, "Emma"}}));
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[1].Summe, 90072);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[4].Summe, 40000);
}

TEST(RanglisteTest, DieBestenDisziplinenNachDerAnzahlDerWertung) {
    const std::vector<std::string> Sechs = {
        Offen + "200m Hindernisschwimmen", Offen + "50m Retten einer Puppe",
        Offen + "100m Retten einer Puppe mit Flossen", Offen + "100m Kombinierte Rettungsübung"};
    const std::vector<std::int32_t> Zeiten = {15000, 4000, 6500, 8000};
    std::vector<TStart> Starts;
    std::vector<std::int32_t> Punkte;
    for (std::size_t Index = 0; Index < Sechs.size(); ++Index) {
        Starts.push_back(Start("Anna", Sechs[Index], Zeiten[Index]));
        Punkte.push_back(Fensterpunkte(Sechs[Index], Zeiten[Index], true));
    }
    // Best first, so that the first N are the ones that count. After this Punkte no longer matches
    // Sechs by index, which is why the column check below calculates its points anew.
    std::ranges::sort(Punkte, std::greater<>());

    // Without a given count the group's own applies, here 3.
    const TRangliste Regelwerk = RanglisteBilden(Starts, std::nullopt);
    ASSERT_EQ(Regelwerk.Bloecke.size(), 1U);
    EXPECT_EQ(Regelwerk.Bloecke[0].AnzahlGewertet, 3);
    EXPECT_EQ(Regelwerk.Bloecke[0].Plaetze[0].Summe, Punkte[0] + Punkte[1] + Punkte[2]);

    const TRangliste Vorgegeben = RanglisteBilden(Starts, 2);
    EXPECT_EQ(Vorgegeben.Bloecke[0].AnzahlGewertet, 2);
    EXPECT_EQ(Vorgegeben.Bloecke[0].Plaetze[0].Summe, Punkte[0] + Punkte[1]);

    // Every discipline keeps its column and its points, counted or not, in the window's order.
    ASSERT_EQ(Regelwerk.Bloecke[0].Disziplinen.size(), 4U);
    EXPECT_EQ(Regelwerk.Bloecke[0].Disziplinen[0], "200m Hindernisschwimmen");
    EXPECT_EQ(Regelwerk.Bloecke[0].Plaetze[0].Punkte[1]->Punkte,
              Fensterpunkte(Sechs[1], Zeiten[1], true));
}

TEST(RanglisteTest, DisqualifikationIstEinStartMitNullPunkten) {
    const TRangliste Rangliste =
        RanglisteBilden({Start("Anna", Hindernis, std::nullopt), Start("Anna", Kombiniert, 4000),
                         Start("Berta", Flossen, 4000)},
                        std::nullopt);

    const auto& Block = Rangliste.Bloecke.at(0);
    // The columns come from the starts of the whole block: Berta's Flossenschwimmen gets one
    // though Anna did not swim it. A competitor's Punkte follows the same indexes.
    ASSERT_EQ(Block.Disziplinen,
              (std::vector<std::string>{"50m Hindernisschwimmen", "50m Kombiniertes Schwimmen",
                                        "50m Flossenschwimmen"}));
    // Who leads depends on the points of two different disciplines, so Anna is looked up by name
    // instead of by place.
    const TPlatzierung& Anna =
        Block.Plaetze.at(0).Name == "Anna" ? Block.Plaetze[0] : Block.Plaetze.at(1);
    // A disqualification fills the cell with 0 points; a discipline not started, such as index 2
    // below, leaves it empty. Must hold before the lines below dereference it.
    ASSERT_TRUE(Anna.Punkte[0]);
    EXPECT_EQ(Anna.Punkte[0]->Art, RSTabelle::TStartart::Disqualifiziert);
    EXPECT_EQ(Anna.Punkte[0]->Punkte, 0);
    EXPECT_EQ(Anna.Summe, Fensterpunkte(Kombiniert, 4000, true));
    EXPECT_FALSE(Anna.Punkte[2]);
}

// The order of the starts decides, not the better time: 31.90 s would bring 100000, but the
// earlier 35.00 s stands with 90072, and the later start is reported with the row it lost to.
TEST(RanglisteTest, ZweiterStartInDerselbenDisziplinZaehltNicht) {
    const TStart Erster = Start("Anna", Hindernis, 3500);
    const TStart Zweiter = Start("Anna", Hindernis, 3190);
    const TRangliste Rangliste = RanglisteBilden({Erster, Zweiter}, std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.at(0).Plaetze.size(), 1U);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[0].Summe, 90072);
    ASSERT_EQ(Rangliste.NichtGewertet.size(), 1U);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Zeile, Zweiter.Zeile);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Name, "Anna");
    EXPECT_EQ(Rangliste.NichtGewertet[0].Disziplin, Hindernis);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Grund,
              "zweiter Start in derselben Disziplin, gewertet ist der erste (Zeile " +
                  std::to_string(Erster.Zeile) + ")");
}

// The two women called Kim from Kiel and Bonn share a block as two competitors; the man and the
// start in AK 13/14 open blocks of their own. None of the four may be taken for a second start, so
// NichtGewertet stays empty.
TEST(RanglisteTest, TeilnehmerSindNameGliederungUndGeschlechtInEinerWertung) {
    const TRangliste Rangliste = RanglisteBilden(
        {Start("Kim", Hindernis, 3500, true, "DLRG Kiel"),
         Start("Kim", Hindernis, 3500, true, "DLRG Bonn"),
         Start("Kim", Hindernis, 3500, false, "DLRG Kiel"),
         Start("Kim", "RW2014 -E- AK 13/14 * 100m Hindernisschwimmen", 9000, true, "DLRG Kiel")},
        std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 3U);
    EXPECT_EQ(Rangliste.Bloecke[0].Wertung, "RW2014 -E- AK 12");
    EXPECT_TRUE(Rangliste.Bloecke[0].Weiblich);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze.size(), 2U);
    EXPECT_EQ(Rangliste.Bloecke[1].Wertung, "RW2014 -E- AK 12");
    EXPECT_FALSE(Rangliste.Bloecke[1].Weiblich);
    // The same 35.00 s bring a woman 90072: the men's 1000 points lie at 30.52 s instead of 31.90
    // s.
    EXPECT_EQ(Rangliste.Bloecke[1].Plaetze[0].Summe, 85344);
    EXPECT_EQ(Rangliste.Bloecke[2].Wertung, "RW2014 -E- AK 13/14");
    EXPECT_TRUE(Rangliste.NichtGewertet.empty());
}

// Groups of every era and method, and team groups: the points are the window's.
struct TEpochenFall {
    std::string Bezeichnung;
    std::int32_t Zeit;
    bool Weiblich;
    std::string Wertung;
    // The count expected from the group itself; empty where it has none, and then every start adds
    // to the sum.
    std::optional<std::int32_t> Anzahl;
    std::int32_t Punkte; // from the formulas' reference cases
};

class RanglisteEpochenTest : public testing::TestWithParam<TEpochenFall> {};

TEST_P(RanglisteEpochenTest, GruppeAnzahlUndPunkteWieImFenster) {
    const TEpochenFall& Fall = GetParam();
    const TRangliste Rangliste =
        RanglisteBilden({Start("Team", Fall.Bezeichnung, Fall.Zeit, Fall.Weiblich)}, std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 1U);
    const auto& Block = Rangliste.Bloecke[0];
    EXPECT_EQ(Block.Wertung, Fall.Wertung);
    EXPECT_EQ(Block.AnzahlGewertet, Fall.Anzahl);
    EXPECT_EQ(Block.Plaetze.at(0).Summe, Fall.Punkte);
    // The fixed number above and the window's calculation must both agree: an error shared by
    // ranking and window would pass this line alone.
    EXPECT_EQ(Block.Plaetze[0].Summe, Fensterpunkte(Fall.Bezeichnung, Fall.Zeit, Fall.Weiblich));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RanglisteEpochenTest,
    testing::Values(
        // Method 1, record times.
        TEpochenFall{Hindernis, 3500, false, "RW2014 -E- AK 12", 3, 85344},
        // Method 2, ideal points, a year without age classes.
        TEpochenFall{"RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen", 4567, true,
                     "RW1995 -E-", std::nullopt, 94400},
        // Method 4, the Deutschlandpokal: no rulebook count.
        TEpochenFall{"DP2007 -E- offene AK * 50m Retten einer Puppe", 4000, false,
                     "DP2007 -E- offene AK", std::nullopt, 58661},
        TEpochenFall{"DP2007 -E- offene AK * 50m Retten einer Puppe", 4000, true,
                     "DP2007 -E- offene AK", std::nullopt, 82761},
        // Team groups.
        TEpochenFall{"RW2014 -M- AK 12 * 4x25m Hindernisstaffel", 6620, true, "RW2014 -M- AK 12", 4,
                     100000},
        TEpochenFall{"RW2014 -M- AK 280+ * 4x25m Rettungsstaffel", 7564, false,
                     "RW2014 -M- AK 280+", 3, 100000},
        // 250000 - 10 * 12000: one point per tenth of a second off the ideal points.
        TEpochenFall{"RW1988 -M- 4x50m Rettungsstaffel", 12000, true, "RW1988 -M-", std::nullopt,
                     130000}));

// The starts come in mixed up, as neither their order nor the alphabet may shape the result:
// DP2007 follows RW2014, and RW1995 comes last. Within a group the women come first, so D's block
// precedes C's.
TEST(RanglisteTest, BloeckeInDerReihenfolgeDesFenstersFrauenVorMaennern) {
    const TRangliste Rangliste = RanglisteBilden(
        {Start("A", "RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen", 4567, false),
         Start("B", "RW2014 -M- AK 12 * 4x25m Hindernisstaffel", 7000, false),
         Start("C", Hindernis, 3500, false), Start("D", Hindernis, 3500, true),
         Start("E", "DP2007 -E- offene AK * 50m Retten einer Puppe", 4000, true)},
        std::nullopt);

    std::vector<std::string> Titel;
    for (const auto& Block : Rangliste.Bloecke) {
        Titel.push_back(Block.Wertung + (Block.Weiblich ? " w" : " m"));
    }
    EXPECT_EQ(Titel, (std::vector<std::string>{"RW2014 -E- AK 12 w", "RW2014 -E- AK 12 m",
                                               "RW2014 -M- AK 12 m", "DP2007 -E- offene AK w",
                                               "RW1995 -E- m"}));
}

TEST(RanglisteTest, AusDerListeGuteZeilenGewertetSchlechteMitZeileUndGrund) {
    // The heading is row 1, so Anna stands in row 2. The bad lines fail in different ways: no name
    // in row 3, an unreadable time in row 4, nothing but separators in row 5.
    const std::string Liste = "Name;Geschlecht;Disziplin;Zeit\n"
                              "Anna;w;0;0:35,00\n"
                              ";w;0;0:35,00\n"
                              "Berta;w;0;0:3x,00\n"
                              ";;;\n"
                              "Clara;w;0;0:31,90\n"
                              "Anna;w;0;0:31,90\n";
    const TRangliste Rangliste =
        RSRangliste::RanglisteBerechnen(Liste, RSRanglisteTest::Suche(), std::nullopt);

    // Clara leads with 31.90 s; Anna stays second, since her first start counts and not the
    // equally fast one in row 7.
    EXPECT_EQ(PlaetzeUndNamen(Rangliste, 0),
              (std::vector<std::pair<std::int32_t, std::string>>{{1, "Clara"}, {2, "Anna"}}));
    std::vector<std::pair<std::size_t, std::string>> Nicht;
    for (const auto& Eintrag : Rangliste.NichtGewertet) {
        Nicht.emplace_back(Eintrag.Zeile, Eintrag.Name);
    }
    // In row order, reading errors and second starts together. The empty row 5 is not reported,
    // yet it counts in the numbering, which puts Anna's second start in row 7.
    EXPECT_EQ(Nicht, (std::vector<std::pair<std::size_t, std::string>>{
                         {3, ""}, {4, "Berta"}, {7, "Anna"}}));
    EXPECT_EQ(Rangliste.NichtGewertet[1].Disziplin, "0");
}

} // namespace
