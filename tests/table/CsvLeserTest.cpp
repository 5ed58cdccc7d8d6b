/*
 * Checks the guessing of the separator and the splitting of CSV text into records.
 * TrennzeichenErkennen looks at the first record only; TCsvLeser then hands out one record per
 * call until the text ends. A record carries its decoded fields, its raw bytes, its line end and
 * its line numbers, so the tests can compare content and position separately. Malformed quotes are
 * reported in the record and do not stop the reading.
 */
#include "table/CsvLeser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TabellenTest {
namespace {

using RSTabelle::TCsvDatensatz;
using RSTabelle::TCsvLeser;
using RSTabelle::TrennzeichenErkennen;

struct TTrennzeichenFall {
    std::string Text;
    char Trennzeichen;
};

class TrennzeichenTest : public testing::TestWithParam<TTrennzeichenFall> {};

// Calls only the detection, so the rows fix its result without a reader being involved.
TEST_P(TrennzeichenTest, DasHaeufigereAusserhalbVonAnfuehrungszeichenImErstenDatensatz) {
    EXPECT_EQ(TrennzeichenErkennen(GetParam().Text), GetParam().Trennzeichen);
}

// The larger count wins: "Name, Vorname;Disziplin;Zeit" has one comma against two semicolons. A
// tie, as in "a,b;c", and a text without any separator both give the semicolon. Tabs are not
// weighed against the others: in "a\tb\tc,d" a single comma beats two tabs.
INSTANTIATE_TEST_SUITE_P(Kopfzeilen, TrennzeichenTest,
                         testing::Values(TTrennzeichenFall{"JAHR,KATEGORIE,OPTIONEN", ','},
                                         TTrennzeichenFall{"Name;Disziplin;Zeit", ';'},
                                         TTrennzeichenFall{"Name, Vorname;Disziplin;Zeit", ';'},
                                         TTrennzeichenFall{"\"Verein; Ort\",Disziplin", ','},
                                         TTrennzeichenFall{"a,b;c", ';'},
                                         TTrennzeichenFall{"Disziplin", ';'},
                                         TTrennzeichenFall{"a;b\nc,d,e,f", ';'},
                                         TTrennzeichenFall{"\"a,\nb\";c\nd,e", ';'},
                                         // Quotes and line ends as the tokenizer reads them: a
                                         // quote opens a field only at its start, a lone CR ends
                                         // the record.
                                         TTrennzeichenFall{"5\" Zoll,b,c;d", ','},
                                         TTrennzeichenFall{"\"a\"x\"y;z;w\",b", ';'},
                                         TTrennzeichenFall{"a;b\rc,d,e\nf;g;h;i", ';'},
                                         // "Unicode-Text": tabs, unless ';' or ',' separate.
                                         TTrennzeichenFall{"Name\tZeit\tDisziplin", '\t'},
                                         TTrennzeichenFall{"Name\t\"a;b,c\"\tZeit", '\t'},
                                         TTrennzeichenFall{"Name\tVerein;Zeit", ';'},
                                         TTrennzeichenFall{"a\tb\tc,d", ','}));

// The records view into Text, which must outlive them.
std::vector<TCsvDatensatz> AlleDatensaetze(const std::string& Text, char Trennzeichen) {
    // Takes Text by reference and not as a temporary at the call, because the returned records
    // still point into it.
    TCsvLeser Leser(Text, Trennzeichen);
    std::vector<TCsvDatensatz> Datensaetze;
    // One object is filled again by each call; push_back keeps a copy before that happens. The
    // loop ends when Naechster returns false.
    for (TCsvDatensatz Datensatz; Leser.Naechster(Datensatz);) {
        Datensaetze.push_back(Datensatz);
    }
    return Datensaetze;
}

// Gives the decoded texts without quotes, for comparing a whole record at once.
std::vector<std::string> Texte(const TCsvDatensatz& Datensatz) {
    std::vector<std::string> Ergebnis;
    for (const RSTabelle::TCsvFeld& Feld : Datensatz.Felder) {
        Ergebnis.push_back(Feld.Text);
    }
    return Ergebnis;
}

TEST(CsvLeser, DatensaetzeBehaltenIhreBytesZeilenendenUndZeilen) {
    const std::string Text = "a;\"b\r\nc\rd\";e\r\n\r\nf\rg;\"h\"\"i\"\nletzte";

    const std::vector<TCsvDatensatz> Datensaetze = AlleDatensaetze(Text, ';');

    ASSERT_EQ(Datensaetze.size(), 5U);
    EXPECT_EQ(Datensaetze[0].Roh, "a;\"b\r\nc\rd\";e");
    EXPECT_EQ(Datensaetze[0].Zeilenende, "\r\n");
    EXPECT_EQ(Texte(Datensaetze[0]), (std::vector<std::string>{"a", "b\r\nc\rd", "e"}));
    EXPECT_EQ(Datensaetze[0].Felder[2].Zeile, 3U);
    EXPECT_EQ(Datensaetze[0].LetzteZeile, 3U);
    EXPECT_EQ(Datensaetze[1].Roh, "");
    EXPECT_EQ(Datensaetze[1].Zeile, 4U);
    // An empty line is not skipped; it is a record with one empty field.
    EXPECT_EQ(Texte(Datensaetze[1]), std::vector<std::string>{""});
    // A lone CR outside quotes ends a record, as in a spreadsheet.
    EXPECT_EQ(Datensaetze[2].Roh, "f");
    EXPECT_EQ(Datensaetze[2].Zeilenende, "\r");
    EXPECT_EQ(Datensaetze[2].Zeile, 5U);
    EXPECT_EQ(Texte(Datensaetze[3]), (std::vector<std::string>{"g", "h\"i"}));
    EXPECT_EQ(Datensaetze[3].Zeilenende, "\n");
    EXPECT_EQ(Datensaetze[3].Zeile, 6U);
    EXPECT_EQ(Datensaetze[4].Roh, "letzte");
    // The last record counts even without a line end, and its Zeilenende is then empty.
    EXPECT_EQ(Datensaetze[4].Zeilenende, "");
    EXPECT_EQ(Datensaetze[4].Zeile, 7U);
    std::string Wieder;
    for (const TCsvDatensatz& Datensatz : Datensaetze) {
        EXPECT_FALSE(Datensatz.OffenesAnfuehrungszeichen);
        EXPECT_FALSE(Datensatz.TextNachAnfuehrung);
        // Raw text plus line end of all records must add up to the input, so no byte is lost
        // between records.
        Wieder += std::string(Datensatz.Roh) + std::string(Datensatz.Zeilenende);
    }
    EXPECT_EQ(Wieder, Text);
}

TEST(CsvLeser, FehlerhafteAnfuehrungszeichenWerdenGemeldetNichtGeworfen) {
    // The first record has text after a closing quote in two fields, c"x and d"y. The second opens
    // a quote that is never closed.
    const std::string Text = "a;\"b\nc\"x;\"d\"y\n\"offen;e\n";
    const std::vector<TCsvDatensatz> Datensaetze = AlleDatensaetze(Text, ';');

    ASSERT_EQ(Datensaetze.size(), 2U);
    // The stray characters are kept and appended to the field.
    EXPECT_EQ(Texte(Datensaetze[0]), (std::vector<std::string>{"a", "b\ncx", "dy"}));
    ASSERT_TRUE(Datensaetze[0].TextNachAnfuehrung);
    EXPECT_EQ(Datensaetze[0].TextNachAnfuehrung->Feldnummer, 2U);
    EXPECT_EQ(Datensaetze[0].TextNachAnfuehrung->Zeile, 2U);
    EXPECT_FALSE(Datensaetze[0].OffenesAnfuehrungszeichen);
    EXPECT_TRUE(Datensaetze[1].OffenesAnfuehrungszeichen);
    EXPECT_EQ(Datensaetze[1].Roh, "\"offen;e\n");
    // An open quote swallows the rest of the text, separator and final line end included.
    EXPECT_EQ(Texte(Datensaetze[1]), std::vector<std::string>{"offen;e\n"});
    EXPECT_EQ(Datensaetze[1].Zeile, 3U);
    // The line end that closes the text does not begin a fourth line.
    EXPECT_EQ(Datensaetze[1].LetzteZeile, 3U);
}

// Mac exports end every line with CR; a file may mix all three line ends.
TEST(CsvLeser, JedesZeilenendeZaehltAlsEineZeile) {
    for (const std::string Zeilenende : {"\r", "\n", "\r\n"}) {
        const std::string Text = "a;b" + Zeilenende + "\"c" + Zeilenende + "d\";e" + Zeilenende +
                                 "\"offen" + Zeilenende + "f" + Zeilenende;
        const std::vector<TCsvDatensatz> Datensaetze = AlleDatensaetze(Text, ';');
        // PrintToString shows the control characters as escapes, so the failing line end can be
        // read in the message.
        ASSERT_EQ(Datensaetze.size(), 3U) << testing::PrintToString(Zeilenende);
        EXPECT_EQ(Texte(Datensaetze[1]), (std::vector<std::string>{"c" + Zeilenende + "d", "e"}));
        EXPECT_EQ(Datensaetze[1].Zeile, 2U);
        EXPECT_EQ(Datensaetze[1].LetzteZeile, 3U);
        EXPECT_EQ(Datensaetze[2].Zeile, 4U);
        EXPECT_EQ(Datensaetze[2].LetzteZeile, 5U);
        EXPECT_TRUE(Datensaetze[2].OffenesAnfuehrungszeichen);
    }
}

// A line of millions of separators must not cost a field object each.
TEST(CsvLeser, UeberzaehligeFelderWerdenGezaehltNichtGespeichert) {
    // 50000 separators make 50001 fields. The last one is quoted and holds a separator and a line
    // feed, so quotes must still be obeyed in fields that are no longer stored.
    const std::string Text = "a" + std::string(50000, ';') + "\"z;\nz\"\nb;c";
    const std::vector<TCsvDatensatz> Datensaetze = AlleDatensaetze(Text, ';');

    ASSERT_EQ(Datensaetze.size(), 2U);
    EXPECT_EQ(Datensaetze[0].Feldanzahl, 50001U);
    EXPECT_EQ(Datensaetze[0].Felder.size(), RSTabelle::CsvHoechstFelder);
    // The raw text still covers the whole record. The search finds the LF after the closing quote,
    // since the one inside is followed by z.
    EXPECT_EQ(Datensaetze[0].Roh.size(), Text.find("\nb"));
    EXPECT_EQ(Datensaetze[0].LetzteZeile, 2U);
    EXPECT_EQ(Texte(Datensaetze[1]), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Datensaetze[1].Feldanzahl, 2U);
}

} // namespace
} // namespace TabellenTest
