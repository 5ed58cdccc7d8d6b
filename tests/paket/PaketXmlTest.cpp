/*
 * Checks the XML text form of a packet in both directions. Texts go as bytes to PaketLesen, the
 * same reader that takes the binary form, and packets go out through PaketAlsXml and are read
 * back. The XML may use several encodings while a packet holds its text as Windows-1252 bytes, so
 * expected strings often look different from the input. Some tests go on to TClientDataSet, which
 * applies the change log and returns text as UTF-16. Faulty input is judged by the kind of error
 * and the name and text it carries.
 */
#include "paket/ClientDataSet.h"
#include "tests/paket/PaketFixture.h"

#include <gtest/gtest.h>

using namespace PaketFixture;

namespace {

// Each char becomes one byte with no change of encoding, so 0xFC in a literal arrives at the
// reader as 0xFC.
std::vector<std::uint8_t> Bytes(std::string_view Text) {
    return {Text.begin(), Text.end()};
}

// Nothing but the bytes is passed on, so the reader has to tell the text form from the binary form
// by the content.
TPaket XmlGelesen(std::string_view Text) {
    return PaketLesen(Bytes(Text));
}

// The result is an optional, so a caller has to assert that it holds an error before looking into
// it.
std::optional<TPaketFehler> Lesefehler(std::string_view Text) {
    return PaketFehlerVon([Text] { XmlGelesen(Text); });
}

// The second row writes its non-ASCII characters in three ways: a decimal reference, a hexadecimal
// one and plain UTF-8. As no encoding is declared, this source must stay saved as UTF-8. The third
// row leaves out RowState and two fields to show what missing attributes become.
constexpr std::string_view Beispiel = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0">
  <METADATA>
    <FIELDS>
      <FIELD attrname="ID" fieldtype="r8"/>
      <FIELD attrname="SORTNR" fieldtype="i2" readonly="true" hidden="true"/>
      <FIELD attrname="AK" fieldtype="string" WIDTH="30" required="true" linkfield="true"/>
    </FIELDS>
    <PARAMS CHANGE_LOG="1 0 4 2 0 4 2 1 8" LCID="2057"/>
  </METADATA>
  <ROWDATA>
    <ROW RowState="5" ID="1" SORTNR="3" AK="Offen"/>
    <ROW RowState="8" ID="2.5" SORTNR="-4" AK="Br&#252;cke &#x20AC; ä"/>
    <ROW ID="3"/>
  </ROWDATA>
</DATAPACKET>)";

