// Text conversions between the program's UTF-16 texts, the table's Windows-1252 bytes and UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace RSPaket {

// Every one of the 256 byte values maps to a character (the five undefined ones to U+0081 etc.).
std::u16string Windows1252ZuUtf16(std::string_view Text);
// Empty when a character has no Windows-1252 form.
std::optional<std::string> Utf16ZuWindows1252(std::u16string_view Text);

// Invalid UTF-8 is replaced by U+FFFD.
std::u16string Utf8ZuUtf16(std::string_view Text);
std::string Utf16ZuUtf8(std::u16string_view Text);
// Code points from 0 to U+10FFFF, each written as it is.
std::string Utf32ZuUtf8(std::u32string_view Text);

// Text as files hold it, for readers of what spreadsheets write.
bool IstUtf8(std::string_view Text);
std::string Windows1252ZuUtf8(std::string_view Text);
// Empty when a character has no Windows-1252 form.
std::optional<std::string> Utf8ZuWindows1252(std::string_view Text);
// Mac Roman, as Excel for Mac writes CSV; empty when a character has no Mac Roman form.
std::string MacRomanZuUtf8(std::string_view Text);
std::optional<std::string> Utf8ZuMacRoman(std::string_view Text);
// UTF-16 bytes without byte order mark, little or big endian (GrossesEnde); a lone surrogate and
// an odd last byte read as U+FFFD.
std::string Utf16BytesZuUtf8(std::string_view Bytes, bool GrossesEnde);
std::string Utf8ZuUtf16Bytes(std::string_view Text, bool GrossesEnde);

// The pieces of the conversions, for writers that encode while they write (the JSON answers).

// The character of UTF-8 that starts at Stelle: its code point and the bytes it takes; a broken
// sequence reads as U+FFFD standing for its longest valid start (Gueltig false).
struct TUtf8Zeichen {
    char32_t Codepunkt;
    std::size_t Laenge;
    bool Gueltig;
};
TUtf8Zeichen Utf8ZeichenLesen(std::string_view Text, std::size_t Stelle);

// The code point at Stelle of a UTF-16 text, moving Stelle past it; a lone surrogate reads as
// U+FFFD.
char32_t Utf16ZeichenLesen(std::u16string_view Text, std::size_t& Stelle);

// Codepunkt as UTF-8 at Ziel (up to four bytes); returns the end.
char* Utf8Schreiben(char* Ziel, char32_t Codepunkt);

} // namespace RSPaket
