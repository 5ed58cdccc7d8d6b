/*
 * Checks how TClientDataSet opens table packets, walks their current rows and converts stored
 * values to integers and text. Most tests describe a packet in memory, turn it into bytes with
 * PaketSchreiben and load those, so the packet writer, the reader and the dataset are exercised
 * together. After loading, a test calls First before it reads fields and moves on with Next until
 * Eof. Misuse such as a closed dataset, a missing row or an unknown field is checked through the
 * exact error message, which starts with the name of the dataset.
 */
#include "paket/ClientDataSet.h"

#include "paket/Dateiinhalt.h"
#include "tests/paket/PaketFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace PaketFixture;

namespace {

// The table most tests share. Row values must follow this column order and type: double, integer,
// text, double. The empty braces are the packet's properties, which a test can add afterwards.
TPaket Tabelle(std::vector<TZeile> Zeilen) {
    return {{Gleitkomma("ID"), Ganzzahl16("SORTNR"), Text("AK"), Gleitkomma("VARW1")},
            {},
            std::move(Zeilen)};
}

// Takes the way through bytes on purpose, so the packet passes the reader's checks as one from a
// file would. LoadFromPaket skips that way and has its own tests.
TClientDataSet Geoeffnet(const TPaket& Paket) {
    TClientDataSet Datenmenge;
    Datenmenge.LoadFromBytes(PaketSchreiben(Paket));
    return Datenmenge;
}

// Returns a fixed text when nothing is thrown, so a comparison with the expected message fails
// visibly. Only dataset errors are caught; another kind of exception escapes and fails the test.
std::string Fehlermeldung(const std::function<void()>& Aktion) {
    try {
        Aktion();
    } catch (const TDatenmengenFehler& Fehler) {
        return Fehler.what();
    }
    return "kein Fehler";
}

// ID holds the row's index, so the expected list names the surviving status bytes: 0x00, 0x04,
// 0x0C and 0x08. Every row with bit 0x01, 0x02 or 0x20 is left out, even in combination, as 0x05
// and 0x06 show. Bits 0x04 and 0x08 alone do not hide a row.
TEST(ClientDataSet, DurchlaeuftNurAktuelleZeilenInGespeicherterReihenfolge) {
    std::vector<TZeile> Zeilen;
    const std::vector<std::uint8_t> Status = {0x00, 0x01, 0x04, 0x05, 0x0C,
                                              0x0D, 0x06, 0x08, 0x02, 0x20};
    for (std::size_t I = 0; I < Status.size(); ++I) {
        Zeilen.push_back(Zeile(
            {static_cast<double>(I), std::int64_t{1}, "AK " + std::to_string(I), 0.0}, Status[I]));
    }
    auto Datenmenge = Geoeffnet(Tabelle(Zeilen));
    std::vector<std::int32_t> Ids;
    std::vector<std::u16string> Texte;
    for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
        Ids.push_back(Datenmenge.FeldAlsInteger("ID"));
        Texte.push_back(Datenmenge.FeldAlsText("AK"));
    }
    EXPECT_EQ(Ids, (std::vector<std::int32_t>{0, 2, 4, 7}));
    // The texts of the rows left out do not shift those of the rows kept.
    EXPECT_EQ(Texte, (std::vector<std::u16string>{u"AK 0", u"AK 2", u"AK 4", u"AK 7"}));
}

// The first row is hidden by status 0x01 but still supplies values. The second replaces it and
// stores only the new AK; its other fields are marked unchanged and must come from the row it
// replaced.
TEST(ClientDataSet, ZeigtGeaenderteZeilenMitWertenAusDerErsetztenZeile) {
    TPaket Paket = Tabelle({
        Zeile({1.0, std::int64_t{5}, std::string("AK 12"), 3190.0}, 0x01),
        Zeile({TUnveraendert{}, TUnveraendert{}, std::string("AK 13/14"), TUnveraendert{}}, 0x08),
        Zeile({3.0, std::int64_t{7}, std::string("offene AK"), 2948.0}, 0x00),
    });
    // This entry ties the second row to the first, counted from 1. It is what lets the unchanged
    // fields find ID 1, SORTNR 5 and VARW1 3190.
    Paket.Eigenschaften.push_back(Aenderungen({2, 1, 8}));
    auto Datenmenge = Geoeffnet(Paket);

    Datenmenge.First();
    ASSERT_FALSE(Datenmenge.Eof());
    EXPECT_EQ(Datenmenge.FeldAlsInteger("ID"), 1);
    EXPECT_EQ(Datenmenge.FeldAlsInteger("SORTNR"), 5);
    EXPECT_EQ(Datenmenge.FeldAlsText("AK"), u"AK 13/14");
    EXPECT_EQ(Datenmenge.FeldAlsInteger("VARW1"), 3190);
    Datenmenge.Next();
    ASSERT_FALSE(Datenmenge.Eof());
    EXPECT_EQ(Datenmenge.FeldAlsInteger("ID"), 3);
    Datenmenge.Next();
    EXPECT_TRUE(Datenmenge.Eof());
}

