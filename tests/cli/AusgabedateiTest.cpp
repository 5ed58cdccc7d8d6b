// Outputs that are safe to write: never the input or another output, never a device or a link
// replaced, no read-only file overwritten, and no temporary file left behind.
#include "Programmlauf.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RSKommandozeileTest {
namespace {

// One result: 35,00 seconds in discipline 0, which the ranking tests below expect as 900,72
// points.
const std::string Liste = "Name;Geschlecht;Disziplin;Zeit\nAnna;w;0;0:35,00\n";

class AusgabedateiTest : public testing::Test {
protected:
    void SetUp() override { DateiSchreiben(FEingabe, Liste); }

    // FOrdner must stay declared before FEingabe, whose initializer calls it.
    TTempOrdner FOrdner;
    std::filesystem::path FEingabe = FOrdner.Pfad("liste.csv");
};

// The four calls cover the input itself, the input behind a link, and one path given for both
// outputs, in both commands.
TEST_F(AusgabedateiTest, EingabeUndAndereAusgabeWerdenNieUeberschrieben) {
    const auto Tabelle = FOrdner.Pfad("tabelle.csv");
    DateiSchreiben(Tabelle, "alt\n");
    // A second name for the input: comparing path texts alone would miss it.
    const std::filesystem::path Verweis = FOrdner.Pfad("verweis.csv");
    std::filesystem::create_symlink(FEingabe, Verweis);
    for (const std::vector<std::string>& Aufruf :
         {std::vector<std::string>{"rangliste", FEingabe.string(), "-o", FEingabe.string()},
          {"rangliste", FEingabe.string(), "-o", Verweis.string()},
          {"rangliste", FEingabe.string(), "-o", Tabelle.string(), "--pdf", Tabelle.string()},
          {"punktetabelle", "0", "-o", Tabelle.string(), "--pdf", Tabelle.string()}}) {
        const TLauf Lauf = Rspunkte(Aufruf);
        EXPECT_EQ(Lauf.ExitCode, 1) << Aufruf[0];
        EXPECT_FALSE(Lauf.Fehler.empty());
    }
    EXPECT_EQ(DateiLesen(FEingabe), Liste);
    EXPECT_EQ(DateiLesen(Tabelle), "alt\n");
}

TEST_F(AusgabedateiTest, EinVerweisBleibtUndSeinZielBekommtDenInhalt) {
    const auto Ziel = FOrdner.Pfad("ziel.csv");
    DateiSchreiben(Ziel, "alt\n");
    const auto Verweis = FOrdner.Pfad("verweis.csv");
    std::filesystem::create_symlink(Ziel, Verweis);
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", Verweis.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    // Renaming a new file onto the link would replace the link and leave ziel.csv with its old
    // content; this check and the next together rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(Verweis));
    EXPECT_NE(DateiLesen(Ziel).find("1;Anna;;900,72;900,72"), std::string::npos);
}

TEST_F(AusgabedateiTest, StrichIstDieStandardausgabe) {
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", "-"});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("1;Anna;;900,72;900,72"), std::string::npos) << Lauf.Ausgabe;
    EXPECT_FALSE(std::filesystem::exists(FOrdner.Pfad("-")));
}

// A FIFO (as a device) is written into, not replaced by a file of the same name.
TEST_F(AusgabedateiTest, EineFifoWirdBeschriebenNichtErsetzt) {
    const auto Fifo = FOrdner.Pfad("fifo");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // Opening a FIFO waits for the other end, so the reader needs its own thread before the
    // program starts. With a deferred launch it would run only at get(), and the program would
    // wait for a reader for ever.
    auto Gelesen = std::async(std::launch::async, [&Fifo] { return DateiLesen(Fifo); });
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", Fifo.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_NE(Gelesen.get().find("1;Anna;;900,72;900,72"), std::string::npos);
    struct stat Status {};
    ASSERT_EQ(::stat(Fifo.c_str(), &Status), 0);
    EXPECT_TRUE(S_ISFIFO(Status.st_mode));
}

TEST_F(AusgabedateiTest, SchreibgeschuetztBleibtUnberuehrt) {
    const auto Geschuetzt = FOrdner.Pfad("geschuetzt.csv");
    DateiSchreiben(Geschuetzt, "alt\n");
    // Only the owner's read bit remains. A rename over the file would need rights on the folder
    // alone, so the file's own mode has to be respected separately.
    std::filesystem::permissions(Geschuetzt, std::filesystem::perms::owner_read);
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", Geschuetzt.string()});
    EXPECT_EQ(Lauf.ExitCode, 1);
    EXPECT_NE(Lauf.Fehler.find("schreibgeschützt"), std::string::npos) << Lauf.Fehler;
    EXPECT_EQ(DateiLesen(Geschuetzt), "alt\n");
}

// The temporary name is short, so that a name near the folder's limit of 255 bytes still works.
TEST_F(AusgabedateiTest, EinLangerNameScheitertNichtAmTemporaerenNamen) {
    // The name has 254 bytes, 250 letters and the four of .csv, so a temporary name made by adding
    // two or more bytes would exceed the limit.
    const auto Lang = FOrdner.Pfad(std::string(250, 'r') + ".csv");
    const TLauf Lauf = Rspunkte({"rangliste", FEingabe.string(), "-o", Lang.string()});
    ASSERT_EQ(Lauf.ExitCode, 0) << Lauf.Fehler;
    EXPECT_TRUE(std::filesystem::exists(Lang));
}

// A file size limit ends the write with an error and leaves no temporary file behind.
TEST_F(AusgabedateiTest, EineGroessengrenzeHinterlaesstKeineTemporaereDatei) {
    const auto Ausgabe = FOrdner.Pfad("punkte.csv");
    // The shell sets the limit and exec replaces it with rspunkte, so the exit code is the
    // program's own; $0 is the program and $1 the output. Writing past the limit raises SIGXFSZ,
    // which ends a process by default, so code 1 also shows that the program outlived it.
    const TLauf Lauf =
        Ausfuehren("/bin/sh", {"-c", "ulimit -f 1; exec \"$0\" punktetabelle 0 -o \"$1\"",
                               RSPUNKTE_PFAD, Ausgabe.string()});
    EXPECT_EQ(Lauf.ExitCode, 1) << Lauf.Fehler;
    EXPECT_NE(Lauf.Fehler.find("File too large"), std::string::npos) << Lauf.Fehler;
    // Just the input from SetUp is left: neither a temporary file nor a partial output.
    EXPECT_EQ(FOrdner.Eintraege(), std::vector<std::string>{"liste.csv"});
}

} // namespace
} // namespace RSKommandozeileTest
