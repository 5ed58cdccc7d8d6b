// The table file that the programs read, built from the table's CSV sources.
#pragma once

#include "paket/Paket.h"
#include "table/CsvText.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace RSTabelle {

// A source that was not UTF-8, and the encoding it was read in.
struct TQuellkodierung {
    std::filesystem::path Quelle;
    TKodierung Kodierung = TKodierung::Utf8;
};

struct TTabellenquellen {
    RSPaket::TPaket Paket;
    std::vector<TQuellkodierung> NichtUtf8;
};

// The rows of the sources one after the other, as TabellenCsvAnhaengen reads them (where a source
// has no ID column the numbers run on). Throws RSPaket::TDateifehler for a source that cannot be
// read, TTabellenCsvFehler naming the source for one that is no table.
TTabellenquellen TabellenquellenLesen(std::span<const std::filesystem::path> Quellen);

struct TTabellendatei {
    std::vector<std::uint8_t> Bytes;
    std::vector<TQuellkodierung> NichtUtf8;
};

// The table file: the sources' rows in the window's order, so that loading has nothing to sort,
// and Stand, where it is not empty, as the table property STAND that names the state of the
// sources (such as "2026-12-17"). Throws as TabellenquellenLesen.
TTabellendatei TabellendateiBauen(std::span<const std::filesystem::path> Quellen,
                                  std::string_view Stand);

} // namespace RSTabelle
