#include "Tabellenquellen.h"

#include "table/DisziplinenLaden.h"
#include "table/Tabellendatei.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace RSTabelleTest {

namespace {

TTabellenquellen Lesen() {
    const std::array<std::filesystem::path, 2> Quellen{TESSARO_TABELLE_CSV,
                                                       TESSARO_TABELLE_AB_2015_CSV};
    RSPaket::TPaket Paket = RSTabelle::TabellenquellenLesen(Quellen);
    TTabellenquellen Ergebnis;
    Ergebnis.Zeilen = Paket.Zeilen.size();
    RSTabelle::DisziplinenLaden(Ergebnis.Disziplinen, std::move(Paket));
    Ergebnis.Disziplinen.Sort(RSBerechnung::DisziplinenVergleich);
    if (Ergebnis.Disziplinen.Count() == 0) {
        return Ergebnis;
    }
    Ergebnis.AeltestesJahr = Ergebnis.Disziplinen.Items(0).Jahr();
    Ergebnis.NeuestesJahr = Ergebnis.AeltestesJahr;
    for (int Index = 0; Index < Ergebnis.Disziplinen.Count(); ++Index) {
        const std::int32_t Jahr = Ergebnis.Disziplinen.Items(Index).Jahr();
        Ergebnis.AeltestesJahr = std::min(Ergebnis.AeltestesJahr, Jahr);
        Ergebnis.NeuestesJahr = std::max(Ergebnis.NeuestesJahr, Jahr);
    }
    return Ergebnis;
}

} // namespace

const TTabellenquellen& Tabellenquellen() {
    static const TTabellenquellen Quellen = Lesen();
    return Quellen;
}

} // namespace RSTabelleTest
