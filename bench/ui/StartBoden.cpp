// Floor for the start measurement: the main window's controls with the same texts, fonts and
// pictures, the 754 chooser items with their images and the first results, all written from fixed
// texts: no table, no scoring, no handler. Shown and painted like the program's window.
#include "BodenEintraege.h"
#include "Startlauf.h"
#include "ui/Beschriftung.h"
#include "ui/PktMainAufbau.h"

#include <QComboBox>
#include <QLabel>

namespace {

class TBodenFenster : public TTessaroMainFormAufbau {
public:
    TBodenFenster() {
        QList<QStandardItem*> Eintraege;
        Eintraege.reserve(std::size(BodenEintraege));
        for (const auto& [Text, Einzeldisziplin] : BodenEintraege) {
            Eintraege.append(
                AuswahlEintrag(QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size())),
                               Einzeldisziplin));
        }
        AuswahlFuellen(Eintraege);
        DisziplinenAuswahl->setCurrentIndex(0);

        // The first discipline at 0:00,00 and without penalty points.
        TextSetzen(PunkteWLabel, QStringLiteral("2.534,00"));
        TextSetzen(PunkteMLabel, QStringLiteral("2.534,00"));
        TextSetzen(FormelLabel, QStringLiteral("<quadratisch-lineare Berechnungsformel>"));
        TextSetzen(V1WLabel, QStringLiteral("31,90"));
        TextSetzen(V1MLabel, QStringLiteral("30,52"));
        TextSetzen(T1WLabel, QStringLiteral("0:31,90"));
        TextSetzen(T1MLabel, QStringLiteral("0:30,52"));
        TextSetzen(V1InfoLabel, QStringLiteral("REC-Werte"));
        TextSetzen(AKLabel, QStringLiteral("AK 12"));
        TextSetzen(StrafPunkteLabel, QString());
        StrafPunkteLabel->hide();
        InfoseiteFuellen(QStringLiteral("2014.0"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    return BisZurErstenMalung<TBodenFenster>(argc, argv);
}
