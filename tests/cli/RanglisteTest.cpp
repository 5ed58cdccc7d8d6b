// rspunkte rangliste: a result list ranked by multi-event sums, as CSV, JSON and PDF.
#include "PdfLesen.h"
#include "Programmlauf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace RSKommandozeileTest {
namespace {

// The UTF-8 byte order mark. The input list carries it, and the CSV ranking is expected to start
// with it. It has to stay above both lists: strings at namespace scope are initialised in the
// order of their definitions, and each list is built from this one.
const std::string Bom = "\xEF\xBB\xBF";

// A spreadsheet's list (semicolons, byte order mark, CRLF) with ties, disqualifications, a start
// not made, a duplicate start, bad rows, quoting, and groups of methods 1, 2 and 4 and a team.
const std::string Ergebnisliste =
    Bom + "Name;Gliederung;Geschlecht;Disziplin;Zeit;Strafpunkte\r\n"               // 1
          "Clara;DLRG Bonn;w;0;0:35,00;\r\n"                                        // 2
          "Anna;DLRG Kiel;w;RW2014 -E- AK 12 * 50m Hindernisschwimmen;0:31,90;\r\n" // 3
          "Anna;DLRG Kiel;w;1;DQ;\r\n"                                              // 4
          "Anna;DLRG Kiel;w;2;0:40,00;\r\n"                                         // 5
          "Berta;DLRG Bonn;W;0;0:35,00;0\r\n"                                       // 6
          "Dora;DLRG Kiel;w;0;1:03,80;\r\n"                                         // 7
          "Anna;DLRG Kiel;w;0;0:33,00;\r\n"                                         // 8
          "Emil;DLRG Kiel;m;0;0:35,00;\r\n"                                         // 9
          "Emil;DLRG Kiel;m;DP2007 -E- offene AK * 50m Retten einer Puppe;0:40,00;\r\n"
          "Frida;DLRG Kiel;w;DP2007 -E- offene AK * 50m Retten einer Puppe;0:40,00;\r\n"
          "Gerd;SG Nord;m;RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen;0:45,67;3\r\n"
          "Gerd;SG Nord;m;RW1995 -E- 50m Schwimmen in Bauchlage -Freistil-;disq;\r\n"
          "Team A;DLRG Kiel;w;RW2014 -M- AK 12 * 4x25m Hindernisstaffel;1:10,00;\r\n" // 14
          ";DLRG Kiel;w;0;0:35,00;\r\n"                                               // 15
          "Hans;DLRG Kiel;m;RW2099 -E- Nichts;0:35,00;\r\n"                           // 16
          "Ida;DLRG Kiel;w;0;0:3x,00;\r\n"                                            // 17
          "\r\n"                                                                      // 18
          "\"Müller, Jörg\";\"DLRG \"\"Nord\"\"\";m;0;N.A.;\r\n";                     // 19

// The points are those of "rspunkte punkte" (the window's): 0:31,90 is the women's record of
// 50m Hindernisschwimmen, 1000 points; 1:03,80 its double, 400 points.
const std::string Rangliste =
    Bom + "RW2014 -E- AK 12 – weiblich\n"
          "Platz;Name;Gliederung;50m Hindernisschwimmen;50m Kombiniertes Schwimmen;"
          "50m Flossenschwimmen;Summe\n"
          "1;Anna;DLRG Kiel;1000,00;DQ;484,94;1484,94\n"
          "2;Berta;DLRG Bonn;900,72;;;900,72\n"
          "2;Clara;DLRG Bonn;900,72;;;900,72\n"
          "4;Dora;DLRG Kiel;400,00;;;400,00\n"
          "\n"
          "RW2014 -E- AK 12 – männlich\n"
          "Platz;Name;Gliederung;50m Hindernisschwimmen;50m Kombiniertes Schwimmen;"
          "50m Flossenschwimmen;Summe;Bemerkung\n"
          "1;Emil;DLRG Kiel;853,44;;;853,44;\n"
          "–;Müller, Jörg;\"DLRG \"\"Nord\"\"\";n.a.;;;0,00;nicht angetreten\n"
          "\n"
          "RW2014 -M- AK 12 – weiblich\n"
          "Platz;Name;Gliederung;4x25m Hindernisstaffel;Summe\n"
          "1;Team A;DLRG Kiel;940,29;940,29\n"
          "\n"
          "DP2007 -E- offene AK – weiblich\n"
          "Platz;Name;Gliederung;50m Retten einer Puppe;Summe\n"
          "1;Frida;DLRG Kiel;827,61;827,61\n"
          "\n"
          "DP2007 -E- offene AK – männlich\n"
          "Platz;Name;Gliederung;50m Retten einer Puppe;Summe\n"
          "1;Emil;DLRG Kiel;586,61;586,61\n"
          "\n"
          "RW1995 -E- – männlich\n"
          "Platz;Name;Gliederung;50m kombiniertes Schnell- und Rückenschwimmen;"
          "50m Schwimmen in Bauchlage -Freistil-;Summe\n"
          "1;Gerd;SG Nord;941,00;DQ;941,00\n"
          "\n"
          "Nicht gewertet\n"
          "Zeile;Name;Disziplin;Grund\n"
          "8;Anna;RW2014 -E- AK 12 * 50m Hindernisschwimmen;zweiter Start in derselben "
          "Disziplin, gewertet ist der erste (Zeile 3)\n"
          "15;;0;Name fehlt\n"
          "16;Hans;RW2099 -E- Nichts;Disziplin „RW2099 -E- Nichts“ nicht gefunden: erwartet wird "
          "die lange Bezeichnung oder die NR von 0 bis 753\n"
          "17;Ida;0;Zeit „0:3x,00“ ist weder eine Zeit der Form m:ss,hh oder mm:ss,hh (Sekunden "
          "unter 60, z. B. 0:35,00 oder 12:05,3) noch DQ oder n.a.\n";

// GoogleTest builds a new fixture object for each test, so every test works on its own folder with
// a freshly written list, and the folder goes away with the object. Tests may therefore write
// beside the input and check the complete folder content.
class RanglisteTest : public testing::Test {
protected:
    void SetUp() override { DateiSchreiben(FEingabe, Ergebnisliste); }