TEST(PaketXml, LiestSpaltenEigenschaftenUndZeilen) {
    const auto Paket = XmlGelesen(Beispiel);
    ASSERT_EQ(Paket.Spalten.size(), 3U);
    EXPECT_EQ(Paket.Spalten[0].Name, "ID");
    EXPECT_EQ(Paket.Spalten[0].Typ, Feldart::Float);
    EXPECT_EQ(Paket.Spalten[0].Breite, 8);
    EXPECT_EQ(Paket.Spalten[1].Typ, Feldart::Integer);
    EXPECT_EQ(Paket.Spalten[1].Breite, 2);
    // readonly and hidden together give 0x03; required and linkfield give 0x0C below.
    EXPECT_EQ(Paket.Spalten[1].Attribute, 0x03);
    EXPECT_EQ(Paket.Spalten[2].Typ, Feldart::Text8 | Feldart::VariableLaenge);
    // For text, Breite is the size of the length prefix, not the width of the column. WIDTH="30"
    // needs one byte here and is itself kept as a property.
    EXPECT_EQ(Paket.Spalten[2].Breite, 1);
    EXPECT_EQ(Paket.Spalten[2].Attribute, 0x0C);
    ASSERT_EQ(Paket.Spalten[2].Eigenschaften.size(), 1U);
    EXPECT_EQ(Paket.Spalten[2].Eigenschaften[0].Name, "WIDTH");
    // Numbers in a property are stored low byte first: 30 becomes 30, 0, and the LCID 2057, which
    // is 0x0809, becomes 0x09, 0x08.
    EXPECT_EQ(Paket.Spalten[2].Eigenschaften[0].Wert, (std::vector<std::uint8_t>{30, 0}));

    ASSERT_EQ(Paket.Eigenschaften.size(), 2U);
    EXPECT_EQ(Paket.Eigenschaften[0].Wert, Aenderungen({1, 0, 4, 2, 0, 4, 2, 1, 8}).Wert);
    EXPECT_EQ(Paket.Eigenschaften[1].Name, "LCID");
    EXPECT_EQ(Paket.Eigenschaften[1].Wert, (std::vector<std::uint8_t>{0x09, 0x08}));

    ASSERT_EQ(Paket.Zeilen.size(), 3U);
    EXPECT_EQ(Paket.Zeilen[0].Status, 5);
    EXPECT_EQ(Paket.Zeilen[0].Werte,
              (std::vector<TWert>{1.0, std::int64_t{3}, std::string("Offen")}));
    // The text is now Windows-1252: ü is 0xFC, € is 0x80 and ä is 0xE4. The literal is split
    // because a hex escape takes in every hex digit that follows, and the c of "cke" is one.
    EXPECT_EQ(Paket.Zeilen[1].Werte, (std::vector<TWert>{2.5, std::int64_t{-4},
                                                         std::string("Br\xFC"
                                                                     "cke \x80 \xE4")}));
    // A missing RowState reads as 0 and a missing field attribute as null, not as 0 or an empty
    // text.
    EXPECT_EQ(Paket.Zeilen[2].Status, 0);
    EXPECT_EQ(Paket.Zeilen[2].Werte, (std::vector<TWert>{3.0, std::monostate{}, std::monostate{}}));
}

TEST(PaketXml, RundwegUeberDieTextform) {
    // Byte 0 is left out because the text form cannot carry it. The rest includes quotes, & and <,
    // which need escaping, and tab and line breaks, which an XML parser turns into spaces in an
    // attribute unless they are written as references.
    std::string Bytes1bis255;
    for (int Byte = 1; Byte < 256; ++Byte) {
        Bytes1bis255.push_back(static_cast<char>(Byte));
    }
    auto Name = Text("NAME", 300);
    // 0x0F sets the four flags that the example above covers in pairs.
    Name.Attribute = 0x0F;
    // 0.1 and 1e300 must be written with enough digits to give the same double again. The second
    // row has an empty text and the third a null, so the writer has to keep an empty attribute
    // apart from an absent one.
    const TPaket Paket{
        {Gleitkomma("VARW1"), Ganzzahl16("JAHR"), Name},
        {Aenderungen({1, 0, 4, 2, 0, 4}), {"LCID", 2, Feldart::Integer, {0x09, 0x08}}},
        {Zeile({-2.5, std::int64_t{-32768}, Bytes1bis255}, 4),
         Zeile({0.1, std::monostate{}, std::string()}, 0x0C),
         Zeile({1e300, std::int64_t{2014}, std::monostate{}})}};
    const auto Gelesen = XmlGelesen(PaketAlsXml(Paket));
    ASSERT_EQ(Gelesen.Spalten.size(), 3U);
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Gelesen.Spalten[I].Name, Paket.Spalten[I].Name);
        EXPECT_EQ(Gelesen.Spalten[I].Typ, Paket.Spalten[I].Typ);
        EXPECT_EQ(Gelesen.Spalten[I].Attribute, Paket.Spalten[I].Attribute);
    }
    // A WIDTH of 300 does not fit a one-byte length, so the reader derives two bytes from it.
    EXPECT_EQ(Gelesen.Spalten[2].Breite, 2);
    EXPECT_EQ(Gelesen.Spalten[2].Eigenschaften[0].Wert, Name.Eigenschaften[0].Wert);
    ASSERT_EQ(Gelesen.Eigenschaften.size(), 2U);
    for (std::size_t I = 0; I < 2; ++I) {
        EXPECT_EQ(Gelesen.Eigenschaften[I].Name, Paket.Eigenschaften[I].Name);
        EXPECT_EQ(Gelesen.Eigenschaften[I].Wert, Paket.Eigenschaften[I].Wert);
    }
    ASSERT_EQ(Gelesen.Zeilen.size(), Paket.Zeilen.size());
    for (std::size_t I = 0; I < Paket.Zeilen.size(); ++I) {
        EXPECT_EQ(Gelesen.Zeilen[I].Status, Paket.Zeilen[I].Status);
        EXPECT_EQ(Gelesen.Zeilen[I].Werte, Paket.Zeilen[I].Werte) << I;
    }
}

