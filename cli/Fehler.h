// The tool's exit codes, and the error for bad data or input that it reports with exit code 1.
#pragma once

#include <stdexcept>

namespace RSKommandozeile {

inline constexpr int ExitErfolg = 0;
inline constexpr int ExitDatenfehler = 1;
inline constexpr int ExitAufruffehler = 2;

// what() is the complete German message, naming what is wrong and where.
class TEingabeFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace RSKommandozeile
