/*
 * Checks the conversion between CSV text and table packets in both directions. Most tests build
 * their input from one header and two sample rows, read it and compare the packet value by value
 * or as serialised bytes. Faulty input goes through a helper that catches the CSV fault, whose
 * kind, line, column and details are then compared; the wording of each kind has its own table of
 * cases. The last tests write packets back to CSV and end with a round trip of the built-in table.
 */
#include "table/TabellenCsv.h"

#include "paket/Textkodierung.h"
#include "table/EingebauteTabelle.h"
#include "table/Tabellendatei.h"
#include "tests/table/Seitendatei.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace TabellenTest {
namespace {

using RSPaket::TPaket;
using RSPaket::TWert;
using RSTabelle::TabellenCsvLesen;
using RSTabelle::TabellenCsvSchreiben;
using RSTabelle::TTabellenCsvAngaben;
using RSTabelle::TTabellenCsvFehler;
using RSTabelle::TTabellenCsvFehlerArt;
using RSTabelle::TTabellenCsvOrt;

// Thirteen columns: the twelve mandatory ones and QUELLE, which leaves no trace in the packet.
// Faults that report the header's width therefore expect 13.
const std::string Kopf =
    "JAHR,KATEGORIE,OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,VARW2,VARM2,QUELLE";
// The comma in "AK 12,50m" is a separator, not a decimal comma: AK is "AK 12" and NAME is "50m
// Hindernisschwimmen".
const std::string Zeile1 = "2014,RW,0,1,AK 12,50m Hindernisschwimmen,1,<quadratisch-lineare "
                           "Berechnungsformel>,3190,3052,0,0,vorgabe";
// The umlauts in the name make this row the one that shows whether a text encoding was recognised
// and converted correctly.
const std::string Zeile2 = "2014,RW,1,46,AK 280+,4x25m Rückenlage ohne Armtätigkeit,1,"
                           "<quadratisch-lineare Berechnungsformel>,13358,11004,0,0,vorgabe";

// Comparing the serialised form covers columns, value types, row order and row status in one step.
std::vector<std::uint8_t> Bytes(const TPaket& Paket) {
    return RSPaket::PaketSchreiben(Paket);
}

// Works on its own copy, so the shared constants stay as they are. It replaces every occurrence,
// which is a valid change of separator only while no field contains the old separator itself.
std::string Ersetzt(std::string Text, char Alt, char Neu) {
    std::ranges::replace(Text, Alt, Neu);
    return Text;
}

// The CSV fault that Aktion throws; empty when it throws none.
std::optional<TTabellenCsvFehler> CsvFehlerVon(const std::function<void()>& Aktion) {
    try {
        // Only a CSV fault is turned into a result; an exception of another type passes through
        // and fails the calling test.
        Aktion();
    } catch (const TTabellenCsvFehler& Fehler) {
        return Fehler;
    }
    return std::nullopt;
}

// Compares all four details, including those a case leaves at their defaults, so a fault that
// fills in a detail it should not have fails as well. Fall names the case in the failure message.
void AngabenVergleichen(const TTabellenCsvAngaben& Ist, const TTabellenCsvAngaben& Soll,
                        const std::string& Fall) {
    EXPECT_EQ(Ist.Text, Soll.Text) << Fall;
    EXPECT_EQ(Ist.Tabellenspalte, Soll.Tabellenspalte) << Fall;
    EXPECT_EQ(Ist.Anzahl, Soll.Anzahl) << Fall;
    EXPECT_EQ(Ist.Grenze, Soll.Grenze) << Fall;
}

TEST(TabellenCsvLesen, FuelltDieTabellenspaltenMitVorgabenFuerFehlendeSpalten) {
    const TPaket Paket = TabellenCsvLesen(Kopf + "\n" + Zeile1 + "\n" + Zeile2 + "\n");

    // ID, the eight columns from SORTNR to OPTIONEN and nine pairs VARW/VARM: 1 + 8 + 18 = 27,
    // whatever the CSV supplies.
    ASSERT_EQ(Paket.Spalten.size(), 27U);
    ASSERT_EQ(Paket.Zeilen.size(), 2U);
    const std::vector<TWert> Erste(Paket.Zeilen[0].Werte.begin(),
                                   Paket.Zeilen[0].Werte.begin() + 11);
    // The types count as much as the numbers: ID, OPTIONEN and the variables are doubles, while
    // SORTNR, JAHR and METHODE are integers. The order is that of the packet, not that of the CSV
    // header.
    const std::vector<TWert> Soll{1.0,
                                  std::int64_t{1},
                                  std::string("AK 12"),
                                  std::string("50m Hindernisschwimmen"),
                                  std::string("RW"),
                                  std::int64_t{2014},
                                  std::int64_t{1},
                                  std::string("<quadratisch-lineare Berechnungsformel>"),
                                  0.0,
                                  3190.0,
                                  3052.0};
    EXPECT_EQ(Erste, Soll);
    // Indices 13 to 26 are VARW3 to VARM9, which the header does not name. A missing column is
    // filled with 0.0, unlike an empty field in a column that is present, which becomes null for a
    // number.
    for (std::size_t Spalte = 13; Spalte < 27; ++Spalte) {
        EXPECT_EQ(Paket.Zeilen[1].Werte[Spalte], TWert{0.0}) << Paket.Spalten[Spalte].Name;
    }
    // Without an ID column the rows are numbered from 1, so the second one gets 2.0.
    EXPECT_EQ(Paket.Zeilen[1].Werte[0], TWert{2.0});
    // Texts in the packet are Windows-1252, one byte per umlaut. The literal is split after \xFC
    // because the following "c" is a hex digit and would otherwise be drawn into the escape.
    EXPECT_EQ(Paket.Zeilen[1].Werte[3], TWert{std::string("4x25m R\xFC"
                                                          "ckenlage ohne Armt\xE4tigkeit")});
    EXPECT_EQ(Paket.Zeilen[1].Status, 0);
}

TEST(TabellenCsvLesen, SchreibweisenDerselbenTabelleErgebenDasselbePaket) {
    const std::string Grundform = Kopf + "\n" + Zeile1 + "\n" + Zeile2 + "\n";
    // Quotes some header names and fields, a number among them, and puts a line break inside the
    // quoted QUELLE. The record must run on past that break, and the changed text there must not
    // alter the packet.
    std::string Zitiert =
        "\"JAHR\",\"KATEGORIE\",OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,VARW2,"
        "VARM2,QUELLE\n2014,\"RW\",0,1,\"AK 12\",\"50m Hindernisschwimmen\",1,"
        "\"<quadratisch-lineare Berechnungsformel>\",\"3190\",3052,0,0,\"vor\ngabe\"\n" +
        Zeile2;
    // Each form changes one aspect of the spelling: separator, line ends, blank lines, case of the
    // header, quoting or encoding. The explicit columns ID and VARW9 carry just the values that
    // the reader would fill in itself, 1 and 2 for the IDs and 0 for the variable. The bytes FF FE
    // mark little-endian UTF-16.
    const std::vector<std::pair<std::string, std::string>> Formen{
        {"Semikolon", Ersetzt(Grundform, ',', ';')},
        {"BOM", "\xEF\xBB\xBF" + Grundform},
        {"CRLF und Leerzeilen", Kopf + "\r\n\r\n" + Zeile1 + "\r\n" + Zeile2 + "\r\n\r\n"},
        {"ohne letzten Zeilenumbruch", Kopf + "\n" + Zeile1 + "\n" + Zeile2},
        {"Kleinbuchstaben im Kopf",
         "jahr,Kategorie,optionen,sortnr,ak,name,methode,formel,varw1,varm1,varw2,"
         "varm2,quelle\n" +
             Zeile1 + "\n" + Zeile2},
        {"Anführungszeichen", Zitiert},
        {"ausdrückliche Spalten",
         "ID,VARW9," + Kopf + "\n1,0," + Zeile1 + "\n2,0.0," + Zeile2 + "\n"},
        // What spreadsheets save: "CSV (Macintosh)", "CSV (Trennzeichen-getrennt)" of a German
        // Windows, "Unicode-Text".
        {"CR", Ersetzt(Grundform, '\n', '\r')},
        {"Windows-1252", *RSPaket::Utf8ZuWindows1252(Grundform)},
        {"UTF-16 mit Tabs",
         "\xFF\xFE" + RSPaket::Utf8ZuUtf16Bytes(Ersetzt(Grundform, ',', '\t'), false)},
    };
    const std::vector<std::uint8_t> Soll = Bytes(TabellenCsvLesen(Grundform));
    for (const auto& [Form, Csv] : Formen) {
        EXPECT_EQ(Bytes(TabellenCsvLesen(Csv)), Soll) << Form;
    }
}

// Each source has a header of its own; without an ID column the row count runs on.
TEST(TabellenCsvAnhaengen, WeitereQuelleWieEineTabelleMitFortlaufenderId) {
    TPaket Paket = TabellenCsvLesen(Kopf + "\n" + Zeile1 + "\n");
    // The appended source uses semicolons although the first one used commas, so the separator is
    // determined anew for each source. It also repeats a row already present, which is kept as a
    // third row rather than merged.
    RSTabelle::TabellenCsvAnhaengen(Paket, Ersetzt(Kopf + "\n" + Zeile2 + "\n" + Zeile1, ',', ';'));
    EXPECT_EQ(Bytes(Paket),
              Bytes(TabellenCsvLesen(Kopf + "\n" + Zeile1 + "\n" + Zeile2 + "\n" + Zeile1)));
    ASSERT_EQ(Paket.Zeilen.size(), 3U);
    EXPECT_EQ(Paket.Zeilen[2].Werte[0], TWert{3.0});

    // An ID given by the source wins over the running count: the fourth row gets 17, not 4.
    RSTabelle::TabellenCsvAnhaengen(Paket, "ID," + Kopf + "\n17," + Zeile2 + "\n");
    ASSERT_EQ(Paket.Zeilen.size(), 4U);
    EXPECT_EQ(Paket.Zeilen[3].Werte[0], TWert{17.0});
    // An appended source needs the mandatory columns in its own header; those of the earlier
    // sources do not stand in for them.
    EXPECT_THROW(RSTabelle::TabellenCsvAnhaengen(Paket, "JAHR\n2014\n"), TTabellenCsvFehler);
}

TEST(TabellenCsvLesen, ZitierteTexteUndDezimalzahlenMitPunktOderKomma) {
    // The columns stand in another order than in the packet, so they must be assigned by name.
    // With semicolons as separators a comma is free to be the decimal mark, and 3190,5 and 3191.5
    // are both accepted in the same row.
    const std::string Csv =
        "SORTNR;AK;NAME;KATEGORIE;JAHR;METHODE;FORMEL;OPTIONEN;VARW1;VARM1;VARW2;VARM2;ID\n"
        "-3;;\"Staffel \"\"A\"\"; lang\";RW;;1;F;0,5;3190,5;3191.5;;-2;7.25\n";

    const TPaket Paket = TabellenCsvLesen(Csv);

    ASSERT_EQ(Paket.Zeilen.size(), 1U);
    // An empty field depends on the column's type: AK becomes an empty string, whereas JAHR and
    // VARW2 become null. In the name, doubled quotation marks shrink to one and the quoted
    // semicolon stays text.
    const std::vector<TWert> Soll{7.25,
                                  std::int64_t{-3},
                                  std::string(),
                                  std::string("Staffel \"A\"; lang"),
                                  std::string("RW"),
                                  std::monostate{},
                                  std::int64_t{1},
                                  std::string("F"),
                                  0.5,
                                  3190.5,
                                  3191.5,
                                  std::monostate{},
                                  -2.0};
    EXPECT_EQ(std::vector<TWert>(Paket.Zeilen[0].Werte.begin(), Paket.Zeilen[0].Werte.begin() + 13),
              Soll);
}

// Zeile counts the lines of the text from 1, with 0 for a table without a header. Spalte is the
// header's name, or the field's number where no name applies, or empty when the fault concerns the
// whole line. Angaben left out must come back at their defaults.
struct TFehlerFall {
    std::string Beschreibung;
    std::string Csv;
    TTabellenCsvFehlerArt Art;
    std::size_t Zeile;
    std::string Spalte;
    TTabellenCsvAngaben Angaben{};
};

TEST(TabellenCsvLesen, FehlerNennenArtZeileUndSpalte) {
    using enum TTabellenCsvFehlerArt;
    const std::string Anfang = Kopf + "\n" + Zeile1 + "\n";
    // Completes a row after METHODE: seven fields before it and the six here make the 13 of the
    // header.
    const std::string Rest = ",<quadratisch-lineare Berechnungsformel>,3190,3052,0,0,x";
    const std::vector<TFehlerFall> Faelle{
        {"keine ganze Zahl",
         Anfang + "20x4,RW,0,1,AK 12,N,1" + Rest,
         KeineGanzeZahl,
         3,
         "JAHR",
         {.Text = "20x4"}},
        {"Dezimalzahl als ganze Zahl",
         Anfang + "2014,RW,0,1.5,AK 12,N,1" + Rest,
         KeineGanzeZahl,
         3,
         "SORTNR",
         {.Text = "1.5"}},
        {"zu groß für 16 Bit",
         Anfang + "2014,RW,0,1,AK 12,N, 40000 " + Rest,
         GanzzahlAusserhalb,
         3,
         "METHODE",
         {.Text = "40000"}},
        {"keine Zahl",
         Anfang + "2014,RW,0,1,AK 12,N,1,F,31.90.5,3052,0,0,x",
         KeineZahl,
         3,
         "VARW1",
         {.Text = "31.90.5"}},
        {"Exponent",
         Anfang + "2014,RW,1e3,1,AK 12,N,1" + Rest,
         KeineZahl,
         3,
         "OPTIONEN",
         {.Text = "1e3"}},
        {"zu groß für eine Zahl",
         Anfang + "2014,RW," + std::string(400, '9') + ",1,AK 12,N,1" + Rest,
         ZahlZuGross,
         3,
         "OPTIONEN",
         {.Text = std::string(400, '9')}},
        {"Text zu lang",
         Anfang + "2014,RW,0,1," + std::string(31, 'A') + ",N,1" + Rest,
         TextZuLang,
         3,
         "AK",
         {.Anzahl = 31, .Grenze = 30}},
        {"Zeichen ohne Windows-1252-Form", Anfang + "2014,RW,0,1,AK 12,Ω,1" + Rest,
         TextNichtWindows1252, 3, "NAME"},
        {"Feld fehlt",
         Anfang + "2014,RW,0,1,AK 12,N,1,F,3190,3052",
         FeldFehlt,
         3,
         "VARW2",
         {.Anzahl = 10, .Grenze = 13}},
        {"zu viele Felder",
         Anfang + "2014,RW,0,1,AK 12,N,1" + Rest + ",y",
         ZuVieleFelder,
         3,
         "",
         {.Anzahl = 14, .Grenze = 13}},
        {"mehr Felder, als gelesen werden",
         Anfang + std::string(5000, ','),
         FelderUeberHoechstzahl,
         3,
         "",
         {.Anzahl = 5001}},
        {"offenes Anführungszeichen", Anfang + "2014,RW,0,1,AK 12,\"N,1" + Rest,
         AnfuehrungszeichenOffen, 3, "NAME"},
        {"offenes Anführungszeichen hinter dem Kopf",
         Anfang + "2014,RW,0,1,AK 12,N,1" + Rest + ",\"y", AnfuehrungszeichenOffen, 3, "14"},
        {"Text nach dem Anführungszeichen", Anfang + "\n2014,RW,0,1,\"AK\" 12,N,1" + Rest,
         TextNachAnfuehrungszeichen, 4, "AK"},
        {"Zeilenumbruch im Zitat zählt mit",
         Anfang + "2014,RW,0,1,\"AK\n12\",N,x" + Rest,
         KeineGanzeZahl,
         4,
         "METHODE",
         {.Text = "x"}},
        {"Pflichtspalte fehlt",
         "JAHR,KATEGORIE,OPTIONEN,SORTNR,AK,NAME,METHODE,FORMEL,VARW1,VARM1,VARW2\n",
         PflichtspalteFehlt,
         1,
         "",
         {.Tabellenspalte = "VARM2"}},
        {"Pflichtspalte fehlt im Kopf nach Leerzeilen",
         "\n\nJAHR;NAME\n",
         PflichtspalteFehlt,
         3,
         "",
         {.Tabellenspalte = "SORTNR"}},
        {"Spalte doppelt", Kopf + ",Jahr\n", SpalteDoppelt, 1, "Jahr"},
        {"Text nach dem Anführungszeichen im Kopf", "JAHR,\"NA\"ME\n", TextNachAnfuehrungszeichen,
         1, "2"},
        {"leer", "", KopfzeileFehlt, 0, ""},
        {"nur Leerzeilen", "\r\n\n", KopfzeileFehlt, 0, ""},
    };
    for (const TFehlerFall& Fall : Faelle) {
        const auto Fehler = CsvFehlerVon([&Fall] { TabellenCsvLesen(Fall.Csv); });
        // An ASSERT, since the lines below dereference the optional; the first case without a
        // fault ends the test, and the cases after it do not run.
        ASSERT_TRUE(Fehler) << Fall.Beschreibung;
        EXPECT_EQ(Fehler->Art(), Fall.Art) << Fall.Beschreibung;
        EXPECT_EQ(Fehler->Zeile(), Fall.Zeile) << Fall.Beschreibung;
        EXPECT_EQ(Fehler->Spalte(), Fall.Spalte) << Fall.Beschreibung;
        // Text read directly has no file behind it, so the source stays empty; only reading from
        // files supplies it.
        EXPECT_EQ(Fehler->Quelle(), "") << Fall.Beschreibung;
        AngabenVergleichen(Fehler->Angaben(), Fall.Angaben, Fall.Beschreibung);
    }
}

class Tabellenquelle : public TOrdnerTest {};

// The table file's build names the source a fault lies in, at the place the source's own
// reading found it.
TEST_F(Tabellenquelle, FehlerNennenDieQuelle) {
    const auto Gut = Ordner / "gut.csv";
    const auto Kaputt = Ordner / "kaputt.csv";
    DateiSchreiben(Gut, Kopf + "\n" + Zeile1 + "\n");
    // Replacing each 3 hits only the two times of the row: 3190 becomes x190 and 3052 becomes
    // x052. The first one is reported, hence VARW1 below.
    DateiSchreiben(Kaputt, Kopf + "\n" + Zeile2 + "\n" + Ersetzt(Zeile1, '3', 'x') + "\n");
    const std::vector<std::filesystem::path> Quellen{Gut, Kaputt};

    const auto Fehler = CsvFehlerVon([&Quellen] { RSTabelle::TabellenquellenLesen(Quellen); });

    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TTabellenCsvFehlerArt::KeineZahl);
    // Counted within kaputt.csv alone: header, good row, broken row. The lines of gut.csv read
    // before it do not add to it.
    EXPECT_EQ(Fehler->Zeile(), 3U);
    EXPECT_EQ(Fehler->Spalte(), "VARW1");
    EXPECT_EQ(Fehler->Quelle(), Kaputt.string());
    EXPECT_EQ(Fehler->Angaben().Text, "x190");
}

