#include "ui/Bilder.h"

#include "ui/SvgBild.h"

#include <QString>

// The pictures sit in a static library, whose resources register only when asked to. The
// registration function that this declares lives outside every namespace.
static void BilderRegistrieren() {
    Q_INIT_RESOURCE(bilder);
}

namespace RSFenster {

namespace {

QIcon SvgBild(const char* Name) {
    static const bool Registriert = (BilderRegistrieren(), true);
    Q_UNUSED(Registriert);
    return QIcon(new TSvgBild(QStringLiteral(":/bilder/%1.svg").arg(QLatin1String(Name))));
}

} // namespace

TBildListe::TBildListe(QObject* Parent)
    : QObject(Parent), FBilder{SvgBild("taschenrechner"), SvgBild("abzeichen"), SvgBild("info"),
                               SvgBild("person"),         SvgBild("personen"),  SvgBild("karte"),
                               SvgBild("beenden"),        SvgBild("buch")} {
    setObjectName(QStringLiteral("ImageList1"));
}

const QIcon& TBildListe::Bild(int Index) const {
    return FBilder.at(static_cast<std::size_t>(Index));
}

QIcon ProgrammIcon() {
    return SvgBild("programm");
}

QIcon StoppuhrBild() {
    return SvgBild("stoppuhr");
}

QIcon KartenBild() {
    return SvgBild("karte");
}

} // namespace RSFenster
