// The discipline chooser's items: one per record of the window's list, in list order, each showing
// the record's long designation with the image of an individual or a team discipline. A text is
// made when the chooser asks for it, so that a long table adds next to nothing to the start.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <QAbstractListModel>
#include <QIcon>

namespace RSFenster {

class TDisziplinenModell : public QAbstractListModel {
    Q_OBJECT

public:
    // Liste must outlive the model.
    TDisziplinenModell(const RSBerechnung::TDisziplinenListe& Liste, QIcon Einzel,
                       QIcon Mannschaft);

    [[nodiscard]] int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    // The text for the display and edit roles, the image for the decoration role.
    [[nodiscard]] QVariant data(const QModelIndex& Index, int Rolle) const override;

private:
    const RSBerechnung::TDisziplinenListe& FListe;
    QIcon FEinzel;
    QIcon FMannschaft;
};

} // namespace RSFenster
