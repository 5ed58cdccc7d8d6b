#include "ui/Gruppenfeld.h"

#include "ui/Rahmenbild.h"

#include <QEvent>

TGruppenfeld::TGruppenfeld(const QString& Titel, QWidget* Parent) : QGroupBox(Titel, Parent) {
    RahmenbildVorladen();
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
