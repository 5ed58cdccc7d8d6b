// Reads a PDF back the way a user's tools do (poppler's pdftotext, pdfinfo, pdffonts), to check
// that its text stays text and its fonts travel with it.
#pragma once

#include <filesystem>
#include <string>

namespace RSKommandozeileTest {

// The text of pages Von to Bis (from 1; 0 for all) in reading order.
std::string PdfText(const std::filesystem::path& Pdf, int Von = 0, int Bis = 0);

int PdfSeiten(const std::filesystem::path& Pdf);

// "Page size" as pdfinfo reports it, e.g. "595 x 842 pts (A4)".
std::string PdfSeitengroesse(const std::filesystem::path& Pdf);

// Every font is embedded; empty when there is none at all.
bool PdfSchriftenEingebettet(const std::filesystem::path& Pdf);

} // namespace RSKommandozeileTest
