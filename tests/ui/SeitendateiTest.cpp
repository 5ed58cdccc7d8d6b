// Runs in its own executable: the broken side file beside it must not disturb other tests.
#include "Fenster.h"
#include "table/DisziplinenLaden.h"
#include "ui/BildFeld.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <fstream>

namespace RSFenster {
namespace {

// A side file that holds no table packet, removed again however the test ends.
class KaputteSeitendatei {
public:
    // The path comes from the running executable's own path, passed on in the encoding the system
    // uses for file names.
    KaputteSeitendatei()
        : FPfad(RSTabelle::SeitendateiPfad(
              QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString())) {
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before a window is built.
        std::ofstream(FPfad, std::ios::binary) << "kein Tabellenpaket";
    }
    ~KaputteSeitendatei() { std::filesystem::remove(FPfad); }
    // A copy would delete the file while the original still needs it.
    KaputteSeitendatei(const KaputteSeitendatei&) = delete;
    KaputteSeitendatei& operator=(const KaputteSeitendatei&) = delete;

private:
    std::filesystem::path FPfad;
};

// Processes events until a box is visible under the window, and gives null if the waiting time
// runs out first, even if a hidden box exists by then.
QMessageBox* SichtbareBox(const QWidget& Fenster) {
    QMessageBox* Box = nullptr;
    const bool Sichtbar = QTest::qWaitFor([&] {
        Box = Fenster.findChild<QMessageBox*>();
        return Box != nullptr && Box->isVisible();
    });
    return Sichtbar ? Box : nullptr;
}

// The error waits until the window is on screen and then opens over it, without blocking the
// window's start.
TEST(Seitendatei, FehlerboxUeberDemFenster) {
    // Must stand before the window, because the table is loaded in the window's constructor.
    const KaputteSeitendatei Seitendatei;
    TTessaroMainForm Fenster;
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    // The failed load must not leave a wait cursor behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Fenster.move(300, 200);
    Fenster.show();

    const QMessageBox* Box = SichtbareBox(Fenster);
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Fenster.isVisible());
    EXPECT_EQ(Box->icon(), QMessageBox::Critical);
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Rettungssport Punkteberechnung"));
    EXPECT_EQ(
        Box->text(),
        QStringLiteral("ClientDataSet1: Operation bei geschlossener Datenmenge nicht ausführbar"));
    // Horizontal and vertical distance are added up: 20 and 10 pixels just pass, 20 and 11 do not.
    // The tolerance leaves room for window frames and rounding.
    const QPoint Abstand = Box->geometry().center() - Fenster.geometry().center();
    EXPECT_LE(Abstand.manhattanLength(), 30)
        << Abstand.x() << ", " << Abstand.y() << " from the window's centre";
    EXPECT_EQ(Fenster.findChildren<QMessageBox*>().size(), 1);
}

// Without a table: empty chooser, no results and no penalty note, but a filled about page.
TEST(Seitendatei, OhneTabelleLeereAuswahl) {
    const KaputteSeitendatei Seitendatei;
    const auto Fenster = AktivesFenster();
    QMessageBox* Box = SichtbareBox(*Fenster);
    ASSERT_NE(Box, nullptr);
    QTest::keyClick(Box, Qt::Key_Return);
    // The box must be gone as an object, not just hidden. Waiting keeps the events running that a
    // deferred deletion needs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fenster->findChild<QMessageBox*>() == nullptr; }));

    auto* Auswahl = Steuerelement<QComboBox>(*Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Auswahl->count(), 0);
    EXPECT_EQ(Auswahl->currentIndex(), -1);
    // isHidden asks for the label's own state, so it does not depend on whether its page is
    // showing.
    EXPECT_TRUE(Steuerelement<QLabel>(*Fenster, "StrafPunkteLabel")->isHidden());
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "ProgramNameLabel")->text(),
              QStringLiteral("Tessaro - Rettungssport Punkteberechnung"));
    EXPECT_TRUE(Steuerelement<QLabel>(*Fenster, "VersionLabel")
                    ->text()
                    .startsWith(QStringLiteral("Version ")));
    EXPECT_FALSE(Steuerelement<TBildFeld>(*Fenster, "ProgramIcon")->Bild().isNull());

    // No record is ever looked up: inputs change nothing.
    auto* Zeit = Steuerelement<QLineEdit>(*Fenster, "ZeitEdit");
    // From the first position, the digits 1, 3 and 5 fill minutes and seconds and step over the
    // colon, which gives 1:35,00.
    Zeit->setFocus();
    QTest::keyClick(Zeit, Qt::Key_Home);
    QTest::keyClicks(Zeit, QStringLiteral("135"));
    EXPECT_EQ(Zeit->displayText(), QStringLiteral("1:35,00"));
    // With no rows in the chooser, the Down key must have no effect.
    QTest::keyClick(Auswahl, Qt::Key_Down);
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "PunkteWLabel")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Steuerelement<QLabel>(*Fenster, "PunkteMLabel")->text(), QStringLiteral("0,00"));
    for (const char* Name : {"V1WLabel", "V1MLabel", "T1WLabel", "FormelLabel", "AKLabel"}) {
        EXPECT_TRUE(Steuerelement<QLabel>(*Fenster, Name)->text().isEmpty()) << Name;
    }
}

// Relies on the other tests having removed their side file. The window is never shown, so the 754
// rows must already be there after construction.
TEST(Seitendatei, OhneSeitendateiDieEingebauteTabelle) {
    const TTessaroMainForm Fenster;
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl")->count(), 754);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace RSFenster
