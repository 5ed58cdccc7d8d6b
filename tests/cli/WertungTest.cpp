// rspunkte wertung: result lists from spreadsheets come back byte for byte with "Punkte" added.
#include "Programmlauf.h"

#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

// One record of the list as written in the file (without its line break), and the points the
// tool must append; empty when the record cannot be scored.
struct TDatensatz {
    std::string Roh;
    std::string Punkte;
};

std::string Liste(const std::string& Anfang, const std::vector<TDatensatz>& Datensaetze,
                  const std::string& Zeilenende, char Trennzeichen, bool MitPunkten) {
    std::string Text = Anfang;
    for (const TDatensatz& Datensatz : Datensaetze) {
        Text += Datensatz.Roh;
        if (MitPunkten) {
            Text += Trennzeichen + Datensatz.Punkte;
        }
        Text += Zeilenende;
    }
    return Text;
}

const std::string Bom = "\xEF\xBB\xBF";

// Semicolons, byte order mark and CRLF as a German spreadsheet writes them.
const std::vector<TDatensatz> SemikolonListe = {
    {"Nr;Name;Disziplin;Geschlecht;Zeit;Strafpunkte", "Punkte"},
    {"1;\"Meier; Anna\";RW2014 -E- AK 12 * 50m Hindernisschwimmen;w;0:35,00;", "900,72"},
    {"2;\"Zeile eins\r\nZeile \"\"zwei\"\"\";0;M;0:35,00;2", "851,44"},
    {"3;Schulz;DP2007 -E- offene AK * 50m Retten einer Puppe;W; 0:40,00 ;0", "827,61"},
    {"4;Weg;RW2099 -E- Nichts;w;0:35,00;", ""},
    {"5;Falsch;0;x;0:35,00;", ""},
    {"6;Zeit;0;w;0:75,00;", ""},
    {"7;SP;0;w;0:35,00;viel", ""},
    {"8;Kurz;0", ""},
    {";;;;;", ""},
    {"9;Zuletzt;1;m;0:35,00;-1", "0,00"},
};

TEST(WertungTest, SemikolonListeBehaeltJedesByteUndMeldetSchlechteZeilen) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    const auto Ausgabe = Ordner.Pfad("gewertet.csv");
    DateiSchreiben(Eingabe, Liste(Bom, SemikolonListe, "\r\n", ';', false));

    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string(), "-o", Ausgabe.string()});

    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_EQ(DateiLesen(Ausgabe), Liste(Bom, SemikolonListe, "\r\n", ';', true));
    // Physical lines: the second record spans lines 3 and 4.
    for (const std::string Zeile : {"Zeile 6:", "Zeile 7:", "Zeile 8:", "Zeile 9:", "Zeile 10:"}) {
        EXPECT_NE(Lauf.Fehler.find(Zeile), std::string::npos) << Zeile << "\n" << Lauf.Fehler;
    }
    for (const std::string Zeile : {"Zeile 2:", "Zeile 3:", "Zeile 5:", "Zeile 11:", "Zeile 12:"}) {
        EXPECT_EQ(Lauf.Fehler.find(Zeile), std::string::npos) << Zeile << "\n" << Lauf.Fehler;
    }
    EXPECT_NE(Lauf.Fehler.find("RW2099 -E- Nichts"), std::string::npos) << Lauf.Fehler;
    EXPECT_NE(Lauf.Fehler.find("„0:75,00“"), std::string::npos) << Lauf.Fehler;
}

// Commas, no byte order mark, LF, other column order and letter case, no penalty column.
const std::vector<TDatensatz> KommaListe = {
    {"DISZIPLIN,geschlecht,Verein,ZEIT", "Punkte"},
    {R"("RW2014 -E- AK 12 * 50m Hindernisschwimmen",m,"DLRG Nord, Kiel","0:35,00")", "853.44"},
    {"0,w,,\"0:31,90\"", "1000.00"},
    {"RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen,W,\"a\nb\",\"0:30,57\"", "1095.00"},
};

TEST(WertungTest, KommaListeMitDezimalpunktAufDieStandardausgabe) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    DateiSchreiben(Eingabe, Liste("", KommaListe, "\n", ',', false));

    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string()});

    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Fehler.empty()) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, Liste("", KommaListe, "\n", ',', true));
}

TEST(WertungTest, LetzteZeileOhneZeilenumbruchBleibtOhne) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    DateiSchreiben(Eingabe, "Disziplin;Geschlecht;Zeit\n0;w;0:31,90");
    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, "Disziplin;Geschlecht;Zeit;Punkte\n0;w;0:31,90;1000,00");
}

