// The built-in multi-event counts, generated from table/mehrkampf.csv, and their look-up.
#include "table/Mehrkampf.h"

#include "Tabellenquellen.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace {

using RSBerechnung::TDisziplin;

TDisziplin Disziplin(std::u16string Kategorie, std::int32_t Jahr, bool Einzel,
                     std::u16string Altersklasse) {
    TDisziplin Ergebnis;
    Ergebnis.SetKategorie(std::move(Kategorie));
    Ergebnis.SetJahr(Jahr);
    Ergebnis.SetEinzeldisziplin(Einzel);
    Ergebnis.SetAltersklasse(std::move(Altersklasse));
    return Ergebnis;
}

TEST(MehrkampfTest, EingebauteTabelleHatJedeZeileDerQuelleGenauEinmal) {
    const auto Tabelle = RSTabelle::EingebauteMehrkampfTabelle();
    EXPECT_EQ(Tabelle.size(), 528U);
    std::set<std::tuple<std::int32_t, bool, std::u16string_view>> Schluessel;
    for (const RSTabelle::TMehrkampfEintrag& Eintrag : Tabelle) {
        EXPECT_TRUE(Schluessel.emplace(Eintrag.Jahr, Eintrag.Einzel, Eintrag.Altersklasse).second);
        EXPECT_GE(Eintrag.Jahr, 2007);
        EXPECT_LE(Eintrag.Jahr, RSTabelleTest::Tabellenquellen().NeuestesJahr);
        EXPECT_TRUE(Eintrag.Anzahl == 3 || Eintrag.Anzahl == 4);
    }
}

struct TAnzahlFall {
    std::u16string Kategorie;
    std::int32_t Jahr;
    bool Einzel;
    std::u16string Altersklasse;
    std::optional<std::int32_t> Anzahl;
};

class MehrkampfAnzahlTest : public testing::TestWithParam<TAnzahlFall> {};

TEST_P(MehrkampfAnzahlTest, NachJahrArtUndAltersklasse) {
    const TAnzahlFall& Fall = GetParam();
    EXPECT_EQ(RSTabelle::MehrkampfAnzahl(
                  Disziplin(Fall.Kategorie, Fall.Jahr, Fall.Einzel, Fall.Altersklasse)),
              Fall.Anzahl);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MehrkampfAnzahlTest,
    testing::Values(TAnzahlFall{u"RW", 2014, true, u"AK 12", 3},
                    TAnzahlFall{u"RW", 2014, true, u"offene AK", 3},
                    TAnzahlFall{u"RW", 2014, false, u"AK 12", 4},
                    TAnzahlFall{u"RW", 2014, false, u"AK 240", 3},
                    TAnzahlFall{u"RW", 2014, false, u"AK 280+", 3},
                    TAnzahlFall{u"RW", 2010, true, u"Senioren", 3},
                    TAnzahlFall{u"RW", 2010, false, u"Senioren", 4},
                    TAnzahlFall{u"RW", 2026, false, u"AK 200", 4},
                    // No entry: every discipline counts.
                    TAnzahlFall{u"RW", 1995, true, u"nicht relevant", std::nullopt},
                    TAnzahlFall{u"RW", 2006, true, u"offene AK", std::nullopt},
                    TAnzahlFall{u"RW", 2014, true, u"ak 12", std::nullopt},
                    // The rulebook's counts hold for its own championships only.
                    TAnzahlFall{u"DP", 2007, true, u"offene AK", std::nullopt}));

} // namespace
