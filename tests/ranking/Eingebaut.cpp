#include "Eingebaut.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace RSRanglisteTest {

const RSDisziplinen::TDisziplinenListe& Eingebaut() {
    static const RSDisziplinen::TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert({});
    return Liste;
}

const RSTabelle::TDisziplinenSuche& Suche() {
    static const RSTabelle::TDisziplinenSuche Gesucht(Eingebaut());
    return Gesucht;
}

const RSDisziplinen::TDisziplin& Disziplin(const std::string& Bezeichnung) {
    const RSDisziplinen::TDisziplin* Gefunden = Suche().Finden(Bezeichnung);
    if (Gefunden == nullptr) {
        throw std::invalid_argument("keine Disziplin " + Bezeichnung);
    }
    return *Gefunden;
}

} // namespace RSRanglisteTest
