// Page rules of printed lists, on plain heights: where sections start and how tables continue.
#include "ranking/druck/Seitenplan.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using RSDruck::AbschnittOhneZeilenraum;
using RSDruck::SeitenPlanen;
using RSDruck::TAbschnittsmasse;
using RSDruck::TSeite;
using RSDruck::TSeitenmasse;
using RSDruck::TTeil;

// A page of 100 with a title of 10 on the first and 5 between sections; headings 6 (4 when
// continued), heads 4, rows of Hoehe.
const TSeitenmasse Masse{100, 10, 5};

TAbschnittsmasse Abschnitt(std::size_t Zeilen, double Hoehe = 10) {
    return {6, 4, 4, std::vector<double>(Zeilen, Hoehe)};
}

// The parts of a page as letters: T title, U heading, F continued heading, K head, digits rows.
std::string Teile(const TSeite& Seite) {
    std::string Text;
    for (const auto& Teil : Seite) {
        switch (Teil.Teil) {
        case TTeil::Titel:
            Text += 'T';
            break;
        case TTeil::Ueberschrift:
            Text += 'U';
            break;
        case TTeil::Fortsetzung:
            Text += 'F';
            break;
        case TTeil::Kopf:
            Text += 'K';
            break;
        case TTeil::Zeile:
            Text += std::to_string(Teil.Zeile);
            break;
        }
    }
    return Text;
}

std::vector<std::string> Plan(const std::vector<TAbschnittsmasse>& Abschnitte,
                              const TSeitenmasse& Seitenmasse = Masse) {
    std::vector<std::string> Seiten;
    for (const TSeite& Seite : SeitenPlanen(Seitenmasse, Abschnitte)) {
        Seiten.push_back(Teile(Seite));
    }
    return Seiten;
}

TEST(SeitenplanTest, LangeTabelleGehtMitUeberschriftUndKopfWeiter) {
    // 10 + 6 + 4 + 8 rows of 10 = 100; the ninth row goes on.
    EXPECT_EQ(Plan({Abschnitt(12)}), (std::vector<std::string>{"TUK01234567", "FK891011"}));
    const auto Seiten = SeitenPlanen(Masse, {Abschnitt(12)});
    EXPECT_DOUBLE_EQ(Seiten[0].back().Oben, 90);
    EXPECT_DOUBLE_EQ(Seiten[1][2].Oben, 8);
}

TEST(SeitenplanTest, AbschnittBeginntNurMitKopfUndDreiZeilenAufDerSeite) {
    // After 10 + 6 + 4 + 3 * 10 = 50, a second section needs 5 + 6 + 4 + 30 = 45: it starts,
    // and its fourth row goes on.
    EXPECT_EQ(Plan({Abschnitt(3), Abschnitt(5)}),
              (std::vector<std::string>{"TUK012UK012", "FK34"}));
    // After 60 only 40 remain: the second section starts on the next page.
    EXPECT_EQ(Plan({Abschnitt(4), Abschnitt(3)}), (std::vector<std::string>{"TUK0123", "UK012"}));
}

TEST(SeitenplanTest, KurzerAbschnittBrauchtAlleSeineZeilen) {
    // 10 + 6 + 4 + 6 * 10 = 80 used: two rows need 5 + 6 + 4 + 20 = 35 and move on, a single
    // row of 5 needs 20 and fits exactly.
    EXPECT_EQ(Plan({Abschnitt(6), Abschnitt(2)}), (std::vector<std::string>{"TUK012345", "UK01"}));
    EXPECT_EQ(Plan({Abschnitt(6, 10), Abschnitt(1, 5)}),
              (std::vector<std::string>{"TUK012345UK0"}));
}

TEST(SeitenplanTest, KeineSeiteLaeuftUeber) {
    const std::vector<TAbschnittsmasse> Abschnitte = {Abschnitt(7, 7), Abschnitt(2, 13),
                                                      Abschnitt(40, 3), Abschnitt(3, 9)};
    for (const TSeite& Seite : SeitenPlanen(Masse, Abschnitte)) {
        for (const auto& Teil : Seite) {
            const double Hoehe =
                Teil.Teil == TTeil::Zeile ? Abschnitte[Teil.Abschnitt].Zeilen[Teil.Zeile] : 6;
            EXPECT_LE(Teil.Oben + Hoehe, Masse.Hoehe);
        }
    }
}

TEST(SeitenplanTest, ErsterAbschnittBeginntUnterDemTitelNurMitKopfUndDreiZeilen) {
    // Below a title of 60, 6 + 4 + 3 * 10 = 40 fit; below one of 61 they go on.
    EXPECT_EQ(Plan({Abschnitt(5)}, {100, 60, 5}), (std::vector<std::string>{"TUK012", "FK34"}));
    EXPECT_EQ(Plan({Abschnitt(5)}, {100, 61, 5}), (std::vector<std::string>{"T", "UK01234"}));
}

TEST(SeitenplanTest, UebergrosseZeileBekommtTrotzdemEineSeite) {
    EXPECT_EQ(Plan({Abschnitt(2, 150)}), (std::vector<std::string>{"T", "UK0", "FK1"}));
    EXPECT_EQ(Plan({}), (std::vector<std::string>{"T"}));
}

TEST(SeitenplanTest, ZeileSoHochWieIhrZeilenraumPasstAufJedeSeite) {
    // Continued headings are lower than the first; the title takes room on the first page only.
    const TAbschnittsmasse Vorlage = Abschnitt(0);
    const TAbschnittsmasse Hoch{Vorlage.Ueberschrift, Vorlage.Fortsetzung, Vorlage.Kopf,
                                std::vector<double>(3, RSDruck::Zeilenraum(Masse, Vorlage))};
    EXPECT_EQ(Plan({Abschnitt(2), Hoch}), (std::vector<std::string>{"TUK01", "UK0", "FK1", "FK2"}));
    for (const TSeite& Seite : SeitenPlanen(Masse, {Abschnitt(2), Hoch})) {
        for (const auto& Teil : Seite) {
            if (Teil.Teil == TTeil::Zeile && Teil.Abschnitt == 1) {
                EXPECT_LE(Teil.Oben + Hoch.Zeilen[Teil.Zeile], Masse.Hoehe);
            }
        }
    }
}

struct TKopfraumFall {
    double Kopf;
    std::optional<std::size_t> ZuHoch;
};

class KopfraumTest : public testing::TestWithParam<TKopfraumFall> {};

// Heading 6 and head take at most half the page of 100 in any section, or the first section
// whose head is too tall is named.
TEST_P(KopfraumTest, UeberschriftUndKopfHoechstensEineHalbeSeite) {
    const TAbschnittsmasse Zweiter{6, 4, GetParam().Kopf, {10}};
    EXPECT_EQ(AbschnittOhneZeilenraum(Masse, {Abschnitt(3), Zweiter, Zweiter}), GetParam().ZuHoch);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KopfraumTest,
                         testing::Values(TKopfraumFall{4, std::nullopt},
                                         TKopfraumFall{44, std::nullopt}, TKopfraumFall{44.5, 1},
                                         TKopfraumFall{400, 1}));

} // namespace
