// The one reading of what a person types or a list holds, and the one wording of each fault.
#include "table/Eingabe.h"

#include "scoring/RSDisziplinen.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace TabellenTest {
namespace {

using RSTabelle::TEingabe;
using RSTabelle::TEingabefehler;

// "feld: Meldung" of the reader's fault; empty when it read a value.
template <typename TWert> std::string Fehlertext(const TEingabe<TWert>& Eingabe) {
    const auto* Fehler = std::get_if<TEingabefehler>(&Eingabe);
    return Fehler ? std::string(RSTabelle::Feldname(Fehler->Feld)) + ": " + Fehler->Meldung : "";
}

// The reader's value as text, or the field and message of its fault.
template <typename TWert> std::string Ergebnis(const TEingabe<TWert>& Eingabe) {
    if (std::holds_alternative<TEingabefehler>(Eingabe)) {
        return Fehlertext(Eingabe);
    }
    if constexpr (std::is_same_v<TWert, RSTabelle::TListenzeit>) {
        const auto& Zeit = std::get<TWert>(Eingabe);
        return std::to_string(static_cast<int>(Zeit.Art)) + "/" + std::to_string(Zeit.Zeit);
    } else {
        return std::to_string(std::get<TWert>(Eingabe));
    }
}

struct TLeseFall {
    std::string (*Lesen)(const std::string&);
    std::string Text;
    std::string Erwartet;
};

class EingabeTest : public testing::TestWithParam<TLeseFall> {};

TEST_P(EingabeTest, WertOderFeldUndMeldung) {
    EXPECT_EQ(GetParam().Lesen(GetParam().Text), GetParam().Erwartet) << GetParam().Text;
}

std::string Zeit(const std::string& Text) {
    return Ergebnis(RSTabelle::ZeitLesen(Text));
}
std::string Listenzeit(const std::string& Text) {
    return Ergebnis(RSTabelle::ListenzeitLesen(Text));
}
std::string Punkte(const std::string& Text) {
    return Ergebnis(RSTabelle::PunkteLesen(Text));
}
std::string Strafpunkte(const std::string& Text) {
    return Ergebnis(RSTabelle::StrafpunkteLesen(Text));
}
std::string Geschlecht(const std::string& Text) {
    return Ergebnis(RSTabelle::GeschlechtLesen(Text));
}

const std::string KeineZeit = " ist keine Zeit der Form m:ss,hh oder mm:ss,hh (Sekunden unter 60, "
                              "z. B. 0:35,00 oder 12:05,3)";
const std::string KeineStrafpunkte = " sind keine ganze Zahl von -6 bis 9999";

INSTANTIATE_TEST_SUITE_P(
    Leser, EingabeTest,
    testing::Values(
        TLeseFall{Zeit, "1:05,3", "6530"}, TLeseFall{Zeit, "12:05,30", "72530"},
        TLeseFall{Zeit, "0:75,00", "zeit: Zeit „0:75,00“" + KeineZeit},
        TLeseFall{Zeit, "DQ", "zeit: Zeit „DQ“" + KeineZeit},
        // 0 a time, 1 disqualified, 2 not started.
        TLeseFall{Listenzeit, "0:35,00", "0/3500"}, TLeseFall{Listenzeit, "dq", "1/0"},
        TLeseFall{Listenzeit, "DISQ", "1/0"}, TLeseFall{Listenzeit, "N.A.", "2/0"},
        TLeseFall{Listenzeit, "0:3x,00",
                  "zeit: Zeit „0:3x,00“ ist weder eine Zeit der Form m:ss,hh oder mm:ss,hh "
                  "(Sekunden unter 60, z. B. 0:35,00 oder 12:05,3) noch DQ, disq oder n.a."},
        TLeseFall{Punkte, "987,5", "98750"}, TLeseFall{Punkte, "987.55", "98755"},
        TLeseFall{Punkte, "-5",
                  "punkte: Punkte „-5“ sind keine Punktzahl wie 1000, 987,5 oder "
                  "987.55 (höchstens zwei Nachkommastellen, kein Vorzeichen)"},
        TLeseFall{Strafpunkte, "-6", "-6"}, TLeseFall{Strafpunkte, "+9999", "9999"},
        // Decimal, as a person means it: never octal.
        TLeseFall{Strafpunkte, "010", "10"},
        TLeseFall{Strafpunkte, "-7", "strafpunkte: Strafpunkte „-7“" + KeineStrafpunkte},
        TLeseFall{Strafpunkte, "10000", "strafpunkte: Strafpunkte „10000“" + KeineStrafpunkte},
        TLeseFall{Strafpunkte, "", "strafpunkte: Strafpunkte „“" + KeineStrafpunkte},
        TLeseFall{Strafpunkte, "+-1", "strafpunkte: Strafpunkte „+-1“" + KeineStrafpunkte},
        TLeseFall{Strafpunkte, "2.0", "strafpunkte: Strafpunkte „2.0“" + KeineStrafpunkte},
        TLeseFall{Geschlecht, "w", "1"}, TLeseFall{Geschlecht, "W", "1"},
        TLeseFall{Geschlecht, "M", "0"},
        TLeseFall{Geschlecht, "weiblich", "geschlecht: Geschlecht „weiblich“ ist weder w noch m"}));

TEST(EingabeTest, DisziplinNachBezeichnungOderNrSonstDerBereichDerNr) {
    RSBerechnung::TDisziplinenListe Liste;
    RSBerechnung::TDisziplin Disziplin;
    Disziplin.SetKategorie(u"RW");
    Disziplin.SetJahr(2014);
    Disziplin.SetEinzeldisziplin(true);
    Disziplin.SetBezeichnung(u"50m Flossen");
    Liste.Add(Disziplin);
    Liste.Add(Disziplin);
    const RSTabelle::TDisziplinenSuche Suche(Liste);

    EXPECT_EQ(std::get<0>(RSTabelle::DisziplinLesen(Suche, "1")), &Liste.Items(1));
    EXPECT_EQ(std::get<0>(RSTabelle::DisziplinLesen(Suche, "RW2014 -E- 50m Flossen")),
              &Liste.Items(0));
    EXPECT_EQ(Fehlertext(RSTabelle::DisziplinLesen(Suche, "2")),
              "disziplin: Disziplin „2“ nicht gefunden: erwartet wird die lange Bezeichnung oder "
              "die NR von 0 bis 1");

    const RSBerechnung::TDisziplinenListe Leer;
    EXPECT_EQ(Fehlertext(RSTabelle::DisziplinLesen(RSTabelle::TDisziplinenSuche(Leer), "0")),
              "disziplin: Disziplin „0“ nicht gefunden: die Tabelle enthält keine Disziplin");
}

} // namespace
} // namespace TabellenTest
