#include "ui/Auswahlstil.h"

#include <QApplication>
#include <QStyleFactory>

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
