// Points and reference values held in hundredths, shown like "#,##0.00" in the given locale.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace RSFenster {

QString PunkteText(std::int32_t Hundertstel, const QLocale& Locale = QLocale());

} // namespace RSFenster
