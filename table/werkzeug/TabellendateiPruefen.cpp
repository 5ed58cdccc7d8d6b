// Build step: checks a generated table file the way the programs will read it. The packet reader
// names the real reason where the file is unreadable, the window's loader must turn every current
// row into a discipline, and the table's rules must hold; any finding fails the build.
// Usage: tessaro_tabellendatei_pruefen <tabelle.cds>
#include "paket/Paket.h"
#include "table/AktuelleZeilen.h"
#include "table/TabelleLaden.h"
#include "table/TabellePruefen.h"
#include "table/werkzeug/Werkzeug.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

// The findings, one per line; none when the file is sound.
std::vector<std::string> Befunde(const char* Datei) {
    const std::string Inhalt = RSTabelle::WerkzeugDateiLesen(Datei);
    const auto* Anfang = reinterpret_cast<const std::uint8_t*>(Inhalt.data());
    const std::size_t Aktuelle =
        RSTabelle::AktuelleZeilen(RSPaket::PaketLesen(std::span(Anfang, Inhalt.size())))
            .Zeilen.size();
    const RSBerechnung::TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert(Datei);
    std::vector<std::string> Ergebnis = RSTabelle::InvariantenVerletzungen(Liste);
    if (static_cast<std::size_t>(Liste.Count()) != Aktuelle) {
        Ergebnis.push_back("Geladen " + std::to_string(Liste.Count()) +
                           " Disziplinen, das Paket hat " + std::to_string(Aktuelle) +
                           " aktuelle Zeilen");
    }
    return Ergebnis;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::span<char*> Argumente(argv, static_cast<std::size_t>(argc));
    if (Argumente.size() != 2) {
        std::cerr << "Aufruf: tessaro_tabellendatei_pruefen <tabelle.cds>\n";
        return 2;
    }
    try {
        const std::vector<std::string> Gefunden = Befunde(Argumente[1]);
        for (const std::string& Befund : Gefunden) {
            std::cerr << Argumente[1] << ": " << Befund << '\n';
        }
        return Gefunden.empty() ? 0 : 1;
    } catch (const std::exception& Fehler) {
        std::cerr << Argumente[1] << ": " << Fehler.what() << '\n';
        return 1;
    }
}
