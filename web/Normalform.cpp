// Unicode normalisation in the web module: the tables generated from utf8proc when the page is
// built (ranking/NormalformTabellen.h), so that names compare as in the native programs, which
// call utf8proc itself; a browser's toLowerCase would fold "İ" and a final "Σ" otherwise.
#include "ranking/Normalform.h"

#include "ranking/NormalformTabellen.h"

namespace RSRangliste {

std::string NormalformC(std::string_view Utf8) {
    return NormalformAusTabellen(Utf8, false);
}

std::string KleinNormalformC(std::string_view Utf8) {
    return NormalformAusTabellen(Utf8, true);
}

} // namespace RSRangliste
