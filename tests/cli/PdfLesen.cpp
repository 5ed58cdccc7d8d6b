/*
 * Runs poppler's command-line tools on a PDF and turns their standard output into text, a page
 * count, a page size and an answer about embedded fonts. Every query starts its tool anew through
 * Ausfuehren, and nothing is kept between calls. A tool that ends with a nonzero code becomes a
 * std::runtime_error, so an unreadable PDF surfaces in a test as an exception instead of an empty
 * result.
 */
#include "PdfLesen.h"

#include "Programmlauf.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace RSKommandozeileTest {

namespace {

std::string Ausgabe(const std::filesystem::path& Programm,
                    const std::vector<std::string>& Argumente) {
    const TLauf Lauf = Ausfuehren(Programm, Argumente);
    if (Lauf.ExitCode != 0) {
        throw std::runtime_error(Programm.string() + ": " + Lauf.Fehler);
    }
    return Lauf.Ausgabe;
}

std::string PdfinfoZeile(const std::filesystem::path& Pdf, const std::string& Schluessel) {
    std::istringstream Zeilen(Ausgabe(PDFINFO_PFAD, {Pdf.string()}));
    std::string Zeile;
    while (std::getline(Zeilen, Zeile)) {
        // The match must sit at position 0, so a document title containing "Pages:" is not taken
        // for the page count.
        if (Zeile.rfind(Schluessel + ":", 0) == 0) {
            // For "Pages:   12" the search starts at index 6, just behind the colon, skips the
            // padding and leaves "12".
            const std::size_t Wert = Zeile.find_first_not_of(' ', Schluessel.size() + 1);
            return Zeile.substr(Wert);
        }
    }
    throw std::runtime_error("pdfinfo nennt kein " + Schluessel);
}

} // namespace

std::string PdfText(const std::filesystem::path& Pdf, int Von, int Bis) {
    std::vector<std::string> Argumente = {"-enc", "UTF-8"};
    // Without a first page no range is passed and the whole document is read, so Bis alone has no
    // effect. Von 3 with Bis 0 becomes "-f 3 -l 3", a single page.
    if (Von > 0) {
        Argumente.insert(Argumente.end(),
                         {"-f", std::to_string(Von), "-l", std::to_string(Bis > 0 ? Bis : Von)});
    }
    // The "-" as output name sends the text to stdout, where Ausgabe picks it up.
    Argumente.insert(Argumente.end(), {Pdf.string(), "-"});
    return Ausgabe(PDFTOTEXT_PFAD, Argumente);
}

int PdfSeiten(const std::filesystem::path& Pdf) {
    return std::stoi(PdfinfoZeile(Pdf, "Pages"));
}

std::string PdfSeitengroesse(const std::filesystem::path& Pdf) {
    return PdfinfoZeile(Pdf, "Page size");
}

bool PdfSchriftenEingebettet(const std::filesystem::path& Pdf) {
    // Two header lines, then one line per font with "emb" as the third column from the right.
    std::istringstream Zeilen(Ausgabe(PDFFONTS_PFAD, {Pdf.string()}));
    std::string Zeile;
    std::getline(Zeilen, Zeile);
    std::getline(Zeilen, Zeile);
    int Schriften = 0;
    while (std::getline(Zeilen, Zeile)) {
        std::istringstream Spalten(Zeile);
        std::vector<std::string> Woerter{std::istream_iterator<std::string>(Spalten), {}};
        // Counted from the right because a font type such as "CID TrueType" contains a space. The
        // last five words are emb, sub, uni and the two numbers of the object ID.
        if (Woerter.size() < 5 || Woerter[Woerter.size() - 5] != "yes") {
            return false;
        }
        ++Schriften;
    }
    return Schriften > 0;
}

} // namespace RSKommandozeileTest
