#include "ui/InfoDokument.h"

#include <QDir>
#include <QFileInfo>

namespace RSFenster {

namespace {

// The executable's name with its extension replaced, appended when it has none; a leading dot
// does not start an extension.
QString DokumentNachProgramm(const QFileInfo& Programm) {
    const QString Name = Programm.fileName();
    const qsizetype Punkt = Name.lastIndexOf(QLatin1Char('.'));
    const QString Stamm = Punkt > 0 ? Name.left(Punkt) : Name;
    return Stamm + QStringLiteral(".PDF");
}

// The exact name first; a file system that tells letter cases apart may hold the document
// under another case of the same name.
QString DateiSuchen(const QDir& Ordner, const QString& Name) {
    const QFileInfo Genau(Ordner, Name);
    if (Genau.isFile()) {
        return Genau.filePath();
    }
    const QFileInfoList Eintraege = Ordner.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& Eintrag : Eintraege) {
        if (Eintrag.fileName().compare(Name, Qt::CaseInsensitive) == 0) {
            return Eintrag.filePath();
        }
    }
    return {};
}

} // namespace

QString InfoDokumentSuchen(const QString& Programmpfad) {
    const QFileInfo Programm(Programmpfad);
    const QDir Ordner = Programm.dir();
    QString Dokument = DateiSuchen(Ordner, QStringLiteral("RSInfos.PDF"));
    if (Dokument.isEmpty()) {
        Dokument = DateiSuchen(Ordner, DokumentNachProgramm(Programm));
    }
    return Dokument;
}

} // namespace RSFenster
