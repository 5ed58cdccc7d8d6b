// The table file that the programs read, built from the table's CSV sources.
#pragma once

#include "paket/Paket.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace RSTabelle {

// The rows of the sources one after the other, as TabellenCsvAnhaengen reads them (where a source
// has no ID column the numbers run on). Throws RSPaket::TDateifehler for a source that cannot be
// read, TTabellenCsvFehler naming the source for one that is no table.
RSPaket::TPaket TabellenquellenLesen(std::span<const std::filesystem::path> Quellen);

// The table file: the sources' rows in the window's order, so that loading has nothing to sort,
// and Stand, where it is not empty, as the table property STAND that names the state of the
// sources (such as "2026-12-17"). Throws as TabellenquellenLesen.
std::vector<std::uint8_t> TabellendateiBauen(std::span<const std::filesystem::path> Quellen,
                                             std::string_view Stand);

} // namespace RSTabelle
