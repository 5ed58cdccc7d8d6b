/*
 * Checks how binary packets are read: row values, resolved modifications, column names, and the
 * kind and byte offset of each fault. Most tests describe a packet with the fixture, let
 * PaketSchreiben produce its bytes and read them back with PaketLesen. Fault tests patch or cut
 * those bytes in between and compare the fault that Lesefehler catches. The patched offsets follow
 * from the lengths of the column names and properties, so a change to a sample packet moves them.
 */
#include "tests/paket/PaketFixture.h"

#include <gtest/gtest.h>

using namespace PaketFixture;

namespace {

// Magic (4), two version words (4), header size (4), column count (2) and row count (4) come
// before the flags: 18 bytes.
constexpr std::size_t FlagsOffset = 18;
constexpr std::size_t ZeilenzahlOffset = 14;
// The header ends after the two-byte offset of the first row at 22.
constexpr std::size_t ErsteSpalteOffset = 24;

// Each row needs two values in this order: a number for SORTNR, then a text for NAME.
TPaket ZweiSpalten(std::vector<TZeile> Zeilen, std::vector<TEigenschaft> Eigenschaften = {}) {
    return {{Ganzzahl16("SORTNR"), Text("NAME")}, std::move(Eigenschaften), std::move(Zeilen)};
}

// A TUnveraendert goes out as a mark in the row's bitmap and comes back as the value it stands
// for, or empty when none is found.
TPaket GelesenNachSchreiben(const TPaket& Paket) {
    return PaketLesen(PaketSchreiben(Paket));
}

// Empty when the packet can be read; the packet itself is dropped.
std::optional<TPaketFehler> Lesefehler(const std::vector<std::uint8_t>& Bytes) {
    return PaketFehlerVon([&Bytes] { PaketLesen(Bytes); });
}

struct TStatusFall {
    std::uint8_t Status;
    bool Aktuell;
};

class Zeilenstatus : public ::testing::TestWithParam<TStatusFall> {};

TEST_P(Zeilenstatus, AktuellGenauOhneErsetztGeloeschtFrei) {
    EXPECT_EQ(IstAktuell(GetParam().Status), GetParam().Aktuell);
}

// One of the bits 0x01, 0x02 or 0x20 is enough to make a row not current, whatever else is set:
// 0x0D contains 0x01 and fails, while 0x0C, made of 0x04 and 0x08, passes.
INSTANTIATE_TEST_SUITE_P(Paket, Zeilenstatus,
                         ::testing::Values(TStatusFall{0x00, true}, TStatusFall{0x04, true},
                                           TStatusFall{0x0C, true}, TStatusFall{0x08, true},
                                           TStatusFall{0x01, false}, TStatusFall{0x05, false},
                                           TStatusFall{0x0D, false}, TStatusFall{0x06, false},
                                           TStatusFall{0x02, false}, TStatusFall{0x20, false}));

// Replaced rows are kept too: status 0x05 contains 0x01 and still arrives with its values. -3
// shows that the two stored bytes are read with their sign.
TEST(PaketLesen, LiestJedeGespeicherteZeileMitStatusUndWerten) {
    const auto Paket = GelesenNachSchreiben(ZweiSpalten({
        Zeile({std::int64_t{7}, std::string("Alt")}, 0x05),
        Zeile({std::int64_t{-3}, std::monostate{}}, 0x0C),
    }));
    ASSERT_EQ(Paket.Zeilen.size(), 2U);
    EXPECT_EQ(Paket.Zeilen[0].Status, 0x05);
    EXPECT_EQ(Paket.Zeilen[0].Werte, (std::vector<TWert>{std::int64_t{7}, std::string("Alt")}));
    EXPECT_EQ(Paket.Zeilen[1].Werte, (std::vector<TWert>{std::int64_t{-3}, std::monostate{}}));
}

// Row numbers in the change log count from 1, so {2, 1, 8} sends row 2 to row 1 for its missing
// SORTNR. Row 3 must get "Neu" and not "Erst", which needs row 2 to be looked up before the
// original.
TEST(PaketLesen, UnveraenderteWerteKommenAusDerErsetztenZeile) {
    const auto Paket = GelesenNachSchreiben(ZweiSpalten(
        {
            Zeile({std::int64_t{1}, std::string("Erst")}, 0x01),
            Zeile({TUnveraendert{}, std::string("Neu")}, 0x05),
            Zeile({std::int64_t{9}, TUnveraendert{}}, 0x08),
        },
        {Aenderungen({2, 1, 8, 3, 2, 8})}));
    EXPECT_EQ(Paket.Zeilen[1].Werte, (std::vector<TWert>{std::int64_t{1}, std::string("Neu")}));
    // A chain of two modifications: the third row takes NAME from the second.
    EXPECT_EQ(Paket.Zeilen[2].Werte, (std::vector<TWert>{std::int64_t{9}, std::string("Neu")}));
}

TEST(PaketLesen, NullGewinntGegenUnveraendert) {
    auto Bytes = PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("A")}, 0x01),
                                             Zeile({TUnveraendert{}, TUnveraendert{}}, 0x08)},
                                            {Aenderungen({2, 1, 8})}));
    // Second row: status byte, then the bitmap; set the low bit beside the high bit of SORTNR.
    const auto Bitmap = Bytes.size() - 1;
    // Each column has two bits, the first column the lowest. 0x0A is binary 10 10, both columns
    // unchanged, so the row stores no values and its bitmap is the packet's last byte. 0x0B makes
    // SORTNR's pair 11, unchanged and null at once.
    ASSERT_EQ(Bytes[Bitmap], 0x0A);
    Bytes[Bitmap] = 0x0B;
    const auto Paket = PaketLesen(Bytes);
    EXPECT_EQ(Paket.Zeilen[1].Werte, (std::vector<TWert>{std::monostate{}, std::string("A")}));
}

