// The bits of a number as stored, and back. std::bit_cast where the standard library has it;
// the libc++ of Debian 12's Emscripten has only the compiler's builtin.
#pragma once

#include <bit>

namespace RSPaket {

template <typename Ziel, typename Quelle> Ziel BitsAls(const Quelle& Wert) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<Ziel>(Wert);
#else
    return __builtin_bit_cast(Ziel, Wert);
#endif
}

} // namespace RSPaket
