// rspunkte tabelle export/bauen/pruefen and the other commands on small side files.
#include "Programmlauf.h"
#include "paket/PaketFehler.h"
#include "table/TabellenCsvFehler.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace RSKommandozeileTest {
namespace {

// Runs rspunkte as a separate process and checks its exit code, output and error text for "tabelle
// export", "bauen" and "pruefen" and for the scoring commands given a side file. The usual path
// goes from CSV text through "tabelle bauen" to a .cds file in a temporary folder, which later
// runs read through --tabelle. Other tests write broken or very large packets byte by byte and
// compare what "pruefen" says with what a loading command says. The rest export the table and load
// it again, or check what "bauen" does with its target file and with another text encoding. Each
// test has its own temporary folder, so none depends on another's files.
const std::string Spalten =
    "JAHR,KATEGORIE,OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,VARW2,VARM2\n";
// Formula text of the records with method 1. The faulty table below also gives it to a record of
// method 4, where it counts as the wrong text.
const std::string Methode1 = "<quadratisch-lineare Berechnungsformel>";

// Three records in an order the window must sort: 2019 last, individual before team.
const std::string KleineTabelle =
    Spalten + "2019,RW,0,1,,Idealwertung,2,<lineare Berechnungsformel>,10100,10100,100,100\n" +
    "2020,RW,1,1,nicht relevant,Teststaffel,2,<lineare Berechnungsformel>,140000,140000,100,100\n" +
    "2020,RW,0,1,AK 30,Testschwimmen,1," + Methode1 + ",3200,3000,0,0\n";

// Gives each test a freshly built side file of the three small records. In window order the
// swimming record has index 0, the team 1 and the ideal score 2; the tests below use these numbers
// as discipline arguments.
class SeitendateiTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without its side file.
    void SetUp() override {
        DateiSchreiben(Ordner.Pfad("klein.csv"), KleineTabelle);
        const TLauf Lauf = Rspunkte(
            {"tabelle", "bauen", Ordner.Pfad("klein.csv").string(), "-o", Seitendatei.string()});
        ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    }

    TTempOrdner Ordner;
    // Must stay below Ordner: members are initialised in the order of declaration, and this path
    // is made from the folder.
    std::filesystem::path Seitendatei = Ordner.Pfad("klein.cds");
};

