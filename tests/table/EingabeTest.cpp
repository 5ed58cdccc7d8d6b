// The one reading of what a person types or a list holds, and the one wording of each fault.
#include "table/Eingabe.h"

#include "paket/Textkodierung.h"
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
    // get_if yields null when the variant holds a value, so an empty string means that the reading
    // succeeded. The field name goes in front, so a fault reported against the wrong field fails a
    // test even if its wording is right.
    const auto* Fehler = std::get_if<TEingabefehler>(&Eingabe);
    return Fehler ? std::string(RSTabelle::Feldname(Fehler->Feld)) + ": " + Fehler->Meldung : "";
}

// One overload per value type of the readers; Ergebnis picks among them. They have to be declared
// above Ergebnis: none of the argument types belongs to this namespace, so an overload added
// further down would not be found when the template is instantiated.
std::string AlsText(std::int32_t Wert) {
    return std::to_string(Wert);
}
// Without this overload a bool would be promoted to an integer and come out as 1 or 0 instead of
// ja or nein.
std::string AlsText(bool Wert) {
    return Wert ? "ja" : "nein";
}
// 0 a time, 1 disqualified, 2 not started.
std::string AlsText(const RSTabelle::TListenzeit& Zeit) {
    // The number after the slash is checked as well, so a disqualified or absent start must carry
    // time 0: "dq" has to give "1/0", while "0:35,00" gives "0/3500" in hundredths of a second.
    return std::to_string(static_cast<int>(Zeit.Art)) + "/" + std::to_string(Zeit.Zeit);
}
std::string AlsText(RSTabelle::TGeschlecht Geschlecht) {
    // Each value other than the two named ones comes out as x.
    return Geschlecht == RSTabelle::TGeschlecht::Weiblich    ? "w"
           : Geschlecht == RSTabelle::TGeschlecht::Maennlich ? "m"
                                                             : "x";
}
std::string AlsText(const RSTabelle::THlw& Hlw) {
    // Keeps zero points apart from not having started: the input "0" gives "0", while "N.A." gives
    // "n.a." whatever Punkte holds.
    return Hlw.Angetreten ? std::to_string(Hlw.Punkte) : "n.a.";
}
std::string AlsText(const std::u16string& Text) {
    // The expected texts are narrow strings, so the age class has to become UTF-8 before it can be
    // compared.
    return RSPaket::Utf16ZuUtf8(Text);
}

// The reader's value as text, or the field and message of its fault.
template <typename TWert> std::string Ergebnis(const TEingabe<TWert>& Eingabe) {
    // The fault is tested first because std::get for the value type throws when the variant holds
    // a fault.
    if (std::holds_alternative<TEingabefehler>(Eingabe)) {
        return Fehlertext(Eingabe);
    }
    return AlsText(std::get<TWert>(Eingabe));
}

// A plain function pointer from text to text lets readers with different value types share one
// table of cases. The wrappers below have this signature.
struct TLeseFall {
    std::string (*Lesen)(const std::string&);
    std::string Text;
    std::string Erwartet;
};

class EingabeTest : public testing::TestWithParam<TLeseFall> {};

TEST_P(EingabeTest, WertOderFeldUndMeldung) {
    // The input is added to the failure message, since the index of a parameterised case alone
    // would not tell which line of the table failed.
    EXPECT_EQ(GetParam().Lesen(GetParam().Text), GetParam().Erwartet) << GetParam().Text;
}

// Each wrapper ties one reader to Ergebnis, which deduces the value type from what the reader
// returns.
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
std::string Hlw(const std::string& Text) {
    return Ergebnis(RSTabelle::HlwLesen(Text));
}
std::string AusserKonkurrenz(const std::string& Text) {
    return Ergebnis(RSTabelle::AusserKonkurrenzLesen(Text));
}

// Tail shared by the time faults. It begins with a blank because it follows the closing quotation
// mark around the input.
const std::string KeineZeit = " ist keine Zeit der Form m:ss,hh oder mm:ss,hh (Sekunden unter 60, "
                              "z. B. 0:35,00 oder 12:05,3)";
// Both ends of this range are tried from inside and outside: -6 and +9999 are read, -7 and 10000
// are refused.
const std::string KeineStrafpunkte = " sind keine ganze Zahl von -6 bis 9999";

