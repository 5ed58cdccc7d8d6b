// rspunkte punktetabelle for a whole age class, and points tables as PDF.
#include "PdfLesen.h"
#include "Programmlauf.h"

#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

TEST(PunktetabelleAltersklasseTest, SpaltenpaarJeDisziplinDerAltersklasse) {
    // The age class is given with spaces around it and in lower case; the heading must still show
    // it as "AK 12". Without a step argument the rows are five points apart, so 995 to 1000 yields
    // exactly two rows.
    const TLauf Lauf = Rspunkte({"punktetabelle", "--jahr", "2014", "--altersklasse", " ak 12 ",
                                 "--von", "995", "--bis", "1000"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // The times of "rspunkte zeit"; at 1000 points each discipline's record time (V1).
    EXPECT_EQ(Lauf.Ausgabe,
              "RW2014 -E- AK 12\n"
              "Punkte;50m Hindernisschwimmen weiblich;50m Hindernisschwimmen männlich;"
              "50m Kombiniertes Schwimmen weiblich;50m Kombiniertes Schwimmen männlich;"
              "50m Flossenschwimmen weiblich;50m Flossenschwimmen männlich\n"
              "995,00;0:32,04;0:30,66;0:35,53;0:35,06;0:23,74;0:21,76\n"
              "1000,00;0:31,90;0:30,52;0:35,37;0:34,90;0:23,63;0:21,66\n");
}

TEST(PunktetabelleAltersklasseTest, MannschaftJahrOhneAltersklassenUndBeideKategorien) {
    // With --mannschaft the heading changes from -E- to -M- and the columns are relays. Here and
    // for 1995, rfind with position 0 equal to 0 means that the output starts with the text.
    const TLauf Mannschaft = Rspunkte({"punktetabelle", "--jahr", "2014", "--altersklasse", "AK 12",
                                       "--mannschaft", "--von", "1000", "--bis", "1000"});
    ASSERT_EQ(Mannschaft.ExitCode, 0) << Mannschaft.Fehler;
    EXPECT_EQ(
        Mannschaft.Ausgabe.rfind("RW2014 -M- AK 12\nPunkte;4x25m Hindernisstaffel weiblich;", 0),
        0U)
        << Mannschaft.Ausgabe;

    // The disciplines of 1995 have no age classes, so the option is left out and the heading ends
    // after "-E-".
    const TLauf Alt =
        Rspunkte({"punktetabelle", "--jahr", "1995", "--von", "1000", "--bis", "1000"});
    ASSERT_EQ(Alt.ExitCode, 0) << Alt.Fehler;
    EXPECT_EQ(Alt.Ausgabe.rfind("RW1995 -E-\n", 0), 0U) << Alt.Ausgabe;
    // 1400 ideal points, one point per tenth of a second: 40,0 s (and up to 40,09) for 1000.
    EXPECT_NE(Alt.Ausgabe.find("\n1000,00;0:40,09;0:40,09;"), std::string::npos) << Alt.Ausgabe;

    // In 2007 the open age class exists under both RW and DP, and one call prints a table for
    // each. The blank line demanded before the DP heading shows that it follows another table.
    const TLauf Beide = Rspunkte({"punktetabelle", "--jahr", "2007", "--altersklasse", "offene AK",
                                  "--von", "1000", "--bis", "1000"});
    ASSERT_EQ(Beide.ExitCode, 0) << Beide.Fehler;
    EXPECT_NE(Beide.Ausgabe.find("RW2007 -E- offene AK\n"), std::string::npos);
    EXPECT_NE(Beide.Ausgabe.find("\n\nDP2007 -E- offene AK\n"), std::string::npos);
}

// A selection that must be refused, with a fragment of the expected message. Fragments ending in a
// comma leave the rest of the list of choices open.
struct TAuswahlFehler {
    std::vector<std::string> Argumente;
    std::string Meldung;
};

class PunktetabelleAuswahlTest : public testing::TestWithParam<TAuswahlFehler> {};

TEST_P(PunktetabelleAuswahlTest, NenntWasEsGibt) {
    std::vector<std::string> Argumente = {"punktetabelle"};
    Argumente.insert(Argumente.end(), GetParam().Argumente.begin(), GetParam().Argumente.end());
    const TLauf Lauf = Rspunkte(Argumente);
    EXPECT_EQ(Lauf.ExitCode, 1);
    // A refused selection leaves stdout empty, so a redirected output does not hold half a table;
    // the explanation goes to stderr.
    EXPECT_TRUE(Lauf.Ausgabe.empty());
    EXPECT_NE(Lauf.Fehler.find(GetParam().Meldung), std::string::npos) << Lauf.Fehler;
}

// The four refusals are an age class unknown in that year, a missing age class where one is
// required, an age class given for a year that has none, and a year without disciplines. The first
// two must also list what can be chosen.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PunktetabelleAuswahlTest,
    testing::Values(
        TAuswahlFehler{{"--jahr", "2014", "--altersklasse", "AK 99"},
                       "Altersklasse „AK 99“ gibt es in 2014 (Einzel) nicht; möglich sind: AK 12, "
                       "AK 13/14, AK 15/16, AK 17/18, offene AK, AK 25,"},
        TAuswahlFehler{{"--jahr", "2014", "--mannschaft"},
                       "Für 2014 (Mannschaft) fehlt --altersklasse; möglich sind: AK 12,"},
        TAuswahlFehler{{"--jahr", "1995", "--altersklasse", "AK 12"},
                       "In 1995 (Einzel) spielt die Altersklasse keine Rolle"},
        TAuswahlFehler{{"--jahr", "2005"}, "keine Disziplinen für 2005 (Einzel)"}));

TEST(PunktetabellePdfTest, AltersklasseQuerMitKopfAufJederSeite) {
    const TTempOrdner Ordner;
    const auto Pdf = Ordner.Pfad("tabelle.pdf");
    const TLauf Lauf = Rspunkte(
        {"punktetabelle", "--jahr", "2014", "--altersklasse", "offene AK", "--pdf", Pdf.string()});

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // With --pdf alone the table is not printed to stdout as well.
    EXPECT_TRUE(Lauf.Ausgabe.empty()) << "nur die PDF-Datei war verlangt";
    // Width before height: 842 x 595 is A4 landscape, which gives the many columns of a whole age
    // class more room.
    EXPECT_NE(PdfSeitengroesse(Pdf).find("842 x 595 pts (A4)"), std::string::npos)
        << PdfSeitengroesse(Pdf);
    EXPECT_TRUE(PdfSchriftenEingebettet(Pdf));
    const int Seiten = PdfSeiten(Pdf);
    // With a single page the loop below could not show that the column heads are repeated, so the
    // test stops here in that case.
    ASSERT_GE(Seiten, 2);
    for (int Seite = 1; Seite <= Seiten; ++Seite) {
        const std::string Text = PdfText(Pdf, Seite);
        // The heads are searched word by word, so a heading broken over several lines in a narrow
        // column still counts.
        for (const std::string Kopf :
             {"200m", "Hindernisschwimmen", "Super", "Lifesaver", "weiblich", "männlich"}) {
            EXPECT_NE(Text.find(Kopf), std::string::npos) << Seite << ": " << Kopf;
        }
        // PdfText is called with one page number, so this footer must stand on the very page being
        // checked and not just somewhere in the document.
        EXPECT_NE(Text.find("Seite " + std::to_string(Seite) + " von"), std::string::npos);
    }
    // The record times of 50m Retten einer Puppe at 1000 points.
    const std::string Alles = PdfText(Pdf);
    EXPECT_NE(Alles.find("0:34,74"), std::string::npos);
    EXPECT_NE(Alles.find("0:28,94"), std::string::npos);
    EXPECT_NE(Alles.find("1000"), std::string::npos);
}

TEST(PunktetabellePdfTest, EineDisziplinHochkantUndAlsCsvWieBisher) {
    const TTempOrdner Ordner;
    const auto Pdf = Ordner.Pfad("tabelle.pdf");
    const auto Csv = Ordner.Pfad("tabelle.csv");
    // One run writes both files. The discipline is picked by number and no step is given, so 1000
    // to 1010 yields three rows.
    const TLauf Lauf = Rspunkte({"punktetabelle", "0", "--von", "1000", "--bis", "1010", "--pdf",
                                 Pdf.string(), "-o", Csv.string()});

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // The whole file is compared, which also fixes that this CSV starts without a byte order mark.
    // More points mean a shorter time: from 0:31,90 at 1000 down to 0:31,60 at 1010 for women.
    EXPECT_EQ(DateiLesen(Csv), "Punkte;Zeit weiblich;Zeit männlich\n"
                               "1000,00;0:31,90;0:30,52\n"
                               "1005,00;0:31,75;0:30,37\n"
                               "1010,00;0:31,60;0:30,23\n");
    // A single discipline has just two time columns and is printed in portrait, unlike the whole
    // age class above.
    EXPECT_NE(PdfSeitengroesse(Pdf).find("595 x 842 pts (A4)"), std::string::npos);
    const std::string Text = PdfText(Pdf);
    for (const std::string Teil : {"Punktetabelle", "RW2014 -E- AK 12", "50m", "Hindernisschwimmen",
                                   "1005", "0:31,75", "0:30,37", "Seite 1 von 1"}) {
        EXPECT_NE(Text.find(Teil), std::string::npos) << Teil << '\n' << Text;
    }
}

} // namespace
} // namespace RSKommandozeileTest
