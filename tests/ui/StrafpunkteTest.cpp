/*
 * Drives the penalty field of the main window with key clicks and reads back its text, the two
 * point labels and the note label. A shared fixture opens the window, sets a fixed time and puts
 * the focus in the field. The parameterised classes derive from it and send tables of typed text
 * through Eingeben, for the live display, for leaving the field and for the arrow keys. The last
 * test calls the text conversion alone, without a window.
 */
#include "Fenster.h"
#include "ui/StrafpunkteEdit.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace RSFenster {
namespace {

// Time 0:35,00 in the first discipline gives 900,72 points for women and 853,44 for men; each
// penalty point takes one point off.
class StrafpunkteTest : public testing::Test {
protected:
    void SetUp() override {
        Fenster = AktivesFenster();
        Steuerelement<QLineEdit>(*Fenster, "ZeitEdit")->setText(QStringLiteral("0:35,00"));
        Strafpunkte = Steuerelement<TStrafpunkteEdit>(*Fenster, "StrafpunkteEdit");
        PunkteW = Steuerelement<QLabel>(*Fenster, "PunkteWLabel");
        PunkteM = Steuerelement<QLabel>(*Fenster, "PunkteMLabel");
        Hinweis = Steuerelement<QLabel>(*Fenster, "StrafPunkteLabel");
        // The field must hold the focus first, or moving it to Button1 later would not make the
        // field lose it.
        Strafpunkte->setFocus();
    }

    // Ctrl+A and Backspace empty the field, so a second call in the same test replaces the earlier
    // text. Typing by key lets the field refuse characters: "2x" leaves "2".
    void Eingeben(const char* Tasten) {
        QTest::keyClick(Strafpunkte, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Strafpunkte, Qt::Key_Backspace);
        QTest::keyClicks(Strafpunkte, QString::fromUtf8(Tasten));
    }

