// The penalty points that can be entered: whole points from -6 to 9999, as the window's field
// admits them. Negative ones give 0 points (PunkteBerechnungHun).
#pragma once

#include <cstdint>

namespace RSBerechnung {

inline constexpr std::int32_t StrafpunkteMinimum = -6;
inline constexpr std::int32_t StrafpunkteMaximum = 9999;

} // namespace RSBerechnung
