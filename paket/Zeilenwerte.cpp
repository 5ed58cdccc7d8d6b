#include "paket/Zeilenwerte.h"

namespace RSPaket {

void TZeilenwerte::BlockAnfangen() {
    FBloecke.push_back(std::unique_ptr<TWert[]>(new TWert[Blockgroesse]));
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
    if (Anfang < FAnzahl) {
        FAnzahl = Anfang;
        FBloecke.resize((FAnzahl + Blockgroesse - 1) / Blockgroesse);
    }
}

} // namespace RSPaket
