// A text set in lines of one width, as every title, heading, head and cell of a printed document
// is: it breaks at blanks and after hyphens, and inside a word only where that word alone is wider
// than the line, so that no text runs out of its place. Limited to a number of lines, the last
// line ends in "…". Measuring and drawing use the same lines, so a row is as tall as what it
// shows.
#pragma once

#include "ranking/druck/Schriften.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace RSDruck {

class TTextsatz {
public:
    // Hoechstzeilen 0: as many lines as the text needs.
    TTextsatz(const TSchrift& Schrift, const QString& Text, double Breite, int Hoechstzeilen = 0);

    // Of one line at least, also for an empty text.
    [[nodiscard]] double Hoehe() const;
    [[nodiscard]] bool Gekuerzt() const { return FGekuerzt; }

    // Within Rahmen, each line aligned horizontally as Ausrichtung says; the lines start at the
    // top, or end at the bottom with Qt::AlignBottom.
    void Zeichnen(QPainter& Maler, const QRectF& Rahmen, Qt::Alignment Ausrichtung) const;

    // As many lines as fit in Hoehe, at least one.
    static int ZeilenIn(const TSchrift& Schrift, double Hoehe);

private:
    const TSchrift* FSchrift;
    QStringList FZeilen;
    bool FGekuerzt = false;
};

} // namespace RSDruck
