/*
 * Reads disciplines, times and points from text through the core's readers. These return either a
 * value or an error, which Benoetigt unpacks into a plain value or a thrown TEingabeFehler, so
 * callers need not check the result.
 */
#include "cli/Eingabewerte.h"

#include "cli/Fehler.h"
#include "table/Eingabe.h"

#include <variant>

namespace RSKommandozeile {

namespace {

// The core's value; its message as the tool's error otherwise, after Wo where that is given.
template <typename TWert> TWert Benoetigt(RSTabelle::TEingabe<TWert> Eingabe, std::string_view Wo) {
    // With Wo "--von" the message reads "--von: ", the core's text and a full stop; an empty Wo
    // drops the prefix and its colon.
    if (const auto* Fehler = std::get_if<RSTabelle::TEingabefehler>(&Eingabe)) {
        throw TEingabeFehler((Wo.empty() ? "" : std::string(Wo) + ": ") + Fehler->Meldung + ".");
    }
    return std::get<TWert>(std::move(Eingabe));
}

} // namespace

const RSBerechnung::TDisziplin& DisziplinBenoetigen(const RSBerechnung::TDisziplinenListe& Liste,
                                                    const std::string& Text) {
    return *Benoetigt(RSTabelle::DisziplinLesen(RSTabelle::TDisziplinenSuche(Liste), Text), {});
}

std::int32_t ZeitAusText(const std::string& Text, std::string_view Wo) {
    return Benoetigt(RSTabelle::ZeitLesen(Text), Wo);
}

std::int32_t PunkteAusText(const std::string& Text, std::string_view Wo) {
    return Benoetigt(RSTabelle::PunkteLesen(Text), Wo);
}

} // namespace RSKommandozeile
