#include "paket/Textkodierung.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace RSPaket {

namespace {

// Characters of the bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined keep
// their C1 control character, so that every byte round-trips.
constexpr std::array<char16_t, 32> Obere = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of every byte, so that converting a text takes one look-up per byte.
constexpr std::array<char16_t, 256> ZeichenVonByte = [] {
    std::array<char16_t, 256> Zeichen{};
    for (std::size_t Byte = 0; Byte < Zeichen.size(); ++Byte) {
        Zeichen[Byte] =
            Byte >= 0x80 && Byte < 0xA0 ? Obere[Byte - 0x80] : static_cast<char16_t>(Byte);
    }
    return Zeichen;
}();

constexpr char16_t Ersatz = 0xFFFD;

bool IstFolgebyte(unsigned char Byte, unsigned char Von, unsigned char Bis) {
    return Byte >= Von && Byte <= Bis;
}

struct TUtf8Form {
    std::size_t Laenge;       // 0: not a valid lead byte
    unsigned char ZweitesVon; // range of the second byte excludes overlong forms and surrogates
    unsigned char ZweitesBis;
};

TUtf8Form FormVon(unsigned char Erstes) {
    if (Erstes >= 0xC2 && Erstes <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (Erstes == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (Erstes == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (Erstes >= 0xE1 && Erstes <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (Erstes == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (Erstes >= 0xF1 && Erstes <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (Erstes == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// The converters write through a pointer into a result sized for the longest outcome and cut it
// to length at the end: one allocation per text, no growth checks per character, which the
// WebAssembly build pays for on every designation it reads at start.
char16_t* Utf16Schreiben(char16_t* Ziel, char32_t Codepunkt) {
    if (Codepunkt < 0x10000) {
        *Ziel++ = static_cast<char16_t>(Codepunkt);
        return Ziel;
    }
    Codepunkt -= 0x10000;
    *Ziel++ = static_cast<char16_t>(0xD800 + (Codepunkt >> 10));
    *Ziel++ = static_cast<char16_t>(0xDC00 + (Codepunkt & 0x3FF));
    return Ziel;
}

bool IstHoheSurrogate(char16_t Zeichen) {
    return Zeichen >= 0xD800 && Zeichen <= 0xDBFF;
}
bool IstTiefeSurrogate(char16_t Zeichen) {
    return Zeichen >= 0xDC00 && Zeichen <= 0xDFFF;
}

} // namespace

std::u16string Windows1252ZuUtf16(std::string_view Text) {
    std::u16string Ergebnis(Text.size(), u'\0');
    char16_t* Ziel = Ergebnis.data();
    for (const char Byte : Text) {
        *Ziel++ = ZeichenVonByte[static_cast<unsigned char>(Byte)];
    }
    return Ergebnis;
}

std::optional<std::string> Utf16ZuWindows1252(std::u16string_view Text) {
    std::string Ergebnis;
    Ergebnis.reserve(Text.size());
    for (const char16_t Zeichen : Text) {
        if (Zeichen < 0x80 || (Zeichen >= 0xA0 && Zeichen <= 0xFF)) {
            Ergebnis.push_back(static_cast<char>(Zeichen));
            continue;
        }
        const auto* Treffer = std::find(Obere.begin(), Obere.end(), Zeichen);
        if (Treffer == Obere.end()) {
            return std::nullopt;
        }
        Ergebnis.push_back(static_cast<char>(0x80 + (Treffer - Obere.begin())));
    }
    return Ergebnis;
}

TUtf8Zeichen Utf8ZeichenLesen(std::string_view Text, std::size_t Stelle) {
    const auto Erstes = static_cast<unsigned char>(Text[Stelle]);
    if (Erstes < 0x80) {
        return {Erstes, 1, true};
    }
    const auto Form = FormVon(Erstes);
    char32_t Codepunkt = Erstes & (0x7FU >> Form.Laenge);
    std::size_t K = 1;
    for (; K < Form.Laenge && Stelle + K < Text.size(); ++K) {
        const auto Byte = static_cast<unsigned char>(Text[Stelle + K]);
        const bool Passt = K == 1 ? IstFolgebyte(Byte, Form.ZweitesVon, Form.ZweitesBis)
                                  : IstFolgebyte(Byte, 0x80, 0xBF);
        if (!Passt) {
            break;
        }
        Codepunkt = (Codepunkt << 6) | (Byte & 0x3FU);
    }
    if (Form.Laenge != 0 && K == Form.Laenge) {
        return {Codepunkt, K, true};
    }
    return {Ersatz, K, false};
}

char32_t Utf16ZeichenLesen(std::u16string_view Text, std::size_t& Stelle) {
    const char16_t Zeichen = Text[Stelle++];
    if (IstHoheSurrogate(Zeichen) && Stelle < Text.size() && IstTiefeSurrogate(Text[Stelle])) {
        return 0x10000 + ((char32_t{Zeichen} - 0xD800) << 10) + (char32_t{Text[Stelle++]} - 0xDC00);
    }
    return IstHoheSurrogate(Zeichen) || IstTiefeSurrogate(Zeichen) ? Ersatz : Zeichen;
}

char* Utf8Schreiben(char* Ziel, char32_t Codepunkt) {
    const auto Byte = [&Ziel](char32_t Wert) {
        *Ziel++ = static_cast<char>(Wert);
    };
    if (Codepunkt < 0x80) {
        Byte(Codepunkt);
    } else if (Codepunkt < 0x800) {
        Byte(0xC0 | (Codepunkt >> 6));
        Byte(0x80 | (Codepunkt & 0x3F));
    } else if (Codepunkt < 0x10000) {
        Byte(0xE0 | (Codepunkt >> 12));
        Byte(0x80 | ((Codepunkt >> 6) & 0x3F));
        Byte(0x80 | (Codepunkt & 0x3F));
    } else {
        Byte(0xF0 | (Codepunkt >> 18));
        Byte(0x80 | ((Codepunkt >> 12) & 0x3F));
        Byte(0x80 | ((Codepunkt >> 6) & 0x3F));
        Byte(0x80 | (Codepunkt & 0x3F));
    }
    return Ziel;
}

std::u16string Utf8ZuUtf16(std::string_view Text) {
    // Every byte gives at most one UTF-16 unit: four bytes make a surrogate pair.
    std::u16string Ergebnis(Text.size(), u'\0');
    char16_t* Ende = Ergebnis.data();
    for (std::size_t I = 0; I < Text.size();) {
        const TUtf8Zeichen Zeichen = Utf8ZeichenLesen(Text, I);
        Ende = Utf16Schreiben(Ende, Zeichen.Codepunkt);
        I += Zeichen.Laenge;
    }
    Ergebnis.resize(static_cast<std::size_t>(Ende - Ergebnis.data()));
    return Ergebnis;
}

std::string Utf16ZuUtf8(std::u16string_view Text) {
    // Every UTF-16 unit gives at most three bytes: a surrogate pair gives four.
    std::string Ergebnis(Text.size() * 3, '\0');
    char* Ende = Ergebnis.data();
    for (std::size_t I = 0; I < Text.size();) {
        Ende = Utf8Schreiben(Ende, Utf16ZeichenLesen(Text, I));
    }
    Ergebnis.resize(static_cast<std::size_t>(Ende - Ergebnis.data()));
    return Ergebnis;
}

} // namespace RSPaket
