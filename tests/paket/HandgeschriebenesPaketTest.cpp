// Packets whose bytes are written out here field by field from the layout, not by the writer, so
// that a layout mistake made the same way in reader and writer cannot hide.
#include "paket/ClientDataSet.h"
#include "tests/paket/PaketFixture.h"

#include <bit>
#include <gtest/gtest.h>
#include <string_view>

using namespace PaketFixture;

namespace {

constexpr std::uint32_t FlagsMetadaten = 1;
constexpr std::uint32_t FlagsMetadatenUndOffset = 3;
constexpr std::size_t ErsteZeileStelle = 22;
constexpr std::uint16_t Text1 = 0x0049;

// Little-endian bytes appended one field at a time.
class TBytes {
public:
    TBytes& Zahl(std::uint64_t Wert, std::size_t Breite) {
        for (std::size_t I = 0; I < Breite; ++I) {
            FBytes.push_back(static_cast<std::uint8_t>(Wert >> (8 * I)));
        }
        return *this;
    }
    TBytes& Roh(std::string_view Text) {
        FBytes.insert(FBytes.end(), Text.begin(), Text.end());
        return *this;
    }
    TBytes& Gleitkomma(double Wert) { return Zahl(std::bit_cast<std::uint64_t>(Wert), 8); }
    // A name: its length in one byte, then its bytes.
    TBytes& Name(std::string_view Name) { return Zahl(Name.size(), 1).Roh(Name); }
    // Header: magic, version 1.0, header size 24, column and row count, flags, first-row offset.
    TBytes& Kopf(std::uint16_t Spalten, std::uint32_t Zeilen, std::uint32_t Flags) {
        return Zahl(0xBDE01996U, 4)
            .Zahl(1, 2)
            .Zahl(0, 2)
            .Zahl(24, 4)
            .Zahl(Spalten, 2)
            .Zahl(Zeilen, 4)
            .Zahl(Flags, 4)
            .Zahl(0, 2);
    }
    // Column descriptor up to its property count.
    TBytes& Spalte(std::string_view Name, std::uint16_t Breite, std::uint16_t Typ,
                   std::uint16_t Attribute, std::uint16_t Eigenschaften) {
        return this->Name(Name)
            .Zahl(Breite, 2)
            .Zahl(Typ, 2)
            .Zahl(Attribute, 2)
            .Zahl(Eigenschaften, 2);
    }
    // Property: name, size of one value, type word, then the value bytes as given.
    TBytes& Eigenschaft(std::string_view Name, std::uint16_t Groesse, std::uint16_t Typ,
                        std::string_view Wert) {
        return this->Name(Name).Zahl(Groesse, 2).Zahl(Typ, 2).Roh(Wert);
    }
    // Marks the current end as the first-row offset in the header.
    TBytes& HierBeginnenDieZeilen() {
        const auto Offset = FBytes.size();
        FBytes.at(ErsteZeileStelle) = static_cast<std::uint8_t>(Offset);
        FBytes.at(ErsteZeileStelle + 1) = static_cast<std::uint8_t>(Offset >> 8);
        return *this;
    }
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return FBytes; }
    // Where the next field goes.
    [[nodiscard]] std::size_t Hier() const { return FBytes.size(); }

private:
    std::vector<std::uint8_t> FBytes;
};

std::string Laenge1(std::string_view Text) {
    return std::string(1, static_cast<char>(Text.size())) + std::string(Text);
}

// Two long names as another writer stores them: the first 31 bytes in the descriptor and the
// whole name in FIELDNAME, once with a length prefix and once as the property's plain bytes.
const std::string ZeitnahmeLang = "ZEITNAHME_HANDGESTOPPT_IN_HUNDERTSTELSEKUNDEN";
const std::string WertungLang = "WERTUNG_NACH_DEM_REGELWERK_VON_1988_BIS_2014";

