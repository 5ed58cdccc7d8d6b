// A table packet reduced to what the loader sees, for writing it out again.
#pragma once

#include "paket/Paket.h"

namespace RSTabelle {

// The current rows only, each stored as plain unchanged row, and no change log: what the
// loader sees, without the history of edits.
RSPaket::TPaket AktuelleZeilen(const RSPaket::TPaket& Paket);

} // namespace RSTabelle
