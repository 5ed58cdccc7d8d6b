// Splits CSV text into records and fields (RFC 4180 quoting), remembering the line of each field.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace RSTabelle {

struct TCsvFeld {
    std::string Text;
    int Zeile = 0; // line of the text on which the field starts, from 1
};

using TCsvDatensatz = std::vector<TCsvFeld>;

// Malformed quoting; Zeile and Feldnummer (from 1) say where.
class TCsvFormatFehler : public std::runtime_error {
public:
    TCsvFormatFehler(int Zeile, int Feldnummer, const std::string& Meldung);
    int Zeile;
    int Feldnummer;
};

// ',' or ';', whichever comes first in the first line; ',' when neither does.
char CsvTrennzeichen(std::string_view Text);

// Lines end in LF or CRLF; empty lines are skipped. A quoted field may hold separators, line
// breaks and doubled quotes. Records are read one at a time so that a caller can name the
// columns of a faulty field from the header it has already read.
class TCsvLeser {
public:
    TCsvLeser(std::string_view Text, char Trenner);
    // Empty at the end of the text. Throws TCsvFormatFehler.
    std::optional<TCsvDatensatz> Naechster();

private:
    TCsvDatensatz DatensatzLesen();
    TCsvFeld FeldLesen(int Feldnummer);
    std::string ZitatLesen(int Feldnummer);
    void ZitatEndePruefen(int Feldnummer);
    [[nodiscard]] bool IstFeldende(char Zeichen) const;

    std::string_view FText;
    char FTrenner;
    std::size_t FPos = 0;
    int FZeile = 1;
};

} // namespace RSTabelle
