/*
 * Checks how amounts in hundredths become grouped text, and how typed points and times become
 * hundredths. Writing is tested with one value against three sets of characters; reading uses
 * tables whose rows name a reader, a text and the expected result. PunkteLesen and ZeitLesen take
 * narrow forms, while ZeitTolerantLesen accepts several spellings of one time. The reader tables
 * all run through the one LesenTest fixture, so a new reader with the same signature needs only
 * new rows.
 */
#include "scoring/Punktetext.h"

#include "scoring/Zeiteingabe.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using RSBerechnung::PunkteLesen;
using RSBerechnung::PunkteText;
using RSBerechnung::TZahlzeichen;
using RSBerechnung::ZeitLesen;
using RSBerechnung::ZeitTolerantLesen;

// One amount with the text expected for it under three character sets, so a row fails if any one
// of them is handled differently.
struct TextFall {
    std::int32_t Hundertstel;
    std::u16string Deutsch;
    std::u16string Ungruppiert; // decimal point, no grouping
    std::u16string Schmal;      // decimal comma, narrow no-break space, minus sign U+2212
};

class PunkteTextTest : public testing::TestWithParam<TextFall> {};

// The order inside TZahlzeichen matters: decimal mark, then group separator, then minus sign.
// Without that argument PunkteText uses the German characters, a comma and points.
TEST_P(PunkteTextTest, GroupsInThreesWithTheGivenCharacters) {
    const TextFall& Fall = GetParam();
    EXPECT_EQ(PunkteText(Fall.Hundertstel), Fall.Deutsch);
    EXPECT_EQ(PunkteText(Fall.Hundertstel, TZahlzeichen{u".", u"", u"-"}), Fall.Ungruppiert);
    EXPECT_EQ(PunkteText(Fall.Hundertstel, TZahlzeichen{u",", u"\u202F", u"\u2212"}), Fall.Schmal);
}

// The rows sit on the edges: 99999 is the last value without a separator and 100000 the first with
// one. For -50 the whole part is 0, so the sign has to come from the amount and not from that
// part. The smallest 32-bit value has the magnitude 2147483648, which does not fit into the same
// type, so plain negation would overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, PunkteTextTest,
    testing::Values(TextFall{0, u"0,00", u"0.00", u"0,00"}, TextFall{5, u"0,05", u"0.05", u"0,05"},
                    TextFall{99999, u"999,99", u"999.99", u"999,99"},
                    TextFall{100000, u"1.000,00", u"1000.00", u"1\u202F000,00"},
                    TextFall{-50, u"-0,50", u"-0.50", u"\u22120,50"},
                    TextFall{std::numeric_limits<std::int32_t>::min(), u"-21.474.836,48",
                             u"-21474836.48", u"\u221221\u202F474\u202F836,48"}));

using TLeser = std::optional<std::int32_t> (*)(std::u16string_view);

// Leser is a plain function pointer, which lets rows for different readers share one table type.
struct LeseFall {
    TLeser Leser;
    std::u16string Text;
    // std::nullopt means the text must be refused. A row with the value 0 is something else: "0"
    // is a valid time of no hundredths.
    std::optional<std::int32_t> Wert;
};

// Times are counted as minutes times 6000 plus seconds times 100 plus hundredths. "12:05,30" is
// thus 72000 + 500 + 30 = 72530, and a single decimal stands for tenths, so "0:35,5" gives 3550.
// The upper end is 99:59,99, or 599999.
class LesenTest : public testing::TestWithParam<LeseFall> {};

// For ZeitTolerantLesen the separators decide the meaning. "35,5" is 35 seconds and a half, but
// "35" alone is 35 hundredths. "12345" splits from the right into 1, 23 and 45, giving 6000 + 2300
// + 45 = 8345. Seconds above 59 pass only where no minutes can be meant: "75,3" gives 7530, while
// "0:60,00" and the bare digits "6000" are refused.
TEST_P(LesenTest, AcceptsOnlyTheFormsThatAreTyped) {
    EXPECT_EQ(GetParam().Leser(GetParam().Text), GetParam().Wert);
}

