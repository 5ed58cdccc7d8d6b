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
// - "csv": Datei gets the bytes of "rspunkte rangliste -o", the answer is what rspunkte reports
//   on its error stream: {kodierung_hinweis, hinweise, nicht_gewertet: [{zeile, name, disziplin,
//   grund}]};
// - "druck": the answer is the printable list of "rspunkte rangliste --pdf", with what a page
//   shows above it: {titel, teilnehmer, zeilen (rows that name a start), nicht_gewertet (their
//   count; when not 0, the last section holds them), kodierung_hinweis, hinweise, abschnitte:
//   [{ueberschrift, hinweis, spalten: [{kopf, rechts, umbrechen, fett}], zeilen: [[text per
//   column]]}]}.
// kodierung_hinweis says how a list that is not UTF-8 was read (empty for UTF-8), hinweise are the
// reader's notes, [{zeile, text}].
// An error for "optionen", "beste" or "ausgabe", or for "liste" when the list cannot be read at
// all (no header, a needed column missing, too large), with rspunkte's message.
void RanglisteAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                        const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste,
                        std::string_view Optionen);

// Scores Liste as "rspunkte wertung" does: Datei gets the bytes of "rspunkte wertung -o", the
// answer is what rspunkte reports on its error stream: {kodierung_hinweis, hinweise, formel (the
// first cell a spreadsheet would run as a formula, {zeile, text}, or null), nicht_gewertet:
// [{zeile, grund}] (the faulty rows kept with empty points)}; or an error for "liste".
void WertungAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                      const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste);

} // namespace RSWeb
