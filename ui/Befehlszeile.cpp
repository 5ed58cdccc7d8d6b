/*
 * Turns the program's arguments into a table file name, an error text or a hint, without printing
 * or exiting. A parse error or a surplus argument leaves Tabellendatei empty, which also skips the
 * existence check, so Fehler and Hinweis are never both set.
 */
#include "ui/Befehlszeile.h"

#include "table/DisziplinenLaden.h"

#include <QCommandLineParser>
#include <QFile>
#include <filesystem>

namespace RSFenster {

namespace {

QString Zitiert(const QString& Text) {
    return QStringLiteral("„") + Text + QStringLiteral("“");
}

// With no unknown option, a failed parse can only mean that --tabelle, the one option defined,
// came without its value.
QString ParserFehler(const QCommandLineParser& Parser) {
    const QStringList Unbekannt = Parser.unknownOptionNames();
    if (Unbekannt.isEmpty()) {
        return QStringLiteral("--tabelle braucht den Namen einer Tabellendatei.");
    }
    // The parser reports names without their dashes, and only the first is shown: x becomes „-x“,
    // farbe becomes „--farbe“.
    const QString Name = Unbekannt.front();
    return QStringLiteral("Unbekannte Option ") +
           Zitiert((Name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + Name) +
           QLatin1Char('.');
}

} // namespace

// The loader reads a missing file as the built-in table; the hint says so where it is asked for.
TBefehlszeile BefehlszeileLesen(const QStringList& Argumente) {
    QCommandLineParser Parser;
    const QCommandLineOption Tabelle(QStringLiteral("tabelle"), QString(), QStringLiteral("DATEI"));
    Parser.addOption(Tabelle);
    TBefehlszeile Ergebnis;
    if (!Parser.parse(Argumente)) {
        Ergebnis.Fehler = ParserFehler(Parser);
    } else if (!Parser.positionalArguments().isEmpty()) {
        Ergebnis.Fehler = QStringLiteral("Überzählige Angabe ") +
                          Zitiert(Parser.positionalArguments().front()) + QLatin1Char('.');
    } else {
        // Empty when the option is missing; given twice, the last value counts.
        Ergebnis.Tabellendatei = Parser.value(Tabelle);
    }
    const std::filesystem::path Datei(QFile::encodeName(Ergebnis.Tabellendatei).toStdString());
    if (!Ergebnis.Tabellendatei.isEmpty() && !RSTabelle::TabellendateiVorhanden(Datei)) {
        Ergebnis.Hinweis = QStringLiteral("Tabellendatei ") + Zitiert(Ergebnis.Tabellendatei) +
                           QStringLiteral(" nicht gefunden; das Fenster zeigt die eingebaute "
                                          "Tabelle.");
    }
    return Ergebnis;
}

} // namespace RSFenster