struct TRundungsFall {
    double Gespeichert;
    std::int32_t Erwartet;
};

class HalbZurGeradenZahl : public ::testing::TestWithParam<TRundungsFall> {};

// Uses ID because it is a floating-point column, so the value reaches the conversion unrounded.
TEST_P(HalbZurGeradenZahl, GleitkommaAlsInteger) {
    auto Datenmenge =
        Geoeffnet(Tabelle({Zeile({GetParam().Gespeichert, std::int64_t{0}, std::string(), 0.0})}));
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsInteger("ID"), GetParam().Erwartet);
}

// Exact halves go to the even neighbour: 3190.5 gives 3190 but 3191.5 gives 3192, where ordinary
// rounding would give 3191 for the first. Values outside 32 bits stop at the nearest limit instead
// of wrapping, and NaN reads as 0.
INSTANTIATE_TEST_SUITE_P(
    ClientDataSet, HalbZurGeradenZahl,
    ::testing::Values(TRundungsFall{0.5, 0}, TRundungsFall{1.5, 2}, TRundungsFall{-0.5, 0},
                      TRundungsFall{2.5, 2}, TRundungsFall{3.5, 4}, TRundungsFall{-2.5, -2},
                      TRundungsFall{3190.5, 3190}, TRundungsFall{3191.5, 3192},
                      TRundungsFall{135000.0, 135000}, TRundungsFall{-7.4999, -7},
                      TRundungsFall{1e10, std::numeric_limits<std::int32_t>::max()},
                      TRundungsFall{-1e10, std::numeric_limits<std::int32_t>::min()},
                      TRundungsFall{std::nan(""), 0}));

// A null number reads as 0 when asked for as an integer but as empty text, not "0", when asked for
// as text. Callers can thus tell the two apart only through the text.
TEST(ClientDataSet, NullLiestNullUndLeerenText) {
    auto Datenmenge = Geoeffnet(
        Tabelle({Zeile({std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}})}));
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsInteger("SORTNR"), 0);
    EXPECT_EQ(Datenmenge.FeldAlsInteger("VARW1"), 0);
    EXPECT_EQ(Datenmenge.FeldAlsText("AK"), u"");
    EXPECT_EQ(Datenmenge.FeldAlsText("ID"), u"");
}

// The literal is split after \xFC because the following c would otherwise be read as another hex
// digit. Windows-1252 maps 0x80 to the euro sign but assigns nothing to 0x81, which must come
// through as U+0081 rather than as a replacement character.
TEST(ClientDataSet, TextKommtAusWindows1252) {
    auto Datenmenge = Geoeffnet(Tabelle({Zeile({1.0, std::int64_t{1},
                                                std::string("Br\xFC"
                                                            "cke \xE4 \x80 \x81"),
                                                0.0})}));
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsText("AK"), u"Brücke ä € \u0081");
}

// Two columns differ only in case, so the name alone is ambiguous. Any spelling finds the first
// column with 2014, and the second stays reachable under its name with _1 appended, again in any
// case.
TEST(ClientDataSet, NamenOhneRuecksichtAufGrossUndKleinschreibung) {
    const TPaket Paket{{Ganzzahl16("Jahr"), Ganzzahl16("JAHR")},
                       {},
                       {Zeile({std::int64_t{2014}, std::int64_t{1999}})}};
    auto Datenmenge = Geoeffnet(Paket);
    Datenmenge.First();
    for (const char* Name : {"jahr", "JAHR", "Jahr", "jAhR"}) {
        EXPECT_EQ(Datenmenge.FeldAlsInteger(Name), 2014) << Name;
    }
    EXPECT_EQ(Datenmenge.FeldAlsInteger("jahr_1"), 1999);
}

// One stored value with both readings, since the integer may lose what the text keeps.
struct TUmwandlungsFall {
    TWert Wert;
    std::int32_t AlsInteger;
    std::u16string AlsText;
};