// Times are in hundredths of a second: "1:05,3" is 6000 + 500 + 30 = 6530, so a single digit after
// the comma means tenths. Points are in hundredths too, with comma or dot: "987,5" gives 98750. An
// empty text is a fault for penalty points but means nein for the last reader, where the word
// "nein" itself is refused. The literal with \x9B is split in two because the hex escape would
// otherwise swallow the following 2.
INSTANTIATE_TEST_SUITE_P(
    Leser, EingabeTest,
    testing::Values(
        TLeseFall{Zeit, "1:05,3", "6530"}, TLeseFall{Zeit, "12:05,30", "72530"},
        TLeseFall{Zeit, "0:75,00", "zeit: Zeit „0:75,00“" + KeineZeit},
        TLeseFall{Zeit, "DQ", "zeit: Zeit „DQ“" + KeineZeit},
        // 0 a time, 1 disqualified, 2 not started.
        TLeseFall{Listenzeit, "0:35,00", "0/3500"}, TLeseFall{Listenzeit, "dq", "1/0"},
        TLeseFall{Listenzeit, "DISQ", "1/0"}, TLeseFall{Listenzeit, "disq.", "1/0"},
        TLeseFall{Listenzeit, "N.A.", "2/0"}, TLeseFall{Listenzeit, "na", "2/0"},
        TLeseFall{Listenzeit, "N-A", "2/0"}, TLeseFall{Listenzeit, "n. a.", "2/0"},
        TLeseFall{Listenzeit, "0:3x,00",
                  "zeit: Zeit „0:3x,00“ ist weder eine Zeit der Form m:ss,hh oder mm:ss,hh "
                  "(Sekunden unter 60, z. B. 0:35,00 oder 12:05,3) noch DQ oder n.a."},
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
        TLeseFall{Geschlecht, "w", "w"}, TLeseFall{Geschlecht, "W", "w"},
        TLeseFall{Geschlecht, "M", "m"}, TLeseFall{Geschlecht, "x", "x"},
        TLeseFall{Geschlecht, "Gemischt", "x"}, TLeseFall{Geschlecht, "MIXED", "x"},
        TLeseFall{Geschlecht, "weiblich",
                  "geschlecht: Geschlecht „weiblich“ ist weder w, m noch x (gemischt)"},
        TLeseFall{Hlw, "200", "20000"}, TLeseFall{Hlw, "200,00", "20000"},
        TLeseFall{Hlw, "200.00", "20000"}, TLeseFall{Hlw, "0", "0"}, TLeseFall{Hlw, "N.A.", "n.a."},
        TLeseFall{Hlw, "ja",
                  "hlw: HLW „ja“ sind weder Punkte wie 200, 200,00 oder 200.00 noch n.a."},
        TLeseFall{AusserKonkurrenz, "", "nein"}, TLeseFall{AusserKonkurrenz, "X", "ja"},
        TLeseFall{AusserKonkurrenz, "ja", "ja"}, TLeseFall{AusserKonkurrenz, "1", "ja"},
        TLeseFall{AusserKonkurrenz, "a.k.", "ja"},
        TLeseFall{AusserKonkurrenz, "nein", "ak: aK „nein“ ist weder leer noch x, ja, 1 oder a.K."},
        // Control characters are written out, so that a message cannot steer a terminal.
        TLeseFall{Geschlecht, "\x1b[31mw\r",
                  "geschlecht: Geschlecht „\\x1b[31mw\\r“ ist weder w, m noch x (gemischt)"},
        TLeseFall{Geschlecht,
                  "\xC2\x9B"
                  "2J",
                  "geschlecht: Geschlecht „\\u009b2J“ ist weder w, m noch x (gemischt)"},
        // At most 40 characters of the input are quoted.
        TLeseFall{Geschlecht, std::string(41, 'q'),
                  "geschlecht: Geschlecht „" + std::string(40, 'q') +
                      "…“ ist weder w, m noch x (gemischt)"}));

// Builds the little an age class case needs: year, individual or team, and the discipline's own
// age class. The category is the same in all cases.
RSBerechnung::TDisziplin Disziplin(std::int32_t Jahr, bool Einzel, std::u16string Altersklasse) {
    RSBerechnung::TDisziplin Ergebnis;
    Ergebnis.SetKategorie(u"RW");
    Ergebnis.SetJahr(Jahr);
    Ergebnis.SetEinzeldisziplin(Einzel);
    Ergebnis.SetAltersklasse(std::move(Altersklasse));
    return Ergebnis;
}

// Needs its own table because the age class reader takes a discipline beside the text and so does
// not fit TLeseFall.
struct TAltersklassenFall {
    RSBerechnung::TDisziplin Disziplin;
    std::string Text;
    std::string Erwartet;
};

class AltersklasseTest : public testing::TestWithParam<TAltersklassenFall> {};

TEST_P(AltersklasseTest, DieDerDisziplinSonstEineDerRegelnDesJahres) {
    EXPECT_EQ(Ergebnis(RSTabelle::AltersklasseLesen(GetParam().Text, GetParam().Disziplin)),
              GetParam().Erwartet);
}