class KaputtesProtokoll : public ::testing::TestWithParam<std::vector<std::uint32_t>> {};

// A change log that leads nowhere is no fault: the packet is still read, and the value that cannot
// be found stays empty.
TEST_P(KaputtesProtokoll, LaesstUnveraenderteWerteLeer) {
    const auto Paket =
        GelesenNachSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("A")}),
                                          Zeile({TUnveraendert{}, std::string("B")}, 0x08),
                                          Zeile({TUnveraendert{}, std::string("C")}, 0x08)},
                                         {Aenderungen(GetParam())}));
    EXPECT_EQ(Paket.Zeilen[1].Werte[0], TWert{});
    EXPECT_EQ(Paket.Zeilen[2].Werte[0], TWert{});
}

// In order: no log at all; rows 2 and 3 pointing at each other; rows pointing at themselves;
// previous rows 0 and 99, which do not exist among three rows; kinds 4 and 2, which are not the
// modification kind 8 and so give no source; and a row 99 followed by an incomplete triple.
INSTANTIATE_TEST_SUITE_P(Paket, KaputtesProtokoll,
                         ::testing::Values(std::vector<std::uint32_t>{},
                                           std::vector<std::uint32_t>{2, 3, 8, 3, 2, 8},
                                           std::vector<std::uint32_t>{2, 2, 8, 3, 3, 8},
                                           std::vector<std::uint32_t>{2, 0, 8, 3, 99, 8},
                                           std::vector<std::uint32_t>{2, 1, 4, 3, 1, 2},
                                           std::vector<std::uint32_t>{99, 1, 8, 2, 1}));

// Names are compared without regard to case, and a suffixed name must be free as well. JAHR
// collides with Jahr and becomes JAHR_1; jahr_1 now collides with that and becomes jahr_1_1; the
// last jahr finds _1 taken and gets _2.
TEST(PaketLesen, DoppelteNamenBekommenNummern) {
    const auto Paket = GelesenNachSchreiben(
        {{Ganzzahl16("Jahr"), Ganzzahl16("JAHR"), Ganzzahl16("jahr_1"), Ganzzahl16("jahr")},
         {},
         {}});
    std::vector<std::string> Namen;
    for (const auto& Spalte : Paket.Spalten) {
        Namen.push_back(Spalte.Name);
    }
    EXPECT_EQ(Namen, (std::vector<std::string>{"Jahr", "JAHR_1", "jahr_1_1", "jahr_2"}));
}

