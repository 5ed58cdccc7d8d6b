// What a person types or a list holds, read the same way by every front end: a discipline
// reference, a time, points, penalty points, a gender, and what a result list says of a
// competitor (CPR points, age class, out of competition). Each fault has one wording here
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

enum class TEingabefeld {
    Disziplin,
    Zeit,
    Punkte,
    Strafpunkte,
    Geschlecht,
    Hlw,
    Altersklasse,
    AusserKonkurrenz
};

// "disziplin", "zeit", "punkte", "strafpunkte", "geschlecht", "hlw", "altersklasse", "ak"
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
// longer, control characters written out (RSPaket::SteuerzeichenMaskiert). Broken UTF-8 stays
// as it is; JSON writers turn it into U+FFFD.
std::string Zitat(std::string_view Text);

// By long designation or NR, as TDisziplinenSuche finds it; a record unfit for scoring
// (DisziplinMangel) is refused with its fault.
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
// "DQ", "disq" or "disq." is a disqualification, "n.a.", "NA", "N-A" or "n. a." a start not made
// (letter case ignored).
TEingabe<TListenzeit> ListenzeitLesen(std::string_view Text);

// A time typed into a free field, such as "35,5" (ZeitTolerantLesen).
TEingabe<std::int32_t> ZeitFreiLesen(std::string_view Text);

// "1000", "987,5" or "987.55" in hundredths (PunkteLesen).
TEingabe<std::int32_t> PunkteLesen(std::string_view Text);

// A whole number from StrafpunkteMinimum to StrafpunkteMaximum, decimal, with an optional sign.
TEingabe<std::int32_t> StrafpunkteLesen(std::string_view Text);

enum class TGeschlecht { Weiblich, Maennlich, Gemischt };

// "w", "m", or "x", "gemischt" or "mixed" for a mixed team (letter case ignored).
TEingabe<TGeschlecht> GeschlechtLesen(std::string_view Text);

// The fault of a mixed gender for an individual discipline.
TEingabefehler GemischtNurBeiMannschaften(std::string_view Text);

// The CPR part (HLW, Herz-Lungen-Wiederbelebung) of a multi-event: points such as "200", "200,00"
// or "200.00", or, spelled as for a time, not taken.
struct THlw {
    bool Angetreten = true;
    std::int32_t Punkte = 0; // hundredths
};
TEingabe<THlw> HlwLesen(std::string_view Text);

// The age class that a result list gives for a start in Disziplin, in the spelling of the rules
// or the table: where the discipline has an age class it must be that one (or empty); where it
// has none (the years without age classes) it must be one that the multi-event rules know for
// the year, or empty. Empty for none.
TEingabe<std::u16string> AltersklasseLesen(std::string_view Text,
                                           const RSBerechnung::TDisziplin& Disziplin);

// "x", "ja", "1" or "a.K." (letter case ignored) for a competitor out of competition; empty for
// one in it.
TEingabe<bool> AusserKonkurrenzLesen(std::string_view Text);

} // namespace RSTabelle
