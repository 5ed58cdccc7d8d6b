// Breaches of the discipline table's invariants that the window itself never checks.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <string>
#include <vector>

namespace RSKommandozeile {

// One German line per breach: records sharing year, category, individual/team and sort number
// (the window's order then depends on the load order), a method outside 0 to 4, and a method
// 1, 2 or 4 whose formula text is not the one that belongs to it. Liste must be sorted with
// DisziplinenVergleich.
std::vector<std::string> InvariantenVerletzungen(const RSDisziplinen::TDisziplinenListe& Liste);

} // namespace RSKommandozeile
