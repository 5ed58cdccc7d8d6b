// A printable document of tables, independent of how it is drawn: what a front end hands to the
// PDF writer. Texts are UTF-8 and already formatted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace RSDruck {

enum class TAusrichtung { Links, Rechts };

struct TDruckspalte {
    std::string Kopf; // may wrap at blanks
    TAusrichtung Ausrichtung = TAusrichtung::Links;
    bool Umbrechen = false; // cells may wrap onto further lines (names, reasons); numbers never
    bool Fett = false;
};

// A heading over several neighbouring columns, above their own heads.
struct TKopfgruppe {
    std::string Text;
    std::size_t Spalten = 1;
};

// One table with its heading. Its head is repeated on every page it continues on.
struct TAbschnitt {
    std::string Ueberschrift;
    std::string Hinweis;                  // smaller print below the heading; may be empty
    std::vector<TKopfgruppe> Kopfgruppen; // empty, or covering every column
    std::vector<TDruckspalte> Spalten;
    std::vector<std::vector<std::string>> Zeilen; // one text per column
    std::size_t LinieAlle = 0;                    // a stronger rule after every n-th row; 0: none
};

struct TDruckdokument {
    std::string Titel;
    std::string Programm;   // the PDF's creator, e.g. "rspunkte 2014.0"
    std::string Fussnote;   // small print on every page beside the page number
    double Schriftgrad = 9; // points of the table text; headings are larger
    std::vector<TAbschnitt> Abschnitte;
};

} // namespace RSDruck
