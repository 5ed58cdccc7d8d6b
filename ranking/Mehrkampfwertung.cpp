/*
 * Computes a competitor's multi-event total and decides whether a place is given. The total is
 * worked out first and kept even when no place follows; the status then comes from the
 * out-of-competition mark or, failing that, from the rule's limits on starts.
 */
#include "ranking/Mehrkampfwertung.h"

#include "ranking/Mehrkampfsumme.h"

#include <algorithm>
#include <vector>

namespace RSRangliste {

namespace {

using RSTabelle::TStartart;

bool NichtAngetreten(const TPunktzelle& Zelle) {
    return Zelle.Art == TStartart::NichtAngetreten;
}

// Empty where the competitor gets a place.
std::optional<std::string> OhnePlatzGrund(std::span<const TPunktzelle> Zellen,
                                          const std::optional<RSTabelle::THlw>& Hlw,
                                          const RSTabelle::TMehrkampfRegel* Regel) {
    // Everything but NichtAngetreten counts as a start, so a disqualified one does too.
    const auto Starts = static_cast<std::int32_t>(
        std::count_if(Zellen.begin(), Zellen.end(),
                      [](const TPunktzelle& Zelle) { return !NichtAngetreten(Zelle); }));
    if (Starts == 0) {
        return "nicht angetreten";
    }
    if (Regel == nullptr) {
        return std::nullopt;
    }
    // Equal limits above 0 mean that every part is compulsory. With both at 4, three starts and
    // one not attended give "nicht angetreten", while three cells alone give "nur 3 von mindestens
    // 4 Disziplinen". A missing HLW value is not taken as a missed part.
    const bool JederTeil = Regel->MindestStarts > 0 && Regel->MindestStarts == Regel->HoechstStarts;
    const bool TeilAusgelassen =
        std::any_of(Zellen.begin(), Zellen.end(), NichtAngetreten) || (Hlw && !Hlw->Angetreten);
    if (JederTeil && TeilAusgelassen) {
        return "nicht angetreten";
    }
    if (Regel->MindestStarts > 0 && Starts < Regel->MindestStarts) {
        return "nur " + std::to_string(Starts) + " von mindestens " +
               std::to_string(Regel->MindestStarts) + " Disziplinen";
    }
    if (Regel->HoechstStarts > 0 && Starts > Regel->HoechstStarts) {
        return std::to_string(Starts) + " Disziplinen gemeldet, höchstens " +
               std::to_string(Regel->HoechstStarts) + " erlaubt";
    }
    return std::nullopt;
}

} // namespace

TMehrkampfergebnis MehrkampfWerten(std::span<const TPunktzelle> Zellen,
                                   const std::optional<RSTabelle::THlw>& Hlw, bool AusserKonkurrenz,
                                   const RSTabelle::TMehrkampfRegel* Regel,
                                   std::optional<std::int32_t> Anzahl) {
    std::vector<std::int32_t> Punkte;
    Punkte.reserve(Zellen.size());
    for (const TPunktzelle& Zelle : Zellen) {
        Punkte.push_back(Zelle.Punkte);
    }
    TMehrkampfergebnis Ergebnis;
    Ergebnis.Summe = MehrkampfSumme(Punkte, Anzahl);
    // Added after the best starts are chosen, so HLW does not use up one of the Anzahl: 1700 from
    // two starts plus 200 makes 1900.
    if (Regel != nullptr && Regel->HlwInSumme && Hlw && Hlw->Angetreten) {
        Ergebnis.Summe += Hlw->Punkte;
    }
    // Takes precedence over the other reasons; if neither branch applies, Status and Grund keep
    // their defaults.
    if (AusserKonkurrenz) {
        Ergebnis.Status = TPlatzstatus::AusserKonkurrenz;
        Ergebnis.Grund = "außer Konkurrenz";
    } else if (std::optional<std::string> Grund = OhnePlatzGrund(Zellen, Hlw, Regel)) {
        Ergebnis.Status = TPlatzstatus::OhnePlatz;
        Ergebnis.Grund = std::move(*Grund);
    }
    return Ergebnis;
}

} // namespace RSRangliste
