/*
 * Builds the window's fixed pixel layout: a tab widget with three pages and two buttons below it,
 * placed by coordinates without layout managers. The constructor sets font and palette first, then
 * each page function creates a page, hands it to the tab widget and fills it. The order matters,
 * because labels are measured in the font they inherit at that moment. Behaviour comes from the
 * derived form, which connects the signals after this constructor has run, loads the records and
 * calls InfoseiteFuellen.
 */
#include "ui/PktMainAufbau.h"

#include "ui/Auswahlstil.h"
#include "ui/Beschriftung.h"
#include "ui/BildFeld.h"
#include "ui/Bilder.h"
#include "ui/Gruppenfeld.h"
#include "ui/StrafpunkteEdit.h"
#include "ui/Texte.h"
#include "ui/Zeitfeld.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace RSFenster {

namespace {

constexpr QSize Bildgroesse(16, 16);
// Rows the open chooser list shows before it has to scroll.
constexpr int SichtbareZeilen = 14;

// Returns the pointer with its own type, so that a control can be created, named and assigned in
// one expression.
template <typename TWidget> TWidget* Benannt(TWidget* Widget, const char* Name) {
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

// Ort is the top left corner; the width comes from the text in the label's current font. A later
// change of font or text needs TextSetzen again, or the text may be cut off.
QLabel* Beschriftung(QWidget* Parent, const char* Name, QPoint Ort, const QString& Text = {}) {
    auto* Label = Benannt(new QLabel(Parent), Name);
    Label->move(Ort);
    TextSetzen(Label, Text);
    return Label;
}

// The caption's accelerator focuses Ziel; with it the "&" no longer shows, so the size follows.
void BeschriftungFuer(QLabel* Label, QWidget* Ziel) {
    // The buddy comes before the measuring, because the size hint depends on whether the "&" is
    // drawn.
    Label->setBuddy(Ziel);
    // text() still contains the "&", so setting it again keeps the accelerator.
    TextSetzen(Label, Label->text());
}

// Works on a copy of the current font, so family and pixel size stay. It does not resize a label:
// text set before this was measured in the narrower regular weight.
void Fett(QWidget* Widget) {
    QFont Schrift = Widget->font();
    Schrift.setBold(true);
    Widget->setFont(Schrift);
}

// Without a colour group the colour goes into all of them, so it also holds while the window is
// inactive.
void Textfarbe(QWidget* Widget, const QColor& Farbe) {
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::WindowText, Farbe);
    Widget->setPalette(Palette);
}

QPlainTextEdit* Textbox(QWidget* Parent, const char* Name, const QRect& Ort, const QString& Text) {
    auto* Box = Benannt(new QPlainTextEdit(Text, Parent), Name);
    Box->setGeometry(Ort);
    Box->setReadOnly(true);
    // Has to follow setReadOnly, which sets the interaction flags itself and would drop selection
    // by keyboard.
    Box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return Box;
}

// "MS Sans Serif" 8 pt is 11 pixels high at 96 dpi; a pixel size keeps the text in proportion to
// the pixel layout at any logical dpi.
QFont Fensterschrift() {
    QFont Schrift(QStringLiteral("Liberation Sans"));
    // Leads the font matching to another sans serif family where the named one is not installed.
    Schrift.setStyleHint(QFont::SansSerif);
    Schrift.setPixelSize(11);
    return Schrift;
}

} // namespace

TTessaroMainFormAufbau::TTessaroMainFormAufbau(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("TessaroMainForm"));
    setWindowTitle(FensterTitel());
    setWindowIcon(ProgrammIcon());
    // CustomizeWindowHint switches off the default title bar buttons, so the wanted ones are
    // listed; maximizing is left out, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(420, 310);
    // Before any control is created: the labels take their width from this font and are not
    // measured again when it changes later.
    setFont(Fensterschrift());
    // Button face behind everything; the roles stay, so texts keep the window-text colour.
    QPalette Hintergrund = palette();
    // The controls inherit this palette, and TGruppenfeld derives its frame colour from the same
    // role, so the frames follow the button colour too.
    Hintergrund.setColor(QPalette::Window, Hintergrund.color(QPalette::Button));
    setPalette(Hintergrund);
    setAutoFillBackground(true);

    // Controls are created in their tab order: the page tabs, the controls of the shown page, then
    // the two buttons.
    ImageList1 = new TBildListe(this);
    PageControl1 = Benannt(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(8, 8, 401, 265);
    PageControl1->setIconSize(Bildgroesse);
    // The order of these calls is also the order of the pages, with the calculation page at index
    // 0.
    BerechnungsseiteAufbauen();
    RettungssportseiteAufbauen();
    InfoseiteAufbauen();
    PageControl1->setCurrentIndex(0);
    KnoepfeAufbauen();
}

