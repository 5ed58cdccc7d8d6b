// The table packet that the loader would read, reduced to its current rows for writing out.
#pragma once

#include "table/Paket.h"

#include <filesystem>

namespace RSKommandozeile {

// The named file, else the side file beside the executable when it exists, else the built-in
// packet; the same choice the loader makes. Throws TEingabeFehler with the reader's own message.
RSTabelle::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei,
                                     const std::filesystem::path& Programmpfad);

// The current rows only, each stored as plain unchanged row, and no change log: what the
// loader sees, without the history of edits.
RSTabelle::TPaket AktuelleZeilen(const RSTabelle::TPaket& Paket);

} // namespace RSKommandozeile