    TTempOrdner FOrdner;
    // Built from FOrdner, which must stay declared above it because members are initialised in the
    // order of their declaration.
    std::filesystem::path FEingabe = FOrdner.Pfad("ergebnisse.csv");
};

// Four rows cannot be ranked, so the exit code is 1, yet the complete ranking is still written.
// Anna's sum is 1000,00 + 0 for the DQ + 484,94 = 1484,94. Berta and Clara tie on 900,72 and share
// place 2, so Dora follows on 4; Berta stands first although the list names her later. Jörg Müller
// has nothing but an n.a. and gets a dash instead of a place.
TEST_F(RanglisteTest, CsvJeWertungUndGeschlechtUndSchlechteZeilenMitGrund) {
    const auto Ausgabe = FOrdner.Pfad("rangliste.csv");
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", Ausgabe.string()});

    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_TRUE(Lauf.Ausgabe.empty()) << Lauf.Ausgabe;
    // The comparison also fixes the layout. The men's block of RW2014 shows three disciplines
    // although its men have entries in one, because the columns follow the disciplines entered in
    // the ranking as a whole. The remark column appears only in the block where a row has a
    // remark.
    EXPECT_EQ(DateiLesen(Ausgabe), Rangliste);
    for (const std::string Zeile : {"Zeile 8:", "Zeile 15:", "Zeile 16:", "Zeile 17:"}) {
        EXPECT_NE(Lauf.Fehler.find("ergebnisse.csv, " + Zeile), std::string::npos) << Zeile << '\n'
                                                                                   << Lauf.Fehler;
    }
    EXPECT_NE(Lauf.Fehler.find("4 Zeile(n) konnten nicht gewertet werden"), std::string::npos);
}

TEST_F(RanglisteTest, JsonMitPunktenInHundertstelnUndDenNichtGewertetenZuletzt) {
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "--json"});
    EXPECT_EQ(Lauf.ExitCode, 1);
    const nlohmann::json Json = nlohmann::json::parse(Lauf.Ausgabe);

    // Six rankings plus one closing block for the rejected rows. The order is that of the CSV:
    // RW2014 women, men and team, then DP2007 women and men, then RW1995.
    ASSERT_EQ(Json.size(), 7U);
    const nlohmann::json& Erster = Json[0];
    EXPECT_EQ(Erster["wertung"], "RW2014 -E- AK 12");
    EXPECT_EQ(Erster["geschlecht"], "w");
    // The sum is made of the best three disciplines here. Further down the team ranking has 4, and
    // DP2007 has null, for a ranking without such a number.
    EXPECT_EQ(Erster["anzahl_gewertet"], 3);
    EXPECT_EQ(Erster["disziplinen"],
              nlohmann::json({"50m Hindernisschwimmen", "50m Kombiniertes Schwimmen",
                              "50m Flossenschwimmen"}));
    // Comparing the whole object fails on a missing or additional key too. The sum is 100000 + 0 +
    // 48494 = 148494 hundredths. A disqualification gives 0 points and is named under dq.
    // json::array() is written out because an empty brace list would not give an empty array.
    EXPECT_EQ(Erster["plaetze"][0], nlohmann::json({{"platz", 1},
                                                    {"name", "Anna"},
                                                    {"gliederung", "DLRG Kiel"},
                                                    {"summe", 148494},
                                                    {"punkte", {100000, 0, 48494}},
                                                    {"dq", {"50m Kombiniertes Schwimmen"}},
                                                    {"na", nlohmann::json::array()},
                                                    {"hlw", nullptr},
                                                    {"status", "platziert"},
                                                    {"grund", nullptr}}));
    // Index 2 is the second of the two tied women; both carry place 2.
    EXPECT_EQ(Erster["plaetze"][2]["platz"], 2);
    // null marks a discipline without an entry, in contrast to the 0 of a disqualification above.
    EXPECT_EQ(Erster["plaetze"][2]["punkte"], nlohmann::json({90072, nullptr, nullptr}));
    // The man whose single entry is n.a. stays in the list, with null as place, the discipline
    // under na and the reason in words.
    EXPECT_EQ(Json[1]["plaetze"][1]["platz"], nullptr);
    EXPECT_EQ(Json[1]["plaetze"][1]["na"], nlohmann::json({"50m Hindernisschwimmen"}));
    EXPECT_EQ(Json[1]["plaetze"][1]["status"], "ohne Platz");
    EXPECT_EQ(Json[1]["plaetze"][1]["grund"], "nicht angetreten");
    EXPECT_EQ(Json[3]["wertung"], "DP2007 -E- offene AK");
    EXPECT_TRUE(Json[3]["anzahl_gewertet"].is_null());
    EXPECT_EQ(Json[2]["anzahl_gewertet"], 4);
    EXPECT_EQ(Json[5]["plaetze"][0]["summe"], 94100);

    // The closing block has the same keys as a ranking, but its plaetze is empty and the rows
    // stand under nicht_gewertet, in the order of the input.
    const nlohmann::json& Nicht = Json[6];
    EXPECT_EQ(Nicht["wertung"], "Nicht gewertet");
    EXPECT_TRUE(Nicht["plaetze"].empty());
    ASSERT_EQ(Nicht["nicht_gewertet"].size(), 4U);
    EXPECT_EQ(Nicht["nicht_gewertet"][0]["zeile"], 8);
    // Only the beginning of the reason is compared; the CSV test holds its full wording.
    EXPECT_EQ(Nicht["nicht_gewertet"][3]["grund"].get<std::string>().rfind("Zeit „0:3x,00“", 0),
              0U);
}

