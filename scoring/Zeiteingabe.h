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

// A time typed into a free text field, where nothing fills in the digits: "0:35,50", "35,5",
// "35.50", "75,3" (1:15,30), "1:15" or digits alone. Digits alone are read as a stopwatch shows
// them, from the right: the last two are hundredths, the two before them seconds below 60, one or
// two more minutes ("3550" is 0:35,50, "135" 0:01,35, "12345" 1:23,45), so that a phone's number
// keys are enough. Minutes before a colon are one or two digits and are followed by two digits of
// seconds below 60; without minutes the seconds may be any number up to ZeitMaximum. A comma or a
// point starts one or two decimals. Blanks around the text are ignored. Empty for every other
// text and above ZeitMaximum.
std::optional<std::int32_t> ZeitTolerantLesen(std::u16string_view Text);

} // namespace RSBerechnung
