// What the table file holds according to its CSV sources (table/disziplinen.csv and
// table/disziplinen-ab-2015.csv), read with the project's own reader: tests of every front end
// compare with it, so that a new year or new rows in the sources need no edit in them.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstddef>
#include <cstdint>

namespace RSTabelleTest {

struct TTabellenquellen {
    std::size_t Zeilen = 0; // data rows of both sources, one discipline each
    std::int32_t AeltestesJahr = 0;
    std::int32_t NeuestesJahr = 0;
    RSBerechnung::TDisziplinenListe Disziplinen; // in the window's order
};

// Read once.
const TTabellenquellen& Tabellenquellen();

} // namespace RSTabelleTest
