// Pieces shared by the packet reader, the writer, the text form and the table object.
#pragma once

#include "paket/BitsAls.h"
#include "paket/Paket.h"
#include "paket/PaketByteLeser.h"
#include "paket/Zeichen.h"
#include "paket/Zeilenwerte.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace RSPaket {

// Binary header, little-endian: magic (4 bytes), major and minor version (2 each), header size
// (4), column count (2), row count (4), flags (4), first-row offset (2).
inline constexpr std::size_t KopfgroesseStelle = 8;
inline constexpr std::size_t FlagsStelle = 18;
inline constexpr std::size_t ErsteZeileStelle = 22;
// The size of that header; a reader skips to the header size the packet itself states.
inline constexpr std::uint32_t Kopfgroesse = 24;
inline constexpr std::uint32_t FlagMitMetadaten = 1;
inline constexpr std::uint32_t FlagMitZeilenOffset = 2;
// Two state bits per value in a row's state bitmap; a value with neither bit set is stored.
inline constexpr std::uint8_t ZustandNull = 1;
inline constexpr std::uint8_t ZustandUnveraendert = 2;

// Columns longer names travel in the column property FIELDNAME.
inline constexpr std::size_t MaxNamenLaenge = 31;
inline constexpr std::string_view Aenderungsprotokoll = "CHANGE_LOG";
inline constexpr std::string_view Feldname = "FIELDNAME";
inline constexpr std::string_view Textbreite = "WIDTH";
// Bounds what a small packet can make a reader hold in memory: a null value takes two bits of
// it, and a row without columns one byte.
inline constexpr std::uint64_t MaxWerte = std::uint64_t{1} << 22;
// Refuses rows that would hold more than MaxWerte values, each row counting as one value more.
// Stelle: where the rows start in a binary packet.
inline void WerteBegrenzen(std::uint64_t Zeilen, std::size_t Spalten,
                           std::optional<std::size_t> Stelle) {
    if (Zeilen * (Spalten + 1) > MaxWerte) {
        throw TPaketFehler(TPaketFehlerArt::ZuVieleWerte, {}, Stelle);
    }
}

inline void ZahlAnhaengen(std::vector<std::uint8_t>& Ziel, std::uint64_t Wert, std::size_t Breite) {
    for (std::size_t I = 0; I < Breite; ++I) {
        Ziel.push_back(static_cast<std::uint8_t>(Wert >> (8 * I)));
    }
}

// How the values of a column are stored and held.
enum class TWertArt {
    Ganzzahl,      // signed, 1, 2, 4 or 8 bytes, held as std::int64_t
    Vorzeichenlos, // unsigned, 1, 2 or 4 bytes, held as std::int64_t
    Gleitkomma,    // IEEE double, 8 bytes, held as double
    MitLaenge,     // variable length: length of the column's width, then bytes, held as std::string
    Roh,           // any other fixed-length kind: width bytes, held as std::string
};

// Throw TPaketFehler for type words and widths that cannot be read. Where a binary packet holds
// them: Breitenstelle is the offset of a column descriptor's width, which its type word follows;
// Typstelle the offset of a type word. Both are empty for a packet that was not read from bytes.
TWertArt WertArt(const TSpalte& Spalte, std::optional<std::size_t> Breitenstelle);
void TypPruefen(std::uint16_t Typ, std::optional<std::size_t> Typstelle);
// Widths that a length prefix can have: 1, 2 or 4 bytes.
bool IstLaengenBreite(std::uint16_t Breite);

// Later columns whose name equals an earlier one (letter case ignored) get "_1", "_2", ...
void SpaltennamenEindeutigMachen(std::vector<TSpalte>& Spalten);
// Column names compare with ASCII letter case ignored; other bytes compare exactly.
inline bool GefaltetGleich(std::string_view Gefaltet, std::string_view Name) {
    if (Gefaltet.size() != Name.size()) {
        return false;
    }
    for (std::size_t I = 0; I < Name.size(); ++I) {
        if (Gefaltet[I] != AsciiKlein(Name[I])) {
            return false;
        }
    }
    return true;
}
std::string NameGefaltet(std::string_view Name);
// Orders an already folded name against a name in any letter case, like a three-way compare.
int GefaltetVergleichen(std::string_view Gefaltet, std::string_view Name);

// Property values: the raw bytes as stored (see TEigenschaft). A variable-length value is its
// length, of the property's size, and that many bytes when the size is 1, 2 or 4 and the length
// fits in what follows; otherwise it is the size's bytes without a length.
std::vector<std::uint8_t> EigenschaftWertLesen(TByteLeser& Leser, std::uint16_t Groesse,
                                               std::uint16_t Typ,
                                               std::optional<std::size_t> Typstelle);
// The bytes to write for a property's value: a value without length whose size is also a length
// width could read as a length in the written packet, so it gets its length.
std::vector<std::uint8_t> EindeutigerWert(const TEigenschaft& Eigenschaft);
const TEigenschaft* EigenschaftFinden(const std::vector<TEigenschaft>& Eigenschaften,
                                      std::string_view Name);
// The numbers of an integer property, single or array; empty for other kinds.
std::optional<std::vector<std::int64_t>> EigenschaftZahlen(const TEigenschaft& Eigenschaft);
// The text of a variable-length property in either form; empty for other kinds.
std::optional<std::string> EigenschaftText(const TEigenschaft& Eigenschaft);
TEigenschaft ZahlenEigenschaft(std::string Name, std::uint16_t Groesse, std::uint16_t Typ,
                               std::span<const std::int64_t> Zahlen);
TEigenschaft TextEigenschaft(std::string Name, std::string_view Text);

// Replaces every TUnveraendert by the value of the row that the change log names as previous.
void AenderungenAufloesen(TPaket& Paket);

TPaket PaketAusXmlLesen(std::span<const std::uint8_t> Bytes);

// The current rows of a packet with their values one row after another, Spalten.size() values
// per row.
struct TAktuelleZeilen {
    std::vector<TSpalte> Spalten;
    TZeilenwerte Werte;
    std::size_t Zeilenzahl = 0;  // counted apart, as a table without columns can still have rows
    std::size_t Gespeichert = 0; // every stored row, current or not
};
// Reads like PaketLesen and keeps only the current rows.
TAktuelleZeilen AktuelleZeilenLesen(std::span<const std::uint8_t> Bytes);
// The current rows of a packet that PaketLesen has read.
TAktuelleZeilen AktuelleZeilenAus(TPaket Paket);

} // namespace RSPaket
