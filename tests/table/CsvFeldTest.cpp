// Quoting a CSV field only where a reader needs it, and reading it back unchanged.
#include "table/CsvFeld.h"

#include "table/CsvLeser.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Geschrieben is the exact output, including the enclosing quotes where they are expected.
struct TFeldFall {
    std::string Text;
    char Trennzeichen;
    std::string Geschrieben;
};

class CsvFeldTest : public testing::TestWithParam<TFeldFall> {};

// Goes both ways: the written form must match, and reading it must give the text back, so quoting
// that looks right but cannot be parsed also fails.
TEST_P(CsvFeldTest, QuotiertNurWoNoetigUndLiestSichZurueck) {
    const TFeldFall& Fall = GetParam();
    const std::string Feld = RSTabelle::CsvFeld(Fall.Text, Fall.Trennzeichen);
    EXPECT_EQ(Feld, Fall.Geschrieben);

    // A second field follows so that a missing quote shows up: "Meier, Anna" written bare with a
    // comma as separator would read back as three fields instead of two.
    const std::string Zeile = Feld + Fall.Trennzeichen + "x";
    RSTabelle::TCsvLeser Leser(Zeile, Fall.Trennzeichen);
    RSTabelle::TCsvDatensatz Datensatz;
    ASSERT_TRUE(Leser.Naechster(Datensatz));
    ASSERT_EQ(Datensatz.Felder.size(), 2U);
    EXPECT_EQ(Datensatz.Felder[0].Text, Fall.Text);
}

// Whether a comma needs quotes depends on the separator in use. Inner quotes are doubled, and a
// line feed forces quoting under either separator.
INSTANTIATE_TEST_SUITE_P(Faelle, CsvFeldTest,
                         testing::Values(TFeldFall{"Meier", ';', "Meier"}, TFeldFall{"", ';', ""},
                                         TFeldFall{"Meier, Anna", ';', "Meier, Anna"},
                                         TFeldFall{"Meier, Anna", ',', "\"Meier, Anna\""},
                                         TFeldFall{"a;b", ';', "\"a;b\""},
                                         TFeldFall{"DLRG \"Nord\"", ';', "\"DLRG \"\"Nord\"\"\""},
                                         TFeldFall{"zwei\r\nZeilen", ';', "\"zwei\r\nZeilen\""},
                                         TFeldFall{"Zeile\n", ',', "\"Zeile\n\""}));

} // namespace

namespace {

struct TFormelFall {
    std::string Text;
    std::string Geschrieben;
};

class CsvFormelTest : public testing::TestWithParam<TFormelFall> {};

// A list that is published must not run anything in the spreadsheet that opens it.
TEST_P(CsvFormelTest, ZellenDieFormelnWaerenBekommenEinenApostroph) {
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =a;b becomes
    // "'=a;b". A leading tab gets the apostrophe but no quotes, a leading CR gets both.
    EXPECT_EQ(RSTabelle::CsvFeldOhneFormel(GetParam().Text, ';'), GetParam().Geschrieben);
}

// A leading sign alone does not decide: "-6" and "+2,5" stay as they are because the whole text is
// a number, while "+49 30 1234" has blanks and is marked. The en dash is a different character
// from the hyphen and passes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvFormelTest,
    testing::Values(TFormelFall{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                    TFormelFall{"+49 30 1234", "'+49 30 1234"}, TFormelFall{"-Anna", "'-Anna"},
                    TFormelFall{"@SUMME(A1)", "'@SUMME(A1)"}, TFormelFall{"\tx", "'\tx"},
                    TFormelFall{"\rx", "\"'\rx\""}, TFormelFall{"=a;b", "\"'=a;b\""},
                    // Numbers are no formulas; nor is anything that does not start like one.
                    TFormelFall{"-6", "-6"}, TFormelFall{"+2,5", "+2,5"},
                    TFormelFall{"-0.05", "-0.05"}, TFormelFall{"Anna = Berta", "Anna = Berta"},
                    TFormelFall{"–", "–"}, TFormelFall{"", ""}));

} // namespace
