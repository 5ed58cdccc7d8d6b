// The federation's rules in a ranking, each shown by a small list: HLW points, age classes of the
// years without them in the table, start limits, starts not made, out of competition, mixed teams
// and two teams of one club.
#include "Eingebaut.h"
#include "ranking/Rangliste.h"
#include "scoring/Ergebnis.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using RSRangliste::TPlatzierung;
using RSRangliste::TRangliste;

const std::string Kopf =
    "Startnummer;Name;Gliederung;Geschlecht;Disziplin;Zeit;HLW;Altersklasse;aK\n";
// The part before " * " names the class the disciplines are ranked in, the part after it the
// discipline.
const std::string Offen = "RW2012 -E- offene AK * ";
const std::string Hindernis = Offen + "200m Hindernisschwimmen";
const std::string Puppe = Offen + "50m Retten einer Puppe";
const std::string Flossen = Offen + "100m Retten einer Puppe mit Flossen";
const std::string Kombiniert = Offen + "100m Kombinierte Rettungsübung";
const std::string Gurt = Offen + "100m Retten mit Flossen und Gurtretter";
const std::string Super = Offen + "200m Super Lifesaver";

TRangliste Rangliste(const std::string& Zeilen) {
    return RSRangliste::RanglisteBerechnen(Kopf + Zeilen, RSRanglisteTest::Suche(), std::nullopt);
}

// "Platz Name: Grund" per competitor, "–" without a place.
std::vector<std::string> Plaetze(const RSRangliste::TWertungsblock& Block) {
    // Keeps the order of the block, so comparing the result checks the sorting as well as places
    // and reasons.
    std::vector<std::string> Ergebnis;
    for (const TPlatzierung& Platz : Block.Plaetze) {
        Ergebnis.push_back((Platz.Platz ? std::to_string(*Platz.Platz) : "–") + ' ' + Platz.Name +
                           (Platz.Grund.empty() ? "" : ": " + Platz.Grund));
    }
    return Ergebnis;
}

// Expected points come from the scoring code itself, so these tests check how the ranking selects
// and adds, whatever values the table holds. Zeit is in hundredths (2:30,00 is 15000), and PunkteW
// fits the "w" that Zeile writes.
std::int32_t Punkte(const std::string& Bezeichnung, std::int32_t Zeit) {
    return RSBerechnung::ErgebnisBerechnen(RSRanglisteTest::Disziplin(Bezeichnung), Zeit, 0)
        .PunkteW;
}

// Rest fills the last three columns, HLW, Altersklasse and aK, and therefore needs exactly two
// semicolons: "200;;", ";AK 12;" or ";;x". The leading semicolon leaves the start number empty, so
// the rows of a competitor are joined by name and club.
std::string Zeile(const std::string& Name, const std::string& Disziplin, const std::string& Zeit,
                  const std::string& Rest = ";;") {
    return ';' + Name + ";DLRG Kiel;w;" + Disziplin + ';' + Zeit + ';' + Rest + '\n';
}

// Anna gives her HLW on one row; Berta repeats hers on each in three spellings of zero, which must
// not count as differing. Berta is faster in all three disciplines, so only the 200 HLW points put
// Anna first.
TEST(MehrkampfRegelnTest, HlwZaehltInDieSummeAufEinerOderJederZeile) {
    const TRangliste Liste = Rangliste(
        Zeile("Anna", Hindernis, "2:30,00", "200;;") + Zeile("Anna", Puppe, "0:45,00") +
        Zeile("Anna", Flossen, "1:00,00") + Zeile("Berta", Hindernis, "2:20,00", "0;;") +
        Zeile("Berta", Puppe, "0:42,00", "0,00;;") + Zeile("Berta", Flossen, "0:58,00", "0.00;;"));
    ASSERT_EQ(Liste.Bloecke.size(), 1U);
    const auto& Block = Liste.Bloecke[0];
    EXPECT_EQ(Plaetze(Block), (std::vector<std::string>{"1 Anna", "2 Berta"}));
    // Sums are in hundredths of a point, so 200 HLW points add 20000.
    EXPECT_EQ(Block.Plaetze[0].Summe,
              Punkte(Hindernis, 15000) + Punkte(Puppe, 4500) + Punkte(Flossen, 6000) + 20000);
    EXPECT_EQ(Block.Plaetze[0].Hlw->Punkte, 20000);
    // An HLW of 0 is a value present, not a missing one; without it Hlw would be empty.
    EXPECT_EQ(Block.Plaetze[1].Hlw->Punkte, 0);
    EXPECT_TRUE(Liste.NichtGewertet.empty());
}

// Zeilen may hold several rows, because some faults exist only in relation to an earlier one.
struct TZeilenfehlerFall {
    std::string Zeilen;
    std::string Grund; // of the last row
};

class RegelZeilenfehlerTest : public testing::TestWithParam<TZeilenfehlerFall> {};

