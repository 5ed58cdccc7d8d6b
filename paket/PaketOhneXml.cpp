// The XML text form in a build without pugixml (the web module, which reads the binary table
// only): every XML packet is refused, and none can be written.
#include "paket/PaketIntern.h"

namespace RSPaket {

TPaket PaketAusXmlLesen(std::span<const std::uint8_t> /*Bytes*/) {
    throw TPaketFehler(TPaketFehlerArt::OhneXmlLesen);
}

std::string PaketAlsXml(const TPaket& /*Paket*/) {
    throw TPaketFehler(TPaketFehlerArt::OhneXmlSchreiben);
}

} // namespace RSPaket
