// The one CSV tokenizer: RFC 4180 records read straight from the text's bytes, each with its exact
// bytes, its line break and its line, so that a caller can copy it unchanged or name the place of
// a fault. The tokenizer never fails; what counts as an error is the caller's decision.
//
// - Separator: ';' or ',', whichever occurs more often outside quotes in the first record; ';' on
//   a tie, also when neither occurs; a tab where the first record has tabs and neither of the
//   others, as "Unicode text" exports write it (TrennzeichenErkennen).
// - A record ends at "\r\n", at "\n", at a lone "\r" (old Macintosh exports; spreadsheets end a
//   line there too) or at the end of the text. An empty line is a record of one empty field.
// - A record keeps at most CsvHoechstFelder fields; the further ones are read past and counted,
//   so that a line of millions of separators costs no more memory than its bytes.
// - A field that starts with '"' is quoted: it may hold separators, line breaks and doubled
//   quotes. Text between its closing quote and the next separator is kept as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RSTabelle {

// More columns than any table source or result list has.
inline constexpr std::size_t CsvHoechstFelder = 1000;

struct TCsvFeld {
    std::string Text;      // decoded: quotes removed, doubled quotes made single
    std::size_t Zeile = 0; // physical line, from 1, where the field starts
};

// A field by its number from 1, and a physical line.
struct TCsvStelle {
    std::size_t Feldnummer = 0;
    std::size_t Zeile = 0;
};

struct TCsvDatensatz {
    std::string_view Roh;                   // the record's bytes without its line break
    std::string_view Zeilenende;            // "\r\n", "\n", "\r", or empty at the end of the text
    std::size_t Zeile = 0;                  // physical line where the record starts
    std::size_t LetzteZeile = 0;            // physical line of its last byte
    std::vector<TCsvFeld> Felder;           // the first CsvHoechstFelder fields
    std::size_t Feldanzahl = 0;             // all fields, also those beyond CsvHoechstFelder
    bool OffenesAnfuehrungszeichen = false; // the last field's quote runs to the end of the text
    // The first closing quote that more text follows before the separator, and its line.
    std::optional<TCsvStelle> TextNachAnfuehrung;
};

char TrennzeichenErkennen(std::string_view Text);

// A field's text without the blanks and tabs around it.
std::string_view OhneLeerraum(std::string_view Text);

class TCsvLeser {
public:
    TCsvLeser(std::string_view Text, char Trennzeichen);

    // Fills Datensatz with the next record; false at the end of the text.
    bool Naechster(TCsvDatensatz& Datensatz);

private:
    void QuotiertesFeldLesen(TCsvDatensatz& Datensatz, std::string& Feld);
    void UnquotiertesFeldLesen(std::string& Feld);
    [[nodiscard]] bool AmZeilenende() const;
    [[nodiscard]] std::size_t ZeilenendeLaenge(std::size_t Stelle) const;

    std::string_view FText;
    char FTrennzeichen;
    std::size_t FPosition = 0;
    std::size_t FZeile = 1;
    TCsvFeld FUeberzaehlig; // where fields beyond CsvHoechstFelder are read
};

} // namespace RSTabelle
