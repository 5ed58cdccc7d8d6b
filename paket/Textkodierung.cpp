/*
 * Converts text between UTF-8, UTF-16, Windows-1252 and Mac Roman, and from UTF-32 to UTF-8.
 * Single-character readers and writers do the encoding work, and the whole-text functions loop
 * over them, often with UTF-16 as the intermediate form. Malformed UTF-8 or UTF-16 does not stop a
 * conversion but turns into U+FFFD, whereas a character that the single-byte target lacks makes
 * the whole result nullopt. The functions share only constant tables and keep no state between
 * calls.
 */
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
    // Filled at compile time. Outside 0x80 to 0x9F a byte equals its character, so 0xE4 gives
    // U+00E4, while 0x80 takes the first entry of Obere, U+20AC.
    std::array<char16_t, 256> Zeichen{};
    for (std::size_t Byte = 0; Byte < Zeichen.size(); ++Byte) {
        Zeichen[Byte] =
            Byte >= 0x80 && Byte < 0xA0 ? Obere[Byte - 0x80] : static_cast<char16_t>(Byte);
    }
    return Zeichen;
}();

// Characters of the bytes 0x80 to 0xFF in Mac Roman, the character set of Excel for Mac's plain
// "CSV" (Apple's mapping, with the euro sign at 0xDB); every byte has a character of its own.
constexpr std::array<char16_t, 128> MacRomanOben = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Stands in for malformed input. Neither single-byte table contains it, so it cannot be converted
// on to Windows-1252 or Mac Roman.
constexpr char16_t Ersatz = 0xFFFD;

// One byte, one character: Windows-1252 and Mac Roman.
std::string EinByteZuUtf8(std::string_view Text, const auto& Zeichen) {
    // Every byte gives at most three bytes (U+20AC).
    std::string Ergebnis(Text.size() * 3, '\0');
    char* Ende = Ergebnis.data();
    for (const char Byte : Text) {
        Ende = Utf8Schreiben(Ende, Zeichen(static_cast<unsigned char>(Byte)));
    }
    Ergebnis.resize(static_cast<std::size_t>(Ende - Ergebnis.data()));
    return Ergebnis;
}

bool IstFolgebyte(unsigned char Byte, unsigned char Von, unsigned char Bis) {
    return Byte >= Von && Byte <= Bis;
}

struct TUtf8Form {
    std::size_t Laenge;       // 0: not a valid lead byte
    unsigned char ZweitesVon; // range of the second byte excludes overlong forms and surrogates
    unsigned char ZweitesBis;
};

