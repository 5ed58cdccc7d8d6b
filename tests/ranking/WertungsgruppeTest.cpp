// Groups of disciplines ranked together: their text, their order and finding them by year.
#include "ranking/Wertungsgruppe.h"

#include "Eingebaut.h"

#include <gtest/gtest.h>

namespace {

using RSRangliste::WertungsgruppeText;
using RSRangliste::WertungsgruppeVon;
using RSRanglisteTest::Disziplin;
using RSRanglisteTest::Eingebaut;

// One designation and the three texts expected from the group that WertungsgruppeVon derives from
// it. Gruppe is the designation without the name of the discipline; category, year and kind stay
// in it.
struct TTextFall {
    std::string Bezeichnung;
    std::u16string Gruppe;
    std::u16string Art;          // as a choice names it
    std::u16string Altersklasse; // as a choice names it
};

class WertungsgruppeTextTest : public testing::TestWithParam<TTextFall> {};

TEST_P(WertungsgruppeTextTest, WieDieBezeichnungOhneDisziplinUndWieEineAuswahlSieNennt) {
    // The group comes from a whole discipline, looked up by its long designation. The text
    // functions then work on the group alone, and ArtText needs no more than its Einzel flag.
    const RSRangliste::TWertungsgruppe Gruppe =
        WertungsgruppeVon(Disziplin(GetParam().Bezeichnung));
    EXPECT_EQ(WertungsgruppeText(Gruppe), GetParam().Gruppe);
    EXPECT_EQ(RSRangliste::ArtText(Gruppe.Einzel), GetParam().Art);
    EXPECT_EQ(RSRangliste::AltersklasseText(Gruppe), GetParam().Altersklasse);
}

// The first three designations carry an age class before the star, and it stays in the group text.
// The last two have none: their text ends after the kind, as in "RW1995 -E-", while a choice shows
// "alle Altersklassen" in its place.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WertungsgruppeTextTest,
    testing::Values(TTextFall{"RW2014 -E- AK 12 * 50m Hindernisschwimmen", u"RW2014 -E- AK 12",
                              u"Einzel", u"AK 12"},
                    TTextFall{"RW2014 -M- AK 280+ * 4x25m Rettungsstaffel", u"RW2014 -M- AK 280+",
                              u"Mannschaft", u"AK 280+"},
                    TTextFall{"DP2007 -E- offene AK * 50m Retten einer Puppe",
                              u"DP2007 -E- offene AK", u"Einzel", u"offene AK"},
                    TTextFall{"RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen",
                              u"RW1995 -E-", u"Einzel", u"alle Altersklassen"},
                    TTextFall{"RW1988 -M- 3x50m Rettungsstaffel", u"RW1988 -M-", u"Mannschaft",
                              u"alle Altersklassen"}));

TEST(WertungsgruppenTest, GruppenInDerReihenfolgeDesFenstersMitIhrenDisziplinen) {
    // The input runs against the expected order: 1995 comes first, and Flossenschwimmen stands
    // before Hindernisschwimmen. Groups kept in order of arrival would fail here.
    const std::vector<const RSBerechnung::TDisziplin*> Gemischt = {
        &Disziplin("RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen"),
        &Disziplin("RW2014 -E- AK 12 * 50m Flossenschwimmen"),
        &Disziplin("RW2014 -M- AK 12 * 4x25m Hindernisstaffel"),
        &Disziplin("RW2014 -E- AK 12 * 50m Hindernisschwimmen"),
        &Disziplin("DP2007 -E- offene AK * 50m Retten einer Puppe"),
        &Disziplin("RW2014 -E- AK 13/14 * 100m Hindernisschwimmen")};

    const auto Gruppen = RSRangliste::WertungsgruppenBilden(Gemischt);

    // Six disciplines make five groups because the two individual ones of AK 12 share one. ASSERT
    // ends the test on any other size, before Gruppen[4] is read.
    ASSERT_EQ(Gruppen.size(), 5U);
    // The year decides first, 2014 before 2007 before 1995. Within 2014 both individual groups
    // precede the team group, so AK 13/14 stands before the AK 12 of the teams.
    EXPECT_EQ(WertungsgruppeText(Gruppen[0].Gruppe), u"RW2014 -E- AK 12");
    EXPECT_EQ(WertungsgruppeText(Gruppen[1].Gruppe), u"RW2014 -E- AK 13/14");
    EXPECT_EQ(WertungsgruppeText(Gruppen[2].Gruppe), u"RW2014 -M- AK 12");
    EXPECT_EQ(WertungsgruppeText(Gruppen[3].Gruppe), u"DP2007 -E- offene AK");
    EXPECT_EQ(WertungsgruppeText(Gruppen[4].Gruppe), u"RW1995 -E-");
    ASSERT_EQ(Gruppen[0].Disziplinen.size(), 2U);
    EXPECT_EQ(Gruppen[0].Disziplinen[0]->Bezeichnung(), u"50m Hindernisschwimmen");
    EXPECT_EQ(Gruppen[0].Disziplinen[1]->Bezeichnung(), u"50m Flossenschwimmen");
}