TEST_F(RanglisteTest, BesteSetztDieAnzahlFuerJedeWertung) {
    // The option replaces the number each ranking would use by itself, including DP2007, where it
    // is null without the option.
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "--json", "--beste", "1"});
    const nlohmann::json Json = nlohmann::json::parse(Lauf.Ausgabe);
    // The last block holds the rejected rows and has no number to check. Adding 1 on the left,
    // instead of subtracting it from size(), keeps the unsigned comparison from wrapping around if
    // the array is empty.
    for (std::size_t Block = 0; Block + 1 < Json.size(); ++Block) {
        EXPECT_EQ(Json[Block]["anzahl_gewertet"], 1) << Block;
    }
    // With one discipline counted, Anna keeps her 1000,00 points and the 484,94 drop out of the
    // sum.
    EXPECT_EQ(Json[0]["plaetze"][0]["summe"], 100000);
}

TEST_F(RanglisteTest, PdfZeigtJedenNamenUndJedeSummeAlsText) {
    const auto Pdf = FOrdner.Pfad("rangliste.pdf");
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "--pdf", Pdf.string(), "--titel",
                                 "Bezirksmeisterschaft 2014"});

    // The code is 1 because of the rejected rows; the PDF is written nevertheless and lists them.
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_TRUE(Lauf.Ausgabe.empty()) << "nur die PDF-Datei war verlangt";
    const std::string Text = PdfText(Pdf);
    // The texts cover the title, headings, names, sums and footer. Sums have a dot for thousands
    // here, 1.484,94, while the CSV writes 1484,94. PROJEKT_VERSION is a string literal that the
    // compiler joins to "rspunkte ", so the footer is checked against the version being built.
    for (const std::string Teil : {"Bezirksmeisterschaft 2014",
                                   "RW2014 -E- AK 12 – weiblich",
                                   "RW1995 -E- – männlich",
                                   "Summe der besten 3 Disziplinen",
                                   "Summe aller Disziplinen",
                                   "Anna",
                                   "Berta",
                                   "Clara",
                                   "Dora",
                                   "Emil",
                                   "Müller, Jörg",
                                   "DLRG \"Nord\"",
                                   "Team A",
                                   "Frida",
                                   "Gerd",
                                   "1.484,94",
                                   "900,72",
                                   "400,00",
                                   "853,44",
                                   "940,29",
                                   "827,61",
                                   "586,61",
                                   "941,00",
                                   "DQ",
                                   "Nicht gewertet",
                                   "Name fehlt",
                                   "Seite 1 von 1",
                                   "rspunkte " PROJEKT_VERSION}) {
        EXPECT_NE(Text.find(Teil), std::string::npos) << Teil << '\n' << Text;
    }
    EXPECT_TRUE(PdfSchriftenEingebettet(Pdf));
    EXPECT_NE(PdfSeitengroesse(Pdf).find("595 x 842 pts (A4)"), std::string::npos)
        << PdfSeitengroesse(Pdf);
    // Exactly these two files may remain, so a temporary file left behind by the PDF output would
    // fail the test.
    EXPECT_EQ(FOrdner.Eintraege(), (std::vector<std::string>{"ergebnisse.csv", "rangliste.pdf"}));
}