TEST_P(RegelZeilenfehlerTest, DieZeileWirdMitGrundNichtGewertet) {
    const TRangliste Liste = Rangliste(GetParam().Zeilen);
    // Exactly one refusal: in the cases of two rows the first must stay accepted. It is an ASSERT
    // because the next line reads element 0.
    ASSERT_EQ(Liste.NichtGewertet.size(), 1U);
    EXPECT_EQ(Liste.NichtGewertet[0].Grund, GetParam().Grund);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RegelZeilenfehlerTest,
    testing::Values(TZeilenfehlerFall{Zeile("Anna", Hindernis, "2:30,00", "200;;") +
                                          Zeile("Anna", Puppe, "0:45,00", "0;;"),
                                      "HLW weicht von der HLW in Zeile 2 ab"},
                    TZeilenfehlerFall{Zeile("Anna", Hindernis, "2:30,00", "250;;"),
                                      "HLW 250: in RW2012 -E- offene AK möglich sind 0 oder 200"},
                    TZeilenfehlerFall{Zeile("Anna", "RW2014 -E- AK 12 * 50m Hindernisschwimmen",
                                            "0:35,00", "200;;"),
                                      "HLW-Punkte gibt es in RW2014 -E- AK 12 nicht"},
                    TZeilenfehlerFall{
                        Zeile("Anna", Hindernis, "2:30,00", ";AK 12;"),
                        "Altersklasse „AK 12“ passt nicht zur Disziplin, sie gehört zu offene AK"},
                    TZeilenfehlerFall{
                        "7;Anna;DLRG Kiel;w;" + Hindernis + ";2:30,00;;;\n7;Berta;DLRG Kiel;w;" +
                            Puppe + ";0:45,00;;;\n",
                        "Startnummer „7“ gehört in dieser Wertung zu „Anna“ (Zeile 2)"}));

// Between 3 and 4 starts are allowed and the best three count. A disqualification counts as a
// start worth nothing, so Disq has three and is placed on Super alone. "n.a." is no start, which
// leaves Zwei with two. Competitors without a place follow the placed ones, whatever their order
// in the list.
TEST(MehrkampfRegelnTest, StartgrenzenDerWahlklassen) {
    const TRangliste Liste = Rangliste(
        // Three of six: placed. Four: the best three count.
        Zeile("Drei", Hindernis, "2:30,00") + Zeile("Drei", Puppe, "0:45,00") +
        Zeile("Drei", Flossen, "1:00,00") + Zeile("Vier", Hindernis, "2:30,00") +
        Zeile("Vier", Puppe, "0:45,00") + Zeile("Vier", Flossen, "1:00,00") +
        Zeile("Vier", Kombiniert, "1:30,00") +
        // Two starts and one not made; five; a disqualification is a start.
        Zeile("Zwei", Hindernis, "2:10,00") + Zeile("Zwei", Puppe, "0:40,00") +
        Zeile("Zwei", Flossen, "n.a.") + Zeile("Fuenf", Hindernis, "2:30,00") +
        Zeile("Fuenf", Puppe, "0:45,00") + Zeile("Fuenf", Flossen, "1:00,00") +
        Zeile("Fuenf", Kombiniert, "1:30,00") + Zeile("Fuenf", Gurt, "1:20,00") +
        Zeile("Disq", Hindernis, "DQ") + Zeile("Disq", Puppe, "disq.") +
        Zeile("Disq", Super, "2:40,00") + Zeile("Keiner", Hindernis, "n.a.") +
        Zeile("Keiner", Puppe, "NA"));
    ASSERT_EQ(Liste.Bloecke.size(), 1U);
    EXPECT_EQ(Plaetze(Liste.Bloecke[0]),
              (std::vector<std::string>{"1 Vier", "2 Drei", "3 Disq",
                                        "– Fuenf: 5 Disziplinen gemeldet, höchstens 4 erlaubt",
                                        "– Zwei: nur 2 von mindestens 3 Disziplinen",
                                        "– Keiner: nicht angetreten"}));
    const auto& Vier = Liste.Bloecke[0].Plaetze[0];
    // All four less the lowest is the sum of the best three, without fixing here which discipline
    // is the weakest. Vier repeats Drei's three swims, so the fourth can raise the sum only by
    // displacing a weaker one.
    EXPECT_EQ(Vier.Summe, Punkte(Hindernis, 15000) + Punkte(Puppe, 4500) + Punkte(Flossen, 6000) +
                              Punkte(Kombiniert, 9000) -
                              std::min({Punkte(Hindernis, 15000), Punkte(Puppe, 4500),
                                        Punkte(Flossen, 6000), Punkte(Kombiniert, 9000)}));
}

