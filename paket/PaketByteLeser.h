// Bounds-checked little-endian reading over a packet's bytes. Every read checks the remaining
// length first, so a packet that claims more than it holds is refused instead of over-read.
#pragma once

#include "paket/Paket.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace RSPaket {

class TByteLeser {
public:
    explicit TByteLeser(std::span<const std::uint8_t> Bytes) : FBytes(Bytes) {}

    [[nodiscard]] std::size_t Position() const { return FPosition; }
    [[nodiscard]] std::size_t Rest() const { return FBytes.size() - FPosition; }
    void Springe(std::size_t Ziel);
    // The bytes read from Anfang up to the current position.
    [[nodiscard]] std::span<const std::uint8_t> Seit(std::size_t Anfang) const {
        return FBytes.subspan(Anfang, FPosition - Anfang);
    }

    std::span<const std::uint8_t> Bytes(std::uint64_t Anzahl) {
        Pruefe(Anzahl);
        const auto Teil = FBytes.subspan(FPosition, static_cast<std::size_t>(Anzahl));
        FPosition += Teil.size();
        return Teil;
    }

    // Unsigned little-endian number of 1 to 8 bytes.
    std::uint64_t Zahl(std::size_t Breite) {
        Pruefe(Breite);
        const auto* Anfang = FBytes.data() + FPosition;
        FPosition += Breite;
        // The widths that columns use are read in one load.
        if constexpr (std::endian::native == std::endian::little) {
            switch (Breite) {
            case 2:
                return Fest<std::uint16_t>(Anfang);
            case 4:
                return Fest<std::uint32_t>(Anfang);
            case 8:
                return Fest<std::uint64_t>(Anfang);
            default:
                break;
            }
        }
        std::uint64_t Wert = 0;
        for (std::size_t I = 0; I < Breite; ++I) {
            Wert |= std::uint64_t{Anfang[I]} << (8 * I);
        }
        return Wert;
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Zahl(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Zahl(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Zahl(4)); }

private:
    void Pruefe(std::uint64_t Anzahl) const {
        if (Anzahl > Rest()) {
            Abgeschnitten(Anzahl);
        }
    }
    [[noreturn]] void Abgeschnitten(std::uint64_t Anzahl) const;
    template <typename T> static T Fest(const std::uint8_t* Anfang) {
        T Wert;
        std::memcpy(&Wert, Anfang, sizeof(T));
        return Wert;
    }

    std::span<const std::uint8_t> FBytes;
    std::size_t FPosition = 0;
};

} // namespace RSPaket
