// Turns the discipline table (side file beside the executable, else the built-in packet)
// into discipline records.
#pragma once

#include "paket/Paket.h"
#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace RSTabelle {

// The executable's path with its extension replaced by ".cds" (appended when it has none).
std::filesystem::path SeitendateiPfad(const std::filesystem::path& Programmpfad);

// Whether the loader reads this file rather than the built-in table: a regular file (links
// followed); a directory or a missing file does not count.
bool TabellendateiVorhanden(const std::filesystem::path& Datei);

// Appends one record per current row to Liste. An empty Dateiname means the side file of
// Programmpfad. The named file is read when it exists (links followed, directories do not count),
// otherwise the built-in table. Throws TDatenmengenFehler; Liste then keeps what it held.
void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste,
                      const std::filesystem::path& Dateiname,
                      const std::filesystem::path& Programmpfad);

// The same from a packet already at hand, for callers without files: read from Bytes (throws
// TPaketFehler with the reader's reason), or given as Paket. Throws TDatenmengenFehler for a
// missing column; Liste then keeps what it held.
void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste, std::span<const std::uint8_t> Bytes);
void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste, RSPaket::TPaket Paket);

} // namespace RSTabelle
