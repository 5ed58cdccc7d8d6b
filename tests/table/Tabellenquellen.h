// What the table file holds according to its CSV sources (TESSARO_TABELLENQUELLEN of
// table/CMakeLists.txt), read with the project's own reader: tests of every program that shows the
// table file compare with it, so that a new year or new rows in the sources need no edit in them.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace RSTabelleTest {

struct TTabellenquellen {
    std::vector<std::filesystem::path> Dateien; // in the order the build reads them
    std::size_t Zeilen = 0;                     // their data rows, one discipline each
    std::int32_t AeltestesJahr = 0;
    std::int32_t NeuestesJahr = 0;
    RSBerechnung::TDisziplinenListe Disziplinen; // in the window's order
};

// Read once.
const TTabellenquellen& Tabellenquellen();

} // namespace RSTabelleTest
