#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using RSBerechnung::TDisziplin;

// Women and men get different reference values, so a swapped gender shows.
TDisziplin Disziplin(std::int32_t BerechnungsArt, std::int32_t V1W, std::int32_t V2W,
                     std::int32_t V1M, std::int32_t V2M) {
    TDisziplin Ergebnis;
    Ergebnis.SetBerechnungsArt(BerechnungsArt);
    Ergebnis.SetVariablenW(1, V1W);
    Ergebnis.SetVariablenW(2, V2W);
    Ergebnis.SetVariablenM(1, V1M);
    Ergebnis.SetVariablenM(2, V2M);
    return Ergebnis;
}

struct PunkteFall {
    std::int32_t BerechnungsArt;
    std::int32_t Zeit;
    std::int32_t Strafpunkte;
    std::int32_t Platz;
    std::int32_t PunkteW;
    std::int32_t PunkteM;
};

// Method 1: 3190 for women, 3052 for men; method 2: ideal points 140000 with a step of one tenth
// for women and of one second for men; method 3: maximum 10000 for women, 20000 for men;
// method 4: 3526 for women, 2948 for men.
TDisziplin DisziplinFuer(std::int32_t BerechnungsArt) {
    switch (BerechnungsArt) {
    case 1:
        return Disziplin(1, 3190, 0, 3052, 0);
    case 2:
        return Disziplin(2, 140000, 100, 140000, 1000);
    case 3:
        return Disziplin(3, 10000, 0, 20000, 0);
    case 4:
        return Disziplin(4, 3526, 0, 2948, 0);
    default:
        return Disziplin(BerechnungsArt, 3190, 100, 3052, 100);
    }
}

class PunkteBerechnungTest : public testing::TestWithParam<PunkteFall> {};

TEST_P(PunkteBerechnungTest, PicksGenderMethodAndClampsAtZero) {
    const PunkteFall& Fall = GetParam();
    const TDisziplin Record = DisziplinFuer(Fall.BerechnungsArt);
    EXPECT_EQ(Record.PunkteBerechnungHun(Fall.Zeit, Fall.Strafpunkte, Fall.Platz, true),
              Fall.PunkteW);
    EXPECT_EQ(Record.PunkteBerechnungHun(Fall.Zeit, Fall.Strafpunkte, Fall.Platz, false),
              Fall.PunkteM);
}

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Methoden, PunkteBerechnungTest,
    testing::Values(
        // Penalty points count a hundred hundredths each; negative ones give 0.
        PunkteFall{1, 3500, 0, 0, 90072, 85344}, PunkteFall{1, 3500, 2, 0, 89872, 85144},
        PunkteFall{1, 3500, -1, 0, 0, 0}, PunkteFall{1, 15949, 1, 0, 0, 0},
        PunkteFall{1, 3500, Max, 0, 0, 0}, PunkteFall{2, 3057, 0, 0, 109500, 110000},
        PunkteFall{2, 4567, 3, 0, 94100, 94700}, PunkteFall{2, 14010, 0, 0, 0, 0},
        // Method 3 reads the place; the window passes 0.
        PunkteFall{3, 9999, 0, 3, 9800, 19800}, PunkteFall{3, 9999, 0, 0, 10100, 20100},
        PunkteFall{3, 9999, 1, 1, 9900, 19900}, PunkteFall{4, 4000, 0, 0, 82761, 58661},
        PunkteFall{4, 10577, 0, 0, 5, 0}, PunkteFall{4, 10577, 1, 0, 0, 0},
        // Method 0 and unknown methods give 0.
        PunkteFall{0, 3500, 0, 0, 0, 0}, PunkteFall{5, 3500, 0, 0, 0, 0},
        PunkteFall{-1, 3500, 0, 0, 0, 0}));

} // namespace
