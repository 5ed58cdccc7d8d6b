/*
 * Checks the time field on its own and inside the main window. ZeitfeldEinrichten is first applied
 * to a bare QLineEdit under several locales; the remaining tests use a fixture that opens the
 * window and works on its time field. There the field must show a complete time after typing and
 * deleting, and the point labels must follow its text, whether keys or setText changed it.
 */
#include "ui/Zeitfeld.h"

#include "Fenster.h"

#include <QLabel>
#include <QLineEdit>

namespace RSFenster {
namespace {

struct Localefall {
    QLocale::Language Sprache;
    QLocale::Country Land;
    const char* Anfangstext;
};

class ZeitmaskeTest : public testing::TestWithParam<Localefall> {};

// The separator comes from the locale's time format; the field starts with a complete time.
TEST_P(ZeitmaskeTest, TrennerDesLocales) {
    // The locale is passed in, so the result does not depend on the system's settings.
    const Localefall& Fall = GetParam();
    QLineEdit Feld;
    ZeitfeldEinrichten(Feld, QLocale(Fall.Sprache, Fall.Land));
    EXPECT_EQ(Feld.displayText(), QString::fromUtf8(Fall.Anfangstext));
    // Five digits and two separators, as in "0:00,00".
    EXPECT_EQ(Feld.maxLength(), 7);
}

// Only the sign after the minutes varies. The comma before the hundredths stays even for US
// English, whose decimal sign is a point.
INSTANTIATE_TEST_SUITE_P(
    Locales, ZeitmaskeTest,
    testing::Values(Localefall{QLocale::German, QLocale::Germany, "0:00,00"},
                    Localefall{QLocale::English, QLocale::UnitedStates, "0:00,00"},
                    Localefall{QLocale::Finnish, QLocale::Finland, "0.00,00"}));

class ZeitEditTest : public testing::Test {
protected:
    void SetUp() override {
        Fenster = AktivesFenster();
        Zeit = Steuerelement<QLineEdit>(*Fenster, "ZeitEdit");
        PunkteW = Steuerelement<QLabel>(*Fenster, "PunkteWLabel");
        PunkteM = Steuerelement<QLabel>(*Fenster, "PunkteMLabel");
        Zeit->setFocus();
    }

    // Home puts the cursor on the minute digit. Each digit then replaces the one at the cursor,
    // and the separators are skipped: "12345" gives 1:23,45. With fewer than five digits the rest
    // of the field keeps its old value.
    void Eintippen(const char* Ziffern) {
        QTest::keyClick(Zeit, Qt::Key_Home);
        QTest::keyClicks(Zeit, QString::fromLatin1(Ziffern));
    }

