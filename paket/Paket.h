// In-memory form of a table packet: column descriptors, table properties and every stored row.
// PaketLesen reads the binary layout (or its XML text form); PaketSchreiben and PaketAlsXml write
// them.
#pragma once

#include "paket/PaketFehler.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RSPaket {

inline constexpr std::uint32_t PaketMagic = 0xBDE01996U;

// Low six bits of a type word give the kind of value.
namespace Feldart {
inline constexpr std::uint16_t Integer = 1;
inline constexpr std::uint16_t Unsigned = 2;
inline constexpr std::uint16_t Float = 4;
inline constexpr std::uint16_t Text8 = 9;
inline constexpr std::uint16_t VariableLaenge = 0x40;
inline constexpr std::uint16_t Feld = 0x80; // array
} // namespace Feldart

namespace Zeilenstatus {
inline constexpr std::uint8_t Ersetzt = 0x01;
inline constexpr std::uint8_t Geloescht = 0x02;
inline constexpr std::uint8_t Eingefuegt = 0x04;
inline constexpr std::uint8_t Geaendert = 0x08;
inline constexpr std::uint8_t Frei = 0x20;
} // namespace Zeilenstatus

// Change-log kinds.
namespace Aenderung {
inline constexpr std::uint32_t Geloescht = 2;
inline constexpr std::uint32_t Eingefuegt = 4;
inline constexpr std::uint32_t Geaendert = 8;
} // namespace Aenderung

// A column or table property. Wert holds the raw value bytes exactly as stored
// (for an array type: the 4-byte element count, then the elements).
struct TEigenschaft {
    std::string Name;
    std::uint16_t Groesse = 0;
    std::uint16_t Typ = 0;
    std::vector<std::uint8_t> Wert;
};

struct TSpalte {
    std::string Name;
    std::uint16_t Breite = 0;
    std::uint16_t Typ = 0;
    std::uint16_t Attribute = 0;
    std::vector<TEigenschaft> Eigenschaften;
};

// State "unchanged": the value comes from the row that this row replaces (writer input only;
// the reader resolves it).
struct TUnveraendert {
    bool operator==(const TUnveraendert&) const = default;
};

// Null, unchanged, an integer column value, a float column value, or 8-bit text (raw Windows-1252
// bytes).
using TWert = std::variant<std::monostate, TUnveraendert, std::int64_t, double, std::string>;

struct TZeile {
    std::uint8_t Status = 0;
    std::vector<TWert> Werte; // one per column, in column order
};

struct TPaket {
    std::vector<TSpalte> Spalten;
    std::vector<TEigenschaft> Eigenschaften; // table properties, CHANGE_LOG included
    std::vector<TZeile> Zeilen;              // every stored row, current or not
};

// A row is current unless it is replaced, deleted or a free slot.
bool IstAktuell(std::uint8_t Status);

// Reads a packet; unchanged values of modified rows come back resolved. Throws TPaketFehler.
TPaket PaketLesen(std::span<const std::uint8_t> Bytes);

struct TZeilenzahlen {
    std::size_t Gespeichert = 0; // every stored row, current or not
    std::size_t Aktuell = 0;
};
// Reads like PaketLesen but holds no more than the table object does: no row that is not
// current, nothing for a row without columns. Throws TPaketFehler.
TZeilenzahlen ZeilenZaehlen(std::span<const std::uint8_t> Bytes);
std::vector<std::uint8_t> PaketSchreiben(const TPaket& Paket);
std::string PaketAlsXml(const TPaket& Paket);

// A table property that holds text, such as the state of a table's sources ("STAND"): set on a
// packet (replacing a property of that name), and read from a packet's bytes, of which only the
// part before the rows is read. Empty when there is no such property or it holds no text; a
// packet that cannot be read throws TPaketFehler.
void TabellenTextSetzen(TPaket& Paket, std::string_view Name, std::string_view Text);
std::optional<std::string> TabellenText(std::span<const std::uint8_t> Bytes, std::string_view Name);

} // namespace RSPaket