TEST(RanglisteSeitenTest, LangeWertungWiederholtUeberschriftUndKopfAufJederSeite) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("gross.csv");
    const auto Pdf = Ordner.Pfad("gross.pdf");
    // Commas separate the columns in this list, so each time has to be quoted because of its own
    // comma.
    std::string Liste = "Name,Geschlecht,Disziplin,Zeit\n";
    for (int Nummer = 0; Nummer < 150; ++Nummer) {
        // The remainder keeps the seconds between 40 and 58, which are valid times, and the
        // running number gives each swimmer a different name, so no row is rejected as a second
        // start.
        Liste += "Schwimmerin " + std::to_string(Nummer) +
                 ",w,0,\"0:" + std::to_string(40 + Nummer % 19) + ",00\"\n";
    }
    DateiSchreiben(Eingabe, Liste);

    const TLauf Lauf = Rspunkte({"rangliste", Eingabe.string(), "--pdf", Pdf.string()});

    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const int Seiten = PdfSeiten(Pdf);
    // On a single page the loop below would not run at all and would prove nothing.
    ASSERT_GE(Seiten, 2);
    // Starts at page 2, since only a continued page carries "(Fortsetzung)" in its heading.
    for (int Seite = 2; Seite <= Seiten; ++Seite) {
        const std::string Text = PdfText(Pdf, Seite);
        EXPECT_NE(Text.find("RW2014 -E- AK 12 – weiblich (Fortsetzung)"), std::string::npos)
            << Text;
        EXPECT_NE(Text.find("Platz"), std::string::npos) << Text;
        EXPECT_NE(Text.find("Seite " + std::to_string(Seite) + " von " + std::to_string(Seiten)),
                  std::string::npos)
            << Text;
    }
    const std::string Alles = PdfText(Pdf);
    for (int Nummer = 0; Nummer < 150; ++Nummer) {
        // The line break behind the number keeps "Schwimmerin 1" from being found inside
        // "Schwimmerin 10". It also requires that nothing follows the name on its line of the
        // extracted text.
        EXPECT_NE(Alles.find("Schwimmerin " + std::to_string(Nummer) + "\n"), std::string::npos)
            << Nummer;
    }
}

