/*
 * Loads the discipline table once, on first use, and shares it and one search over it among the
 * tests, so that the address of a discipline found twice is the same and can be compared.
 */
#include "Eingebaut.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace RSRanglisteTest {

const RSBerechnung::TDisziplinenListe& Eingebaut() {
    static const RSBerechnung::TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert({});
    return Liste;
}

const RSTabelle::TDisziplinenSuche& Suche() {
    static const RSTabelle::TDisziplinenSuche Gesucht(Eingebaut());
    return Gesucht;
}

const RSBerechnung::TDisziplin& Disziplin(const std::string& Bezeichnung) {
    const RSBerechnung::TDisziplin* Gefunden = Suche().Finden(Bezeichnung);
    if (Gefunden == nullptr) {
        throw std::invalid_argument("keine Disziplin " + Bezeichnung);
    }
    return *Gefunden;
}

} // namespace RSRanglisteTest
