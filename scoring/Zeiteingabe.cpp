#include "cli/ZeitText.h"

#include "paket/Textkodierung.h"
#include "scoring/RSBerechnung.h"

namespace RSKommandozeile {

namespace {

bool IstZiffer(char Zeichen) {
    return Zeichen >= '0' && Zeichen <= '9';
}

// Pattern characters: 'd' a digit, '5' a digit 0 to 5, anything else itself.
bool PasstAufMuster(std::string_view Text, std::string_view Muster) {
    if (Text.size() != Muster.size()) {
        return false;
    }
    for (std::size_t Index = 0; Index < Text.size(); ++Index) {
        const char Zeichen = Text[Index];
        const char Erwartet = Muster[Index];
        const bool Passt = Erwartet == 'd'   ? IstZiffer(Zeichen)
                           : Erwartet == '5' ? Zeichen >= '0' && Zeichen <= '5'
                                             : Zeichen == Erwartet;
        if (!Passt) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::int32_t> ZeitLesen(std::string_view Text) {
    static constexpr std::string_view Muster[] = {"d:5d,d", "d:5d,dd", "dd:5d,d", "dd:5d,dd"};
    for (const std::string_view Form : Muster) {
        if (PasstAufMuster(Text, Form)) {
            return RSBerechnung::StrToZeitHun(RSTabelle::Utf8ZuUtf16(Text));
        }
    }
    return std::nullopt;
}

std::string ZeitText(std::int32_t Hundertstel) {
    return RSTabelle::Utf16ZuUtf8(RSBerechnung::ZeitHunToStr(Hundertstel, true));
}

} // namespace RSKommandozeile
