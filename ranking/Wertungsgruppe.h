// The disciplines that are ranked together: one year, category, individual or team event and,
// where it matters, age class. Written like a long designation without the discipline:
// "RW2014 -E- AK 12", or "RW1995 -E-" for a year without age classes.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace RSRangliste {

struct TWertungsgruppe {
    std::int32_t Jahr = 0;
    std::u16string Kategorie;
    bool Einzel = true;
    std::u16string Altersklasse; // empty where the age class does not matter
    bool operator==(const TWertungsgruppe&) const = default;
};

TWertungsgruppe WertungsgruppeVon(const RSBerechnung::TDisziplin& Disziplin);

std::u16string WertungsgruppeText(const TWertungsgruppe& Gruppe);

// The event type as the group's text marks it, "E" or "M", and as a choice names it, "Einzel" or
// "Mannschaft".
std::u16string_view ArtKuerzel(bool Einzel);
std::u16string_view ArtText(bool Einzel);

// The group's age class as a choice names it: the class, or "alle Altersklassen" where the age
// class does not matter.
std::u16string AltersklasseText(const TWertungsgruppe& Gruppe);

struct TGruppeMitDisziplinen {
    TWertungsgruppe Gruppe;
    std::vector<const RSBerechnung::TDisziplin*> Disziplinen; // in the window's order
};

// The groups of the given disciplines, in the window's order of their first discipline.
std::vector<TGruppeMitDisziplinen>
WertungsgruppenBilden(std::span<const RSBerechnung::TDisziplin* const> Disziplinen);

// The group that Text names as WertungsgruppeText writes it ("RW2014 -E- AK 12"), with its
// disciplines in the window's order; empty when no discipline of the list belongs to such a group.
std::optional<TGruppeMitDisziplinen>
WertungsgruppeFinden(const RSBerechnung::TDisziplinenListe& Liste, std::u16string_view Text);

// The groups of one year and event type (individual or team) in a list. With an age class only
// the disciplines of that class (letter case ignored), without one only those for which the age
// class does not matter.
std::vector<TGruppeMitDisziplinen>
WertungsgruppenFinden(const RSBerechnung::TDisziplinenListe& Liste, std::int32_t Jahr, bool Einzel,
                      const std::optional<std::u16string>& Altersklasse);

// The age classes that one year and event type has, each once, in the window's order.
std::vector<std::u16string> AltersklassenVon(const RSBerechnung::TDisziplinenListe& Liste,
                                             std::int32_t Jahr, bool Einzel);

} // namespace RSRangliste