// A missing attribute already means null, so an unchanged value has to be replaced by the one it
// refers to. The log entry 2, 1, 8 makes row 2 a change of row 1, so JAHR is written as 1999 while
// AK keeps its own "Neu".
TEST(PaketXml, UnveraenderteWerteWerdenAufgeloestGeschrieben) {
    const TPaket Paket{{Ganzzahl16("JAHR"), Text("AK")},
                       {Aenderungen({2, 1, 8})},
                       {Zeile({std::int64_t{1999}, std::string("Alt")}, 0x01),
                        Zeile({TUnveraendert{}, std::string("Neu")}, 0x08)}};
    const auto Gelesen = XmlGelesen(PaketAlsXml(Paket));
    EXPECT_EQ(Gelesen.Zeilen.at(1).Werte,
              (std::vector<TWert>{std::int64_t{1999}, std::string("Neu")}));
}

// The log entry 2, 1, 8 replaces the first row by the second, so "Offen" does not appear and two
// of the three rows are left. The field is found as "ak" although it is named AK, and the null in
// the last row reads as an empty text.
TEST(PaketXml, DieTabelleLiestDieTextform) {
    TClientDataSet Datenmenge;
    Datenmenge.LoadFromBytes(Bytes(Beispiel));
    std::vector<std::u16string> Texte;
    for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
        Texte.push_back(Datenmenge.FeldAlsText("ak"));
    }
    EXPECT_EQ(Texte, (std::vector<std::u16string>{u"Brücke € ä", u""}));
}

class Unpassend : public ::testing::TestWithParam<std::string_view> {};

// These inputs fail on their structure, so there is no field to name and the kind of error is the
// same for all.
TEST_P(Unpassend, WirdAbgewiesen) {
    const auto Fehler = Lesefehler(GetParam());
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::XmlUnpassend);
    EXPECT_EQ(Fehler->Stelle(), std::nullopt);
}

// Order and nesting count: PARAMS before FIELDS, or FIELDS outside METADATA, is refused, and so is
// loose text beside ROWDATA. METADATA itself may be absent if there are rows, as
// ZeilenOhneMetadaten shows.
INSTANTIATE_TEST_SUITE_P(
    PaketXml, Unpassend,
    ::testing::Values("", "abc", "<DATAPACKET", "<PAKET><METADATA><FIELDS/></METADATA></PAKET>",
                      "<DATAPACKET/>", "<DATAPACKET><FIELDS/></DATAPACKET>",
                      "<DATAPACKET><METADATA/></DATAPACKET>",
                      "<DATAPACKET><METADATA><PARAMS/><FIELDS/></METADATA></DATAPACKET>",
                      "<DATAPACKET>Text<ROWDATA/></DATAPACKET>"));

// A packet of the text form with the given fields, table properties and rows.
std::string Textpaket(std::string_view Felder, std::string_view Parameter,
                      std::string_view Zeilen) {
    // The three parts are inserted as raw markup, so the caller does any escaping. Empty parts
    // leave valid empty elements, which lets a case fill in just the part that holds its fault.
    return "<DATAPACKET><METADATA><FIELDS>" + std::string(Felder) + "</FIELDS><PARAMS " +
           std::string(Parameter) + "/></METADATA><ROWDATA>" + std::string(Zeilen) +
           "</ROWDATA></DATAPACKET>";
}

