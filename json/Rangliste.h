// A group's ranking as JSON, the same for "rspunkte rangliste --json" and the web module's
// multi-event sum: points as whole hundredths, fields in the order a reader expects them.
#pragma once

#include "json/JsonSchreiber.h"
#include "ranking/Rangliste.h"

namespace RSJson {

// wertung, geschlecht, anzahl_gewertet (null: every discipline counts), summe_text (what the sum
// counts, as the printed list says it: "Summe der besten 3 Disziplinen"), disziplinen, plaetze
// with platz (null without a place), name ("(gemischt)" after a mixed team's), gliederung,
// summe, punkte (per discipline, null without a row), dq and na (the disciplines disqualified
// and not started), hlw (null where the list gives none; 0 where it was not taken), status
// ("platziert", "ohne Platz", "außer Konkurrenz") and grund (null, or why there is no place).
void WertungsblockJson(TJsonSchreiber& Json, const RSRangliste::TWertungsblock& Block);

// The rows not ranked as an array of objects with zeile, name, disziplin and grund.
void NichtGewertetJson(TJsonSchreiber& Json,
                       const std::vector<RSRangliste::TNichtGewertet>& Zeilen);

// An array of the blocks. Rows not ranked follow as a last element shaped like a block,
// "wertung": "Nicht gewertet" (geschlecht, anzahl_gewertet and summe_text null), with the rows
// under "nicht_gewertet" (zeile, name, disziplin, grund). Names come from the user's file: bytes
// that are no UTF-8 become U+FFFD instead of an error.
void RanglisteJson(TJsonSchreiber& Json, const RSRangliste::TRangliste& Rangliste);

} // namespace RSJson
