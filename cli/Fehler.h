// Bad data or input that the tool reports to the user with exit code 1.
#pragma once

#include <stdexcept>

namespace RSKommandozeile {

// what() is the complete German message, naming what is wrong and where.
class TEingabeFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace RSKommandozeile