// One kind of fault with a place and details that suit it, and the exact message they must give.
struct TWortlaut {
    TTabellenCsvFehlerArt Art;
    TTabellenCsvOrt Ort;
    TTabellenCsvAngaben Angaben;
    std::string Meldung;
};

class Wortlaut : public ::testing::TestWithParam<TWortlaut> {};

TEST_P(Wortlaut, JederArt) {
    const TWortlaut& Fall = GetParam();
    // The same wording is required by three routes: from the function, from the exception's
    // what(), and with the source's name and a colon in front once InQuelle has added it.
    EXPECT_EQ(RSTabelle::TabellenCsvFehlermeldung(Fall.Art, Fall.Ort, Fall.Angaben), Fall.Meldung);
    const TTabellenCsvFehler Fehler(Fall.Art, Fall.Ort, Fall.Angaben);
    EXPECT_EQ(Fehler.what(), Fall.Meldung);
    EXPECT_EQ(Fehler.InQuelle("quelle.csv").what(), "quelle.csv: " + Fall.Meldung);
}

// The table of every kind's message, in the order of the kinds.
const std::vector<TWortlaut> Wortlaute = [] {
    using enum TTabellenCsvFehlerArt;
    // The place decides how a message begins: line and column, the line alone when no column is
    // set, or neither when the place is empty. The rows must follow the enumeration's order,
    // because a later test compares each kind's number with its index here.
    return std::vector<TWortlaut>{
        {KopfzeileFehlt, {}, {}, "Die Tabelle ist leer: Es fehlt die Kopfzeile"},
        {SpalteDoppelt, {1, "Jahr"}, {}, "Zeile 1, Spalte Jahr: Die Spalte steht doppelt im Kopf"},
        {PflichtspalteFehlt,
         {.Zeile = 1},
         {.Tabellenspalte = "VARM2"},
         "Zeile 1: Die Pflichtspalte 'VARM2' fehlt im Kopf"},
        {FeldFehlt,
         {3, "VARW2"},
         {.Anzahl = 10, .Grenze = 13},
         "Zeile 3, Spalte VARW2: Das Feld fehlt; die Zeile hat 10 Felder, der Kopf 13"},
        {ZuVieleFelder,
         {.Zeile = 3},
         {.Anzahl = 14, .Grenze = 13},
         "Zeile 3: Zu viele Felder; die Zeile hat 14 Felder, der Kopf 13"},
        {FelderUeberHoechstzahl,
         {.Zeile = 3},
         {.Anzahl = 5001},
         "Zeile 3: Zu viele Felder; die Zeile hat 5001 Felder"},
        {TextNachAnfuehrungszeichen,
         {4, "AK"},
         {},
         "Zeile 4, Spalte AK: Nach dem schließenden Anführungszeichen folgt weiterer Text"},
        {AnfuehrungszeichenOffen,
         {3, "14"},
         {},
         "Zeile 3, Spalte 14: Das Anführungszeichen wird nicht geschlossen"},
        {KeineGanzeZahl,
         {3, "JAHR"},
         {.Text = "20x4"},
         "Zeile 3, Spalte JAHR: '20x4' ist keine ganze Zahl"},
        {GanzzahlAusserhalb,
         {3, "METHODE"},
         {.Text = "-40000"},
         "Zeile 3, Spalte METHODE: -40000 liegt nicht zwischen -32768 und 32767"},
        {KeineZahl, {3, "VARW1"}, {.Text = "1e3"}, "Zeile 3, Spalte VARW1: '1e3' ist keine Zahl"},
        {ZahlZuGross,
         {3, "VARW1"},
         {.Text = "9" + std::string(400, '0')},
         "Zeile 3, Spalte VARW1: 9" + std::string(400, '0') + " ist als Zahl zu groß"},
        {TextNichtWindows1252,
         {3, "NAME"},
         {},
         "Zeile 3, Spalte NAME: Der Text ist kein gültiges UTF-8 oder enthält ein Zeichen, das es "
         "in Windows-1252 nicht gibt"},
        {TextZuLang,
         {3, "AK"},
         {.Anzahl = 31, .Grenze = 30},
         "Zeile 3, Spalte AK: Der Text ist 31 Bytes lang, erlaubt sind 30"},
        {SpalteFehltImPaket, {}, {.Tabellenspalte = "VARM9"}, "Dem Paket fehlt die Spalte 'VARM9'"},
    };
}();

