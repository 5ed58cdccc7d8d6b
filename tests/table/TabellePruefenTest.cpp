// What makes a record unfit for scoring: each of the table's rules on one record.
#include "table/TabellePruefen.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// V1W and V1M go into variable 1 of the women's and the men's side; the case sets no other
// variables. Mangel holds the complete German message, and std::nullopt stands for a record that
// may be scored.
struct TMangelFall {
    std::int32_t Methode;
    std::u16string Formel;
    std::int32_t V1W;
    std::int32_t V1M;
    std::optional<std::string> Mangel;
};

class DisziplinMangelTest : public testing::TestWithParam<TMangelFall> {};

TEST_P(DisziplinMangelTest, NachDenRegelnDerTabelle) {
    RSBerechnung::TDisziplin Disziplin;
    Disziplin.SetBerechnungsArt(GetParam().Methode);
    Disziplin.SetFormel(GetParam().Formel);
    Disziplin.SetVariablenW(1, GetParam().V1W);
    Disziplin.SetVariablenM(1, GetParam().V1M);
    // Both sides are optionals: a fit record passes only if no message at all comes back, and an
    // unfit one only if the wording matches to the letter.
    EXPECT_EQ(RSTabelle::DisziplinMangel(Disziplin), GetParam().Mangel);
}

const std::u16string QuadratischLinear = u"<quadratisch-lineare Berechnungsformel>";

// Times are hundredths of a second: 360000 = 60 · 60 · 100 is the first value refused, shown as
// 60:00,00, while 359999 (59:59,99) passes. Method 2 takes 9000000, so the hour limit does not
// hold for it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DisziplinMangelTest,
    testing::Values(
        TMangelFall{1, QuadratischLinear, 3190, 3052, std::nullopt},
        TMangelFall{2, u"<lineare Berechnungsformel>", 140000, 140000, std::nullopt},
        TMangelFall{4, u"<Internationaler Deutschlandpokal>", 2500, 2400, std::nullopt},
        // The last time below an hour is a record time still; ideal points may be anything.
        TMangelFall{1, QuadratischLinear, 359999, 3052, std::nullopt},
        TMangelFall{2, u"<lineare Berechnungsformel>", 9000000, 1, std::nullopt},
        TMangelFall{3, u"", 10000, 10000, "Methode 3 (erlaubt sind 1, 2 und 4)"},
        TMangelFall{0, u"", 10000, 10000, "Methode 0 (erlaubt sind 1, 2 und 4)"},
        TMangelFall{4, QuadratischLinear, 3190, 3052,
                    "Methode 4 ohne ihren Formeltext „<Internationaler Deutschlandpokal>“ (steht: "
                    "„<quadratisch-lineare Berechnungsformel>“)"},
        TMangelFall{1, QuadratischLinear, 0, 3052,
                    "V1 weiblich ist 0, erlaubt sind nur Werte über 0"},
        TMangelFall{1, QuadratischLinear, 3190, -5,
                    "V1 männlich ist -5, erlaubt sind nur Werte über 0"},
        TMangelFall{4, u"<Internationaler Deutschlandpokal>", 360000, 2400,
                    "V1 weiblich ist die Zeit 60:00,00, eine Stunde oder mehr"}));

} // namespace
