// The JSON answers of the front ends: a discipline, what a time earns and the target times,
// with points, times and V1 in whole hundredths. Keys in alphabetical order, as rspunkte has
// always printed them.
#pragma once

#include "json/JsonSchreiber.h"
#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <optional>

namespace RSJson {

// How much of a discipline: everything, or what choosing one needs.
enum class TDisziplinUmfang { Voll, Auswahl };

// altersklasse, altersklassenabhaengig (whether the age class names the group), bezeichnung,
// einzel, formel, jahr, kategorie, methode, name, nr, sortnr, variablen_m, variablen_w, wertung
// (the group it is ranked in, "RW2014 -E- AK 12"); for the choice without formel, methode, sortnr
// and the variables. Nummer is the discipline's place in the sorted list.
void DisziplinJson(TJsonSchreiber& Json, int Nummer, const RSBerechnung::TDisziplin& Disziplin,
                   TDisziplinUmfang Umfang = TDisziplinUmfang::Voll);

// What the window shows for Zeit and Strafpunkte: altersklasse, bezeichnung, formel, punkte_m,
// punkte_w, the fields of StrafpunkteJson, v1_bedeutung, v1_ist_zeit (whether V1 is a record time,
// shown as v1_zeit_m and v1_zeit_w too), v1_m, v1_w, v1_zeit_m, v1_zeit_w, zeit.
void ErgebnisJson(TJsonSchreiber& Json, const RSBerechnung::TDisziplin& Disziplin,
                  std::int32_t Zeit, std::int32_t Strafpunkte);

// Penalty points read: sp_grund (why the points are 0, or empty), sp_hinweis ("SP: 2" or empty),
// strafpunkte.
void StrafpunkteJson(TJsonSchreiber& Json, std::int32_t Strafpunkte);

// bezeichnung, punkte, strafpunkte, zeit_m, zeit_w; a time is null where no time earns Punkte.
void ZielzeitJson(TJsonSchreiber& Json, const RSBerechnung::TDisziplin& Disziplin,
                  std::int32_t Punkte, std::int32_t Strafpunkte,
                  const std::optional<std::int32_t>& ZeitW,
                  const std::optional<std::int32_t>& ZeitM);

} // namespace RSJson
