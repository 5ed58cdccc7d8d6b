// Turns the discipline table (side file beside the executable, else the built-in packet)
// into discipline records.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <filesystem>

namespace RSTabelle {

// The executable's path with its extension replaced by ".cds" (appended when it has none).
std::filesystem::path SeitendateiPfad(const std::filesystem::path& Programmpfad);

// Appends one record per current row to Liste. An empty Dateiname means the side file of
// Programmpfad. The named file is read when it exists (links followed, directories do not count),
// otherwise the built-in table. Throws TDatenmengenFehler; Liste then keeps what it held.
void DisziplinenLaden(RSDisziplinen::TDisziplinenListe& Liste,
                      const std::filesystem::path& Dateiname,
                      const std::filesystem::path& Programmpfad);

} // namespace RSTabelle
