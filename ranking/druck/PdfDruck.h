// Draws a printable document as an A4 PDF with Qt's PDF writer, without a display: text stays
// text and the font (Liberation Sans) is embedded. Portrait when every table fits its width,
// else landscape, else a smaller type until it fits.
#pragma once

#include "ranking/druck/Druckdokument.h"

#include <string>

namespace RSDruck {

// The bytes of the PDF; throws std::runtime_error when it cannot be made.
std::string PdfErzeugen(const TDruckdokument& Dokument);

} // namespace RSDruck
