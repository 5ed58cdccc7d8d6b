// The table packet that the loader would read, reduced to its current rows for writing out.
#pragma once

#include "paket/Paket.h"

#include <filesystem>

namespace RSKommandozeile {

// The named file, which must exist, else the built-in packet; the same choice as
// DisziplinenLadenSortiert. Throws TEingabeFehler with the reader's own message.
RSTabelle::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei);

// The current rows only, each stored as plain unchanged row, and no change log: what the
// loader sees, without the history of edits.
RSTabelle::TPaket AktuelleZeilen(const RSTabelle::TPaket& Paket);

} // namespace RSKommandozeile