struct TFehlerFall {
    const char* Beschreibung;
    std::string Xml;
    TPaketFehlerArt Art;
    std::string Name; // the field or property the fault is in
    std::string Text; // the text that could not be read
};

class FalscherInhalt : public ::testing::TestWithParam<TFehlerFall> {};

// Name and Text are compared even where they are empty, so an error that starts to carry more
// detail fails here until its case is updated.
TEST_P(FalscherInhalt, NenntArtUndOrt) {
    const auto Fehler = Lesefehler(GetParam().Xml);
    ASSERT_TRUE(Fehler) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Art(), GetParam().Art) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Angaben().Name, GetParam().Name) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Angaben().Text, GetParam().Text) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Stelle(), std::nullopt) << GetParam().Beschreibung;
}

// These two fields serve the cases whose fault lies in a row value; the type decides how the
// attribute is read.
const std::string Zahlfeld = R"(<FIELD attrname="JAHR" fieldtype="i2"/>)";
const std::string Textfeld = R"(<FIELD attrname="NAME" fieldtype="string" WIDTH="80"/>)";

// An empty number is an error, while null is expressed by leaving the attribute out. Decimals need
// a point, so "1,5" is refused. Several cases are one past a limit: 65536 for a 16-bit WIDTH or a
// property's length, 256 for the 8-bit RowState. The character U+4E00 is valid XML but has no
// place in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    PaketXml, FalscherInhalt,
    ::testing::Values(
        TFehlerFall{"Feld ohne Namen", Textpaket(R"(<FIELD fieldtype="i2"/>)", "", ""),
                    TPaketFehlerArt::LeererFeldname, "", ""},
        TFehlerFall{"unbekannter Feldtyp",
                    Textpaket(R"(<FIELD attrname="A" fieldtype="bin.hex"/>)", "", ""),
                    TPaketFehlerArt::UngueltigerFeldtyp, "", ""},
        TFehlerFall{"WIDTH keine Zahl",
                    Textpaket(R"(<FIELD attrname="AK" fieldtype="string" WIDTH="x"/>)", "", ""),
                    TPaketFehlerArt::XmlTextbreite, "AK", ""},
        TFehlerFall{"WIDTH ueber 16 Bit",
                    Textpaket(R"(<FIELD attrname="AK" fieldtype="string" WIDTH="65536"/>)", "", ""),
                    TPaketFehlerArt::XmlTextbreite, "AK", ""},
        TFehlerFall{"CHANGE_LOG mit Text", Textpaket("", R"(CHANGE_LOG="1 x 4")", ""),
                    TPaketFehlerArt::XmlUngueltigeZahl, "CHANGE_LOG", ""},
        TFehlerFall{"CHANGE_LOG negativ", Textpaket("", R"(CHANGE_LOG="1 -1 4")", ""),
                    TPaketFehlerArt::XmlUngueltigeZahl, "CHANGE_LOG", ""},
        TFehlerFall{"Eigenschaft zu lang",
                    Textpaket("", "AUTOR=\"" + std::string(65536, 'x') + "\"", ""),
                    TPaketFehlerArt::EigenschaftZuLang, "AUTOR", ""},
        TFehlerFall{"Eigenschaft ohne Windows-1252-Form", Textpaket("", R"(AUTOR="&#x4E00;")", ""),
                    TPaketFehlerArt::XmlAusserhalbWindows1252, "AUTOR", ""},
        TFehlerFall{"Text ohne Windows-1252-Form",
                    Textpaket(Textfeld, "", R"(<ROW NAME="&#x4E00;"/>)"),
                    TPaketFehlerArt::XmlAusserhalbWindows1252, "NAME", ""},
        TFehlerFall{"Zahl mit Text", Textpaket(Zahlfeld, "", R"(<ROW JAHR="20x4"/>)"),
                    TPaketFehlerArt::XmlUngueltigerWert, "JAHR", "20x4"},
        TFehlerFall{
            "Dezimalkomma",
            Textpaket(R"(<FIELD attrname="VARW1" fieldtype="r8"/>)", "", R"(<ROW VARW1="1,5"/>)"),
            TPaketFehlerArt::XmlUngueltigerWert, "VARW1", "1,5"},
        TFehlerFall{"leere Zahl", Textpaket(Zahlfeld, "", R"(<ROW JAHR=""/>)"),
                    TPaketFehlerArt::XmlUngueltigerWert, "JAHR", ""},
        TFehlerFall{"RowState ueber 8 Bit", Textpaket("", "", R"(<ROW RowState="256"/>)"),
                    TPaketFehlerArt::XmlUngueltigerZeilenstatus, "", "256"},
        TFehlerFall{"Kodierung KOI8-R",
                    R"(<?xml version="1.0" encoding="KOI8-R"?>)" + Textpaket("", "", ""),
                    TPaketFehlerArt::XmlKodierung, "", "KOI8-R"},
        TFehlerFall{"Kodierung UTF-16",
                    R"(<?xml version="1.0" encoding="UTF-16"?>)" + Textpaket("", "", ""),
                    TPaketFehlerArt::XmlKodierung, "", "UTF-16"}));

// A row is one value more: 4095 columns and 1025 rows are one row too many.
TEST(PaketXml, ZuVieleWerteWerdenAbgewiesen) {
    // Each row counts as 4095 + 1 = 4096 values, so 1024 rows make 4194304 and the last row goes
    // over.
    std::string Felder;
    for (int I = 0; I < 4095; ++I) {
        Felder += R"(<FIELD attrname="F)" + std::to_string(I) + R"(" fieldtype="i2"/>)";
    }
    std::string Zeilen;
    for (int I = 0; I < 1025; ++I) {
        // Empty rows count in full, because a packet row holds a value for each column, null or
        // not. A few bytes of XML can therefore stand for thousands of values.
        Zeilen += "<ROW/>";
    }
    const auto Fehler = Lesefehler(Textpaket(Felder, "", Zeilen));
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::ZuVieleWerte);
    EXPECT_EQ(Fehler->Stelle(), std::nullopt);
}

