// Points tables in the tool's output formats: CSV for spreadsheets and the printable document.
#pragma once

#include "ranking/Punktetabelle.h"
#include "ranking/druck/Druckdokument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RSKommandozeile {

// A table and the group its disciplines belong to ("RW2014 -E- AK 12").
struct TGruppentabelle {
    std::string Wertung;
    RSRangliste::TPunktetabelle Tabelle;
};

// One discipline: "Punkte;Zeit weiblich;Zeit männlich" and a line per points value.
std::string EinzeltabelleCsv(const RSRangliste::TPunktetabelle& Tabelle);

// Whole age classes: per group a title line, a header line with a women's and a men's column per
// discipline, and a line per points value; blank lines between the groups.
std::string GruppentabellenCsv(const std::vector<TGruppentabelle>& Tabellen);

// Per group a table with the points at both sides and a column pair per discipline, in a type
// that can be read from a few steps away.
RSDruck::TDruckdokument PunktetabellenDruck(const std::vector<TGruppentabelle>& Tabellen,
                                            std::int32_t Strafpunkte);

} // namespace RSKommandozeile
