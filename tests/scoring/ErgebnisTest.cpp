/*
 * Checks the complete result shown for a discipline, a time and penalty points: the points of both
 * genders, the meaning and time text of V1, the formula, the age class and the penalty note.
 * ErgebnisBerechnen takes the calculation method from the discipline, and that number also decides
 * how V1 is to be read. The cases vary one input at a time on the same sample discipline. The
 * note, the reason for 0 points and the method table are also asked directly, to compare them with
 * the same expectations.
 */
#include "scoring/Ergebnis.h"

#include "scoring/Methoden.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using RSBerechnung::ErgebnisBerechnen;
using RSBerechnung::TDisziplin;
using RSBerechnung::TErgebnis;

// Only the method number varies. The formula text stays as set here even for other methods,
// because the result is expected to show the text of the discipline.
TDisziplin Hindernisschwimmen(std::int32_t BerechnungsArt) {
    TDisziplin Disziplin;
    Disziplin.SetBerechnungsArt(BerechnungsArt);
    Disziplin.SetVariablenW(1, 3190);
    Disziplin.SetVariablenM(1, 3052);
    Disziplin.SetFormel(u"<quadratisch-lineare Berechnungsformel>");
    Disziplin.SetAltersklasse(u"AK 12");
    return Disziplin;
}

TEST(ErgebnisBerechnen, ShowsWhatTheWindowShowsForARecordTimeDiscipline) {
    const TErgebnis Ergebnis = ErgebnisBerechnen(Hindernisschwimmen(1), 3500, 2);

    // A time of 3500 alone gives 90072 and 85344, in hundredths of a point. The 2 penalty points
    // take 200 off each: 89872 and 85144.
    EXPECT_EQ(Ergebnis.PunkteW, 89872);
    EXPECT_EQ(Ergebnis.PunkteM, 85144);
    EXPECT_EQ(Ergebnis.V1W, 3190);
    EXPECT_EQ(Ergebnis.V1M, 3052);
    EXPECT_TRUE(Ergebnis.V1IstZeit);
    // V1 counts hundredths of a second, so 3190 reads as 31 seconds and 90 hundredths.
    EXPECT_EQ(Ergebnis.ZeitV1W, u"0:31,90");
    EXPECT_EQ(Ergebnis.ZeitV1M, u"0:30,52");
    EXPECT_EQ(Ergebnis.V1Bedeutung, u"REC-Werte");
    EXPECT_EQ(Ergebnis.Formel, u"<quadratisch-lineare Berechnungsformel>");
    EXPECT_EQ(Ergebnis.Altersklasse, u"AK 12");
    EXPECT_EQ(Ergebnis.StrafpunkteHinweis, u"SP: 2");
}

// The note goes with penalty points above 0, the reason for 0 points with those below.
TEST(ErgebnisBerechnen, PenaltyNoteAndReasonForZeroPointsByTheSignOfThePenalty) {
    struct TFall {
        std::int32_t Strafpunkte;
        std::u16string Hinweis;
        std::u16string Grund;
    };
    // The values -1, 0 and 1 mark the borders: at 0 both texts are empty, and in no case are both
    // filled.
    const TFall Faelle[] = {{-6, u"", u"Negative Strafpunkte ergeben 0 Punkte."},
                            {-1, u"", u"Negative Strafpunkte ergeben 0 Punkte."},
                            {0, u"", u""},
                            {1, u"SP: 1", u""},
                            {9999, u"SP: 9999", u""}};
    for (const TFall& Fall : Faelle) {
        EXPECT_EQ(RSBerechnung::StrafpunkteHinweis(Fall.Strafpunkte), Fall.Hinweis)
            << Fall.Strafpunkte;
        EXPECT_EQ(RSBerechnung::StrafpunkteGrund(Fall.Strafpunkte), Fall.Grund) << Fall.Strafpunkte;
        EXPECT_EQ(
            ErgebnisBerechnen(Hindernisschwimmen(1), 3500, Fall.Strafpunkte).StrafpunkteHinweis,
            Fall.Hinweis)
            << Fall.Strafpunkte;
    }
}

