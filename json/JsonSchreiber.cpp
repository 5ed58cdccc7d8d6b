#include "json/JsonSchreiber.h"

#include "paket/Textkodierung.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>

namespace RSJson {

namespace {

constexpr std::string_view Ersatzzeichen = "\xEF\xBF\xBD"; // U+FFFD

// The escape of a byte below 0x20, '"' or '\\'; empty for any other byte.
std::string_view Maskierung(unsigned char Byte, std::array<char, 6>& Puffer) {
    switch (Byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (Byte >= 0x20) {
        return {};
    }
    static constexpr std::string_view Hex = "0123456789abcdef";
    Puffer = {'\\', 'u', '0', '0', Hex[Byte >> 4U], Hex[Byte & 0xFU]};
    return {Puffer.data(), Puffer.size()};
}

// Bytes that one UTF-16 code unit may take: "\u001f", or three for a character of the basic plane
// (a surrogate pair takes four for two units).
constexpr std::size_t Hoechstlaenge = 6;

} // namespace

TJsonSchreiber& TJsonSchreiber::Schluessel(std::string_view Name) {
    WertBeginnen();
    Zitieren(Name);
    FZiel.append(FEinzug > 0 ? ": " : ":");
    FNachSchluessel = true;
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Zahl(std::int64_t Wert) {
    WertBeginnen();
    std::array<char, 24> Puffer{};
    FZiel.append(Puffer.data(),
                 std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Wert).ptr);
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Wahrheitswert(bool Wert) {
    WertBeginnen();
    FZiel.append(Wert ? "true" : "false");
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Null() {
    WertBeginnen();
    FZiel.append("null");
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Text(std::string_view Wert) {
    WertBeginnen();
    Zitieren(Wert);
    return *this;
}

// Encoded and escaped in one pass into room made beforehand: the program's texts are UTF-16, and
// converting each to a UTF-8 string first cost an allocation and a call per character.
TJsonSchreiber& TJsonSchreiber::Text(std::u16string_view Wert) {
    WertBeginnen();
    const std::size_t Anfang = FZiel.size();
    FZiel.resize(Anfang + 2 + Wert.size() * Hoechstlaenge);
    char* Ziel = FZiel.data() + Anfang;
    *Ziel++ = '"';
    std::array<char, 6> Puffer{};
    for (std::size_t Stelle = 0; Stelle < Wert.size();) {
        const char16_t Zeichen = Wert[Stelle];
        if (Zeichen >= 0x80) {
            Ziel = RSPaket::Utf8Schreiben(Ziel, RSPaket::Utf16ZeichenLesen(Wert, Stelle));
            continue;
        }
        ++Stelle;
        const std::string_view Ersatz = Maskierung(static_cast<unsigned char>(Zeichen), Puffer);
        if (Ersatz.empty()) {
            *Ziel++ = static_cast<char>(Zeichen);
        } else {
            Ziel = std::copy(Ersatz.begin(), Ersatz.end(), Ziel);
        }
    }
    *Ziel++ = '"';
    FZiel.resize(static_cast<std::size_t>(Ziel - FZiel.data()));
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Oeffnen(char Klammer) {
    WertBeginnen();
    FZiel.push_back(Klammer);
    assert(FTiefe < 64);
    FMitEintrag &= ~(std::uint64_t{1} << static_cast<unsigned>(FTiefe));
    ++FTiefe;
    return *this;
}

TJsonSchreiber& TJsonSchreiber::Schliessen(char Klammer) {
    --FTiefe;
    if ((FMitEintrag >> static_cast<unsigned>(FTiefe)) & 1U) {
        Zeilenumbruch();
    }
    FZiel.push_back(Klammer);
    return *this;
}

void TJsonSchreiber::WertBeginnen() {
    if (FNachSchluessel) {
        FNachSchluessel = false;
        return;
    }
    if (FTiefe == 0) {
        return;
    }
    const std::uint64_t Bit = std::uint64_t{1} << static_cast<unsigned>(FTiefe - 1);
    if ((FMitEintrag & Bit) != 0) {
        FZiel.push_back(',');
    }
    FMitEintrag |= Bit;
    Zeilenumbruch();
}

void TJsonSchreiber::Zeilenumbruch() {
    if (FEinzug > 0) {
        FZiel.push_back('\n');
        FZiel.append(static_cast<std::size_t>(FTiefe) * static_cast<std::size_t>(FEinzug), ' ');
    }
}

// Runs of plain bytes go in with one append each: a call per character cost more in WebAssembly
// than all of the rest of a points call.
void TJsonSchreiber::Zitieren(std::string_view Wert) {
    FZiel.push_back('"');
    std::size_t Anfang = 0;
    std::array<char, 6> Puffer{};
    for (std::size_t Stelle = 0; Stelle < Wert.size();) {
        const auto Byte = static_cast<unsigned char>(Wert[Stelle]);
        std::string_view Ersatz;
        std::size_t Weiter = Stelle + 1;
        if (Byte >= 0x80) {
            const RSPaket::TUtf8Zeichen Zeichen = RSPaket::Utf8ZeichenLesen(Wert, Stelle);
            if (Zeichen.Gueltig) {
                Stelle += Zeichen.Laenge;
                continue;
            }
            Ersatz = Ersatzzeichen;
            Weiter = Stelle + Zeichen.Laenge;
        } else {
            Ersatz = Maskierung(Byte, Puffer);
            if (Ersatz.empty()) {
                ++Stelle;
                continue;
            }
        }
        FZiel.append(Wert.substr(Anfang, Stelle - Anfang));
        FZiel.append(Ersatz);
        Stelle = Weiter;
        Anfang = Weiter;
    }
    FZiel.append(Wert.substr(Anfang));
    FZiel.push_back('"');
}

} // namespace RSJson
