// When two rows of a result list name the same competitor: spreadsheets and concatenated exports
// write the same name in several byte forms that look alike.
#pragma once

#include <string>
#include <string_view>

namespace RSRangliste {

// Name or club as it is compared: in Unicode normal form C, every run of blanks (space, tab,
// no-break and the other spaces of Unicode) one space, none at either end, byte order marks
// (U+FEFF, which concatenated files leave glued to a text) removed.
std::string Vergleichsform(std::string_view Utf8);

// The Vergleichsform in lower case: two competitors whose names differ only here are worth a note.
std::string VergleichsformKlein(std::string_view Utf8);

} // namespace RSRangliste
