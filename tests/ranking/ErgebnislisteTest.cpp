// Reading result lists: the header, and each row into a start or the reason it cannot be scored.
#include "ranking/Ergebnisliste.h"

#include "Eingebaut.h"

#include <gtest/gtest.h>
#include <variant>

namespace {

using RSRangliste::TErgebnislistenFehler;
using RSRangliste::TErgebnislistenLeser;
using RSRangliste::TListenart;
using RSRangliste::TStart;

// The first row after the header, read as Art reads it.
std::variant<TStart, std::string> ErsteZeile(const std::string& Liste, TListenart Art) {
    // The constructor already consumes the header, and throws if it cannot use it, so the first
    // Naechster gives the first data row.
    TErgebnislistenLeser Leser(Liste, Art);
    RSTabelle::TCsvDatensatz Datensatz;
    if (!Leser.Naechster(Datensatz)) {
        throw std::logic_error("keine Zeile");
    }
    return Leser.StartLesen(Datensatz, RSRanglisteTest::Suche());
}

TEST(ErgebnislisteTest, SpaltenInJederReihenfolgeUndSchreibweiseMitBom) {
    // The byte order mark must not become part of the first column name, or "zeit" would be
    // missing. The time is quoted because its decimal comma is also the separator here. "Verein"
    // is a column the reader does not need, and its "x" must not end up as the club.
    const auto Gelesen =
        ErsteZeile("\xEF\xBB\xBFzeit,GESCHLECHT,Verein,name,Gliederung,disziplin\r\n"
                   "\"0:35,00\",W,x,\" Anna Meier \",DLRG Kiel,0\r\n",
                   TListenart::Rangliste);
    // Null when the row was refused; the message then prints the reason, and is evaluated only in
    // that case.
    const auto* Start = std::get_if<TStart>(&Gelesen);
    ASSERT_NE(Start, nullptr) << std::get<std::string>(Gelesen);
    EXPECT_EQ(Start->Zeile, 2U);
    EXPECT_EQ(Start->Name, "Anna Meier");
    EXPECT_EQ(Start->Gliederung, "DLRG Kiel");
    // Compares addresses: both sides come from the same shared search. The row names the
    // discipline by its number, not its long designation.
    EXPECT_EQ(Start->Disziplin, &RSRanglisteTest::Disziplin("0"));
    EXPECT_EQ(Start->Geschlecht, RSTabelle::TGeschlecht::Weiblich);
    // Times are held in hundredths of a second: 0:35,00 is 35 * 100 = 3500.
    EXPECT_EQ(Start->Zeit, 3500);
    // The list has no column for penalty points, which reads as 0.
    EXPECT_EQ(Start->Strafpunkte, 0);
}

class DisqualifikationTest : public testing::TestWithParam<std::string> {};

// Scoring single rows reads DQ and n.a. as the ranking does, so that one list serves both.
TEST_P(DisqualifikationTest, IstEinStartOhneZeit) {
    // The row carries 2 penalty points, yet Punkte() must be 0: without a valid swim they change
    // nothing.
    const std::string Liste =
        "Name;Geschlecht;Disziplin;Zeit;Strafpunkte\nAnna;w;0;" + GetParam() + ";2\n";
    for (const TListenart Art : {TListenart::Rangliste, TListenart::Einzelwertung}) {
        const auto Gelesen = ErsteZeile(Liste, Art);
        ASSERT_TRUE(std::holds_alternative<TStart>(Gelesen)) << std::get<std::string>(Gelesen);
        // The spellings cover both disqualified and not started, so the test asks only that the
        // start does not count as swum.
        EXPECT_NE(std::get<TStart>(Gelesen).Art, RSTabelle::TStartart::Geschwommen);
        EXPECT_EQ(std::get<TStart>(Gelesen).Punkte(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Schreibweisen, DisqualifikationTest,
                         testing::Values("DQ", "dq", "disq", "DISQ", "n.a.", "N.A."));

struct TFehlerFall {
    std::string Zeile;
    std::string Grund;
};

class ZeilenfehlerTest : public testing::TestWithParam<TFehlerFall> {};

TEST_P(ZeilenfehlerTest, NenntDenGrund) {
    const auto Gelesen = ErsteZeile(
        "Name;Geschlecht;Disziplin;Zeit;Strafpunkte\n" + GetParam().Zeile, TListenart::Rangliste);
    ASSERT_TRUE(std::holds_alternative<std::string>(Gelesen));
    EXPECT_EQ(std::get<std::string>(Gelesen), GetParam().Grund);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeilenfehlerTest,
    testing::Values(
        TFehlerFall{" ;w;0;0:35,00;", "Name fehlt"},
        TFehlerFall{"Anna;w;RW2099 -E- Nichts;0:35,00;",
                    "Disziplin „RW2099 -E- Nichts“ nicht gefunden: erwartet wird die "
                    "lange Bezeichnung oder die NR von 0 bis 753"},
        TFehlerFall{"Anna;q;0;0:35,00;", "Geschlecht „q“ ist weder w, m noch x (gemischt)"},
        TFehlerFall{"Anna;x;0;0:35,00;", "Geschlecht „x“: gemischt starten nur Mannschaften"},
        TFehlerFall{"Anna;w;0;0:75,00;",
                    "Zeit „0:75,00“ ist weder eine Zeit der Form m:ss,hh oder "
                    "mm:ss,hh (Sekunden unter 60, z. B. 0:35,00 oder 12:05,3) noch "
                    "DQ oder n.a."},
        TFehlerFall{"Anna;w;0;0:35,00;10000",
                    "Strafpunkte „10000“ sind keine ganze Zahl von -6 bis 9999"},
        TFehlerFall{"Anna;w;0", "nur 3 Felder, gebraucht werden 4"},
        TFehlerFall{"Anna;w;0;\"0:35,00\n\n", "Anführungszeichen wird bis zum Dateiende nicht "
                                              "geschlossen: die Zeilen 2 bis 3 stecken darin"}));

TEST(ErgebnislisteTest, OhneKopfOderNoetigeSpalteIstDieListeUnlesbar) {
    EXPECT_THROW(TErgebnislistenLeser("", TListenart::Rangliste), TErgebnislistenFehler);
    try {
        // Caught by hand because the wording matters here, and EXPECT_THROW checks only the type.
        // FAIL reports a constructor that accepts the header.
        TErgebnislistenLeser("Disziplin;Geschlecht;Zeit\n0;w;0:35,00\n", TListenart::Rangliste);
        FAIL() << "ohne Name gelesen";
    } catch (const TErgebnislistenFehler& Fehler) {
        EXPECT_STREQ(Fehler.what(), "Zeile 1: Spalte „Name“ fehlt in der Kopfzeile (gebraucht "
                                    "werden Name, Geschlecht, Disziplin und Zeit).");
    }
    // Scoring single rows does without Name, as no rows have to be gathered into a competitor. A
    // header with no rows below it is accepted too.
    EXPECT_NO_THROW(TErgebnislistenLeser("Disziplin;Geschlecht;Zeit\n", TListenart::Einzelwertung));
}

} // namespace
