// Result lists as spreadsheets really save them: every line end and encoding gives the same
// ranking and the same scored list, names written in different byte forms are one competitor,
// and what the reader swallows or chooses is said.
#include "Eingebaut.h"
#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/RanglisteAusgabe.h"
#include "ranking/Wertung.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using RSRangliste::RanglisteBerechnen;
using RSRangliste::TRangliste;
using RSTabelle::TKodierung;

std::string Ersetzt(std::string Text, std::string_view Alt, std::string_view Neu) {
    for (std::size_t Stelle = Text.find(Alt); Stelle != std::string::npos;
         Stelle = Text.find(Alt, Stelle + Neu.size())) {
        Text.replace(Stelle, Alt.size(), Neu);
    }
    return Text;
}

// Umlauts in a name, a club and a discipline name; a quoted note with a line break, which the
// ranking does not read.
const std::string Liste =
    "Name;Gliederung;Geschlecht;Disziplin;Zeit;Bemerkung\n"
    "Jörg Müller;DLRG Lübeck;m;RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen;0:45,67;\n"
    "Jörg Müller;DLRG Lübeck;m;RW1995 -E- 50m Schwimmen in Bauchlage -Freistil-;DQ;\n"
    "Anna Meier;DLRG Kiel;w;0;0:35,00;\"Bahn 3\nLauf 2\"\n"
    "Berta;DLRG Kiel;w;0;n.a.;\n";

// A result list as a spreadsheet saves it.
struct TForm {
    std::string Name;
    std::string Zeilenende;
    std::string Trennzeichen;
    TKodierung Kodierung;
};

std::string Kodiert(const TForm& Form, const std::string& Utf8) {
    switch (Form.Kodierung) {
    case TKodierung::Utf8:
        return Utf8;
    case TKodierung::Windows1252:
        return *RSPaket::Utf8ZuWindows1252(Utf8);
    case TKodierung::MacRoman:
        return *RSPaket::Utf8ZuMacRoman(Utf8);
    case TKodierung::Utf16LE:
        return "\xFF\xFE" + RSPaket::Utf8ZuUtf16Bytes(Utf8, false);
    case TKodierung::Utf16BE:
        return "\xFE\xFF" + RSPaket::Utf8ZuUtf16Bytes(Utf8, true);
    }
    return {};
}

// A text written with LF and semicolons, in the form's line ends, separator and encoding.
std::string InForm(const TForm& Form, const std::string& Text) {
    return Kodiert(Form, Ersetzt(Ersetzt(Text, ";", Form.Trennzeichen), "\n", Form.Zeilenende));
}

class ListenformTest : public testing::TestWithParam<TForm> {};

TEST_P(ListenformTest, GibtDieselbeRanglisteWieUtf8MitLf) {
    const TRangliste Soll = RanglisteBerechnen(Liste, RSRanglisteTest::Suche(), std::nullopt);
    ASSERT_TRUE(Soll.NichtGewertet.empty());
    ASSERT_EQ(Soll.Bloecke.size(), 2U);

    const TRangliste Ist =
        RanglisteBerechnen(InForm(GetParam(), Liste), RSRanglisteTest::Suche(), std::nullopt);

    EXPECT_EQ(RSRangliste::RanglisteCsv(Ist), RSRangliste::RanglisteCsv(Soll));
    EXPECT_EQ(Ist.Kodierung, GetParam().Kodierung);
}

// Each row keeps its bytes and line end; the points come in the same separator and encoding, so
// that the spreadsheet opens the scored list as it saved the list.
TEST_P(ListenformTest, WertungBehaeltJedesByteUndDieKodierung) {
    const RSRangliste::TWertungsergebnis Utf8 =
        RSRangliste::ErgebnislisteWerten(Liste, RSRanglisteTest::Suche());
    ASSERT_TRUE(Utf8.Fehler.empty());
    ASSERT_NE(Utf8.Ausgabe.find("Meier;DLRG Kiel;w;0;0:35,00;\"Bahn 3\nLauf 2\";900,72\n"),
              std::string::npos);

    const RSRangliste::TWertungsergebnis Ist =
        RSRangliste::ErgebnislisteWerten(InForm(GetParam(), Liste), RSRanglisteTest::Suche());

    EXPECT_TRUE(Ist.Fehler.empty());
    EXPECT_EQ(Ist.Kodierung, GetParam().Kodierung);
    EXPECT_EQ(Ist.Ausgabe, InForm(GetParam(), Utf8.Ausgabe));
}