    // Owns the window; the raw pointers below refer to controls inside it and must not be used
    // once it is gone.
    std::unique_ptr<TTessaroMainForm> Fenster;
    TStrafpunkteEdit* Strafpunkte = nullptr;
    QLabel* PunkteW = nullptr;
    QLabel* PunkteM = nullptr;
    QLabel* Hinweis = nullptr;
};

// ZeitfeldTest.cpp has a struct of the same name with other fields; the unnamed namespaces keep
// the two apart when both are linked together.
struct Eingabefall {
    const char* Getippt;
    const char* Text;
    const char* Frauen;
    const char* Maenner;
    const char* Hinweis; // empty: the note is hidden
};

class StrafpunkteEingabeTest : public StrafpunkteTest,
                               public testing::WithParamInterface<Eingabefall> {};

TEST_P(StrafpunkteEingabeTest, WertUndAnzeige) {
    const Eingabefall& Fall = GetParam();
    Eingeben(Fall.Getippt);
    EXPECT_EQ(Strafpunkte->Text(), QString::fromUtf8(Fall.Text));
    EXPECT_EQ(PunkteW->text(), QString::fromUtf8(Fall.Frauen));
    EXPECT_EQ(PunkteM->text(), QString::fromUtf8(Fall.Maenner));
    // Reads the first character, so Hinweis may be empty but not null. A hidden note must also
    // have an empty text, which the last comparison checks.
    const bool Sichtbar = *Fall.Hinweis != '\0';
    EXPECT_EQ(Hinweis->isVisible(), Sichtbar);
    EXPECT_EQ(Hinweis->text(), QString::fromUtf8(Fall.Hinweis));
}

// With "5", 900,72 - 5 = 895,72 and 853,44 - 5 = 848,44. Empty text counts as no penalty here,
// although StrafpunkteWert gives -6 for it. "-", "-1" and "1,5" stay in the field but bring both
// results to 0,00 without a note. The field takes four characters, so "12345" ends as 1234; that
// exceeds both results, which stop at 0,00.
INSTANTIATE_TEST_SUITE_P(Eingaben, StrafpunkteEingabeTest,
                         testing::Values(Eingabefall{"", "", "900,72", "853,44", ""},
                                         Eingabefall{"0", "0", "900,72", "853,44", ""},
                                         Eingabefall{"5", "5", "895,72", "848,44", "SP: 5"},
                                         Eingabefall{"+5", "+5", "895,72", "848,44", "SP: 5"},
                                         Eingabefall{"2x", "2", "898,72", "851,44", "SP: 2"},
                                         Eingabefall{"-", "-", "0,00", "0,00", ""},
                                         Eingabefall{"-1", "-1", "0,00", "0,00", ""},
                                         Eingabefall{"1,5", "1,5", "0,00", "0,00", ""},
                                         Eingabefall{"a", "", "900,72", "853,44", ""},
                                         Eingabefall{"12345", "1234", "0,00", "0,00", "SP: 1234"}));

TEST_F(StrafpunkteTest, HinweisRotUndVerschwindetBeiNull) {
    Eingeben("5");
    EXPECT_TRUE(Hinweis->isVisible());
    EXPECT_EQ(Hinweis->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The palette does not prove what is drawn, so the label is rendered and scanned. One clearly
    // red pixel is enough, since smoothed glyph edges mix with the background.
    const QImage Bild = Hinweis->grab().toImage();
    bool RotGemalt = false;
    for (int Y = 0; Y < Bild.height(); ++Y) {
        for (int X = 0; X < Bild.width(); ++X) {
            const QColor Farbe = Bild.pixelColor(X, Y);
            RotGemalt = RotGemalt || (Farbe.red() > 200 && Farbe.green() < 80 && Farbe.blue() < 80);
        }
    }
    EXPECT_TRUE(RotGemalt);
    Eingeben("0");
    EXPECT_FALSE(Hinweis->isVisible());
}

struct Verlassensfall {
    const char* Getippt;
    const char* Danach;
};

class StrafpunkteVerlassenTest : public StrafpunkteTest,
                                 public testing::WithParamInterface<Verlassensfall> {};

// Leaving the field brings a value outside -6 ... 9999 to the nearest bound.
TEST_P(StrafpunkteVerlassenTest, BeimVerlassenBegrenzt) {
    const Verlassensfall& Fall = GetParam();
    Eingeben(Fall.Getippt);
    // Losing the focus triggers the limiting; the button is not clicked.
    Steuerelement<QPushButton>(*Fenster, "Button1")->setFocus();
    EXPECT_EQ(Strafpunkte->Text(), QString::fromUtf8(Fall.Danach));
}

// Only "-9" changes. "-" and "" are no numbers and stay as typed. Four characters cannot exceed
// 9999, so the upper bound appears just as a value that is kept.
INSTANTIATE_TEST_SUITE_P(Werte, StrafpunkteVerlassenTest,
                         testing::Values(Verlassensfall{"-9", "-6"}, Verlassensfall{"-", "-"},
                                         Verlassensfall{"-6", "-6"}, Verlassensfall{"12", "12"},
                                         Verlassensfall{"9999", "9999"}, Verlassensfall{"", ""}));

struct Schrittfall {
    const char* Anfang;
    Qt::Key Taste;
    const char* Danach;
};

class StrafpunkteSchrittTest : public StrafpunkteTest,
                               public testing::WithParamInterface<Schrittfall> {};

// Up and Down count from the current value and write the result limited to the range.
TEST_P(StrafpunkteSchrittTest, PfeiltastenBegrenzt) {
    const Schrittfall& Fall = GetParam();
    Eingeben(Fall.Anfang);
    QTest::keyClick(Strafpunkte, Fall.Taste);
    EXPECT_EQ(Strafpunkte->Text(), QString::fromUtf8(Fall.Danach));
}

// The step comes before the limit: "-9" with Up is -8 and then -6, not -5. A lone "-" counts as
// -6, so Up gives -5. The result carries no plus sign.
INSTANTIATE_TEST_SUITE_P(
    Schritte, StrafpunkteSchrittTest,
    testing::Values(Schrittfall{"0", Qt::Key_Up, "1"}, Schrittfall{"0", Qt::Key_Down, "-1"},
                    Schrittfall{"9999", Qt::Key_Up, "9999"}, Schrittfall{"-6", Qt::Key_Down, "-6"},
                    Schrittfall{"-9", Qt::Key_Up, "-6"}, Schrittfall{"-9", Qt::Key_Down, "-6"},
                    Schrittfall{"-", Qt::Key_Up, "-5"}, Schrittfall{"+5", Qt::Key_Down, "4"}));

// The conversion itself does not limit: "-9" stays -9, and the field applies the range later.
TEST(StrafpunkteWert, GanzeZahlSonstMinimum) {
    const std::pair<const char*, int> Faelle[] = {
        {"0", 0},  {"+5", 5}, {"-9", -9},  {"9999", 9999}, {"-", -6},
        {"+", -6}, {"", -6},  {"1,5", -6}, {"5-", -6},     {"--1", -6}};
    for (const auto& [Text, Wert] : Faelle) {
        EXPECT_EQ(StrafpunkteWert(QString::fromUtf8(Text)), Wert) << Text;
    }
}

} // namespace
} // namespace RSFenster
