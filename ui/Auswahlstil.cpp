#include "ui/Auswahlstil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleFactory>

namespace RSFenster {

namespace {

// The widest item with the frames around the list and its scroll bar. Measured when the list
// opens, so that the start measures none of the items.
int Listenbreite(const QComboBox& Auswahl) {
    const QAbstractItemView& Liste = *Auswahl.view();
    const QWidget& Rahmen = *Liste.parentWidget();
    const int Bildlaufleiste = Auswahl.count() > Auswahl.maxVisibleItems()
                                   ? Liste.verticalScrollBar()->sizeHint().width()
                                   : 0;
    return Liste.sizeHintForColumn(0) + 2 * Liste.frameWidth() + Rahmen.contentsMargins().left() +
           Rahmen.contentsMargins().right() + Bildlaufleiste;
}

} // namespace

TAuswahlstil::TAuswahlstil(QObject* Parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(Parent);
}

int TAuswahlstil::styleHint(StyleHint Hinweis, const QStyleOption* Option, const QWidget* Widget,
                            QStyleHintReturn* Rueckgabe) const {
    if (Hinweis == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(Hinweis, Option, Widget, Rueckgabe);
}

// The closed field keeps its width; only the opened list grows to the right.
QRect TAuswahlstil::subControlRect(ComplexControl Steuerelement, const QStyleOptionComplex* Option,
                                   SubControl Teil, const QWidget* Widget) const {
    QRect Rechteck = QProxyStyle::subControlRect(Steuerelement, Option, Teil, Widget);
    const auto* Auswahl = qobject_cast<const QComboBox*>(Widget);
    if (Steuerelement == CC_ComboBox && Teil == SC_ComboBoxListBoxPopup && Auswahl != nullptr) {
        Rechteck.setWidth(qMax(Rechteck.width(), Listenbreite(*Auswahl)));
    }
    return Rechteck;
}

} // namespace RSFenster
