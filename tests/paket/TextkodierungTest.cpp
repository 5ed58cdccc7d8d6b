/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16, and from UTF-32 to UTF-8. Two
 * ways of failing are kept apart: malformed UTF-8 or UTF-16 still converts, with U+FFFD in place
 * of the broken part, while text that Windows-1252 cannot hold gives nullopt. The parameterised
 * suites run one body over a table of cases, and the plain tests cover whole ranges and borders.
 */
#include "paket/Textkodierung.h"

#include <gtest/gtest.h>

using namespace RSPaket;

namespace {

struct TByteFall {
    unsigned char Byte;
    char16_t Zeichen;
};

class Windows1252 : public ::testing::TestWithParam<TByteFall> {};

TEST_P(Windows1252, ByteUndZeichen) {
    // Built by count, because a string made from a pointer to byte 0x00 would be empty.
    const std::string Byte(1, static_cast<char>(GetParam().Byte));
    EXPECT_EQ(Windows1252ZuUtf16(Byte), std::u16string(1, GetParam().Zeichen));
    EXPECT_EQ(Utf16ZuWindows1252(std::u16string(1, GetParam().Zeichen)), Byte);
}

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character and map to the control character of
// the same value, which is what lets every byte survive the round trip.
INSTANTIATE_TEST_SUITE_P(Textkodierung, Windows1252,
                         ::testing::Values(TByteFall{0x00, u'\0'}, TByteFall{0x41, u'A'},
                                           TByteFall{0xFC, u'ü'}, TByteFall{0xE4, u'ä'},
                                           TByteFall{0xDC, u'Ü'}, TByteFall{0x80, u'€'},
                                           TByteFall{0x8A, u'Š'}, TByteFall{0x9F, u'Ÿ'},
                                           TByteFall{0x96, u'–'}, TByteFall{0x81, u'\u0081'},
                                           TByteFall{0x8D, u'\u008D'}, TByteFall{0x8F, u'\u008F'},
                                           TByteFall{0x90, u'\u0090'}, TByteFall{0x9D, u'\u009D'},
                                           TByteFall{0xA0, u'\u00A0'}, TByteFall{0xFF, u'ÿ'}));

TEST(Textkodierung, AlleBytesUeberlebenDenRundweg) {
    std::string Alle;
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int Byte = 0; Byte < 256; ++Byte) {
        Alle.push_back(static_cast<char>(Byte));
    }
    const auto Text = Windows1252ZuUtf16(Alle);
    EXPECT_EQ(Text.size(), 256U);
    EXPECT_EQ(Utf16ZuWindows1252(Text), Alle);
}

TEST(Textkodierung, ZeichenOhneWindows1252Form) {
    // U+0080 has no byte, since 0x80 already stands for the euro sign. The leading "a" shows that
    // one such character refuses the whole text, not just itself.
    for (const char16_t Zeichen : {u'\u0080', u'\u0100', u'\u4E00', u'\uFFFD'}) {
        EXPECT_EQ(Utf16ZuWindows1252(std::u16string(u"a") + Zeichen), std::nullopt);
    }
}

struct TUtf8Fall {
    std::string Utf8;
    std::u16string Utf16;
};

class Utf8 : public ::testing::TestWithParam<TUtf8Fall> {};

TEST_P(Utf8, ZuUtf16) {
    EXPECT_EQ(Utf8ZuUtf16(GetParam().Utf8), GetParam().Utf16);
}

// A sequence cut short gives one U+FFFD and the next character is kept: E2 82 before "A" becomes
// U+FFFD and "A". Bytes that cannot begin or continue a valid sequence count singly, so the
// encoded surrogate ED A0 80 gives three. Literals are split after an escape where the next letter
// would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Textkodierung, Utf8,
    ::testing::Values(TUtf8Fall{"Br\xC3\xBC"
                                "cke",
                                u"Brücke"},
                      TUtf8Fall{"\xE2\x82\xAC", u"€"}, TUtf8Fall{"\xF0\x9F\x98\x80", u"\U0001F600"},
                      TUtf8Fall{"\xF4\x8F\xBF\xBF", u"\U0010FFFF"}, TUtf8Fall{"a\xC3", u"a\uFFFD"},
                      TUtf8Fall{"\xE2\x82"
                                "A",
                                u"\uFFFDA"},
                      TUtf8Fall{"\xC0\xAF", u"\uFFFD\uFFFD"},
                      TUtf8Fall{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      TUtf8Fall{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      TUtf8Fall{"\x80\xBF", u"\uFFFD\uFFFD"}, TUtf8Fall{"\xFF", u"\uFFFD"}));

class Utf16 : public ::testing::TestWithParam<TUtf8Fall> {};

TEST_P(Utf16, ZuUtf8) {
    EXPECT_EQ(Utf16ZuUtf8(GetParam().Utf16), GetParam().Utf8);
}

// A table of its own, as replacement cannot be undone: U+FFFD is written as EF BF BD, whatever
// bytes it came from. DC00 before D800 is the wrong order for a pair, so each is replaced.
INSTANTIATE_TEST_SUITE_P(
    Textkodierung, Utf16,
    ::testing::Values(TUtf8Fall{"Br\xC3\xBC"
                                "cke",
                                u"Brücke"},
                      TUtf8Fall{"\xE2\x82\xAC", u"€"}, TUtf8Fall{"\xF0\x9F\x98\x80", u"\U0001F600"},
                      TUtf8Fall{"\xEF\xBF\xBD"
                                "a",
                                std::u16string(u"\xD800"
                                               u"a")},
                      TUtf8Fall{"\xEF\xBF\xBD", std::u16string(1, u'\xDC00')},
                      TUtf8Fall{"\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string(u"\xDC00\xD800")}));

// The first and the last code point of each length of UTF-8.
TEST(Textkodierung, Utf32ZuUtf8AnDenGrenzenJederLaenge) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the leading U+0000; read through a plain pointer, both literals would
    // end there.
    EXPECT_EQ(RSPaket::Utf32ZuUtf8(U"\u0000\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"sv),
              "\x00\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"sv);
    EXPECT_EQ(RSPaket::Utf32ZuUtf8(U""), "");
}

} // namespace
