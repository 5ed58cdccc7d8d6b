#include "paket/PaketByteLeser.h"

namespace RSPaket {

void TByteLeser::Springe(std::size_t Ziel) {
    if (Ziel > FBytes.size()) {
        throw TPaketFehler(TPaketFehlerArt::SprungHinterDasEnde, Ziel, {.Grenze = FBytes.size()});
    }
    FPosition = Ziel;
}

void TByteLeser::Abgeschnitten(std::uint64_t Anzahl) const {
    throw TPaketFehler(TPaketFehlerArt::Abgeschnitten, FPosition,
                       {.Anzahl = Anzahl, .Grenze = Rest()});
}

} // namespace RSPaket
