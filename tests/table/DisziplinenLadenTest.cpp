/*
 * Checks how disciplines get from a packet into a TDisziplinenListe. With a path, the named file
 * is read, or without a name the side file next to the program, and the built-in table serves when
 * no such file exists. Two further overloads take the packet's bytes or the packet itself and
 * touch no files. The tests build small packets with BeispielPaket, change one thing, write or
 * pass them and look at the list. Failures must leave that list as it was.
 */
#include "table/DisziplinenLaden.h"

#include "paket/ClientDataSet.h"
#include "table/EingebauteTabelle.h"
#include "tests/table/Seitendatei.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace TabellenTest {
namespace {

using RSBerechnung::TDisziplin;
using RSBerechnung::TDisziplinenListe;
using RSPaket::TDatenmengenFehler;
using RSPaket::TPaket;
using RSTabelle::DisziplinenLaden;

#if defined(__SANITIZE_ADDRESS__)
// Lets the test with the address space limit skip itself, as the sanitizer reserves a great deal
// of address space.
constexpr bool MitAddressSanitizer = true;
#else
constexpr bool MitAddressSanitizer = false;
#endif

// Record count of the built-in table. The small packets have at most five rows, so the count alone
// tells which source was read.
constexpr int EingebauteZeilen = 754;
// The year in the rows of BeispielPaket. It differs from 2014, the year of the first built-in
// record, and so also identifies the source.
constexpr int SeitendateiJahr = 2030;

// Compared as a whole, so a change in the wording of the message breaks these tests.
const std::string GeschlosseneDatenmenge =
    "ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar";

std::string FeldFehlt(const std::string& Name) {
    return "ClientDataSet1: Das Feld '" + Name + "' wurde nicht gefunden";
}

class DisziplinenLadenTest : public TOrdnerTest {
protected:
    // An empty Dateiname means that no file was named, and the side file belonging to Programm()
    // is looked for.
    TDisziplinenListe Laden(const std::filesystem::path& Dateiname = {}) {
        TDisziplinenListe Liste;
        DisziplinenLaden(Liste, Dateiname, Programm());
        return Liste;
    }

    // Loads a side file holding Paket into a list that already has one record, expecting Meldung.
    void LadenScheitert(const TPaket& Paket, const std::string& Meldung) {
        PaketSchreiben(Seitendatei(), Paket);
        ScheitertMit(Meldung);
    }

