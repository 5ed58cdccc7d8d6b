// The rows of a table in the order the window lists its disciplines.
#pragma once

#include "paket/Paket.h"

namespace RSTabelle {

// Orders the rows of a packet in the table layout (as TabellenCsvLesen makes it) as the window
// lists them, so that the loader finds them in order and has nothing to sort. Rows whose order
// keys are equal keep their order; a value that is not the column's usual kind counts as 0 or
// empty, which at worst leaves the loader some sorting to do.
void ZeilenInFensterfolge(TPaket& Paket);

} // namespace RSTabelle
