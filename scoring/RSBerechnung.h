// Time values and the scoring formulas. Every quantity is a signed 32-bit integer:
// times in hundredths of a second, points in hundredths of a point.
#pragma once

#include <cstdint>
#include <string>

namespace RSBerechnung {

// "m:ss,hh" or "mm:ss,hh" (hundredths optional) -> hundredths of a second.
// Texts of 5 characters or fewer give 0; digit positions are not validated.
std::int32_t StrToZeitHun(std::u16string Zeit);

// Hundredths of a second -> "m:ss,h" or, with MitHundertsteln, "m:ss,hh".
std::u16string ZeitHunToStr(std::int32_t ZeitHun, bool MitHundertsteln);

// Method 0.
std::int32_t PunkteOhneFormelHun();
// Method 1: quadratic up to twice the record time, then linear.
std::int32_t PunkteQuadratischLinearHun(std::int32_t V1, std::int32_t Zeit, std::int32_t P);
// Method 2: ideal points minus one point per tenth of a second, in steps of V2 / 10 hundredths.
std::int32_t PunkteLinearHun(std::int32_t V1, std::int32_t V2, std::int32_t Zeit, std::int32_t P);
// Method 3: maximum points minus one point per place after the first.
std::int32_t PunkteNachPlatzHun(std::int32_t V1, std::int32_t Platz, std::int32_t P);
// Method 4: the Deutschlandpokal formula, quadratic then two linear stages.
std::int32_t PunkteQuadratischLinearGestuftHun(std::int32_t V1, std::int32_t Zeit, std::int32_t P);

} // namespace RSBerechnung
