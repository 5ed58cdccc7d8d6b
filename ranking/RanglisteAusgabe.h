// The ranked list in the output formats that every front end offers: CSV for spreadsheets and
// the printable document for the PDF writer (the JSON is RSJson::RanglisteJson).
#pragma once

#include "ranking/Rangliste.h"
#include "ranking/druck/Druckdokument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RSRangliste {

// "RW2014 -E- AK 12 – weiblich"
std::string Blocktitel(const TWertungsblock& Block);

// How an output format writes points: "1234,56" for spreadsheets, "1.234,56" in print.
using TZahltext = std::string (*)(std::int32_t Hundertstel);

enum class TBlockspalte { Platz, Name, Gliederung, Disziplin, Hlw, Summe, Bemerkung };

// A block as every output format shows it: Platz ("–" without a place), Name ("(gemischt)" after a
// mixed team), Gliederung, a column per discipline ("DQ", "n.a." or the points), HLW where a
// competitor has it, Summe, and Bemerkung (why there is no place) where a competitor has no place.
struct TBlocktabelle {
    std::vector<TBlockspalte> Arten;
    std::vector<std::string> Kopf;
    std::vector<std::vector<std::string>> Zeilen;
};
TBlocktabelle BlockTabelle(const TWertungsblock& Block, TZahltext Zahltext);

// Semicolons, decimal comma, UTF-8 with byte order mark: per group and gender a title line, a
// header line and one line per competitor, blank lines between the blocks, and at the end the
// rows not ranked.
std::string RanglisteCsv(const TRangliste& Rangliste);

// Per group and gender a section with its count of disciplines, then the rows not ranked. The
// caller adds the program's name and the small print.
RSDruck::TDruckdokument RanglisteDruck(const TRangliste& Rangliste, const std::string& Titel);

} // namespace RSRangliste
