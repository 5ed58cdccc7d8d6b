#include "scoring/RSBerechnung.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using RSBerechnung::StrToZeitHun;
using RSBerechnung::ZeitHunToStr;

struct TextNachZeit {
    std::u16string Text;
    std::int32_t ZeitHun;
};

class StrToZeitHunTest : public testing::TestWithParam<TextNachZeit> {};

TEST_P(StrToZeitHunTest, ReadsHundredths) {
    EXPECT_EQ(StrToZeitHun(GetParam().Text), GetParam().ZeitHun);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, StrToZeitHunTest,
    testing::Values(TextNachZeit{u"", 0}, TextNachZeit{u"1:23,", 0}, TextNachZeit{u"0:00,00", 0},
                    TextNachZeit{u"1:23,45", 8345}, TextNachZeit{u"9:59,99", 59999},
                    TextNachZeit{u"1:23,4", 8340}, TextNachZeit{u"12:34,56", 75456},
                    TextNachZeit{u"12:34,5", 75450}, TextNachZeit{u"03:10,00", 19000},
                    // Digit positions are not validated: 'a' counts as 97 - 48.
                    TextNachZeit{u"0:0a,00", 4900},
                    // Characters count as UTF-16 code units: 'ä' is 228.
                    TextNachZeit{u"0:0\u00e4,00", 18000},
                    // Nothing after the hundredths digit is read.
                    TextNachZeit{u"1:23,456", 8345},
                    // Two minute digits in six characters leave no tenths position: too short.
                    TextNachZeit{u"12:34,", 0},
                    // Code units far beyond the digits saturate instead of overflowing.
                    TextNachZeit{u"\uffff\uffff:\uffff\uffff,\uffff\uffff",
                                 std::numeric_limits<std::int32_t>::max()}));

struct ZeitNachText {
    std::int32_t ZeitHun;
    bool MitHundertsteln;
    std::u16string Text;
};

class ZeitHunToStrTest : public testing::TestWithParam<ZeitNachText> {};

TEST_P(ZeitHunToStrTest, WritesText) {
    EXPECT_EQ(ZeitHunToStr(GetParam().ZeitHun, GetParam().MitHundertsteln), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Zeiten, ZeitHunToStrTest,
    testing::Values(ZeitNachText{3190, true, u"0:31,90"}, ZeitNachText{3190, false, u"0:31,9"},
                    ZeitNachText{905, true, u"0:09,05"}, ZeitNachText{0, true, u"0:00,00"},
                    ZeitNachText{60000, true, u"10:00,00"}, ZeitNachText{12188, true, u"2:01,88"},
                    // Negative values: a minus sign before the text of the magnitude.
                    ZeitNachText{-3190, true, u"-0:31,90"},
                    ZeitNachText{std::numeric_limits<std::int32_t>::min(), true,
                                 u"-357913:56,48"}));

TEST(ZeitTextRoundTrip, EveryTimeUnderHundredMinutesReadsBack) {
    for (std::int32_t ZeitHun = 0; ZeitHun <= 599999; ++ZeitHun) {
        ASSERT_EQ(StrToZeitHun(ZeitHunToStr(ZeitHun, true)), ZeitHun);
    }
}

} // namespace
