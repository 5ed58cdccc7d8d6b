#include "table/CsvFeld.h"

namespace RSTabelle {

std::string CsvFeld(std::string_view Text, char Trennzeichen) {
    if (Text.find_first_of(std::string{Trennzeichen, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(Text);
    }
    std::string Zitat = "\"";
    for (const char Zeichen : Text) {
        Zitat += Zeichen == '"' ? "\"\"" : std::string(1, Zeichen);
    }
    return Zitat + '"';
}

} // namespace RSTabelle
