// The ranked list in the output formats that every front end offers: CSV for spreadsheets and
// the printable document for the PDF writer (the JSON is RSJson::RanglisteJson).
#pragma once

#include "ranking/Rangliste.h"
#include "ranking/druck/Druckdokument.h"

#include <string>

namespace RSRangliste {

// "RW2014 -E- AK 12 – weiblich"
std::string Blocktitel(const TWertungsblock& Block);

// Semicolons, decimal comma, UTF-8 with byte order mark: per group and gender a title line, a
// header line and one line per competitor, blank lines between the blocks, and at the end the
// rows not ranked.
std::string RanglisteCsv(const TRangliste& Rangliste);

// Per group and gender a section with its count of disciplines, then the rows not ranked. The
// caller adds the program's name and the small print.
RSDruck::TDruckdokument RanglisteDruck(const TRangliste& Rangliste, const std::string& Titel);

} // namespace RSRangliste
