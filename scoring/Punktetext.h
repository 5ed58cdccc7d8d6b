// Points values (whole hundredths) as German text and back, without floating point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RSKommandozeile {

// The window's points format: "1.234,56", "0,00", "-0,05".
std::string PunkteText(std::int32_t Hundertstel);

// Two decimals after Dezimalzeichen, no grouping, as spreadsheets read it: "1234,56" or "1234.56".
std::string DezimalText(std::int32_t Hundertstel, char Dezimalzeichen);

// "1000", "987,5", "987.5" or "987,55" -> hundredths; empty for anything else
// (signs, grouping, more than two decimals, more than 21474836 whole points).
std::optional<std::int32_t> PunkteLesen(std::string_view Text);

// An optional sign and decimal digits within the 32-bit range; empty for anything else.
std::optional<std::int32_t> GanzzahlLesen(std::string_view Text);

} // namespace RSKommandozeile
