#include "cli/TabellenPaket.h"

#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "table/EingebauteTabelle.h"
#include "table/TabelleLaden.h"

#include <new>
#include <span>
#include <string>

namespace RSKommandozeile {

namespace {

template <typename TErgebnis>
TErgebnis Lesen(const std::filesystem::path& Tabellendatei,
                TErgebnis (*Leser)(std::span<const std::uint8_t>)) {
    RSTabelle::TabellendateiPruefen(Tabellendatei);
    if (Tabellendatei.empty()) {
        return Leser(RSTabelle::EingebautesPaket());
    }
    const std::string Datei = "Tabellendatei „" + Tabellendatei.string() + "“";
    try {
        const std::string Inhalt = DateiLesen(Tabellendatei);
        const auto* Anfang = reinterpret_cast<const std::uint8_t*>(Inhalt.data());
        return Leser(std::span(Anfang, Inhalt.size()));
    } catch (const RSPaket::TPaketFehler& Fehler) {
        throw TEingabeFehler(Datei + " ist kein lesbares Tabellenpaket: " + Fehler.what());
    } catch (const std::bad_alloc&) {
        throw TEingabeFehler(Datei + " lässt sich nicht lesen: nicht genug Arbeitsspeicher.");
    }
}

} // namespace

RSPaket::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei) {
    return Lesen(Tabellendatei, RSPaket::PaketLesen);
}

RSPaket::TZeilenzahlen TabellenZeilenZaehlen(const std::filesystem::path& Tabellendatei) {
    return Lesen(Tabellendatei, RSPaket::ZeilenZaehlen);
}

} // namespace RSKommandozeile
