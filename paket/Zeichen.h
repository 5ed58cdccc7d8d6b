// Small text helpers that every layer from the packet up shares: the UTF-8 byte order mark, ASCII
// letter case, which column names and short codes such as "w" or "DQ" ignore, and control
// characters, which a message must not hand to a terminal.
#pragma once

#include <algorithm>
#include <array>
#include <string>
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

// The text with every control character written out, so that a message that quotes input cannot
// move the cursor or change the colours of a terminal: "\r", "\n", "\t", "\x1b"; DEL and the C1
// controls of UTF-8 (U+0080 to U+009F, such as the single-byte CSI) as "\x7f" and "\u009b".
inline std::string SteuerzeichenMaskiert(std::string_view Text) {
    constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string Ergebnis;
    Ergebnis.reserve(Text.size());
    for (std::size_t Stelle = 0; Stelle < Text.size(); ++Stelle) {
        const auto Byte = static_cast<unsigned char>(Text[Stelle]);
        const auto Folgebyte =
            Stelle + 1 < Text.size() ? static_cast<unsigned char>(Text[Stelle + 1]) : 0U;
        if (Byte == '\r' || Byte == '\n' || Byte == '\t') {
            Ergebnis += Byte == '\r' ? "\\r" : Byte == '\n' ? "\\n" : "\\t";
        } else if (Byte < 0x20 || Byte == 0x7F) {
            Ergebnis += {'\\', 'x', Hex[Byte >> 4U], Hex[Byte & 0x0FU]};
        } else if (Byte == 0xC2 && Folgebyte >= 0x80 && Folgebyte <= 0x9F) {
            Ergebnis += {'\\', 'u', '0', '0', Hex[Folgebyte >> 4U], Hex[Folgebyte & 0x0FU]};
            ++Stelle;
        } else {
            Ergebnis += static_cast<char>(Byte);
        }
    }
    return Ergebnis;
}

// A file name or other text in German quotes, its control characters written out.
inline std::string Angefuehrt(std::string_view Text) {
    return "„" + SteuerzeichenMaskiert(Text) + "“";
}

} // namespace RSPaket
