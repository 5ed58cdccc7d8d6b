// The built-in table as rspunkte loads it, and its disciplines by long designation.
#pragma once

#include "scoring/RSDisziplinen.h"
#include "table/TabelleLaden.h"

#include <string>

namespace RSRanglisteTest {

const RSBerechnung::TDisziplinenListe& Eingebaut();
const RSTabelle::TDisziplinenSuche& Suche();

// Fails the test when the designation is unknown.
const RSBerechnung::TDisziplin& Disziplin(const std::string& Bezeichnung);

} // namespace RSRanglisteTest
