#include "scoring/Zeiteingabe.h"

#include "scoring/RSBerechnung.h"

#include <string>

namespace RSBerechnung {

namespace {

bool IstZiffer(char16_t Zeichen) {
    return Zeichen >= u'0' && Zeichen <= u'9';
}

// Pattern characters: 'd' a digit, '5' a digit 0 to 5, anything else itself.
bool PasstAufMuster(std::u16string_view Text, std::u16string_view Muster) {
    if (Text.size() != Muster.size()) {
        return false;
    }
    for (std::size_t Index = 0; Index < Text.size(); ++Index) {
        const char16_t Zeichen = Text[Index];
        const char16_t Erwartet = Muster[Index];
        const bool Passt = Erwartet == u'd'   ? IstZiffer(Zeichen)
                           : Erwartet == u'5' ? Zeichen >= u'0' && Zeichen <= u'5'
                                              : Zeichen == Erwartet;
        if (!Passt) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::int32_t> ZeitLesen(std::u16string_view Text) {
    static constexpr std::u16string_view Muster[] = {u"d:5d,d", u"d:5d,dd", u"dd:5d,d",
                                                     u"dd:5d,dd"};
    for (const std::u16string_view Form : Muster) {
        if (PasstAufMuster(Text, Form)) {
            return StrToZeitHun(std::u16string(Text));
        }
    }
    return std::nullopt;
}

} // namespace RSBerechnung
