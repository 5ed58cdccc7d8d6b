// The window with a table file named on its command line: that file instead of the side file,
// read by the same loader.
#include "Fenster.h"
#include "Tabellenquellen.h"
#include "scoring/Ergebnis.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace RSFenster {
namespace {

// Every row of the sources, the newest year's first discipline chosen with its results.
TEST(Tabellendatei, FensterZeigtDieTabelleAllerJahre) {
    const RSBerechnung::TDisziplinenListe& Quellen = RSTabelleTest::Tabellenquellen().Disziplinen;
    const TTessaroMainForm Fenster(QStringLiteral(TESSARO_TABELLENDATEI));
    const auto* Auswahl = Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl");
    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    ASSERT_EQ(static_cast<std::size_t>(Auswahl->count()), RSTabelleTest::Tabellenquellen().Zeilen);
    EXPECT_EQ(Auswahl->currentIndex(), 0);
    EXPECT_EQ(Auswahl->currentText(),
              QString::fromStdU16String(Quellen.Items(0).BezeichnungLang()));
    EXPECT_EQ(Auswahl->itemText(Auswahl->count() - 1),
              QString::fromStdU16String(Quellen.Items(Quellen.Count() - 1).BezeichnungLang()));
    const RSBerechnung::TErgebnis Erste = RSBerechnung::ErgebnisBerechnen(Quellen.Items(0), 0, 0);
    EXPECT_EQ(Steuerelement<QLabel>(Fenster, "T1WLabel")->text(),
              QString::fromStdU16String(Erste.ZeitV1W));
    EXPECT_EQ(Steuerelement<QLabel>(Fenster, "T1MLabel")->text(),
              QString::fromStdU16String(Erste.ZeitV1M));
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
