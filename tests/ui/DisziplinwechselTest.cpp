/*
 * Checks that choosing another discipline in the main window shows the results of that discipline
 * for inputs entered beforehand. The parameterised test sets a time, picks a row with the keyboard
 * and compares the labels with the expected texts; a second test carries penalty points across the
 * switch. Each test works on its own freshly built and active window. The order matters in both:
 * the input comes first, then the switch.
 */
#include "Fenster.h"
#include "ui/StrafpunkteEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace RSFenster {
namespace {

// Reference values and points of the named rows, as the discipline table and the formulas give
// them: methods 1 (with and without age class), 2 and 4.
struct Wechselfall {
    const char* Disziplin;
    const char* Zeit;
    const char* PunkteW;
    const char* PunkteM;
    // V1 is a record time in seconds or, for the linear formula, a score. T1 shows the same record
    // as minutes and seconds, so 31,90 goes with 0:31,90; with a score it stays at 0:00,00.
    const char* V1W;
    const char* V1M;
    const char* T1W;
    const char* T1M;
    const char* V1Info;
    const char* Formel;
    const char* Altersklasse;
};

class DisziplinwechselTest : public testing::TestWithParam<Wechselfall> {
protected:
    QString Text(const char* Name) const { return Steuerelement<QLabel>(*Fenster, Name)->text(); }

    // Picks the item in the opened list with the keyboard, as a user does.
    void Waehlen(QComboBox& Auswahl, const QString& Eintrag) {
        // findText compares the whole text with case by default and gives -1 if no row matches, so
        // the designations in the table must be exact.
        const int Index = Auswahl.findText(Eintrag);
        ASSERT_GE(Index, 0) << Eintrag.toStdString();
        Auswahl.setFocus();
        Auswahl.showPopup();
        QAbstractItemView* Liste = Auswahl.view();
        // This only marks the row in the opened list; the Return key makes the box take it over.
        Liste->setCurrentIndex(Liste->model()->index(Index, 0));
        QTest::keyClick(Liste, Qt::Key_Return);
        ASSERT_EQ(Auswahl.currentIndex(), Index);
    }

    std::unique_ptr<TTessaroMainForm> Fenster = AktivesFenster();
};

TEST_P(DisziplinwechselTest, ZeigtWerteDerGewaehltenDisziplin) {
    const Wechselfall& Fall = GetParam();
    Steuerelement<QLineEdit>(*Fenster, "ZeitEdit")->setText(QString::fromLatin1(Fall.Zeit));
    // The first table row is already selected at the start, so its results come from the time
    // input alone. The other rows need the switch to recalculate.
    Waehlen(*Steuerelement<QComboBox>(*Fenster, "DisziplinenAuswahl"),
            QString::fromUtf8(Fall.Disziplin));
    EXPECT_EQ(Steuerelement<QLineEdit>(*Fenster, "ZeitEdit")->displayText(),
              QString::fromLatin1(Fall.Zeit));
    EXPECT_EQ(Text("PunkteWLabel"), QString::fromUtf8(Fall.PunkteW));
    EXPECT_EQ(Text("PunkteMLabel"), QString::fromUtf8(Fall.PunkteM));
    EXPECT_EQ(Text("V1WLabel"), QString::fromUtf8(Fall.V1W));
    EXPECT_EQ(Text("V1MLabel"), QString::fromUtf8(Fall.V1M));
    EXPECT_EQ(Text("T1WLabel"), QString::fromUtf8(Fall.T1W));
    EXPECT_EQ(Text("T1MLabel"), QString::fromUtf8(Fall.T1M));
    EXPECT_EQ(Text("V1InfoLabel"), QString::fromUtf8(Fall.V1Info));
    EXPECT_EQ(Text("FormelLabel"), QString::fromUtf8(Fall.Formel));
    EXPECT_EQ(Text("AKLabel"), QString::fromUtf8(Fall.Altersklasse));
}

// For T=35,00 and V1=31,90 the ratio is about 1,0972, and 467*1,2038 - 2001*1,0972 + 2534 gives
// 900,72. A time equal to V1 gives 467 - 2001 + 2534 = 1000. The linear row takes whole tenths of
// a second: 45,67 s count as 456, and 1400 - 456 = 944.
INSTANTIATE_TEST_SUITE_P(
    Methoden, DisziplinwechselTest,
    testing::Values(Wechselfall{"RW2014 -E- AK 12 * 50m Hindernisschwimmen", "0:35,00", "900,72",
                                "853,44", "31,90", "30,52", "0:31,90", "0:30,52", "REC-Werte",
                                "<quadratisch-lineare Berechnungsformel>", "AK 12"},
                    Wechselfall{"RW1999 -E- 50m Retten", "0:39,70", "1.000,00", "809,00", "39,70",
                                "33,20", "0:39,70", "0:33,20", "REC-Werte",
                                "<quadratisch-lineare Berechnungsformel>", ""},
                    Wechselfall{"RW1995 -E- 50m kombiniertes Schnell- und Rückenschwimmen",
                                "0:45,67", "944,00", "944,00", "1.400,00", "1.400,00", "0:00,00",
                                "0:00,00", "Idealpunktzahl", "<lineare Berechnungsformel>", ""},
                    Wechselfall{"DP2007 -E- offene AK * 50m Retten einer Puppe", "0:40,00",
                                "827,61", "586,61", "35,26", "29,48", "0:35,26", "0:29,48",
                                "REC-Werte", "<Internationaler Deutschlandpokal>", "offene AK"}));

// Switching keeps the penalty points and applies them to the new discipline.
TEST(Disziplinwechsel, BehaeltStrafpunkte) {
    const auto Fenster = AktivesFenster();
    auto* Strafpunkte = Steuerelement<TStrafpunkteEdit>(*Fenster, "StrafpunkteEdit");
    Strafpunkte->setFocus();
    QTest::keyClick(Strafpunkte, Qt::Key_Up);
    QTest::keyClick(Strafpunkte, Qt::Key_Up);
    auto* Auswahl = Steuerelement<QComboBox>(*Fenster, "DisziplinenAuswahl");
    Auswahl->setFocus();
    // On the closed box the Down key selects the next row at once, here going from row 0 to row 1.
    QTest::keyClick(Auswahl, Qt::Key_Down);
    ASSERT_EQ(Auswahl->currentIndex(), 1);
    EXPECT_EQ(Strafpunkte->Text(), QStringLiteral("2"));
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "StrafPunkteLabel")->text(), QStringLiteral("SP: 2"));
    EXPECT_EQ(Auswahl->currentText(),
              QStringLiteral("RW2014 -E- AK 12 * 50m Kombiniertes Schwimmen"));
    // At time 0 every quadratic-linear row gives 2534 points, less the 2 penalty points.
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "PunkteWLabel")->text(), QStringLiteral("2.532,00"));
}

} // namespace
} // namespace RSFenster
