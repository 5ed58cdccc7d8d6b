// Which table rspunkte reads: the window's table file beside its real path, else the built-in
// table; --tabelle eingebaut asks for the built-in table.
#include "Programmlauf.h"
#include "Tabellenquellen.h"
#include "paket/Textkodierung.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

const std::string Erste2014 = "0\tRW2014 -E- AK 12 * 50m Hindernisschwimmen\n";

std::size_t Zeilen(const std::string& Text) {
    return static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n'));
}

// The first line of "disziplinen" on the table file: the sources' first discipline in the
// window's order, which is the newest year's.
std::string ErsteDerTabellendatei() {
    const RSBerechnung::TDisziplinenListe& Quellen = RSTabelleTest::Tabellenquellen().Disziplinen;
    return "0\t" + RSPaket::Utf16ZuUtf8(Quellen.Items(0).BezeichnungLang()) + '\n';
}

// A program folder as installed: rspunkte and the window's table file, and a link to the program
// in another folder.
class TabellenwahlTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Programmordner);
        std::filesystem::create_directories(Ordner.Pfad("bin"));
        std::filesystem::copy_file(RSPUNKTE_PFAD, Programmordner / "rspunkte");
        std::filesystem::copy_file(TESSARO_TABELLENDATEI, Programmordner / "tessaro.cds");
        std::filesystem::create_symlink("../lib/tessaro/rspunkte", Verweis);
    }

    TTempOrdner Ordner;
    std::filesystem::path Programmordner = Ordner.Pfad("lib/tessaro");
    std::filesystem::path Verweis = Ordner.Pfad("bin/rspunkte");
};

TEST_F(TabellenwahlTest, OhneAngabeDieTabellendateiNebenDemEchtenProgramm) {
    const TLauf Lauf = Rspunkte({"disziplinen"}, Verweis);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Zeilen(Lauf.Ausgabe), RSTabelleTest::Tabellenquellen().Zeilen);
    EXPECT_EQ(Lauf.Ausgabe.rfind(ErsteDerTabellendatei(), 0), 0U) << Lauf.Ausgabe.substr(0, 200);

    const TLauf Punkte =
        Rspunkte({"punkte", "RW2026 -M- AK 12 * 4x50m Hindernisstaffel", "5:42,95"}, Verweis);
    ASSERT_EQ(Punkte.ExitCode, 0) << Punkte.Fehler;
    EXPECT_NE(Punkte.Ausgabe.find("Punkte (w/m):          350,15 / 333,33\n"), std::string::npos)
        << Punkte.Ausgabe;
}

TEST_F(TabellenwahlTest, EingebautWaehltDieEingebauteTabelle) {
    const TLauf Lauf = Rspunkte({"disziplinen", "--tabelle", "eingebaut"}, Verweis);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Zeilen(Lauf.Ausgabe), 754U);
    EXPECT_EQ(Lauf.Ausgabe.rfind(Erste2014, 0), 0U);
}

TEST_F(TabellenwahlTest, HilfeNenntDieGefundeneTabellendatei) {
    const TLauf Lauf = Rspunkte({"--help"}, Verweis);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::string Datei = std::filesystem::canonical(Programmordner / "tessaro.cds").string();
    EXPECT_NE(Lauf.Ausgabe.find("\nDateien:\n  Tabelle ohne --tabelle: " + Datei +
                                ", die Tabellendatei des Fensters, gefunden neben rspunkte."),
              std::string::npos)
        << Lauf.Ausgabe;
}

// The window would report a broken table file; so does rspunkte, and the built-in table stays at
// hand.
TEST_F(TabellenwahlTest, UnlesbareTabellendateiWirdGemeldet) {
    DateiSchreiben(Programmordner / "tessaro.cds", "kein Tabellenpaket");
    const TLauf Lauf = Rspunkte({"disziplinen"}, Verweis);
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("tessaro.cds“ kann nicht geladen werden"), std::string::npos)
        << Lauf.Fehler;
    EXPECT_EQ(Rspunkte({"disziplinen", "--tabelle", "eingebaut"}, Verweis).ExitCode, 0);
}

// The working folder of the started program, set for the lifetime of this object.
class TArbeitsordner {
public:
    explicit TArbeitsordner(const std::filesystem::path& Ordner)
        : FVorher(std::filesystem::current_path()) {
        std::filesystem::current_path(Ordner);
    }
    ~TArbeitsordner() { std::filesystem::current_path(FVorher); }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

private:
    std::filesystem::path FVorher;
};

TEST(Tabellenwahl, EineDateiNamensEingebautHeisstPunktSchraegstrichEingebaut) {
    const TTempOrdner Ordner;
    std::filesystem::copy_file(TESSARO_TABELLENDATEI, Ordner.Pfad("eingebaut"));
    const TArbeitsordner Arbeitsordner(Ordner.Pfad(""));

    const TLauf Wort = Rspunkte({"disziplinen", "--tabelle", "eingebaut"});
    EXPECT_EQ(Zeilen(Wort.Ausgabe), 754U) << Wort.Fehler;
    const TLauf Datei = Rspunkte({"disziplinen", "--tabelle", "./eingebaut"});
    EXPECT_EQ(Zeilen(Datei.Ausgabe), RSTabelleTest::Tabellenquellen().Zeilen) << Datei.Fehler;
}

// Built where no table file lies beside it, rspunkte reads the built-in table and says so.
TEST(Tabellenwahl, OhneTabellendateiNebenDemProgrammDieEingebaute) {
    const TLauf Lauf = Rspunkte({"--help"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("Tabelle ohne --tabelle: die eingebaute Tabelle (1988–2014); "
                                "neben " +
                                std::filesystem::canonical(RSPUNKTE_PFAD).string() +
                                " liegt keine Tabellendatei des Fensters (tessaro.cds)."),
              std::string::npos)
        << Lauf.Ausgabe;
    EXPECT_EQ(Rspunkte({"disziplinen"}).Ausgabe.rfind(Erste2014, 0), 0U);
}

} // namespace
} // namespace RSKommandozeileTest
