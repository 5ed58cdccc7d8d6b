// Draws a printable document as an A4 PDF with Qt's PDF writer, without a display: text stays
// text and the font (Schriften.h) is embedded. Portrait when every table fits its width, else
// landscape, else a smaller type until it fits. Every text wraps; a cell taller than a page is
// shortened, and so is a title longer than half a page.
#pragma once

#include "ranking/druck/Druckdokument.h"
#include "ranking/druck/Druckergebnis.h"

namespace RSDruck {

// Throws std::runtime_error when it cannot be made: the tables have too many columns for the
// page, or a table's head leaves too little room for its rows.
TPdf PdfErzeugen(const TDruckdokument& Dokument);

} // namespace RSDruck
