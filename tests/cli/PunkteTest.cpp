// rspunkte punkte: the window's result labels for the built-in table.
#include "Programmlauf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace RSKommandozeileTest {
namespace {

// The tool takes a discipline by its long name or by its number; the first of these names is the
// same entry as number 0 in the cases below.
const std::string Hindernis2014 = "RW2014 -E- AK 12 * 50m Hindernisschwimmen";
const std::string Kombiniert1995 = "RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen";
const std::string Puppe2007 = "DP2007 -E- offene AK * 50m Retten einer Puppe";

// One run of the command with its arguments as text. Strafpunkte stays a string because it is
// passed on unchanged, including "-1", which the tool must read as a value and not as an option.
struct TAnzeige {
    std::string Disziplin;
    std::string Zeit;
    std::string Strafpunkte;
    std::vector<std::string> Zeilen; // lines the output must hold
};

class PunkteAnzeigeTest : public testing::TestWithParam<TAnzeige> {};

TEST_P(PunkteAnzeigeTest, ZeigtWasDasFensterZeigt) {
    const TLauf Lauf = Rspunkte(
        {"punkte", GetParam().Disziplin, GetParam().Zeit, "--strafpunkte", GetParam().Strafpunkte});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    for (const std::string& Zeile : GetParam().Zeilen) {
        // The appended line break pins the end of the line, so extra text behind the expected
        // value fails the test. The beginning is not pinned.
        EXPECT_NE(Lauf.Ausgabe.find(Zeile + '\n'), std::string::npos) << Zeile << "\n"
                                                                      << Lauf.Ausgabe;
    }
}

// The second case is the first with two penalty points: 900,72 - 2 = 898,72 and 853,44 - 2 =
// 851,44. Penalty -1 brings both results to 0,00. In the 1995 case 0:45,67 holds 456 full tenths
// of a second, and 1400 - 456 - 3 = 941 for women and men alike. Thousands carry a dot here, as in
// 1.400,00.
INSTANTIATE_TEST_SUITE_P(
    Methoden, PunkteAnzeigeTest,
    testing::Values(TAnzeige{Hindernis2014,
                             "0:35,00",
                             "0",
                             {"Punkte (w/m):          900,72 / 853,44",
                              "Zusatzinfo (V1, w/m):  31,90 / 30,52  REC-Werte",
                              "V1 als Zeit (w/m):     0:31,90 / 0:30,52",
                              "Berechnungsinfo:       <quadratisch-lineare Berechnungsformel>",
                              "Altersklasse:          AK 12"}},
                    TAnzeige{
                        "0", "0:35,00", "2", {"Punkte (w/m):          898,72 / 851,44", "SP: 2"}},
                    TAnzeige{"0", "0:35,00", "-1", {"Punkte (w/m):          0,00 / 0,00"}},
                    TAnzeige{Kombiniert1995,
                             "0:45,67",
                             "3",
                             {"Punkte (w/m):          941,00 / 941,00",
                              "Zusatzinfo (V1, w/m):  1.400,00 / 1.400,00  Idealpunktzahl",
                              "V1 als Zeit (w/m):     0:00,00 / 0:00,00",
                              "Berechnungsinfo:       <lineare Berechnungsformel>", "SP: 3"}},
                    TAnzeige{Puppe2007,
                             "0:40,00",
                             "0",
                             {"Punkte (w/m):          827,61 / 586,61",
                              "Zusatzinfo (V1, w/m):  35,26 / 29,48  REC-Werte",
                              "V1 als Zeit (w/m):     0:35,26 / 0:29,48",
                              "Berechnungsinfo:       <Internationaler Deutschlandpokal>",
                              "Altersklasse:          offene AK"}}));

TEST(PunkteTest, OhneStrafpunkteUndOhneAltersklasseFehlenDieseZeilen) {
    const TLauf Lauf = Rspunkte({"punkte", Kombiniert1995, "0:30,57"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // 0:30,57 holds 305 full tenths, and 1400 - 305 = 1095. The two searches that follow prove
    // that the lines for penalties and age class are left out entirely, not printed empty.
    EXPECT_NE(Lauf.Ausgabe.find("1.095,00 / 1.095,00"), std::string::npos) << Lauf.Ausgabe;
    EXPECT_EQ(Lauf.Ausgabe.find("SP:"), std::string::npos) << Lauf.Ausgabe;
    EXPECT_EQ(Lauf.Ausgabe.find("Altersklasse"), std::string::npos) << Lauf.Ausgabe;
}

TEST(PunkteTest, JsonGibtHundertstel) {
    const TLauf Lauf =
        Rspunkte({"punkte", Hindernis2014, "0:35,00", "--strafpunkte", "2", "--json"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const nlohmann::json Ergebnis = nlohmann::json::parse(Lauf.Ausgabe);
    // Times and points are whole numbers in hundredths: 0:35,00 is 3500 and 898,72 is 89872, with
    // the two penalty points already taken off. Only v1_zeit_w repeats the record as readable time
    // text.
    EXPECT_EQ(Ergebnis["zeit"], 3500);
    EXPECT_EQ(Ergebnis["punkte_w"], 89872);
    EXPECT_EQ(Ergebnis["punkte_m"], 85144);
    EXPECT_EQ(Ergebnis["v1_w"], 3190);
    EXPECT_EQ(Ergebnis["v1_m"], 3052);
    EXPECT_EQ(Ergebnis["v1_zeit_w"], "0:31,90");
    EXPECT_EQ(Ergebnis["v1_bedeutung"], "REC-Werte");
    EXPECT_EQ(Ergebnis["altersklasse"], "AK 12");
    EXPECT_EQ(Ergebnis["sp_hinweis"], "SP: 2");
}

struct TZeitform {
    std::string Text;
    int Hundertstel; // -1: refused with exit code 1
};

class ZeitformTest : public testing::TestWithParam<TZeitform> {};

TEST_P(ZeitformTest, LiestNurGueltigeZeiten) {
    // Discipline and options stay the same in each case, so the form of the time alone decides
    // between success and refusal.
    const TLauf Lauf = Rspunkte({"punkte", "0", GetParam().Text, "--json"});
    if (GetParam().Hundertstel < 0) {
        EXPECT_EQ(Lauf.ExitCode, 1);
        // The message must quote the refused text exactly as given, including a leading space, so
        // that the user can see what was read.
        EXPECT_NE(Lauf.Fehler.find("Zeit „" + GetParam().Text + "“"), std::string::npos)
            << Lauf.Fehler;
        return;
    }
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(nlohmann::json::parse(Lauf.Ausgabe)["zeit"], GetParam().Hundertstel);
}

// 1:23,45 is 6000 + 2300 + 45 = 8345, and 12:34,56 is 72000 + 3456 = 75456. A single digit behind
// the comma means tenths, so 1:23,4 gives 8340. A leading zero in the minutes is accepted, and
// 99:59,99 is the largest time tried. The refused forms include 60 seconds, one-digit seconds,
// three-digit minutes, a missing or overlong fraction, a dot for the comma, a letter and a leading
// space.
INSTANTIATE_TEST_SUITE_P(Formen, ZeitformTest,
                         testing::Values(TZeitform{"0:00,00", 0}, TZeitform{"1:23,45", 8345},
                                         TZeitform{"9:59,99", 59999}, TZeitform{"1:23,4", 8340},
                                         TZeitform{"12:34,56", 75456}, TZeitform{"12:34,5", 75450},
                                         TZeitform{"03:10,00", 19000},
                                         TZeitform{"99:59,99", 599999}, TZeitform{"0:60,00", -1},
                                         TZeitform{"0:0a,00", -1}, TZeitform{"1:23,", -1},
                                         TZeitform{"1:23", -1}, TZeitform{"0:5,00", -1},
                                         TZeitform{"123:00,00", -1}, TZeitform{"0:35.00", -1},
                                         TZeitform{"0:35,000", -1}, TZeitform{"", -1},
                                         TZeitform{" 0:35,00", -1}));

} // namespace
} // namespace RSKommandozeileTest
