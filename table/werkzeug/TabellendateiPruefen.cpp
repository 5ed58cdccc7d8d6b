// Build step: checks a generated table file the way the programs will read it. The packet reader
// names the real reason where the file is unreadable, the window's loader must turn every current
// row into a discipline, and the table's rules must hold; any finding fails the build.
// Usage: tessaro_tabellendatei_pruefen <tabelle.cds>
#include "paket/Dateiinhalt.h"
#include "table/TabellePruefen.h"

#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

// The findings, one per line; none when the file is sound.
std::vector<std::string> Befunde(const char* Datei) {
    const RSPaket::TDateiinhalt Inhalt(Datei, RSPaket::TabellendateiHoechstgroesse);
    RSTabelle::TTabellenbefund Befund = RSTabelle::TabelleBefunden(Inhalt.Bytes());
    if (Befund.Ladefehler) {
        return {*Befund.Ladefehler};
    }
    return std::move(Befund.Verstoesse);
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
