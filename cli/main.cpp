// rspunkte: the command-line companion of the points calculator.
#include "cli/Befehlszeile.h"
#include "cli/Fehler.h"
#include "paket/Dateiinhalt.h"
#include "table/TabelleLaden.h"

#include <exception>
#include <iostream>

// Every failure ends in a German message and an exit code; nothing escapes as a crash.
int main(int argc, char** argv) {
    try {
        return RSKommandozeile::BefehlszeileAusfuehren(argc, argv);
    } catch (const RSKommandozeile::TEingabeFehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const RSTabelle::TTabellenFehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const RSPaket::TDateifehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const std::exception& Fehler) {
        std::cerr << "rspunkte: Unerwarteter Fehler: " << Fehler.what() << '\n';
    } catch (...) {
        std::cerr << "rspunkte: Unerwarteter Fehler.\n";
    }
    return RSKommandozeile::ExitDatenfehler;
}
