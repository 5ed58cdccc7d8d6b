/*
 * Writes whole files and runs a source-to-code tool from its argument check through reading,
 * generating and writing to the exit code.
 */
#include "table/werkzeug/Werkzeug.h"

#include "paket/Dateiinhalt.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace RSTabelle {

void WerkzeugDateiSchreiben(const char* Pfad, const std::string& Inhalt) {
    std::ofstream Datei(Pfad, std::ios::binary);
    Datei << Inhalt;
    // An open that failed earlier also shows here, because the stream keeps its error state.
    if (!Datei.flush()) {
        throw std::runtime_error(std::string("Die Datei kann nicht geschrieben werden: ") + Pfad);
    }
}

int QuelltextWerkzeug(std::span<char*> Argumente, std::string_view Aufruf,
                      const std::function<std::string(const std::string& Quelle)>& Erzeugen) {
    if (Argumente.size() != 3) {
        std::cerr << "Aufruf: " << Aufruf << '\n';
        return 2;
    }
    try {
        const RSPaket::TDateiinhalt Quelle(Argumente[1], RSPaket::TabellendateiHoechstgroesse);
        // Erzeugen runs before the output is opened, so a faulty source leaves an existing output
        // untouched.
        WerkzeugDateiSchreiben(Argumente[2], Erzeugen(std::string(Quelle.Text())));
    } catch (const std::exception& Fehler) {
        std::cerr << Argumente[1] << ": " << Fehler.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace RSTabelle
