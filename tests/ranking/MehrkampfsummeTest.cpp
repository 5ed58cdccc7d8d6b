// The multi-event sum of one competitor: the best N points, or all of them.
#include "ranking/Mehrkampfsumme.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct TSummenFall {
    std::vector<std::int32_t> Punkte;
    std::optional<std::int32_t> Anzahl;
    std::int32_t Summe;
};

class MehrkampfsummeTest : public testing::TestWithParam<TSummenFall> {};

TEST_P(MehrkampfsummeTest, BesteAnzahlOderAlle) {
    const TSummenFall& Fall = GetParam();
    EXPECT_EQ(RSRangliste::MehrkampfSumme(Fall.Punkte, Fall.Anzahl), Fall.Summe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, MehrkampfsummeTest,
                         testing::Values(
                             // The weakest of four drops out, wherever it stands.
                             TSummenFall{{60000, 90072, 70000, 80000}, 3, 240072},
                             TSummenFall{{90072, 60000, 80000, 70000}, 3, 240072},
                             // Fewer starts than counted: all of them.
                             TSummenFall{{90072, 80000}, 3, 170072}, TSummenFall{{}, 3, 0},
                             // A disqualified start is a start with 0 points.
                             TSummenFall{{0, 50000, 40000, 30000}, 3, 120000},
                             TSummenFall{{0, 50000}, 3, 50000},
                             // No count: every start.
                             TSummenFall{{10000, 20000, 30000, 40000}, std::nullopt, 100000},
                             TSummenFall{{10000, 20000}, 1, 20000},
                             TSummenFall{{10000, 10000, 5000}, 2, 20000}));

// As the printed list says it under a group's heading, and the page under the sheet.
TEST(SummenTextTest, BesteAnzahlInEinzahlUndMehrzahlOderAlle) {
    EXPECT_EQ(RSRangliste::SummenText(3), "Summe der besten 3 Disziplinen");
    EXPECT_EQ(RSRangliste::SummenText(1), "Summe der besten Disziplin");
    EXPECT_EQ(RSRangliste::SummenText(std::nullopt), "Summe aller Disziplinen");
}

} // namespace