// The 1995 disciplines name no age class, so the Altersklasse column splits them into rankings of
// their own. Upper and lower case do not matter there: Jana's three spellings make one competitor
// in one block.
TEST(MehrkampfRegelnTest, AltersklassenDerJahreOhneSieTeilenDieWertung) {
    const std::string Schnell = "RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen";
    const std::string Bauchlage = "RW1995 -E- 50m Schwimmen in Bauchlage -Freistil-";
    const std::string Schleppen = "RW1995 -E- 50m Schleppen einer Puppe (Jugend)";
    const TRangliste Liste =
        Rangliste(Zeile("Jana", Schnell, "0:40,00", "500;jugend;") +
                  Zeile("Jana", Bauchlage, "0:35,00", ";Jugend;") +
                  Zeile("Jana", Schleppen, "0:50,00", ";JUGEND;") +
                  Zeile("Jule", Schnell, "0:39,00", "0;Jugend;") +
                  Zeile("Jule", Bauchlage, "0:34,00", ";Jugend;") +
                  Zeile("Jule", Schleppen, "n.a.", ";Jugend;") +
                  Zeile("Ole", Schnell, "0:30,00", ";Offen;") + Zeile("Ohne", Schnell, "0:30,00"));
    ASSERT_EQ(Liste.Bloecke.size(), 3U);
    // Ohne gives no class and gets the block with the bare name, which comes first although her
    // row is last. With no class there is also no set number of disciplines to count.
    EXPECT_EQ(Liste.Bloecke[0].Wertung, "RW1995 -E-");
    EXPECT_EQ(Liste.Bloecke[0].AnzahlGewertet, std::nullopt);
    EXPECT_EQ(Liste.Bloecke[1].Wertung, "RW1995 -E- Jugend");
    EXPECT_EQ(Liste.Bloecke[1].AnzahlGewertet, 3);
    // At DM 1998 every part had to be swum: one not started, no place.
    EXPECT_EQ(Plaetze(Liste.Bloecke[1]),
              (std::vector<std::string>{"1 Jana", "– Jule: nicht angetreten"}));
    // The 500 HLW points stand on the first of Jana's rows only and enter the sum once, as 50000.
    EXPECT_EQ(Liste.Bloecke[1].Plaetze[0].Summe,
              Punkte(Schnell, 4000) + Punkte(Bauchlage, 3500) + Punkte(Schleppen, 5000) + 50000);
    // Unlike Jugend, Offen has a minimum number of starts: Ole made 1 of 3.
    EXPECT_EQ(Plaetze(Liste.Bloecke[2]),
              (std::vector<std::string>{"– Ole: nur 1 von mindestens 3 Disziplinen"}));
    EXPECT_EQ(Liste.Bloecke[2].Wertung, "RW1995 -E- Offen");
}

TEST(MehrkampfRegelnTest, AusserKonkurrenzGemischtUndZweiMannschaftenEinerGliederung) {
    // The relay rows are written out in full because Zeile fixes the club, the gender "w" and an
    // empty start number. Both Rheda teams share name and club, and only the start numbers 1 and 2
    // keep them from being merged into one competitor.
    const std::string Staffel = "RW2012 -M- AK 140 * 4x50m Hindernisstaffel";
    const TRangliste Liste =
        Rangliste(Zeile("Gast", Hindernis, "2:00,00", ";;x") + Zeile("Gast", Puppe, "0:40,00") +
                  Zeile("Gast", Flossen, "0:55,00") + Zeile("Anna", Hindernis, "2:30,00") +
                  Zeile("Anna", Puppe, "0:45,00") + Zeile("Anna", Flossen, "1:00,00") +
                  "1;Rheda;Rheda;m;" + Staffel + ";2:30,00;;;\n" + "2;Rheda;Rheda;m;" + Staffel +
                  ";2:50,00;;;\n" + ";Gemischt;Kiel;x;" + Staffel + ";2:40,00;;;\n");
    EXPECT_TRUE(Liste.NichtGewertet.empty());
    ASSERT_EQ(Liste.Bloecke.size(), 2U);
    // Gast is faster than Anna in all three disciplines but takes no place from her. The "x" on
    // one of the three rows is enough to put the whole competitor out of competition.
    EXPECT_EQ(Plaetze(Liste.Bloecke[0]),
              (std::vector<std::string>{"1 Anna", "– Gast: außer Konkurrenz"}));
    EXPECT_EQ(Liste.Bloecke[1].Wertung, "RW2012 -M- AK 140");
    // A mixed team has no block of its own and is ranked among the men: 2:40,00 falls between
    // Rheda's 2:30,00 and 2:50,00, so it comes second.
    EXPECT_FALSE(Liste.Bloecke[1].Weiblich);
    EXPECT_EQ(Plaetze(Liste.Bloecke[1]),
              (std::vector<std::string>{"1 Rheda", "2 Gemischt", "3 Rheda"}));
    // As the block counts as male, this flag is what still tells the mixed team apart.
    EXPECT_TRUE(Liste.Bloecke[1].Plaetze[1].Gemischt);
}

} // namespace
