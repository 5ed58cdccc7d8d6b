// A result list ranked by multi-event sums: per group and gender the competitors with their
// points per discipline, their sum of the best disciplines and their place. The model is neutral:
// every output format (CSV, JSON, print) is made from it by the front ends.
#pragma once

#include "ranking/Ergebnisliste.h"
#include "table/TabelleLaden.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RSRangliste {

struct TPunktzelle {
    std::int32_t Punkte = 0; // hundredths; 0 when disqualified
    bool Disqualifiziert = false;
};

struct TPlatzierung {
    std::int32_t Platz = 0; // equal sums share a place, the next place is skipped
    std::string Name;
    std::string Gliederung;
    std::int32_t Summe = 0;                         // hundredths
    std::vector<std::optional<TPunktzelle>> Punkte; // per discipline of the block; empty: not swum
};

struct TWertungsblock {
    std::string Wertung; // "RW2014 -E- AK 12"
    bool Weiblich = true;
    std::optional<std::int32_t> AnzahlGewertet; // empty: every discipline counts
    std::vector<std::string> Disziplinen;       // names of the disciplines swum, window order
    std::vector<TPlatzierung> Plaetze;          // by place, within a place by name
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
};

// Ranks starts that were read without fault. A competitor is Name, Gliederung and gender within
// one group; a second start of a competitor in the same discipline is not counted and is listed
// as not ranked. Beste sets how many disciplines count in every group; without it each group
// takes its count from the multi-event table, and where that has none, every discipline counts.
TRangliste RanglisteBilden(const std::vector<TStart>& Starts, std::optional<std::int32_t> Beste);

// Reads a whole result list and ranks it; rows that cannot be read are listed as not ranked.
// Throws TErgebnislistenFehler when the list has no header or misses a needed column.
TRangliste RanglisteBerechnen(std::string_view Ergebnisliste,
                              const RSTabelle::TDisziplinenSuche& Suche,
                              std::optional<std::int32_t> Beste);

} // namespace RSRangliste
