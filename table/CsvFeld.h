// One field as a CSV writer puts it: quoted, with doubled quotes, only where a reader needs it.
#pragma once

#include <string>
#include <string_view>

namespace RSTabelle {

// Text unchanged, or in quotes when it holds the separator, a quote or a line break.
std::string CsvFeld(std::string_view Text, char Trennzeichen);

// Whether a spreadsheet would take the cell for a formula: it starts with "=", "+", "-", "@", a tab
// or a carriage return and is no plain number (such as "-6" or "+2,5").
bool SiehtAusWieFormel(std::string_view Text);

// As CsvFeld, but a cell that would be a formula gets a leading apostrophe, so that a list passed
// on cannot run anything in the spreadsheet that opens it (OWASP "CSV injection", CWE-1236).
std::string CsvFeldOhneFormel(std::string_view Text, char Trennzeichen);

} // namespace RSTabelle