TEST(WertungsgruppenTest, FindetEineAltersklasseEinesJahresOhneRuecksichtAufGrossschreibung) {
    const auto Gruppen = RSRangliste::WertungsgruppenFinden(Eingebaut(), 2014, true, u"ak 12");
    ASSERT_EQ(Gruppen.size(), 1U);
    ASSERT_EQ(Gruppen[0].Disziplinen.size(), 3U);
    EXPECT_EQ(Gruppen[0].Disziplinen[0]->Bezeichnung(), u"50m Hindernisschwimmen");
    EXPECT_EQ(Gruppen[0].Disziplinen[2]->Bezeichnung(), u"50m Flossenschwimmen");

    EXPECT_EQ(RSRangliste::WertungsgruppenFinden(Eingebaut(), 2014, false, u"AK 12")[0]
                  .Disziplinen.size(),
              4U);
    // No match gives an empty result, not an error. std::nullopt asks for disciplines without an
    // age class, and 2014 has no such individual group.
    EXPECT_TRUE(RSRangliste::WertungsgruppenFinden(Eingebaut(), 2014, true, u"AK 99").empty());
    EXPECT_TRUE(RSRangliste::WertungsgruppenFinden(Eingebaut(), 2014, true, std::nullopt).empty());
}

TEST(WertungsgruppenTest, BeideKategorienEinesJahresUndJahreOhneAltersklassen) {
    // The search takes no category, so one age class of one year can give several groups: 2007 has
    // this one under RW and DP, and RW comes first.
    const auto Offen = RSRangliste::WertungsgruppenFinden(Eingebaut(), 2007, true, u"offene AK");
    ASSERT_EQ(Offen.size(), 2U);
    EXPECT_EQ(WertungsgruppeText(Offen[0].Gruppe), u"RW2007 -E- offene AK");
    EXPECT_EQ(WertungsgruppeText(Offen[1].Gruppe), u"DP2007 -E- offene AK");

    // Without age classes all 16 team disciplines of 1995 fall into a single group.
    const auto Alt = RSRangliste::WertungsgruppenFinden(Eingebaut(), 1995, false, std::nullopt);
    ASSERT_EQ(Alt.size(), 1U);
    EXPECT_EQ(WertungsgruppeText(Alt[0].Gruppe), u"RW1995 -M-");
    EXPECT_EQ(Alt[0].Disziplinen.size(), 16U);
}

TEST(WertungsgruppenTest, AltersklassenEinesJahresEinmalInDerReihenfolgeDesFensters) {
    const auto Einzel = RSRangliste::AltersklassenVon(Eingebaut(), 2014, true);
    // An age class listed once per discipline would push the size above 18. The order is not that
    // of the texts either: "offene AK" would then come last, but it stands fifth.
    ASSERT_EQ(Einzel.size(), 18U);
    EXPECT_EQ(Einzel.front(), u"AK 12");
    EXPECT_EQ(Einzel[4], u"offene AK");
    EXPECT_EQ(Einzel.back(), u"AK 85");
    EXPECT_EQ(RSRangliste::AltersklassenVon(Eingebaut(), 2014, false).back(), u"AK 280+");
    EXPECT_TRUE(RSRangliste::AltersklassenVon(Eingebaut(), 1995, true).empty());
}

} // namespace
