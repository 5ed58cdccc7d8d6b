// The table packet that the loader would read.
#pragma once

#include "paket/Paket.h"

#include <filesystem>

namespace RSKommandozeile {

// The named file, which must exist, else the built-in packet; the same choice as
// DisziplinenLadenSortiert. Throws TTabellenFehler for a missing file and TEingabeFehler with
// the reader's own message, or saying that memory ran out.
RSPaket::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei);

// The same packet's stored and current rows, counted without holding every row.
RSPaket::TZeilenzahlen TabellenZeilenZaehlen(const std::filesystem::path& Tabellendatei);

} // namespace RSKommandozeile
