#include "tests/paket/PaketFixture.h"

#include <gtest/gtest.h>

using namespace PaketFixture;

namespace {

constexpr std::size_t FlagsOffset = 18;
constexpr std::size_t ZeilenzahlOffset = 14;
constexpr std::size_t ErsteSpalteOffset = 24;

TPaket ZweiSpalten(std::vector<TZeile> Zeilen, std::vector<TEigenschaft> Eigenschaften = {}) {
    return {{Ganzzahl16("SORTNR"), Text("NAME")}, std::move(Eigenschaften), std::move(Zeilen)};
}

TPaket GelesenNachSchreiben(const TPaket& Paket) {
    return PaketLesen(PaketSchreiben(Paket));
}

std::string Fehlermeldung(const std::vector<std::uint8_t>& Bytes) {
    try {
        PaketLesen(Bytes);
    } catch (const TPaketFehler& Fehler) {
        return Fehler.what();
    }
    return "kein Fehler";
}

struct TStatusFall {
    std::uint8_t Status;
    bool Aktuell;
};

class Zeilenstatus : public ::testing::TestWithParam<TStatusFall> {};

TEST_P(Zeilenstatus, AktuellGenauOhneErsetztGeloeschtFrei) {
    EXPECT_EQ(IstAktuell(GetParam().Status), GetParam().Aktuell);
}

INSTANTIATE_TEST_SUITE_P(Paket, Zeilenstatus,
                         ::testing::Values(TStatusFall{0x00, true}, TStatusFall{0x04, true},
                                           TStatusFall{0x0C, true}, TStatusFall{0x08, true},
                                           TStatusFall{0x01, false}, TStatusFall{0x05, false},
                                           TStatusFall{0x0D, false}, TStatusFall{0x06, false},
                                           TStatusFall{0x02, false}, TStatusFall{0x20, false}));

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
    ASSERT_EQ(Bytes[Bitmap], 0x0A);
    Bytes[Bitmap] = 0x0B;
    const auto Paket = PaketLesen(Bytes);
    EXPECT_EQ(Paket.Zeilen[1].Werte, (std::vector<TWert>{std::monostate{}, std::string("A")}));
}

class KaputtesProtokoll : public ::testing::TestWithParam<std::vector<std::uint32_t>> {};

TEST_P(KaputtesProtokoll, LaesstUnveraenderteWerteLeer) {
    const auto Paket =
        GelesenNachSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("A")}),
                                          Zeile({TUnveraendert{}, std::string("B")}, 0x08),
                                          Zeile({TUnveraendert{}, std::string("C")}, 0x08)},
                                         {Aenderungen(GetParam())}));
    EXPECT_EQ(Paket.Zeilen[1].Werte[0], TWert{});
    EXPECT_EQ(Paket.Zeilen[2].Werte[0], TWert{});
}

INSTANTIATE_TEST_SUITE_P(Paket, KaputtesProtokoll,
                         ::testing::Values(std::vector<std::uint32_t>{},
                                           std::vector<std::uint32_t>{2, 3, 8, 3, 2, 8},
                                           std::vector<std::uint32_t>{2, 2, 8, 3, 3, 8},
                                           std::vector<std::uint32_t>{2, 0, 8, 3, 99, 8},
                                           std::vector<std::uint32_t>{2, 1, 4, 3, 1, 2},
                                           std::vector<std::uint32_t>{99, 1, 8, 2, 1}));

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

TEST(PaketLesen, OhneMetadatenFlagKeinePaket) {
    auto Bytes = PaketSchreiben(ZweiSpalten({}));
    Bytes[FlagsOffset] = 2;
    EXPECT_EQ(Fehlermeldung(Bytes), "Datapacket contains no meta data.");
}

TEST(PaketLesen, LeererSpaltennameWirdAbgewiesen) {
    auto Bytes = PaketSchreiben(ZweiSpalten({}));
    Bytes[ErsteSpalteOffset] = 0;
    EXPECT_EQ(Fehlermeldung(Bytes), "Field name can't be null, datapacket may be corrupted");
}

TEST(PaketLesen, VariableLaengeUndFeldZugleichIstUngueltig) {
    auto Bytes = PaketSchreiben({{Text("T")}, {}, {}});
    const std::size_t TypOffset = ErsteSpalteOffset + 1 + 1 + 2;
    ASSERT_EQ(ZahlBei(Bytes, TypOffset, 2), 0x49U);
    ZahlSetzen(Bytes, TypOffset, 0xC9, 2);
    EXPECT_EQ(Fehlermeldung(Bytes), "Invalid field type.");
}

