/*
 * Checks the text PunkteText makes from points held as whole hundredths: grouped thousands and two
 * decimals. The table runs each value through a German and a US English locale; single tests cover
 * the C locale, a locale with its own digits and the call without a locale.
 */
#include "ui/Punkteformat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace RSFenster {
namespace {

struct Formatfall {
    std::int32_t Hundertstel;
    const char* Deutsch;
    const char* Englisch;
};

class PunkteformatTest : public testing::TestWithParam<Formatfall> {};

TEST_P(PunkteformatTest, GruppiertMitZweiNachkommastellen) {
    const Formatfall& Fall = GetParam();
    EXPECT_EQ(PunkteText(Fall.Hundertstel, QLocale(QLocale::German, QLocale::Germany)),
              QString::fromUtf8(Fall.Deutsch));
    EXPECT_EQ(PunkteText(Fall.Hundertstel, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8(Fall.Englisch));
}

// -50 is critical because -50 / 100 is 0 in whole numbers and loses the sign. The smallest 32-bit
// value has no positive counterpart in the same type, so it cannot simply be negated before
// formatting.
INSTANTIATE_TEST_SUITE_P(
    Werte, PunkteformatTest,
    testing::Values(Formatfall{0, "0,00", "0.00"}, Formatfall{5, "0,05", "0.05"},
                    Formatfall{3190, "31,90", "31.90"}, Formatfall{100000, "1.000,00", "1,000.00"},
                    Formatfall{123456, "1.234,56", "1,234.56"}, Formatfall{-50, "-0,50", "-0.50"},
                    Formatfall{-123456, "-1.234,56", "-1,234.56"},
                    Formatfall{std::numeric_limits<std::int32_t>::min(), "-21.474.836,48",
                               "-21,474,836.48"}));

// The C locale leaves out group separators by default; the points format groups all the same.
TEST(Punkteformat, GruppiertAuchImCLocale) {
    EXPECT_EQ(PunkteText(123456, QLocale::c()), QStringLiteral("1,234.56"));
}

// Arabic-Indic digits with the Arabic decimal and thousands separators.
TEST(Punkteformat, LocaleMitEigenenZiffern) {
    EXPECT_EQ(PunkteText(123456, QLocale(QLocale::Arabic, QLocale::Egypt)),
              QString::fromUtf8("\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0666"));
}

// Without a second argument the default locale applies. The test relies on the main function
// having set it to German.
TEST(Punkteformat, FolgtDemVoreingestelltenLocale) {
    EXPECT_EQ(PunkteText(123456), QStringLiteral("1.234,56"));
}

} // namespace
} // namespace RSFenster
