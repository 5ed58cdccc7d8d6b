#include "ui/Gruppenfeld.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace RSFenster {

namespace {

constexpr int TitelEinzug = 8;
constexpr int TitelLuecke = 2; // free line on each side of the caption

} // namespace

TGruppenfeld::TGruppenfeld(const QString& Titel, QWidget* Parent) : QGroupBox(Titel, Parent) {}

QRect TGruppenfeld::Titelrechteck() const {
    const QRect Bereich(TitelEinzug, 0, width() - 2 * TitelEinzug, fontMetrics().height());
    return style()->itemTextRect(fontMetrics(), Bereich, Qt::AlignLeft | Qt::TextShowMnemonic,
                                 isEnabled(), title());
}

QRect TGruppenfeld::Rahmenrechteck() const {
    return rect().adjusted(0, Titelrechteck().center().y(), 0, 0);
}

bool TGruppenfeld::event(QEvent* Event) {
    if (Event->type() == QEvent::Shortcut) {
        if (QWidget* Erstes = ErstesSteuerelement()) {
            Erstes->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }
    return QGroupBox::event(Event);
}

// A one-pixel line with slightly rounded corners in the tone the style frames its panels with.
void TGruppenfeld::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Maler(this);
    const QRect Titel = Titelrechteck();
    Maler.save();
    Maler.setClipRegion(QRegion(rect()) - Titel.adjusted(-TitelLuecke, 0, TitelLuecke, 0));
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(palette().color(QPalette::Window).darker(140));
    Maler.drawRoundedRect(QRectF(Rahmenrechteck()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    Maler.restore();

    QStyleOption Option;
    Option.initFrom(this);
    int Ausrichtung = Qt::AlignLeft | Qt::TextShowMnemonic;
    if (style()->styleHint(QStyle::SH_UnderlineShortcut, &Option, this) == 0) {
        Ausrichtung |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&Maler, Titel, Ausrichtung, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

// The tab order runs from the window through its controls; the first of ours on that way counts.
QWidget* TGruppenfeld::ErstesSteuerelement() const {
    const QWidget* Fenster = window();
    for (QWidget* Widget = Fenster->nextInFocusChain(); Widget != Fenster;
         Widget = Widget->nextInFocusChain()) {
        if (isAncestorOf(Widget) && (Widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            Widget->isVisibleTo(this) && Widget->isEnabled()) {
            return Widget;
        }
    }
    return nullptr;
}

} // namespace RSFenster