TEST(RanglisteSeitenTest, OhneFehlerExitNullUndCsvAufDerStandardausgabe) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    // Header names in lower case and commas as separators are accepted, and the column Gliederung
    // may be missing; its cell then stays empty, as in "1;Anna;;".
    DateiSchreiben(Eingabe, "name,geschlecht,disziplin,zeit\nAnna,w,0,\"0:31,90\"\n");
    const TLauf Lauf = Rspunkte({"rangliste", Eingabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Fehler.empty()) << Lauf.Fehler;
    // Without -o and --pdf the CSV goes to stdout, byte order mark included. The single discipline
    // column is the one that was entered.
    EXPECT_EQ(Lauf.Ausgabe, Bom + "RW2014 -E- AK 12 – weiblich\n"
                                  "Platz;Name;Gliederung;50m Hindernisschwimmen;Summe\n"
                                  "1;Anna;;1000,00;1000,00\n");
}

TEST(RanglisteSeitenTest, OhneNameSpalteBleibenDieAusgabenUnberuehrt) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    const auto Ausgabe = Ordner.Pfad("rangliste.csv");
    // This header lacks the column Name, so the list as a whole is refused, unlike a single row
    // with an empty name, which is merely reported.
    DateiSchreiben(Eingabe, "Disziplin;Geschlecht;Zeit\n0;w;0:35,00\n");
    DateiSchreiben(Ausgabe, "alt\n");
    const TLauf Lauf = Rspunkte({"rangliste", Eingabe.string(), "-o", Ausgabe.string(), "--pdf",
                                 Ordner.Pfad("rangliste.pdf").string()});
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("liste.csv, Zeile 1: Spalte „Name“ fehlt"), std::string::npos)
        << Lauf.Fehler;
    // The old content proves that the output file was not even emptied before the header was
    // checked. The folder listing below shows that neither a PDF nor a temporary file was created.
    EXPECT_EQ(DateiLesen(Ausgabe), "alt\n");
    EXPECT_EQ(Ordner.Eintraege(), (std::vector<std::string>{"liste.csv", "rangliste.csv"}));
}

} // namespace
} // namespace RSKommandozeileTest

namespace RSKommandozeileTest {
namespace {

// The federation's rules as every output shows them: DQ and n.a., HLW, a competitor without a
// place and one out of competition with the reason, a mixed team.
const std::string RegelListe =
    "Name;Geschlecht;Disziplin;Zeit;HLW;aK\n"
    "Anna;w;RW2012 -E- offene AK * 200m Hindernisschwimmen;2:30,00;200;\n"
    "Anna;w;RW2012 -E- offene AK * 50m Retten einer Puppe;DQ;;\n"
    "Anna;w;RW2012 -E- offene AK * 100m Retten einer Puppe mit Flossen;1:00,00;;\n"
    "Berta;w;RW2012 -E- offene AK * 200m Hindernisschwimmen;2:20,00;0;\n"
    "Berta;w;RW2012 -E- offene AK * 50m Retten einer Puppe;0:42,00;;\n"
    "Berta;w;RW2012 -E- offene AK * 100m Retten einer Puppe mit Flossen;n.a.;;\n"
    "Gast;w;RW2012 -E- offene AK * 200m Hindernisschwimmen;2:10,00;200;x\n"
    "Team;x;RW2012 -M- AK 140 * 4x50m Hindernisstaffel;2:30,00;;\n";

class RanglisteRegelnTest : public testing::Test {
protected:
    void SetUp() override { DateiSchreiben(FEingabe, RegelListe); }

