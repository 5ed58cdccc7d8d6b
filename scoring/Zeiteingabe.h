// Strict reading of a typed time before it goes to the time reader StrToZeitHun.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace RSBerechnung {

// The slowest time the tools handle: 99:59,99, the largest value the time text can hold.
inline constexpr std::int32_t ZeitMaximum = 599999;

// "m:ss,hh" or "mm:ss,hh" with seconds below 60; like the window's reader, the hundredths digit
// may be left out ("1:23,4" is 1:23,40). Empty for every other text.
std::optional<std::int32_t> ZeitLesen(std::u16string_view Text);

} // namespace RSBerechnung
