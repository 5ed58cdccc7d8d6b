// Labels size themselves to their text, one line high.
#pragma once

#include <QLabel>

namespace RSFenster {

inline constexpr int LabelHoehe = 13;

inline void TextSetzen(QLabel* Label, const QString& Text) {
    Label->setText(Text);
    Label->resize(Label->sizeHint().width(), LabelHoehe);
}

} // namespace RSFenster