    TTempOrdner FOrdner;
    // Depends on FOrdner being declared, and so initialised, first.
    std::filesystem::path FEingabe = FOrdner.Pfad("regeln.csv");
};

TEST_F(RanglisteRegelnTest, CsvZeigtHlwDqNaUndDenGrundOhnePlatz) {
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string()});
    // Disqualifications, n.a. and starts out of competition are regular results and no errors, so
    // the exit code is 0.
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // Anna is placed with two times and a DQ, while Berta has two times and an n.a. and misses the
    // minimum: a DQ counts as one of the three required disciplines, an n.a. does not.
    // ";n.a.;0,00;" is Berta's third discipline followed by her HLW of 0, so an entered zero is
    // printed. The guest gets a dash for the place. The team entered with x is ranked among the
    // men and marked "(gemischt)".
    for (const std::string Teil :
         {"\nPlatz;Name;Gliederung;200m Hindernisschwimmen;50m Retten einer Puppe;"
          "100m Retten einer Puppe mit Flossen;HLW;Summe;Bemerkung\n",
          ";DQ;", ";200,00;", ";n.a.;0,00;", ";nur 2 von mindestens 3 Disziplinen\n", "\n–;Gast;;",
          ";außer Konkurrenz\n", "\n1;Team (gemischt);;", "AK 140 – männlich\n"}) {
        EXPECT_NE(Lauf.Ausgabe.find(Teil), std::string::npos) << Teil << '\n' << Lauf.Ausgabe;
    }
    // The dash for a missing place must not appear before Anna, whose DQ does not cost her the
    // place.
    EXPECT_EQ(Lauf.Ausgabe.find("\n–;Anna"), std::string::npos);
}

TEST_F(RanglisteRegelnTest, JsonNenntStatusGrundHlwDqUndNa) {
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "--json"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const nlohmann::json Json = nlohmann::json::parse(Lauf.Ausgabe);
    const nlohmann::json& Plaetze = Json[0]["plaetze"];
    ASSERT_EQ(Plaetze.size(), 3U);
    EXPECT_EQ(Plaetze[0]["name"], "Anna");
    EXPECT_EQ(Plaetze[0]["platz"], 1);
    // The HLW points are in hundredths like the others: 200 in the list becomes 20000.
    EXPECT_EQ(Plaetze[0]["hlw"], 20000);
    EXPECT_EQ(Plaetze[0]["dq"], nlohmann::json({"50m Retten einer Puppe"}));
    EXPECT_EQ(Plaetze[0]["status"], "platziert");
    EXPECT_TRUE(Plaetze[0]["grund"].is_null());
    // Looked up by name, so this part does not depend on the position at which a competitor
    // without a place is listed.
    const auto Ohne = std::find_if(Plaetze.begin(), Plaetze.end(),
                                   [](const nlohmann::json& P) { return P["name"] == "Berta"; });
    // Stops the test before the iterator is dereferenced below.
    ASSERT_NE(Ohne, Plaetze.end());
    EXPECT_TRUE((*Ohne)["platz"].is_null());
    EXPECT_EQ((*Ohne)["na"], nlohmann::json({"100m Retten einer Puppe mit Flossen"}));
    EXPECT_EQ((*Ohne)["status"], "ohne Platz");
    EXPECT_EQ((*Ohne)["grund"], "nur 2 von mindestens 3 Disziplinen");
    // The guest comes last although her time of 2:10,00 is the fastest over 200m
    // Hindernisschwimmen.
    EXPECT_EQ(Plaetze[2]["status"], "außer Konkurrenz");
    EXPECT_EQ(Json[1]["plaetze"][0]["name"], "Team (gemischt)");
}

