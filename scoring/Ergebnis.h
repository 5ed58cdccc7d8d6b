// What a discipline shows for one time and penalty, computed once for every front end, which
// only formats it.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace RSBerechnung {

struct TErgebnis {
    std::int32_t PunkteW = 0; // hundredths of a point, never negative
    std::int32_t PunkteM = 0;
    std::int32_t V1W = 0; // element 1 of the women's and of the men's variables
    std::int32_t V1M = 0;
    bool V1IstZeit = false;              // V1 is a record time (methods 1 and 4)
    std::u16string ZeitV1W = u"0:00,00"; // V1 as time text where it is a time
    std::u16string ZeitV1M = u"0:00,00";
    std::u16string_view V1Bedeutung; // "REC-Werte", "Idealpunktzahl", … or empty
    std::u16string Formel;
    std::u16string Altersklasse;       // empty unless the age class matters
    std::u16string StrafpunkteHinweis; // "SP: 5" for penalty points above 0, else empty
};

// Points for a woman and a man with place 0, as the window computes them.
TErgebnis ErgebnisBerechnen(const TDisziplin& Disziplin, std::int32_t Zeit,
                            std::int32_t Strafpunkte);

// What is said beside penalty points: "SP: 5" above 0, else empty.
std::u16string StrafpunkteHinweis(std::int32_t Strafpunkte);

// Why the points are 0 where the penalty points are negative (PunkteBerechnungHun), else empty.
std::u16string_view StrafpunkteGrund(std::int32_t Strafpunkte);

} // namespace RSBerechnung
