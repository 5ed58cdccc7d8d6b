// The application's style for the discipline chooser, except that its list always opens as a list
// below the field with the chooser's row count (some styles open a menu around the current item
// and ignore that count), with a scroll bar, and wide enough for its longest item.
#pragma once

#include <QProxyStyle>

namespace RSFenster {

class TAuswahlstil : public QProxyStyle {
    Q_OBJECT

public:
    explicit TAuswahlstil(QObject* Parent);
    int styleHint(StyleHint Hinweis, const QStyleOption* Option = nullptr,
                  const QWidget* Widget = nullptr,
                  QStyleHintReturn* Rueckgabe = nullptr) const override;
    QRect subControlRect(ComplexControl Steuerelement, const QStyleOptionComplex* Option,
                         SubControl Teil, const QWidget* Widget = nullptr) const override;
};

} // namespace RSFenster
