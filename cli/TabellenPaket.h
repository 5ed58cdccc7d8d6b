// The table packet that the loader would read, read whole or step by step for its check.
#pragma once

#include "paket/Paket.h"
#include "table/TabellePruefen.h"

#include <filesystem>

namespace RSKommandozeile {

// The named file, which must exist, else the built-in packet; the same choice as
// DisziplinenLadenSortiert. Throws TTabellenFehler for a missing file and TEingabeFehler with
// the reader's own message, or saying that memory ran out.
RSPaket::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei);

// The same file read step by step as "tabelle pruefen" reports it (TabelleBefunden), with the
// same errors.
RSTabelle::TTabellenbefund TabellendateiBefunden(const std::filesystem::path& Tabellendatei);

} // namespace RSKommandozeile
