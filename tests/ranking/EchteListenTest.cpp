// Result lists of the German championships, converted from their printed PDFs (names
// pseudonymised, see echte_listen/README.md): the ranking reproduces every printed place, sum
// and HLW under the federation's rules of each year, from the times alone.
#include "paket/Dateiinhalt.h"
#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/Textausgabe.h"
#include "table/CsvLeser.h"
#include "table/TabelleLaden.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>

namespace {

using RSRangliste::TPlatzierung;
using RSRangliste::TPlatzstatus;

// Wertung, gender, name and club: one competitor of a printed list.
using TWer = std::tuple<std::string, std::string, std::string, std::string>;

// Place (empty: none), HLW and sum as the list prints them ("2670,36"; empty where not printed).
struct TGedruckt {
    std::string Platz;
    std::string Hlw;
    std::string Summe;
};

const std::filesystem::path Ordner = TESSARO_ECHTE_LISTEN;

std::string Datei(const std::string& Name) {
    const RSPaket::TDateiinhalt Inhalt(Ordner / Name, std::size_t{8} << 20);
    return std::string(Inhalt.Text());
}

std::map<TWer, TGedruckt> Erwartet(const std::string& Liste) {
    const std::string Text = Datei(Liste + "_erwartet.csv");
    RSTabelle::TCsvLeser Leser(Text, ';');
    RSTabelle::TCsvDatensatz Zeile;
    Leser.Naechster(Zeile); // Wertung;Geschlecht;Platz;Name;Gliederung;HLW;Summe
    std::map<TWer, TGedruckt> Ergebnis;
    while (Leser.Naechster(Zeile)) {
        if (Zeile.Felder.size() == 7) {
            const auto& F = Zeile.Felder;
            Ergebnis[{F[0].Text, F[1].Text, F[3].Text, F[4].Text}] = {F[2].Text, F[5].Text,
                                                                      F[6].Text};
        }
    }
    return Ergebnis;
}

const RSTabelle::TDisziplinenSuche& Suche() {
    static const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(TESSARO_TABELLENDATEI);
    static const RSTabelle::TDisziplinenSuche Gesucht(Liste);
    return Gesucht;
}

TGedruckt WieGedruckt(const TPlatzierung& Platz) {
    TGedruckt Ergebnis;
    if (Platz.Platz) {
        Ergebnis.Platz = std::to_string(*Platz.Platz);
    }
    if (Platz.Hlw) {
        Ergebnis.Hlw = RSRangliste::DezimalText(Platz.Hlw->Punkte, ',');
    }
    Ergebnis.Summe = RSRangliste::DezimalText(Platz.Summe, ',');
    return Ergebnis;
}

// DMM 2010 alone placed competitors of the classes with fixed disciplines who started nothing
// (printed 0,00); every other list, and the rules of the era, give them no place.
bool OhneStartGedrucktPlatziert(const std::string& Liste, const TPlatzierung& Platz,
                                const TGedruckt& Gedruckt) {
    return Liste == "dmm2010_einzel" && Platz.Grund == "nicht angetreten" &&
           !Gedruckt.Platz.empty() && Gedruckt.Summe == "0,00";
}

class EchteListeTest : public testing::TestWithParam<std::string> {};

TEST_P(EchteListeTest, PlaetzeSummenUndHlwWieGedruckt) {
    const std::string& Liste = GetParam();
    const RSRangliste::TRangliste Rangliste =
        RSRangliste::RanglisteBerechnen(Datei(Liste + ".csv"), Suche(), std::nullopt);
    EXPECT_TRUE(Rangliste.NichtGewertet.empty())
        << Rangliste.NichtGewertet.front().Zeile << ": " << Rangliste.NichtGewertet.front().Grund;

    std::map<TWer, TGedruckt> Gedruckt = Erwartet(Liste);
    const std::size_t Gedruckte = Gedruckt.size();
    std::size_t Teilnehmer = 0;
    for (const RSRangliste::TWertungsblock& Block : Rangliste.Bloecke) {
        for (const TPlatzierung& Platz : Block.Plaetze) {
            ++Teilnehmer;
            const TWer Wer{Block.Wertung, Block.Weiblich ? "w" : "m", Platz.Name, Platz.Gliederung};
            const auto Eintrag = Gedruckt.find(Wer);
            ASSERT_NE(Eintrag, Gedruckt.end()) << Block.Wertung << ' ' << Platz.Name;
            const TGedruckt& Soll = Eintrag->second;
            const TGedruckt Ist = WieGedruckt(Platz);
            const std::string Wo = Block.Wertung + ' ' + Platz.Name + " (" + Platz.Grund + ')';
            if (!OhneStartGedrucktPlatziert(Liste, Platz, Soll)) {
                EXPECT_EQ(Ist.Platz, Soll.Platz) << Wo;
            }
            if (!Soll.Summe.empty()) {
                EXPECT_EQ(Ist.Summe, Soll.Summe) << Wo;
            }
            EXPECT_EQ(Ist.Hlw, Soll.Hlw) << Wo;
            Gedruckt.erase(Eintrag);
        }
    }
    EXPECT_EQ(Teilnehmer, Gedruckte);
}

INSTANTIATE_TEST_SUITE_P(Meisterschaften, EchteListeTest,
                         testing::Values("dmm2010_einzel", "dmm2012_einzel", "dmm2012_mannschaft",
                                         "dmm2019_einzel", "dmm2022_einzel", "dmm2022_mannschaft"));

} // namespace