class Umwandlung : public ::testing::TestWithParam<TUmwandlungsFall> {};

// The column type follows from the type held in the variant, so each case needs to state only its
// value.
TEST_P(Umwandlung, InIntegerUndText) {
    TSpalte Spalte = std::holds_alternative<std::string>(GetParam().Wert) ? Text("X")
                     : std::holds_alternative<double>(GetParam().Wert)    ? Gleitkomma("X")
                                                                          : Ganzzahl16("X");
    // Widens the integer column to eight bytes; a 16-bit column could not hold the case of 1 <<
    // 40.
    if (std::holds_alternative<std::int64_t>(GetParam().Wert)) {
        Spalte.Breite = 8;
    }
    auto Datenmenge = Geoeffnet({{Spalte}, {}, {Zeile({GetParam().Wert})}});
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsInteger("X"), GetParam().AlsInteger);
    EXPECT_EQ(Datenmenge.FeldAlsText("X"), GetParam().AlsText);
}

// 1 << 40 is clamped as an integer but complete as text. Numbers use a decimal point and drop an
// empty fraction, so 1.0 becomes "1". Text may have surrounding spaces or a plus sign and still be
// read as a number, while its text form keeps them.
INSTANTIATE_TEST_SUITE_P(
    ClientDataSet, Umwandlung,
    ::testing::Values(TUmwandlungsFall{std::int64_t{-42}, -42, u"-42"},
                      TUmwandlungsFall{std::int64_t{1} << 40,
                                       std::numeric_limits<std::int32_t>::max(), u"1099511627776"},
                      TUmwandlungsFall{3190.5, 3190, u"3190.5"}, TUmwandlungsFall{1.0, 1, u"1"},
                      TUmwandlungsFall{std::string(" -17 "), -17, u" -17 "},
                      TUmwandlungsFall{std::string("+8"), 8, u"+8"}));

// The number is found like the name (letter case ignored, first column of that name) and
// reads the same values in every row.
TEST(ClientDataSet, SpaltennummerLiestWieDerName) {
    const TPaket Paket{{Gleitkomma("ID"), Text("Ak"), Ganzzahl16("AK"), Gleitkomma("VARW1")},
                       {},
                       {Zeile({1.0, std::string(" 12"), std::int64_t{7}, 3190.5}),
                        Zeile({2.0, std::string("x"), std::int64_t{8}, 1.0}, 0x01),
                        Zeile({3.0, std::monostate{}, std::int64_t{9}, -2.5})}};
    auto Datenmenge = Geoeffnet(Paket);
    EXPECT_EQ(Datenmenge.Spaltennummer("ak"), 1U);
    EXPECT_EQ(Datenmenge.Spaltennummer("AK_1"), 2U);
    EXPECT_EQ(Datenmenge.Spaltennummer("NAME"), std::nullopt);
    for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
        for (const char* Name : {"ID", "AK", "ak_1", "VARW1"}) {
            const auto Nummer = Datenmenge.Spaltennummer(Name);
            ASSERT_TRUE(Nummer) << Name;
            EXPECT_EQ(Datenmenge.FeldAlsText(*Nummer), Datenmenge.FeldAlsText(Name)) << Name;
            EXPECT_EQ(Datenmenge.FeldAlsInteger(*Nummer), Datenmenge.FeldAlsInteger(Name)) << Name;
        }
    }
    // The loop has run past the last row, so there is none to read. The explicit std::size_t picks
    // the overload by number, because a plain 0 is also a null pointer constant.
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger(std::size_t{0}); }),
              "ClientDataSet1: Kein aktueller Datensatz");
    // Back on a valid row, so that the error comes from the number: 4 is one past the last index,
    // 3.
    Datenmenge.First();
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsText(std::size_t{4}); }),
              "ClientDataSet1: Spaltennummer 4 außerhalb des Bereichs");
    Datenmenge.Close();
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.Spaltennummer("ID"); }),
              "ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar");
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger(std::size_t{0}); }),
              "ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar");
}