INSTANTIATE_TEST_SUITE_P(TabellenCsvFehler, Wortlaut, ::testing::ValuesIn(Wortlaute));

// The kinds are numbered from 0 on: the first number past the table must be no kind, or a kind
// has been added without its wording here.
TEST(TabellenCsvFehler, DieTabelleHatJedeArt) {
    for (std::size_t I = 0; I < Wortlaute.size(); ++I) {
        EXPECT_EQ(static_cast<std::size_t>(Wortlaute[I].Art), I) << Wortlaute[I].Meldung;
    }
    // With 15 rows numbered 0 to 14, this is number 15. It must give the general message; a
    // specific one means that a kind was added at the end.
    const auto Dahinter = static_cast<TTabellenCsvFehlerArt>(Wortlaute.size());
    EXPECT_EQ(RSTabelle::TabellenCsvFehlermeldung(Dahinter, {}, {}),
              "Die Tabelle lässt sich nicht lesen");
}

TEST(TabellenCsvSchreiben, AktuelleZeilenMitAllen27SpaltenUndZitatenWoNoetig) {
    TPaket Paket = BeispielPaket(3);
    // Without an ID column the writer has to number the rows itself.
    SpalteEntfernen(Paket, "ID");
    // The deleted row is left out and uses up no number: the rows with SORTNR 1 and 3 are written
    // with the IDs 1 and 2.
    Paket.Zeilen[1].Status = RSPaket::Zeilenstatus::Geloescht;
    WertSetzen(Paket, 0, "NAME", std::string("Staffel \"A\", lang"));
    // Null is written as an empty field, which shows as two commas in a row after SORTNR.
    WertSetzen(Paket, 0, "AK", std::monostate{});
    WertSetzen(Paket, 2, "VARW1", 3190.5);
    // Columns are found regardless of case, and the header is still written in its standard
    // spelling.
    SpalteUmbenennen(Paket, "VARW1", "varw1");

    // Only the name with a comma and quotation marks is quoted, with its inner marks doubled.
    // Fractions get a decimal point and whole numbers none.
    EXPECT_EQ(
        TabellenCsvSchreiben(Paket),
        "ID,SORTNR,AK,NAME,KATEGORIE,JAHR,METHODE,FORMEL,OPTIONEN,VARW1,VARM1,VARW2,VARM2,VARW3,"
        "VARM3,"
        "VARW4,VARM4,VARW5,VARM5,VARW6,VARM6,VARW7,VARM7,VARW8,VARM8,VARW9,VARM9\n"
        "1,1,,\"Staffel \"\"A\"\", lang\",RW,2030,1,<quadratisch-lineare Berechnungsformel>,0,"
        "101,1001,201,2001,301,3001,401,4001,501,5001,601,6001,701,7001,801,8001,901,9001\n"
        "2,3,AK 12,Rückenlage 3,RW,2030,1,<quadratisch-lineare Berechnungsformel>,0,"
        "3190.5,1003,203,2003,303,3003,403,4003,503,5003,603,6003,703,7003,803,8003,903,9003\n");
}

