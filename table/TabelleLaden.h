// The discipline list exactly as the window builds it, and finding a discipline by its
// long designation or its number in that order.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace RSTabelle {

// A table that cannot be found or loaded; what() is the complete German message.
class TTabellenFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TTabellenFehler unless Tabellendatei is empty (the built-in table) or names a regular
// file (links followed).
void TabellendateiPruefen(const std::filesystem::path& Tabellendatei);

// Loads with the window's loader and sorts with the window's order. An empty Tabellendatei means
// the built-in table, never a file beside the executable; a named Tabellendatei must exist (the
// loader would quietly use the built-in table instead). Throws TTabellenFehler.
RSBerechnung::TDisziplinenListe
DisziplinenLadenSortiert(const std::filesystem::path& Tabellendatei);

// Looks up disciplines by "NR" (the position in the list, from 0) or by the exact long designation.
class TDisziplinenSuche {
public:
    explicit TDisziplinenSuche(const RSBerechnung::TDisziplinenListe& Liste);

    // nullptr when nothing matches.
    [[nodiscard]] const RSBerechnung::TDisziplin*
    Finden(std::string_view NummerOderBezeichnung) const;

private:
    const RSBerechnung::TDisziplinenListe& FListe;
    std::unordered_map<std::string, int> FNummerNachBezeichnung; // UTF-8 designation
};

} // namespace RSTabelle