void TTessaroMainFormAufbau::BerechnungsseiteAufbauen() {
    // The page starts without a parent; addTab gives it one, and with it the window's font.
    // Controls are therefore added only after addTab, here and on the other pages.
    TabSheet1 = Benannt(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, ImageList1->Bild(ListenBild::Rechner),
                         QStringLiteral("&Berechnung"));

    GroupBox1 = Benannt(new TGruppenfeld(QStringLiteral("&Disziplin (Jahr, Einzel/Mannschaft, ggf. "
                                                        "Altersklasse) auswählen"),
                                         TabSheet1),
                        "GroupBox1");
    GroupBox1->setGeometry(8, 4, 377, 53);
    DisziplinenAuswahl = Benannt(new QComboBox(GroupBox1), "DisziplinenAuswahl");
    // The style first: the list's scroll bar is set up for the style the list is created with,
    // and the list is created as soon as anything about it is set.
    DisziplinenAuswahl->setStyle(new TAuswahlstil(DisziplinenAuswahl));
    DisziplinenAuswahl->setGeometry(8, 18, 365, 22);
    DisziplinenAuswahl->setEditable(false);
    DisziplinenAuswahl->setIconSize(Bildgroesse);
    DisziplinenAuswahl->setMaxVisibleItems(SichtbareZeilen);

    EingabenAufbauen();
    ErgebnisseAufbauen();
}

// ZeitEdit is created before StrafpunkteEdit, which makes it the group's first control in the tab
// order and so the target of the caption's accelerator.
void TTessaroMainFormAufbau::EingabenAufbauen() {
    GroupBox2 = Benannt(new TGruppenfeld(QStringLiteral("erzielte &Leistung eingeben"), TabSheet1),
                        "GroupBox2");
    GroupBox2->setGeometry(8, 64, 377, 49);

    Image1 = Benannt(new TBildFeld(GroupBox2), "Image1");
    Image1->setGeometry(10, 21, 16, 16);
    Image1->SetBild(StoppuhrBild());
    ZeitLabel = Beschriftung(GroupBox2, "ZeitLabel", {32, 24}, QStringLiteral("&Zeit (T)"));
    ZeitEdit = Benannt(new QLineEdit(GroupBox2), "ZeitEdit");
    ZeitEdit->setGeometry(80, 20, 57, 21);
    ZeitfeldEinrichten(*ZeitEdit);
    Fett(ZeitEdit);
    // The label was created before its field, so it can be linked, and measured again, only now.
    BeschriftungFuer(ZeitLabel, ZeitEdit);

    Image2 = Benannt(new TBildFeld(GroupBox2), "Image2");
    Image2->setGeometry(143, 21, 16, 16);
    Image2->SetBild(KartenBild());
    Label3 =
        Beschriftung(GroupBox2, "Label3", {164, 24}, QStringLiteral("&Strafpunkte (SP, optional)"));
    StrafpunkteEdit = Benannt(new TStrafpunkteEdit(GroupBox2), "StrafpunkteEdit");
    StrafpunkteEdit->setGeometry(296, 20, 77, 22);
    BeschriftungFuer(Label3, StrafpunkteEdit);
}

