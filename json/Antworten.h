// The JSON answers of the front ends: a discipline, what a time earns and the target times,
// with points, times and V1 in whole hundredths.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace RSJson {

// nr, bezeichnung, jahr, kategorie, einzel, sortnr, altersklasse, name, methode, formel,
// variablen_w, variablen_m; Nummer is the discipline's place in the sorted list.
nlohmann::json DisziplinJson(int Nummer, const RSDisziplinen::TDisziplin& Disziplin);

// What the window shows for Zeit and Strafpunkte: bezeichnung, zeit, strafpunkte, punkte_w,
// punkte_m, v1_w, v1_m, v1_zeit_w, v1_zeit_m, v1_bedeutung, formel, altersklasse, sp_hinweis.
nlohmann::json ErgebnisJson(const RSDisziplinen::TDisziplin& Disziplin, std::int32_t Zeit,
                            std::int32_t Strafpunkte);

// bezeichnung, punkte, strafpunkte, zeit_w, zeit_m; a time is null where no time earns Punkte.
nlohmann::json ZielzeitJson(const RSDisziplinen::TDisziplin& Disziplin, std::int32_t Punkte,
                            std::int32_t Strafpunkte, const std::optional<std::int32_t>& ZeitW,
                            const std::optional<std::int32_t>& ZeitM);

} // namespace RSJson
