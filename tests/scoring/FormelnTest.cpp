/*
 * Checks the point formulas of methods 0 to 4 on plain integers, without a discipline record.
 * Times are in hundredths of a second, points and penalties in hundredths of a point, so 100000
 * means 1000 points. Each method with inputs has a case type, a parameterized test that makes one
 * call, and tables of inputs with expected points. The tables concentrate on the borders between
 * the regions of a formula, on rounding, and on results that leave 32 bits. The penalty P comes
 * off at the end, and the result may fall below 0.
 */
#include "scoring/RSBerechnung.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace RSBerechnung;

// The ends of the 32-bit range serve both as extreme inputs and as the results expected when the
// points would go beyond them.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// V1, time, P and the expected points for the methods that read V1 and the time only.
struct ZeitFall {
    std::int32_t V1;
    std::int32_t Zeit;
    // Already in hundredths of a point: 200 here is a penalty of 2 points.
    std::int32_t P;
    std::int32_t Punkte;
};

class QuadratischLinearTest : public testing::TestWithParam<ZeitFall> {};

TEST_P(QuadratischLinearTest, Method1) {
    const ZeitFall& Fall = GetParam();
    EXPECT_EQ(PunkteQuadratischLinearHun(Fall.V1, Fall.Zeit, Fall.P), Fall.Punkte);
}

// With x as time / V1, the values follow 467x² - 2001x + 2534 up to x = 2 and (2000 - 400x) / 3
// from there to x = 5, then 0. For V1 = 3190 the borders are 6380 with 40000 and 15950 with 0,
// each tested one hundredth to either side. At 15949 only 4 remain, so a penalty of 100 gives -96.
INSTANTIATE_TEST_SUITE_P(
    Rekordzeit3190, QuadratischLinearTest,
    testing::Values(ZeitFall{3190, 0, 0, 253400}, ZeitFall{3190, 1595, 0, 165025},
                    ZeitFall{3190, 3000, 0, 106521}, ZeitFall{3190, 3189, 0, 100033},
                    ZeitFall{3190, 3190, 0, 100000}, ZeitFall{3190, 3191, 0, 99967},
                    ZeitFall{3190, 3500, 0, 90072}, ZeitFall{3190, 3500, 200, 89872},
                    ZeitFall{3190, 6379, 0, 40004}, ZeitFall{3190, 6380, 0, 40000},
                    ZeitFall{3190, 6381, 0, 39996}, ZeitFall{3190, 10000, 0, 24869},
                    ZeitFall{3190, 15949, 0, 4}, ZeitFall{3190, 15949, 100, -96},
                    ZeitFall{3190, 15950, 0, 0}, ZeitFall{3190, 20000, 0, 0},
                    ZeitFall{3052, 3500, 0, 85344}));

// These three tell extended arithmetic apart from double arithmetic and from exact fractions.
INSTANTIATE_TEST_SUITE_P(Rundung3200, QuadratischLinearTest,
                         testing::Values(ZeitFall{3200, 6403, 0, 39988},
                                         ZeitFall{3200, 6409, 0, 39962},
                                         ZeitFall{3200, 15997, 0, 13}));

// V1 = 0 is the last region for every time, without a division.
INSTANTIATE_TEST_SUITE_P(OhneRekordzeit, QuadratischLinearTest,
                         testing::Values(ZeitFall{0, 0, 0, 0}, ZeitFall{0, 3500, 200, -200},
                                         ZeitFall{0, -5, 200, -200}));

// Far outside 32 bits the result saturates.
INSTANTIATE_TEST_SUITE_P(Extremwerte, QuadratischLinearTest,
                         testing::Values(ZeitFall{1, Min, 0, Max}, ZeitFall{0, 0, Min, Max},
                                         ZeitFall{0, 0, Max, -Max}));

// Shares the case type with method 1, as both formulas read the same three inputs.
class QuadratischLinearGestuftTest : public testing::TestWithParam<ZeitFall> {};

TEST_P(QuadratischLinearGestuftTest, Method4) {
    const ZeitFall& Fall = GetParam();
    EXPECT_EQ(PunkteQuadratischLinearGestuftHun(Fall.V1, Fall.Zeit, Fall.P), Fall.Punkte);
}

// The borders lie at 2, 2.5 and 3 times V1: for 3526 these are 7052 with 20000, 8815 with 8000 and
// 10578 with 0. The two linear stages differ in slope: the first loses 12000 over 1763 hundredths
// of a second, the second 8000. One step past 7052 therefore costs 7, one step past 8815 only 5.
INSTANTIATE_TEST_SUITE_P(
    Rekordzeit3526, QuadratischLinearGestuftTest,
    testing::Values(ZeitFall{3526, 0, 0, 291467}, ZeitFall{3526, 3000, 0, 121489},
                    ZeitFall{3526, 3526, 0, 100000}, ZeitFall{3526, 4000, 0, 82761},
                    ZeitFall{3526, 7051, 0, 20007}, ZeitFall{3526, 7052, 0, 20000},
                    ZeitFall{3526, 7053, 0, 19993}, ZeitFall{3526, 8814, 0, 8007},
                    ZeitFall{3526, 8815, 0, 8000}, ZeitFall{3526, 8816, 0, 7995},
                    ZeitFall{3526, 10577, 0, 5}, ZeitFall{3526, 10578, 0, 0},
                    ZeitFall{3526, 4000, 300, 82461}, ZeitFall{2948, 4000, 0, 58661}));