// Without METADATA there are no columns, yet the row is kept with its status.
TEST(PaketXml, ZeilenOhneMetadaten) {
    const auto Paket =
        XmlGelesen("<DATAPACKET><ROWDATA><ROW RowState=\"2\"/></ROWDATA></DATAPACKET>");
    EXPECT_TRUE(Paket.Spalten.empty());
    ASSERT_EQ(Paket.Zeilen.size(), 1U);
    EXPECT_EQ(Paket.Zeilen[0].Status, 2);
}

// One text column NAME with one row whose NAME attribute holds Text as given, bytes unchanged.
std::string MitDeklaration(std::string_view Anfang, std::string_view Text) {
    // Text is inserted byte for byte, so it must already be in the encoding that Anfang declares
    // and must not contain a double quote.
    return std::string(Anfang) +
           R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="NAME" fieldtype="string" WIDTH="80"/>)"
           R"(</FIELDS></METADATA><ROWDATA><ROW NAME=")" +
           std::string(Text) + R"("/></ROWDATA></DATAPACKET>)";
}

// Anfang is whatever precedes the root element: a byte order mark, an XML declaration, both or
// nothing. Text is in that encoding, Erwartet in UTF-16.
struct TKodierungsFall {
    std::string Anfang;
    std::string Text;
    std::u16string Erwartet;
};

class DeklarierteKodierung : public ::testing::TestWithParam<TKodierungsFall> {};

