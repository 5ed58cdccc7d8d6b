// Small text helpers that every layer from the packet up shares: the UTF-8 byte order mark, and
// ASCII letter case, which column names and short codes such as "w" or "DQ" ignore.
#pragma once

#include <algorithm>
#include <string_view>

namespace RSPaket {

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

constexpr std::string_view OhneBom(std::string_view Text) {
    return Text.starts_with(Utf8Bom) ? Text.substr(Utf8Bom.size()) : Text;
}

// 'A' to 'Z' become 'a' to 'z'; every other character stays.
template <typename TZeichen> constexpr TZeichen AsciiKlein(TZeichen Zeichen) {
    return Zeichen >= TZeichen{'A'} && Zeichen <= TZeichen{'Z'}
               ? static_cast<TZeichen>(Zeichen - TZeichen{'A'} + TZeichen{'a'})
               : Zeichen;
}

// Equal texts where only ASCII letters may differ in case; other characters compare exactly.
constexpr bool GleichOhneGrossschreibung(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char X, char Y) { return AsciiKlein(X) == AsciiKlein(Y); });
}
constexpr bool GleichOhneGrossschreibung(std::u16string_view A, std::u16string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char16_t X, char16_t Y) { return AsciiKlein(X) == AsciiKlein(Y); });
}

} // namespace RSPaket
