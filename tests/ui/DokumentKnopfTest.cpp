// Runs in its own executable: the document named after this executable lies beside it.
#include "Fenster.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace RSFenster {
namespace {

// Records the request instead of starting a viewer.
class TAufzeichnendesFenster : public TTessaroMainForm {
public:
    QStringList Geoeffnet;

protected:
    void DokumentOeffnen(const QString& Dateiname) override { Geoeffnet.append(Dateiname); }
};

// Only the last suffix is replaced, so a program "a.b.exe" would lead to "a.b.PDF" in the same
// directory.
QString DokumentNachProgramm() {
    const QFileInfo Programm(QCoreApplication::applicationFilePath());
    return Programm.dir().filePath(Programm.completeBaseName() + QStringLiteral(".PDF"));
}

void KnopfDruecken(const TAufzeichnendesFenster& Fenster) {
    QTest::mouseClick(Steuerelement<QPushButton>(Fenster, "InfosBtn"), Qt::LeftButton);
}

TEST(InfosBtn, OhneDokumentGeschiehtNichts) {
    // A document left by an earlier, aborted run would make the button open it.
    QFile::remove(DokumentNachProgramm());
    const auto Fenster = AktivesFenster<TAufzeichnendesFenster>();
    KnopfDruecken(*Fenster);
    EXPECT_TRUE(Fenster->Geoeffnet.isEmpty());
    // The window is still the active one, so no message box has come up in front of it either.
    EXPECT_EQ(QApplication::activeWindow(), Fenster.get());
}

TEST(InfosBtn, OeffnetDasDokumentNebenDemProgramm) {
    // An empty file is enough, since the test checks only which path is requested and never reads
    // the content.
    QFile Dokument(DokumentNachProgramm());
    ASSERT_TRUE(Dokument.open(QIODevice::WriteOnly));
    Dokument.close();
    const auto Fenster = AktivesFenster<TAufzeichnendesFenster>();
    KnopfDruecken(*Fenster);
    // Removed before the comparison, which needs only the recorded path, so the file does not stay
    // behind when the comparison fails.
    Dokument.remove();
    EXPECT_EQ(Fenster->Geoeffnet, QStringList{DokumentNachProgramm()});
}

} // namespace
} // namespace RSFenster
