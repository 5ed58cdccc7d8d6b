// Breaches of the discipline table's invariants that the window itself never checks, and the
// whole check of a table file as the programs read it.
#pragma once

#include "paket/Paket.h"
#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace RSTabelle {

// One German line per breach: records sharing year, category, individual/team and sort number
// (the window's order then depends on the load order), an unknown method, and a method whose
// formula text is not the one that belongs to it. Liste must be sorted with DisziplinenVergleich.
std::vector<std::string> InvariantenVerletzungen(const RSBerechnung::TDisziplinenListe& Liste);

// What a table file gives at each step of reading it.
struct TTabellenbefund {
    RSPaket::TZeilenzahlen Zeilen;         // the packet's stored and current rows
    std::optional<std::string> Ladefehler; // why the window's loader makes no list of them
    int Geladen = 0;                       // the disciplines it makes otherwise
    // The table's rules (InvariantenVerletzungen), and that every current row became a
    // discipline.
    std::vector<std::string> Verstoesse;
};

// Reads a table file's bytes with the packet reader (throws RSPaket::TPaketFehler with the real
// reason where that fails), then with the window's loader, and checks the table's rules.
TTabellenbefund TabelleBefunden(std::span<const std::uint8_t> Paket);

} // namespace RSTabelle