// Gives the sequence length and the range of the second byte for a lead byte. Continuation bytes,
// 0xC0 and 0xC1 (only overlong forms) and bytes from 0xF5 (beyond U+10FFFF) fall through to length
// 0.
TUtf8Form FormVon(unsigned char Erstes) {
    if (Erstes >= 0xC2 && Erstes <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    // With a second byte below 0xA0 the value would be under U+0800, which fits in two bytes.
    if (Erstes == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    // Must come before the range 0xE1 to 0xEF, which includes 0xED. The upper limit 0x9F keeps out
    // surrogates: ED A0 80 would be U+D800.
    if (Erstes == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (Erstes >= 0xE1 && Erstes <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    // F0 90 80 80 is U+10000; a smaller second byte would be an overlong form.
    if (Erstes == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (Erstes >= 0xF1 && Erstes <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (Erstes == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// The converters write through a pointer into a result sized for the longest outcome and cut it
// to length at the end: one allocation per text, no growth checks per character, which the
// WebAssembly build pays for on every designation it reads at start.
char16_t* Utf16Schreiben(char16_t* Ziel, char32_t Codepunkt) {
    // Writes one unit or a surrogate pair and returns the position after it; the caller provides
    // the room. U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D and whose lower
    // ten bits 0x200 give 0xDE00.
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
    // Without the cast, bytes from 0x80 would be negative indices where char is signed.
    for (const char Byte : Text) {
        *Ziel++ = ZeichenVonByte[static_cast<unsigned char>(Byte)];
    }
    return Ergebnis;
}

// Stops with nullopt at the first character that has no byte, surrogates included.
std::optional<std::string> Utf16ZuWindows1252(std::u16string_view Text) {
    std::string Ergebnis;
    Ergebnis.reserve(Text.size());
    for (const char16_t Zeichen : Text) {
        if (Zeichen < 0x80 || (Zeichen >= 0xA0 && Zeichen <= 0xFF)) {
            Ergebnis.push_back(static_cast<char>(Zeichen));
            continue;
        }
        // The position in the table is the byte less 0x80: U+20AC at 0 becomes 0x80. The undefined
        // bytes round-trip this way too, U+0081 as 0x81, but U+0080 is not in the table and is
        // refused.
        const auto* Treffer = std::find(Obere.begin(), Obere.end(), Zeichen);
        if (Treffer == Obere.end()) {
            return std::nullopt;
        }
        Ergebnis.push_back(static_cast<char>(0x80 + (Treffer - Obere.begin())));
    }
    return Ergebnis;
}

// Stelle must lie within Text. The returned length is at least 1 even for malformed input, so
// loops that add it always advance.
TUtf8Zeichen Utf8ZeichenLesen(std::string_view Text, std::size_t Stelle) {
    const auto Erstes = static_cast<unsigned char>(Text[Stelle]);
    if (Erstes < 0x80) {
        return {Erstes, 1, true};
    }
    const auto Form = FormVon(Erstes);
    // Removes the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for two, three
    // or four bytes. E2 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
    char32_t Codepunkt = Erstes & (0x7FU >> Form.Laenge);
    std::size_t K = 1;
    // Ends early at the end of the text or at a byte that does not fit. That byte is not counted
    // in K, so it is read afresh: E2 82 41 gives one U+FFFD of length 2, then "A".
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

// Advances Stelle itself, by two units for a pair and otherwise by one. A high surrogate without
// its partner becomes U+FFFD and leaves the next unit unread.
char32_t Utf16ZeichenLesen(std::u16string_view Text, std::size_t& Stelle) {
    const char16_t Zeichen = Text[Stelle++];
    if (IstHoheSurrogate(Zeichen) && Stelle < Text.size() && IstTiefeSurrogate(Text[Stelle])) {
        return 0x10000 + ((char32_t{Zeichen} - 0xD800) << 10) + (char32_t{Text[Stelle++]} - 0xDC00);
    }
    return IstHoheSurrogate(Zeichen) || IstTiefeSurrogate(Zeichen) ? Ersatz : Zeichen;
}

// Writes one to four bytes and returns the position after them; the caller must have sized the
// buffer. U+20AC becomes E2 82 AC.
char* Utf8Schreiben(char* Ziel, char32_t Codepunkt) {
    // Captures the pointer by reference, so each call moves the position that is returned.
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

std::string Utf32ZuUtf8(std::u32string_view Text) {
    std::string Ergebnis(Text.size() * 4, '\0');
    char* Ende = Ergebnis.data();
    for (const char32_t Codepunkt : Text) {
        Ende = Utf8Schreiben(Ende, Codepunkt);
    }
    Ergebnis.resize(static_cast<std::size_t>(Ende - Ergebnis.data()));
    return Ergebnis;
}

std::u16string Utf8ZuUtf16(std::string_view Text) {
    // Every byte gives at most one UTF-16 unit: four bytes make a surrogate pair.
    std::u16string Ergebnis(Text.size(), u'\0');
    char16_t* Ende = Ergebnis.data();
    // A malformed sequence gives a single U+FFFD for at least one byte, so the buffer suffices for
    // broken input as well.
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
    // There is no increment here because Utf16ZeichenLesen moves I.
    for (std::size_t I = 0; I < Text.size();) {
        Ende = Utf8Schreiben(Ende, Utf16ZeichenLesen(Text, I));
    }
    Ergebnis.resize(static_cast<std::size_t>(Ende - Ergebnis.data()));
    return Ergebnis;
}

// True for empty text and pure ASCII. ASCII bytes skip the decoder; other bytes go through the
// same rules as the conversions, and the first malformed sequence ends the check.
bool IstUtf8(std::string_view Text) {
    for (std::size_t I = 0; I < Text.size();) {
        if (static_cast<unsigned char>(Text[I]) < 0x80) {
            ++I;
            continue;
        }
        const TUtf8Zeichen Zeichen = Utf8ZeichenLesen(Text, I);
        if (!Zeichen.Gueltig) {
            return false;
        }
        I += Zeichen.Laenge;
    }
    return true;
}

std::string Windows1252ZuUtf8(std::string_view Text) {
    return EinByteZuUtf8(Text, [](unsigned char Byte) { return ZeichenVonByte[Byte]; });
}

// Malformed UTF-8 also yields nullopt, because its U+FFFD has no Windows-1252 byte.
std::optional<std::string> Utf8ZuWindows1252(std::string_view Text) {
    return Utf16ZuWindows1252(Utf8ZuUtf16(Text));
}

std::string MacRomanZuUtf8(std::string_view Text) {
    return EinByteZuUtf8(Text, [](unsigned char Byte) {
        return Byte < 0x80 ? char16_t{Byte} : MacRomanOben[Byte - 0x80U];
    });
}

std::optional<std::string> Utf8ZuMacRoman(std::string_view Text) {
    const std::u16string Zeichen = Utf8ZuUtf16(Text);
    std::string Ergebnis;
    Ergebnis.reserve(Zeichen.size());
    for (const char16_t Einzeln : Zeichen) {
        if (Einzeln < 0x80) {
            Ergebnis.push_back(static_cast<char>(Einzeln));
            continue;
        }
        // Unlike Windows-1252, no range above ASCII maps to itself, so every such character is
        // searched for: U+00E4 stands at index 10 and becomes 0x8A.
        const auto* Treffer = std::find(MacRomanOben.begin(), MacRomanOben.end(), Einzeln);
        if (Treffer == MacRomanOben.end()) {
            return std::nullopt;
        }
        Ergebnis.push_back(static_cast<char>(0x80 + (Treffer - MacRomanOben.begin())));
    }
    return Ergebnis;
}

// GrossesEnde means the high byte comes first: 20 AC is then U+20AC, otherwise U+AC20. A
// byte-order mark is not removed but converted like any other character.
std::string Utf16BytesZuUtf8(std::string_view Bytes, bool GrossesEnde) {
    std::u16string Einheiten(Bytes.size() / 2, u'\0');
    for (std::size_t I = 0; I < Einheiten.size(); ++I) {
        const auto Erstes = static_cast<unsigned char>(Bytes[2 * I]);
        const auto Zweites = static_cast<unsigned char>(Bytes[2 * I + 1]);
        Einheiten[I] = static_cast<char16_t>(GrossesEnde ? (Erstes << 8U) | Zweites
                                                         : (Zweites << 8U) | Erstes);
    }
    // A single byte left at the end is half a unit; it shows up as U+FFFD rather than vanishing.
    if (Bytes.size() % 2 != 0) {
        Einheiten.push_back(Ersatz);
    }
    return Utf16ZuUtf8(Einheiten);
}

// Writes no byte-order mark. The flag swaps the bytes within a unit only; the high surrogate of a
// pair comes first in either order.
std::string Utf8ZuUtf16Bytes(std::string_view Text, bool GrossesEnde) {
    const std::u16string Einheiten = Utf8ZuUtf16(Text);
    std::string Ergebnis(Einheiten.size() * 2, '\0');
    for (std::size_t I = 0; I < Einheiten.size(); ++I) {
        const auto Hoch = static_cast<char>(Einheiten[I] >> 8U);
        const auto Tief = static_cast<char>(Einheiten[I] & 0xFFU);
        Ergebnis[2 * I] = GrossesEnde ? Hoch : Tief;
        Ergebnis[2 * I + 1] = GrossesEnde ? Tief : Hoch;
    }
    return Ergebnis;
}

} // namespace RSPaket
