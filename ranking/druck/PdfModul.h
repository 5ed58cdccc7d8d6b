// The door between rspunkte and its PDF writer. The writer needs Qt, so it is a module that the
// tool loads only when a command prints: every other command starts without loading Qt.
#pragma once

#include "ranking/druck/Druckdokument.h"
#include "ranking/druck/Druckergebnis.h"

#include <cstdint>

namespace RSDruck {

// Raised whenever TPdfModul changes, so that a tool never calls a module built for another.
inline constexpr std::uint32_t PdfSchnittstelle = 2;

struct TPdfModul {
    std::uint32_t Schnittstelle;
    // The document as an A4 PDF with the warnings for the user; throws std::runtime_error when
    // it cannot be made.
    TPdf (*PdfErzeugen)(const TDruckdokument& Dokument);
};

// The module's one exported function, found by this name.
inline constexpr const char* PdfModulEinstieg = "TessaroPdfModul";
using TPdfModulEinstieg = const TPdfModul* (*)();

} // namespace RSDruck
