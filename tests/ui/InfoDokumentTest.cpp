/*
 * Checks which document InfoDokumentSuchen finds beside a program. Each case fills a new temporary
 * directory with files and folders, passes the path of a program in it and compares the returned
 * path. The fixed name RSInfos.PDF goes before the name derived from the program, and an exact
 * spelling goes before one that differs only in case. A separate test covers symbolic links.
 */
#include "ui/InfoDokument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace RSFenster {
namespace {

struct Suchfall {
    const char* Beschreibung;
    const char* Programm;
    std::vector<const char*> Dateien;
    // Folders that bear a document's name; they must not be taken for the document.
    std::vector<const char*> Ordner;
    const char* Erwartet; // empty: nothing found
};

class InfoDokumentTest : public testing::TestWithParam<Suchfall> {};

void DateiAnlegen(const QString& Pfad) {
    QFile Datei(Pfad);
    // A failure here ends only this helper, not the calling test, which then also fails in its
    // comparison if it expects this file.
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly)) << Pfad.toStdString();
    Datei.write("%PDF-1.4\n");
}

TEST_P(InfoDokumentTest, FindetDasDokumentInDerRichtigenReihenfolge) {
    const Suchfall& Fall = GetParam();
    // Deleted with its content at the end of the case, so no files carry over into the next one.
    const QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QDir Basis(Ordner.path());
    for (const char* Datei : Fall.Dateien) {
        DateiAnlegen(Basis.filePath(QString::fromUtf8(Datei)));
    }
    for (const char* Unterordner : Fall.Ordner) {
        ASSERT_TRUE(Basis.mkdir(QString::fromUtf8(Unterordner)));
    }
    // The program file itself is never created; the search has to manage with its path alone.
    const QString Gefunden = InfoDokumentSuchen(Basis.filePath(QString::fromUtf8(Fall.Programm)));
    // A null QString equals an empty one, so either counts as nothing found.
    const QString Erwartet =
        *Fall.Erwartet == '\0' ? QString() : Basis.filePath(QString::fromUtf8(Fall.Erwartet));
    EXPECT_EQ(Gefunden, Erwartet) << Fall.Beschreibung;
}

// "tessaro.bin.x" loses only ".x" and leads to "tessaro.bin.PDF". The last case needs a file
// system that distinguishes case, as otherwise both names mean the same file.
INSTANTIATE_TEST_SUITE_P(
    Faelle, InfoDokumentTest,
    testing::Values(
        Suchfall{
            "beide vorhanden", "Tessaro.exe", {"RSInfos.PDF", "Tessaro.PDF"}, {}, "RSInfos.PDF"},
        Suchfall{
            "nur nach dem Programm benannt", "Tessaro.exe", {"Tessaro.PDF"}, {}, "Tessaro.PDF"},
        Suchfall{"keines vorhanden", "Tessaro.exe", {"Anderes.PDF"}, {}, ""},
        Suchfall{"Programm ohne Endung", "tessaro", {"tessaro.PDF"}, {}, "tessaro.PDF"},
        Suchfall{"nur die letzte Endung ersetzt",
                 "tessaro.bin.x",
                 {"tessaro.bin.PDF"},
                 {},
                 "tessaro.bin.PDF"},
        Suchfall{
            "andere Schreibweise des Dokuments", "tessaro", {"rsinfos.pdf"}, {}, "rsinfos.pdf"},
        Suchfall{
            "andere Schreibweise nach dem Programm", "tessaro", {"TESSARO.pdf"}, {}, "TESSARO.pdf"},
        Suchfall{"Ordner zählt nicht", "tessaro", {"tessaro.PDF"}, {"RSInfos.PDF"}, "tessaro.PDF"},
        Suchfall{"genaue Schreibweise zuerst",
                 "tessaro",
                 {"rsinfos.pdf", "RSInfos.PDF"},
                 {},
                 "RSInfos.PDF"}));

TEST(InfoDokument, FolgtVerknuepfungenUndUebergehtTote) {
    const QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QDir Basis(Ordner.path());
    DateiAnlegen(Basis.filePath(QStringLiteral("Ziel.pdf")));
    // The first argument is the target, the second the new link. This link has the preferred name
    // but points to nothing, so the search must go on to the next name.
    ASSERT_TRUE(QFile::link(Basis.filePath(QStringLiteral("Fehlt.pdf")),
                            Basis.filePath(QStringLiteral("RSInfos.PDF"))));
    ASSERT_TRUE(QFile::link(Basis.filePath(QStringLiteral("Ziel.pdf")),
                            Basis.filePath(QStringLiteral("tessaro.PDF"))));
    // The result is the path of the link, not that of its target Ziel.pdf.
    EXPECT_EQ(InfoDokumentSuchen(Basis.filePath(QStringLiteral("tessaro"))),
              Basis.filePath(QStringLiteral("tessaro.PDF")));
}

} // namespace
} // namespace RSFenster
