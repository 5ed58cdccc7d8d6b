// Printing: the PDF writer is a module of its own that needs Qt. It is loaded on the first print,
// so that commands which print nothing start without loading Qt.
#pragma once

#include "ranking/druck/Druckdokument.h"

#include <string>

namespace RSKommandozeile {

// The document as PDF bytes, with this program as its creator ("rspunkte 2014.0") and the small
// print "Erstellt am 17.12.2026 mit rspunkte 2014.0" on every page. What the PDF shows other
// than the document has it (a text shortened, a character the font lacks) is said on stderr as a
// warning. Throws TEingabeFehler when the module cannot be loaded or fails.
std::string PdfErzeugen(RSDruck::TDruckdokument Dokument);

} // namespace RSKommandozeile