    std::unique_ptr<TTessaroMainForm> Fenster;
    QLineEdit* Zeit = nullptr;
    QLabel* PunkteW = nullptr;
    QLabel* PunkteM = nullptr;
};

// The first discipline (RW2014 AK 12 50m Hindernisschwimmen) has the record times 31,90 s and
// 30,52 s; the points follow the quadratic-linear formula.
struct Eingabefall {
    const char* Getippt;
    const char* Angezeigt;
    const char* Frauen;
    const char* Maenner;
};

class ZeitEingabeTest : public ZeitEditTest, public testing::WithParamInterface<Eingabefall> {};

TEST_P(ZeitEingabeTest, TippenUeberschreibtUndRechnet) {
    const Eingabefall& Fall = GetParam();
    Eintippen(Fall.Getippt);
    EXPECT_EQ(Zeit->displayText(), QString::fromLatin1(Fall.Angezeigt));
    EXPECT_EQ(PunkteW->text(), QString::fromUtf8(Fall.Frauen));
    // An empty Maenner means that the row leaves the men's points unchecked, not that the label
    // should be empty.
    if (*Fall.Maenner != '\0') {
        EXPECT_EQ(PunkteM->text(), QString::fromUtf8(Fall.Maenner));
    }
}

// The women's record of 31,90 s gives 1.000,00 points, and its neighbours show the effect of one
// hundredth. Twice the record, 63,80 s or 1:03,80, gives 400,00; five times, 159,50 s or 2:39,50,
// gives 0,00. In the last row the letters are refused and the digits still land in order.
INSTANTIATE_TEST_SUITE_P(Zeiten, ZeitEingabeTest,
                         testing::Values(Eingabefall{"03500", "0:35,00", "900,72", "853,44"},
                                         Eingabefall{"000", "0:00,00", "2.534,00", "2.534,00"},
                                         Eingabefall{"01595", "0:15,95", "1.650,25", ""},
                                         Eingabefall{"03189", "0:31,89", "1.000,33", ""},
                                         Eingabefall{"03190", "0:31,90", "1.000,00", ""},
                                         Eingabefall{"03191", "0:31,91", "999,67", ""},
                                         Eingabefall{"10379", "1:03,79", "400,04", ""},
                                         Eingabefall{"10380", "1:03,80", "400,00", ""},
                                         Eingabefall{"14000", "1:40,00", "248,69", ""},
                                         Eingabefall{"23949", "2:39,49", "0,04", ""},
                                         Eingabefall{"23950", "2:39,50", "0,00", ""},
                                         Eingabefall{"0a3b500", "0:35,00", "900,72", "853,44"}));

struct Loeschfall {
    // Cursor position in the displayed text, separators included: in "1:23,45" the digits are at
    // 0, 2, 3, 5 and 6, and 7 is the end.
    int Stelle;
    Qt::Key Taste;
    const char* Angezeigt;
};

class ZeitLoeschTest : public ZeitEditTest, public testing::WithParamInterface<Loeschfall> {};

// A deleted digit becomes "0" at once; the field never shows a blank.
TEST_P(ZeitLoeschTest, GeloeschteZifferWirdNull) {
    const Loeschfall& Fall = GetParam();
    Eintippen("12345");
    // The expected texts hold only for this starting value, so a failed setup ends the case here.
    ASSERT_EQ(Zeit->displayText(), QStringLiteral("1:23,45"));
    Zeit->setCursorPosition(Fall.Stelle);
    QTest::keyClick(Zeit, Fall.Taste);
    EXPECT_EQ(Zeit->displayText(), QString::fromLatin1(Fall.Angezeigt));
    EXPECT_FALSE(Zeit->displayText().contains(QLatin1Char('_')));
}

// Backspace acts on the digit before the cursor, Delete on the one after it, so 7 with Backspace
// and 6 with Delete both clear the last digit. At 2 the colon comes before the cursor; Backspace
// passes over it and clears the minute.
INSTANTIATE_TEST_SUITE_P(Tasten, ZeitLoeschTest,
                         testing::Values(Loeschfall{7, Qt::Key_Backspace, "1:23,40"},
                                         Loeschfall{6, Qt::Key_Delete, "1:23,40"},
                                         Loeschfall{0, Qt::Key_Delete, "0:23,45"},
                                         Loeschfall{2, Qt::Key_Backspace, "0:23,45"},
                                         Loeschfall{3, Qt::Key_Backspace, "1:03,45"},
                                         Loeschfall{5, Qt::Key_Delete, "1:23,05"}));

// Deleting a selection sets each digit in it to zero and keeps the separators. The points must
// follow, to the value for time zero.
TEST_F(ZeitEditTest, AllesLoeschenLaesstNullzeit) {
    Eintippen("12345");
    QTest::keyClick(Zeit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Zeit, Qt::Key_Delete);
    EXPECT_EQ(Zeit->displayText(), QStringLiteral("0:00,00"));
    EXPECT_EQ(PunkteW->text(), QStringLiteral("2.534,00"));
}

// No key is pressed here, so the calculation must react to a change of text from code as well. The
// setup in StrafpunkteTest.cpp relies on this when it sets its time.
TEST_F(ZeitEditTest, ProgrammatischeAenderungRechnetNeu) {
    Zeit->setText(QStringLiteral("0:35,00"));
    EXPECT_EQ(PunkteW->text(), QStringLiteral("900,72"));
    EXPECT_EQ(PunkteM->text(), QStringLiteral("853,44"));
}

} // namespace
} // namespace RSFenster
