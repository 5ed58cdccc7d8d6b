// Small packets for the tests, built from column and row descriptions and written by the writer.
#pragma once

#include "paket/Paket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace PaketFixture {

using namespace RSPaket;

TSpalte Ganzzahl16(std::string Name);
TSpalte Gleitkomma(std::string Name);
// 8-bit text with a 1-byte length and the WIDTH property.
TSpalte Text(std::string Name, std::uint16_t Breite = 30);

// CHANGE_LOG from (row, previous row, kind) triples.
TEigenschaft Aenderungen(const std::vector<std::uint32_t>& Tripel);
TEigenschaft TextEigenschaft(std::string Name, const std::string& Text);

TZeile Zeile(std::vector<TWert> Werte, std::uint8_t Status = 0);

// Little-endian 16- and 32-bit numbers at a byte offset.
std::uint32_t ZahlBei(const std::vector<std::uint8_t>& Bytes, std::size_t Offset,
                      std::size_t Breite);
void ZahlSetzen(std::vector<std::uint8_t>& Bytes, std::size_t Offset, std::uint32_t Wert,
                std::size_t Breite);

// The packet fault that Aktion throws; empty when it throws none.
std::optional<TPaketFehler> PaketFehlerVon(const std::function<void()>& Aktion);

} // namespace PaketFixture
