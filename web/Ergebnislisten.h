// What the web module makes of a whole result list: what "rspunkte rangliste" and "rspunkte
// wertung" make of the same bytes, as JSON answers and as the files those commands write.
#pragma once

#include "json/JsonSchreiber.h"
#include "table/TabelleLaden.h"

#include <string>
#include <string_view>

namespace RSWeb {

// Ranks Liste (a result list's bytes) with the options of "rspunkte rangliste", given as a JSON
// object: beste (1 to 99, a number or its text), titel (default "Ergebnisliste") and ausgabe:
// - "json" (default): the answer is the array of "rspunkte rangliste --json";
// - "csv": Datei gets the bytes of "rspunkte rangliste -o", the answer is {"nicht_gewertet":
//   [{zeile, name, disziplin, grund}]}, the rows rspunkte reports on its error stream;
// - "druck": the answer is the printable list of "rspunkte rangliste --pdf", with what a page
//   shows above it: {titel, teilnehmer, zeilen (rows that name a start), nicht_gewertet (their
//   count; when not 0, the last section holds them), abschnitte: [{ueberschrift, hinweis,
//   spalten: [{kopf, rechts, umbrechen, fett}], zeilen: [[text per column]]}]}.
// An error for "optionen", "beste" or "ausgabe", or for "liste" when the list cannot be read at
// all (no header, a needed column missing, too large), with rspunkte's message.
void RanglisteAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                        const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste,
                        std::string_view Optionen);

// Scores Liste as "rspunkte wertung" does: Datei gets the bytes of "rspunkte wertung -o", the
// answer is {"nicht_gewertet": [{zeile, grund}]}, the rows kept with empty points; or an error
// for "liste".
void WertungAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                      const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste);

} // namespace RSWeb