// Spreadsheet programs can take a cell that begins with =, + , - or @ for a formula; an apostrophe
// in front makes it text. The first row checks this for name and Gliederung in a ranking, the
// second for a name among the rejected rows.
TEST(RanglisteFormelTest, ZellenDieFormelnWaerenBekommenEinenApostroph) {
    const TTempOrdner Ordner;
    DateiSchreiben(Ordner.Pfad("liste.csv"), "Name;Gliederung;Geschlecht;Disziplin;Zeit\n"
                                             "=1+2;@DLRG;w;0;0:35,00\n"
                                             "-Anna;Kiel;w;RW2099;0:35,00\n");
    const TLauf Lauf = Rspunkte({"rangliste", Ordner.Pfad("liste.csv").string()});
    EXPECT_NE(Lauf.Ausgabe.find("\n1;'=1+2;'@DLRG;900,72;900,72\n"), std::string::npos)
        << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("\n3;'-Anna;RW2099;Disziplin „RW2099“"), std::string::npos)
        << Lauf.Ausgabe;
}

TEST_F(RanglisteRegelnTest, PdfZeigtDasselbe) {
    const auto Pdf = FOrdner.Pfad("regeln.pdf");
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "--pdf", Pdf.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::string Text = PdfText(Pdf);
    for (const std::string Teil :
         {"HLW", "Bemerkung", "DQ", "n.a.", "200,00", "–", "außer Konkurrenz", "Team (gemischt)"}) {
        // These fragments also occur in the CSV and JSON checks above, so the PDF must show the
        // same remarks, HLW points and the mark for a mixed team.
        EXPECT_NE(Text.find(Teil), std::string::npos) << Teil << '\n' << Text;
    }
    // Only the start of the reason is searched, so the check still holds if the remark is broken
    // over several lines.
    EXPECT_NE(Text.find("nur 2 von mindestens"), std::string::npos) << Text;
}

// "CSV" from Excel for Mac: CR line ends and Mac Roman. Ranked as the UTF-8 list, the encoding
// said once; the header's duplicate column and two names that differ only in letter case are said
// as notes, which change nothing of the exit code.
TEST(RanglisteListenformTest, MacCsvMitHinweisen) {
    const TTempOrdner Ordner;
    const auto Eingabe = Ordner.Pfad("liste.csv");
    // The expected output shows what the bytes stand for in Mac Roman: 9A is ö, 9F is ü, 85 is Ö
    // and 86 is Ü. The literal is split after "L\x9F" because a hex escape takes in every hex
    // digit that follows, and the letters "bec" would become part of it.
    DateiSchreiben(Eingabe, "Name;Gliederung;Geschlecht;Disziplin;Zeit;Zeit\r"
                            "J\x9Arg M\x9Fller;DLRG L\x9F"
                            "beck;m;0;0:35,00;0:50,00\r"
                            "J\x85RG M\x86LLER;DLRG L\x9F"
                            "beck;m;1;0:40,00;\r");
    const TLauf Lauf = Rspunkte({"rangliste", Eingabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // Comparing all of stderr shows that the encoding is reported once and that no further note
    // appears. Columns are counted from 1, so the two time columns are 5 and 6.
    EXPECT_EQ(Lauf.Fehler,
              "rspunkte: " + Eingabe.string() +
                  " ist kein gültiges UTF-8 und endet Zeilen mit CR; sie wird als Mac Roman "
                  "gelesen (so speichert Excel für Mac „CSV“).\n"
                  "rspunkte: " +
                  Eingabe.string() +
                  ", Zeile 1: Hinweis: Spalte „Zeit“ steht mehrmals in der Kopfzeile (Spalten 5 "
                  "und 6); gelesen wird Spalte 5.\n"
                  "rspunkte: " +
                  Eingabe.string() +
                  ", Zeile 3: Hinweis: „JÖRG MÜLLER“ („DLRG Lübeck“) unterscheidet sich von "
                  "„Jörg Müller“ („DLRG Lübeck“, Zeile 2) nur in Groß- und Kleinschreibung; "
                  "gewertet als zwei Teilnehmer.\n");
    // 853,44 belongs to the 0:35,00 of column 5, so the 0:50,00 in column 6 was ignored. The empty
    // cell after it is the discipline entered only for the name in capitals, which shows that the
    // two spellings were not merged into one competitor.
    EXPECT_NE(Lauf.Ausgabe.find(";Jörg Müller;DLRG Lübeck;853,44;;853,44\n"), std::string::npos)
        << Lauf.Ausgabe;
}

} // namespace
} // namespace RSKommandozeileTest
