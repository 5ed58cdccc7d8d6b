// Binary packet reader on arbitrary bytes behind a fixed magic and version, so that the fuzzer
// spends its time in the binary layout. What it reads must write and read again.
#include "paket/Paket.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 8> Anfang = {0x96, 0x19, 0xE0, 0xBD, 1, 0, 0, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    std::vector<std::uint8_t> Bytes(Daten, Daten + Groesse);
    if (Bytes.size() >= Anfang.size()) {
        std::copy(Anfang.begin(), Anfang.end(), Bytes.begin());
    }
    RSTabelle::TPaket Paket;
    try {
        Paket = RSTabelle::PaketLesen(Bytes);
    } catch (const RSTabelle::TPaketFehler&) {
        return 0;
    }
    std::vector<std::uint8_t> Geschrieben;
    try {
        Geschrieben = RSTabelle::PaketSchreiben(Paket);
    } catch (const RSTabelle::TPaketFehler&) {
        return 0;
    }
    try {
        RSTabelle::PaketLesen(Geschrieben);
    } catch (const RSTabelle::TPaketFehler&) {
        std::abort(); // the writer produced a packet its own reader refuses
    }
    return 0;
}
