// Characters of a document that its fonts lack. The PDF shows an empty box in their place (the
// fonts borrow from no other), so the user hears of it once, with the first text concerned.
#pragma once

#include "ranking/druck/Druckdokument.h"
#include "ranking/druck/Druckergebnis.h"
#include "ranking/druck/Schriften.h"

#include <optional>

namespace RSDruck {

// Blanks and invisible characters (controls, joiners, soft hyphens) are not missed.
std::optional<TDruckwarnung> FehlendeZeichen(const TDruckdokument& Dokument,
                                             const TSchriften& Schriften);

} // namespace RSDruck
