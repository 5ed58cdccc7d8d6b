#include "ui/Punkteformat.h"

#include "scoring/Punktetext.h"

namespace RSFenster {

namespace {

// Locales with digits of their own (Arabic-Indic and others) show them in place of ASCII ones.
QString LokaleZiffern(const QString& Text, const QLocale& Locale) {
    if (Locale.zeroDigit() == QLatin1String("0")) {
        return Text;
    }
    QString Ergebnis;
    for (const QChar Zeichen : Text) {
        const bool AsciiZiffer = Zeichen >= QLatin1Char('0') && Zeichen <= QLatin1Char('9');
        Ergebnis += AsciiZiffer ? Locale.toString(Zeichen.digitValue()) : QString(Zeichen);
    }
    return Ergebnis;
}

} // namespace

// The core writes the text; the locale lends its separators, its minus sign and its digits.
QString PunkteText(std::int32_t Hundertstel, const QLocale& Locale) {
    const std::u16string Dezimal = Locale.decimalPoint().toStdU16String();
    const std::u16string Gruppe = Locale.groupSeparator().toStdU16String();
    const std::u16string Minus = Locale.negativeSign().toStdU16String();
    const std::u16string Text =
        RSBerechnung::PunkteText(Hundertstel, RSBerechnung::TZahlzeichen{Dezimal, Gruppe, Minus});
    return LokaleZiffern(QString::fromStdU16String(Text), Locale);
}

} // namespace RSFenster
