// Text conversions between the program's UTF-16 texts, the table's Windows-1252 bytes and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RSTabelle {

// Every one of the 256 byte values maps to a character (the five undefined ones to U+0081 etc.).
std::u16string Windows1252ZuUtf16(std::string_view Text);
// Empty when a character has no Windows-1252 form.
std::optional<std::string> Utf16ZuWindows1252(std::u16string_view Text);

// Invalid UTF-8 is replaced by U+FFFD.
std::u16string Utf8ZuUtf16(std::string_view Text);
std::string Utf16ZuUtf8(std::u16string_view Text);

} // namespace RSTabelle
