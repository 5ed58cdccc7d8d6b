/*
 * Pins down the state of the main window right after its start: texts, positions, fonts, images,
 * first results, keyboard shortcuts and tab order. Most checks only construct the window and look
 * up controls by object name, since the constructor already fills everything in. Tests that need
 * focus, keys or an opened list use AktivesFenster, which shows the window and waits until it is
 * active. Larger sets of expectations are tables for parameterised tests, with a new window for
 * each row.
 */
#include "Fenster.h"
#include "ui/BildFeld.h"
#include "ui/Bilder.h"
#include "ui/StrafpunkteEdit.h"
#include "ui/Version.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

namespace RSFenster {
namespace {

// Name must belong to a QLabel in the window, because the result of the lookup is used directly.
QString Text(const QWidget& Fenster, const char* Name) {
    return Steuerelement<QLabel>(Fenster, Name)->text();
}

TEST(Start, FensterRahmen) {
    const TTessaroMainForm Fenster;
    EXPECT_EQ(Fenster.windowTitle(), QStringLiteral("Rettungssport Punkteberechnung"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Fenster.minimumSize(), QSize(420, 310));
    EXPECT_EQ(Fenster.maximumSize(), QSize(420, 310));
    EXPECT_TRUE(Fenster.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(Fenster.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The background is compared with the palette's button colour rather than a fixed value, so
    // the check holds under other colour schemes.
    EXPECT_EQ(Fenster.palette().color(Fenster.backgroundRole()),
              Fenster.palette().color(QPalette::Button));
}

// The first discipline in window order, time 0:00,00 and no penalty points.
TEST(Start, ErsteDisziplinMitErgebnissen) {
    const TTessaroMainForm Fenster;
    const auto* Auswahl = Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Auswahl->count(), 754);
    EXPECT_EQ(Auswahl->currentIndex(), 0);
    EXPECT_EQ(Auswahl->currentText(), QStringLiteral("RW2014 -E- AK 12 * 50m Hindernisschwimmen"));
    // The rows count from 0, so 753 is the last of the 754.
    EXPECT_EQ(Auswahl->itemText(753), QStringLiteral("RW1988 -M- 3x50m Rettungsstaffel"));
    EXPECT_EQ(Steuerelement<QLineEdit>(Fenster, "ZeitEdit")->displayText(),
              QStringLiteral("0:00,00"));
    EXPECT_EQ(Steuerelement<TStrafpunkteEdit>(Fenster, "StrafpunkteEdit")->Text(),
              QStringLiteral("0"));
    // At T=0 both terms with T/V1 vanish and 2534 remains, which is why both columns agree
    // although their V1 values differ.
    EXPECT_EQ(Text(Fenster, "PunkteWLabel"), QStringLiteral("2.534,00"));
    EXPECT_EQ(Text(Fenster, "PunkteMLabel"), QStringLiteral("2.534,00"));
    EXPECT_EQ(Text(Fenster, "V1WLabel"), QStringLiteral("31,90"));
    EXPECT_EQ(Text(Fenster, "V1MLabel"), QStringLiteral("30,52"));
    EXPECT_EQ(Text(Fenster, "T1WLabel"), QStringLiteral("0:31,90"));
    EXPECT_EQ(Text(Fenster, "T1MLabel"), QStringLiteral("0:30,52"));
    EXPECT_EQ(Text(Fenster, "V1InfoLabel"), QStringLiteral("REC-Werte"));
    EXPECT_EQ(Text(Fenster, "FormelLabel"),
              QStringLiteral("<quadratisch-lineare Berechnungsformel>"));
    EXPECT_EQ(Text(Fenster, "AKLabel"), QStringLiteral("AK 12"));
    // isVisible would be false for every control here, as the window is not shown. isHidden tells
    // whether the label itself was hidden.
    EXPECT_TRUE(Steuerelement<QLabel>(Fenster, "StrafPunkteLabel")->isHidden());
    EXPECT_EQ(Steuerelement<QTabWidget>(Fenster, "PageControl1")->currentIndex(), 0);
}

// Pairs the application's version string with the text expected from it.
struct Versionsfall {
    const char* Anwendungsversion;
    const char* Angezeigt;
};

class VersionTest : public testing::TestWithParam<Versionsfall> {
protected:
    // The version belongs to the whole application object and would otherwise reach the tests that
    // follow.
    void TearDown() override { QCoreApplication::setApplicationVersion(QString()); }
};

TEST_P(VersionTest, HauptUndNebenversion) {
    const Versionsfall& Fall = GetParam();
    // Set before the window is built, because the label is read right after construction.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Fall.Anwendungsversion));
    EXPECT_EQ(DateiVersionText(), QString::fromLatin1(Fall.Angezeigt));
    const TTessaroMainForm Fenster;
    EXPECT_EQ(Text(Fenster, "VersionLabel"),
              QStringLiteral("Version ") + QString::fromLatin1(Fall.Angezeigt));
}

// Only the first two numbers are shown, so 2014.0.7 becomes 2014.0. An empty version and one
// without numbers both give the notice. It begins with a space of its own, so the label has two
// spaces after "Version".
INSTANTIATE_TEST_SUITE_P(
    Versionen, VersionTest,
    testing::Values(Versionsfall{"2014.0", "2014.0"}, Versionsfall{"2014.0.7", "2014.0"},
                    Versionsfall{"", " - keine Versionsinformationen gefunden"},
                    Versionsfall{"unbekannt", " - keine Versionsinformationen gefunden"}));

TEST(Start, InfoseiteMitIconUndTitel) {
    const TTessaroMainForm Fenster;
    const auto* Name = Steuerelement<QLabel>(Fenster, "ProgramNameLabel");
    EXPECT_EQ(Name->text(), QStringLiteral("Tessaro - Rettungssport Punkteberechnung"));
    EXPECT_TRUE(Name->font().bold());
    const auto* Icon = Steuerelement<TBildFeld>(Fenster, "ProgramIcon");
    // Asks for the size the image field has on the page, 32 by 32.
    EXPECT_EQ(Icon->Bild().pixmap(32).size(), QSize(32, 32));
    EXPECT_TRUE(Steuerelement<QLabel>(Fenster, "Label1")
                    ->text()
                    .contains(QStringLiteral("https://www.dlrg.de")));
}

TEST(Start, Texte) {
    const TTessaroMainForm Fenster;
    const QStringList Regeln = Steuerelement<QPlainTextEdit>(Fenster, "RSInfoText")
                                   ->toPlainText()
                                   .split(QLatin1Char('\n'));
    // Stops here on a wrong count, since the first and last lines are read below and must exist.
    ASSERT_EQ(Regeln.size(), 68);
    EXPECT_TRUE(Regeln.first().startsWith(
        QStringLiteral("Die DEUTSCHE LEBENS-RETTUNGS-GESELLSCHAFT (DLRG)")));
    // Neighbouring ranges meet at their limits, a quick check when a formula is edited. At T=2*V1
    // the first two lines both give 400. For the Deutschlandpokal it is 200 at 2*V1 and 80 at
    // 2,5*V1.
    const QStringList Formelzeilen{
        QStringLiteral("0<=T<=2*V1: 467*(T/V1)*(T/V1)-2001*(T/V1)+2534 - SP"),
        QStringLiteral("2*V1<=T<=5*V1: 2000/3-400/3*(T/V1) - SP"),
        QStringLiteral("(mit V1=Rekordzeit in 1/100 Sekunden, T=erzielte Zeit in 1/100"),
        QStringLiteral("Sekunden, SP=Strafpunkte)."),
        QStringLiteral("V1-T*10-SP"),
        QStringLiteral("Deutschlandpokal:"),
        QStringLiteral("0=<T=<2*V1: ((1672/3)*(T/V1)2)-2472*(T/V1)+8744/3 - SP"),
        QStringLiteral("2*V1=<T=<2,5*V1: 680-240*(T/V1) - SP"),
        QStringLiteral("2,5*V1=<T=<3*V1: 480-160*(T/V1) - SP"),
        QStringLiteral("(mit V1=Rekordzeit in 1/100 Sekunden, T=erzielte Zeit in 1/100"),
        QStringLiteral("Sekunden, SP=Strafpunkte)")};
    // Each search starts behind the previous hit, so the lines must appear in this order. It also
    // makes the repeated line "(mit V1=..." match its second occurrence the second time.
    qsizetype Ab = 0;
    for (const QString& Zeile : Formelzeilen) {
        const qsizetype Stelle = Regeln.indexOf(Zeile, Ab);
        // Fails for -1, a missing line, and for 0, the opening line of the text.
        EXPECT_GT(Stelle, 0) << Zeile.toStdString();
        Ab = Stelle + 1;
    }
    EXPECT_EQ(Regeln.last(), QStringLiteral("Sekunden, SP=Strafpunkte)"));
    EXPECT_GE(Regeln.indexOf(QStringLiteral("Meisterschaften nach Regelwerk:")), 0);

    const QStringList Info = Steuerelement<QPlainTextEdit>(Fenster, "ProgInfoText")
                                 ->toPlainText()
                                 .split(QLatin1Char('\n'));
    ASSERT_EQ(Info.size(), 8);
    EXPECT_EQ(Info.first(),
              QStringLiteral("Freewareprogramm zur schnellen Punkteberechnung im Rettungssport."));
    EXPECT_TRUE(Info.at(1).isEmpty());
}

// Expected parent and place of one control; the place is relative to that parent, not to the
// window.
struct Ortsfall {
    const char* Name;
    const char* Eltern;
    QRect Ort; // width -1: sized to its text
};

class LayoutTest : public testing::TestWithParam<Ortsfall> {};

// Compares one control with its row, either by a fixed size or by the size its text asks for.
TEST_P(LayoutTest, OrtUndGroesse) {
    const Ortsfall& Fall = GetParam();
    const TTessaroMainForm Fenster;
    const auto* Widget = Steuerelement<QWidget>(Fenster, Fall.Name);
    // Stops before the lines below would use a null pointer.
    ASSERT_NE(Widget, nullptr);
    const QString Eltern = QString::fromLatin1(Fall.Eltern);
    EXPECT_EQ(Widget->parentWidget()->objectName(), Eltern);
    EXPECT_EQ(Widget->pos(), Fall.Ort.topLeft());
    // QRect returns the width -1 unchanged, so it can serve as a mark. In such rows the height in
    // the table is not read; 13 is checked directly.
    if (Fall.Ort.width() >= 0) {
        EXPECT_EQ(Widget->size(), Fall.Ort.size());
    } else {
        // The width depends on the font, so it is compared with the label's own size hint instead
        // of a number.
        EXPECT_EQ(Widget->width(), Widget->sizeHint().width());
        EXPECT_EQ(Widget->height(), 13);
    }
}

constexpr int Auto = -1;

// Places depend on each other: PageControl1 ends at 8 + 401 = 409 and so does Button1 at 316 + 93.
// In GroupBox3 the values start at 120, 200 and 280, which gives columns of 80 pixels. The text
// width test further down uses these numbers too, so both have to change together.
INSTANTIATE_TEST_SUITE_P(
    Steuerelemente, LayoutTest,
    testing::Values(Ortsfall{"PageControl1", "TessaroMainForm", {8, 8, 401, 265}},
                    Ortsfall{"Button1", "TessaroMainForm", {316, 279, 93, 25}},
                    Ortsfall{"InfosBtn", "TessaroMainForm", {8, 279, 182, 25}},
                    Ortsfall{"GroupBox1", "TabSheet1", {8, 4, 377, 53}},
                    Ortsfall{"DisziplinenAuswahl", "GroupBox1", {8, 18, 365, 22}},
                    Ortsfall{"GroupBox2", "TabSheet1", {8, 64, 377, 49}},
                    Ortsfall{"Image1", "GroupBox2", {10, 21, 16, 16}},
                    Ortsfall{"ZeitLabel", "GroupBox2", {32, 24, Auto, 13}},
                    Ortsfall{"ZeitEdit", "GroupBox2", {80, 20, 57, 21}},
                    Ortsfall{"Image2", "GroupBox2", {143, 21, 16, 16}},
                    Ortsfall{"Label3", "GroupBox2", {164, 24, Auto, 13}},
                    Ortsfall{"StrafpunkteEdit", "GroupBox2", {296, 20, 77, 22}},
                    Ortsfall{"GroupBox3", "TabSheet1", {8, 124, 377, 109}},
                    Ortsfall{"Label4", "GroupBox3", {8, 20, Auto, 13}},
                    Ortsfall{"PunkteWLabel", "GroupBox3", {120, 20, Auto, 13}},
                    Ortsfall{"PunkteMLabel", "GroupBox3", {200, 20, Auto, 13}},
                    Ortsfall{"StrafPunkteLabel", "GroupBox3", {280, 20, Auto, 13}},
                    Ortsfall{"Label9", "GroupBox3", {8, 40, Auto, 13}},
                    Ortsfall{"V1WLabel", "GroupBox3", {120, 40, Auto, 13}},
                    Ortsfall{"V1MLabel", "GroupBox3", {200, 40, Auto, 13}},
                    Ortsfall{"V1InfoLabel", "GroupBox3", {280, 40, Auto, 13}},
                    Ortsfall{"T1WLabel", "GroupBox3", {120, 56, Auto, 13}},
                    Ortsfall{"T1MLabel", "GroupBox3", {200, 56, Auto, 13}},
                    Ortsfall{"Label8", "GroupBox3", {8, 76, Auto, 13}},
                    Ortsfall{"FormelLabel", "GroupBox3", {120, 76, Auto, 13}},
                    Ortsfall{"AKLabel", "GroupBox3", {120, 92, Auto, 13}},
                    Ortsfall{"Label5", "TabSheet2", {8, 4, Auto, 13}},
                    Ortsfall{"RSInfoText", "TabSheet2", {8, 20, 377, 213}},
                    Ortsfall{"ProgramIcon", "TabSheet3", {8, 12, 32, 32}},
                    Ortsfall{"ProgramNameLabel", "TabSheet3", {52, 14, 333, 13}},
                    Ortsfall{"VersionLabel", "TabSheet3", {52, 30, Auto, 13}},
                    Ortsfall{"ProgInfoText", "TabSheet3", {8, 56, 377, 137}},
                    Ortsfall{"Label1", "TabSheet3", {8, 216, Auto, 13}}));

struct Beschriftungsfall {
    const char* Name;
    const char* Text;
};

class BeschriftungTest : public testing::TestWithParam<Beschriftungsfall> {};

// Buttons, group boxes and labels have no common function for their caption, so the type decides.
// Whatever is neither a button nor a group box must be a QLabel, as the last cast is not checked.
QString Beschriftung(const QWidget& Widget) {
    if (const auto* Knopf = qobject_cast<const QAbstractButton*>(&Widget)) {
        return Knopf->text();
    }
    if (const auto* Gruppe = qobject_cast<const QGroupBox*>(&Widget)) {
        return Gruppe->title();
    }
    return qobject_cast<const QLabel*>(&Widget)->text();
}

TEST_P(BeschriftungTest, TextMitKurztaste) {
    const Beschriftungsfall& Fall = GetParam();
    const TTessaroMainForm Fenster;
    EXPECT_EQ(Beschriftung(*Steuerelement<QWidget>(Fenster, Fall.Name)),
              QString::fromUtf8(Fall.Text));
}

// The ampersand stands before the letter that works together with Alt and is not displayed. The
// letters must agree with the shortcut table further down.
INSTANTIATE_TEST_SUITE_P(
    Texte, BeschriftungTest,
    testing::Values(Beschriftungsfall{"Button1", "Be&enden"},
                    Beschriftungsfall{"InfosBtn", "Mehr Informationen... (PDF)"},
                    Beschriftungsfall{
                        "GroupBox1",
                        "&Disziplin (Jahr, Einzel/Mannschaft, ggf. Altersklasse) auswählen"},
                    Beschriftungsfall{"GroupBox2", "erzielte &Leistung eingeben"},
                    Beschriftungsfall{"GroupBox3", "Ergebnisse (alle Angaben ohne Gewähr)"},
                    Beschriftungsfall{"ZeitLabel", "&Zeit (T)"},
                    Beschriftungsfall{"Label3", "&Strafpunkte (SP, optional)"},
                    Beschriftungsfall{"Label4", "Punkte (w/m):"},
                    Beschriftungsfall{"Label9", "Zusatzinfo (V1, w/m):"},
                    Beschriftungsfall{"Label8", "Berechnungsinfo:"},
                    Beschriftungsfall{"Label5", "Wertungsgrundlagen und Berechnungsformeln:"}));

TEST(Start, SeitenMitBildern) {
    const TTessaroMainForm Fenster;
    const auto* Seiten = Steuerelement<QTabWidget>(Fenster, "PageControl1");
    const auto* Bilder = Steuerelement<TBildListe>(Fenster, "ImageList1");
    const QStringList Titel{QStringLiteral("&Berechnung"), QStringLiteral("&Rettungssport"),
                            QStringLiteral("&Info über Tessaro")};
    const QStringList Namen{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                            QStringLiteral("TabSheet3")};
    ASSERT_EQ(Seiten->count(), 3);
    for (int Seite = 0; Seite < 3; ++Seite) {
        EXPECT_EQ(Seiten->tabText(Seite), Titel.at(Seite));
        EXPECT_EQ(Seiten->widget(Seite)->objectName(), Namen.at(Seite));
        // QIcon has no comparison operator. Copies of one icon share their cache key, so equal
        // keys show that the tab uses the very image from the list.
        EXPECT_EQ(Seiten->tabIcon(Seite).cacheKey(), Bilder->Bild(Seite).cacheKey());
    }
    EXPECT_EQ(Steuerelement<QPushButton>(Fenster, "Button1")->icon().cacheKey(),
              Bilder->Bild(ListenBild::Beenden).cacheKey());
    EXPECT_EQ(Steuerelement<QPushButton>(Fenster, "InfosBtn")->icon().cacheKey(),
              Bilder->Bild(ListenBild::Buch).cacheKey());
    // Goes through the whole list, so an image that failed to load is noticed even if no control
    // above uses it.
    for (int Index = 0; Index < ListenBild::Anzahl; ++Index) {
        EXPECT_FALSE(Bilder->Bild(Index).pixmap(16).isNull()) << Index;
    }
}

TEST(Start, SchriftenUndFarben) {
    const TTessaroMainForm Fenster;
    for (const char* Name : {"ZeitEdit", "PunkteWLabel", "PunkteMLabel", "ProgramNameLabel"}) {
        EXPECT_TRUE(Steuerelement<QWidget>(Fenster, Name)->font().bold()) << Name;
    }
    // Counter-check: bold type must not have spread to the other controls.
    for (const char* Name : {"Label4", "V1WLabel", "ZeitLabel", "StrafpunkteEdit"}) {
        EXPECT_FALSE(Steuerelement<QWidget>(Fenster, Name)->font().bold()) << Name;
    }
    EXPECT_EQ(
        Steuerelement<QLabel>(Fenster, "StrafPunkteLabel")->palette().color(QPalette::WindowText),
        QColor(Qt::red));
    // The alignment also holds a vertical part, which the mask removes before the comparison.
    EXPECT_EQ(Steuerelement<QLabel>(Fenster, "Label1")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    for (const char* Name : {"StrafPunkteLabel", "Label1", "Label4"}) {
        const auto* Label = Steuerelement<QLabel>(Fenster, Name);
        // The colours are read from the WindowText role, so they say something about the display
        // only if the label draws its text with that role.
        EXPECT_EQ(Label->foregroundRole(), QPalette::WindowText) << Name;
    }
    // Label1 must have a text colour of its own, whichever one it is.
    EXPECT_NE(Steuerelement<QLabel>(Fenster, "Label1")->palette().color(QPalette::WindowText),
              Fenster.palette().color(QPalette::WindowText));
}

// Every text fits its place: captions end before the control they name, buttons and group titles
// hold their text, and the widest result values stay inside their column.
TEST(Start, TexteWerdenNichtAbgeschnitten) {
    const TTessaroMainForm Fenster;
    // right() is the last pixel still inside the control. Being less than the neighbour's x
    // therefore means the two do not overlap.
    const auto Rechts = [&](const char* Name) {
        return Steuerelement<QWidget>(Fenster, Name)->geometry().right();
    };
    const auto Links = [&](const char* Name) {
        return Steuerelement<QWidget>(Fenster, Name)->x();
    };
    EXPECT_LT(Rechts("ZeitLabel"), Links("ZeitEdit"));
    EXPECT_LT(Rechts("Label3"), Links("StrafpunkteEdit"));
    // These captions share their rows with values that begin at x=120.
    for (const char* Name : {"Label4", "Label9", "Label8"}) {
        EXPECT_LT(Rechts(Name), 120) << Name;
    }
    // The points are drawn in bold and need more room, so they are measured with their own font.
    const QFontMetrics Fett(Steuerelement<QLabel>(Fenster, "PunkteWLabel")->font());
    // 2.914,67 is 8744/3, the Deutschlandpokal formula at T=0. The limit of 80 is the distance
    // between the columns at 120 and 200.
    EXPECT_LT(Fett.horizontalAdvance(QStringLiteral("2.914,67")), 80);
    const QFontMetrics Normal(Fenster.font());
    EXPECT_LT(Normal.horizontalAdvance(QStringLiteral("1.400,00")), 80);
    // The group is 377 wide, the text starts at 120 and 8 pixels stay free on the right, which
    // leaves 249.
    EXPECT_LT(Normal.horizontalAdvance(QStringLiteral("<quadratisch-lineare Berechnungsformel>")),
              377 - 120 - 8);
    EXPECT_LT(Normal.horizontalAdvance(QStringLiteral("Idealpunktzahl")), 377 - 280 - 8);
    for (const char* Name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
        const auto* Gruppe = Steuerelement<QGroupBox>(Fenster, Name);
        // title() returns a copy, so removing the ampersand does not change the group box. The
        // character is left out because it takes no room on screen.
        EXPECT_LT(Normal.horizontalAdvance(Gruppe->title().remove(QLatin1Char('&'))),
                  Gruppe->width() - 16)
            << Name;
    }
    for (const char* Name : {"Button1", "InfosBtn"}) {
        const auto* Knopf = Steuerelement<QPushButton>(Fenster, Name);
        EXPECT_LE(Knopf->sizeHint().width(), Knopf->width()) << Name;
    }
    const auto* Titel = Steuerelement<QLabel>(Fenster, "ProgramNameLabel");
    EXPECT_LE(Titel->sizeHint().width(), Titel->width());
    EXPECT_LE(Steuerelement<QLabel>(Fenster, "Label1")->sizeHint().width(), 377);
    const auto* Zeit = Steuerelement<QLineEdit>(Fenster, "ZeitEdit");
    // The field is 57 wide, so the widest time has to fit into fewer than 49 pixels.
    EXPECT_LT(QFontMetrics(Zeit->font()).horizontalAdvance(QStringLiteral("9:59,99")),
              Zeit->width() - 8);
}

// Team and individual items carry their image; the opened list shows 14 rows at a time, a scroll
// bar for the others, and the longest designation whole, while the closed field keeps its size.
TEST(Start, AuswahlMitBildernUndVierzehnZeilen) {
    const auto Fenster = AktivesFenster();
    auto* Auswahl = Steuerelement<QComboBox>(*Fenster, "DisziplinenAuswahl");
    const auto* Bilder = Steuerelement<TBildListe>(*Fenster, "ImageList1");
    for (int Index = 0; Index < Auswahl->count(); ++Index) {
        // The designation itself tells the kind: " -E- " marks an individual discipline, and all
        // other rows count as team events.
        const bool Einzel = Auswahl->itemText(Index).contains(QStringLiteral(" -E- "));
        const int Bild = Einzel ? ListenBild::Person : ListenBild::Personen;
        // ASSERT rather than EXPECT, so one wrong assignment does not report hundreds of rows.
        ASSERT_EQ(Auswahl->itemIcon(Index).cacheKey(), Bilder->Bild(Bild).cacheKey()) << Index;
    }
    EXPECT_EQ(Auswahl->maxVisibleItems(), 14);
    EXPECT_FALSE(Auswahl->isEditable());
    QStyleOptionComboBox Option;
    Option.initFrom(Auswahl);
    // With 0 the style opens a scrolling list. Styles that answer otherwise show a menu-like
    // popup, for which Qt ignores the limit on visible rows.
    EXPECT_EQ(Auswahl->style()->styleHint(QStyle::SH_ComboBox_Popup, &Option, Auswahl), 0);
    Auswahl->showPopup();
    const QAbstractItemView* Liste = Auswahl->view();
    ASSERT_TRUE(Liste->isVisible());
    // Row heights depend on font and style, so the first row serves as the measure.
    const int Zeilenhoehe = Liste->visualRect(Liste->model()->index(0, 0)).height();
    ASSERT_GT(Zeilenhoehe, 0);
    // Whole-number division: a remainder smaller than one row is allowed, a fifteenth full row is
    // not.
    EXPECT_EQ(Liste->viewport()->height() / Zeilenhoehe, 14);
    EXPECT_TRUE(Liste->verticalScrollBar()->isVisible());
    // The bar counts in rows, not pixels: with 754 entries and 14 visible its highest position is
    // 740.
    EXPECT_EQ(Liste->verticalScrollBar()->maximum(), Auswahl->count() - 14);
    int Breiteste = 0;
    for (int Index = 0; Index < Auswahl->count(); ++Index) {
        // Each row is measured, because the longest designation in characters need not be the
        // widest one.
        Breiteste =
            qMax(Breiteste, Liste->sizeHintForIndex(Liste->model()->index(Index, 0)).width());
    }
    EXPECT_GE(Liste->viewport()->width(), Breiteste);
    // The wider list must not have stretched the closed field.
    EXPECT_EQ(Auswahl->size(), QSize(365, 22));
    Auswahl->hidePopup();
}

// A key pressed together with Alt, the page expected afterwards and the control expected to have
// the focus.
struct Kurztastenfall {
    Qt::Key Taste;
    int Seite;
    const char* Fokus; // empty: only the page changes
};

class KurztastenTest : public testing::TestWithParam<Kurztastenfall> {};

TEST_P(KurztastenTest, AltMitBuchstabe) {
    const Kurztastenfall& Fall = GetParam();
    const auto Fenster = AktivesFenster();
    auto* Seiten = Steuerelement<QTabWidget>(*Fenster, "PageControl1");
    // Starts on a different page, so that a shortcut without effect is noticed: page 0 is reached
    // from 2, the others from 0.
    Seiten->setCurrentIndex(Fall.Seite == 0 ? 2 : 0);
    // Puts the focus on a control that is no target in the table, so a focus that was already
    // right cannot pass.
    Steuerelement<QPushButton>(*Fenster, "Button1")->setFocus();
    // Shortcuts of controls work only while their page is showing, so these cases open it first
    // and expect it to stay.
    if (*Fall.Fokus != '\0') {
        Seiten->setCurrentIndex(Fall.Seite);
    }
    QTest::keyClick(Fenster.get(), Fall.Taste, Qt::AltModifier);
    EXPECT_EQ(Seiten->currentIndex(), Fall.Seite);
    if (*Fall.Fokus != '\0') {
        // Without this stop, a missing focus could compare equal to a control that was not found.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Steuerelement<QWidget>(*Fenster, Fall.Fokus));
    }
}

// L and Z both lead to the time field, L through the group title and Z through the label in front
// of the field. D also comes from a group title.
INSTANTIATE_TEST_SUITE_P(Tasten, KurztastenTest,
                         testing::Values(Kurztastenfall{Qt::Key_B, 0, ""},
                                         Kurztastenfall{Qt::Key_R, 1, ""},
                                         Kurztastenfall{Qt::Key_I, 2, ""},
                                         Kurztastenfall{Qt::Key_D, 0, "DisziplinenAuswahl"},
                                         Kurztastenfall{Qt::Key_L, 0, "ZeitEdit"},
                                         Kurztastenfall{Qt::Key_Z, 0, "ZeitEdit"},
                                         Kurztastenfall{Qt::Key_S, 0, "StrafpunkteEdit"}));

TEST(Kurztasten, AltEBeendet) {
    const auto Fenster = AktivesFenster();
    QTest::keyClick(Fenster.get(), Qt::Key_E, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Fenster->isVisible(); }));
}

TEST(Start, BeendenSchliesst) {
    const auto Fenster = AktivesFenster();
    QTest::mouseClick(Steuerelement<QPushButton>(*Fenster, "Button1"), Qt::LeftButton);
    // A mouse click takes effect at once, so unlike the Alt+E test this one needs no waiting.
    EXPECT_FALSE(Fenster->isVisible());
}

// Tab leaves the page tabs for the chooser, the time, the penalty points, then the two buttons.
TEST(Start, Tabreihenfolge) {
    const auto Fenster = AktivesFenster();
    auto* Seiten = Steuerelement<QTabWidget>(*Fenster, "PageControl1");
    // A defined starting point; which control has the focus after the start does not matter then.
    Seiten->tabBar()->setFocus();
    const QList<QWidget*> Erwartet{Steuerelement<QWidget>(*Fenster, "DisziplinenAuswahl"),
                                   Steuerelement<QWidget>(*Fenster, "ZeitEdit"),
                                   Steuerelement<QWidget>(*Fenster, "StrafpunkteEdit"),
                                   Steuerelement<QWidget>(*Fenster, "Button1"),
                                   Steuerelement<QWidget>(*Fenster, "InfosBtn"),
                                   Seiten->tabBar()};
    for (QWidget* Naechstes : Erwartet) {
        // The key goes to the control that really has the focus, so after a wrong step the
        // following ones continue from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Naechstes) << Naechstes->objectName().toStdString();
    }
    // On the second page the chain must lead to that page's text, not to controls of the hidden
    // first page.
    Seiten->setCurrentIndex(1);
    Seiten->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Steuerelement<QWidget>(*Fenster, "RSInfoText"));
}

} // namespace
} // namespace RSFenster