// The packet that the faults below are made in, as the writer lays it out: the header (24
// bytes); SORTNR's descriptor at 24 (width at 31, type at 33); NAME's at 39 (width at 44) with
// its property WIDTH at 52 (type at 60); no table property (count at 64); the one row at 66, its
// text's length at 70 and the text at 71; 72 bytes in all.
std::vector<std::uint8_t> Musterpaket() {
    auto Bytes = PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("A")})}));
    // These two checks guard the fixed offsets used by the faults below. They are EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(Bytes.size(), 72U);
    EXPECT_EQ(ZahlBei(Bytes, 22, 2), 66U);
    return Bytes;
}

struct TLesefehlerFall {
    const char* Name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*Verderben)(std::vector<std::uint8_t>& Bytes);
    TPaketFehlerArt Art;
    std::size_t Stelle;
};

class BinaererLesefehler : public ::testing::TestWithParam<TLesefehlerFall> {};

// Both readers, the full one and the one that keeps only the current rows, name the same fault
// at the same place.
TEST_P(BinaererLesefehler, NenntArtUndStelle) {
    auto Bytes = Musterpaket();
    GetParam().Verderben(Bytes);
    for (const auto& Fehler : {Lesefehler(Bytes), PaketFehlerVon([&] { ZeilenZaehlen(Bytes); })}) {
        ASSERT_TRUE(Fehler) << GetParam().Name;
        EXPECT_EQ(Fehler->Art(), GetParam().Art) << GetParam().Name;
        EXPECT_EQ(Fehler->Stelle(), GetParam().Stelle) << GetParam().Name;
    }
}

// Stelle is where the failing read or jump was aimed, not where the patch was made. With 20 bytes,
// the four flag bytes at 18 have two left. A header size of 70000, written at 8, is reported as a
// jump to 70000. The huge row count is reported at 66, where the rows begin, before any row is
// read. A text length of 200 at 70 fails at 71, where one byte is left.
INSTANTIATE_TEST_SUITE_P(
    Paket, BinaererLesefehler,
    ::testing::Values(
        TLesefehlerFall{"nur Magic und Version", [](auto& B) { B.resize(6); },
                        TPaketFehlerArt::SprungHinterDasEnde, 8},
        TLesefehlerFall{"Kopf abgeschnitten", [](auto& B) { B.resize(20); },
                        TPaketFehlerArt::Abgeschnitten, 18},
        TLesefehlerFall{"ohne Metadaten", [](auto& B) { B[FlagsOffset] = 2; },
                        TPaketFehlerArt::OhneMetadaten, FlagsOffset},
        TLesefehlerFall{"Kopfgroesse hinter dem Ende", [](auto& B) { ZahlSetzen(B, 8, 70000, 4); },
                        TPaketFehlerArt::SprungHinterDasEnde, 70000},
        TLesefehlerFall{"erster Spaltenname leer", [](auto& B) { B[ErsteSpalteOffset] = 0; },
                        TPaketFehlerArt::LeererFeldname, ErsteSpalteOffset},
        TLesefehlerFall{"zweiter Spaltenname leer", [](auto& B) { B[39] = 0; },
                        TPaketFehlerArt::LeererFeldname, 39},
        TLesefehlerFall{"Spaltentyp variabel und Feld", [](auto& B) { ZahlSetzen(B, 33, 0xC1, 2); },
                        TPaketFehlerArt::UngueltigerFeldtyp, 33},
        TLesefehlerFall{"Eigenschaftstyp variabel und Feld",
                        [](auto& B) { ZahlSetzen(B, 60, 0xC2, 2); },
                        TPaketFehlerArt::UngueltigerFeldtyp, 60},
        TLesefehlerFall{"Laenge aus drei Bytes", [](auto& B) { ZahlSetzen(B, 44, 3, 2); },
                        TPaketFehlerArt::UngueltigeLaengengroesse, 44},
        TLesefehlerFall{"erste Zeile hinter dem Ende", [](auto& B) { ZahlSetzen(B, 22, 60000, 2); },
                        TPaketFehlerArt::SprungHinterDasEnde, 60000},
        TLesefehlerFall{"riesige Zeilenzahl",
                        [](auto& B) { ZahlSetzen(B, ZeilenzahlOffset, 0xFFFFFFFFU, 4); },
                        TPaketFehlerArt::ZeilenPassenNicht, 66},
        TLesefehlerFall{"Text laenger als der Rest", [](auto& B) { B[70] = 200; },
                        TPaketFehlerArt::Abgeschnitten, 71}));

