/*
 * Brings names and clubs into the form in which they are compared. Both functions first fold
 * blanks, and then pure ASCII results take a short way while the rest goes through the Unicode
 * normalisation. The order matters, because a no-break space is not ASCII but folds to a space
 * that is.
 */
#include "ranking/Namensvergleich.h"

#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "ranking/Normalform.h"

#include <algorithm>

namespace RSRangliste {

namespace {

bool IstLeerzeichen(char32_t Codepunkt) {
    return Codepunkt == U' ' || Codepunkt == U'\t' || Codepunkt == 0x00A0 || Codepunkt == 0x1680 ||
           (Codepunkt >= 0x2000 && Codepunkt <= 0x200A) || Codepunkt == 0x202F ||
           Codepunkt == 0x205F || Codepunkt == 0x3000;
}

constexpr char32_t Bom = 0xFEFF;

std::string LeerraumGefaltet(std::string_view Utf8) {
    std::string Ergebnis;
    Ergebnis.reserve(Utf8.size());
    bool LeerDavor = false;
    for (std::size_t Stelle = 0; Stelle < Utf8.size();) {
        const RSPaket::TUtf8Zeichen Zeichen = RSPaket::Utf8ZeichenLesen(Utf8, Stelle);
        if (IstLeerzeichen(Zeichen.Codepunkt)) {
            // A blank is only remembered and gets written before the next kept character. So
            // leading blanks are dropped, as Ergebnis is still empty, and trailing ones never
            // reach the text. A byte order mark between blanks leaves the flag alone, so the
            // blanks around it still give one space.
            LeerDavor = !Ergebnis.empty();
        } else if (Zeichen.Codepunkt != Bom) {
            if (LeerDavor) {
                Ergebnis += ' ';
                LeerDavor = false;
            }
            Ergebnis.append(Utf8.substr(Stelle, Zeichen.Laenge));
        }
        Stelle += Zeichen.Laenge;
    }
    return Ergebnis;
}

bool IstAscii(std::string_view Text) {
    return std::all_of(Text.begin(), Text.end(),
                       [](char Zeichen) { return static_cast<unsigned char>(Zeichen) < 0x80; });
}

} // namespace

// ASCII text is its own normal form: most names never reach the Unicode data.
std::string Vergleichsform(std::string_view Utf8) {
    std::string Gefaltet = LeerraumGefaltet(Utf8);
    return IstAscii(Gefaltet) ? Gefaltet : NormalformC(Gefaltet);
}

std::string VergleichsformKlein(std::string_view Utf8) {
    std::string Gefaltet = LeerraumGefaltet(Utf8);
    if (!IstAscii(Gefaltet)) {
        return KleinNormalformC(Gefaltet);
    }
    std::transform(Gefaltet.begin(), Gefaltet.end(), Gefaltet.begin(),
                   [](char Zeichen) { return RSPaket::AsciiKlein(Zeichen); });
    return Gefaltet;
}

} // namespace RSRangliste
