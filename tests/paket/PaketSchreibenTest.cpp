/*
 * Checks the binary packet form: packets built in memory go through PaketSchreiben, and the bytes
 * are compared at fixed offsets or handed to PaketLesen and compared with the source. Packets that
 * cannot be represented must fail with a TPaketFehler, whose kind, name and offset are checked
 * through PaketFehlerVon. The tests share no state: each builds its own packet, and most of the
 * invalid ones arrive as parameters of a single test.
 */
#include "tests/paket/PaketFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace PaketFixture;

namespace {

// The header takes 24 bytes: its last number is two bytes wide at offset 22, and the first column
// descriptor follows at 24.
TEST(PaketSchreiben, KopfNachDemFestenLayout) {
    const TPaket Paket{{Ganzzahl16("SORTNR"), Gleitkomma("ID")},
                       {},
                       {Zeile({std::int64_t{1}, 2.0}), Zeile({std::int64_t{3}, 4.0})}};
    const auto Bytes = PaketSchreiben(Paket);
    const std::vector<std::uint8_t> Magic(Bytes.begin(), Bytes.begin() + 4);
    EXPECT_EQ(Magic, (std::vector<std::uint8_t>{0x96, 0x19, 0xE0, 0xBD}));
    EXPECT_EQ(ZahlBei(Bytes, 4, 2), 1U);
    EXPECT_EQ(ZahlBei(Bytes, 6, 2), 0U);
    EXPECT_EQ(ZahlBei(Bytes, 8, 4), 24U);
    EXPECT_EQ(ZahlBei(Bytes, 12, 2), 2U);
    EXPECT_EQ(ZahlBei(Bytes, 14, 4), 2U);
    // This is 3 here and 1 in the next test, where the first row starts too far back for a 16-bit
    // offset; the bit worth 2 goes with that offset.
    EXPECT_EQ(ZahlBei(Bytes, 18, 4), 3U);
    // Each row: status, one bitmap byte, a 2-byte integer and an 8-byte float.
    const std::size_t Zeilengroesse = 1 + 1 + 2 + 8;
    // Rows come last in a packet, so the start of the first is counted back from the end: two rows
    // of 12 bytes, 24 in all.
    EXPECT_EQ(ZahlBei(Bytes, 22, 2), Bytes.size() - 2 * Zeilengroesse);
}

TEST(PaketSchreiben, OhneZeilenOffsetWennErNichtInSechzehnBitPasst) {
    std::vector<std::uint32_t> Protokoll;
    // 6000 entries of three 32-bit numbers make 72000 bytes, which puts the first row past 65535.
    // With a much shorter log the offset would fit and the test would miss its case.
    for (std::uint32_t I = 0; I < 6000; ++I) {
        Protokoll.insert(Protokoll.end(), {I + 1, 0, 4});
    }
    const TPaket Paket{
        {Ganzzahl16("SORTNR")}, {Aenderungen(Protokoll)}, {Zeile({std::int64_t{42}})}};
    const auto Bytes = PaketSchreiben(Paket);
    EXPECT_EQ(ZahlBei(Bytes, 18, 4), 1U);
    EXPECT_EQ(PaketLesen(Bytes).Zeilen.at(0).Werte, (std::vector<TWert>{std::int64_t{42}}));
}

TEST(PaketSchreiben, JedeWertartUeberlebtDenRundweg) {
    std::string AlleOberenBytes;
    for (int Byte = 0x80; Byte <= 0xFF; ++Byte) {
        AlleOberenBytes.push_back(static_cast<char>(Byte));
    }
    // Both ends of the 16-bit range are ordinary values and may not come back as null.
    const auto Minimum = std::int64_t{std::numeric_limits<std::int16_t>::min()};
    const auto Maximum = std::int64_t{std::numeric_limits<std::int16_t>::max()};
    // The change log entry 3, 2, 8 makes row 3, counted from 1, a change of row 2, so row 3 may
    // mark VARW1 as TUnveraendert. The rows also set an empty text against a null, which must stay
    // distinct.
    const TPaket Paket{{Ganzzahl16("SORTNR"), Gleitkomma("VARW1"), Text("NAME", 200)},
                       {Aenderungen({3, 2, 8}), {"LCID", 2, Feldart::Integer, {0x09, 0x08}}},
                       {Zeile({Minimum, 3190.5, AlleOberenBytes}),
                        Zeile({Maximum, -2.5, std::string()}, 0x01),
                        Zeile({std::int64_t{-1}, TUnveraendert{}, std::monostate{}}, 0x08),
                        Zeile({std::monostate{}, 1e300, std::string("\xFC\xE4\x80")}, 0x20)}};
    const auto Gelesen = PaketLesen(PaketSchreiben(Paket));
    EXPECT_EQ(Gelesen.Eigenschaften.size(), 2U);
    EXPECT_EQ(Gelesen.Eigenschaften[1].Wert, Paket.Eigenschaften[1].Wert);
    ASSERT_EQ(Gelesen.Zeilen.size(), Paket.Zeilen.size());
    // Index 2 is left out because its TUnveraendert does not come back as such; it is compared
    // below with the resolved value.
    for (const std::size_t I : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        EXPECT_EQ(Gelesen.Zeilen[I].Status, Paket.Zeilen[I].Status);
        EXPECT_EQ(Gelesen.Zeilen[I].Werte, Paket.Zeilen[I].Werte) << I;
    }
    // VARW1 is taken from the row that was changed, index 1, hence -2.5. The null text stays null:
    // only a value marked unchanged is looked up.
    EXPECT_EQ(Gelesen.Zeilen[2].Werte,
              (std::vector<TWert>{std::int64_t{-1}, -2.5, std::monostate{}}));
}

// A table's text property is set once, however often it is set, and is read from the part before
// the rows: a packet cut off in its rows still names it.
TEST(PaketSchreiben, TabellentextOhneDieZeilen) {
    TPaket Paket{{Text("NAME")},
                 {{"LCID", 2, Feldart::Integer, {0x09, 0x08}}},
                 {Zeile({std::string("Hindernisschwimmen")})}};
    TabellenTextSetzen(Paket, "STAND", "2026-01-01");
    TabellenTextSetzen(Paket, "STAND", "2026-12-17");
    auto Bytes = PaketSchreiben(Paket);
    EXPECT_EQ(PaketLesen(Bytes).Eigenschaften.size(), 2U);
    // The row's text is 18 bytes long, so the cut falls inside it and leaves the properties whole.
    Bytes.resize(Bytes.size() - 5);
    EXPECT_THROW(PaketLesen(Bytes), TPaketFehler);
    EXPECT_EQ(TabellenText(Bytes, "STAND"), "2026-12-17");
    // LCID exists but holds an integer, which gives the same empty result as a missing property.
    // Ten bytes, as used below, end inside the header and throw instead.
    EXPECT_EQ(TabellenText(Bytes, "LCID"), std::nullopt);
    EXPECT_EQ(TabellenText(Bytes, "FEHLT"), std::nullopt);
    EXPECT_THROW(TabellenText(std::span(Bytes).first(10), "STAND"), TPaketFehler);
}

// A descriptor holds 31 bytes of a name; FIELDNAME carries the whole name, also past 255 bytes.
TEST(PaketSchreiben, LangeNamenKommenGanzZurueck) {
    // Two names that share their first 31 bytes would be identical once cut to a descriptor's
    // length.
    const std::string Stamm(31, 'A');
    // A name of exactly 31 bytes still fits the descriptor. The FIELDNAME it brings along is stale
    // and must not replace the name on reading.
    auto Einunddreissig = Ganzzahl16(std::string(31, 'E'));
    Einunddreissig.Eigenschaften.push_back(TextEigenschaft("FIELDNAME", "VERALTET"));
    const TPaket Paket{{Ganzzahl16(Stamm + "_EINS"), Ganzzahl16(Stamm + "_ZWEI"),
                        Ganzzahl16(std::string(300, 'N')), Einunddreissig, Ganzzahl16("KURZ")},
                       {},
                       {Zeile({std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4},
                               std::int64_t{5}})}};
    const auto Bytes = PaketSchreiben(Paket);
    EXPECT_EQ(Bytes.at(24), 31U);
    const auto Gelesen = PaketLesen(Bytes);
    ASSERT_EQ(Gelesen.Spalten.size(), Paket.Spalten.size());
    for (std::size_t I = 0; I < Paket.Spalten.size(); ++I) {
        EXPECT_EQ(Gelesen.Spalten[I].Name, Paket.Spalten[I].Name) << I;
    }
    EXPECT_EQ(Gelesen.Zeilen.at(0).Werte, Paket.Zeilen[0].Werte);
}