// Equal stored texts give one shared object, also when other texts lie between them; it reads as
// FeldAlsText does, numbers and null included. Opening again forgets the texts of the packet
// before.
TEST(ClientDataSet, GleicheTexteTeilenSichEinObjekt) {
    const TPaket Paket{{Text("AK"), Text("NAME"), Gleitkomma("VARW1")},
                       {},
                       {Zeile({std::string("AK 12"), std::string("Retten"), 3190.5}),
                        Zeile({std::string("AK 12"), std::string("Schwimmen"), 1.0}),
                        Zeile({std::string("AK 13"), std::string("Retten"), 2.0}),
                        Zeile({std::monostate{}, std::string("\xe4"), -2.5})}};
    auto Datenmenge = Geoeffnet(Paket);
    std::vector<std::shared_ptr<const std::u16string>> Namen;
    for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
        for (const char* Name : {"AK", "NAME", "VARW1"}) {
            const auto Nummer = Datenmenge.Spaltennummer(Name);
            ASSERT_TRUE(Nummer) << Name;
            const auto Geteilt = Datenmenge.FeldAlsGeteilterText(*Nummer);
            ASSERT_NE(Geteilt, nullptr) << Name;
            EXPECT_EQ(*Geteilt, Datenmenge.FeldAlsText(Name)) << Name;
            EXPECT_EQ(*Datenmenge.FeldAlsGeteilterText(Name), *Geteilt) << Name;
        }
        Namen.push_back(Datenmenge.FeldAlsGeteilterText("NAME"));
    }
    ASSERT_EQ(Namen.size(), 4U);
    EXPECT_EQ(Namen[0], Namen[2]);
    EXPECT_NE(Namen[0], Namen[1]);
    EXPECT_EQ(*Namen[3], u"\u00e4");

    Datenmenge.LoadFromBytes(
        PaketSchreiben({{Text("AK"), Text("NAME"), Gleitkomma("VARW1")},
                        {},
                        {Zeile({std::string("AK 14"), std::string("Retten"), 0.0})}}));
    Datenmenge.First();
    EXPECT_EQ(*Datenmenge.FeldAlsGeteilterText("AK"), u"AK 14");
    // Namen still owns the old object, so its address cannot have been reused and a different
    // pointer really means a new object. The old text must also stay readable after the dataset
    // has loaded another packet.
    EXPECT_NE(Datenmenge.FeldAlsGeteilterText("NAME"), Namen[0]);
    EXPECT_EQ(*Namen[0], u"Retten");
}

// The whole text must be a number; leading digits are not enough, and the message quotes the
// stored value.
TEST(ClientDataSet, TextOhneZahlIstKeinInteger) {
    auto Datenmenge = Geoeffnet({{Text("X")}, {}, {Zeile({std::string("12a")})}});
    Datenmenge.First();
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger("X"); }),
              "ClientDataSet1: '12a' ist kein gültiger Integerwert");
}

// The message repeats the name in the caller's spelling, so 'varm9' stays in lower case although
// the lookup ignores case.
TEST(ClientDataSet, UnbekanntesFeldMitDemGefragtenNamen) {
    auto Datenmenge = Geoeffnet(Tabelle({Zeile({1.0, std::int64_t{1}, std::string(), 0.0})}));
    Datenmenge.First();
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger("varm9"); }),
              "ClientDataSet1: Das Feld 'varm9' wurde nicht gefunden");
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsText("NAME"); }),
              "ClientDataSet1: Das Feld 'NAME' wurde nicht gefunden");
}

// A new dataset starts closed. Even Eof throws then instead of returning true, so a loop over a
// dataset that was never opened cannot pass for an empty table.
TEST(ClientDataSet, GeschlosseneDatenmengeVerweigertJedeOperation) {
    const std::string Meldung =
        "ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar";
    TClientDataSet Datenmenge;
    EXPECT_FALSE(Datenmenge.Active());
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.First(); }), Meldung);
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.Eof(); }), Meldung);
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.Next(); }), Meldung);
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger("ID"); }), Meldung);
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsText("ID"); }), Meldung);
}

// Without a constructor argument the name in messages is ClientDataSet1, as the other tests
// expect; a given name takes its place.
TEST(ClientDataSet, FehlerTragenDenNamenDerDatenmenge) {
    TClientDataSet Datenmenge("Tabelle2");
    EXPECT_EQ(Datenmenge.Name(), "Tabelle2");
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.First(); }),
              "Tabelle2: Operation bei geschlossener Datenmenge nicht ausführbar");
}