// Either version word above 3 is enough. The text reader then finds no XML in the binary bytes,
// and its fault has no byte offset.
TEST(PaketLesen, VersionUeberDreiGehtAnDenTextleser) {
    for (const std::size_t VersionOffset : {std::size_t{4}, std::size_t{6}}) {
        auto Bytes = PaketSchreiben(ZweiSpalten({}));
        ZahlSetzen(Bytes, VersionOffset, 4, 2);
        const auto Fehler = Lesefehler(Bytes);
        ASSERT_TRUE(Fehler) << VersionOffset;
        EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::XmlUnpassend) << VersionOffset;
        EXPECT_EQ(Fehler->Stelle(), std::nullopt) << VersionOffset;
    }
}

// The counterpart to the test above: version 9 would send a packet with the usual magic to the
// text reader, but after 0xABCD the row is still read as binary.
TEST(PaketLesen, KurzeMagicLiestOhneBlickAufDieVersion) {
    auto Bytes = PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{5}, std::string("x")})}));
    ZahlSetzen(Bytes, 0, 0xABCD, 4);
    ZahlSetzen(Bytes, 4, 9, 2);
    EXPECT_EQ(PaketLesen(Bytes).Zeilen.at(0).Werte[0], TWert{std::int64_t{5}});
}

// Every cut through a binary packet is found where the bytes end: a value read from there with
// no byte left but those before the cut, or an offset beyond the cut. Fewer bytes than the magic
// are no binary packet.
TEST(PaketLesen, JedesAbgeschnitteneStueckWirdAmEndeAbgewiesen) {
    const auto Bytes =
        PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("Eins")}, 0x01),
                                    Zeile({TUnveraendert{}, std::monostate{}}, 0x08)},
                                   {Aenderungen({2, 1, 8})}));
    // The uncut packet must be readable, or the faults below would prove nothing about the cuts.
    ASSERT_NO_THROW(PaketLesen(Bytes));
    for (std::size_t Laenge = 0; Laenge < Bytes.size(); ++Laenge) {
        const std::vector<std::uint8_t> Anfang(Bytes.begin(),
                                               Bytes.begin() + static_cast<std::ptrdiff_t>(Laenge));
        const auto Fehler = Lesefehler(Anfang);
        ASSERT_TRUE(Fehler) << Laenge;
        // XmlUnpassend carries no place; its branch does not use the 0.
        const auto Stelle = Fehler->Stelle().value_or(0);
        const auto Rest = Fehler->Angaben().Grenze;
        switch (Fehler->Art()) {
        case TPaketFehlerArt::XmlUnpassend:
            EXPECT_LT(Laenge, 4U);
            break;
        case TPaketFehlerArt::SprungHinterDasEnde:
            EXPECT_GT(Stelle, Laenge);
            // For a jump Grenze is the packet's whole length, not what is left after Stelle.
            EXPECT_EQ(Rest, Laenge);
            break;
        case TPaketFehlerArt::Abgeschnitten:
            // The failed read starts at Stelle and the bytes left reach exactly to the cut: cut at
            // 20, the flags at 18 leave 2, and 18 + 2 = 20.
            EXPECT_EQ(Stelle + Rest, Laenge) << Fehler->what();
            // A read that would still fit must not be refused.
            EXPECT_GT(Fehler->Angaben().Anzahl, Rest) << Fehler->what();
            break;
        case TPaketFehlerArt::ZeilenPassenNicht:
            EXPECT_EQ(Stelle + Rest, Laenge) << Fehler->what();
            break;
        default:
            // Another kind would mean that the cut was taken for wrong content instead of a
            // missing end.
            ADD_FAILURE() << Laenge << ": " << Fehler->what();
        }
    }
}

