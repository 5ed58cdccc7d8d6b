#include "paket/Zeilenwerte.h"

namespace RSTabelle {

void TZeilenwerte::BlockAnfangen() {
    FBloecke.emplace_back().reserve(Blockgroesse);
}

// Texts lie in the buffer in the order of their values, so the first dropped text marks the end
// of the texts kept.
void TZeilenwerte::Kuerzen(std::size_t Anfang) {
    for (std::size_t Index = Anfang; Index < FAnzahl; ++Index) {
        if (Wert(Index).Art == TArt::Text) {
            FTexte.resize(TextAnfang(Index));
            break;
        }
    }
    for (; FAnzahl > Anfang; --FAnzahl) {
        FBloecke.back().pop_back();
        if (FBloecke.back().empty()) {
            FBloecke.pop_back();
        }
    }
}

} // namespace RSTabelle
