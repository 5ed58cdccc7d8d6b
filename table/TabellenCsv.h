// The discipline table in CSV form: read into a packet in the table layout, and written back out.
#pragma once

#include "paket/Paket.h"
#include "table/CsvText.h"
#include "table/TabellenCsvFehler.h"

#include <string>
#include <string_view>

namespace RSTabelle {

// Reads CSV text (UTF-8, Windows-1252 or UTF-16 as TCsvText reads them; separator, line ends and
// quoting as TCsvLeser reads them; empty lines are skipped, an unclosed quote, text after a
// closing quote or a row of more than CsvHoechstFelder fields is an error).
// Columns are found by header name, letter case ignored; SORTNR, AK, NAME, KATEGORIE, JAHR,
// METHODE, FORMEL, OPTIONEN and VARW1 to VARM2 are required, ID defaults to the row number and
// VARW3 to VARM9 to 0, other columns are ignored. An empty number field is null. The result has
// the 27 columns of TabellenLayout.h, the table property LCID, no change log and every row
// current. Throws TTabellenCsvFehler.
RSPaket::TPaket TabellenCsvLesen(std::string_view Inhalt);

// Appends the rows of a further table source to Paket (made by TabellenCsvLesen), read the same
// way; where the source has no ID column the row count runs on, so IDs stay unique. Returns the
// encoding the source came in.
TKodierung TabellenCsvAnhaengen(RSPaket::TPaket& Paket, std::string_view Inhalt);

// The current rows of a packet that holds the table's columns (found by name, letter case
// ignored; a missing ID is written as the row number) as comma-separated UTF-8 text with a
// header line of the 27 column names. Throws TTabellenCsvFehler when another column is missing.
std::string TabellenCsvSchreiben(const RSPaket::TPaket& Paket);

} // namespace RSTabelle