TEST(ErgebnisBerechnen, NoPenaltyNoteAndNoAgeClassWhereTheyDoNotApply) {
    TDisziplin Disziplin = Hindernisschwimmen(1);
    Disziplin.SetAltersklasse(u"nicht relevant");

    for (const std::int32_t Strafpunkte : {0, -6}) {
        const TErgebnis Ergebnis = ErgebnisBerechnen(Disziplin, 3500, Strafpunkte);
        EXPECT_EQ(Ergebnis.StrafpunkteHinweis, u"") << Strafpunkte;
        EXPECT_EQ(Ergebnis.Altersklasse, u"") << Strafpunkte;
    }
    // A negative penalty is not subtracted, which would raise the points from 90072 to 90672; it
    // sets them to 0.
    EXPECT_EQ(ErgebnisBerechnen(Disziplin, 3500, -6).PunkteW, 0);
}

struct MethodenFall {
    std::int32_t Methode;
    std::u16string V1Bedeutung;
    std::u16string Formeltext; // the rule check's expectation; empty where none is due
    bool V1IstZeit;
};

class ErgebnisMethodeTest : public testing::TestWithParam<MethodenFall> {};

// V1 is 3190 and 3052 for every method, so the time texts show whether V1 counts as a time.
TEST_P(ErgebnisMethodeTest, MethodDecidesMeaningAndTimeTextOfV1) {
    const MethodenFall& Fall = GetParam();
    const TErgebnis Ergebnis = ErgebnisBerechnen(Hindernisschwimmen(Fall.Methode), 3500, 0);

    EXPECT_EQ(Ergebnis.V1Bedeutung, Fall.V1Bedeutung);
    EXPECT_EQ(Ergebnis.V1IstZeit, Fall.V1IstZeit);
    // Where V1 is a number of points, its time text is that of zero and not 3190 read as a time.
    EXPECT_EQ(Ergebnis.ZeitV1W, Fall.V1IstZeit ? u"0:31,90" : u"0:00,00");
    EXPECT_EQ(Ergebnis.ZeitV1M, Fall.V1IstZeit ? u"0:30,52" : u"0:00,00");
    const RSBerechnung::TMethode* Methode = RSBerechnung::MethodeZu(Fall.Methode);
    // ASSERT leaves the test here if the method is not found, since the next lines use the
    // pointer.
    ASSERT_NE(Methode, nullptr);
    EXPECT_EQ(Methode->Nummer, Fall.Methode);
    EXPECT_EQ(Methode->Formeltext, Fall.Formeltext);
}

// Methods 1 and 4 read V1 as a record time, 2 and 3 as a number of points, and 0 gives it no
// meaning. Only 1, 2 and 4 have a formula text to check against.
INSTANTIATE_TEST_SUITE_P(
    Methods, ErgebnisMethodeTest,
    testing::Values(MethodenFall{0, u"", u"", false},
                    MethodenFall{1, u"REC-Werte", u"<quadratisch-lineare Berechnungsformel>", true},
                    MethodenFall{2, u"Idealpunktzahl", u"<lineare Berechnungsformel>", false},
                    MethodenFall{3, u"Maximalpunktzahl", u"", false},
                    MethodenFall{4, u"REC-Werte", u"<Internationaler Deutschlandpokal>", true}));

TEST(ErgebnisBerechnen, UnknownMethodShowsNeitherMeaningNorTime) {
    // The numbers just below and above the known methods 0 to 4. The lookup gives a null pointer,
    // while the calculation still returns a result with 0 points.
    for (const std::int32_t Methode : {-1, 5}) {
        const TErgebnis Ergebnis = ErgebnisBerechnen(Hindernisschwimmen(Methode), 3500, 0);
        EXPECT_EQ(RSBerechnung::MethodeZu(Methode), nullptr) << Methode;
        EXPECT_EQ(Ergebnis.V1Bedeutung, u"") << Methode;
        EXPECT_EQ(Ergebnis.ZeitV1W, u"0:00,00") << Methode;
        EXPECT_EQ(Ergebnis.PunkteW, 0) << Methode;
    }
}

} // namespace
