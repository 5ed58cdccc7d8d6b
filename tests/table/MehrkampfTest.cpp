// The built-in multi-event rules, generated from table/mehrkampf-regeln.csv, and their look-up.
#include "table/Mehrkampf.h"

#include "paket/Dateiinhalt.h"
#include "paket/Textkodierung.h"
#include "table/CsvLeser.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using RSTabelle::TMehrkampfRegel;

// Counts the records of the CSV source by reading them with the same reader type to the end, so
// the expected number of rules follows the file and is not a constant to maintain here. Records
// with an empty raw text, such as blank lines, add nothing.
std::size_t ZeilenDerQuelle() {
    const RSPaket::TDateiinhalt Quelle(TESSARO_MEHRKAMPF_REGELN_CSV, std::size_t{1} << 20);
    RSTabelle::TCsvLeser Leser(Quelle.Text(), ',');
    RSTabelle::TCsvDatensatz Datensatz;
    std::size_t Zeilen = 0;
    while (Leser.Naechster(Datensatz)) {
        Zeilen += Datensatz.Roh.empty() ? 0 : 1;
    }
    // The subtraction is unsigned, so it relies on the source holding at least its header record.
    return Zeilen - 1; // the header
}

TEST(MehrkampfTest, JedeZeileDerQuelleGenauEinmalUndInSichStimmig) {
    const auto Regeln = RSTabelle::EingebauteMehrkampfRegeln();
    EXPECT_EQ(Regeln.size(), ZeilenDerQuelle());
    // The category is not part of this key: year, individual or team, and age class alone must
    // identify a rule. The age class is held as a view, so the set must not outlive the text of
    // the rules.
    std::set<std::tuple<std::int32_t, bool, std::u16string_view>> Schluessel;
    for (const TMehrkampfRegel& Regel : Regeln) {
        const std::string Wer = std::to_string(Regel.Jahr) + " " +
                                RSPaket::Utf16ZuUtf8(Regel.Altersklasse) +
                                (Regel.Einzel ? " Einzel" : " Mannschaft");
        // emplace reports false in second when the key is already present, which is how a
        // duplicate rule shows up.
        EXPECT_TRUE(Schluessel.emplace(Regel.Jahr, Regel.Einzel, Regel.Altersklasse).second) << Wer;
        // A maximum of 0 stands for no stated maximum, so both upper-bound checks let it pass.
        // Otherwise neither the required starts nor the number of counted results may exceed it,
        // as in 3 counted, 3 to 4 starts.
        EXPECT_TRUE(Regel.HoechstStarts == 0 || Regel.MindestStarts <= Regel.HoechstStarts) << Wer;
        EXPECT_TRUE(Regel.HoechstStarts == 0 || Regel.Anzahl <= Regel.HoechstStarts) << Wer;
        // Points can only go into the sum if the rule lists some.
        EXPECT_TRUE(!Regel.HlwInSumme || !Regel.Hlw.empty()) << Wer;
    }
}

struct TRegelFall {
    std::u16string Kategorie;
    std::int32_t Jahr;
    bool Einzel;
    std::u16string Altersklasse;
    // Anzahl, MindestStarts, HoechstStarts, HLW points in hundredths, in the sum; empty: no rule.
    std::optional<
        std::tuple<std::int32_t, std::int32_t, std::int32_t, std::vector<std::int32_t>, bool>>
        Regel;
};

class MehrkampfRegelTest : public testing::TestWithParam<TRegelFall> {};

TEST_P(MehrkampfRegelTest, NachKategorieJahrArtUndAltersklasse) {
    const TRegelFall& Fall = GetParam();
    const TMehrkampfRegel* Regel =
        RSTabelle::MehrkampfRegel(Fall.Kategorie, Fall.Jahr, Fall.Einzel, Fall.Altersklasse);
    // Must be an ASSERT: on a mismatch it leaves the test before either the null pointer or the
    // empty optional is dereferenced below.
    ASSERT_EQ(Regel != nullptr, Fall.Regel.has_value());
    if (Regel != nullptr) {
        // Copies the points into a vector so that the tuples compare element by element, and one
        // failure shows the whole rule.
        EXPECT_EQ(std::make_tuple(Regel->Anzahl, Regel->MindestStarts, Regel->HoechstStarts,
                                  std::vector<std::int32_t>(Regel->Hlw.begin(), Regel->Hlw.end()),
                                  Regel->HlwInSumme),
                  *Fall.Regel);
    }
}

// In hundredths: 20000 is 200.00 points.
const std::vector<std::int32_t> Hlw200{0, 20000};
const std::vector<std::int32_t> Hlw800{0, 20000, 40000, 60000, 80000};

// The 1992 case and the last two differ on purpose: the first finds a rule whose numbers are all
// 0, the others must give a null pointer.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MehrkampfRegelTest,
    testing::Values(TRegelFall{u"RW", 2014, true, u"AK 12", {{3, 1, 3, {}, false}}},
                    // Choice classes: 3 to 4 of 6 offered, the best 3 count; HLW until 2015.
                    TRegelFall{u"RW", 2012, true, u"offene AK", {{3, 3, 4, Hlw200, true}}},
                    TRegelFall{u"RW", 2015, false, u"AK 13/14", {{4, 1, 4, Hlw800, true}}},
                    TRegelFall{u"RW", 2016, true, u"offene AK", {{3, 3, 4, {}, false}}},
                    TRegelFall{u"RW", 2020, true, u"AK 15/16", {{3, 1, 4, {}, false}}},
                    TRegelFall{u"RW", 2014, false, u"AK 240", {{3, 1, 3, {}, false}}},
                    // DM 1998: every part must be swum; 1999: the open class counts all four.
                    TRegelFall{u"RW", 1995, true, u"Jugend", {{3, 3, 3, {0, 50000}, true}}},
                    TRegelFall{u"RW", 1995, false, u"Offen", {{4, 4, 4, {0, 50000, 100000}, true}}},
                    TRegelFall{u"RW", 1999, true, u"offene AK", {{4, 1, 4, Hlw200, true}}},
                    // Letter case does not matter; an empty value of the rules reads 0.
                    TRegelFall{u"RW", 2014, true, u"ak 12", {{3, 1, 3, {}, false}}},
                    TRegelFall{u"RW", 1992, true, u"Jugend", {{0, 0, 0, {}, false}}},
                    // No rule: a class the rules do not know, and the Deutschlandpokal.
                    TRegelFall{u"RW", 1995, true, u"nicht relevant", std::nullopt},
                    TRegelFall{u"DP", 2007, true, u"offene AK", std::nullopt}));

// Comparing vectors makes the order count: an alphabetical list would start with Jugend, not
// Schüler. A year without individual rules gives an empty list, not an error.
TEST(MehrkampfTest, AltersklassenEinesJahresInDerReihenfolgeDerRegeln) {
    EXPECT_EQ(RSTabelle::MehrkampfAltersklassen(1995, true),
              (std::vector<std::u16string_view>{u"Schüler", u"Jugend", u"Junioren", u"Offen",
                                                u"Senioren"}));
    EXPECT_TRUE(RSTabelle::MehrkampfAltersklassen(2005, true).empty());
}

} // namespace
