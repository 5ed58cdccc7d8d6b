/*
 * Walks a JSON value recursively and appends its compact text to one growing string. Containers
 * write their own brackets and separators, while keys and string values share the same escaping
 * and both integer kinds share one number writer. Nothing already in the target is touched, so a
 * caller can append several pieces in turn.
 */
#include "web/JsonText.h"

#include <array>
#include <charconv>
#include <string_view>

namespace RSWeb {

namespace {

// Runs of plain bytes go in with one append each: the library's push_back is not inlined in
// WebAssembly, and a call per character cost more than all of the rest.
void TextAnhaengen(std::string_view Text, std::string& Ziel) {
    Ziel.append("\"", 1);
    std::size_t Anfang = 0;
    for (std::size_t Stelle = 0; Stelle < Text.size(); ++Stelle) {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and would be
        // escaped as control characters.
        const auto Byte = static_cast<unsigned char>(Text[Stelle]);
        if (Byte >= 0x20 && Byte != '"' && Byte != '\\') {
            continue;
        }
        static constexpr char Hex[] = "0123456789abcdef";
        const std::array<char, 6> Ersatz{'\\', 'u', '0', '0', Hex[Byte >> 4U], Hex[Byte & 0xFU]};
        Ziel.append(Text.substr(Anfang, Stelle - Anfang));
        Ziel.append(Ersatz.data(), Ersatz.size());
        Anfang = Stelle + 1;
    }
    Ziel.append(Text.substr(Anfang));
    Ziel.append("\"", 1);
}

template <typename TZahl> void ZahlAnhaengen(TZahl Zahl, std::string& Ziel) {
    // The longest 64-bit integer takes 20 characters, so to_chars cannot run out of room here.
    std::array<char, 24> Puffer{};
    Ziel.append(Puffer.data(),
                std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Zahl).ptr);
}

} // namespace

void JsonAnhaengen(const nlohmann::json& Wert, std::string& Ziel) {
    using nlohmann::json;
    switch (Wert.type()) {
    case json::value_t::object: {
        // The first separator is the opening bracket itself, so an empty container has written
        // nothing yet and needs both brackets at the end.
        const char* Trenner = "{";
        for (const auto& [Schluessel, Eintrag] : Wert.items()) {
            Ziel.append(Trenner, 1);
            Trenner = ",";
            TextAnhaengen(Schluessel, Ziel);
            Ziel.append(":", 1);
            JsonAnhaengen(Eintrag, Ziel);
        }
        Ziel.append(Wert.empty() ? "{}" : "}");
        return;
    }
    case json::value_t::array: {
        const char* Trenner = "[";
        for (const json& Eintrag : Wert) {
            Ziel.append(Trenner, 1);
            Trenner = ",";
            JsonAnhaengen(Eintrag, Ziel);
        }
        Ziel.append(Wert.empty() ? "[]" : "]");
        return;
    }
    case json::value_t::string:
        TextAnhaengen(Wert.get_ref<const std::string&>(), Ziel);
        return;
    case json::value_t::boolean:
        Ziel.append(Wert.get<bool>() ? "true" : "false");
        return;
    case json::value_t::number_integer:
        ZahlAnhaengen(Wert.get<std::int64_t>(), Ziel);
        return;
    case json::value_t::number_unsigned:
        ZahlAnhaengen(Wert.get<std::uint64_t>(), Ziel);
        return;
    default: // null; the answers hold no floats
        Ziel.append("null");
        return;
    }
}

} // namespace RSWeb