// -0.0 == 0.0 is true, so comparing the values would not notice a lost sign; std::signbit does.
TEST(PaketSchreiben, NegativeNullBleibtNegativ) {
    const TPaket Paket{{Gleitkomma("X")}, {}, {Zeile({-0.0})}};
    const auto Wert = std::get<double>(PaketLesen(PaketSchreiben(Paket)).Zeilen[0].Werte[0]);
    EXPECT_TRUE(std::signbit(Wert));
}

// Feld is empty for a fault that belongs to no single name, such as a row with the wrong number of
// values.
struct TUngueltigFall {
    const char* Name;
    TPaket Paket;
    TPaketFehlerArt Art;
    std::string Feld; // the field, property or name the fault is in
};

class UngueltigesPaket : public ::testing::TestWithParam<TUngueltigFall> {};

// The writer's own checks have no offset to name.
TEST_P(UngueltigesPaket, WirdNichtGeschrieben) {
    const auto Fehler = PaketFehlerVon([] { PaketSchreiben(GetParam().Paket); });
    ASSERT_TRUE(Fehler) << GetParam().Name;
    EXPECT_EQ(Fehler->Art(), GetParam().Art) << GetParam().Name;
    EXPECT_EQ(Fehler->Angaben().Name, GetParam().Feld) << GetParam().Name;
    EXPECT_EQ(Fehler->Stelle(), std::nullopt) << GetParam().Name;
}