// Seven columns of every kind the reader knows, a change log, properties of every shape, and
// five rows: stored, replaced, modified with unchanged and null values, inserted, deleted.
std::vector<std::uint8_t> Handpaket() {
    TBytes P;
    P.Kopf(7, 5, FlagsMetadatenUndOffset);
    P.Spalte("SORTNR", 2, 0x0001, 0x0010, 0);
    P.Spalte("JAHR", 2, 0x0002, 0x0000, 0);
    P.Spalte("VARW1", 8, 0x0004, 0x0010, 0);
    P.Spalte("NAME", 1, Text1, 0x0010, 1)
        .Eigenschaft("WIDTH", 2, 0x0002, std::string_view("\x50\x00", 2));
    P.Spalte(ZeitnahmeLang.substr(0, 31), 2, Text1, 0x0002, 2)
        .Eigenschaft("WIDTH", 2, 0x0002, std::string_view("\x2C\x01", 2))
        .Eigenschaft("FIELDNAME", 1, Text1, Laenge1(ZeitnahmeLang));
    P.Spalte(WertungLang.substr(0, 31), 1, 0x0001, 0x0000, 1)
        .Eigenschaft("FIELDNAME", static_cast<std::uint16_t>(WertungLang.size()), Text1,
                     WertungLang);
    P.Spalte("ROH", 3, 0x0003, 0x0000, 1).Eigenschaft("XTRA", 3, 0x0003, "xyz");
    P.Zahl(4, 2);
    P.Name("CHANGE_LOG").Zahl(4, 2).Zahl(0x0082, 2).Zahl(12, 4);
    for (const std::uint32_t Zahl : {3U, 2U, 8U, 4U, 0U, 4U, 5U, 0U, 4U, 5U, 0U, 2U}) {
        P.Zahl(Zahl, 4);
    }
    P.Eigenschaft("LCID", 2, 0x0001, std::string_view("\x09\x08", 2));
    P.Eigenschaft("AUTOR", 13, Text1, "Fremdprogramm");
    P.Eigenschaft("KOMMENTAR", 2, Text1, std::string_view("\x05\x00Hallo", 7));
    P.HierBeginnenDieZeilen();
    // Row 1: every value stored.
    P.Zahl(0x00, 1).Zahl(0x00, 1).Zahl(0x00, 1);
    P.Zahl(1, 2).Zahl(2014, 2).Gleitkomma(3190.5).Roh("\x06"
                                                      "Br\xFC"
                                                      "cke");
    P.Zahl(3, 2).Roh("\x80 5").Zahl(0xFB, 1).Roh(std::string_view("a\0b", 3));
    // Row 2: replaced by row 3.
    P.Zahl(0x01, 1).Zahl(0x00, 1).Zahl(0x00, 1);
    P.Zahl(2, 2).Zahl(1999, 2).Gleitkomma(-2.5).Roh("\x03"
                                                    "Alt");
    P.Zahl(2, 2).Roh("F2").Zahl(7, 1).Roh("xyz");
    // Row 3: JAHR null, VARW1 null and unchanged, NAME, the first long column and ROH unchanged.
    P.Zahl(0x08, 1).Zahl(0xB4, 1).Zahl(0x22, 1);
    P.Zahl(3, 2).Zahl(100, 1);
    // Row 4 inserted, row 5 inserted and deleted: only SORTNR stored.
    P.Zahl(0x04, 1).Zahl(0x54, 1).Zahl(0x15, 1).Zahl(4, 2);
    P.Zahl(0x06, 1).Zahl(0x54, 1).Zahl(0x15, 1).Zahl(5, 2);
    return P.Bytes();
}

TEST(HandgeschriebenesPaket, PaketLesenLiestJedesFeldDesLayouts) {
    const TPaket Paket = PaketLesen(Handpaket());

    std::vector<std::string> Namen;
    std::vector<std::uint16_t> Typen;
    for (const TSpalte& Spalte : Paket.Spalten) {
        Namen.push_back(Spalte.Name);
        Typen.push_back(Spalte.Typ);
    }
    EXPECT_EQ(Namen, (std::vector<std::string>{"SORTNR", "JAHR", "VARW1", "NAME", ZeitnahmeLang,
                                               WertungLang, "ROH"}));
    EXPECT_EQ(Typen, (std::vector<std::uint16_t>{1, 2, 4, 0x49, 0x49, 1, 3}));
    EXPECT_EQ(Paket.Spalten[4].Attribute, 0x0002);
    ASSERT_EQ(Paket.Eigenschaften.size(), 4U);
    EXPECT_EQ(Paket.Eigenschaften[3].Name, "KOMMENTAR");

    std::vector<int> Status;
    for (const TZeile& Zeile : Paket.Zeilen) {
        Status.push_back(Zeile.Status);
    }
    EXPECT_EQ(Status, (std::vector<int>{0x00, 0x01, 0x08, 0x04, 0x06}));
    const std::string Roh("a\0b", 3);
    EXPECT_EQ(Paket.Zeilen[0].Werte,
              (std::vector<TWert>{std::int64_t{1}, std::int64_t{2014}, 3190.5,
                                  std::string("Br\xFC"
                                              "cke"),
                                  std::string("\x80 5"), std::int64_t{-5}, Roh}));
    EXPECT_EQ(
        Paket.Zeilen[2].Werte,
        (std::vector<TWert>{std::int64_t{3}, std::monostate{}, std::monostate{}, std::string("Alt"),
                            std::string("F2"), std::int64_t{100}, std::string("xyz")}));
    EXPECT_EQ(
        Paket.Zeilen[4].Werte,
        (std::vector<TWert>{std::int64_t{5}, std::monostate{}, std::monostate{}, std::monostate{},
                            std::monostate{}, std::monostate{}, std::monostate{}}));
}

