// Floor for the start measurement: the main window's controls with the same texts, fonts and
// pictures, the 754 chooser items with their images and the first results, all written from fixed
// texts: no table, no scoring, no handler. Shown and painted like the program's window.
#include "BodenEintraege.h"
#include "Startlauf.h"
#include "ui/Beschriftung.h"
#include "ui/Bilder.h"
#include "ui/PktMainAufbau.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QLabel>

namespace RSFenster {
namespace {

// The chooser's items made when asked for, as the window's model does, from the fixed texts.
class TBodenModell : public QAbstractListModel {
public:
    TBodenModell(QIcon Einzel, QIcon Mannschaft)
        : FEinzel(std::move(Einzel)), FMannschaft(std::move(Mannschaft)) {}

    [[nodiscard]] int rowCount(const QModelIndex& Parent = QModelIndex()) const override {
        return Parent.isValid() ? 0 : static_cast<int>(std::size(BodenEintraege));
    }

    [[nodiscard]] QVariant data(const QModelIndex& Index, int Rolle) const override {
        if (!checkIndex(Index,
                        CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        const auto& [Text, Einzeldisziplin] = BodenEintraege[Index.row()];
        switch (Rolle) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
        case Qt::DecorationRole:
            return Einzeldisziplin ? FEinzel : FMannschaft;
        default:
            return {};
        }
    }

private:
    QIcon FEinzel;
    QIcon FMannschaft;
};

class TBodenFenster : public TTessaroMainFormAufbau {
public:
    TBodenFenster()
        : FModell(ImageList1->Bild(ListenBild::Person), ImageList1->Bild(ListenBild::Personen)) {
        DisziplinenAuswahl->setModel(&FModell);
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

private:
    TBodenModell FModell;
};

} // namespace
} // namespace RSFenster

int main(int argc, char* argv[]) {
    return BisZurErstenMalung<RSFenster::TBodenFenster>(argc, argv);
}
