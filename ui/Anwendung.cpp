#include "ui/Anwendung.h"

#include "ui/Bilder.h"
#include "ui/Texte.h"

#include <QApplication>

namespace RSFenster {

// The display name goes into the task bar entry and the title of every dialog.
void AnwendungEinrichten() {
    QCoreApplication::setApplicationName(QStringLiteral("tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QGuiApplication::setApplicationDisplayName(AnwendungsTitel());
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));
    QApplication::setWindowIcon(ProgrammIcon());
}

} // namespace RSFenster
