// The window with a table file named on its command line: that file instead of the side file,
// read by the same loader.
#include "Fenster.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace RSFenster {
namespace {

TEST(Tabellendatei, FensterZeigtDieTabelle1988Bis2026) {
    const TTessaroMainForm Fenster(QStringLiteral(TESSARO_TABELLENDATEI));
    const auto* Auswahl = Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    ASSERT_EQ(Auswahl->count(), 2118);
    EXPECT_EQ(Auswahl->currentIndex(), 0);
    EXPECT_EQ(Auswahl->currentText(), QStringLiteral("RW2026 -E- AK 12 * 50m Hindernisschwimmen"));
    EXPECT_EQ(Auswahl->itemText(2117), QStringLiteral("RW1988 -M- 3x50m Rettungsstaffel"));
    EXPECT_EQ(Steuerelement<QLabel>(Fenster, "T1WLabel")->text(), QStringLiteral("0:31,03"));
    EXPECT_EQ(Steuerelement<QLabel>(Fenster, "T1MLabel")->text(), QStringLiteral("0:30,02"));
}

// The loader's rule: a name without a file behind it means the built-in table.
TEST(Tabellendatei, FehlendeDateiGibtDieEingebauteTabelle) {
    const TTessaroMainForm Fenster(QStringLiteral("/gibt/es/nicht.cds"));
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    const auto* Auswahl = Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Auswahl->count(), 754);
    EXPECT_EQ(Auswahl->currentText(), QStringLiteral("RW2014 -E- AK 12 * 50m Hindernisschwimmen"));
}

} // namespace
} // namespace RSFenster
