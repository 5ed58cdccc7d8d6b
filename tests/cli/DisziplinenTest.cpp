// rspunkte disziplinen on the built-in table: the window's order, filters and the JSON form.
#include "Programmlauf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace RSKommandozeileTest {
namespace {

// Splits at line breaks; a final newline adds no empty last entry, so the size is the number of
// lines.
std::vector<std::string> Zeilen(const std::string& Text) {
    std::vector<std::string> Ergebnis;
    std::istringstream Strom(Text);
    for (std::string Zeile; std::getline(Strom, Zeile);) {
        Ergebnis.push_back(Zeile);
    }
    return Ergebnis;
}

// A line is number, tab and designation; the numbers count from 0, so 754 lines end at 753.
TEST(DisziplinenTest, ListetDieEingebauteTabelleInDerReihenfolgeDesFensters) {
    const TLauf Lauf = Rspunkte({"disziplinen"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::vector<std::string> Liste = Zeilen(Lauf.Ausgabe);
    ASSERT_EQ(Liste.size(), 754U);
    EXPECT_EQ(Liste.front(), "0\tRW2014 -E- AK 12 * 50m Hindernisschwimmen");
    EXPECT_EQ(Liste.back(), "753\tRW1988 -M- 3x50m Rettungsstaffel");
}

// A table file named like the executable beside it is the window's way; rspunkte ignores it.
TEST(DisziplinenTest, DateiNebenDemProgrammErsetztDieEingebauteTabelleNicht) {
    const TTempOrdner Ordner;
    const std::filesystem::path Kopie = Ordner.Pfad("rspunkte");
    std::filesystem::copy_file(RSPUNKTE_PFAD, Kopie);
    // This text is no table package, so a program that read it could not go on to print the 754
    // disciplines.
    DateiSchreiben(Ordner.Pfad("rspunkte.cds"), "kein Tabellenpaket");

    const TLauf Lauf = Rspunkte({"disziplinen"}, Kopie);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::vector<std::string> Liste = Zeilen(Lauf.Ausgabe);
    ASSERT_EQ(Liste.size(), 754U);
    EXPECT_EQ(Liste.front(), "0\tRW2014 -E- AK 12 * 50m Hindernisschwimmen");
    // The export is run from the copy as well, since it too depends on which table is loaded.
    const TLauf Export =
        Rspunkte({"tabelle", "export", "--csv", "-o", Ordner.Pfad("export.csv").string()}, Kopie);
    EXPECT_EQ(Export.ExitCode, 0) << Export.Fehler;
}

// Argumente follow the command name. Anzahl is exact, so a change to the built-in table can mean
// new counts in the rows below.
struct TFilter {
    std::vector<std::string> Argumente;
    std::size_t Anzahl;
    std::string Enthalten; // every listed designation contains it
};

class DisziplinenFilterTest : public testing::TestWithParam<TFilter> {};

// Filtering must not renumber the disciplines. The test reads the number before the tab and
// expects the line at that index of the unfiltered list to be identical.
TEST_P(DisziplinenFilterTest, BehaeltDieNummernDerGanzenListe) {
    std::vector<std::string> Argumente = {"disziplinen"};
    Argumente.insert(Argumente.end(), GetParam().Argumente.begin(), GetParam().Argumente.end());
    const TLauf Lauf = Rspunkte(Argumente);
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::vector<std::string> Gefiltert = Zeilen(Lauf.Ausgabe);
    EXPECT_EQ(Gefiltert.size(), GetParam().Anzahl);
    const std::vector<std::string> Alle = Zeilen(Rspunkte({"disziplinen"}).Ausgabe);
    for (const std::string& Zeile : Gefiltert) {
        EXPECT_NE(Zeile.find(GetParam().Enthalten), std::string::npos) << Zeile;
        const std::size_t Nummer = std::stoul(Zeile.substr(0, Zeile.find('\t')));
        // ASSERT leaves the test here, since an index past the end would be undefined behaviour in
        // the next line.
        ASSERT_LT(Nummer, Alle.size());
        EXPECT_EQ(Alle[Nummer], Zeile);
    }
}

// Two filters must both hold: the year 2014 alone leaves 106 lines, together with "ak 85" only 3.
// The search ignores case, for umlauts too, so RÜCKENLAGE finds Rückenlage-Beinschlag. A year
// without disciplines, such as 2005, gives an empty list with exit code 0, not an error.
INSTANTIATE_TEST_SUITE_P(
    Filter, DisziplinenFilterTest,
    testing::Values(TFilter{{"--jahr", "2014"}, 106, "RW2014 "},
                    // Decimal as in result lists, not octal: 02014 is 2014.
                    TFilter{{"--jahr", "02014"}, 106, "RW2014 "},
                    TFilter{{"--jahr", "2007"}, 64, "2007 "},
                    TFilter{{"--suche", "line throw"}, 2, "Line Throw"},
                    TFilter{
                        {"--suche", "RÜCKENLAGE", "--jahr", "1999"}, 1, "Rückenlage-Beinschlag"},
                    TFilter{{"--jahr", "2014", "--suche", "ak 85"}, 3, "AK 85"},
                    TFilter{{"--jahr", "2005"}, 0, ""}));

TEST(DisziplinenTest, JsonTraegtAlleFelderEinesDatensatzes) {
    const TLauf Lauf = Rspunkte({"disziplinen", "--json"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const nlohmann::json Liste = nlohmann::json::parse(Lauf.Ausgabe);
    ASSERT_EQ(Liste.size(), 754U);
    // A brace list whose entries are all pairs starting with a string becomes a JSON object; the
    // number lists become arrays. Comparing whole objects also fails on a missing or an additional
    // field. wertung is the designation up to the blank before the asterisk.
    const nlohmann::json Erste = {{"nr", 0},
                                  {"bezeichnung", "RW2014 -E- AK 12 * 50m Hindernisschwimmen"},
                                  {"jahr", 2014},
                                  {"kategorie", "RW"},
                                  {"einzel", true},
                                  {"sortnr", 1},
                                  {"altersklasse", "AK 12"},
                                  {"altersklassenabhaengig", true},
                                  {"name", "50m Hindernisschwimmen"},
                                  {"methode", 1},
                                  {"formel", "<quadratisch-lineare Berechnungsformel>"},
                                  {"variablen_w", {3190, 0, 0, 0, 0, 0, 0, 0, 0}},
                                  {"variablen_m", {3052, 0, 0, 0, 0, 0, 0, 0, 0}},
                                  {"wertung", "RW2014 -E- AK 12"}};
    EXPECT_EQ(Liste[0], Erste);
    // The counterpart to the first record, with einzel false and another method. It is searched by
    // designation, so the test does not depend on its number.
    const auto LineThrow = std::find_if(Liste.begin(), Liste.end(), [](const nlohmann::json& D) {
        return D["bezeichnung"] == "DP2007 -M- offene AK * Line Throw";
    });
    ASSERT_NE(LineThrow, Liste.end());
    EXPECT_EQ((*LineThrow)["einzel"], false);
    EXPECT_EQ((*LineThrow)["methode"], 4);
    EXPECT_EQ((*LineThrow)["variablen_w"], nlohmann::json({1207, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ((*LineThrow)["variablen_m"], nlohmann::json({986, 1, 0, 0, 0, 0, 0, 0, 0}));
    // nr must equal the position in the array, the same numbering as in the text list.
    for (std::size_t Nummer = 0; Nummer < Liste.size(); ++Nummer) {
        EXPECT_EQ(Liste[Nummer]["nr"], Nummer);
    }
}

} // namespace
} // namespace RSKommandozeileTest
