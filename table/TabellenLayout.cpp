/*
 * Builds the packet's column descriptors and table property from the constants in the header.
 * LeeresTabellenPaket keeps the order of TabellenSpalten, on which the CSV reader relies when it
 * appends a row's values by position.
 */
#include "table/TabellenLayout.h"

#include <algorithm>

namespace RSTabelle {

namespace {

// Every column of the table carries this attribute word and none of the hidden, read-only,
// required or link bits.
constexpr std::uint16_t SpaltenAttribute = 0x0010;

// Low byte first, whatever the machine's byte order: 2057 is 0x0809 and gives 09 08.
std::vector<std::uint8_t> Uint16Bytes(std::uint16_t Wert) {
    return {static_cast<std::uint8_t>(Wert & 0xFFU), static_cast<std::uint8_t>(Wert >> 8U)};
}

char Grossbuchstabe(char Zeichen) {
    return Zeichen >= 'a' && Zeichen <= 'z' ? static_cast<char>(Zeichen - 'a' + 'A') : Zeichen;
}

} // namespace

// Passing both end iterators makes names of different length unequal, with no read past the
// shorter one.
bool SpaltennamenGleich(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char X, char Y) { return Grossbuchstabe(X) == Grossbuchstabe(Y); });
}

RSPaket::TSpalte SpaltenBeschreibung(const TTabellenspalte& Spalte) {
    RSPaket::TSpalte Ergebnis;
    Ergebnis.Name = std::string(Spalte.Name);
    Ergebnis.Attribute = SpaltenAttribute;
    switch (Spalte.Art) {
    case TSpaltenart::Ganzzahl:
        Ergebnis.Typ = RSPaket::Feldart::Integer;
        Ergebnis.Breite = 2;
        break;
    case TSpaltenart::Gleitkomma:
        Ergebnis.Typ = RSPaket::Feldart::Float;
        Ergebnis.Breite = 8;
        break;
    case TSpaltenart::Text:
        Ergebnis.Typ = RSPaket::Feldart::Text8 | RSPaket::Feldart::VariableLaenge;
        // For text the length limit is not in Breite but in the property WIDTH; for NAME it is 80,
        // stored as the bytes 50 00.
        Ergebnis.Breite = 1;
        Ergebnis.Eigenschaften.push_back(
            {"WIDTH", 2, RSPaket::Feldart::Unsigned, Uint16Bytes(Spalte.Textbreite)});
        break;
    }
    return Ergebnis;
}

RSPaket::TPaket LeeresTabellenPaket() {
    RSPaket::TPaket Paket;
    for (const TTabellenspalte& Spalte : TabellenSpalten) {
        Paket.Spalten.push_back(SpaltenBeschreibung(Spalte));
    }
    Paket.Eigenschaften.push_back(
        {"LCID", 2, RSPaket::Feldart::Integer, Uint16Bytes(TabellenLcid)});
    return Paket;
}

} // namespace RSTabelle
