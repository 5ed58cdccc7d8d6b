// The ranked list in the tool's output formats: CSV for spreadsheets, JSON for other programs,
// and the printable document for the PDF writer.
#pragma once

#include "ranking/Rangliste.h"
#include "ranking/druck/Druckdokument.h"

#include <string>

namespace RSKommandozeile {

// "RW2014 -E- AK 12 – weiblich"
std::string Blocktitel(const RSRangliste::TWertungsblock& Block);

// Semicolons, decimal comma, UTF-8 with byte order mark: per group and gender a title line, a
// header line and one line per competitor, blank lines between the blocks, and at the end the
// rows not ranked.
std::string RanglisteCsv(const RSRangliste::TRangliste& Rangliste);

// An array of the blocks; points as whole hundredths. Rows not ranked follow as a last element
// shaped like a block, "wertung": "Nicht gewertet", with the rows under "nicht_gewertet".
std::string RanglisteJson(const RSRangliste::TRangliste& Rangliste);

RSDruck::TDruckdokument RanglisteDruck(const RSRangliste::TRangliste& Rangliste,
                                       const std::string& Titel);

} // namespace RSKommandozeile