TEST(PaketLesen, VersionUeberDreiGehtAnDenTextleser) {
    for (const std::size_t VersionOffset : {std::size_t{4}, std::size_t{6}}) {
        auto Bytes = PaketSchreiben(ZweiSpalten({}));
        ZahlSetzen(Bytes, VersionOffset, 4, 2);
        EXPECT_EQ(Fehlermeldung(Bytes), "Mismatch in datapacket.") << VersionOffset;
    }
}

TEST(PaketLesen, KurzeMagicLiestOhneBlickAufDieVersion) {
    auto Bytes = PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{5}, std::string("x")})}));
    ZahlSetzen(Bytes, 0, 0xABCD, 4);
    ZahlSetzen(Bytes, 4, 9, 2);
    EXPECT_EQ(PaketLesen(Bytes).Zeilen.at(0).Werte[0], TWert{std::int64_t{5}});
}

TEST(PaketLesen, JedesAbgeschnitteneStueckWirdAbgewiesen) {
    const auto Bytes =
        PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("Eins")}, 0x01),
                                    Zeile({TUnveraendert{}, std::monostate{}}, 0x08)},
                                   {Aenderungen({2, 1, 8})}));
    ASSERT_NO_THROW(PaketLesen(Bytes));
    for (std::size_t Laenge = 0; Laenge < Bytes.size(); ++Laenge) {
        const std::vector<std::uint8_t> Anfang(Bytes.begin(),
                                               Bytes.begin() + static_cast<std::ptrdiff_t>(Laenge));
        EXPECT_THROW(PaketLesen(Anfang), TPaketFehler) << Laenge;
    }
}

TEST(PaketLesen, RiesigeZeilenzahlWirdOhneAnlegenAbgewiesen) {
    auto Bytes = PaketSchreiben(ZweiSpalten({Zeile({std::int64_t{1}, std::string("A")})}));
    ZahlSetzen(Bytes, ZeilenzahlOffset, 0xFFFFFFFFU, 4);
    EXPECT_THROW(PaketLesen(Bytes), TPaketFehler);
}

// Without columns every row is a single status byte, yet each would cost a row in memory.
TEST(PaketLesen, ZeilenOhneSpaltenZaehlenGegenDieGrenze) {
    auto Bytes = PaketSchreiben({{}, {}, {}});
    const std::uint32_t Zeilen = (1U << 22) + 1;
    ZahlSetzen(Bytes, ZeilenzahlOffset, Zeilen, 4);
    Bytes.resize(Bytes.size() + Zeilen, 0x00);
    EXPECT_EQ(Fehlermeldung(Bytes), "Datapacket holds too many values.");
}

TEST(PaketLesen, ZeilenZaehlenHaeltKeineZeile) {
    auto Bytes = PaketSchreiben({{}, {}, {}});
    const std::uint32_t Zeilen = 1U << 20;
    ZahlSetzen(Bytes, ZeilenzahlOffset, Zeilen, 4);
    Bytes.resize(Bytes.size() + Zeilen, 0x02); // deleted
    Bytes.back() = 0x04;                       // inserted
    const TZeilenzahlen Zahlen = ZeilenZaehlen(Bytes);
    EXPECT_EQ(Zahlen.Gespeichert, Zeilen);
    EXPECT_EQ(Zahlen.Aktuell, 1U);
}

TEST(PaketLesen, UnbekannteArtKommtAlsRoheBytes) {
    const TSpalte Roh{"ROH", 3, 0x03, 0, {}};
    const auto Paket = GelesenNachSchreiben({{Roh}, {}, {Zeile({std::string("a\0b", 3)})}});
    EXPECT_EQ(Paket.Zeilen[0].Werte[0], TWert{std::string("a\0b", 3)});
}

struct TSpaltenFall {
    std::uint16_t Typ;
    std::uint16_t Breite;
};

class NichtLesbareSpalte : public ::testing::TestWithParam<TSpaltenFall> {};

TEST_P(NichtLesbareSpalte, WirdAbgewiesen) {
    auto Bytes = PaketSchreiben({{Ganzzahl16("X")}, {}, {}});
    ZahlSetzen(Bytes, ErsteSpalteOffset + 2, GetParam().Breite, 2);
    ZahlSetzen(Bytes, ErsteSpalteOffset + 4, GetParam().Typ, 2);
    EXPECT_THROW(PaketLesen(Bytes), TPaketFehler);
}

INSTANTIATE_TEST_SUITE_P(Paket, NichtLesbareSpalte,
                         ::testing::Values(TSpaltenFall{0x81, 2}, TSpaltenFall{0x01, 3},
                                           TSpaltenFall{0x02, 8}, TSpaltenFall{0x04, 4},
                                           TSpaltenFall{0x49, 3}));

} // namespace
