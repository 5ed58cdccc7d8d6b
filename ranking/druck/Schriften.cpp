/*
 * Builds the seven fonts of a document from one type size, each paired with its metrics on the
 * paint device, so that widths measured while setting match what is drawn.
 */
#include "ranking/druck/Schriften.h"

namespace RSDruck {

namespace {

constexpr double KleinGrad = 7;

QFont SchriftMit(double Grad, bool Fett) {
    QFont Schrift(QString::fromLatin1(Schriftfamilie));
    Schrift.setPointSizeF(Grad);
    Schrift.setBold(Fett);
    Schrift.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "ff" stays two letters for a viewer's search and copy.
    Schrift.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return Schrift;
}

} // namespace

// Masse is made from the member Font, which must therefore be declared before it.
TSchrift::TSchrift(const QFont& Schrift, QPaintDevice& Zielgeraet)
    : Font(Schrift), Masse(Font, &Zielgeraet), Geraet(&Zielgeraet) {}

// Klein stays at 7 points whatever Schriftgrad is. A device with 720 units per inch gives Pt = 720
// / 72 = 10.
TSchriften::TSchriften(double Schriftgrad, QPaintDevice& Geraet)
    : Titel(SchriftMit(Schriftgrad + 7, true), Geraet),
      Ueberschrift(SchriftMit(Schriftgrad + 2.5, true), Geraet),
      Hinweis(SchriftMit(Schriftgrad - 1, false), Geraet),
      Kopf(SchriftMit(Schriftgrad - 0.5, true), Geraet),
      Text(SchriftMit(Schriftgrad, false), Geraet), Fett(SchriftMit(Schriftgrad, true), Geraet),
      Klein(SchriftMit(KleinGrad, false), Geraet), Pt(Geraet.logicalDpiY() / 72.0) {}

} // namespace RSDruck
