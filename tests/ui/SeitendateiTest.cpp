// Runs in its own executable: the broken side file beside it must not disturb other tests.
#include "Fenster.h"
#include "table/DisziplinenLaden.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <fstream>

namespace {

// A side file that holds no table packet, removed again however the test ends.
class KaputteSeitendatei {
public:
    KaputteSeitendatei()
        : FPfad(RSTabelle::SeitendateiPfad(
              QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString())) {
        std::ofstream(FPfad, std::ios::binary) << "kein Tabellenpaket";
    }
    ~KaputteSeitendatei() { std::filesystem::remove(FPfad); }
    KaputteSeitendatei(const KaputteSeitendatei&) = delete;
    KaputteSeitendatei& operator=(const KaputteSeitendatei&) = delete;

private:
    std::filesystem::path FPfad;
};

TEST(Seitendatei, FehlerboxUndLeereAuswahl) {
    const KaputteSeitendatei Seitendatei;
    const auto Fenster = AktivesFenster();

    const auto* Box = Fenster->findChild<QMessageBox*>();
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Box->isVisible());
    EXPECT_EQ(Box->icon(), QMessageBox::Critical);
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Tessaro - Rettungssport Punkteberechnung"));
    EXPECT_EQ(
        Box->text(),
        QStringLiteral("ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    auto* Auswahl = Steuerelement<QComboBox>(*Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Auswahl->count(), 0);
    EXPECT_EQ(Auswahl->currentIndex(), -1);
    EXPECT_TRUE(Fenster->isVisible());

    // No record is ever looked up: inputs change nothing.
    auto* Zeit = Steuerelement<QLineEdit>(*Fenster, "ZeitEdit");
    Zeit->setFocus();
    QTest::keyClicks(Zeit, QStringLiteral("135"));
    QTest::keyClick(Auswahl, Qt::Key_Down);
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "PunkteWLabel")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "PunkteMLabel")->text(), QStringLiteral("0,00"));
}

TEST(Seitendatei, OhneSeitendateiDieEingebauteTabelle) {
    const TTessaroMainForm Fenster;
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl")->count(), 754);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
