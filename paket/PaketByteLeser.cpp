/*
 * Refuses a jump or a read that would pass the end, throwing TPaketFehler with the offset and
 * leaving the position where it was.
 */
#include "paket/PaketByteLeser.h"

namespace RSPaket {

void TByteLeser::Springe(std::size_t Ziel) {
    if (Ziel > FBytes.size()) {
        throw TPaketFehler(TPaketFehlerArt::SprungHinterDasEnde, {.Grenze = FBytes.size()}, Ziel);
    }
    FPosition = Ziel;
}

void TByteLeser::Abgeschnitten(std::uint64_t Anzahl) const {
    throw TPaketFehler(TPaketFehlerArt::Abgeschnitten, {.Anzahl = Anzahl, .Grenze = Rest()},
                       FPosition);
}

} // namespace RSPaket
