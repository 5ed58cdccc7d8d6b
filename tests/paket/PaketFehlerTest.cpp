// The wording of every kind of packet fault. The other packet tests check kinds and places; this
// table alone fixes the messages, which stay in the words of the packet format's own tools.
#include "tests/paket/PaketFixture.h"

#include <gtest/gtest.h>

using namespace PaketFixture;

namespace {

using enum TPaketFehlerArt;

// One kind of fault with the input for its message and the whole text expected from it.
struct TWortlaut {
    TPaketFehlerArt Art;
    // The binary kinds at the head of the table carry a byte offset, the rest leave it empty. Just
    // the first two wordings print it; for the others, such as OhneMetadaten at 18, a caller
    // learns the place from Stelle() alone.
    std::optional<std::size_t> Stelle;
    // Rows name the details their message needs and leave the rest at their defaults. What Grenze
    // holds depends on the kind: the bytes left in Abgeschnitten (5), the packet's length in
    // SprungHinterDasEnde (108), the column count in TabellenzeileMitFalscherWertezahl (2).
    TPaketFehlerAngaben Angaben;
    std::string Meldung;
};

// The rows must stand in the order of the enumeration, because DieTabelleHatJedeArt compares each
// row's index with the number of its kind. A kind inserted in the middle therefore needs its row
// at the same position, not at the end.
const std::vector<TWortlaut> Wortlaute{
    {Abgeschnitten,
     25,
     {.Anzahl = 6, .Grenze = 5},
     "Datapacket is truncated: 6 bytes needed at offset 25, 5 left."},
    {SprungHinterDasEnde,
     60000,
     {.Grenze = 108},
     "Datapacket is truncated: offset 60000 lies beyond its end at 108."},
    {ZeilenPassenNicht,
     97,
     {.Anzahl = 4294967295U, .Grenze = 11},
     "Datapacket is truncated: 4294967295 rows cannot fit in the remaining 11 bytes."},
    {OhneMetadaten, 18, {}, "Datapacket contains no meta data."},
    {LeererFeldname, 24, {}, "Field name can't be null, datapacket may be corrupted"},
    {UngueltigerFeldtyp, 28, {}, "Invalid field type."},
    {UngueltigeFeldgroesse,
     26,
     {.Name = "JAHR", .Anzahl = 3},
     "Invalid field size 3 of field JAHR."},
    {UngueltigeLaengengroesse, 26, {.Anzahl = 3}, "Invalid length size 3."},
    {ArrayFeld, 28, {.Name = "VARW1"}, "Array field VARW1 is not supported."},
    {ZuVieleWerte, 26, {}, "Datapacket holds too many values."},
    {XmlUnpassend, {}, {}, "Mismatch in datapacket."},
    {XmlKodierung,
     {},
     {.Text = "KOI8-R"},
     "Encoding KOI8-R of the text form is not supported; it must be UTF-8, windows-1252 or "
     "ISO-8859-1."},
    {XmlTextbreite, {}, {.Name = "AK"}, "Invalid WIDTH of field AK."},
    {XmlAusserhalbWindows1252,
     {},
     {.Name = "NAME"},
     "Text of NAME has characters outside Windows-1252."},
    {XmlByteNull, {}, {.Name = "NAME"}, "Text of NAME holds byte 0."},
    {XmlUngueltigeZahl, {}, {.Name = "CHANGE_LOG"}, "Invalid number in CHANGE_LOG."},
    {XmlUngueltigerWert, {}, {.Name = "JAHR", .Text = "20x4"}, "Invalid value 20x4 of field JAHR."},
    {XmlUngueltigerZeilenstatus, {}, {.Text = "300"}, "Invalid RowState 300."},
    {FeldNichtAlsText, {}, {.Name = "ROH"}, "Field ROH cannot be written as text."},
    {EigenschaftNichtAlsText, {}, {.Name = "GLEIT"}, "Property GLEIT cannot be written as text."},
    {OhneXmlLesen, {}, {}, "Datapacket is not binary, and this build reads no XML."},
    {OhneXmlSchreiben, {}, {}, "This build writes no XML."},
    {EigenschaftZuLang, {}, {.Name = "STAND"}, "Property STAND is too long."},
    {WertPasstNicht, {}, {.Name = "SORTNR"}, "Value does not fit field SORTNR."},
    {WertartPasstNicht, {}, {.Name = "SORTNR"}, "Value does not match the type of field SORTNR."},
    {NameZuLang, {}, {.Name = "NNN"}, "Name NNN is longer than 255 bytes."},
    {ZuVieleEigenschaften, {}, {}, "Too many properties."},
    {EigenschaftswertPasstNicht,
     {},
     {.Name = "LCID"},
     "Value of property LCID does not match its size and type."},
    {ZuVieleFelderOderZeilen, {}, {}, "Too many fields or rows."},
    {ZeileMitFalscherWertezahl,
     {},
     {.Anzahl = 0, .Grenze = 1},
     "A row holds 0 values for 1 fields."},
    {TabellenzeileMitFalscherWertezahl,
     {},
     {.Anzahl = 1, .Grenze = 2, .Zeile = 1},
     "Row 1 holds 1 values for 2 columns."},
};

class Wortlaut : public ::testing::TestWithParam<TWortlaut> {};

// The free function and the exception are checked against the same text, so they cannot drift
// apart. The exception must also hand back its kind and place unchanged, since the other packet
// tests compare those instead of the message.
TEST_P(Wortlaut, JederArt) {
    const TWortlaut& Fall = GetParam();
    EXPECT_EQ(PaketFehlermeldung(Fall.Art, Fall.Angaben, Fall.Stelle), Fall.Meldung);
    const TPaketFehler Fehler(Fall.Art, Fall.Angaben, Fall.Stelle);
    EXPECT_EQ(Fehler.what(), Fall.Meldung);
    EXPECT_EQ(Fehler.Art(), Fall.Art);
    EXPECT_EQ(Fehler.Stelle(), Fall.Stelle);
}

// ValuesIn turns each row into a test of its own, so a new row needs no further registration.
INSTANTIATE_TEST_SUITE_P(PaketFehler, Wortlaut, ::testing::ValuesIn(Wortlaute));

// The kinds are numbered from 0 on: the first number past the table must be no kind, or a kind
// has been added without its wording here.
TEST(PaketFehler, DieTabelleHatJedeArt) {
    // Finds a row that is missing, doubled or out of order: from that row on, index and number
    // differ.
    for (std::size_t I = 0; I < Wortlaute.size(); ++I) {
        EXPECT_EQ(static_cast<std::size_t>(Wortlaute[I].Art), I) << Wortlaute[I].Meldung;
    }
    // With 31 rows, numbered 0 to 30, this is number 31. It must get the general fallback text; a
    // kind appended with its own wording but without a row here would return that wording and
    // fail.
    const auto Dahinter = static_cast<TPaketFehlerArt>(Wortlaute.size());
    EXPECT_EQ(PaketFehlermeldung(Dahinter, {}, std::nullopt), "Datapacket cannot be read.");
}

} // namespace
