// ASCII text, such as std::to_string writes it, as the core's UTF-16 text.
#pragma once

#include <string>
#include <string_view>

namespace RSBerechnung {

inline std::u16string AlsUtf16(std::string_view Ascii) {
    return {Ascii.begin(), Ascii.end()};
}

} // namespace RSBerechnung
