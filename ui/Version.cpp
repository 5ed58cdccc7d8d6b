/*
 * Reduces the application version to two numbers: 2.5.1 gives "2.5" and a bare 3 gives "3.0",
 * because a missing part counts as 0.
 */
#include "ui/Version.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace RSFenster {

QString DateiVersionText() {
    const QVersionNumber Version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    if (Version.isNull()) {
        return QStringLiteral(" - keine Versionsinformationen gefunden");
    }
    return QStringLiteral("%1.%2").arg(Version.majorVersion()).arg(Version.minorVersion());
}

} // namespace RSFenster