TEST(TabellenCsvSchreiben, PaketOhneEineGelesenSpalteWirdAbgelehnt) {
    TPaket Paket = BeispielPaket(1);
    // Reading fills an absent VARM9 with 0, but writing refuses a packet without it. Of the two
    // columns removed in these tests, only ID may be missing.
    SpalteEntfernen(Paket, "VARM9");

    const auto Fehler = CsvFehlerVon([&Paket] { TabellenCsvSchreiben(Paket); });

    ASSERT_TRUE(Fehler);
    EXPECT_EQ(Fehler->Art(), TTabellenCsvFehlerArt::SpalteFehltImPaket);
    EXPECT_EQ(Fehler->Angaben().Tabellenspalte, "VARM9");
    // The fault lies in a packet and not in a text, so there is no line to name.
    EXPECT_EQ(Fehler->Zeile(), 0U);
}

TEST(TabellenCsv, EingebautesPaketUeberstehtAusgabeUndEinlesenBytegleich) {
    const auto Eingebaut = RSTabelle::EingebautesPaket();
    const std::string Csv = TabellenCsvSchreiben(RSPaket::PaketLesen(Eingebaut));

    // Equal bytes mean that IDs, value types, nulls and row order all survive the detour through
    // text. As the writer leaves out deleted rows, this also requires that the built-in table has
    // none.
    EXPECT_EQ(Bytes(TabellenCsvLesen(Csv)),
              std::vector<std::uint8_t>(Eingebaut.begin(), Eingebaut.end()));
}

} // namespace
} // namespace TabellenTest
