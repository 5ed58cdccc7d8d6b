// The columns of the discipline table as its packets store them: order, stored type and text width.
#pragma once

#include "paket/Paket.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace RSTabelle {

enum class TSpaltenart { Ganzzahl, Gleitkomma, Text };

struct TTabellenspalte {
    std::string_view Name;
    TSpaltenart Art;
    std::uint16_t Textbreite; // declared maximum length in bytes; 0 for numbers
};

inline constexpr std::array<TTabellenspalte, 27> TabellenSpalten{{
    {"ID", TSpaltenart::Gleitkomma, 0},
    {"SORTNR", TSpaltenart::Ganzzahl, 0},
    {"AK", TSpaltenart::Text, 30},
    {"NAME", TSpaltenart::Text, 80},
    {"KATEGORIE", TSpaltenart::Text, 6},
    {"JAHR", TSpaltenart::Ganzzahl, 0},
    {"METHODE", TSpaltenart::Ganzzahl, 0},
    {"FORMEL", TSpaltenart::Text, 80},
    {"OPTIONEN", TSpaltenart::Gleitkomma, 0},
    {"VARW1", TSpaltenart::Gleitkomma, 0},
    {"VARM1", TSpaltenart::Gleitkomma, 0},
    {"VARW2", TSpaltenart::Gleitkomma, 0},
    {"VARM2", TSpaltenart::Gleitkomma, 0},
    {"VARW3", TSpaltenart::Gleitkomma, 0},
    {"VARM3", TSpaltenart::Gleitkomma, 0},
    {"VARW4", TSpaltenart::Gleitkomma, 0},
    {"VARM4", TSpaltenart::Gleitkomma, 0},
    {"VARW5", TSpaltenart::Gleitkomma, 0},
    {"VARM5", TSpaltenart::Gleitkomma, 0},
    {"VARW6", TSpaltenart::Gleitkomma, 0},
    {"VARM6", TSpaltenart::Gleitkomma, 0},
    {"VARW7", TSpaltenart::Gleitkomma, 0},
    {"VARM7", TSpaltenart::Gleitkomma, 0},
    {"VARW8", TSpaltenart::Gleitkomma, 0},
    {"VARM8", TSpaltenart::Gleitkomma, 0},
    {"VARW9", TSpaltenart::Gleitkomma, 0},
    {"VARM9", TSpaltenart::Gleitkomma, 0},
}};

// Locale of the table's texts (English, United Kingdom), carried as table property "LCID".
inline constexpr std::uint16_t TabellenLcid = 2057;

// Column names match without regard to (ASCII) letter case.
bool SpaltennamenGleich(std::string_view A, std::string_view B);

// Column descriptor as stored: 16-bit integer, 8-byte float, or 8-bit text with property "WIDTH".
RSPaket::TSpalte SpaltenBeschreibung(const TTabellenspalte& Spalte);

// The 27 column descriptors and the table property "LCID", without rows.
RSPaket::TPaket LeeresTabellenPaket();

} // namespace RSTabelle
