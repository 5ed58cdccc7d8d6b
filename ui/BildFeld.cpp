/*
 * Hands the icon the widget's whole rectangle at each paint; SetBild only stores the icon and
 * requests a repaint.
 */
#include "ui/BildFeld.h"

#include <QPainter>

namespace RSFenster {

TBildFeld::TBildFeld(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TBildFeld::SetBild(const QIcon& Bild) {
    FBild = Bild;
    update();
}

void TBildFeld::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Maler(this);
    FBild.paint(&Maler, rect());
}

} // namespace RSFenster
