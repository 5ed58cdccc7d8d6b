// Points values (whole hundredths) as text and back, without floating point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RSBerechnung {

// The characters a points text is written with; the window takes them from the user's locale.
struct TZahlzeichen {
    std::u16string_view Dezimal;
    std::u16string_view Gruppe; // between groups of three integer digits; empty for no grouping
    std::u16string_view Minus;
};

inline constexpr TZahlzeichen DeutscheZahlzeichen{u",", u".", u"-"};

// The points format "#,##0.00": "1.234,56", "0,00", "-0,05" with the German characters.
std::u16string PunkteText(std::int32_t Hundertstel,
                          const TZahlzeichen& Zeichen = DeutscheZahlzeichen);

// "1000", "987,5", "987.5" or "987,55" -> hundredths; empty for anything else
// (signs, grouping, more than two decimals, more than 21474836 whole points).
std::optional<std::int32_t> PunkteLesen(std::u16string_view Text);

} // namespace RSBerechnung
