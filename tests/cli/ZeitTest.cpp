// rspunkte zeit and punktetabelle: the slowest time that still earns a points value.
#include "Programmlauf.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace RSKommandozeileTest {
namespace {

// The tests name this discipline either in full or as "0". Both give the same record row, 1000
// points at 0:31,90 for women and 0:30,52 for men.
const std::string Hindernis2014 = "RW2014 -E- AK 12 * 50m Hindernisschwimmen";
const std::string Kombiniert1995 = "RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen";
const std::string Puppe2007 = "DP2007 -E- offene AK * 50m Retten einer Puppe";

// Points and penalties stay text because they go to the command line as typed, so cases can use a
// decimal comma ("900,72") or a point ("898.72"). A JSON null in either time is an expected
// result, while an empty ZeitM means that nothing is compared.
struct TZielzeit {
    std::string Disziplin;
    std::string Punkte;
    std::string Strafpunkte;
    nlohmann::json ZeitW;                // hundredths, or null when unreachable
    std::optional<nlohmann::json> ZeitM; // empty where the men's value is not worked out
};

class ZielzeitTest : public testing::TestWithParam<TZielzeit> {};

// The exit code is asserted before parsing because parse throws on text that is not JSON, which
// would hide the error output. Penalty points come off the score, so a time must first earn both
// together: 898.72 with 2 penalty points needs 900.72, and the answer is 3500 as for 900,72
// without penalty.
TEST_P(ZielzeitTest, IstDieLangsamsteZeitMitGenugPunkten) {
    const TLauf Lauf = Rspunkte({"zeit", GetParam().Disziplin, GetParam().Punkte, "--strafpunkte",
                                 GetParam().Strafpunkte, "--json"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const nlohmann::json Ergebnis = nlohmann::json::parse(Lauf.Ausgabe);
    EXPECT_EQ(Ergebnis["zeit_w"], GetParam().ZeitW);
    if (GetParam().ZeitM) {
        EXPECT_EQ(Ergebnis["zeit_m"], *GetParam().ZeitM);
    }
}

// Times are in hundredths: 3190 is 0:31,90 and the upper limit 599999 is 99:59,99. For 0,04 points
// the answer 15949 lies one hundredth below five times the record of 3190. In the tenth steps of
// method 2, 941 points with 3 penalty points need 944, which 0:45,60 to 0:45,69 share, hence 4569.
INSTANTIATE_TEST_SUITE_P(
    Methoden, ZielzeitTest,
    testing::Values(
        // Method 1: the record time is worth exactly 1000 points; 2534 points only at 0:00,00.
        TZielzeit{Hindernis2014, "1000", "0", 3190, 3052},
        TZielzeit{Hindernis2014, "900,72", "0", 3500, std::nullopt},
        TZielzeit{Hindernis2014, "400", "0", 6380, 6104},
        TZielzeit{Hindernis2014, "0,04", "0", 15949, std::nullopt},
        TZielzeit{Hindernis2014, "2534", "0", 0, 0},
        TZielzeit{Hindernis2014, "2534,01", "0", nullptr, nullptr},
        TZielzeit{Hindernis2014, "898.72", "2", 3500, std::nullopt},
        // Every time reaches 0 points; with negative penalty nothing reaches more.
        TZielzeit{Hindernis2014, "0", "0", 599999, 599999},
        TZielzeit{Hindernis2014, "0,01", "-1", nullptr, nullptr},
        // Method 2 counts in steps of a tenth: 0:30,50 to 0:30,59 all give 1095 points.
        TZielzeit{Kombiniert1995, "1095", "0", 3059, 3059},
        TZielzeit{Kombiniert1995, "941", "3", 4569, 4569},
        // Method 4: the stage boundaries at twice and two and a half times the record.
        TZielzeit{Puppe2007, "200", "0", 7052, 5896}, TZielzeit{Puppe2007, "80", "0", 8815, 7370},
        TZielzeit{Puppe2007, "1000", "0", 3526, 2948}));

// A points value beyond the 2534 of 0:00,00 is a valid question, so the exit code stays 0 and the
// text says that no time reaches it.
TEST(ZielzeitTest, TextformNenntNichtErreichbar) {
    const TLauf Lauf = Rspunkte({"zeit", "0", "3000"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("Zeit weiblich:  nicht erreichbar\n"), std::string::npos)
        << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("Zeit männlich:  nicht erreichbar\n"), std::string::npos)
        << Lauf.Ausgabe;
}

class PunktzahlFormTest : public testing::TestWithParam<std::string> {};

// The message must quote the argument as typed, which also shows that "-5" is taken as a points
// value and not as an option.
TEST_P(PunktzahlFormTest, UngueltigePunktzahlIstEinDatenfehler) {
    const TLauf Lauf = Rspunkte({"zeit", "0", GetParam()});
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("Punkte „" + GetParam() + "“"), std::string::npos) << Lauf.Fehler;
}

// Refused are a sign, a thousands separator, a third decimal, letters, a missing digit on either
// side of the comma, empty text and a number that is too large. 2534,01 and 3000 are accepted
// elsewhere, so being unreachable alone is no reason to refuse.
INSTANTIATE_TEST_SUITE_P(Formen, PunktzahlFormTest,
                         testing::Values("-5", "1.000,5", "987,555", "tausend", ",5", "5,", "",
                                         "999999999"));

// Both ends of the range belong to the table: 1000, 1005 and 1010 give three rows, and with the
// header four line breaks.
TEST(PunktetabelleTest, ZeileJePunktzahlMitDenZeitenAusZeit) {
    const TLauf Lauf = Rspunkte(
        {"punktetabelle", Hindernis2014, "--von", "1000", "--bis", "1010", "--schritt", "5"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::string Kopf = "Punkte;Zeit weiblich;Zeit männlich\n";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(Lauf.Ausgabe.rfind(Kopf, 0), 0U) << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("\n1000,00;0:31,90;0:30,52\n"), std::string::npos) << Lauf.Ausgabe;
    EXPECT_EQ(std::count(Lauf.Ausgabe.begin(), Lauf.Ausgabe.end(), '\n'), 4);
}

// From 5 to 1200 in steps of 5 there are 240 rows, and the header makes 241 lines. The leading
// line break in the searches ties each value to the start of a row.
TEST(PunktetabelleTest, StandardbereichVon5Bis1200InFuenferSchritten) {
    const TLauf Lauf = Rspunkte({"punktetabelle", "0"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(std::count(Lauf.Ausgabe.begin(), Lauf.Ausgabe.end(), '\n'), 241);
    EXPECT_NE(Lauf.Ausgabe.find("\n5,00;"), std::string::npos);
    EXPECT_NE(Lauf.Ausgabe.find("\n1000,00;0:31,90;0:30,52\n"), std::string::npos);
    EXPECT_NE(Lauf.Ausgabe.find("\n1200,00;"), std::string::npos);
}

// The range straddles the highest reachable value, so one row has times and the next has the words
// in both columns without failing the run. With -o nothing goes to standard output, and the folder
// may hold no file besides the table.
TEST(PunktetabelleTest, UnerreichbarePunkteUndDateiausgabe) {
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("tabelle.csv");
    const TLauf Lauf = Rspunkte({"punktetabelle", "0", "--von", "2534", "--bis", "2535",
                                 "--schritt", "1", "-o", Datei.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Ausgabe.empty());
    EXPECT_EQ(DateiLesen(Datei), "Punkte;Zeit weiblich;Zeit männlich\n"
                                 "2534,00;0:00,00;0:00,00\n"
                                 "2535,00;nicht erreichbar;nicht erreichbar\n");
    EXPECT_EQ(Ordner.Eintraege(), std::vector<std::string>{"tabelle.csv"});
}

class PunktetabelleBereichTest : public testing::TestWithParam<std::vector<std::string>> {};

// The old content must survive a refused range, so the arguments have to be checked before the
// output is replaced. The parameters are appended to a command that is otherwise valid.
TEST_P(PunktetabelleBereichTest, UngueltigerBereichLaesstDieDateiUnberuehrt) {
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("alt.csv");
    DateiSchreiben(Datei, "alter Inhalt\n");
    std::vector<std::string> Argumente = {"punktetabelle", "0", "-o", Datei.string()};
    Argumente.insert(Argumente.end(), GetParam().begin(), GetParam().end());
    const TLauf Lauf = Rspunkte(Argumente);
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_FALSE(Lauf.Fehler.empty());
    EXPECT_EQ(DateiLesen(Datei), "alter Inhalt\n");
    EXPECT_EQ(Ordner.Eintraege(), std::vector<std::string>{"alt.csv"});
}

// A step of 0 would never reach the end, and a start above the end describes no rows. The other
// two cases are not valid points values: a letter and a third decimal.
INSTANTIATE_TEST_SUITE_P(Bereiche, PunktetabelleBereichTest,
                         testing::Values(std::vector<std::string>{"--schritt", "0"},
                                         std::vector<std::string>{"--von", "100", "--bis", "50"},
                                         std::vector<std::string>{"--von", "x"},
                                         std::vector<std::string>{"--bis", "1,234"}));

} // namespace
} // namespace RSKommandozeileTest
