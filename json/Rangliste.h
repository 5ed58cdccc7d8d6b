// A group's ranking as JSON, the same for "rspunkte rangliste --json" and the web module's
// multi-event sum: points as whole hundredths, fields in the order a reader expects them.
#pragma once

#include "json/JsonSchreiber.h"
#include "ranking/Rangliste.h"

namespace RSJson {

// wertung, geschlecht, anzahl_gewertet (null: every discipline counts), disziplinen, plaetze
// with platz, name, gliederung, summe, punkte (per discipline, null where not swum) and dq.
void WertungsblockJson(TJsonSchreiber& Json, const RSRangliste::TWertungsblock& Block);

} // namespace RSJson
