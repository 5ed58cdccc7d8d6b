/*
 * Builds a second packet from the columns, the properties and the current rows of the first, which
 * stays untouched.
 */
#include "table/AktuelleZeilen.h"

#include "table/TabellenLayout.h"

#include <algorithm>
#include <iterator>

namespace RSTabelle {

RSPaket::TPaket AktuelleZeilen(const RSPaket::TPaket& Paket) {
    RSPaket::TPaket Ergebnis;
    Ergebnis.Spalten = Paket.Spalten;
    std::copy_if(Paket.Eigenschaften.begin(), Paket.Eigenschaften.end(),
                 std::back_inserter(Ergebnis.Eigenschaften),
                 [](const RSPaket::TEigenschaft& Eigenschaft) {
                     // The log tells of edits that the copy no longer holds; all other properties
                     // are kept.
                     return !SpaltennamenGleich(Eigenschaft.Name, "CHANGE_LOG");
                 });
    for (const RSPaket::TZeile& Zeile : Paket.Zeilen) {
        if (RSPaket::IstAktuell(Zeile.Status)) {
            // Status 0 replaces the row's own, so an edited row no longer counts as edited.
            Ergebnis.Zeilen.push_back({0, Zeile.Werte});
        }
    }
    return Ergebnis;
}

} // namespace RSTabelle
