#include "ui/Anwendung.h"

#include "ui/Bilder.h"
#include "ui/Texte.h"

#include <QApplication>

namespace RSFenster {

// Qt appends the display name to every window's caption in the title bar where the platform names
// programs there (X11: "Rettungssport Punkteberechnung — Tessaro"), so it is the short name alone;
// the full application title would repeat the caption.
void AnwendungEinrichten() {
    QCoreApplication::setApplicationName(QStringLiteral("tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QGuiApplication::setApplicationDisplayName(ProgrammName());
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));
    QApplication::setWindowIcon(ProgrammIcon());
}

} // namespace RSFenster