// Points with at most two decimals after a comma or a point; times as the time field shows them.
INSTANTIATE_TEST_SUITE_P(
    Texts, LesenTest,
    testing::Values(
        LeseFall{PunkteLesen, u"1000", 100000}, LeseFall{PunkteLesen, u"987,5", 98750},
        LeseFall{PunkteLesen, u"987.55", 98755}, LeseFall{PunkteLesen, u"21474836,47", 2147483647},
        LeseFall{PunkteLesen, u"21474836,48", std::nullopt},
        LeseFall{PunkteLesen, u"1.000,00", std::nullopt},
        LeseFall{PunkteLesen, u"1,234", std::nullopt}, LeseFall{PunkteLesen, u"-1", std::nullopt},
        LeseFall{PunkteLesen, u"5,", std::nullopt}, LeseFall{PunkteLesen, u",5", std::nullopt},
        LeseFall{PunkteLesen, u"", std::nullopt}, LeseFall{ZeitLesen, u"0:35,00", 3500},
        LeseFall{ZeitLesen, u"0:35,5", 3550}, LeseFall{ZeitLesen, u"12:05,30", 72530},
        LeseFall{ZeitLesen, u"99:59,99", 599999}, LeseFall{ZeitLesen, u"0:60,00", std::nullopt},
        LeseFall{ZeitLesen, u"0:5,00", std::nullopt},
        LeseFall{ZeitLesen, u"100:00,00", std::nullopt},
        LeseFall{ZeitLesen, u"0:35.00", std::nullopt}, LeseFall{ZeitLesen, u"0:35,", std::nullopt},
        LeseFall{ZeitLesen, u"", std::nullopt}));

// A free field: the same time however it is typed, but never a guess.
INSTANTIATE_TEST_SUITE_P(FreieEingabe, LesenTest,
                         testing::Values(LeseFall{ZeitTolerantLesen, u"0:35,50", 3550},
                                         LeseFall{ZeitTolerantLesen, u"35,5", 3550},
                                         LeseFall{ZeitTolerantLesen, u"35.50", 3550},
                                         LeseFall{ZeitTolerantLesen, u" 0:35.5 ", 3550},
                                         LeseFall{ZeitTolerantLesen, u"35,", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"5,07", 507},
                                         LeseFall{ZeitTolerantLesen, u"75,3", 7530},
                                         LeseFall{ZeitTolerantLesen, u"1:15", 7500},
                                         LeseFall{ZeitTolerantLesen, u"12:05,3", 72530},
                                         LeseFall{ZeitTolerantLesen, u"99:59,99", 599999},
                                         LeseFall{ZeitTolerantLesen, u"5999,99", 599999},
                                         LeseFall{ZeitTolerantLesen, u"6000,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"99999999999", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"0:3x,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"0:60,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"1:5,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"100:00,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"35,555", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u",5", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u":35,00", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"1:2:35", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"-35", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"3 5", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"  ", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"", std::nullopt}));

// Digits alone as a stopwatch shows them: hundredths, then seconds, then minutes from the right.
INSTANTIATE_TEST_SUITE_P(Stoppuhr, LesenTest,
                         testing::Values(LeseFall{ZeitTolerantLesen, u"3550", 3550},
                                         LeseFall{ZeitTolerantLesen, u"135", 135},
                                         LeseFall{ZeitTolerantLesen, u"12345", 8345},
                                         LeseFall{ZeitTolerantLesen, u"35", 35},
                                         LeseFall{ZeitTolerantLesen, u"5", 5},
                                         LeseFall{ZeitTolerantLesen, u"0", 0},
                                         LeseFall{ZeitTolerantLesen, u" 011530 ", 7530},
                                         LeseFall{ZeitTolerantLesen, u"995999", 599999},
                                         LeseFall{ZeitTolerantLesen, u"6000", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"19999", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"1000000", std::nullopt},
                                         LeseFall{ZeitTolerantLesen, u"0000001", std::nullopt}));

} // namespace
