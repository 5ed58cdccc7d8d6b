// RFC 4180 records read straight from the file's bytes, remembering where each record stands so
// that it can be copied unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace RSKommandozeile {

struct TCsvDatensatz {
    std::string_view Roh;                   // the record's bytes without its line break
    std::string_view Zeilenende;            // "\r\n", "\n", or empty at the end of the text
    std::size_t Zeile = 0;                  // physical line, from 1, where the record starts
    std::vector<std::string> Felder;        // decoded: quotes removed, doubled quotes made single
    bool OffenesAnfuehrungszeichen = false; // a quoted field ran to the end of the text
};

// ';' or ',', whichever occurs more often outside quotes in the first record; ';' on a tie.
char TrennzeichenErkennen(std::string_view Text);

class TCsvLeser {
public:
    TCsvLeser(std::string_view Text, char Trennzeichen);

    // Fills Datensatz with the next record; false at the end of the text.
    bool Naechster(TCsvDatensatz& Datensatz);

private:
    void QuotiertesFeldLesen(std::string& Feld);
    void UnquotiertesFeldLesen(std::string& Feld);
    [[nodiscard]] bool AmZeilenende() const;

    std::string_view FText;
    char FTrennzeichen;
    std::size_t FPosition = 0;
    std::size_t FZeile = 1;
    bool FOffen = false;
};

} // namespace RSKommandozeile
