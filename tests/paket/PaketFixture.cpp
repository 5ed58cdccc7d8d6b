/*
 * Builds the columns, properties and rows from which tests put together a TPaket, reads and
 * patches numbers in finished packets, and turns a thrown packet fault into a value that can be
 * compared. A property's value is kept as raw packet bytes, so the builders here encode numbers
 * and length prefixes themselves. Numbers are little-endian throughout, which lets ZahlBei and
 * ZahlSetzen work on the bytes directly.
 */
#include "tests/paket/PaketFixture.h"

#include <utility>

namespace PaketFixture {

namespace {

// Breite may be at most 4, the size of Wert. 300 in two bytes becomes 0x2C 0x01.
void Anhaengen(std::vector<std::uint8_t>& Ziel, std::uint32_t Wert, std::size_t Breite) {
    for (std::size_t I = 0; I < Breite; ++I) {
        Ziel.push_back(static_cast<std::uint8_t>(Wert >> (8 * I)));
    }
}

} // namespace

TSpalte Ganzzahl16(std::string Name) {
    return {std::move(Name), 2, Feldart::Integer, 0, {}};
}

TSpalte Gleitkomma(std::string Name) {
    return {std::move(Name), 8, Feldart::Float, 0, {}};
}

TSpalte Text(std::string Name, std::uint16_t Breite) {
    TEigenschaft Laenge{"WIDTH", 2, Feldart::Unsigned, {}};
    Anhaengen(Laenge.Wert, Breite, 2);
    // The 1 is the size of the length prefix; the text's own width stands in WIDTH.
    return {std::move(Name), 1, Feldart::Text8 | Feldart::VariableLaenge, 0, {Laenge}};
}

TEigenschaft Aenderungen(const std::vector<std::uint32_t>& Tripel) {
    TEigenschaft Protokoll{"CHANGE_LOG", 4, Feldart::Unsigned | Feldart::Feld, {}};
    // The leading count is of numbers, not triples: one triple gives 3.
    Anhaengen(Protokoll.Wert, static_cast<std::uint32_t>(Tripel.size()), 4);
    for (const auto Zahl : Tripel) {
        Anhaengen(Protokoll.Wert, Zahl, 4);
    }
    return Protokoll;
}

TEigenschaft TextEigenschaft(std::string Name, const std::string& Text) {
    TEigenschaft Eigenschaft{std::move(Name), 1, Feldart::Text8 | Feldart::VariableLaenge, {}};
    // The length has one byte, so Text may have at most 255.
    Anhaengen(Eigenschaft.Wert, static_cast<std::uint32_t>(Text.size()), 1);
    Eigenschaft.Wert.insert(Eigenschaft.Wert.end(), Text.begin(), Text.end());
    return Eigenschaft;
}

TZeile Zeile(std::vector<TWert> Werte, std::uint8_t Status) {
    return {Status, std::move(Werte)};
}

std::uint32_t ZahlBei(const std::vector<std::uint8_t>& Bytes, std::size_t Offset,
                      std::size_t Breite) {
    std::uint32_t Wert = 0;
    for (std::size_t I = 0; I < Breite; ++I) {
        // Widened before the shift; at() throws when the offset lies outside the packet.
        Wert |= std::uint32_t{Bytes.at(Offset + I)} << (8 * I);
    }
    return Wert;
}

void ZahlSetzen(std::vector<std::uint8_t>& Bytes, std::size_t Offset, std::uint32_t Wert,
                std::size_t Breite) {
    for (std::size_t I = 0; I < Breite; ++I) {
        Bytes.at(Offset + I) = static_cast<std::uint8_t>(Wert >> (8 * I));
    }
}

// Exceptions of other types pass through to the test.
std::optional<TPaketFehler> PaketFehlerVon(const std::function<void()>& Aktion) {
    try {
        Aktion();
    } catch (const TPaketFehler& Fehler) {
        return Fehler;
    }
    return std::nullopt;
}

} // namespace PaketFixture