// Without columns every row is a single status byte, yet each would cost a row in memory.
TEST(PaketLesen, ZeilenOhneSpaltenZaehlenGegenDieGrenze) {
    auto Bytes = PaketSchreiben({{}, {}, {}});
    // 4194305 rows, one more than 2^22.
    const std::uint32_t Zeilen = (1U << 22) + 1;
    ZahlSetzen(Bytes, ZeilenzahlOffset, Zeilen, 4);
    // One real byte for each claimed row, so that the check whether the rows fit passes and the
    // limit on values is what stops the reader.
    Bytes.resize(Bytes.size() + Zeilen, 0x00);
    const auto Fehler = Lesefehler(Bytes);
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::ZuVieleWerte);
    EXPECT_EQ(Fehler->Stelle(), 26U); // after the header and the table properties' count
}

TEST(PaketLesen, ZeilenZaehlenHaeltKeineZeile) {
    auto Bytes = PaketSchreiben({{}, {}, {}});
    // 1048576 rows of one status byte each.
    const std::uint32_t Zeilen = 1U << 20;
    ZahlSetzen(Bytes, ZeilenzahlOffset, Zeilen, 4);
    Bytes.resize(Bytes.size() + Zeilen, 0x02); // deleted
    // The one current row stands last, so a count of 1 shows that the walk reached the end.
    Bytes.back() = 0x04;                       // inserted
    const TZeilenzahlen Zahlen = ZeilenZaehlen(Bytes);
    EXPECT_EQ(Zahlen.Gespeichert, Zeilen);
    EXPECT_EQ(Zahlen.Aktuell, 1U);
}

// Type 3 with size 3 is read as three plain bytes. The zero byte must survive, hence the explicit
// length; without it the string would end after "a".
TEST(PaketLesen, UnbekannteArtKommtAlsRoheBytes) {
    const TSpalte Roh{"ROH", 3, 0x03, 0, {}};
    const auto Paket = GelesenNachSchreiben({{Roh}, {}, {Zeile({std::string("a\0b", 3)})}});
    EXPECT_EQ(Paket.Zeilen[0].Werte[0], TWert{std::string("a\0b", 3)});
}

struct TSpaltenFall {
    std::uint16_t Typ;
    std::uint16_t Breite;
    TPaketFehlerArt Art;
    // Width faults point at 26 and the array type at 28, because the name X takes two bytes after
    // 24: its length and the letter.
    std::size_t Stelle;   // the descriptor's width at 26 or its type word at 28
    // Empty for a wrong length size, whose message names no field.
    const char* Feldname; // as the message names it
};

class NichtLesbareSpalte : public ::testing::TestWithParam<TSpaltenFall> {};

TEST_P(NichtLesbareSpalte, WirdAnIhrerBeschreibungAbgewiesen) {
    // The packet has no rows, so the column's description alone must cause the fault.
    auto Bytes = PaketSchreiben({{Ganzzahl16("X")}, {}, {}});
    ZahlSetzen(Bytes, ErsteSpalteOffset + 2, GetParam().Breite, 2);
    ZahlSetzen(Bytes, ErsteSpalteOffset + 4, GetParam().Typ, 2);
    const auto Fehler = Lesefehler(Bytes);
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), GetParam().Art);
    EXPECT_EQ(Fehler->Stelle(), GetParam().Stelle);
    EXPECT_EQ(Fehler->Angaben().Name, GetParam().Feldname);
}

// For 0x01, 0x02 and 0x04 the width is the size of the value itself, and 3, 8 and 4 bytes are
// refused. For 0x49, text of variable length, the same word gives the size of the length prefix,
// which is why 3 is a different kind of fault there.
INSTANTIATE_TEST_SUITE_P(
    Paket, NichtLesbareSpalte,
    ::testing::Values(TSpaltenFall{0x81, 2, TPaketFehlerArt::ArrayFeld, 28, "X"},
                      TSpaltenFall{0x01, 3, TPaketFehlerArt::UngueltigeFeldgroesse, 26, "X"},
                      TSpaltenFall{0x02, 8, TPaketFehlerArt::UngueltigeFeldgroesse, 26, "X"},
                      TSpaltenFall{0x04, 4, TPaketFehlerArt::UngueltigeFeldgroesse, 26, "X"},
                      TSpaltenFall{0x49, 3, TPaketFehlerArt::UngueltigeLaengengroesse, 26, ""}));

} // namespace
