// Which rows are current, and how the change log fills the unchanged values of modified rows.
#include "paket/PaketIntern.h"

#include <limits>

namespace RSPaket {

namespace {

constexpr std::size_t KeinVorgaenger = std::numeric_limits<std::size_t>::max();

// For each row, the index of the row it is the modified version of. Only entries that point to
// an earlier row count: so every lookup goes strictly backwards and a broken log cannot cycle.
std::vector<std::size_t> Vorgaenger(const TPaket& Paket) {
    std::vector<std::size_t> Ergebnis(Paket.Zeilen.size(), KeinVorgaenger);
    const auto* Protokoll = EigenschaftFinden(Paket.Eigenschaften, Aenderungsprotokoll);
    const auto Zahlen = Protokoll ? EigenschaftZahlen(*Protokoll) : std::nullopt;
    if (!Zahlen) {
        return Ergebnis;
    }
    const auto Anzahl = static_cast<std::int64_t>(Paket.Zeilen.size());
    for (std::size_t I = 0; I + 2 < Zahlen->size(); I += 3) {
        const auto Zeile = (*Zahlen)[I];
        const auto Vorher = (*Zahlen)[I + 1];
        const auto Art = (*Zahlen)[I + 2];
        if (Art != Aenderung::Geaendert || Vorher < 1 || Vorher >= Zeile || Zeile > Anzahl) {
            continue;
        }
        auto& Eintrag = Ergebnis[static_cast<std::size_t>(Zeile - 1)];
        if (Eintrag == KeinVorgaenger) {
            Eintrag = static_cast<std::size_t>(Vorher - 1);
        }
    }
    return Ergebnis;
}

} // namespace

bool IstAktuell(std::uint8_t Status) {
    return (Status & (Zeilenstatus::Ersetzt | Zeilenstatus::Geloescht | Zeilenstatus::Frei)) == 0;
}

void AenderungenAufloesen(TPaket& Paket) {
    const auto Quellen = Vorgaenger(Paket);
    for (std::size_t I = 0; I < Paket.Zeilen.size(); ++I) {
        auto& Werte = Paket.Zeilen[I].Werte;
        for (std::size_t J = 0; J < Werte.size(); ++J) {
            if (!std::holds_alternative<TUnveraendert>(Werte[J])) {
                continue;
            }
            const auto Quelle = Quellen[I];
            const bool Gefunden = Quelle != KeinVorgaenger && J < Paket.Zeilen[Quelle].Werte.size();
            // The source row stands earlier and is therefore already resolved.
            Werte[J] = Gefunden ? Paket.Zeilen[Quelle].Werte[J] : TWert{};
        }
    }
}

} // namespace RSPaket
