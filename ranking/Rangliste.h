// A result list ranked by multi-event sums: per group and gender the competitors with their
// points per discipline, their sum of the best disciplines and their place. The model is neutral:
// every output format (CSV, JSON, print) is made from it by the front ends.
#pragma once

#include "ranking/Ergebnisliste.h"
#include "ranking/Mehrkampfwertung.h"
#include "table/TabelleLaden.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RSRangliste {

struct TPlatzierung {
    std::optional<std::int32_t> Platz; // equal sums share a place, the next place is skipped
    TPlatzstatus Status = TPlatzstatus::Platziert;
    std::string Grund; // why there is no place (German); empty for a placed competitor
    std::string Name;
    std::string Gliederung;
    bool Gemischt = false;                          // a mixed team, ranked with the men
    std::optional<RSTabelle::THlw> Hlw;             // where the list gives it
    std::int32_t Summe = 0;                         // hundredths
    std::vector<std::optional<TPunktzelle>> Punkte; // per discipline of the block; empty: no row
};

struct TWertungsblock {
    std::string Wertung; // "RW2014 -E- AK 12", "RW1995 -E- Jugend"
    bool Weiblich = true;
    std::optional<std::int32_t> AnzahlGewertet; // empty: every discipline counts
    std::vector<std::string> Disziplinen; // names of the disciplines in the list, window order
    // The placed competitors by place, within a place by name; then those without a place.
    std::vector<TPlatzierung> Plaetze;
};

// A row that could not be ranked, with what it said and why.
struct TNichtGewertet {
    std::size_t Zeile = 0;
    std::string Name;
    std::string Disziplin;
    std::string Grund; // German
};

struct TRangliste {
    std::vector<TWertungsblock> Bloecke;       // groups in window order, women before men
    std::vector<TNichtGewertet> NichtGewertet; // by line
    std::vector<THinweis> Hinweise; // the header's, then the competitors' in the list's order
    RSTabelle::TKodierung Kodierung = RSTabelle::TKodierung::Utf8; // of the list read
};

// Ranks starts that were read without fault, under the multi-event rules of each group
// (table/Mehrkampf.h). A group is the discipline's (RSRangliste::TWertungsgruppe) with the list's
// age class where the table has none. A competitor is, within one group and gender, its
// Startnummer where the list gives one, else Name and Gliederung compared in their
// Vergleichsform (ranking/Namensvergleich.h), shown as its first row writes them; two that differ
// only in letter case stay two and get a note. A mixed team is ranked with the men. A second start
// of a competitor in the same discipline, and an HLW that differs from the one given before, are
// listed as not ranked. The sum is the best N disciplines (Beste, else the rules' count, else all)
// plus the HLW points where the rules count them. Competitors out of competition, and those the
// rules give no place (too few or too many starts, nothing started, a part not started where every
// part must be swum), are listed after the placed ones.
TRangliste RanglisteBilden(const std::vector<TStart>& Starts, std::optional<std::int32_t> Beste);

// Reads a whole result list and ranks it; rows that cannot be read are listed as not ranked.
// Throws TErgebnislistenFehler when the list has no header or misses a needed column.
TRangliste RanglisteBerechnen(std::string_view Ergebnisliste,
                              const RSTabelle::TDisziplinenSuche& Suche,
                              std::optional<std::int32_t> Beste);

} // namespace RSRangliste
