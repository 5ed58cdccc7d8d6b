// Text-form reader on arbitrary bytes; what it reads is written back as text.
#include "paket/Paket.h"
#include "paket/PaketIntern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    try {
        const auto Paket = RSPaket::PaketAusXmlLesen({Daten, Groesse});
        RSPaket::PaketAlsXml(Paket);
    } catch (const RSPaket::TPaketFehler&) {
        return 0;
    }
    return 0;
}
