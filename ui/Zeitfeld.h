// The time field's input rules: seven positions "m:ss,hh" with the locale's time separator, six
// required digits and an optional last one; a position without a digit shows "_".
#pragma once

#include <QLocale>
#include <QString>

class QLineEdit;

namespace RSFenster {

// The separator between hours and minutes in the locale's short time format; ":" when it has none.
QString Zeittrenner(const QLocale& Locale);
// Input mask and blank character in the toolkit's notation.
QString ZeitMaske(const QLocale& Locale);
QString ZeitAnfangstext(const QLocale& Locale);
// Every blank position turned into "0".
QString LeerstellenGefuellt(QString Text);

void ZeitfeldEinrichten(QLineEdit& Feld, const QLocale& Locale = QLocale());

} // namespace RSFenster
