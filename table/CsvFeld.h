// One field as a CSV writer puts it: quoted, with doubled quotes, only where a reader needs it.
#pragma once

#include <string>
#include <string_view>

namespace RSTabelle {

// Text unchanged, or in quotes when it holds the separator, a quote or a line break.
std::string CsvFeld(std::string_view Text, char Trennzeichen);

} // namespace RSTabelle
