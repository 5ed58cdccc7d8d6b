/*
 * Chooses the bytes of a table packet and hands them to a reader function. An empty path selects
 * the built-in packet, otherwise the named file is loaded within a size limit. Both public
 * functions go through one template, so they share this choice and the error messages and differ
 * only in the reader they pass.
 */
#include "cli/TabellenPaket.h"

#include "cli/Fehler.h"
#include "paket/Dateiinhalt.h"
#include "paket/Zeichen.h"
#include "table/EingebauteTabelle.h"
#include "table/TabelleLaden.h"

#include <new>
#include <span>
#include <string>

namespace RSKommandozeile {

namespace {

// What Leser makes of the file's bytes; a packet that cannot be read becomes TEingabeFehler
// with the reader's own reason.
template <typename TErgebnis>
TErgebnis Lesen(const std::filesystem::path& Tabellendatei,
                TErgebnis (*Leser)(std::span<const std::uint8_t>)) {
    RSTabelle::TabellendateiPruefen(Tabellendatei);
    if (Tabellendatei.empty()) {
        return Leser(RSTabelle::EingebautesPaket());
    }
    const std::string Datei = "Tabellendatei " + RSPaket::Angefuehrt(Tabellendatei.string());
    // The reader gets only a span, so this object must live until it returns. Built outside the
    // try, it lets its own exceptions pass unconverted.
    const RSPaket::TDateiinhalt Inhalt(Tabellendatei, RSPaket::TabellendateiHoechstgroesse);
    try {
        return Leser(Inhalt.Bytes());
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

RSTabelle::TTabellenbefund TabellendateiBefunden(const std::filesystem::path& Tabellendatei) {
    return Lesen(Tabellendatei, RSTabelle::TabelleBefunden);
}

} // namespace RSKommandozeile
