/*
 * Writes single CSV cells: the formula check decides on an apostrophe first, then the quoting runs
 * over the result.
 */
#include "table/CsvFeld.h"

#include <algorithm>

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

namespace {

bool IstZiffer(char Zeichen) {
    return Zeichen >= '0' && Zeichen <= '9';
}

// An optional sign, digits, and optionally a decimal point or comma with more digits.
bool IstZahl(std::string_view Text) {
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Text.remove_prefix(1);
    }
    const std::size_t Komma = Text.find_first_of(".,");
    const std::string_view Ganz = Text.substr(0, Komma);
    // Without a separator the fraction counts as "0", so "-6" is a number, while "-6," has an
    // empty fraction and is none.
    const std::string_view Bruch = Komma == std::string_view::npos ? "0" : Text.substr(Komma + 1);
    return !Ganz.empty() && !Bruch.empty() && std::all_of(Ganz.begin(), Ganz.end(), IstZiffer) &&
           std::all_of(Bruch.begin(), Bruch.end(), IstZiffer);
}

} // namespace

bool SiehtAusWieFormel(std::string_view Text) {
    // The number test keeps negative values such as "-2,5" free of an apostrophe, which would turn
    // them into text.
    return !Text.empty() &&
           std::string_view("=+-@\t\r").find(Text.front()) != std::string_view::npos &&
           !IstZahl(Text);
}

std::string CsvFeldOhneFormel(std::string_view Text, char Trennzeichen) {
    // The apostrophe goes in before quoting and so lands inside the quotes: =A;B with separator
    // ';' becomes "'=A;B".
    return SiehtAusWieFormel(Text) ? CsvFeld("'" + std::string(Text), Trennzeichen)
                                   : CsvFeld(Text, Trennzeichen);
}

} // namespace RSTabelle
