// Scores a result list: the input's bytes come back unchanged with a "Punkte" column added.
#pragma once

#include "ranking/Ergebnisliste.h"
#include "table/CsvText.h"
#include "table/TabelleLaden.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RSRangliste {

struct TWertungsfehler {
    std::size_t Zeile = 0; // physical line where the record starts
    std::string Grund;
};

// A cell of the list that a spreadsheet would take for a formula (RSTabelle::SiehtAusWieFormel).
struct TFormelzelle {
    std::size_t Zeile = 0;
    std::string Text;
};

struct TWertungsergebnis {
    std::string Ausgabe; // in the input's encoding, with its byte order mark
    RSTabelle::TKodierung Kodierung = RSTabelle::TKodierung::Utf8; // of the input
    std::vector<TWertungsfehler> Fehler; // rows that were kept with an empty "Punkte"
    std::vector<THinweis> Hinweise;
    // The list's bytes stay as they are; the first such cell is named, so that the front end can
    // warn before the list is passed on.
    std::optional<TFormelzelle> ErsteFormel;
};

// Columns found by header name, ignoring case: "Disziplin", "Geschlecht", "Zeit" and optionally
// "Strafpunkte". A start disqualified or not made ("DQ", "n.a.") gets an empty "Punkte" and is no
// fault. Throws TErgebnislistenFehler when the list has no header or misses a needed column.
TWertungsergebnis ErgebnislisteWerten(std::string_view Eingabe,
                                      const RSTabelle::TDisziplinenSuche& Suche);

} // namespace RSRangliste
