// The fonts of a printed document: one family, DejaVu Sans Condensed, in the sizes of title,
// headings, table heads, cells and small print. It covers Latin, Greek and Cyrillic as far as
// names go, and its widths keep tables as compact as a narrow office font. Qt may not fill in
// characters from other fonts: the PDF looks the same on every machine, and a character the
// family lacks is known beforehand (FehlendeZeichen) instead of depending on what is installed.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace RSDruck {

// Debian's fonts-dejavu-extra brings the family; the program's package depends on it.
inline constexpr const char* Schriftfamilie = "DejaVu Sans Condensed";

// A font with its metrics on the paint device.
struct TSchrift {
    QFont Font;
    QFontMetricsF Masse;
    QPaintDevice* Geraet;
    TSchrift(const QFont& Schrift, QPaintDevice& Zielgeraet);
};

struct TSchriften {
    TSchrift Titel;
    TSchrift Ueberschrift;
    TSchrift Hinweis;
    TSchrift Kopf;
    TSchrift Text;
    TSchrift Fett;
    TSchrift Klein;
    double Pt; // device units per point
    TSchriften(double Schriftgrad, QPaintDevice& Geraet);
};

} // namespace RSDruck
