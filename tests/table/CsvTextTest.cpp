// The encodings spreadsheets save CSV in, read as UTF-8 and written back as they came.
#include "table/CsvText.h"

#include <gtest/gtest.h>
#include <string>

namespace TabellenTest {
namespace {

using RSTabelle::TCsvText;
using RSTabelle::TKodierung;

// "Jörg Müller;0:35,00 €" in each form.
const std::string Text = "Jörg Müller;0:35,00 €\r\n";

struct TKodierungsFall {
    std::string Name;
    std::string Bytes;
    TKodierung Kodierung;
    std::string Utf8 = Text;
};

class CsvTextTest : public testing::TestWithParam<TKodierungsFall> {};

TEST_P(CsvTextTest, WirdAlsUtf8GelesenUndKommtUnveraendertZurueck) {
    const TCsvText Gelesen(GetParam().Bytes);
    EXPECT_EQ(Gelesen.Kodierung(), GetParam().Kodierung);
    EXPECT_EQ(Gelesen.Text(), GetParam().Utf8);
    EXPECT_EQ(Gelesen.InEingabekodierung(std::string(Gelesen.Text())), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, CsvTextTest,
    testing::Values(
        TKodierungsFall{"Utf8", Text, TKodierung::Utf8},
        TKodierungsFall{"Utf8MitBom", "\xEF\xBB\xBF" + Text, TKodierung::Utf8},
        TKodierungsFall{"Windows1252", "J\xF6rg M\xFCller;0:35,00 \x80\r\n",
                        TKodierung::Windows1252},
        // Excel for Mac: Mac Roman, where lines end in CR alone; with LF it is Windows-1252.
        TKodierungsFall{"MacRoman", "J\x9Arg M\x9Fller;0:35,00 \xDB\r", TKodierung::MacRoman,
                        "Jörg Müller;0:35,00 €\r"},
        TKodierungsFall{"Windows1252MitCrUndLf", "\x9A\r\xDB\n", TKodierung::Windows1252, "š\rÛ\n"},
        TKodierungsFall{"Utf16LE",
                        std::string("\xFF\xFEJ\0\xF6\0r\0g\0 \0M\0\xFC\0l\0l\0e\0r\0;\0"
                                    "0\0:\0003\0005\0,\0000\0000\0 \0\xAC\x20\r\0\n\0",
                                    48),
                        TKodierung::Utf16LE},
        TKodierungsFall{"Utf16BE",
                        std::string("\xFE\xFF\0J\0\xF6\0r\0g\0 \0M\0\xFC\0l\0l\0e\0r\0;"
                                    "\0000\0:\0003\0005\0,\0000\0000\0 \x20\xAC\0\r\0\n",
                                    48),
                        TKodierung::Utf16BE}),
    [](const testing::TestParamInfo<TKodierungsFall>& Fall) { return Fall.param.Name; });

// Also the five bytes Windows-1252 leaves undefined, and Apple's logo in Mac Roman.
TEST(CsvTextTest, JedesByteDerEinbytekodierungenKommtZurueck) {
    std::string Bytes;
    for (int Byte = 1; Byte < 256; ++Byte) {
        Bytes += static_cast<char>(Byte == '\n' ? '\r' : Byte);
    }
    const TCsvText MacRoman(Bytes);
    ASSERT_EQ(MacRoman.Kodierung(), TKodierung::MacRoman);
    EXPECT_EQ(MacRoman.InEingabekodierung(std::string(MacRoman.Text())), Bytes);

    Bytes += '\n';
    const TCsvText Windows1252(Bytes);
    ASSERT_EQ(Windows1252.Kodierung(), TKodierung::Windows1252);
    EXPECT_EQ(Windows1252.InEingabekodierung(std::string(Windows1252.Text())), Bytes);
}

} // namespace
} // namespace TabellenTest
