// The rows of a table in the order the window lists its disciplines.
#pragma once

#include "paket/Paket.h"

namespace RSTabelle {

// Orders the rows of a packet in the table layout (as TabellenCsvLesen makes it, every row
// current) as the window lists them, so that the loader finds them in order and has nothing to
// sort. Rows whose order keys are equal keep their order. Throws TDatenmengenFehler when a column
// of the order is missing.
void ZeilenInFensterfolge(RSPaket::TPaket& Paket);

} // namespace RSTabelle
