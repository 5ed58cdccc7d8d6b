// Printing: the PDF writer is a module of its own that needs Qt. It is loaded on the first print,
// so that commands which print nothing start without loading Qt.
#pragma once

#include "ranking/druck/Druckdokument.h"

#include <string>

namespace RSKommandozeile {

// The document as PDF bytes. Throws TEingabeFehler when the module cannot be loaded or fails.
std::string PdfErzeugen(const RSDruck::TDruckdokument& Dokument);

// Small print for every page: "Erstellt am 17.12.2026 mit rspunkte 2014.0".
std::string Druckvermerk();

// "rspunkte 2014.0", the PDF's creator.
std::string Programmname();

} // namespace RSKommandozeile