TEST(WertungTest, AusgabeDarfDieEingabeErsetzen) {
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("liste.csv");
    DateiSchreiben(Datei, "Disziplin;Geschlecht;Zeit\n0;m;0:30,52\n");
    const TLauf Lauf = Rspunkte({"wertung", Datei.string(), "-o", Datei.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(DateiLesen(Datei), "Disziplin;Geschlecht;Zeit;Punkte\n0;m;0:30,52;1000,00\n");
    EXPECT_EQ(Ordner.Eintraege(), std::vector<std::string>{"liste.csv"});
}

// The user's bytes stay, but a cell that a spreadsheet would run as a formula is named once.
TEST(WertungTest, WarntEinmalVorDerErstenFormelzelle) {
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("liste.csv");
    const std::string Liste = "Name;Disziplin;Geschlecht;Zeit;Strafpunkte\n"
                              "Anna;0;w;0:31,90;-6\n"
                              "=HYPERLINK(\"x\");0;w;0:31,90;\n"
                              "@Berta;0;w;0:31,90;\n";
    DateiSchreiben(Datei, Liste);
    const TLauf Lauf = Rspunkte({"wertung", Datei.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, "Name;Disziplin;Geschlecht;Zeit;Strafpunkte;Punkte\n"
                            "Anna;0;w;0:31,90;-6;0,00\n"
                            "=HYPERLINK(\"x\");0;w;0:31,90;;1000,00\n"
                            "@Berta;0;w;0:31,90;;1000,00\n");
    EXPECT_NE(Lauf.Fehler.find("Zeile 3: „=HYPERLINK(\"x\")“ würde eine Tabellenkalkulation als "
                               "Formel lesen"),
              std::string::npos)
        << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler.find("Berta"), std::string::npos) << Lauf.Fehler;
}

class WertungKopfTest : public testing::TestWithParam<std::string> {};

TEST_P(WertungKopfTest, OhneNoetigeSpalteBleibtDieAusgabedateiUnberuehrt) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    const auto Ausgabe = Ordner.Pfad("gewertet.csv");
    DateiSchreiben(Eingabe, GetParam());
    DateiSchreiben(Ausgabe, "alte Wertung\n");
    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string(), "-o", Ausgabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("liste.csv"), std::string::npos) << Lauf.Fehler;
    EXPECT_EQ(DateiLesen(Ausgabe), "alte Wertung\n");
    EXPECT_EQ(Ordner.Eintraege(), (std::vector<std::string>{"gewertet.csv", "liste.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Kopfzeilen, WertungKopfTest,
                         testing::Values("Disziplin;Geschlecht;Endzeit\n0;w;0:35,00\n",
                                         "Disziplin,Zeit\n0,\"0:35,00\"\n", "",
                                         "\"Disziplin;Geschlecht;Zeit\"\n"));

// The list the README shows for the ranking, with DQ and n.a.: the same list scores without a
// fault, those rows keep empty points.
TEST(WertungTest, DqUndNaBekommenLeerePunkteOhneFehler) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    DateiSchreiben(Eingabe, "Name;Disziplin;Geschlecht;Zeit\r\n"
                            "Anna;0;w;0:31,90\r\n"
                            "Berta;0;w;DQ\r\n"
                            "Clara;0;w;n.a.\r\n");
    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Fehler.empty()) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, "Name;Disziplin;Geschlecht;Zeit;Punkte\r\n"
                            "Anna;0;w;0:31,90;1000,00\r\n"
                            "Berta;0;w;DQ;\r\n"
                            "Clara;0;w;n.a.;\r\n");
}

// A spreadsheet reads a lone CR as a line end: the points must stay on the row they belong to,
// and the row after it must be scored.
TEST(WertungTest, EinzelnesCrTrenntZeilenUndBehaeltSeinZeilenende) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    DateiSchreiben(Eingabe, "Disziplin;Geschlecht;Zeit\r\n0;w;0:31,90\r0;m;0:30,52\r\n");
    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Ausgabe, "Disziplin;Geschlecht;Zeit;Punkte\r\n0;w;0:31,90;1000,00\r"
                            "0;m;0:30,52;1000,00\r\n");
}

// German Excel's "CSV (Trennzeichen-getrennt)": the scored list stays Windows-1252, so that
// Excel opens it as it saved it, and the encoding is said once.
TEST(WertungTest, Windows1252BleibtWindows1252) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    const auto Ausgabe = Ordner.Pfad("gewertet.csv");
    const std::string Bauchlage = "RW1995 -E- 50m kombiniertes Schnell- und R\xFC"
                                  "ckenschwimmen";
    const std::string Erste = "J\xF6rg M\xFCller;" + Bauchlage + ";m;0:45,67";
    const std::string Zweite = "K\xF6nig;" + Bauchlage + ";m;0:45,67";
    DateiSchreiben(Eingabe,
                   "Name;Disziplin;Geschlecht;Zeit\r\n" + Erste + "\r\n" + Zweite + "\r\n");
    const TLauf Lauf = Rspunkte({"wertung", Eingabe.string(), "-o", Ausgabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler, "rspunkte: " + Eingabe.string() +
                               " ist kein gültiges UTF-8 und wird als Windows-1252 gelesen (so "
                               "speichert Excel „CSV (Trennzeichen-getrennt)“); die gewertete "
                               "Liste ist es ebenso.\n");
    EXPECT_EQ(DateiLesen(Ausgabe), "Name;Disziplin;Geschlecht;Zeit;Punkte\r\n" + Erste +
                                       ";944,00\r\n" + Zweite + ";944,00\r\n");
}

} // namespace
} // namespace RSKommandozeileTest
