// The one reader of whole input files: its bytes, and a German message naming the file for each
// way it can fail.
#include "paket/Dateiinhalt.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using RSPaket::TDateifehler;
using RSPaket::TDateiinhalt;

// Binary mode keeps "\r\n" and the byte count as given on any platform. The stream is a temporary
// that closes at the end of its statement, so the file is complete before its path is returned.
std::filesystem::path Datei(const std::string& Name, const std::string& Inhalt) {
    const auto Pfad = std::filesystem::path(::testing::TempDir()) / Name;
    std::ofstream(Pfad, std::ios::binary) << Inhalt;
    return Pfad;
}

// Returns the fault's text, or "gelesen" when the constructor throws nothing. An exception of
// another type leaves the helper and fails the test.
std::string Meldung(const std::filesystem::path& Pfad, std::size_t Hoechstgroesse) {
    try {
        TDateiinhalt{Pfad, Hoechstgroesse};
    } catch (const TDateifehler& Fehler) {
        return Fehler.what();
    }
    return "gelesen";
}

TEST(Dateiinhalt, BytesUndTextDerGanzenDatei) {
    const auto Pfad = Datei("dateiinhalt.csv", "a;b\r\nü\n");
    // The limit is inclusive: 3 + 2 + 2 + 1 = 8 bytes, with ü taking two in UTF-8.
    const TDateiinhalt Inhalt(Pfad, 8);
    EXPECT_EQ(Inhalt.Text(), "a;b\r\nü\n");
    EXPECT_EQ(Inhalt.Bytes().size(), 8U);
    EXPECT_EQ(TDateiinhalt(Datei("dateiinhalt_leer.csv", ""), 0).Text(), "");
}

TEST(Dateiinhalt, OrdnerFehlendeUndZuGrosseDateiNennenDieDatei) {
    const auto Ordner = std::filesystem::temp_directory_path();
    EXPECT_EQ(Meldung(Ordner, 1), "Datei „" + Ordner.string() + "“ ist ein Ordner, keine Datei.");
    EXPECT_EQ(Meldung("/gibt/es/nicht.csv", 1),
              "Datei „/gibt/es/nicht.csv“ kann nicht gelesen werden: No such file or directory.");
    // One byte over 1 MiB; the same file passes below with a limit of 2 MiB.
    const auto Gross = Datei("dateiinhalt_gross.csv", std::string((std::size_t{1} << 20) + 1, 'x'));
    EXPECT_EQ(Meldung(Gross, std::size_t{1} << 20),
              "Datei „" + Gross.string() + "“ ist größer als 1 MiB.");
    EXPECT_EQ(Meldung(Gross, std::size_t{2} << 20), "gelesen");
}

} // namespace
