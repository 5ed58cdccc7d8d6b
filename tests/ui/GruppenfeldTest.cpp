// The group boxes as drawn: where the frame line runs against the caption and the controls.
#include "Fenster.h"

#include <QGroupBox>
#include <QImage>

namespace RSFenster {
namespace {

// The group box's own drawing, without background and controls: frame line and caption.
QImage Zeichnung(QGroupBox& Gruppe) {
    QImage Bild(Gruppe.size(), QImage::Format_ARGB32);
    Bild.fill(Qt::transparent);
    Gruppe.render(&Bild, QPoint(), QRegion(), QWidget::RenderFlags());
    return Bild;
}

bool Gezeichnet(const QImage& Bild, int X, int Y) {
    return qAlpha(Bild.pixel(X, Y)) >= 128;
}

// First drawn pixel from Anfang in steps of Schritt along a row (Zeile) or column.
int ErsterStrich(const QImage& Bild, bool Zeile, int Fest, int Anfang, int Schritt) {
    for (int Stelle = Anfang; Stelle >= 0 && Stelle < (Zeile ? Bild.width() : Bild.height());
         Stelle += Schritt) {
        if (Zeile ? Gezeichnet(Bild, Stelle, Fest) : Gezeichnet(Bild, Fest, Stelle)) {
            return Stelle;
        }
    }
    return -1;
}

struct TFrame {
    int Oben, Unten, Links, Rechts;
};

// Right of the caption the top line is alone in its column; halfway down both side lines are.
TFrame Rahmen(const QImage& Bild) {
    const int X = Bild.width() - 12;
    const int Y = Bild.height() / 2;
    return {ErsterStrich(Bild, false, X, 0, 1), ErsterStrich(Bild, false, X, Bild.height() - 1, -1),
            ErsterStrich(Bild, true, Y, 0, 1), ErsterStrich(Bild, true, Y, Bild.width() - 1, -1)};
}

class GruppenfeldTest : public testing::TestWithParam<const char*> {};

// The caption's letters reach above and below the top line.
TEST_P(GruppenfeldTest, RahmenlinieDurchDieMitteDerBeschriftung) {
    const TTessaroMainForm Fenster;
    auto* Gruppe = Steuerelement<QGroupBox>(Fenster, GetParam());
    const QImage Bild = Zeichnung(*Gruppe);
    const TFrame Linien = Rahmen(Bild);
    ASSERT_GT(Linien.Oben, 0);

    const int Textbreite =
        Gruppe->fontMetrics().horizontalAdvance(Gruppe->title().remove(QLatin1Char('&')));
    int TextOben = Bild.height();
    int TextUnten = -1;
    for (int Y = 0; Y < Linien.Unten; ++Y) {
        for (int X = 10; X < 8 + Textbreite - 2; ++X) {
            if (Gezeichnet(Bild, X, Y)) {
                TextOben = qMin(TextOben, Y);
                TextUnten = qMax(TextUnten, Y);
            }
        }
    }
    EXPECT_LT(TextOben, Linien.Oben - 2);
    EXPECT_GT(TextUnten, Linien.Oben + 2);
}

// Every control keeps at least 4 pixels below the top line. The fixed places and sizes leave 3
// pixels on the right of the chooser and the penalty field and below the age class.
TEST_P(GruppenfeldTest, SteuerelementeInnerhalbDesRahmens) {
    const TTessaroMainForm Fenster;
    auto* Gruppe = Steuerelement<QGroupBox>(Fenster, GetParam());
    const TFrame Linien = Rahmen(Zeichnung(*Gruppe));
    const auto Steuerelemente = Gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(Steuerelemente.isEmpty());
    for (const QWidget* Widget : Steuerelemente) {
        const QRect Ort = Widget->geometry();
        const std::string Name = Widget->objectName().toStdString();
        EXPECT_GE(Ort.top() - Linien.Oben - 1, 4) << Name;
        EXPECT_GE(Linien.Unten - Ort.bottom() - 1, 3) << Name;
        EXPECT_GE(Ort.left() - Linien.Links - 1, 4) << Name;
        EXPECT_GE(Linien.Rechts - Ort.right() - 1, 3) << Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Gruppen, GruppenfeldTest,
                         testing::Values("GroupBox1", "GroupBox2", "GroupBox3"));

} // namespace
} // namespace RSFenster
