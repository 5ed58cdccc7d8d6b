/*
 * Both lookups scan the built-in rules from the start by year and event type: MehrkampfRegel also
 * matches the age class and stops at the first hit, while MehrkampfAltersklassen collects the
 * class of every hit. The results point into the rules' own data and are not copies.
 */
#include "table/Mehrkampf.h"

#include "paket/Zeichen.h"

#include <algorithm>

namespace RSTabelle {

const TMehrkampfRegel* MehrkampfRegel(std::u16string_view Kategorie, std::int32_t Jahr, bool Einzel,
                                      std::u16string_view Altersklasse) {
    // The category is compared exactly, unlike the age class below: "rw" gets no rule.
    if (Kategorie != u"RW") {
        return nullptr;
    }
    const auto Regeln = EingebauteMehrkampfRegeln();
    const auto Treffer =
        std::find_if(Regeln.begin(), Regeln.end(), [&](const TMehrkampfRegel& Regel) {
            return Regel.Jahr == Jahr && Regel.Einzel == Einzel &&
                   RSPaket::GleichOhneGrossschreibung(Regel.Altersklasse, Altersklasse);
        });
    return Treffer == Regeln.end() ? nullptr : &*Treffer;
}

std::vector<std::u16string_view> MehrkampfAltersklassen(std::int32_t Jahr, bool Einzel) {
    std::vector<std::u16string_view> Altersklassen;
    for (const TMehrkampfRegel& Regel : EingebauteMehrkampfRegeln()) {
        if (Regel.Jahr == Jahr && Regel.Einzel == Einzel) {
            Altersklassen.push_back(Regel.Altersklasse);
        }
    }
    return Altersklassen;
}

} // namespace RSTabelle
