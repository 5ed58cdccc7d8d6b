/*
 * Thin wrappers that have the scoring core format points and times as UTF-16 and convert the
 * result to UTF-8.
 */
#include "ranking/Textausgabe.h"

#include "paket/Textkodierung.h"
#include "scoring/Punktetext.h"
#include "scoring/RSBerechnung.h"

namespace RSRangliste {

std::string PunkteText(std::int32_t Hundertstel) {
    return RSPaket::Utf16ZuUtf8(RSBerechnung::PunkteText(Hundertstel));
}

std::string DezimalText(std::int32_t Hundertstel, char Dezimalzeichen) {
    // The array has no terminating zero, hence the explicit length 1 of the view, which must not
    // outlive it. With '.' 123456 gives "1234.56".
    const char16_t Dezimal[] = {static_cast<char16_t>(Dezimalzeichen)};
    return RSPaket::Utf16ZuUtf8(RSBerechnung::PunkteText(
        Hundertstel, RSBerechnung::TZahlzeichen{std::u16string_view(Dezimal, 1), u"", u"-"}));
}

std::string ZeitText(std::int32_t Hundertstel) {
    return RSPaket::Utf16ZuUtf8(RSBerechnung::ZeitHunToStr(Hundertstel, true));
}

std::string ZielzeitText(const std::optional<std::int32_t>& Hundertstel) {
    return Hundertstel ? ZeitText(*Hundertstel) : "nicht erreichbar";
}

} // namespace RSRangliste
