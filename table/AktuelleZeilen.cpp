#include "table/AktuelleZeilen.h"

#include "table/TabellenLayout.h"

#include <algorithm>
#include <iterator>

namespace RSTabelle {

TPaket AktuelleZeilen(const TPaket& Paket) {
    TPaket Ergebnis;
    Ergebnis.Spalten = Paket.Spalten;
    std::copy_if(Paket.Eigenschaften.begin(), Paket.Eigenschaften.end(),
                 std::back_inserter(Ergebnis.Eigenschaften), [](const TEigenschaft& Eigenschaft) {
                     return !SpaltennamenGleich(Eigenschaft.Name, "CHANGE_LOG");
                 });
    for (const TZeile& Zeile : Paket.Zeilen) {
        if (IstAktuell(Zeile.Status)) {
            Ergebnis.Zeilen.push_back({0, Zeile.Werte});
        }
    }
    return Ergebnis;
}

} // namespace RSTabelle
