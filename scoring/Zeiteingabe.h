// Strict reading of a typed time before it goes to the scoring core's reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RSKommandozeile {

// The slowest time the tools handle: 99:59,99, the largest value the time text can hold.
inline constexpr std::int32_t ZeitMaximum = 599999;

// "m:ss,hh" or "mm:ss,hh" with seconds below 60; like the window's reader, the hundredths digit
// may be left out ("1:23,4" is 1:23,40). Empty for every other text.
std::optional<std::int32_t> ZeitLesen(std::string_view Text);

// "m:ss,hh" as the window writes it.
std::string ZeitText(std::int32_t Hundertstel);

} // namespace RSKommandozeile
