#include "cli/TabellenPaket.h"

#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "table/EingebauteTabelle.h"
#include "table/TabellenLayout.h"

#include <algorithm>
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
    if (Tabellendatei.empty()) {
        return RSTabelle::PaketLesen(RSTabelle::EingebautesPaket());
    }
    std::error_code Fehlercode;
    if (!std::filesystem::is_regular_file(Tabellendatei, Fehlercode)) {
        throw TEingabeFehler("Tabellendatei „" + Tabellendatei.string() +
                             "“ nicht gefunden (oder keine gewöhnliche Datei).");
    }
    return PaketAusDatei(Tabellendatei);
}

RSTabelle::TPaket AktuelleZeilen(const RSTabelle::TPaket& Paket) {
    RSTabelle::TPaket Ergebnis;
    Ergebnis.Spalten = Paket.Spalten;
    std::copy_if(Paket.Eigenschaften.begin(), Paket.Eigenschaften.end(),
                 std::back_inserter(Ergebnis.Eigenschaften),
                 [](const RSTabelle::TEigenschaft& Eigenschaft) {
                     return !RSTabelle::SpaltennamenGleich(Eigenschaft.Name, "CHANGE_LOG");
                 });
    for (const RSTabelle::TZeile& Zeile : Paket.Zeilen) {
        if (RSTabelle::IstAktuell(Zeile.Status)) {
            Ergebnis.Zeilen.push_back({0, Zeile.Werte});
        }
    }
    return Ergebnis;
}

} // namespace RSKommandozeile