INSTANTIATE_TEST_SUITE_P(Tabellenkalkulationen, ListenformTest,
                         testing::Values(TForm{"CsvMacintoshUtf8", "\r", ";", TKodierung::Utf8},
                                         TForm{"CsvExcelFuerMac", "\r", ";", TKodierung::MacRoman},
                                         TForm{"CrLf", "\r\n", ";", TKodierung::Utf8},
                                         TForm{"CsvWindows", "\r\n", ";", TKodierung::Windows1252},
                                         TForm{"UnicodeText", "\r\n", "\t", TKodierung::Utf16LE},
                                         TForm{"Utf16BigEndian", "\n", "\t", TKodierung::Utf16BE}),
                         [](const testing::TestParamInfo<TForm>& Form) { return Form.param.Name; });

// A CR alone in a list of CRLF lines ends a row, as the spreadsheet shows it: the next row is
// ranked, not swallowed.
TEST(ListenformTest, EinzelnesCrInCrLfListeTrenntZeilen) {
    const std::string Gemischt = Ersetzt(Ersetzt(Liste, "\n", "\r\n"), "0:45,67\r\n", "0:45,67\r");
    const TRangliste Soll = RanglisteBerechnen(Liste, RSRanglisteTest::Suche(), std::nullopt);
    const TRangliste Ist = RanglisteBerechnen(Gemischt, RSRanglisteTest::Suche(), std::nullopt);
    EXPECT_TRUE(Ist.NichtGewertet.empty());
    EXPECT_EQ(RSRangliste::RanglisteCsv(Ist), RSRangliste::RanglisteCsv(Soll));
}

const std::string Kopf = "Name;Gliederung;Geschlecht;Disziplin;Zeit\n";
const std::string Hindernis = ";w;RW2014 -E- AK 12 * 50m Hindernisschwimmen;0:35,00\n";
const std::string Kombiniert = ";w;RW2014 -E- AK 12 * 50m Kombiniertes Schwimmen;0:40,00\n";

struct TNamensform {
    std::string Name;
    std::string Zweite; // the second row's name and club, as written there
};

class NamensformTest : public testing::TestWithParam<TNamensform> {};

// Rows of one person written in other byte forms are one competitor, shown as the first row
// writes the name.
TEST_P(NamensformTest, IstEinTeilnehmer) {
    const std::string Text =
        Kopf + "Jörg Müller;DLRG Lübeck" + Hindernis + GetParam().Zweite + Kombiniert;
    const TRangliste Rangliste = RanglisteBerechnen(Text, RSRanglisteTest::Suche(), std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 1U);
    ASSERT_EQ(Rangliste.Bloecke[0].Plaetze.size(), 1U);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[0].Name, "Jörg Müller");
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[0].Gliederung, "DLRG Lübeck");
    EXPECT_TRUE(Rangliste.NichtGewertet.empty());
    EXPECT_TRUE(Rangliste.Hinweise.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Schreibweisen, NamensformTest,
    testing::Values(TNamensform{"Nfd", "Jo\xCC\x88rg Mu\xCC\x88ller;DLRG Lu\xCC\x88"
                                       "beck"},
                    TNamensform{"Nbsp", "Jörg\xC2\xA0Müller;DLRG\xE2\x80\xAFLübeck"},
                    TNamensform{"DoppeltesLeerzeichen", "Jörg  Müller; DLRG \t Lübeck "},
                    TNamensform{"AngeklebteBom", "\xEF\xBB\xBFJörg Müller;DLRG Lübeck"}),
    [](const testing::TestParamInfo<TNamensform>& Form) { return Form.param.Name; });

TEST(NamensformTest, NurGrossUndKleinschreibungVerschiedenSindZweiMitHinweis) {
    const std::string Text =
        Kopf + "Jörg Müller;DLRG Lübeck" + Hindernis + "JÖRG MÜLLER;DLRG Lübeck" + Kombiniert;
    const TRangliste Rangliste = RanglisteBerechnen(Text, RSRanglisteTest::Suche(), std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 1U);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze.size(), 2U);
    ASSERT_EQ(Rangliste.Hinweise.size(), 1U);
    EXPECT_EQ(Rangliste.Hinweise[0].Zeile, 3U);
    EXPECT_EQ(Rangliste.Hinweise[0].Text,
              "„JÖRG MÜLLER“ („DLRG Lübeck“) unterscheidet sich von „Jörg Müller“ („DLRG "
              "Lübeck“, Zeile 2) nur in Groß- und Kleinschreibung; gewertet als zwei "
              "Teilnehmer.");
}

