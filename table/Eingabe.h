// What a person types or a list holds, read the same way by every front end: a discipline
// reference, a time, points, penalty points and a gender. Each fault has one wording here
// (German, UTF-8, quoting the input, without a final full stop so that a caller can go on) and
// names the input it concerns.
#pragma once

#include "scoring/RSDisziplinen.h"
#include "table/TabelleLaden.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace RSTabelle {

enum class TEingabefeld { Disziplin, Zeit, Punkte, Strafpunkte, Geschlecht };

// "disziplin", "zeit", "punkte", "strafpunkte", "geschlecht"
std::string_view Feldname(TEingabefeld Feld);

struct TEingabefehler {
    TEingabefeld Feld = TEingabefeld::Disziplin;
    std::string Meldung;
};

// The value read, or why there is none.
template <typename TWert> using TEingabe = std::variant<TWert, TEingabefehler>;

// A message quotes this many characters of the input at most: enough to recognise it, never a
// page of pasted text.
inline constexpr std::size_t ZitatZeichen = 40;

// The input as a message quotes it, „…“: its first ZitatZeichen characters and "…" when it is
// longer. Broken UTF-8 stays as it is; JSON writers turn it into U+FFFD.
std::string Zitat(std::string_view Text);

// By long designation or NR, as TDisziplinenSuche finds it.
TEingabe<const RSBerechnung::TDisziplin*> DisziplinLesen(const TDisziplinenSuche& Suche,
                                                         std::string_view Text);

// "m:ss,hh" or "mm:ss,hh" (ZeitLesen).
TEingabe<std::int32_t> ZeitLesen(std::string_view Text);

// A time cell of a result list: a time as ZeitLesen reads it, or a start without a time.
enum class TStartart { Geschwommen, Disqualifiziert, NichtAngetreten };
struct TListenzeit {
    TStartart Art = TStartart::Geschwommen;
    std::int32_t Zeit = 0; // hundredths; 0 without a time
};
// "DQ" or "disq" is a disqualification, "n.a." a start not made (letter case ignored).
TEingabe<TListenzeit> ListenzeitLesen(std::string_view Text);

// A time typed into a free field, such as "35,5" (ZeitTolerantLesen).
TEingabe<std::int32_t> ZeitFreiLesen(std::string_view Text);

// "1000", "987,5" or "987.55" in hundredths (PunkteLesen).
TEingabe<std::int32_t> PunkteLesen(std::string_view Text);

// A whole number from StrafpunkteMinimum to StrafpunkteMaximum, decimal, with an optional sign.
TEingabe<std::int32_t> StrafpunkteLesen(std::string_view Text);

// "w" or "m", letter case ignored; true for "w".
TEingabe<bool> GeschlechtLesen(std::string_view Text);

} // namespace RSTabelle
