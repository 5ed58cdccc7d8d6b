// Faults of the discipline table's CSV form: what went wrong, in which line and column of which
// source, and the few details its message names. TabellenCsvFehlermeldung is the one place that
// words them, in German.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace RSTabelle {

enum class TTabellenCsvFehlerArt {
    // Reading.
    KopfzeileFehlt,             // the text is empty or holds only empty lines
    SpalteDoppelt,              // the header names a table column twice
    PflichtspalteFehlt,         // the header lacks a required column
    FeldFehlt,                  // a record with fewer fields than the header
    ZuVieleFelder,              // a record with more fields than the header
    FelderUeberHoechstzahl,     // a record with more fields than the reader keeps
    TextNachAnfuehrungszeichen, // text between a closing quote and the separator
    AnfuehrungszeichenOffen,    // a quote that runs to the end of the text
    KeineGanzeZahl,
    GanzzahlAusserhalb, // beyond the 16 bits a table integer holds
    KeineZahl,
    ZahlZuGross,          // beyond a double
    TextNichtWindows1252, // invalid UTF-8, or a character the table's texts cannot hold
    TextZuLang,           // longer than the column's width
    // Writing.
    SpalteFehltImPaket,
};

// Where the fault lies; its members have initializers as those of TTabellenCsvAngaben below.
struct TTabellenCsvOrt {
    std::size_t Zeile = 0; // the physical line, from 1; 0 where there is none
    // The column as the header names it, or the field's number where the record has more fields
    // than the header; empty where the fault lies in no one column.
    std::string Spalte{};
    std::string Quelle{}; // the source file; empty where it is not known
};

// What a message names besides the kind and the place; each kind fills the few it needs. Every
// member has an initializer, so that a designated initializer may leave any of them out without
// a warning about missing initializers.
struct TTabellenCsvAngaben {
    std::string Text{};           // the field's text that could not be read
    std::string Tabellenspalte{}; // the table column that the header or the packet lacks
    std::size_t Anzahl = 0;       // bytes of a text, fields of a record
    std::size_t Grenze = 0;       // what Anzahl meets: bytes allowed, fields of the header
};

std::string TabellenCsvFehlermeldung(TTabellenCsvFehlerArt Art, const TTabellenCsvOrt& Ort,
                                     const TTabellenCsvAngaben& Angaben);

// A table source that cannot be read, or a packet that cannot be written as one; what() is
// TabellenCsvFehlermeldung (UTF-8).
class TTabellenCsvFehler : public std::runtime_error {
public:
    TTabellenCsvFehler(TTabellenCsvFehlerArt Art, TTabellenCsvOrt Ort,
                       TTabellenCsvAngaben Angaben = {});

    [[nodiscard]] TTabellenCsvFehlerArt Art() const { return FDaten->Art; }
    [[nodiscard]] std::size_t Zeile() const { return FDaten->Ort.Zeile; }
    [[nodiscard]] const std::string& Spalte() const { return FDaten->Ort.Spalte; }
    [[nodiscard]] const std::string& Quelle() const { return FDaten->Ort.Quelle; }
    [[nodiscard]] const TTabellenCsvAngaben& Angaben() const { return FDaten->Angaben; }

    // The same fault, found in the source file Quelle.
    [[nodiscard]] TTabellenCsvFehler InQuelle(std::string Quelle) const;

private:
    struct TDaten {
        TTabellenCsvFehlerArt Art;
        TTabellenCsvOrt Ort;
        TTabellenCsvAngaben Angaben;
    };
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const TDaten> FDaten;
};

} // namespace RSTabelle
