// rspunkte formel: one evaluation on an ad-hoc record, printed as whole hundredths.
#include "Programmlauf.h"

#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

// Punkte is the expected text in hundredths of a point: 89872 stands for 898,72.
struct TFormel {
    std::vector<std::string> Argumente;
    std::string Punkte;
};

class FormelTest : public testing::TestWithParam<TFormel> {};

// The output must be the number and one newline, nothing else, so that a script can take it as it
// is.
TEST_P(FormelTest, GibtDiePunkteInHundertstelnAlleinAufEinerZeile) {
    std::vector<std::string> Argumente = {"formel"};
    Argumente.insert(Argumente.end(), GetParam().Argumente.begin(), GetParam().Argumente.end());
    const TLauf Lauf = Rspunkte(Argumente);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, GetParam().Punkte + "\n");
}

// Method 1 gives 100000 at a time equal to v1 and 0 at five times v1 (15950 for 3190). Two penalty
// points cost 200: 3500 gives 90072 without them, 89872 with them. The rows of method 2 fit v1
// minus ten times the time, raised to a multiple of v2: 140000 - 45670 = 94330 becomes 94400;
// without v2, 3057 stays at 109430. In method 3 place 3 costs 200, giving 9800, while no place
// gives 10100. Methods 0 and 5 yield 0, not an error.
INSTANTIATE_TEST_SUITE_P(
    Methoden, FormelTest,
    testing::Values(
        TFormel{{"--methode", "1", "--v1", "3190", "--hundertstel", "3190"}, "100000"},
        TFormel{{"--methode", "1", "--v1", "3190", "--zeit", "0:31,90"}, "100000"},
        TFormel{{"--methode", "1", "--v1", "3190", "--hundertstel", "0"}, "253400"},
        TFormel{{"--methode", "1", "--v1", "3190", "--hundertstel", "3500", "--strafpunkte", "2"},
                "89872"},
        TFormel{{"--methode", "1", "--v1", "3190", "--hundertstel", "15950"}, "0"},
        // Every number decimal: leading zeros are no octal prefix.
        TFormel{
            {"--methode", "01", "--v1", "03190", "--hundertstel", "03500", "--strafpunkte", "02"},
            "89872"},
        TFormel{{"--methode", "1", "--v1", "3200", "--hundertstel", "6403"}, "39988"},
        TFormel{{"--methode", "1", "--v1", "3200", "--hundertstel", "6409"}, "39962"},
        TFormel{{"--methode", "1", "--v1", "3200", "--hundertstel", "15997"}, "13"},
        TFormel{{"--methode", "4", "--v1", "3526", "--hundertstel", "4000"}, "82761"},
        TFormel{{"--methode", "4", "--v1", "3526", "--zeit", "1:28,16"}, "7995"},
        TFormel{{"--methode", "2", "--v1", "140000", "--v2", "100", "--hundertstel", "4567"},
                "94400"},
        TFormel{{"--methode", "2", "--v1", "140000", "--v2", "100", "--zeit", "0:45,67",
                 "--strafpunkte", "3"},
                "94100"},
        TFormel{{"--methode", "2", "--v1", "140000", "--hundertstel", "3057"}, "109430"},
        TFormel{{"--methode", "2", "--v1", "140000", "--v2", "1000", "--hundertstel", "3057"},
                "110000"},
        TFormel{{"--methode", "3", "--v1", "10000", "--platz", "3", "--hundertstel", "0"}, "9800"},
        TFormel{{"--methode", "3", "--v1", "10000", "--hundertstel", "0"}, "10100"},
        TFormel{{"--methode", "0", "--v1", "10000", "--hundertstel", "100"}, "0"},
        TFormel{{"--methode", "5", "--v1", "10000", "--hundertstel", "100"}, "0"}));

} // namespace
} // namespace RSKommandozeileTest