TEST(HandgeschriebenesPaket, DieTabelleBietetDieAktuellenZeilenMitLangenNamen) {
    TClientDataSet Tabelle;
    Tabelle.LoadFromBytes(Handpaket());
    std::vector<std::int32_t> Sortnr;
    std::vector<std::int32_t> Varw1;
    std::vector<std::u16string> Texte;
    for (Tabelle.First(); !Tabelle.Eof(); Tabelle.Next()) {
        Sortnr.push_back(Tabelle.FeldAlsInteger("sortnr"));
        Varw1.push_back(Tabelle.FeldAlsInteger("VARW1"));
        Texte.push_back(Tabelle.FeldAlsText("NAME") + u"|" + Tabelle.FeldAlsText(ZeitnahmeLang) +
                        u"|" + Tabelle.FeldAlsText(WertungLang));
    }
    EXPECT_EQ(Sortnr, (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(Varw1, (std::vector<std::int32_t>{3190, 0, 0}));
    EXPECT_EQ(Texte, (std::vector<std::u16string>{u"Brücke|€ 5|-5", u"Alt|F2|100", u"||"}));
}

// One column whose 31-byte descriptor name is completed by a FIELDNAME property.
std::vector<std::uint8_t> MitFeldname(std::uint16_t Groesse, std::string_view Wert) {
    TBytes P;
    P.Kopf(1, 1, FlagsMetadaten);
    P.Spalte(ZeitnahmeLang.substr(0, 31), 2, 0x0001, 0, 1)
        .Eigenschaft("FIELDNAME", Groesse, Text1, Wert);
    P.Zahl(0, 2);
    P.Zahl(0, 1).Zahl(0, 1).Zahl(42, 2);
    return P.Bytes();
}

struct TFeldnameFall {
    const char* Form;
    std::uint16_t Groesse;
    std::string Wert;
};

class FeldnameInJederForm : public ::testing::TestWithParam<TFeldnameFall> {};

TEST_P(FeldnameInJederForm, GibtDenLangenNamen) {
    const auto Bytes = MitFeldname(GetParam().Groesse, GetParam().Wert);
    EXPECT_EQ(PaketLesen(Bytes).Spalten.at(0).Name, ZeitnahmeLang) << GetParam().Form;
    TClientDataSet Tabelle;
    Tabelle.LoadFromBytes(Bytes);
    Tabelle.First();
    EXPECT_EQ(Tabelle.FeldAlsInteger(ZeitnahmeLang), 42) << GetParam().Form;
}

const char Laenge = static_cast<char>(ZeitnahmeLang.size());
INSTANTIATE_TEST_SUITE_P(
    Paket, FeldnameInJederForm,
    ::testing::Values(TFeldnameFall{"1 Byte Laenge", 1, std::string(1, Laenge) + ZeitnahmeLang},
                      TFeldnameFall{"2 Byte Laenge", 2, std::string{Laenge, '\0'} + ZeitnahmeLang},
                      TFeldnameFall{"4 Byte Laenge", 4,
                                    std::string{Laenge, '\0', '\0', '\0'} + ZeitnahmeLang},
                      TFeldnameFall{"ohne Laenge", static_cast<std::uint16_t>(ZeitnahmeLang.size()),
                                    ZeitnahmeLang}));

struct TEigenschaftFall {
    const char* Form;
    std::uint16_t Groesse;
    std::uint16_t Typ;
    std::string Wert;
};

// A table property and a column property of the same shape, neither of them known.
std::vector<std::uint8_t> MitFremderEigenschaft(const TEigenschaftFall& Fall) {
    TBytes P;
    P.Kopf(1, 1, FlagsMetadaten);
    P.Spalte("SORTNR", 2, 0x0001, 0, 1).Eigenschaft("FREMD", Fall.Groesse, Fall.Typ, Fall.Wert);
    P.Zahl(1, 2).Eigenschaft("FREMD", Fall.Groesse, Fall.Typ, Fall.Wert);
    P.Zahl(0, 1).Zahl(0, 1).Zahl(7, 2);
    return P.Bytes();
}

class FremdeEigenschaft : public ::testing::TestWithParam<TEigenschaftFall> {};

TEST_P(FremdeEigenschaft, HaeltDieTabelleNichtAuf) {
    const auto Bytes = MitFremderEigenschaft(GetParam());
    const TPaket Paket = PaketLesen(Bytes);
    const std::vector<std::uint8_t> Wert(GetParam().Wert.begin(), GetParam().Wert.end());
    EXPECT_EQ(Paket.Eigenschaften.at(0).Wert, Wert) << GetParam().Form;
    EXPECT_EQ(Paket.Spalten.at(0).Eigenschaften.at(0).Wert, Wert) << GetParam().Form;
    TClientDataSet Tabelle;
    Tabelle.LoadFromBytes(Bytes);
    Tabelle.First();
    EXPECT_EQ(Tabelle.FeldAlsInteger("SORTNR"), 7) << GetParam().Form;
}

INSTANTIATE_TEST_SUITE_P(
    Paket, FremdeEigenschaft,
    ::testing::Values(
        TEigenschaftFall{"feste Laenge", 3, 0x0003, "abc"},
        TEigenschaftFall{"Text ohne Laenge", 10, Text1, "0123456789"},
        TEigenschaftFall{"Text mit 4-Byte-Laenge", 4, Text1, std::string("\x02\0\0\0ok", 6)},
        // "ok" read as a length would be 27503 bytes, more than the packet holds.
        TEigenschaftFall{"kurzer Text ohne Laenge", 2, Text1, "ok"},
        TEigenschaftFall{"leerer Text ohne Laenge", 0, Text1, ""},
        TEigenschaftFall{"Feld", 2, 0x0082, std::string("\x02\0\0\0\x01\0\x02\0", 8)}));

// FIELDNAME names a column only where the descriptor's name has exactly 31 bytes.
TEST(HandgeschriebenesPaket, FeldnameBenenntEinenNamenVonEinunddreissigBytes) {
    const std::string Voll = std::string(31, 'V') + "_UND_MEHR";
    TBytes P;
    P.Kopf(2, 0, FlagsMetadaten);
    P.Spalte(std::string(31, 'V'), 2, 0x0001, 0, 1)
        .Eigenschaft("FIELDNAME", 1, Text1, Laenge1(Voll));
    P.Spalte("KURZ", 2, 0x0001, 0, 1).Eigenschaft("FIELDNAME", 1, Text1, Laenge1("NICHT_GENOMMEN"));
    P.Zahl(0, 2);
    const auto Paket = PaketLesen(P.Bytes());
    EXPECT_EQ(Paket.Spalten.at(0).Name, Voll);
    EXPECT_EQ(Paket.Spalten.at(1).Name, "KURZ");
}

// The descriptor of a longer name keeps 31 bytes when no FIELDNAME property completes it.
TEST(HandgeschriebenesPaket, LangeNamenBehaltenEinunddreissigBytes) {
    TBytes P;
    P.Kopf(1, 0, FlagsMetadaten).Spalte(std::string(40, 'L'), 2, 0x0001, 0, 0).Zahl(0, 2);
    EXPECT_EQ(PaketLesen(P.Bytes()).Spalten.at(0).Name, std::string(31, 'L'));
}

// A packet with a fault and the offset where the fault lies, noted while it was written.
struct TKaputt {
    std::vector<std::uint8_t> Bytes;
    std::size_t Stelle = 0;
};

// Two columns, the first with a long name completed by FIELDNAME, so that every offset after it
// depends on lengths the reader has to take from the bytes.
TBytes ZweiteSpalteNach(std::size_t Zeilen, std::uint32_t Flags) {
    TBytes P;
    P.Kopf(2, static_cast<std::uint32_t>(Zeilen), Flags);
    P.Spalte(ZeitnahmeLang.substr(0, 31), 2, Text1, 0, 2)
        .Eigenschaft("WIDTH", 2, 0x0002, std::string_view("\x2C\x01", 2))
        .Eigenschaft("FIELDNAME", 1, Text1, Laenge1(ZeitnahmeLang));
    return P;
}

TKaputt SpaltentypVariabelUndFeld() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    P.Name("JAHR").Zahl(2, 2);
    const auto Stelle = P.Hier();
    P.Zahl(0x00C1, 2).Zahl(0, 2).Zahl(0, 2).Zahl(0, 2);
    return {P.Bytes(), Stelle};
}

TKaputt EigenschaftstypVariabelUndFeld() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    P.Spalte("JAHR", 2, 0x0002, 0, 1).Name("FREMD").Zahl(2, 2);
    const auto Stelle = P.Hier();
    P.Zahl(0x00C9, 2).Roh("ab").Zahl(0, 2);
    return {P.Bytes(), Stelle};
}

