/*
 * Turns a typed time into hundredths of a second, or into an empty optional when the text is no
 * time. ZeitLesen accepts four fixed patterns and leaves the conversion to StrToZeitHun.
 * ZeitTolerantLesen also takes bare stopwatch digits, plain seconds and either decimal sign. It
 * works from left to right: ZiffernLesen removes what it has read from the view, so each step
 * starts where the last one stopped.
 */
#include "scoring/Zeiteingabe.h"

#include "scoring/RSBerechnung.h"

#include <algorithm>
#include <string>

namespace RSBerechnung {

namespace {

bool IstZiffer(char16_t Zeichen) {
    return Zeichen >= u'0' && Zeichen <= u'9';
}

// Pattern characters: 'd' a digit, '5' a digit 0 to 5, anything else itself.
bool PasstAufMuster(std::u16string_view Text, std::u16string_view Muster) {
    // The loop indexes both texts by the same position, so their lengths must agree first.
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

// Reads the leading digits of Text (at most MaxZiffern) and drops them from Text.
std::optional<std::int32_t> ZiffernLesen(std::u16string_view& Text, std::size_t MaxZiffern) {
    std::size_t Anzahl = 0;
    while (Anzahl < Text.size() && IstZiffer(Text[Anzahl])) {
        ++Anzahl;
    }
    // Too long a run of digits fails as a whole instead of being cut, and Text is then left
    // unchanged.
    if (Anzahl == 0 || Anzahl > MaxZiffern) {
        return std::nullopt;
    }
    std::int32_t Wert = 0;
    for (std::size_t Index = 0; Index < Anzahl; ++Index) {
        Wert = Wert * 10 + (Text[Index] - u'0');
    }
    Text.remove_prefix(Anzahl);
    return Wert;
}

std::u16string_view OhneRandLeerzeichen(std::u16string_view Text) {
    const std::size_t Anfang = Text.find_first_not_of(u' ');
    if (Anfang == std::u16string_view::npos) {
        return {};
    }
    return Text.substr(Anfang, Text.find_last_not_of(u' ') - Anfang + 1);
}

// ",5" or ".50" as hundredths; the empty text is 0.
std::optional<std::int32_t> HundertstelLesen(std::u16string_view Text) {
    if (Text.empty()) {
        return 0;
    }
    if (Text.front() != u',' && Text.front() != u'.') {
        return std::nullopt;
    }
    Text.remove_prefix(1);
    // Taken before ZiffernLesen shortens Text. The digit count tells ",5" (50 hundredths) from
    // ",05" (5 hundredths), which the value alone could not.
    const std::size_t Stellen = Text.size();
    const std::optional<std::int32_t> Wert = ZiffernLesen(Text, 2);
    if (!Wert || !Text.empty()) {
        return std::nullopt;
    }
    return Stellen == 1 ? *Wert * 10 : *Wert;
}

bool NurZiffern(std::u16string_view Text) {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), IstZiffer);
}

// Digits as a stopwatch shows them without its marks: mmsshh, read from the right.
std::optional<std::int32_t> StoppuhrLesen(std::u16string_view Ziffern) {
    constexpr std::size_t MaxZiffern = 6;
    const std::optional<std::int32_t> Wert = ZiffernLesen(Ziffern, MaxZiffern);
    if (!Wert) {
        return std::nullopt;
    }
    // "12345" splits into 1 minute, 23 seconds and 45 hundredths, giving 6000 + 2300 + 45 = 8345.
    const std::int32_t Hundertstel = *Wert % 100;
    const std::int32_t Sekunden = *Wert / 100 % 100;
    const std::int32_t Minuten = *Wert / 10000;
    // "6000" would mean 60 seconds and is refused, not carried into the minutes.
    if (Sekunden >= 60) {
        return std::nullopt;
    }
    return Minuten * 6000 + Sekunden * 100 + Hundertstel;
}

} // namespace

std::optional<std::int32_t> ZeitTolerantLesen(std::u16string_view Text) {
    Text = OhneRandLeerzeichen(Text);
    // Bare digits are settled first, so "90" means 90 hundredths, while "90,0" goes on below and
    // means 90 seconds.
    if (NurZiffern(Text)) {
        return StoppuhrLesen(Text);
    }
    // Seven digits of seconds already exceed the largest time, so nothing overflows.
    constexpr std::size_t MaxSekundenZiffern = 7;
    std::int32_t Minuten = 0;
    std::optional<std::int32_t> Sekunden;
    if (Text.find(u':') != std::u16string_view::npos) {
        const std::optional<std::int32_t> Gelesen = ZiffernLesen(Text, 2);
        if (!Gelesen || Text.empty() || Text.front() != u':') {
            return std::nullopt;
        }
        Text.remove_prefix(1);
        Minuten = *Gelesen;
        const std::size_t Laenge = Text.size();
        Sekunden = ZiffernLesen(Text, 2);
        // The drop in length is the number of digits read: seconds after a colon need exactly two,
        // so "1:5" fails.
        if (!Sekunden || Laenge - Text.size() != 2 || *Sekunden >= 60) {
            return std::nullopt;
        }
    } else {
        // Without a colon the seconds may pass 59: "75,3" gives 7530. A text without leading
        // digits, such as ",5" or an empty one, leaves Sekunden unset and is refused below.
        Sekunden = ZiffernLesen(Text, MaxSekundenZiffern);
    }
    const std::optional<std::int32_t> Hundertstel = HundertstelLesen(Text);
    if (!Sekunden || !Hundertstel) {
        return std::nullopt;
    }
    const std::int64_t Zeit =
        std::int64_t{Minuten} * 6000 + std::int64_t{*Sekunden} * 100 + *Hundertstel;
    if (Zeit > ZeitMaximum) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Zeit);
}

std::optional<std::int32_t> ZeitLesen(std::u16string_view Text) {
    static constexpr std::u16string_view Muster[] = {u"d:5d,d", u"d:5d,dd", u"dd:5d,d",
                                                     u"dd:5d,dd"};
    // StrToZeitHun does not validate digits, so a pattern must match before it is called.
    // "12:34,5" then gives 60000 + 12000 + 3000 + 400 + 50 = 75450.
    for (const std::u16string_view Form : Muster) {
        if (PasstAufMuster(Text, Form)) {
            return StrToZeitHun(std::u16string(Text));
        }
    }
    return std::nullopt;
}

} // namespace RSBerechnung
