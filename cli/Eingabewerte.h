// The commands' values read as the core reads them; a fault ends the command with the core's
// message.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace RSKommandozeile {

// The discipline that Text names by long designation or NR; throws TEingabeFehler naming what
// is expected when there is none.
const RSBerechnung::TDisziplin& DisziplinBenoetigen(const RSBerechnung::TDisziplinenListe& Liste,
                                                    const std::string& Text);

// A time or points value as the core reads it; throws TEingabeFehler with the core's message,
// after Wo (the option, e.g. "--von") where one is given.
std::int32_t ZeitAusText(const std::string& Text, std::string_view Wo = {});
std::int32_t PunkteAusText(const std::string& Text, std::string_view Wo = {});

} // namespace RSKommandozeile
