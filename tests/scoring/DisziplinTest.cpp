/*
 * Checks the record of a single discipline through its setters and getters: what a new one holds,
 * how its numbered variables are kept for each gender, and how its long designation is put
 * together. Every test fills a record of its own, so nothing passes from one to the next and their
 * order is free. The long designation has no setter here; it follows from category, year, kind,
 * age class and short designation.
 */
#include "scoring/RSDisziplinen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using RSBerechnung::TBerechnungsVariablen;
using RSBerechnung::TDisziplin;

TEST(DisziplinTest, NewRecordIsEmpty) {
    const TDisziplin Record;
    EXPECT_EQ(Record.SortNr(), 0);
    EXPECT_EQ(Record.Jahr(), 0);
    EXPECT_EQ(Record.BerechnungsArt(), 0);
    EXPECT_TRUE(Record.Altersklasse().empty());
    EXPECT_TRUE(Record.Bezeichnung().empty());
    EXPECT_TRUE(Record.Kategorie().empty());
    EXPECT_TRUE(Record.Formel().empty());
    EXPECT_FALSE(Record.Einzeldisziplin());
    // Variables count from 1, so the loop has to include Anzahl itself or the last one would go
    // unchecked.
    for (int Index = 1; Index <= TBerechnungsVariablen::Anzahl; ++Index) {
        EXPECT_EQ(Record.VariablenW(Index), 0) << Index;
        EXPECT_EQ(Record.VariablenM(Index), 0) << Index;
    }
}

TEST(DisziplinTest, VariablesAreKeptPerGenderAndIndex) {
    TDisziplin Record;
    for (int Index = 1; Index <= TBerechnungsVariablen::Anzahl; ++Index) {
        // The offsets give each variable its own value, 101 to 109 and 201 to 209, so a mixed-up
        // gender or a shifted index shows. Writing all of them before reading also reveals one
        // that overwrites another.
        Record.SetVariablenW(Index, 100 + Index);
        Record.SetVariablenM(Index, 200 + Index);
    }
    for (int Index = 1; Index <= TBerechnungsVariablen::Anzahl; ++Index) {
        EXPECT_EQ(Record.VariablenW(Index), 100 + Index) << Index;
        EXPECT_EQ(Record.VariablenM(Index), 200 + Index) << Index;
    }
}

// Outside 1 to 9 nothing is written and 0 is read, without throwing.
TEST(DisziplinTest, VariableIndexOutsideRangeIsIgnored) {
    TDisziplin Record;
    for (const int Index : {-1, 0, 10}) {
        Record.SetVariablenW(Index, 7);
        Record.SetVariablenM(Index, 7);
        EXPECT_EQ(Record.VariablenW(Index), 0) << Index;
        EXPECT_EQ(Record.VariablenM(Index), 0) << Index;
    }
    // Reading 0 outside the range does not yet prove that nothing was written. This pass shows
    // that no 7 landed in one of the valid variables.
    for (int Index = 1; Index <= TBerechnungsVariablen::Anzahl; ++Index) {
        EXPECT_EQ(Record.VariablenW(Index), 0) << Index;
        EXPECT_EQ(Record.VariablenM(Index), 0) << Index;
    }
}

// The first five fields go into the record; the last two are what it must answer, the flag
// deciding whether the age class appears in the long text.
struct BezeichnungFall {
    std::u16string Kategorie;
    int Jahr;
    bool Einzeldisziplin;
    std::u16string Altersklasse;
    std::u16string Bezeichnung;
    bool Altersklassenabhaengig;
    std::u16string BezeichnungLang;
};

class BezeichnungLangTest : public testing::TestWithParam<BezeichnungFall> {};

TEST_P(BezeichnungLangTest, BuildsDesignation) {
    const BezeichnungFall& Fall = GetParam();
    TDisziplin Record;
    Record.SetKategorie(Fall.Kategorie);
    Record.SetJahr(Fall.Jahr);
    Record.SetEinzeldisziplin(Fall.Einzeldisziplin);
    Record.SetAltersklasse(Fall.Altersklasse);
    Record.SetBezeichnung(Fall.Bezeichnung);
    EXPECT_EQ(Record.IstAltersklassenabhaengig(), Fall.Altersklassenabhaengig);
    EXPECT_EQ(Record.BezeichnungLang(), Fall.BezeichnungLang);
}

// Age class and star drop out when the class is empty or exactly "nicht relevant". The comparison
// is exact: a capital N or a trailing space makes it an ordinary class, and with the space two
// blanks stand before the star.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, BezeichnungLangTest,
    testing::Values(BezeichnungFall{u"RW", 2014, true, u"AK 12", u"50m Hindernisschwimmen", true,
                                    u"RW2014 -E- AK 12 * 50m Hindernisschwimmen"},
                    BezeichnungFall{u"RW", 1995, false, u"nicht relevant", u"4x50m Rettungsstaffel",
                                    false, u"RW1995 -M- 4x50m Rettungsstaffel"},
                    BezeichnungFall{u"DP", 2007, true, u"offene AK", u"50m Retten einer Puppe",
                                    true, u"DP2007 -E- offene AK * 50m Retten einer Puppe"},
                    BezeichnungFall{u"RW", 2014, true, u"", u"X", false, u"RW2014 -E- X"},
                    BezeichnungFall{u"RW", 2014, true, u"Nicht relevant", u"X", true,
                                    u"RW2014 -E- Nicht relevant * X"},
                    BezeichnungFall{u"RW", 2014, true, u"nicht relevant ", u"X", true,
                                    u"RW2014 -E- nicht relevant  * X"},
                    BezeichnungFall{u"RW", 2014, false, u"Senioren", u"Gr\u00fcn", true,
                                    u"RW2014 -M- Senioren * Gr\u00fcn"}));

} // namespace
