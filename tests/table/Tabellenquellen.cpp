/*
 * Reads the CSV sources named by the build into one packet, loads its rows into a sorted list of
 * disciplines and derives the row count and the range of years. The result is built on the first
 * call and shared by all later callers.
 */
#include "Tabellenquellen.h"

#include "table/DisziplinenLaden.h"
#include "table/Tabellendatei.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

namespace RSTabelleTest {

namespace {

// The build names the sources in one text, separated by "|".
std::vector<std::filesystem::path> Dateien() {
    std::vector<std::filesystem::path> Ergebnis;
    std::istringstream Liste(TESSARO_TABELLENQUELLEN);
    for (std::string Datei; std::getline(Liste, Datei, '|');) {
        Ergebnis.emplace_back(Datei);
    }
    return Ergebnis;
}

TTabellenquellen Lesen() {
    TTabellenquellen Ergebnis;
    Ergebnis.Dateien = Dateien();
    RSPaket::TPaket Paket = RSTabelle::TabellenquellenLesen(Ergebnis.Dateien).Paket;
    // Must come before the next step, which moves the packet away.
    Ergebnis.Zeilen = Paket.Zeilen.size();
    RSTabelle::DisziplinenLaden(Ergebnis.Disziplinen, std::move(Paket));
    Ergebnis.Disziplinen.Sort(RSBerechnung::DisziplinenVergleich);
    // An empty list has no first item to start from; both years then stay 0.
    if (Ergebnis.Disziplinen.Count() == 0) {
        return Ergebnis;
    }
    Ergebnis.AeltestesJahr = Ergebnis.Disziplinen.Items(0).Jahr();
    Ergebnis.NeuestesJahr = Ergebnis.AeltestesJahr;
    // Goes through every item, so the range of years does not depend on the sort order.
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
