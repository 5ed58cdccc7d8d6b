// The values of a table's current rows, one row after another, kept small for the program's
// start, which pays for every fresh memory page it touches: a number in its own 8 bytes, a text
// as a stretch of one buffer shared by all texts; null holds nothing. The values lie in blocks
// of 64 KiB, small enough for the allocator to take them from its heap and to hand the memory to
// the window's later allocations once the table is read.
#pragma once

#include "paket/BitsAls.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace RSPaket {

class TZeilenwerte {
public:
    enum class TArt : std::uint8_t { Null, Ganzzahl, Gleitkomma, Text };

    void NullAnhaengen() { Anhaengen({}); }
    void ZahlAnhaengen(std::int64_t Zahl) {
        Anhaengen({TArt::Ganzzahl, 0, BitsAls<std::uint64_t>(Zahl)});
    }
    void GleitzahlAnhaengen(double Zahl) {
        Anhaengen({TArt::Gleitkomma, 0, BitsAls<std::uint64_t>(Zahl)});
    }
    // A stored text's length has at most 4 bytes in the packet, so it fits.
    void TextAnhaengen(std::span<const std::uint8_t> Text) {
        Anhaengen({TArt::Text, static_cast<std::uint32_t>(Text.size()), FTexte.size()});
        FTexte.append(reinterpret_cast<const char*>(Text.data()), Text.size());
    }
    // Room for the texts still to come, so that the buffer is not copied as it grows.
    void TexteReservieren(std::size_t Bytes) { FTexte.reserve(FTexte.size() + Bytes); }
    // Drops the values from Anfang on, with their texts.
    void Kuerzen(std::size_t Anfang);
    void Leeren() {
        FBloecke.clear();
        FAnzahl = 0;
        FTexte.clear();
    }
    [[nodiscard]] std::size_t Anzahl() const { return FAnzahl; }

    [[nodiscard]] TArt Art(std::size_t Index) const { return Wert(Index).Art; }
    [[nodiscard]] std::int64_t Ganzzahl(std::size_t Index) const {
        return BitsAls<std::int64_t>(Wert(Index).Inhalt);
    }
    [[nodiscard]] double Gleitzahl(std::size_t Index) const {
        return BitsAls<double>(Wert(Index).Inhalt);
    }
    [[nodiscard]] std::string_view Text(std::size_t Index) const {
        return std::string_view(FTexte).substr(TextAnfang(Index), Wert(Index).Laenge);
    }

private:
    // Without member initializers, so that a new block is not zeroed first: every value is
    // written before it is read, and {} is still null.
    struct TWert {
        TArt Art;
        std::uint32_t Laenge; // of a text
        std::uint64_t Inhalt; // the number's bits, or where the text starts in FTexte
    };
    static constexpr std::size_t Blockgroesse = 4096;

    // Small enough to be inlined into every append; a new block is the rare case and kept out
    // of line.
    void Anhaengen(const TWert& Neu) {
        if (FAnzahl % Blockgroesse == 0) {
            BlockAnfangen();
        }
        FBloecke.back()[FAnzahl % Blockgroesse] = Neu;
        ++FAnzahl;
    }
    void BlockAnfangen();
    [[nodiscard]] const TWert& Wert(std::size_t Index) const {
        return FBloecke[Index / Blockgroesse][Index % Blockgroesse];
    }
    // A text's start was a size of FTexte, so it fits std::size_t where that has 32 bits
    // (WebAssembly).
    [[nodiscard]] std::size_t TextAnfang(std::size_t Index) const {
        return static_cast<std::size_t>(Wert(Index).Inhalt);
    }

    // Blocks of Blockgroesse values, the last one filled up to FAnzahl.
    std::vector<std::unique_ptr<TWert[]>> FBloecke;
    std::size_t FAnzahl = 0;
    std::string FTexte;
};

} // namespace RSPaket