// The dataset is open before the first failed load and must be closed after it, so the rows of the
// previous packet cannot be mistaken for new ones. Bad content raises TPaketFehler, while a
// missing file or a directory raises TDateifehler.
TEST(ClientDataSet, FehlerBeimOeffnenLaesstSieGeschlossen) {
    auto Datenmenge = Geoeffnet(Tabelle({}));
    ASSERT_TRUE(Datenmenge.Active());
    const std::vector<std::uint8_t> Kaputt = {0x96, 0x19, 0xE0, 0xBD, 1, 0};
    EXPECT_THROW(Datenmenge.LoadFromBytes(Kaputt), TPaketFehler);
    EXPECT_FALSE(Datenmenge.Active());
    EXPECT_THROW(Datenmenge.LoadFromFile("/gibt/es/nicht.cds"), TDateifehler);
    EXPECT_THROW(Datenmenge.LoadFromFile(std::filesystem::temp_directory_path()), TDateifehler);
    // An empty file cannot be mapped and is read, to the same refusal.
    const auto Leer = std::filesystem::path(::testing::TempDir()) / "paket_leer.cds";
    // The temporary stream creates the empty file and closes it again at the end of this
    // statement.
    std::ofstream{Leer};
    EXPECT_THROW(Datenmenge.LoadFromFile(Leer), TPaketFehler);
    std::filesystem::remove(Leer);
    EXPECT_FALSE(Datenmenge.Active());
}

// The bytes are written in binary mode because newline translation would change them, and the
// temporary stream is closed before the load begins. The file is removed before the first field is
// read, so reading must not depend on its path any more.
TEST(ClientDataSet, LiestEineDatei) {
    const auto Datei = std::filesystem::path(::testing::TempDir()) / "paket_client_dataset.cds";
    const auto Bytes =
        PaketSchreiben(Tabelle({Zeile({754.0, std::int64_t{60}, std::string("AK"), 0.0})}));
    std::ofstream(Datei, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()),
               static_cast<std::streamsize>(Bytes.size()));
    TClientDataSet Datenmenge;
    Datenmenge.LoadFromFile(Datei);
    std::filesystem::remove(Datei);
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsInteger("ID"), 754);
    EXPECT_EQ(Datenmenge.FeldAlsInteger("SORTNR"), 60);
}

// Loading a packet that was already read must give the same view as loading its bytes: the row
// with status 0x02 is skipped, names ignore case, and 3191.5 rounds to the even 3192.
TEST(ClientDataSet, OeffnetEinGelesenesPaketWieSeineBytes) {
    const TPaket Paket = Tabelle({Zeile({1.0, std::int64_t{5}, std::string("AK 12"), 3190.0}, 0x02),
                                  Zeile({2.0, std::int64_t{6}, std::string("AK 13"), 3191.5})});
    TClientDataSet Datenmenge;
    Datenmenge.LoadFromPaket(PaketLesen(PaketSchreiben(Paket)));
    Datenmenge.First();
    EXPECT_EQ(Datenmenge.FeldAlsInteger("sortnr"), 6);
    EXPECT_EQ(Datenmenge.FeldAlsInteger("VARW1"), 3192);
    Datenmenge.Next();
    EXPECT_TRUE(Datenmenge.Eof());
}

// A packet built in memory has not passed the reader's checks.
TEST(ClientDataSet, PaketMitZuKurzerZeileWirdNichtGeoeffnet) {
    auto Datenmenge = Geoeffnet(Tabelle({}));
    const auto Fehler = PaketFehlerVon([&Datenmenge] {
        Datenmenge.LoadFromPaket(Tabelle({Zeile({1.0, std::int64_t{5}, std::string("AK"), 0.0}),
                                          Zeile({1.0, std::int64_t{5}})}));
    });
    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TPaketFehlerArt::TabellenzeileMitFalscherWertezahl);
    EXPECT_EQ(Fehler->Angaben().Zeile, 1U);
    EXPECT_EQ(Fehler->Angaben().Anzahl, 2U);
    EXPECT_EQ(Fehler->Angaben().Grenze, 4U);
    EXPECT_FALSE(Datenmenge.Active());
}

// First is allowed on an empty table and lands directly at the end. The table is open here, so the
// error speaks of a missing record and not of a closed dataset.
TEST(ClientDataSet, HinterDerLetztenZeileGibtEsKeinFeld) {
    auto Datenmenge = Geoeffnet(Tabelle({}));
    Datenmenge.First();
    EXPECT_TRUE(Datenmenge.Eof());
    EXPECT_EQ(Fehlermeldung([&] { Datenmenge.FeldAlsInteger("ID"); }),
              "ClientDataSet1: Kein aktueller Datensatz");
}

} // namespace
