// PDFs of rspunkte rangliste and punktetabelle at the edges of what a page holds: every word of a
// long title or name is printed, a text no page holds is shortened and named, a head that leaves
// no room for rows is refused, and a character the font lacks is reported.
#include "PdfLesen.h"
#include "Programmlauf.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

// The text without blanks and line breaks: a word broken across lines is whole again.
std::string OhneLeerraum(std::string Text) {
    std::erase_if(Text, [](unsigned char Zeichen) { return std::isspace(Zeichen) != 0; });
    return Text;
}

std::string Wiederholt(const std::string& Wort, int Anzahl) {
    std::string Text = Wort;
    for (int Nummer = 1; Nummer < Anzahl; ++Nummer) {
        Text += ' ' + Wort;
    }
    return Text;
}

// Women of AK 12 in 50m Hindernisschwimmen, placed in the order given.
std::string Ergebnisse(const std::vector<std::string>& Namen) {
    std::string Liste = "Name;Geschlecht;Disziplin;Zeit\n";
    for (std::size_t Platz = 0; Platz < Namen.size(); ++Platz) {
        Liste += "\"" + Namen[Platz] + "\";w;0;0:" + std::to_string(32 + Platz) + ",00\n";
    }
    return Liste;
}

std::size_t Vorkommen(const std::string& Text, const std::string& Teil) {
    std::size_t Anzahl = 0;
    for (auto Stelle = Text.find(Teil); Stelle != std::string::npos;
         Stelle = Text.find(Teil, Stelle + Teil.size())) {
        ++Anzahl;
    }
    return Anzahl;
}

class RanglistePdfGrenzenTest : public testing::Test {
protected:
    TLauf Drucken(const std::vector<std::string>& Namen, const std::string& Titel = "Ergebnisse") {
        DateiSchreiben(FEingabe, Ergebnisse(Namen));
        return Rspunkte({"rangliste", FEingabe.string(), "--pdf", FPdf.string(), "--titel", Titel});
    }

    TTempOrdner FOrdner;
    std::filesystem::path FEingabe = FOrdner.Pfad("ergebnisse.csv");
    std::filesystem::path FPdf = FOrdner.Pfad("rangliste.pdf");
};

TEST_F(RanglistePdfGrenzenTest, LangerTitelUndNameOhneLeerzeichenStehenGanzImHochformat) {
    const std::string Titel = "Offene Bezirksmeisterschaften im Rettungsschwimmen der Bezirke "
                              "Nordheide, Lüneburger Heide und Elbmarsch 2026 – Einzelwertungen "
                              "aller Altersklassen, Vorläufe und Finals";
    // No blank, no hyphen: nowhere to break but inside the word.
    const std::string Name = "Rettungsschwimmgemeinschaft"
                             "Nordheidelüneburgerheideelbmarsch"
                             "Jugendwettkampfmannschaftsbetreuerinnen"
                             "Vertretungsbeauftragtengruppe";

    const TLauf Lauf = Drucken({"Anna", Name, "Berta"}, Titel);

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Fehler.empty()) << Lauf.Fehler;
    EXPECT_NE(PdfSeitengroesse(FPdf).find("595 x 842 pts (A4)"), std::string::npos)
        << PdfSeitengroesse(FPdf);
    const std::string Text = PdfText(FPdf);
    EXPECT_NE(OhneLeerraum(Text).find(OhneLeerraum(Titel)), std::string::npos) << Text;
    EXPECT_NE(OhneLeerraum(Text).find(Name), std::string::npos) << Text;
    // The title breaks between words only, and its "ff" is two letters.
    for (const std::string Wort : {"Offene", "Rettungsschwimmen", "Altersklassen,"}) {
        EXPECT_NE(Text.find(Wort), std::string::npos) << Wort << '\n' << Text;
    }
}

