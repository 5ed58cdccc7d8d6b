#include "cli/TabellenPaket.h"

#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "table/EingebauteTabelle.h"
#include "table/TabelleLaden.h"

#include <span>
#include <string>

namespace RSKommandozeile {

namespace {

RSTabelle::TPaket PaketAusDatei(const std::filesystem::path& Datei) {
    const std::string Inhalt = DateiLesen(Datei);
    const auto* Anfang = reinterpret_cast<const std::uint8_t*>(Inhalt.data());
    try {
        return RSTabelle::PaketLesen(std::span(Anfang, Inhalt.size()));
    } catch (const RSTabelle::TPaketFehler& Fehler) {
        throw TEingabeFehler("Tabellendatei „" + Datei.string() +
                             "“ ist kein lesbares Tabellenpaket: " + Fehler.what());
    }
}

} // namespace

RSTabelle::TPaket TabellenPaketLesen(const std::filesystem::path& Tabellendatei) {
    RSTabelle::TabellendateiPruefen(Tabellendatei);
    return Tabellendatei.empty() ? RSTabelle::PaketLesen(RSTabelle::EingebautesPaket())
                                 : PaketAusDatei(Tabellendatei);
}

} // namespace RSKommandozeile