// An unclosed quote takes every following line into its field: the message names them all.
TEST(VerschlucktTest, OffenesAnfuehrungszeichenNenntDieZeilen) {
    std::string Text = Kopf + "Anna;DLRG Kiel" + Hindernis + "\"Berta;DLRG Kiel" + Hindernis;
    for (int Zeile = 0; Zeile < 20; ++Zeile) {
        Text += "Clara;DLRG Kiel" + Hindernis;
    }
    const TRangliste Rangliste = RanglisteBerechnen(Text, RSRanglisteTest::Suche(), std::nullopt);

    ASSERT_EQ(Rangliste.NichtGewertet.size(), 1U);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Zeile, 3U);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Grund,
              "Anführungszeichen wird bis zum Dateiende nicht geschlossen: die Zeilen 3 bis 23 "
              "stecken darin");
}

TEST(VerschlucktTest, OffenesAnfuehrungszeichenImKopfNenntDieZeilen) {
    try {
        RanglisteBerechnen("\"Name" + Kopf + "Anna;DLRG Kiel" + Hindernis, RSRanglisteTest::Suche(),
                           std::nullopt);
        FAIL() << "gelesen";
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        EXPECT_STREQ(Fehler.what(), "Zeile 1: Ein Anführungszeichen der Kopfzeile wird bis zum "
                                    "Dateiende nicht geschlossen: die Zeilen 1 bis 2 stecken "
                                    "darin.");
    }
}

TEST(VerschlucktTest, DoppelteSpalteNenntDieGeleseneUndNimmtDieErste) {
    const std::string Text = "Name;Zeit;Geschlecht;Disziplin;zeit;Name\n"
                             "Anna;0:35,00;w;RW2014 -E- AK 12 * 50m Hindernisschwimmen;0:40,00;X\n";
    const TRangliste Rangliste = RanglisteBerechnen(Text, RSRanglisteTest::Suche(), std::nullopt);

    ASSERT_EQ(Rangliste.Bloecke.size(), 1U);
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[0].Name, "Anna");
    EXPECT_EQ(Rangliste.Bloecke[0].Plaetze[0].Summe, 90072);
    ASSERT_EQ(Rangliste.Hinweise.size(), 2U);
    EXPECT_EQ(Rangliste.Hinweise[0].Zeile, 1U);
    EXPECT_EQ(Rangliste.Hinweise[0].Text, "Spalte „Name“ steht mehrmals in der Kopfzeile "
                                          "(Spalten 1 und 6); gelesen wird Spalte 1.");
    EXPECT_EQ(Rangliste.Hinweise[1].Text, "Spalte „Zeit“ steht mehrmals in der Kopfzeile "
                                          "(Spalten 2 und 5); gelesen wird Spalte 2.");
    const RSRangliste::TWertungsergebnis Wertung =
        RSRangliste::ErgebnislisteWerten(Text, RSRanglisteTest::Suche());
    ASSERT_EQ(Wertung.Hinweise.size(), 1U);
    EXPECT_EQ(Wertung.Hinweise[0].Text, Rangliste.Hinweise[1].Text);
}

// A row of more fields than the reader keeps is listed, not skipped as empty; a header of that
// many is refused.
TEST(VerschlucktTest, ZuVieleFelderWerdenGemeldet) {
    const std::string Text = Kopf + "Anna;DLRG Kiel" + Hindernis + std::string(30000, ';') +
                             "x\nBerta;DLRG Kiel" + Hindernis;
    const TRangliste Rangliste = RanglisteBerechnen(Text, RSRanglisteTest::Suche(), std::nullopt);

    ASSERT_EQ(Rangliste.NichtGewertet.size(), 1U);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Zeile, 3U);
    EXPECT_EQ(Rangliste.NichtGewertet[0].Grund, "30001 Felder, mehr als 1000 werden nicht gelesen");
    EXPECT_EQ(Rangliste.Bloecke.at(0).Plaetze.size(), 2U);
    EXPECT_THROW(
        RanglisteBerechnen(std::string(30000, ';') + "\n", RSRanglisteTest::Suche(), std::nullopt),
        RSRangliste::TErgebnislistenFehler);
}

} // namespace