// 2.5 x 3527 = 8817.5: 8817 still lies in the first linear stage, which an integer
// 5 * V1 / 2 = 8817 would miss (80.0340... points there, 80.0226... in the second stage).
INSTANTIATE_TEST_SUITE_P(UngeradeRekordzeit3527, QuadratischLinearGestuftTest,
                         testing::Values(ZeitFall{3527, 8816, 0, 8010},
                                         ZeitFall{3527, 8817, 0, 8003},
                                         ZeitFall{3527, 8818, 0, 7998}));

// As in method 1, without a record time only the penalty is left, even for a negative time.
INSTANTIATE_TEST_SUITE_P(OhneRekordzeit, QuadratischLinearGestuftTest,
                         testing::Values(ZeitFall{0, 0, 0, 0}, ZeitFall{0, -5, 200, -200}));

// V2 sets the step to which the time is cut before the points are calculated.
struct LinearFall {
    std::int32_t V1;
    std::int32_t V2;
    std::int32_t Zeit;
    std::int32_t P;
    std::int32_t Punkte;
};

class LinearTest : public testing::TestWithParam<LinearFall> {};

TEST_P(LinearTest, Method2) {
    const LinearFall& Fall = GetParam();
    EXPECT_EQ(PunkteLinearHun(Fall.V1, Fall.V2, Fall.Zeit, Fall.P), Fall.Punkte);
}

// Each hundredth of a second costs 10 from V1. A V2 of 100 first cuts the time down to a multiple
// of 10, so 3050, 3057 and 3059 all give 140000 - 30500 = 109500. A V2 of 1000 cuts 3057 to 3000
// and gives 110000; with 0 the time counts as it is: 109430. The result is not held at 0, as 14010
// gives -100.
INSTANTIATE_TEST_SUITE_P(Idealpunkte140000, LinearTest,
                         testing::Values(LinearFall{140000, 100, 3050, 0, 109500},
                                         LinearFall{140000, 100, 3057, 0, 109500},
                                         LinearFall{140000, 100, 3059, 0, 109500},
                                         LinearFall{140000, 100, 4567, 0, 94400},
                                         LinearFall{140000, 100, 4567, 300, 94100},
                                         LinearFall{140000, 100, 14001, 0, 0},
                                         LinearFall{140000, 100, 14010, 0, -100},
                                         LinearFall{140000, 0, 3057, 0, 109430},
                                         LinearFall{140000, 1000, 3057, 0, 110000}));

// A step below one hundredth (V2 from 1 to 9, or negative) means no stepping; extremes saturate.
INSTANTIATE_TEST_SUITE_P(Sonderfaelle, LinearTest,
                         testing::Values(LinearFall{140000, 5, 3057, 0, 109430},
                                         LinearFall{140000, -100, 3057, 0, 109430},
                                         LinearFall{140000, -15, Min, 0, Max},
                                         LinearFall{Min, 100, Max, 0, Min}));

// Here the second input is a place in the ranking, not a time.
struct PlatzFall {
    std::int32_t V1;
    std::int32_t Platz;
    std::int32_t P;
    std::int32_t Punkte;
};

class NachPlatzTest : public testing::TestWithParam<PlatzFall> {};

TEST_P(NachPlatzTest, Method3) {
    const PlatzFall& Fall = GetParam();
    EXPECT_EQ(PunkteNachPlatzHun(Fall.V1, Fall.Platz, Fall.P), Fall.Punkte);
}

// With V1 = 10000 each place after the first costs 100, so the third gets 10000 - 2 * 100 = 9800.
// Place 0 is not rejected: the same calculation goes one step above the maximum, to 10100. The
// last case would far exceed 32 bits and stops at Max.
INSTANTIATE_TEST_SUITE_P(Maximum10000, NachPlatzTest,
                         testing::Values(PlatzFall{10000, 1, 0, 10000},
                                         PlatzFall{10000, 3, 0, 9800},
                                         PlatzFall{10000, 0, 0, 10100},
                                         PlatzFall{10000, 1, 100, 9900},
                                         PlatzFall{Max, Min, 0, Max}));

// This method takes no inputs at all, so one call covers it.
TEST(OhneFormelTest, Method0GivesZero) {
    EXPECT_EQ(PunkteOhneFormelHun(), 0);
}

} // namespace
