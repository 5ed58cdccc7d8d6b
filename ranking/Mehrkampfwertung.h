// How one competitor of a group stands under the multi-event rules: the sum, and whether they get
// a place or why not. Needs no files, so that every front end decides it the same way.
#pragma once

#include "table/Eingabe.h"
#include "table/Mehrkampf.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace RSRangliste {

// One discipline of a competitor: what the start earned.
struct TPunktzelle {
    std::int32_t Punkte = 0; // hundredths; 0 without a time
    RSTabelle::TStartart Art = RSTabelle::TStartart::Geschwommen;
};

enum class TPlatzstatus { Platziert, OhnePlatz, AusserKonkurrenz };

struct TMehrkampfergebnis {
    std::int32_t Summe = 0; // hundredths
    TPlatzstatus Status = TPlatzstatus::Platziert;
    std::string Grund; // German; empty for a placed competitor
};

// What a competitor entered in the disciplines of a group (Zellen, one per discipline, not
// started ones included) and in the CPR part. Anzahl: how many of the best disciplines count
// (empty: all); Regel: the group's rules, null where there are none.
//
// The sum is the best Anzahl disciplines plus the HLW points where the rules count them. No
// place: out of competition; nothing started; where the rules ask for exactly as many starts as
// they allow (every part must be swum, as at DM 1998), any discipline or HLW not started; fewer
// starts than the rules' minimum or more than their maximum (a disqualification is a start).
TMehrkampfergebnis MehrkampfWerten(std::span<const TPunktzelle> Zellen,
                                   const std::optional<RSTabelle::THlw>& Hlw, bool AusserKonkurrenz,
                                   const RSTabelle::TMehrkampfRegel* Regel,
                                   std::optional<std::int32_t> Anzahl);

} // namespace RSRangliste
