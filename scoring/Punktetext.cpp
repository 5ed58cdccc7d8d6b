/*
 * Converts points between whole hundredths and text using integer arithmetic alone. PunkteText
 * splits the magnitude into whole points and two decimals, and groups only the whole part.
 * PunkteLesen goes the other way but takes neither sign nor grouping, so not every text written
 * here can be read back.
 */
#include "scoring/Punktetext.h"

#include "scoring/Ascii.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace RSBerechnung {

namespace {

std::u16string ZifferngruppenText(std::int64_t Ganze, std::u16string_view Gruppe) {
    const std::u16string Alle = AlsUtf16(std::to_string(Ganze));
    std::u16string Text;
    for (std::size_t Index = 0; Index < Alle.size(); ++Index) {
        // Counts the digits still to come: 1234567 gets a separator before the 2 (six left) and
        // before the 5 (three left).
        if (Index > 0 && (Alle.size() - Index) % 3 == 0) {
            Text += Gruppe;
        }
        Text += Alle[Index];
    }
    return Text;
}

bool NurZiffern(std::u16string_view Text) {
    return !Text.empty() && Text.find_first_not_of(u"0123456789") == std::u16string_view::npos;
}

} // namespace

// 64-bit so that the smallest 32-bit value has a positive magnitude.
std::u16string PunkteText(std::int32_t Hundertstel, const TZahlzeichen& Zeichen) {
    const std::int64_t Betrag = std::llabs(static_cast<std::int64_t>(Hundertstel));
    const std::int64_t Rest = Betrag % 100;
    std::u16string Text(Hundertstel < 0 ? Zeichen.Minus : std::u16string_view{});
    Text += ZifferngruppenText(Betrag / 100, Zeichen.Gruppe);
    Text += Zeichen.Dezimal;
    Text += static_cast<char16_t>(u'0' + Rest / 10);
    Text += static_cast<char16_t>(u'0' + Rest % 10);
    return Text;
}

std::optional<std::int32_t> PunkteLesen(std::u16string_view Text) {
    const std::size_t Komma = Text.find_first_of(u",.");
    const std::u16string_view Ganze = Text.substr(0, Komma);
    const std::u16string_view Bruch =
        Komma == std::u16string_view::npos ? std::u16string_view{} : Text.substr(Komma + 1);
    // A separator needs digits on both sides, so ",5" and "5," fail. Eight whole digits keep the
    // sum far inside 64 bits.
    if (!NurZiffern(Ganze) || Ganze.size() > 8 || Bruch.size() > 2 ||
        (Komma != std::u16string_view::npos && !NurZiffern(Bruch))) {
        return std::nullopt;
    }
    std::int64_t Wert = 0;
    for (const char16_t Ziffer : Ganze) {
        Wert = Wert * 10 + (Ziffer - u'0');
    }
    Wert *= 100;
    if (!Bruch.empty()) {
        // The first decimal counts tens of hundredths: "987,5" gives 98700 + 50 = 98750.
        Wert += std::int64_t{Bruch[0] - u'0'} * 10;
    }
    if (Bruch.size() == 2) {
        Wert += Bruch[1] - u'0';
    }
    // "21474836,47" is the largest text that passes.
    if (Wert > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Wert);
}

} // namespace RSBerechnung
