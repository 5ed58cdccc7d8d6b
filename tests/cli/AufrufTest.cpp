// Exit codes and help: 0 for help, 2 for wrong usage, 1 for bad input, never a crash.
#include "Programmlauf.h"

#include <gtest/gtest.h>

namespace RSKommandozeileTest {
namespace {

using TArgumente = std::vector<std::string>;

// Each parameter is one complete argument list, without the program's name.
class HilfeTest : public testing::TestWithParam<TArgumente> {};

// Help must go to standard output with exit code 0; on a mismatch the captured stream is printed
// with the failure.
TEST_P(HilfeTest, ZeigtDeutscheHilfeUndEndetMitNull) {
    const TLauf Lauf = Rspunkte(GetParam());
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("Aufruf: rspunkte"), std::string::npos) << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("Diese Hilfe zeigen"), std::string::npos) << Lauf.Ausgabe;
}

// The first row is the program itself, the others its commands, nested ones included; a new
// command is covered only once it has a row here.
INSTANTIATE_TEST_SUITE_P(
    JederBefehl, HilfeTest,
    testing::Values(TArgumente{"--help"}, TArgumente{"disziplinen", "--help"},
                    TArgumente{"punkte", "--help"}, TArgumente{"zeit", "--help"},
                    TArgumente{"punktetabelle", "--help"}, TArgumente{"formel", "--help"},
                    TArgumente{"wertung", "--help"}, TArgumente{"rangliste", "--help"},
                    TArgumente{"tabelle", "--help"}, TArgumente{"tabelle", "export", "--help"},
                    TArgumente{"tabelle", "bauen", "--help"},
                    TArgumente{"tabelle", "pruefen", "--help"}));

// The manual page takes version and licence from here; the version is the project's.
TEST(VersionTest, NenntProjektversionUndLizenz) {
    const TLauf Lauf = Rspunkte({"--version"});
    EXPECT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // rfind with start 0 can match only at the beginning, so this is a starts-with test.
    // PROJEKT_VERSION has to be a string literal, since the compiler joins it with its neighbours;
    // the newline after it makes a version with an extra suffix fail.
    EXPECT_EQ(Lauf.Ausgabe.rfind("rspunkte " PROJEKT_VERSION "\n", 0), 0U) << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("GPLv3+"), std::string::npos) << Lauf.Ausgabe;
}

// An argument list and the exit code it must end with; both suites below share one test and differ
// in the code.
struct TFehlaufruf {
    TArgumente Argumente;
    int ExitCode;
};

class FehlaufrufTest : public testing::TestWithParam<TFehlaufruf> {};

TEST_P(FehlaufrufTest, EndetMitDemPassendenCodeUndDeutscherMeldung) {
    const TLauf Lauf = Rspunkte(GetParam().Argumente);
    EXPECT_EQ(Lauf.ExitCode, GetParam().ExitCode) << Lauf.Fehler;
    // Nothing may reach standard output on failure, so a pipe or a redirected file gets no partial
    // result.
    EXPECT_TRUE(Lauf.Ausgabe.empty()) << Lauf.Ausgabe;
    EXPECT_EQ(Lauf.Fehler.rfind("rspunkte: ", 0), 0U) << Lauf.Fehler;
}

// Code 2 is for calls wrong in themselves. Numbers must be plain decimal: 0x7DE, which is 2014 in
// hexadecimal, and 1e1 are refused, as is a value beyond 64 bits. formel wants one of --zeit and
// --hundertstel, so none and both are errors, and 600000 hundredths, which is 100 minutes, is out
// of range.
INSTANTIATE_TEST_SUITE_P(
    FalscherAufruf, FehlaufrufTest,
    testing::Values(
        TFehlaufruf{{}, 2}, TFehlaufruf{{"rechnen"}, 2},
        TFehlaufruf{{"disziplinen", "--unbekannt"}, 2}, TFehlaufruf{{"punkte", "0"}, 2},
        TFehlaufruf{{"punkte", "0", "0:35,00", "--strafpunkte", "10000"}, 2},
        TFehlaufruf{{"punkte", "0", "0:35,00", "--strafpunkte", "-7"}, 2},
        TFehlaufruf{{"punkte", "0", "0:35,00", "--strafpunkte", "zwei"}, 2},
        TFehlaufruf{{"disziplinen", "--jahr", "zweitausend"}, 2},
        TFehlaufruf{{"disziplinen", "--jahr", "0x7DE"}, 2},
        TFehlaufruf{{"formel", "--methode", "1", "--v1", "0x10", "--hundertstel", "100"}, 2},
        TFehlaufruf{
            {"formel", "--methode", "1", "--v1", "99999999999999999999", "--hundertstel", "100"},
            2},
        TFehlaufruf{{"formel", "--methode", "1", "--v1", "3190"}, 2},
        TFehlaufruf{{"formel", "--methode", "1", "--v1", "3190", "--zeit", "0:31,90",
                     "--hundertstel", "3190"},
                    2},
        TFehlaufruf{{"formel", "--methode", "1", "--v1", "3190", "--hundertstel", "600000"}, 2},
        TFehlaufruf{{"tabelle"}, 2}, TFehlaufruf{{"tabelle", "export", "-o", "x.csv"}, 2},
        TFehlaufruf{{"tabelle", "export", "--csv", "--xml", "-o", "x.csv"}, 2},
        TFehlaufruf{{"wertung"}, 2}, TFehlaufruf{{"rangliste"}, 2},
        TFehlaufruf{{"rangliste", "x.csv", "--beste", "0"}, 2},
        TFehlaufruf{{"rangliste", "x.csv", "--beste", "1e1"}, 2}, TFehlaufruf{{"punktetabelle"}, 2},
        TFehlaufruf{{"punktetabelle", "0", "--jahr", "2014"}, 2},
        TFehlaufruf{{"punktetabelle", "0", "--altersklasse", "AK 12"}, 2},
        TFehlaufruf{{"punktetabelle", "0", "--mannschaft"}, 2}));

// Code 1 is for well-formed calls whose data fails. The built-in table numbers its disciplines 0
// to 753, so 754 is the first past the end; the shortened designation shows that a prefix does not
// match. /tmp exists but is a directory, so a path that exists is not enough.
INSTANTIATE_TEST_SUITE_P(
    FehlerhafteEingabe, FehlaufrufTest,
    testing::Values(TFehlaufruf{{"punkte", "RW2014 -E- AK 12 * 50m Hindernis", "0:35,00"}, 1},
                    TFehlaufruf{{"punkte", "754", "0:35,00"}, 1},
                    TFehlaufruf{{"punkte", "-1", "0:35,00"}, 1},
                    TFehlaufruf{{"punkte", "0", "0:35,00", "--tabelle", "/gibt/es/nicht.cds"}, 1},
                    TFehlaufruf{{"punkte", "0", "0:35,00", "--tabelle", "/tmp"}, 1},
                    TFehlaufruf{{"wertung", "/gibt/es/nicht.csv"}, 1},
                    TFehlaufruf{{"rangliste", "/gibt/es/nicht.csv"}, 1},
                    TFehlaufruf{{"tabelle", "pruefen", "/gibt/es/nicht.cds"}, 1},
                    TFehlaufruf{{"tabelle", "bauen", "/gibt/es/nicht.csv", "-o", "/tmp/x.cds"},
                                1}));

} // namespace
} // namespace RSKommandozeileTest