// The comparison runs through the table because it gives decoded characters; the packet would only
// show Windows-1252 bytes.
TEST_P(DeklarierteKodierung, WirdBeachtet) {
    TClientDataSet Datenmenge;
    Datenmenge.LoadFromBytes(Bytes(MitDeklaration(GetParam().Anfang, GetParam().Text)));
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsText("NAME"), GetParam().Erwartet) << GetParam().Anfang;
}

// Bytes 0x80, 0x84 and 0x9E are printable in Windows-1252 but control characters in ISO-8859-1, so
// they show which table was used. The declaration may use single quotes, spaces around the equals
// sign and another letter case. With no declaration the text is read as UTF-8, with or without a
// byte order mark.
INSTANTIATE_TEST_SUITE_P(
    PaketXml, DeklarierteKodierung,
    ::testing::Values(
        TKodierungsFall{R"(<?xml version="1.0" encoding="windows-1252"?>)",
                        "Br\xFC"
                        "cke \x80 \x84",
                        u"Brücke € „"},
        TKodierungsFall{"<?xml version='1.0' encoding = 'Windows-1252' standalone='yes'?>\n",
                        "\x9E", u"ž"},
        TKodierungsFall{R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
                        "Br\xFC"
                        "cke",
                        u"Brücke"},
        TKodierungsFall{R"(<?xml version="1.0" encoding="latin1"?>)", "\xE4", u"ä"},
        TKodierungsFall{"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                        "Br\xC3\xBC"
                        "cke \xE2\x82\xAC",
                        u"Brücke €"},
        TKodierungsFall{R"(<?xml version="1.0" encoding="utf-8"?>)", "\xC3\xBC", u"ü"},
        TKodierungsFall{"\xEF\xBB\xBF", "\xC3\xBC", u"ü"}, TKodierungsFall{"", "\xC3\xBC", u"ü"}));

// Paket is a packet in memory that has no XML form; Name says which part of it stands in the way.
struct TSchreibfehlerFall {
    const char* Beschreibung;
    TPaket Paket;
    TPaketFehlerArt Art;
    std::string Name; // the field or property that cannot be written
};

class NichtAlsText : public ::testing::TestWithParam<TSchreibfehlerFall> {};

// The writer has to refuse the whole packet; leaving out the part it cannot express would lose
// data unnoticed.
TEST_P(NichtAlsText, WirdNichtGeschrieben) {
    const auto Fehler = PaketFehlerVon([] { PaketAlsXml(GetParam().Paket); });
    ASSERT_TRUE(Fehler) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Art(), GetParam().Art) << GetParam().Beschreibung;
    EXPECT_EQ(Fehler->Angaben().Name, GetParam().Name) << GetParam().Beschreibung;
}

// XML has no way to write byte 0, not even as a character reference. The strings holding it are
// built with an explicit length of 3, since a plain literal would end at the zero. A
// floating-point column can be written, but a floating-point property cannot.
INSTANTIATE_TEST_SUITE_P(
    PaketXml, NichtAlsText,
    ::testing::Values(
        TSchreibfehlerFall{"Spalte ohne Typ der Textform",
                           {{{"ROH", 3, 0x03, 0, {}}}, {}, {}},
                           TPaketFehlerArt::FeldNichtAlsText,
                           "ROH"},
        TSchreibfehlerFall{"Text mit Byte 0",
                           {{Text("A")}, {}, {Zeile({std::string("a\0b", 3)})}},
                           TPaketFehlerArt::XmlByteNull,
                           "A"},
        TSchreibfehlerFall{"Eigenschaft mit Byte 0",
                           {{}, {TextEigenschaft("AUTOR", std::string("a\0b", 3))}, {}},
                           TPaketFehlerArt::XmlByteNull,
                           "AUTOR"},
        TSchreibfehlerFall{"Gleitkomma-Eigenschaft",
                           {{}, {{"GLEIT", 8, Feldart::Float, std::vector<std::uint8_t>(8)}}, {}},
                           TPaketFehlerArt::EigenschaftNichtAlsText,
                           "GLEIT"}));

} // namespace
