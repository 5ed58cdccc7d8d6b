/*
 * Answers the chooser's queries straight from the referenced list, with the row number as list
 * index. No change signals are sent, so the list must keep its count and order while a view uses
 * the model.
 */
#include "ui/DisziplinenModell.h"

#include <utility>

namespace RSFenster {

TDisziplinenModell::TDisziplinenModell(const RSBerechnung::TDisziplinenListe& Liste, QIcon Einzel,
                                       QIcon Mannschaft)
    : FListe(Liste), FEinzel(std::move(Einzel)), FMannschaft(std::move(Mannschaft)) {}

int TDisziplinenModell::rowCount(const QModelIndex& Parent) const {
    // A valid parent is a row, and rows of a flat list have no children.
    return Parent.isValid() ? 0 : FListe.Count();
}

// The roles a chooser item of text and image answers; every other role is empty.
QVariant TDisziplinenModell::data(const QModelIndex& Index, int Rolle) const {
    // Stops an invalid index or a row past the end before it reaches Items.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const RSBerechnung::TDisziplin& Disziplin = FListe.Items(Index.row());
    switch (Rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdU16String(Disziplin.BezeichnungLang());
    case Qt::DecorationRole:
        return Disziplin.Einzeldisziplin() ? FEinzel : FMannschaft;
    default:
        return {};
    }
}

} // namespace RSFenster