    // Expects the load to fail with Meldung and to leave the list untouched. Exceptions of another
    // type are not caught and fail the test by themselves.
    void ScheitertMit(const std::string& Meldung) {
        TDisziplinenListe Liste;
        Liste.Add(TDisziplin());
        // The address is remembered as well as the count: a list that was cleared and refilled
        // with an equal record would pass a check of the count alone.
        const TDisziplin* Vorher = &Liste.Items(0);
        try {
            DisziplinenLaden(Liste, {}, Programm());
            // Does not end the function, so the list is still checked when the expected error is
            // missing.
            ADD_FAILURE() << "kein Fehler, erwartet: " << Meldung;
        } catch (const TDatenmengenFehler& Fehler) {
            EXPECT_EQ(Fehler.what(), Meldung);
        }
        // Must stop here on a wrong count, because Items(0) is read next.
        ASSERT_EQ(Liste.Count(), 1);
        EXPECT_EQ(&Liste.Items(0), Vorher);
    }
};

TEST_F(DisziplinenLadenTest, GueltigeSeitendateiLiefertGenauIhreZeilenMitAllenFeldern) {
    PaketSchreiben(Seitendatei(), BeispielPaket(2));

    const TDisziplinenListe Liste = Laden();

    ASSERT_EQ(Liste.Count(), 2);
    for (int Nummer = 1; Nummer <= 2; ++Nummer) {
        const TDisziplin& Disziplin = Liste.Items(Nummer - 1);
        EXPECT_EQ(Disziplin.SortNr(), Nummer);
        EXPECT_EQ(Disziplin.Altersklasse(), u"AK 12");
        EXPECT_EQ(Disziplin.Bezeichnung(), Nummer == 1 ? u"Rückenlage 1" : u"Rückenlage 2");
        EXPECT_EQ(Disziplin.Kategorie(), u"RW");
        EXPECT_EQ(Disziplin.Jahr(), SeitendateiJahr);
        EXPECT_EQ(Disziplin.BerechnungsArt(), 1);
        EXPECT_EQ(Disziplin.Formel(), u"<quadratisch-lineare Berechnungsformel>");
        EXPECT_TRUE(Disziplin.Einzeldisziplin());
        for (int Index = 1; Index <= 9; ++Index) {
            // The expected numbers encode column and row: the third women's value of row 2 is 302,
            // the men's is 3002. The two ranges do not overlap, so swapped genders, columns or
            // rows show up.
            EXPECT_EQ(Disziplin.VariablenW(Index), 100 * Index + Nummer) << Index;
            EXPECT_EQ(Disziplin.VariablenM(Index), 1000 * Index + Nummer) << Index;
        }
    }
}

TEST_F(DisziplinenLadenTest, NeueDisziplinenKommenHinterDieVorhandenen) {
    PaketSchreiben(Seitendatei(), BeispielPaket(1));
    TDisziplinenListe Liste;
    Liste.Add(TDisziplin());

    DisziplinenLaden(Liste, {}, Programm());

    ASSERT_EQ(Liste.Count(), 2);
    // The default record has the year 0, which shows that it kept its place in front of the loaded
    // one.
    EXPECT_EQ(Liste.Items(0).Jahr(), 0);
    EXPECT_EQ(Liste.Items(1).Jahr(), SeitendateiJahr);
}

TEST_F(DisziplinenLadenTest, NurAktuelleZeilenWerdenZuDisziplinen) {
    TPaket Paket = BeispielPaket(5);
    // The status is a set of flags, and a deleted mark outweighs the inserted one. Rows count from
    // 0 here, so SortNr 2 and 4 drop out, while row 3, merely inserted, stays.
    Paket.Zeilen[1].Status = RSPaket::Zeilenstatus::Eingefuegt | RSPaket::Zeilenstatus::Geloescht;
    Paket.Zeilen[2].Status = RSPaket::Zeilenstatus::Eingefuegt;
    Paket.Zeilen[3].Status = RSPaket::Zeilenstatus::Frei;
    PaketSchreiben(Seitendatei(), Paket);

    const TDisziplinenListe Liste = Laden();

    ASSERT_EQ(Liste.Count(), 3);
    EXPECT_EQ(Liste.Items(0).SortNr(), 1);
    EXPECT_EQ(Liste.Items(1).SortNr(), 3);
    EXPECT_EQ(Liste.Items(2).SortNr(), 5);
}

// Which table is read, depending on what lies at the side file's place or the given name.
struct TQuellenFall {
    std::string Beschreibung;
    std::function<std::filesystem::path()> Vorbereiten; // returns the file name to pass
    int Zeilen;
};

// The file cases use different row counts, so the result shows which file was read and not just
// that one was.
TEST_F(DisziplinenLadenTest, SeitendateiNurWennDortEineDateiLiegt) {
    const std::vector<TQuellenFall> Faelle{
        {"nichts", [] { return std::filesystem::path(); }, EingebauteZeilen},
        {"Seitendatei",
         [this] {
             PaketSchreiben(Seitendatei(), BeispielPaket(3));
             return std::filesystem::path();
         },
         3},
        {"Seitendatei in Textform",
         [this] {
             const std::string Xml = RSPaket::PaketAlsXml(BeispielPaket(5));
             DateiSchreiben(Seitendatei(), Xml);
             return std::filesystem::path();
         },
         5},
        {"Verzeichnis mit dem Namen der Seitendatei",
         [this] {
             // A directory of that name is not a file and is treated as if nothing were there.
             std::filesystem::create_directory(Seitendatei());
             return std::filesystem::path();
         },
         EingebauteZeilen},
        {"Link auf eine Datei",
         [this] {
             PaketSchreiben(Ordner / "ziel.cds", BeispielPaket(2));
             // The link is followed to its target; the next case shows that a dangling one counts
             // as no file.
             std::filesystem::create_symlink(Ordner / "ziel.cds", Seitendatei());
             return std::filesystem::path();
         },
         2},
        {"Link ins Leere",
         [this] {
             std::filesystem::create_symlink(Ordner / "fehlt.cds", Seitendatei());
             return std::filesystem::path();
         },
         EingebauteZeilen},
        {"benannte Datei",
         [this] {
             // Both files exist here: 4 rows prove that the named one wins over the side file with
             // 3.
             PaketSchreiben(Ordner / "andere.cds", BeispielPaket(4));
             PaketSchreiben(Seitendatei(), BeispielPaket(3));
             return Ordner / "andere.cds";
         },
         4},
        {"benannte Datei fehlt",
         [this] {
             // A missing named file leads to the built-in table and not to the side file, although
             // that one is present.
             PaketSchreiben(Seitendatei(), BeispielPaket(3));
             return Ordner / "fehlt.cds";
         },
         EingebauteZeilen},
    };
    for (const TQuellenFall& Fall : Faelle) {
        // Clears what the previous case left behind; a remaining side file or link would decide
        // the next result.
        std::filesystem::remove_all(Ordner);
        std::filesystem::create_directories(Ordner);
        const std::filesystem::path Dateiname = Fall.Vorbereiten();

        const TDisziplinenListe Liste = Laden(Dateiname);

        ASSERT_EQ(Liste.Count(), Fall.Zeilen) << Fall.Beschreibung;
        // Derives the expected year from the row count, so a further case with another source
        // needs no extra field.
        const int Jahr = Fall.Zeilen == EingebauteZeilen ? 2014 : SeitendateiJahr;
        EXPECT_EQ(Liste.Items(0).Jahr(), Jahr) << Fall.Beschreibung;
    }
}

// Gespeichert only names the value in the failure message; Wert is what goes into the packet, with
// std::monostate for null.
struct TUmwandlungsFall {
    std::string Spalte;
    std::string Gespeichert;
    RSPaket::TWert Wert;
    std::function<std::int32_t(const TDisziplin&)> Lesen;
    std::int32_t Erwartet;
};

TEST_F(DisziplinenLadenTest, ZahlenWerdenHalbZurGeradenZahlGerundetUndNullWirdNull) {
    // Turns the bool into a number so that this accessor fits the same function type as the
    // others.
    const auto Einzel = [](const TDisziplin& D) {
        return std::int32_t{D.Einzeldisziplin()};
    };
    const auto W1 = [](const TDisziplin& D) {
        return D.VariablenW(1);
    };
    const auto M9 = [](const TDisziplin& D) {
        return D.VariablenM(9);
    };
    const auto Jahr = [](const TDisziplin& D) {
        return D.Jahr();
    };
    const std::vector<TUmwandlungsFall> Faelle{
        {"OPTIONEN", "0.5", 0.5, Einzel, 1},
        {"OPTIONEN", "-0.5", -0.5, Einzel, 1},
        {"OPTIONEN", "1", 1.0, Einzel, 0},
        {"OPTIONEN", "1.5", 1.5, Einzel, 0},
        {"OPTIONEN", "null", std::monostate{}, Einzel, 1},
        {"VARW1", "3190.5", 3190.5, W1, 3190},
        {"VARW1", "3191.5", 3191.5, W1, 3192},
        {"VARW1", "3190.49", 3190.49, W1, 3190},
        {"VARW1", "-2.5", -2.5, W1, -2},
        {"VARM9", "null", std::monostate{}, M9, 0},
        {"JAHR", "null", std::monostate{}, Jahr, 0},
    };
    for (const TUmwandlungsFall& Fall : Faelle) {
        // Starts from a fresh packet each time, so just one value differs from the valid example.
        TPaket Paket = BeispielPaket(1);
        WertSetzen(Paket, 0, Fall.Spalte, Fall.Wert);
        PaketSchreiben(Seitendatei(), Paket);

        const TDisziplinenListe Liste = Laden();

        ASSERT_EQ(Liste.Count(), 1);
        EXPECT_EQ(Fall.Lesen(Liste.Items(0)), Fall.Erwartet)
            << Fall.Spalte << " = " << Fall.Gespeichert;
    }
}

TEST_F(DisziplinenLadenTest, NullTextWirdLeerUndNullAltersklasseZaehltNicht) {
    TPaket Paket = BeispielPaket(1);
    WertSetzen(Paket, 0, "AK", std::monostate{});
    WertSetzen(Paket, 0, "NAME", std::monostate{});
    PaketSchreiben(Seitendatei(), Paket);

    const TDisziplinenListe Liste = Laden();

    ASSERT_EQ(Liste.Count(), 1);
    EXPECT_EQ(Liste.Items(0).Altersklasse(), u"");
    EXPECT_EQ(Liste.Items(0).Bezeichnung(), u"");
    EXPECT_FALSE(Liste.Items(0).IstAltersklassenabhaengig());
    // Category and year still appear; the name is empty, which leaves the trailing blank.
    EXPECT_EQ(Liste.Items(0).BezeichnungLang(), u"RW2030 -E- ");
}

struct TFehlspaltenFall {
    std::vector<std::string> Fehlend;
    std::string Gemeldet;
};

// The rows pin down the reading order: NAME comes before the values and FORMEL before OPTIONEN.
// The values are read in pairs by index, so VARM1 is missed before VARW2, and VARW9 before VARM9.
// Reordering the reads would change which column the message names.
TEST_F(DisziplinenLadenTest, FehlendeSpalteNenntDieErsteInLesereihenfolge) {
    const std::vector<TFehlspaltenFall> Faelle{
        {{"VARM9"}, "VARM9"},          {{"NAME", "VARM9"}, "NAME"},
        {{"VARM9", "VARW9"}, "VARW9"}, {{"OPTIONEN", "FORMEL"}, "FORMEL"},
        {{"SORTNR"}, "SORTNR"},        {{"VARM1", "VARW2"}, "VARM1"},
    };
    for (const TFehlspaltenFall& Fall : Faelle) {
        TPaket Paket = BeispielPaket(2);
        for (const std::string& Spalte : Fall.Fehlend) {
            SpalteEntfernen(Paket, Spalte);
        }
        SCOPED_TRACE(Fall.Gemeldet);
        LadenScheitert(Paket, FeldFehlt(Fall.Gemeldet));
    }
}

// One row is marked deleted and the other removed, so no current row is left. The missing NAME
// column then goes unnoticed, because columns are looked up only when a row is read.
TEST_F(DisziplinenLadenTest, OhneAktuelleZeilenWirdKeineSpalteGelesen) {
    TPaket Paket = BeispielPaket(2);
    SpalteEntfernen(Paket, "NAME");
    Paket.Zeilen[0].Status = RSPaket::Zeilenstatus::Eingefuegt | RSPaket::Zeilenstatus::Geloescht;
    Paket.Zeilen.pop_back();
    PaketSchreiben(Seitendatei(), Paket);

    EXPECT_EQ(Laden().Count(), 0);
}

TEST_F(DisziplinenLadenTest, OhneIdUndMitWeiterenSpaltenWirdNormalGeladen) {
    TPaket Paket = BeispielPaket(2);
    SpalteEntfernen(Paket, "ID");
    // A column at the front shifts the position of all others, so the load succeeds only if
    // columns are found by name. ID is not needed at all.
    TextspalteEinfuegen(Paket, 0, "BEMERKUNG", "vorn");
    TextspalteEinfuegen(Paket, Paket.Spalten.size(), "QUELLE", "hinten");
    PaketSchreiben(Seitendatei(), Paket);

    const TDisziplinenListe Liste = Laden();

    ASSERT_EQ(Liste.Count(), 2);
    EXPECT_EQ(Liste.Items(1).SortNr(), 2);
    EXPECT_EQ(Liste.Items(1).Altersklasse(), u"AK 12");
    EXPECT_EQ(Liste.Items(1).VariablenM(9), 9002);
}

// Column lookup must ignore case. The checks touch the first and last value columns as well as a
// text column.
TEST_F(DisziplinenLadenTest, KleingeschriebeneSpaltennamenLadenWieGrosse) {
    TPaket Paket = BeispielPaket(2);
    for (RSPaket::TSpalte& Spalte : Paket.Spalten) {
        std::ranges::transform(Spalte.Name, Spalte.Name.begin(), [](char Zeichen) {
            return static_cast<char>(std::tolower(Zeichen));
        });
    }
    PaketSchreiben(Seitendatei(), Paket);

    const TDisziplinenListe Liste = Laden();

    ASSERT_EQ(Liste.Count(), 2);
    EXPECT_EQ(Liste.Items(1).SortNr(), 2);
    EXPECT_EQ(Liste.Items(1).Bezeichnung(), u"Rückenlage 2");
    EXPECT_EQ(Liste.Items(1).VariablenW(1), 102);
    EXPECT_EQ(Liste.Items(1).VariablenM(9), 9002);
}

TEST_F(DisziplinenLadenTest, UnlesbareSeitendateiMeldetGeschlosseneDatenmenge) {
    const auto Eingebaut = RSTabelle::EingebautesPaket();
    // Four ways to be unreadable: no bytes, plain text, a packet cut off after 100 bytes, and
    // well-formed XML with an unknown element. By the path overload they all give the same
    // message, whatever the cause.
    const std::vector<std::string> Inhalte{
        "",
        "Dies ist keine Tabelle.",
        std::string(reinterpret_cast<const char*>(Eingebaut.data()), 100),
        "<?xml version=\"1.0\"?><DATAPACKET><TABELLE/></DATAPACKET>",
    };
    for (const std::string& Inhalt : Inhalte) {
        DateiSchreiben(Seitendatei(), Inhalt);
        SCOPED_TRACE(Inhalt.substr(0, 30));
        ScheitertMit(GeschlosseneDatenmenge);
    }
}

// A packet of four columns and 800000 rows whose values are all null: 1.6 MB on disk, but the
// reader holds 3.2 million values.
std::string NullZeilen() {
    const std::uint32_t Zeilen = 800000;
    // Writes a valid packet with no rows first, so that only the row count has to be changed and
    // the rows appended.
    auto Bytes = RSPaket::PaketSchreiben(
        {{{"A", 2, 1, 0, {}}, {"B", 2, 1, 0, {}}, {"C", 2, 1, 0, {}}, {"D", 2, 1, 0, {}}}, {}, {}});
    for (std::size_t I = 0; I < 4; ++I) {
        // Puts the row count into bytes 14 to 17, lowest byte first: 800000 is 0x000C3500 and
        // becomes 00 35 0C 00.
        Bytes[14 + I] = static_cast<std::uint8_t>(Zeilen >> (8 * I));
    }
    std::string Inhalt(Bytes.begin(), Bytes.end());
    for (std::uint32_t I = 0; I < Zeilen; ++I) {
        // The explicit length is needed because the first byte is 0 and would otherwise end the
        // literal. 0x55 is the bit pair 01 four times, one pair per column.
        Inhalt += std::string_view("\x00\x55", 2); // status, then four null states
    }
    return Inhalt;
}

// Allows this process Zuschlag bytes of address space beyond what it uses now.
void AdressraumBegrenzen(std::uint64_t Zuschlag) {
    std::ifstream Status("/proc/self/status");
    std::uint64_t KiB = 0;
    for (std::string Zeile; std::getline(Status, Zeile);) {
        if (Zeile.starts_with("VmSize:")) {
            // Skips the seven characters of the label; stoull passes over the blanks and stops
            // before the unit kB.
            KiB = std::stoull(Zeile.substr(7));
        }
    }
    // Sets the soft and the hard limit. An ordinary process cannot raise the hard limit again, so
    // this may run only in a process that ends afterwards.
    const rlimit Grenze{KiB * 1024 + Zuschlag, KiB * 1024 + Zuschlag};
    setrlimit(RLIMIT_AS, &Grenze);
}

// Opening swallows every error, std::bad_alloc included: on a machine with too little memory for
// a hostile packet the window reports the closed table as for any unreadable side file.
TEST_F(DisziplinenLadenTest, SpeichermangelBeimOeffnenMeldetGeschlosseneDatenmenge) {
    if (MitAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
    }
    DateiSchreiben(Seitendatei(), NullZeilen());
    // The statement runs in a child process, which keeps the limit away from the other tests. Exit
    // code 0 means the expected message, 3 another message and 2 that loading succeeded.
    EXPECT_EXIT(
        {
            AdressraumBegrenzen(std::uint64_t{32} << 20);
            try {
                TDisziplinenListe Liste;
                DisziplinenLaden(Liste, {}, Programm());
            } catch (const TDatenmengenFehler& Fehler) {
                // Leaves at once without running destructors or exit handlers, which might need
                // memory themselves.
                std::_Exit(Fehler.what() == GeschlosseneDatenmenge ? 0 : 3);
            }
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(0), "");
}

// Without files: the same records from the packet's bytes or from the packet itself.
TEST(DisziplinenLadenOhneDatei, BytesUndPaketGebenDieEingebauteTabelleWieDerPfad) {
    const auto Eingebaut = RSTabelle::EingebautesPaket();
    TDisziplinenListe AusDemPfad;
    // No side file can lie next to a program in a directory that does not exist, so this list
    // comes from the built-in table and serves as the reference.
    DisziplinenLaden(AusDemPfad, {}, "/nicht/vorhanden/tessaro");
    TDisziplinenListe AusBytes;
    DisziplinenLaden(AusBytes, Eingebaut);
    TDisziplinenListe AusDemPaket;
    DisziplinenLaden(AusDemPaket, RSPaket::PaketLesen(Eingebaut));

    // The counts are checked before the loop because it reads both lists by index.
    ASSERT_EQ(AusBytes.Count(), EingebauteZeilen);
    ASSERT_EQ(AusDemPaket.Count(), EingebauteZeilen);
    for (int Index = 0; Index < EingebauteZeilen; ++Index) {
        for (const TDisziplinenListe* Liste : {&AusBytes, &AusDemPaket}) {
            const TDisziplin& Disziplin = Liste->Items(Index);
            EXPECT_EQ(Disziplin.BezeichnungLang(), AusDemPfad.Items(Index).BezeichnungLang());
            EXPECT_EQ(Disziplin.VariablenM(1), AusDemPfad.Items(Index).VariablenM(1));
        }
    }
}

TEST(DisziplinenLadenOhneDatei, PaketGibtNurAktuelleZeilenUndMeldetFehlendeSpalten) {
    TPaket Paket = BeispielPaket(3);
    Paket.Zeilen[1].Status = RSPaket::Zeilenstatus::Geloescht;
    TDisziplinenListe Liste;
    DisziplinenLaden(Liste, Paket);
    ASSERT_EQ(Liste.Count(), 2);
    EXPECT_EQ(Liste.Items(1).SortNr(), 3);

    SpalteEntfernen(Paket, "VARM9");
    try {
        // The second call uses the list that already holds two records. VARM9 is the last of the
        // value columns to be read, so the failure comes after other columns of the row were
        // found, and still no half-filled record may be added.
        DisziplinenLaden(Liste, Paket);
        ADD_FAILURE() << "kein Fehler";
    } catch (const TDatenmengenFehler& Fehler) {
        EXPECT_EQ(Fehler.what(), FeldFehlt("VARM9"));
    }
    EXPECT_EQ(Liste.Count(), 2);
}

// Unlike the path overload, which turns this same text into the message about the closed table,
// the overload for bytes lets the reader's own TPaketFehler through. The list stays empty.
TEST(DisziplinenLadenOhneDatei, UnlesbareBytesNennenDenGrundDesLesers) {
    const std::string Text = "Dies ist keine Tabelle.";
    TDisziplinenListe Liste;
    EXPECT_THROW(
        DisziplinenLaden(
            Liste, std::span(reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size())),
        RSPaket::TPaketFehler);
    EXPECT_EQ(Liste.Count(), 0);
}

struct TPfadFall {
    std::filesystem::path Programm;
    std::filesystem::path Seitendatei;
};

// Only the last extension of the file name is replaced: prog.tar.gz becomes prog.tar.cds. A dot in
// a directory name such as tools.d does not count, a name without an extension gets one, and a
// trailing dot is not doubled.
TEST(SeitendateiPfad, ErsetztDieEndungDesDateinamens) {
    const std::vector<TPfadFall> Faelle{
        {"/opt/tools/prog.exe", "/opt/tools/prog.cds"},
        {"/opt/tools/prog", "/opt/tools/prog.cds"},
        {"/opt/tools.d/prog", "/opt/tools.d/prog.cds"},
        {"/opt/tools.d/prog.tar.gz", "/opt/tools.d/prog.tar.cds"},
        {"prog.exe", "prog.cds"},
        {"/opt/tools/prog.", "/opt/tools/prog.cds"},
    };
    for (const TPfadFall& Fall : Faelle) {
        EXPECT_EQ(RSTabelle::SeitendateiPfad(Fall.Programm), Fall.Seitendatei) << Fall.Programm;
    }
}

} // namespace
} // namespace TabellenTest