// Values stand in columns at x = 120 (w), 200 (m) and 280 (notes). A label grows with its text, so
// a w value wider than 80 pixels would run into the m column.
void TTessaroMainFormAufbau::ErgebnisseAufbauen() {
    GroupBox3 = Benannt(
        new TGruppenfeld(QStringLiteral("Ergebnisse (alle Angaben ohne Gewähr)"), TabSheet1),
        "GroupBox3");
    GroupBox3->setGeometry(8, 124, 377, 109);

    Label4 = Beschriftung(GroupBox3, "Label4", {8, 20}, QStringLiteral("Punkte (w/m):"));
    PunkteWLabel = Beschriftung(GroupBox3, "PunkteWLabel", {120, 20});
    PunkteMLabel = Beschriftung(GroupBox3, "PunkteMLabel", {200, 20});
    // Bold first, then the texts, so that TextSetzen measures the bold width.
    Fett(PunkteWLabel);
    Fett(PunkteMLabel);
    TextSetzen(PunkteWLabel, QStringLiteral("0,00"));
    TextSetzen(PunkteMLabel, QStringLiteral("0,00"));
    // The text is only a start value: the form replaces it with each result and hides the label
    // when there is no penalty note or no table.
    StrafPunkteLabel = Beschriftung(GroupBox3, "StrafPunkteLabel", {280, 20}, QStringLiteral("SP"));
    Textfarbe(StrafPunkteLabel, Qt::red);

    Label9 = Beschriftung(GroupBox3, "Label9", {8, 40}, QStringLiteral("Zusatzinfo (V1, w/m):"));
    V1WLabel = Beschriftung(GroupBox3, "V1WLabel", {120, 40});
    V1MLabel = Beschriftung(GroupBox3, "V1MLabel", {200, 40});
    V1InfoLabel = Beschriftung(GroupBox3, "V1InfoLabel", {280, 40});
    T1WLabel = Beschriftung(GroupBox3, "T1WLabel", {120, 56});
    T1MLabel = Beschriftung(GroupBox3, "T1MLabel", {200, 56});

    Label8 = Beschriftung(GroupBox3, "Label8", {8, 76}, QStringLiteral("Berechnungsinfo:"));
    FormelLabel = Beschriftung(GroupBox3, "FormelLabel", {120, 76});
    AKLabel = Beschriftung(GroupBox3, "AKLabel", {120, 92});
}

void TTessaroMainFormAufbau::RettungssportseiteAufbauen() {
    TabSheet2 = Benannt(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet2, ImageList1->Bild(ListenBild::Abzeichen),
                         QStringLiteral("&Rettungssport"));
    Label5 = Beschriftung(TabSheet2, "Label5", {8, 4},
                          QStringLiteral("Wertungsgrundlagen und Berechnungsformeln:"));
    // Ends at y = 20 + 213 = 233, level with the results box of the first page (124 + 109).
    RSInfoText = Textbox(TabSheet2, "RSInfoText", {8, 20, 377, 213}, RSInfoTextInhalt());
}

void TTessaroMainFormAufbau::InfoseiteAufbauen() {
    TabSheet3 = Benannt(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet3, ImageList1->Bild(ListenBild::Info),
                         QStringLiteral("&Info über Tessaro"));
    ProgramIcon = Benannt(new TBildFeld(TabSheet3), "ProgramIcon");
    ProgramIcon->setGeometry(8, 12, 32, 32);
    // Fixed geometry instead of Beschriftung: the name arrives later through a plain setText,
    // which does not resize the label.
    ProgramNameLabel = Benannt(new QLabel(TabSheet3), "ProgramNameLabel");
    ProgramNameLabel->setGeometry(52, 14, 333, 13);
    Fett(ProgramNameLabel);
    VersionLabel = Beschriftung(TabSheet3, "VersionLabel", {52, 30});
    ProgInfoText = Textbox(TabSheet3, "ProgInfoText", {8, 56, 377, 137}, ProgInfoTextInhalt());
    Label1 = Beschriftung(TabSheet3, "Label1", {8, 216}, WebadresseText());
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Textfarbe(Label1, Qt::darkGray);
}

void TTessaroMainFormAufbau::KnoepfeAufbauen() {
    // Created before InfosBtn, so it comes first in the tab order although it stands to the right.
    Button1 = Benannt(
        new QPushButton(ImageList1->Bild(ListenBild::Beenden), QStringLiteral("Be&enden"), this),
        "Button1");
    Button1->setGeometry(316, 279, 93, 25);
    InfosBtn = Benannt(new QPushButton(ImageList1->Bild(ListenBild::Buch),
                                       QStringLiteral("Mehr Informationen... (PDF)"), this),
                       "InfosBtn");
    InfosBtn->setGeometry(8, 279, 182, 25);
    for (QPushButton* Knopf : {Button1, InfosBtn}) {
        Knopf->setIconSize(Bildgroesse);
        Knopf->setAutoDefault(false);
    }
}

// Fills in what the constructor left blank on the about page: icon, program name and version. The
// form calls it once it has read the version text.
void TTessaroMainFormAufbau::InfoseiteFuellen(const QString& Versionstext) {
    ProgramIcon->SetBild(ProgrammIcon());
    ProgramNameLabel->setText(AnwendungsTitel());
    TextSetzen(VersionLabel, QStringLiteral("Version ") + Versionstext);
}

} // namespace RSFenster