// An accepted class comes back in the spelling of the discipline or the rules, not as typed: "ak
// 12" gives "AK 12" and "JUGEND" gives "Jugend". With "nicht relevant" an empty input stays empty.
// Which classes exist depends on the year and on individual or team: AK 140 is read for a 1999
// team but refused for a 1999 individual, and the fault lists the known ones.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AltersklasseTest,
    testing::Values(
        // Where the table has age classes, the list may repeat the discipline's, in any case.
        TAltersklassenFall{Disziplin(2014, true, u"AK 12"), "", "AK 12"},
        TAltersklassenFall{Disziplin(2014, true, u"AK 12"), "ak 12", "AK 12"},
        TAltersklassenFall{Disziplin(2014, true, u"AK 12"), "AK 13/14",
                           "altersklasse: Altersklasse „AK 13/14“ passt nicht zur Disziplin, sie "
                           "gehört zu AK 12"},
        // Where it has none, the list names one of the rules, which then spells it.
        TAltersklassenFall{Disziplin(1995, true, u"nicht relevant"), "", ""},
        TAltersklassenFall{Disziplin(1995, true, u"nicht relevant"), "JUGEND", "Jugend"},
        TAltersklassenFall{Disziplin(1999, false, u"nicht relevant"), "ak 140", "AK 140"},
        TAltersklassenFall{Disziplin(1995, true, u"nicht relevant"), "AK 12",
                           "altersklasse: Altersklasse „AK 12“ gibt es 1995 im Einzel nicht; "
                           "bekannt sind Schüler, Jugend, Junioren, Offen, Senioren"},
        TAltersklassenFall{Disziplin(1999, true, u"nicht relevant"), "AK 140",
                           "altersklasse: Altersklasse „AK 140“ gibt es 1999 im Einzel nicht; "
                           "bekannt sind AK 12, AK 13/14, AK 15/16, AK 17/18, offene AK, AK 25, "
                           "AK 30, AK 35, AK 40, AK 45, AK 50, AK 55, AK 60, AK 65, AK 70, AK 75, "
                           "AK 80"}));

// Runs under the plain suite name EingabeTest; the parameterised cases carry the prefix Leser/ and
// stay apart from it.
TEST(EingabeTest, DisziplinNachBezeichnungOderNrSonstDerBereichDerNr) {
    RSBerechnung::TDisziplinenListe Liste;
    RSBerechnung::TDisziplin Disziplin;
    Disziplin.SetKategorie(u"RW");
    Disziplin.SetJahr(2014);
    Disziplin.SetEinzeldisziplin(true);
    Disziplin.SetBezeichnung(u"50m Flossen");
    Disziplin.SetBerechnungsArt(1);
    Disziplin.SetFormel(u"<quadratisch-lineare Berechnungsformel>");
    Disziplin.SetVariablenW(1, 3000);
    Disziplin.SetVariablenM(1, 2900);
    Liste.Add(Disziplin);
    // The same discipline goes in twice on purpose. The two entries differ only in position, which
    // shows that a long name finds the first of several equals while a number picks exactly its
    // own entry.
    Liste.Add(Disziplin);
    // Built once the list is complete. The results below are compared by address with entries of
    // Liste, so the list must stay alive and unchanged while they are used.
    const RSTabelle::TDisziplinenSuche Suche(Liste);

    // Numbers count from 0, so "1" is the second entry. Alternative 0 is the value; if the reader
    // returned a fault, std::get would throw and the test would fail.
    EXPECT_EQ(std::get<0>(RSTabelle::DisziplinLesen(Suche, "1")), &Liste.Items(1));
    EXPECT_EQ(std::get<0>(RSTabelle::DisziplinLesen(Suche, "RW2014 -E- 50m Flossen")),
              &Liste.Items(0));
    // With two entries the highest number is 1, so "2" is the first one outside and the message
    // has to name 0 to 1.
    EXPECT_EQ(Fehlertext(RSTabelle::DisziplinLesen(Suche, "2")),
              "disziplin: Disziplin „2“ nicht gefunden: erwartet wird die lange Bezeichnung oder "
              "die NR von 0 bis 1");

    // An empty table has no range of numbers to offer, so even "0" is refused, with a wording of
    // its own.
    const RSBerechnung::TDisziplinenListe Leer;
    EXPECT_EQ(Fehlertext(RSTabelle::DisziplinLesen(RSTabelle::TDisziplinenSuche(Leer), "0")),
              "disziplin: Disziplin „0“ nicht gefunden: die Tabelle enthält keine Disziplin");
}

} // namespace
} // namespace TabellenTest
