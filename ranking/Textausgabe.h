// The core's points and time texts in UTF-8, as the output formats write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace RSRangliste {

// The window's points format in a German locale: "1.234,56", "0,00", "-0,05".
std::string PunkteText(std::int32_t Hundertstel);

// Two decimals after Dezimalzeichen, no grouping, as spreadsheets read it: "1234,56" or "1234.56".
std::string DezimalText(std::int32_t Hundertstel, char Dezimalzeichen);

// "m:ss,hh" as the window writes it.
std::string ZeitText(std::int32_t Hundertstel);

// A target time as ZeitText writes it, or "nicht erreichbar" where no time earns the points.
std::string ZielzeitText(const std::optional<std::int32_t>& Hundertstel);

} // namespace RSRangliste
