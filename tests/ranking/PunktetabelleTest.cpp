// Points tables of several disciplines: every cell is the discipline's own target time.
#include "ranking/Punktetabelle.h"

#include "Eingebaut.h"
#include "scoring/Zielzeit.h"

#include <gtest/gtest.h>

namespace {

using RSRanglisteTest::Disziplin;

TEST(PunktetabelleTest, JedeZelleIstDieLangsamsteZeitFuerDiePunkte) {
    const std::vector<const RSBerechnung::TDisziplin*> Disziplinen = {
        &Disziplin("RW2014 -E- AK 12 * 50m Hindernisschwimmen"),
        &Disziplin("RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen")};

    // Both bounds belong to the table: from 99000 in steps of 500 up to 100500 gives four rows.
    // Points are in hundredths, so 100000 stands for 1000.
    const RSRangliste::TPunktetabelle Tabelle =
        RSRangliste::PunktetabelleBerechnen(Disziplinen, 99000, 100500, 500, 0);

    EXPECT_EQ(Tabelle.Disziplinen, Disziplinen);
    EXPECT_EQ(Tabelle.Punkte, (std::vector<std::int32_t>{99000, 99500, 100000, 100500}));
    // Stops here on a wrong row count, since the lines below index the rows directly.
    ASSERT_EQ(Tabelle.Zeiten.size(), 4U);
    // 1000 points: exactly the record time (method 1); 1400 - 10 T for the ideal points.
    EXPECT_EQ(Tabelle.Zeiten[2][0][0], 3190);
    EXPECT_EQ(Tabelle.Zeiten[2][0][1], 3052);
    // 4009 and not 4000, because this discipline counts whole tenths of a second: 40.09 s goes in
    // as 40.0, 1400 - 400 = 1000 points, while 40.10 s gives 999.
    EXPECT_EQ(Tabelle.Zeiten[2][1][0], 4009);
    for (std::size_t Spalte = 0; Spalte < Disziplinen.size(); ++Spalte) {
        for (const bool Weiblich : {true, false}) {
            const RSBerechnung::TZielzeiten Ziel(*Disziplinen[Spalte], Weiblich, 0);
            for (std::size_t Zeile = 0; Zeile < Tabelle.Punkte.size(); ++Zeile) {
                // The last index is the sex: 0 for women, 1 for men.
                EXPECT_EQ(Tabelle.Zeiten[Zeile][Spalte][Weiblich ? 0 : 1],
                          Ziel.LangsamsteZeit(Tabelle.Punkte[Zeile]));
            }
        }
    }
}

TEST(PunktetabelleTest, StrafpunkteUndUnerreichbarePunkte) {
    const std::vector<const RSBerechnung::TDisziplin*> Hindernis = {
        &Disziplin("RW2014 -E- AK 12 * 50m Hindernisschwimmen")};
    // Equal bounds give a table of one row.
    const auto Mit = RSRangliste::PunktetabelleBerechnen(Hindernis, 90000, 90000, 1, 2);
    // 900.72 at 0:35,00 without penalty; two penalty points ask for a faster time.
    EXPECT_LT(*Mit.Zeiten[0][0][0],
              *RSRangliste::PunktetabelleBerechnen(Hindernis, 90000, 90000, 1, 0).Zeiten[0][0][0]);

    const auto Zuviel = RSRangliste::PunktetabelleBerechnen(Hindernis, 300000, 300000, 1, 0);
    // An empty cell, not a time of 0: at 3000 points neither sex has a target time.
    EXPECT_FALSE(Zuviel.Zeiten[0][0][0]);
    EXPECT_FALSE(Zuviel.Zeiten[0][0][1]);
}

} // namespace
