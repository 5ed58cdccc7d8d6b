// Decimal text of numbers, shared by the packet's text form and the table object. Locale-free,
// with "." as decimal point; floats in the shortest form that reads back to the same value.
#pragma once

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace RSPaket {

// The whole of Text must be the number, without blanks or a leading '+'.
template <typename T> std::optional<T> ZahlAusText(std::string_view Text) {
    T Zahl{};
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Zahl);
    if (Fehler != std::errc{} || Ende != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Zahl;
}

// For a standard library without to_chars for floats (Emscripten's): the fewest significant
// digits that read back to the same value. The program never changes the C locale, so the
// decimal point is ".".
inline char* GleitzahlAlsText(std::array<char, 32>& Puffer, double Zahl) {
    int Laenge = 0;
    for (int Stellen = 1; Stellen <= 17; ++Stellen) {
        Laenge = std::snprintf(Puffer.data(), Puffer.size(), "%.*g", Stellen, Zahl);
        if (std::strtod(Puffer.data(), nullptr) == Zahl) {
            break;
        }
    }
    return Puffer.data() + Laenge;
}

template <typename Zeichen = char, typename T> std::basic_string<Zeichen> ZahlAlsText(T Zahl) {
    std::array<char, 32> Puffer{};
    char* Ende = nullptr;
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        Ende = GleitzahlAlsText(Puffer, Zahl);
    } else
#endif
    {
        Ende = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Zahl).ptr;
    }
    return std::basic_string<Zeichen>(Puffer.data(), Ende);
}

} // namespace RSPaket
