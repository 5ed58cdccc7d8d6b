#include "paket/PaketByteLeser.h"

#include <string>

namespace RSPaket {

void TByteLeser::Springe(std::size_t Ziel) {
    if (Ziel > FBytes.size()) {
        throw TPaketFehler("Datapacket is truncated: offset " + std::to_string(Ziel) +
                           " lies beyond its end at " + std::to_string(FBytes.size()) + ".");
    }
    FPosition = Ziel;
}

void TByteLeser::Abgeschnitten(std::uint64_t Anzahl) const {
    throw TPaketFehler("Datapacket is truncated: " + std::to_string(Anzahl) +
                       " bytes needed at offset " + std::to_string(FPosition) + ", " +
                       std::to_string(Rest()) + " left.");
}

} // namespace RSPaket