TKaputt GleitkommaMitVierBytes() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    P.Name("VARW1");
    const auto Stelle = P.Hier();
    P.Zahl(4, 2).Zahl(0x0004, 2).Zahl(0, 2).Zahl(0, 2).Zahl(0, 2);
    return {P.Bytes(), Stelle};
}

TKaputt ArraySpalte() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    P.Name("FELD").Zahl(2, 2);
    const auto Stelle = P.Hier();
    P.Zahl(0x0081, 2).Zahl(0, 2).Zahl(0, 2).Zahl(0, 2);
    return {P.Bytes(), Stelle};
}

TKaputt LeererZweiterName() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    const auto Stelle = P.Hier();
    P.Spalte("", 2, 0x0001, 0, 0).Zahl(0, 2);
    return {P.Bytes(), Stelle};
}

// A table property array that claims more elements than the packet holds.
TKaputt FeldEigenschaftUeberDasEnde() {
    auto P = ZweiteSpalteNach(0, FlagsMetadaten);
    P.Spalte("JAHR", 2, 0x0002, 0, 0).Zahl(1, 2);
    P.Name("CHANGE_LOG").Zahl(4, 2).Zahl(0x0082, 2).Zahl(3, 4);
    const auto Stelle = P.Hier();
    P.Zahl(1, 4).Zahl(0, 4);
    return {P.Bytes(), Stelle};
}

