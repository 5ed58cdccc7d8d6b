// Text-form reader on arbitrary bytes; what it reads is written back as text. The text form has
// no byte offsets, so no fault may name one.
#include "paket/Paket.h"
#include "paket/PaketIntern.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    try {
        const auto Paket = RSPaket::PaketAusXmlLesen({Daten, Groesse});
        RSPaket::PaketAlsXml(Paket);
    } catch (const RSPaket::TPaketFehler& Fehler) {
        if (Fehler.Stelle()) {
            std::abort();
        }
    }
    return 0;
}
