// Breaches of the discipline table's invariants that the window itself never checks.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <string>
#include <vector>

namespace RSTabelle {

// One German line per breach: records sharing year, category, individual/team and sort number
// (the window's order then depends on the load order), an unknown method, and a method whose
// formula text is not the one that belongs to it. Liste must be sorted with DisziplinenVergleich.
std::vector<std::string> InvariantenVerletzungen(const RSBerechnung::TDisziplinenListe& Liste);

} // namespace RSTabelle