// The second row's text claims more bytes than follow.
TKaputt TextUeberDasEnde() {
    auto P = ZweiteSpalteNach(2, FlagsMetadatenUndOffset);
    P.Spalte("JAHR", 2, 0x0002, 0, 0).Zahl(0, 2).HierBeginnenDieZeilen();
    P.Zahl(0, 1)
        .Zahl(0, 1)
        .Roh(std::string("\x03\x00"
                         "Alt",
                         5))
        .Zahl(2014, 2);
    P.Zahl(0, 1).Zahl(0, 1).Zahl(9, 2);
    const auto Stelle = P.Hier();
    P.Roh("Neu").Zahl(2015, 2);
    return {P.Bytes(), Stelle};
}

struct THandfehlerFall {
    const char* Name;
    TKaputt (*Schreiben)();
    TPaketFehlerArt Art;
};

class HandgeschriebenerFehler : public ::testing::TestWithParam<THandfehlerFall> {};

TEST_P(HandgeschriebenerFehler, StehtAnDerGeschriebenenStelle) {
    const TKaputt Kaputt = GetParam().Schreiben();
    const auto Fehler = PaketFehlerVon([&Kaputt] { PaketLesen(Kaputt.Bytes); });
    ASSERT_TRUE(Fehler) << GetParam().Name;
    EXPECT_EQ(Fehler->Art(), GetParam().Art) << GetParam().Name;
    EXPECT_EQ(Fehler->Stelle(), Kaputt.Stelle) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Paket, HandgeschriebenerFehler,
    ::testing::Values(THandfehlerFall{"Spaltentyp", SpaltentypVariabelUndFeld,
                                      TPaketFehlerArt::UngueltigerFeldtyp},
                      THandfehlerFall{"Eigenschaftstyp", EigenschaftstypVariabelUndFeld,
                                      TPaketFehlerArt::UngueltigerFeldtyp},
                      THandfehlerFall{"Gleitkommabreite", GleitkommaMitVierBytes,
                                      TPaketFehlerArt::UngueltigeFeldgroesse},
                      THandfehlerFall{"Array", ArraySpalte, TPaketFehlerArt::ArrayFeld},
                      THandfehlerFall{"leerer Name", LeererZweiterName,
                                      TPaketFehlerArt::LeererFeldname},
                      THandfehlerFall{"Feldeigenschaft", FeldEigenschaftUeberDasEnde,
                                      TPaketFehlerArt::Abgeschnitten},
                      THandfehlerFall{"Text", TextUeberDasEnde, TPaketFehlerArt::Abgeschnitten}));

} // namespace