TEST_F(RanglistePdfGrenzenTest, ZelleHoeherAlsEineSeiteEndetMitAuslassungUndWirdGenannt) {
    const std::string Riesig = Wiederholt("Anna-Lena", 5000);

    const TLauf Lauf = Drucken({"Clara", Riesig, "Dora"});

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler,
              "rspunkte: Warnung: PDF, Abschnitt „RW2014 -E- AK 12 – weiblich“, Zeile 2: "
              "„Anna-Lena Anna-Lena Anna-Lena Anna-Lena …“ passt nicht auf die Seite und endet "
              "dort mit „…“.\n");
    const int Seiten = PdfSeiten(FPdf);
    EXPECT_LE(Seiten, 3);
    const std::string Text = PdfText(FPdf);
    EXPECT_LT(Vorkommen(Text, "Anna-Lena"), 5000U);
    EXPECT_NE(Text.find("…"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Clara"), std::string::npos);
    EXPECT_NE(Text.find("Dora"), std::string::npos);
    EXPECT_NE(Text.find("Seite " + std::to_string(Seiten) + " von " + std::to_string(Seiten)),
              std::string::npos);
}

TEST_F(RanglistePdfGrenzenTest, FehlendeZeichenEinmalMitDerZeileGemeldet) {
    const TLauf Lauf = Drucken({"Zoë Łukasiewicz", "Βασιλική Παπαδοπούλου", "Юлия Іванова",
                                "山田 花子", "Léa 🛟", "山田 太郎"});

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler,
              "rspunkte: Warnung: PDF, Abschnitt „RW2014 -E- AK 12 – weiblich“, Zeile 4: "
              "„山田 花子“: die Schrift des PDFs hat kein U+5C71 „山“, U+7530 „田“, U+82B1 „花“, "
              "U+5B50 „子“, U+1F6DF „🛟“, U+592A „太“, U+90CE „郎“; "
              "dort steht ein leeres Kästchen (so auch an 2 weiteren Stellen).\n");
    // Latin, Greek and Cyrillic are in the font and stay searchable text.
    const std::string Text = PdfText(FPdf);
    for (const std::string Name : {"Zoë Łukasiewicz", "Βασιλική Παπαδοπούλου", "Юлия Іванова"}) {
        EXPECT_NE(Text.find(Name), std::string::npos) << Name << '\n' << Text;
    }
    EXPECT_TRUE(PdfSchriftenEingebettet(FPdf));
}

// A table file of its own whose one discipline is named by 80 line breaks: the points table's
// head is taller than half a page in every type size.
TEST(PunktetabellePdfGrenzenTest, KopfOhnePlatzFuerZeilenWirdAbgelehnt) {
    const TTempOrdner Ordner;
    const auto Quelle = Ordner.Pfad("hoch.csv");
    const auto Tabelle = Ordner.Pfad("hoch.cds");
    const auto Pdf = Ordner.Pfad("tabelle.pdf");
    DateiSchreiben(Quelle, "JAHR,KATEGORIE,OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,"
                           "VARW2,VARM2\n"
                           "2020,RW,0,1,AK 30,\"" +
                               std::string(80, '\n') +
                               "\",1,<quadratisch-lineare Berechnungsformel>,3200,3000,0,0\n");
    const TLauf Bauen = Rspunkte({"tabelle", "bauen", Quelle.string(), "-o", Tabelle.string()});
    ASSERT_EQ(Bauen.ExitCode, 0) << Bauen.Fehler;

    const TLauf Lauf = Rspunkte({"punktetabelle", "--jahr", "2020", "--altersklasse", "AK 30",
                                 "--tabelle", Tabelle.string(), "--pdf", Pdf.string()});

    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("PDF-Ausgabe nicht möglich: Überschrift und Kopf der Tabelle "
                               "„RW2020 -E- AK 30“ nähmen mehr als eine halbe Seite ein; für ihre "
                               "Zeilen bliebe kaum Platz."),
              std::string::npos)
        << Lauf.Fehler;
    EXPECT_EQ(Ordner.Eintraege(), (std::vector<std::string>{"hoch.cds", "hoch.csv"}));
}

} // namespace
} // namespace RSKommandozeileTest
