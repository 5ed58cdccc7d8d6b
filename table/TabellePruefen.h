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

// What makes a record unfit for scoring, in German: a method other than 1, 2 and 4 (those the
// tables use), a method without its formula text, a V1 of 0 or below, or a record time of an
// hour or more. Empty for a sound record.
std::optional<std::string> DisziplinMangel(const RSBerechnung::TDisziplin& Disziplin);

// One German line per breach: records sharing year, category, individual/team and sort number
// (the window's order then depends on the load order), every record's DisziplinMangel, and two
// records with the same long designation (only the first can be found by it). Liste must be
// sorted with DisziplinenVergleich.
std::vector<std::string> InvariantenVerletzungen(const RSBerechnung::TDisziplinenListe& Liste);

// What a table file gives at each step of reading it.
struct TTabellenbefund {
    RSPaket::TZeilenzahlen Zeilen;         // the packet's stored and current rows
    std::optional<std::string> Ladefehler; // why the window's loader makes no list of them
    int Geladen = 0;                       // the disciplines it makes otherwise
    // The table's rules (InvariantenVerletzungen), that every current row became a discipline,
    // and that no two current rows share an ID.
    std::vector<std::string> Verstoesse;
};

// Reads a table file's bytes with the packet reader (throws RSPaket::TPaketFehler with the real
// reason where that fails), then with the window's loader, and checks the table's rules.
TTabellenbefund TabelleBefunden(std::span<const std::uint8_t> Paket);

} // namespace RSTabelle
