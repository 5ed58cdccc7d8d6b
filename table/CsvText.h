// The text of a CSV file as spreadsheets save it, for the CSV readers, which read UTF-8:
// - "CSV UTF-8": UTF-8, with or without byte order mark;
// - "CSV (Trennzeichen-getrennt)" of a German Windows: Windows-1252, taken for a text that is not
//   valid UTF-8 (a text in Windows-1252 with umlauts almost never is);
// - "CSV" of Excel for Mac (also "CSV (Macintosh)"): Mac Roman with lines ended by a lone CR,
//   taken for a text that is not valid UTF-8 and has line ends but no LF;
// - "Unicode-Text": UTF-16 with byte order mark, little or big endian (tab-separated).
// A writer that hands back what it read (rspunkte wertung) encodes its UTF-8 the same way again.
#pragma once

#include <string>
#include <string_view>

namespace RSTabelle {

enum class TKodierung { Utf8, Windows1252, MacRoman, Utf16LE, Utf16BE };

// What the user is told of a text read in Kodierung, after the file's name: "ist kein gültiges
// UTF-8 …" for the encodings guessed; empty for those that say what they are.
std::string_view KodierungsHinweis(TKodierung Kodierung);

class TCsvText {
public:
    // Bytes must outlive the object where they are UTF-8.
    explicit TCsvText(std::string_view Bytes);
    TCsvText(const TCsvText&) = delete;
    TCsvText& operator=(const TCsvText&) = delete;
    TCsvText(TCsvText&&) = delete;
    TCsvText& operator=(TCsvText&&) = delete;
    ~TCsvText() = default;

    [[nodiscard]] TKodierung Kodierung() const { return FKodierung; }
    // UTF-8 without byte order mark.
    [[nodiscard]] std::string_view Text() const { return FText; }

    // UTF-8 text in the encoding and with the byte order mark the bytes came in. Bytes read as
    // Windows-1252 or Mac Roman come back unchanged; so does UTF-16 without lone surrogates.
    [[nodiscard]] std::string InEingabekodierung(std::string Utf8) const;

private:
    TKodierung FKodierung = TKodierung::Utf8;
    bool FMitBom = false;
    std::string FUmgewandelt;
    std::string_view FText;
};

} // namespace RSTabelle
