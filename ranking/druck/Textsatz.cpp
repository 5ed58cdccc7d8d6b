/*
 * Breaks a text into lines of one width with QTextLayout, once, in the constructor, and keeps the
 * finished lines as strings. Hoehe and Zeichnen work from these strings and the same font metrics,
 * without breaking the text again. The font is held by pointer, so the TSchrift must outlive the
 * object.
 */
#include "ranking/druck/Textsatz.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace RSDruck {

namespace {

// A line break in the document's text ends a line here too, however it was written.
QString MitZeilentrennern(QString Text) {
    // The pair goes first: replaced one by one, its two characters would give two separators and
    // an empty line between.
    Text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    Text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    Text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return Text;
}

QString OhneEndleerzeichen(QString Zeile) {
    // A laid-out line's text still holds the blank or separator it broke at, which would push
    // right-aligned and centred lines out of place.
    while (!Zeile.isEmpty() && (Zeile.back().isSpace() || Zeile.back() == QChar::LineSeparator)) {
        Zeile.chop(1);
    }
    return Zeile;
}

} // namespace

TTextsatz::TTextsatz(const TSchrift& Schrift, const QString& Text, double Breite, int Hoechstzeilen)
    : FSchrift(&Schrift) {
    const QString Satz = MitZeilentrennern(Text);
    const double Zeilenbreite = std::max(Breite, 1.0);
    QTextLayout Layout(Satz, Schrift.Font, Schrift.Geraet);
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Layout.setTextOption(Option);
    Layout.beginLayout();
    qsizetype LetzterAnfang = 0;
    for (QTextLine Zeile = Layout.createLine(); Zeile.isValid(); Zeile = Layout.createLine()) {
        Zeile.setLineWidth(Zeilenbreite);
        // Reaching this with the limit full proves that text is left over. With a limit of 2, the
        // third line triggers it, and LetzterAnfang still points to the start of the second, which
        // is rebuilt from there.
        if (Hoechstzeilen > 0 && FZeilen.size() == Hoechstzeilen) {
            // The last line that fits takes what is left, as far as it goes, and "…".
            QString Rest = Satz.mid(LetzterAnfang);
            Rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            FZeilen.back() = Schrift.Masse.elidedText(Rest, Qt::ElideRight, Zeilenbreite);
            FGekuerzt = true;
            break;
        }
        LetzterAnfang = Zeile.textStart();
        FZeilen.push_back(OhneEndleerzeichen(Satz.mid(Zeile.textStart(), Zeile.textLength())));
    }
    Layout.endLayout();
}

double TTextsatz::Hoehe() const {
    const auto Zeilen = static_cast<double>(std::max<qsizetype>(FZeilen.size(), 1));
    // Line spacing counts between lines only: three lines take two spacings and one height.
    return (Zeilen - 1) * FSchrift->Masse.lineSpacing() + FSchrift->Masse.height();
}

int TTextsatz::ZeilenIn(const TSchrift& Schrift, double Hoehe) {
    // The inverse of Hoehe: with height 10 and spacing 12, 35 units give floor(25 / 12) = 2
    // further lines, so 3, which take 34.
    const double Weitere =
        std::floor((Hoehe - Schrift.Masse.height()) / Schrift.Masse.lineSpacing());
    return 1 + static_cast<int>(std::max(Weitere, 0.0));
}

void TTextsatz::Zeichnen(QPainter& Maler, const QRectF& Rahmen, Qt::Alignment Ausrichtung) const {
    const QFontMetricsF& Masse = FSchrift->Masse;
    double Oben = (Ausrichtung & Qt::AlignBottom) != 0 ? Rahmen.bottom() - Hoehe() : Rahmen.top();
    // The vertical part is dropped, since Oben already places each line in a rectangle of its own.
    const auto Zeilenausrichtung =
        static_cast<int>(((Ausrichtung & Qt::AlignHorizontal_Mask) | Qt::AlignTop).toInt());
    Maler.setFont(FSchrift->Font);
    for (const QString& Zeile : FZeilen) {
        Maler.drawText(QRectF(Rahmen.left(), Oben, Rahmen.width(), Masse.height()),
                       Zeilenausrichtung, Zeile);
        Oben += Masse.lineSpacing();
    }
}

} // namespace RSDruck