// Each property is valid by itself, two bytes wide with two bytes of value, so only their number
// can be at fault.
TPaket MitEigenschaften(std::size_t Anzahl) {
    return {{Ganzzahl16("A")}, std::vector<TEigenschaft>(Anzahl, {"E", 2, 1, {1, 2}}), {}};
}

// Several cases sit just past a limit: 256 characters for a one-byte length, 65536 entries for a
// 16-bit count. Keep a single fault per packet, or the order of the writer's checks decides which
// one is reported. The overlong column name is reported under FIELDNAME, the property that would
// have to carry it.
INSTANTIATE_TEST_SUITE_P(
    Paket, UngueltigesPaket,
    ::testing::Values(
        TUngueltigFall{"zu gross",
                       {{Ganzzahl16("A")}, {}, {Zeile({std::int64_t{40000}})}},
                       TPaketFehlerArt::WertPasstNicht,
                       "A"},
        TUngueltigFall{"zu lang",
                       {{Text("T")}, {}, {Zeile({std::string(256, 'x')})}},
                       TPaketFehlerArt::WertPasstNicht,
                       "T"},
        TUngueltigFall{"falsche Art",
                       {{Ganzzahl16("A")}, {}, {Zeile({std::string("1")})}},
                       TPaketFehlerArt::WertartPasstNicht,
                       "A"},
        TUngueltigFall{"Werteanzahl",
                       {{Ganzzahl16("A")}, {}, {Zeile({})}},
                       TPaketFehlerArt::ZeileMitFalscherWertezahl,
                       ""},
        TUngueltigFall{
            "leerer Name", {{Ganzzahl16("")}, {}, {}}, TPaketFehlerArt::LeererFeldname, ""},
        TUngueltigFall{"Feldspalte",
                       {{{"F", 2, Feldart::Integer | Feldart::Feld, 0, {}}}, {}, {}},
                       TPaketFehlerArt::ArrayFeld,
                       "F"},
        TUngueltigFall{"Feldgroesse",
                       {{{"G", 3, Feldart::Integer, 0, {}}}, {}, {}},
                       TPaketFehlerArt::UngueltigeFeldgroesse,
                       "G"},
        TUngueltigFall{"Eigenschaft zu lang",
                       {{Ganzzahl16("A")}, {{"LCID", 2, 1, {1, 2, 3}}}, {}},
                       TPaketFehlerArt::EigenschaftswertPasstNicht,
                       "LCID"},
        TUngueltigFall{"Eigenschaftsname zu lang",
                       {{Ganzzahl16("A")}, {{std::string(256, 'N'), 2, 1, {1, 2}}}, {}},
                       TPaketFehlerArt::NameZuLang,
                       std::string(256, 'N')},
        TUngueltigFall{"Spaltenname zu lang fuer FIELDNAME",
                       {{Ganzzahl16(std::string(65536, 'L'))}, {}, {}},
                       TPaketFehlerArt::EigenschaftZuLang,
                       "FIELDNAME"},
        TUngueltigFall{"zu viele Eigenschaften", MitEigenschaften(65536),
                       TPaketFehlerArt::ZuVieleEigenschaften, ""},
        TUngueltigFall{"zu viele Spalten",
                       {std::vector<TSpalte>(65536, Ganzzahl16("S")), {}, {}},
                       TPaketFehlerArt::ZuVieleFelderOderZeilen,
                       ""}));

// The writer checks a property's value with the reader, which names the offset in that value.
TEST(PaketSchreiben, ZuKurzerEigenschaftswertIstAbgeschnitten) {
    // Anzahl is the two bytes wanted and Grenze the one byte present. A value that is too long
    // gives a different kind, EigenschaftswertPasstNicht.
    const auto Fehler = PaketFehlerVon([] {
        PaketSchreiben({{Ganzzahl16("A")}, {{"LCID", 2, 1, {1}}}, {}});
    });
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::Abgeschnitten);
    EXPECT_EQ(Fehler->Stelle(), 0U);
    EXPECT_EQ(Fehler->Angaben().Anzahl, 2U);
    EXPECT_EQ(Fehler->Angaben().Grenze, 1U);
}

// 65535 bytes is the longest text accepted. The refused call must leave the packet usable, since
// the same one then takes the shorter text and is written without columns or rows.
TEST(PaketSchreiben, ZuLangerTabellentextWirdNichtGesetzt) {
    TPaket Paket;
    const auto Fehler =
        PaketFehlerVon([&Paket] { TabellenTextSetzen(Paket, "STAND", std::string(65536, 's')); });
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::EigenschaftZuLang);
    EXPECT_EQ(Fehler->Angaben().Name, "STAND");
    TabellenTextSetzen(Paket, "STAND", std::string(65535, 's'));
    EXPECT_EQ(TabellenText(PaketSchreiben(Paket), "STAND")->size(), 65535U);
}

} // namespace
