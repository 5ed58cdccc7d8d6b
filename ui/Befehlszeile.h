// The window's command line: only --tabelle DATEI, a table file in place of the one beside the
// program.
#pragma once

#include <QString>
#include <QStringList>

namespace RSFenster {

struct TBefehlszeile {
    QString Tabellendatei; // empty: the side file beside the program
    QString Fehler;        // German; not empty when the command line is not valid
    QString Hinweis;       // German; not empty when the named table file does not exist
};

// Argumente as the application object gives them, the program's name first.
TBefehlszeile BefehlszeileLesen(const QStringList& Argumente);

// What the program prints with Fehler.
inline constexpr const char* BefehlszeileAufruf = "Aufruf: tessaro [--tabelle DATEI]";

} // namespace RSFenster
