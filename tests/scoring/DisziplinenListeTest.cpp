/*
 * Checks the list that holds the disciplines: appending, access by index, sorting with a given
 * comparison, and records that keep their address throughout. Small records differing only in the
 * sort keys go in through Add, and the resulting order is read back as long designations or single
 * keys. Sorting happens only when Sort is called, and the list takes its order entirely from the
 * comparison passed to it.
 */
#include "scoring/RSDisziplinen.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using RSBerechnung::DisziplinenVergleich;
using RSBerechnung::TDisziplin;
using RSBerechnung::TDisziplinenListe;

// The short designation is the same for all and the age class stays empty, so the long text shows
// just category, year and kind, as in "RW2014 -E- X". The sort number is not visible in it.
TDisziplin Disziplin(std::int32_t Jahr, std::u16string Kategorie, bool Einzeldisziplin,
                     std::int32_t SortNr) {
    TDisziplin Ergebnis;
    Ergebnis.SetJahr(Jahr);
    Ergebnis.SetKategorie(std::move(Kategorie));
    Ergebnis.SetEinzeldisziplin(Einzeldisziplin);
    Ergebnis.SetSortNr(SortNr);
    Ergebnis.SetBezeichnung(u"X");
    return Ergebnis;
}

std::vector<std::u16string> Bezeichnungen(const TDisziplinenListe& Liste) {
    std::vector<std::u16string> Ergebnis;
    Ergebnis.reserve(static_cast<std::size_t>(Liste.Count()));
    for (int Index = 0; Index < Liste.Count(); ++Index) {
        Ergebnis.push_back(Liste.Items(Index).BezeichnungLang());
    }
    return Ergebnis;
}

// The older year is added first, the reverse of the chooser order, so the test would notice an Add
// that sorts.
TEST(DisziplinenListeTest, KeepsRecordsInAppendOrder) {
    TDisziplinenListe Liste;
    EXPECT_EQ(Liste.Count(), 0);
    Liste.Add(Disziplin(1988, u"RW", false, 1));
    Liste.Add(Disziplin(2014, u"DP", true, 2));
    EXPECT_EQ(Liste.Count(), 2);
    EXPECT_EQ(Bezeichnungen(Liste),
              (std::vector<std::u16string>{u"RW1988 -M- X", u"DP2014 -E- X"}));
}

// The window and the searches keep references to records while the list grows and is sorted.
TEST(DisziplinenListeTest, RecordsStayInPlaceWhileTheListGrowsSortsAndMoves) {
    TDisziplinenListe Liste;
    Liste.Add(Disziplin(1988, u"RW", true, 1));
    const TDisziplin& Erste = Liste.Items(0);
    // Adds 111 more records, 1989 to 2099, enough growth to expose storage that relocates its
    // elements and would leave the reference Erste dangling.
    for (std::int32_t Jahr = 1989; Jahr < 2100; ++Jahr) {
        Liste.Add(Disziplin(Jahr, u"RW", true, 1));
    }
    Liste.Sort(DisziplinenVergleich);
    const TDisziplinenListe Verschoben = std::move(Liste);
    // The latest year sorts first, so 1988 has moved from index 0 to the last one. Comparing
    // addresses proves it is the same object and not an equal copy, even after the list itself was
    // moved.
    EXPECT_EQ(&Verschoben.Items(Verschoben.Count() - 1), &Erste);
    EXPECT_EQ(Erste.Jahr(), 1988);
}

TEST(DisziplinenListeTest, IndexOutsideListThrows) {
    TDisziplinenListe Liste;
    Liste.Add(Disziplin(2014, u"RW", true, 1));
    const TDisziplinenListe& Gelesen = Liste;
    // With one record, 1 is the first index past the end. The const reference makes the second
    // call use read-only access, which must check its bounds too.
    EXPECT_THROW(Liste.Items(1), std::out_of_range);
    EXPECT_THROW(Gelesen.Items(-1), std::out_of_range);
}

TEST(DisziplinenListeTest, SortsIntoChooserOrder) {
    TDisziplinenListe Liste;
    Liste.Add(Disziplin(1988, u"RW", false, 1));
    Liste.Add(Disziplin(2014, u"DP", true, 1));
    Liste.Add(Disziplin(2014, u"RW", true, 10));
    Liste.Add(Disziplin(2007, u"RW", false, 3));
    Liste.Add(Disziplin(2014, u"RW", false, 1));
    Liste.Add(Disziplin(2014, u"RW", true, 2));
    Liste.Sort(DisziplinenVergleich);
    EXPECT_EQ(Bezeichnungen(Liste),
              (std::vector<std::u16string>{u"RW2014 -E- X", u"RW2014 -E- X", u"RW2014 -M- X",
                                           u"DP2014 -E- X", u"RW2007 -M- X", u"RW1988 -M- X"}));
    // The first two long texts are equal, so only the sort numbers tell these records apart: 2
    // comes before 10, although 10 was added first.
    EXPECT_EQ(Liste.Items(0).SortNr(), 2);
    EXPECT_EQ(Liste.Items(1).SortNr(), 10);
}

TEST(DisziplinenListeTest, SortUsesTheGivenComparison) {
    TDisziplinenListe Liste;
    Liste.Add(Disziplin(2014, u"RW", true, 1));
    Liste.Add(Disziplin(1988, u"RW", true, 1));
    Liste.Add(Disziplin(2007, u"RW", true, 1));
    // A negative result puts A first, so the difference of the years sorts upwards, opposite to
    // DisziplinenVergleich. 2014 - 1988 = 26 is positive and puts 1988 in front.
    Liste.Sort([](const TDisziplin& A, const TDisziplin& B) { return A.Jahr() - B.Jahr(); });
    EXPECT_EQ(Liste.Items(0).Jahr(), 1988);
    EXPECT_EQ(Liste.Items(1).Jahr(), 2007);
    EXPECT_EQ(Liste.Items(2).Jahr(), 2014);
}

TEST(DisziplinenListeTest, ShortListsStayUnchanged) {
    TDisziplinenListe Leer;
    Leer.Sort(DisziplinenVergleich);
    EXPECT_EQ(Leer.Count(), 0);

    TDisziplinenListe Einzeln;
    Einzeln.Add(Disziplin(2014, u"RW", true, 1));
    Einzeln.Sort(DisziplinenVergleich);
    EXPECT_EQ(Bezeichnungen(Einzeln), std::vector<std::u16string>{u"RW2014 -E- X"});
}

} // namespace
