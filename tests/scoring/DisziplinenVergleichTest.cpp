#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using RSBerechnung::DisziplinenVergleich;
using RSBerechnung::TDisziplin;

struct Schluessel {
    std::int32_t Jahr;
    std::u16string Kategorie;
    bool Einzeldisziplin;
    std::int32_t SortNr;
    std::u16string Bezeichnung;
};

TDisziplin Disziplin(const Schluessel& Werte) {
    TDisziplin Ergebnis;
    Ergebnis.SetJahr(Werte.Jahr);
    Ergebnis.SetKategorie(Werte.Kategorie);
    Ergebnis.SetEinzeldisziplin(Werte.Einzeldisziplin);
    Ergebnis.SetSortNr(Werte.SortNr);
    Ergebnis.SetBezeichnung(Werte.Bezeichnung);
    return Ergebnis;
}

// A goes before B; the comparison in the other direction must say the opposite.
struct VorherFall {
    Schluessel A;
    Schluessel B;
};

class DisziplinenVergleichTest : public testing::TestWithParam<VorherFall> {};

TEST_P(DisziplinenVergleichTest, FirstGoesBeforeSecond) {
    const TDisziplin A = Disziplin(GetParam().A);
    const TDisziplin B = Disziplin(GetParam().B);
    EXPECT_EQ(DisziplinenVergleich(A, B), -1);
    EXPECT_EQ(DisziplinenVergleich(B, A), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Schluessel, DisziplinenVergleichTest,
    testing::Values(
        // Later year first, even against every other key.
        VorherFall{{2014, u"DP", false, 99, u"A"}, {2007, u"RW", true, 1, u"Z"}},
        // Category "RW" before "DP", even a team record before an individual one.
        VorherFall{{2007, u"RW", false, 1, u"X"}, {2007, u"DP", true, 1, u"X"}},
        // Individual before team, whatever the sort number.
        VorherFall{{2014, u"RW", true, 57, u"X"}, {2014, u"RW", false, 1, u"X"}},
        // Sort numbers as numbers, not as texts.
        VorherFall{{2014, u"RW", true, 2, u"X"}, {2014, u"RW", true, 10, u"X"}},
        VorherFall{{2014, u"RW", true, -1, u"X"}, {2014, u"RW", true, 0, u"X"}},
        // The greater name first, by code unit: "a" before "Z", the longer before its prefix.
        VorherFall{{2014, u"RW", true, 1, u"B"}, {2014, u"RW", true, 1, u"A"}},
        VorherFall{{2014, u"RW", true, 1, u"a"}, {2014, u"RW", true, 1, u"Z"}},
        VorherFall{{2014, u"RW", true, 1, u"AB"}, {2014, u"RW", true, 1, u"A"}},
        VorherFall{{2014, u"RW", true, 1, u"A"}, {2014, u"RW", true, 1, u""}},
        VorherFall{{2014, u"RW", true, 1, u"\u00c4"}, {2014, u"RW", true, 1, u"Z"}},
        // UTF-16 code units, not code points: U+FFFF is above a surrogate pair's first unit.
        VorherFall{{2014, u"RW", true, 1, u"\uffff"}, {2014, u"RW", true, 1, u"\U0001F600"}}));

TEST(DisziplinenVergleichGleich, EqualKeysCompareAsZeroInEitherOrder) {
    TDisziplin A = Disziplin({2014, u"RW", true, 3, u"50m Retten"});
    TDisziplin B = Disziplin({2014, u"RW", true, 3, u"50m Retten"});
    A.SetAltersklasse(u"AK 12");
    B.SetAltersklasse(u"AK 13/14");
    B.SetBerechnungsArt(4);
    EXPECT_EQ(DisziplinenVergleich(A, B), 0);
    EXPECT_EQ(DisziplinenVergleich(B, A), 0);
    EXPECT_EQ(DisziplinenVergleich(A, A), 0);
}

} // namespace
