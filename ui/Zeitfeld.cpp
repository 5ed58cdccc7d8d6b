/*
 * Builds the mask and the start text of a time field around one separator taken from the locale.
 * Both must use the same separator, since the mask holds it as a fixed character.
 */
#include "ui/Zeitfeld.h"

#include <QLineEdit>

namespace RSFenster {

namespace {

constexpr QChar Leerstelle = QLatin1Char('_');

bool IstStundenzeichen(QChar Zeichen) {
    return Zeichen == QLatin1Char('h') || Zeichen == QLatin1Char('H');
}

// Characters that the mask notation reads as commands must be escaped to stand for themselves.
QString MaskenLiteral(const QString& Text) {
    // Unescaped, a separator such as ";" would end the mask early.
    static const QString Befehlszeichen = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString Literal;
    for (const QChar Zeichen : Text) {
        if (Befehlszeichen.contains(Zeichen)) {
            Literal += QLatin1Char('\\');
        }
        Literal += Zeichen;
    }
    return Literal;
}

} // namespace

// Skips to the first run of h or H and takes the character right after it: "HH.mm" gives ".".
QString Zeittrenner(const QLocale& Locale) {
    const QString Format = Locale.timeFormat(QLocale::ShortFormat);
    qsizetype Stelle = 0;
    while (Stelle < Format.size() && !IstStundenzeichen(Format.at(Stelle))) {
        ++Stelle;
    }
    while (Stelle < Format.size() && IstStundenzeichen(Format.at(Stelle))) {
        ++Stelle;
    }
    if (Stelle >= Format.size()) {
        return QStringLiteral(":");
    }
    const QChar Trenner = Format.at(Stelle);
    // A letter, digit, blank or quote is no usable separator: "HH'h'mm" falls back to ":".
    if (Trenner.isLetterOrNumber() || Trenner.isSpace() || Trenner == QLatin1Char('\'')) {
        return QStringLiteral(":");
    }
    return Trenner;
}

QString ZeitMaske(const QLocale& Locale) {
    return QStringLiteral("9") + MaskenLiteral(Zeittrenner(Locale)) + QStringLiteral("99,90;") +
           Leerstelle;
}

QString ZeitAnfangstext(const QLocale& Locale) {
    return QStringLiteral("0") + Zeittrenner(Locale) + QStringLiteral("00,00");
}

// "1:2_,5_" becomes "1:20,50".
QString LeerstellenGefuellt(QString Text) {
    return Text.replace(Leerstelle, QLatin1Char('0'));
}

void ZeitfeldEinrichten(QLineEdit& Feld, const QLocale& Locale) {
    // The mask comes first, so that the text is fitted into it.
    Feld.setInputMask(ZeitMaske(Locale));
    Feld.setMaxLength(7);
    Feld.setText(ZeitAnfangstext(Locale));
}

} // namespace RSFenster