TEST_F(SeitendateiTest, DisziplinenZeigtNurDieSeitendateiInFensterreihenfolge) {
    const TLauf Lauf = Rspunkte({"disziplinen", "--tabelle", Seitendatei.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // The whole output is compared, so a discipline from any other table would fail the test.
    // OPTIONEN 0 shows as -E- and 1 as -M-; the age group appears for "AK 30" but not for "nicht
    // relevant" or an empty field.
    EXPECT_EQ(Lauf.Ausgabe, "0\tRW2020 -E- AK 30 * Testschwimmen\n"
                            "1\tRW2020 -M- Teststaffel\n"
                            "2\tRW2019 -E- Idealwertung\n");
}

// The rows are written in the window's order and keep the IDs they were numbered with.
TEST_F(SeitendateiTest, BauenSchreibtDieZeilenInFensterreihenfolge) {
    const auto Export = Ordner.Pfad("export.csv");
    const TLauf Lauf = Rspunkte(
        {"tabelle", "export", "--csv", "--tabelle", Seitendatei.string(), "-o", Export.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    const std::string Inhalt = DateiLesen(Export);
    // The CSV has no ID column, so "bauen" numbers the records as they stand there: ideal score 1,
    // team 2, swimming 3. The leading line break ties the ID to the start of a line; without it
    // "3,1," would also match inside "13,1,".
    const auto Schwimmen = Inhalt.find("\n3,1,AK 30,Testschwimmen,RW,2020,");
    const auto Staffel = Inhalt.find("\n2,1,nicht relevant,Teststaffel,RW,2020,");
    const auto Platz = Inhalt.find("\n1,1,,Idealwertung,RW,2019,");
    // One check covers all three searches. npos is the largest value of its type, so once Platz is
    // a real position, the two comparisons below can hold only if the other rows were found too.
    ASSERT_NE(Platz, std::string::npos) << Inhalt;
    EXPECT_LT(Schwimmen, Staffel) << Inhalt;
    EXPECT_LT(Staffel, Platz) << Inhalt;
}

TEST_F(SeitendateiTest, PunkteUndZeitRechnenMitDerSeitendatei) {
    // 1:04,03 is 6403 hundredths, just over twice the women's V1 of 3200. The search text stops
    // after the slash, so the men's figure is left open.
    const TLauf Schwimmen = Rspunkte({"punkte", "0", "1:04,03", "--tabelle", Seitendatei.string()});
    ASSERT_EQ(Schwimmen.ExitCode, 0) << Schwimmen.Fehler;
    EXPECT_NE(Schwimmen.Ausgabe.find("Punkte (w/m):          399,88 / "), std::string::npos)
        << Schwimmen.Ausgabe;

    // Method 2: V1 minus ten times the time, taken in steps of V2 / 10 hundredths.
    const TLauf Ideal = Rspunkte(
        {"punkte", "RW2019 -E- Idealwertung", "0:01,00", "--tabelle", Seitendatei.string()});
    // V1 is 10100, that is 101,00 points, and V2 / 10 gives steps of 10 hundredths. The time
    // 0:01,00 is ten full steps, so 101,00 - 10 * 1,00 = 91,00.
    ASSERT_EQ(Ideal.ExitCode, 0) << Ideal.Fehler;
    EXPECT_NE(Ideal.Ausgabe.find("Punkte (w/m):          91,00 / 91,00\n"), std::string::npos)
        << Ideal.Ausgabe;
    EXPECT_NE(Ideal.Ausgabe.find("101,00 / 101,00  Idealpunktzahl\n"), std::string::npos);
    EXPECT_NE(Ideal.Ausgabe.find("0:00,00 / 0:00,00\n"), std::string::npos);
    // This record's AK field is empty, so the output must carry no age group line.
    EXPECT_EQ(Ideal.Ausgabe.find("Altersklasse"), std::string::npos) << Ideal.Ausgabe;

    // The way back gives the slowest time that still earns the points. 0:00,09 lies within the
    // first step of 10 hundredths and keeps the full 101,00; at 0:00,10 the score is already
    // 100,00.
    const TLauf Ziel = Rspunkte({"zeit", "2", "101", "--tabelle", Seitendatei.string()});
    ASSERT_EQ(Ziel.ExitCode, 0) << Ziel.Fehler;
    EXPECT_NE(Ziel.Ausgabe.find("Zeit weiblich:  0:00,09\n"), std::string::npos) << Ziel.Ausgabe;
    // 101,01 is one hundredth above V1, the score for time zero, so no time can reach it.
    const TLauf Zuviel = Rspunkte({"zeit", "2", "101,01", "--tabelle", Seitendatei.string()});
    EXPECT_NE(Zuviel.Ausgabe.find("Zeit männlich:  nicht erreichbar\n"), std::string::npos);
}

TEST_F(SeitendateiTest, WertungPunktetabelleUndExportNehmenDieSeitendatei) {
    // The list names disciplines both by their text and by index. The last one is absent from the
    // side file, which shows that the command does not fall back to another table.
    DateiSchreiben(Ordner.Pfad("liste.csv"),
                   "Disziplin;Geschlecht;Zeit\n"
                   "RW2019 -E- Idealwertung;w;0:01,00\n"
                   "0;w;1:04,03\n"
                   "RW2014 -E- AK 12 * 50m Hindernisschwimmen;w;0:35,00\n");
    const TLauf Wertung =
        Rspunkte({"wertung", Ordner.Pfad("liste.csv").string(), "--tabelle", Seitendatei.string()});
    EXPECT_EQ(Wertung.ExitCode, 1);
    EXPECT_EQ(Wertung.Ausgabe, "Disziplin;Geschlecht;Zeit;Punkte\n"
                               "RW2019 -E- Idealwertung;w;0:01,00;91,00\n"
                               "0;w;1:04,03;399,88\n"
                               "RW2014 -E- AK 12 * 50m Hindernisschwimmen;w;0:35,00;\n");
    EXPECT_NE(Wertung.Fehler.find("Zeile 4:"), std::string::npos) << Wertung.Fehler;

    // From 101 to 102 in steps of 1 gives two rows, one at the highest score of the record and one
    // above it.
    const TLauf Tabelle = Rspunkte({"punktetabelle", "2", "--von", "101", "--bis", "102",
                                    "--schritt", "1", "--tabelle", Seitendatei.string()});
    EXPECT_EQ(Tabelle.ExitCode, 0) << Tabelle.Fehler;
    EXPECT_EQ(Tabelle.Ausgabe, "Punkte;Zeit weiblich;Zeit männlich\n"
                               "101,00;0:00,09;0:00,09\n"
                               "102,00;nicht erreichbar;nicht erreichbar\n");

    const auto Export = Ordner.Pfad("export.csv");
    ASSERT_EQ(Rspunkte({"tabelle", "export", "--csv", "--tabelle", Seitendatei.string(), "-o",
                        Export.string()})
                  .ExitCode,
              0);
    const std::string Csv = DateiLesen(Export);
    // Four line breaks: the header and three records, each ended by its own.
    EXPECT_EQ(std::count(Csv.begin(), Csv.end(), '\n'), 4);
    for (const std::string Name : {"Idealwertung", "Teststaffel", "Testschwimmen"}) {
        EXPECT_NE(Csv.find(Name), std::string::npos) << Csv;
    }
}

TEST_F(SeitendateiTest, PruefenFindetNichtsZuBeanstanden) {
    const TLauf Lauf = Rspunkte({"tabelle", "pruefen", Seitendatei.string()});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("3 Disziplinen geladen"), std::string::npos) << Lauf.Ausgabe;
}

TEST(TabellePruefenTest, MeldetJedenRegelverstoss) {
    const TTempOrdner Ordner;
    // Seven records with eight faults between them. Records 1 and 2 share year, option and SORTNR
    // 1; the third has method 7; the fourth has method 4 with the text of method 1; the fifth
    // repeats ID 4 and has V1 0; the sixth repeats the name "AK 30 * Erste" and has V1 360000,
    // which is 60:00,00; the last has method 3. The ID column is given here because "bauen" would
    // otherwise number the rows itself and no ID could repeat.
    DateiSchreiben(Ordner.Pfad("fehler.csv"),
                   "ID," + Spalten + "1,2020,RW,0,1,AK 30,Erste,1," + Methode1 +
                       ",3200,3000,0,0\n" + "2,2020,RW,0,1,AK 35,Zweite,1," + Methode1 +
                       ",3300,3100,0,0\n" + "3,2020,RW,0,2,AK 30,Siebte,7," + Methode1 +
                       ",3200,3000,0,0\n" + "4,2020,RW,0,3,AK 30,Falsche Formel,4," + Methode1 +
                       ",3200,3000,0,0\n" + "4,2020,RW,0,4,AK 30,Ohne Rekord,1," + Methode1 +
                       ",0,3000,0,0\n" + "6,2020,RW,0,5,AK 30,Erste,1," + Methode1 +
                       ",360000,3000,0,0\n" + "7,2020,RW,0,6,AK 30,Platz,3,,10000,10000,0,0\n");
    const auto Datei = Ordner.Pfad("fehler.cds");
    // "bauen" must accept these records with exit code 0: breaking the rules of the table is for
    // "pruefen" to report, not for the builder.
    ASSERT_EQ(
        Rspunkte({"tabelle", "bauen", Ordner.Pfad("fehler.csv").string(), "-o", Datei.string()})
            .ExitCode,
        0);

    const TLauf Lauf = Rspunkte({"tabelle", "pruefen", Datei.string()});

    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Ausgabe.find("Doppelter Sortierschlüssel"), std::string::npos) << Lauf.Ausgabe;
    for (const std::string Verstoss :
         {"Methode 7 (erlaubt sind 1, 2 und 4): „RW2020 -E- AK 30 * Siebte“",
          "Methode 3 (erlaubt sind 1, 2 und 4): „RW2020 -E- AK 30 * Platz“",
          "Methode 4 ohne ihren Formeltext „<Internationaler Deutschlandpokal>“",
          "V1 weiblich ist 0, erlaubt sind nur Werte über 0: „RW2020 -E- AK 30 * Ohne Rekord“",
          "V1 weiblich ist die Zeit 60:00,00, eine Stunde oder mehr",
          "Doppelte Bezeichnung „RW2020 -E- AK 30 * Erste“", "Doppelte ID 4"}) {
        EXPECT_NE(Lauf.Ausgabe.find(Verstoss), std::string::npos) << Verstoss << '\n'
                                                                  << Lauf.Ausgabe;
    }
    // The total guards against extra reports as well as missing ones. A new faulty record above
    // changes this number.
    EXPECT_NE(Lauf.Fehler.find("8 Verst"), std::string::npos) << Lauf.Fehler;

    // What the checker finds, the commands refuse to score.
    const TLauf Punkte = Rspunkte(
        {"punkte", "RW2020 -E- AK 30 * Ohne Rekord", "0:35,00", "--tabelle", Datei.string()});
    EXPECT_EQ(Punkte.ExitCode, 1);
    EXPECT_NE(Punkte.Fehler.find("„RW2020 -E- AK 30 * Ohne Rekord“ lässt sich nicht werten, die "
                                 "Tabelle ist fehlerhaft: V1 weiblich ist 0"),
              std::string::npos)
        << Punkte.Fehler;
    // The same refusal through a list: "rangliste" must stop at the record with method 3 and give
    // the reason in the checker's words.
    DateiSchreiben(Ordner.Pfad("liste.csv"), "Name;Geschlecht;Disziplin;Zeit\n"
                                             "Anna;w;RW2020 -E- AK 30 * Platz;0:35,00\n");
    const TLauf Rangliste =
        Rspunkte({"rangliste", Ordner.Pfad("liste.csv").string(), "--tabelle", Datei.string()});
    EXPECT_EQ(Rangliste.ExitCode, 1);
    EXPECT_NE(Rangliste.Fehler.find("Methode 3 (erlaubt sind 1, 2 und 4)"), std::string::npos)
        << Rangliste.Fehler;
}

// One case for the parameterised test below. The cases are written as plain braced lists, so the
// order of these fields must match theirs.
struct TKaputteDatei {
    std::string Inhalt;
    std::string Pruefen; // the reader's or the loader's own words
    std::string Laden;   // what the window's loader says
};

// What the packet reader says of a fault of this kind at this place.
std::string Lesefehler(RSPaket::TPaketFehlerArt Art,
                       const RSPaket::TPaketFehlerAngaben& Angaben = {},
                       std::optional<std::size_t> Stelle = {}) {
    // Takes the text from the reader's own message function, so a change of wording there does not
    // have to be repeated in the cases.
    return "ist kein lesbares Tabellenpaket: " + RSPaket::PaketFehlermeldung(Art, Angaben, Stelle);
}

class KaputteSeitendateiTest : public testing::TestWithParam<TKaputteDatei> {};

TEST_P(KaputteSeitendateiTest, PruefenNenntDenEchtenGrundLadenDenDesFensters) {
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("kaputt.cds");
    DateiSchreiben(Datei, GetParam().Inhalt);
    const TLauf Pruefen = Rspunkte({"tabelle", "pruefen", Datei.string()});
    EXPECT_EQ(Pruefen.ExitCode, 1);
    EXPECT_NE(Pruefen.Fehler.find(GetParam().Pruefen), std::string::npos) << Pruefen.Fehler;
    // The same file through a loading command. Its message follows the window and may hide the
    // cause that "pruefen" names.
    const TLauf Laden = Rspunkte({"disziplinen", "--tabelle", Datei.string()});
    EXPECT_EQ(Laden.ExitCode, 1);
    EXPECT_NE(Laden.Fehler.find("ClientDataSet1: " + GetParam().Laden), std::string::npos)
        << Laden.Fehler;
}

// The first two files cannot be opened as a packet, so the loader only reports a closed table. The
// second is given its length of 6 because its last byte is zero, at which a plain C string would
// end; the expected message has the limit 6, the file's size, and the place 8 beyond it. The third
// opens normally and fails at the missing column, so both commands say the same.
INSTANTIATE_TEST_SUITE_P(
    Dateien, KaputteSeitendateiTest,
    testing::Values(
        TKaputteDatei{"kein Paket", Lesefehler(RSPaket::TPaketFehlerArt::XmlUnpassend),
                      "Operation bei geschlossener Datenmenge nicht ausführbar"},
        TKaputteDatei{std::string("\x96\x19\xE0\xBD\x01\x00", 6),
                      Lesefehler(RSPaket::TPaketFehlerArt::SprungHinterDasEnde, {.Grenze = 6}, 8),
                      "Operation bei geschlossener Datenmenge nicht ausführbar"},
        // A readable packet without the AK column, the second one the loader reads.
        TKaputteDatei{"<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                      "<FIELD attrname=\"SORTNR\" fieldtype=\"i2\"/></FIELDS></METADATA>"
                      "<ROWDATA><ROW SORTNR=\"1\"/></ROWDATA></DATAPACKET>",
                      "Das Feld 'AK' wurde nicht gefunden", "Das Feld 'AK' wurde nicht gefunden"}));

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro when building with -fsanitize=address. As a constant rather than an #if
// around the test, it keeps the memory test compiled in both builds and lets it show up as
// skipped.
constexpr bool MitAddressSanitizer = true;
#else
constexpr bool MitAddressSanitizer = false;
#endif

// A packet of four 16-bit columns and 800000 rows of null values, written byte by byte: 1.6 MB
// on disk, 3.2 million values for whoever reads it.
std::string NullZeilen() {
    // Writes the lowest Breite bytes of a number, the lowest first: Zahl(0x5500, 2) gives 00 55.
    // Breite may be at most 4, since shifting a 32-bit value by 32 or more is undefined.
    const auto Zahl = [](std::uint32_t Wert, std::size_t Breite) {
        std::string Bytes;
        for (std::size_t I = 0; I < Breite; ++I) {
            Bytes.push_back(static_cast<char>(Wert >> (8 * I)));
        }
        return Bytes;
    };
    // Used both in the packet's head and for the row loop below, so the announced and the written
    // number of rows agree.
    const std::uint32_t Zeilen = 800000;
    std::string Paket = Zahl(0xBDE01996U, 4) + Zahl(1, 2) + Zahl(0, 2) + Zahl(24, 4) + Zahl(4, 2) +
                        Zahl(Zeilen, 4) + Zahl(1, 4) + Zahl(0, 2);
    for (const char Name : {'A', 'B', 'C', 'D'}) {
        Paket += Zahl(1, 1) + Name + Zahl(2, 2) + Zahl(1, 2) + Zahl(0, 2) + Zahl(0, 2);
    }
    Paket += Zahl(0, 2);
    for (std::uint32_t I = 0; I < Zeilen; ++I) {
        // The low byte 00 comes first as the status; 0x55 is 01 01 01 01 in binary, one two-bit
        // state for each of the four columns. No value bytes follow, so a row takes 2 bytes and
        // 800000 rows take 1.6 MB.
        Paket += Zahl(0x5500, 2); // status 0, then four null states
    }
    return Paket;
}

// With too little memory for that packet the check says so instead of reporting a crash, and
// the window's loader reports the closed table as for any unreadable side file.
TEST(TabellePruefenTest, SpeichermangelGibtEineKlareMeldung) {
    if (MitAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
    }
    const TTempOrdner Ordner;
    const auto Datei = Ordner.Pfad("null.cds");
    DateiSchreiben(Datei, NullZeilen());
    // 48 MiB of address space, 50331648 bytes. That is enough for the program to start and read
    // the 1.6 MB file, but leaves less than 16 bytes for each of the 3.2 million values even
    // before the program's own needs. A new limit has to keep between these two bounds.
    const std::string Begrenzt = "--as=" + std::to_string(std::uint64_t{48} << 20);
    // Here prlimit is the program started and rspunkte is its argument. prlimit sets the limit and
    // then replaces itself with the command, so the exit code and the texts are those of rspunkte.
    const TLauf Pruefen = Rspunkte({Begrenzt, RSPUNKTE_PFAD, "tabelle", "pruefen", Datei.string()},
                                   "/usr/bin/prlimit");
    EXPECT_EQ(Pruefen.ExitCode, 1);
    EXPECT_NE(Pruefen.Fehler.find("null.cds“ lässt sich nicht lesen: nicht genug Arbeitsspeicher"),
              std::string::npos)
        << Pruefen.Fehler;
    const TLauf Laden = Rspunkte(
        {Begrenzt, RSPUNKTE_PFAD, "disziplinen", "--tabelle", Datei.string()}, "/usr/bin/prlimit");
    EXPECT_EQ(Laden.ExitCode, 1);
    EXPECT_NE(Laden.Fehler.find("ClientDataSet1: Operation bei geschlossener Datenmenge"),
              std::string::npos)
        << Laden.Fehler;
}

// The parameter is the export format. It serves as the option name and as the file extension, so a
// new format has to fit both.
class RundreiseTest : public testing::TestWithParam<std::string> {};

// Export, rebuild where needed, and load again: the same records in the same order.
TEST_P(RundreiseTest, ExportiertUndWiederGeladenGleich) {
    const TTempOrdner Ordner;
    const std::string Format = GetParam();
    const auto Export = Ordner.Pfad("export." + Format);
    ASSERT_EQ(Rspunkte({"tabelle", "export", "--" + Format, "-o", Export.string()}).ExitCode, 0);
    // The xml and cds exports are packets that --tabelle reads directly; csv has to pass through
    // "bauen" first.
    std::filesystem::path Seitendatei = Export;
    if (Format == "csv") {
        Seitendatei = Ordner.Pfad("gebaut.cds");
        const TLauf Bauen =
            Rspunkte({"tabelle", "bauen", Export.string(), "-o", Seitendatei.string()});
        ASSERT_EQ(Bauen.ExitCode, 0) << Bauen.Fehler;
    }
    // Run without --tabelle, like the export above, so both start from the same table. Comparing
    // the whole JSON text covers the order of the records as well as their content.
    const TLauf Eingebaut = Rspunkte({"disziplinen", "--json"});
    const TLauf Geladen = Rspunkte({"disziplinen", "--json", "--tabelle", Seitendatei.string()});
    ASSERT_EQ(Geladen.ExitCode, 0) << Geladen.Fehler;
    EXPECT_EQ(Geladen.Ausgabe, Eingebaut.Ausgabe);
    EXPECT_EQ(Rspunkte({"tabelle", "pruefen", Seitendatei.string()}).ExitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Formate, RundreiseTest, testing::Values("csv", "xml", "cds"));

TEST(TabelleBauenTest, FehlerhafteCsvLaesstDieZieldateiUnberuehrt) {
    const TTempOrdner Ordner;
    DateiSchreiben(Ordner.Pfad("kaputt.csv"), "JAHR,NAME\n2020,Nur zwei Spalten\n");
    // An existing target with known content shows whether a failed build has touched it.
    DateiSchreiben(Ordner.Pfad("alt.cds"), "alter Inhalt");
    const TLauf Lauf = Rspunkte({"tabelle", "bauen", Ordner.Pfad("kaputt.csv").string(), "-o",
                                 Ordner.Pfad("alt.cds").string()});
    EXPECT_EQ(Lauf.ExitCode, 1);
    const std::string Fehler = RSTabelle::TabellenCsvFehlermeldung(
        RSTabelle::TTabellenCsvFehlerArt::PflichtspalteFehlt,
        {.Zeile = 1, .Quelle = Ordner.Pfad("kaputt.csv").string()}, {.Tabellenspalte = "SORTNR"});
    EXPECT_NE(Lauf.Fehler.find(Fehler), std::string::npos) << Lauf.Fehler;
    EXPECT_EQ(DateiLesen(Ordner.Pfad("alt.cds")), "alter Inhalt");
    // The folder must hold just the two files written above, so a failed build may not leave a
    // temporary file behind either.
    EXPECT_EQ(Ordner.Eintraege(), (std::vector<std::string>{"alt.cds", "kaputt.csv"}));
}

// A table edited in Excel for Mac and saved as "CSV" (Mac Roman, CR) builds the same file as the
// UTF-8 source; the encoding is said once.
TEST(TabelleBauenTest, MacCsvGibtDieselbeDatei) {
    const TTempOrdner Ordner;
    const std::string Utf8 =
        KleineTabelle + "2020,RW,0,2,AK 30,Rückenschwimmen,1," + Methode1 + ",4000,3800,0,0\n";
    std::string Mac = Utf8;
    std::replace(Mac.begin(), Mac.end(), '\n', '\r');
    // Swaps the two UTF-8 bytes of "ü" for its single Mac Roman byte 0x9F, which is not valid
    // UTF-8 on its own. This replaces the first "ü" only, so the table text must contain exactly
    // one: with none, replace throws, and a second would stay behind as UTF-8.
    Mac.replace(Mac.find("ü"), std::string("ü").size(), "\x9F");
    DateiSchreiben(Ordner.Pfad("utf8.csv"), Utf8);
    DateiSchreiben(Ordner.Pfad("mac.csv"), Mac);

    const TLauf Soll = Rspunkte({"tabelle", "bauen", Ordner.Pfad("utf8.csv").string(), "-o",
                                 Ordner.Pfad("utf8.cds").string()});
    const TLauf Ist = Rspunkte({"tabelle", "bauen", Ordner.Pfad("mac.csv").string(), "-o",
                                Ordner.Pfad("mac.cds").string()});

    ASSERT_EQ(Soll.ExitCode, 0) << Soll.Fehler;
    ASSERT_EQ(Ist.ExitCode, 0) << Ist.Fehler;
    EXPECT_TRUE(Soll.Fehler.empty()) << Soll.Fehler;
    // Comparing the whole error text proves that the note appears once and that nothing else is
    // reported. It is no failure: the exit code above is still 0.
    EXPECT_EQ(Ist.Fehler, "rspunkte: " + Ordner.Pfad("mac.csv").string() +
                              " ist kein gültiges UTF-8 und endet Zeilen mit CR; sie wird als Mac "
                              "Roman gelesen (so speichert Excel für Mac „CSV“).\n");
    // Equal byte for byte, so "bauen" may not write anything into the packet that depends on the
    // source's name, its encoding or the time of the build.
    EXPECT_EQ(DateiLesen(Ordner.Pfad("mac.cds")), DateiLesen(Ordner.Pfad("utf8.cds")));
}

} // namespace
} // namespace RSKommandozeileTest
