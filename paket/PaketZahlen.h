// Decimal text of numbers, shared by the packet's text form and the table object. Locale-free,
// with "." as decimal point; floats in the shortest form that reads back to the same value.
#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace RSTabelle {

// The whole of Text must be the number, without blanks or a leading '+'.
template <typename T> std::optional<T> ZahlAusText(std::string_view Text) {
    T Zahl{};
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Zahl);
    if (Fehler != std::errc{} || Ende != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Zahl;
}

template <typename Zeichen = char, typename T> std::basic_string<Zeichen> ZahlAlsText(T Zahl) {
    std::array<char, 32> Puffer{};
    const auto Ergebnis = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Zahl);
    return std::basic_string<Zeichen>(Puffer.data(), Ergebnis.ptr);
}

} // namespace RSTabelle
