#include "table/werkzeug/Werkzeug.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace RSTabelle {

std::string WerkzeugDateiLesen(const char* Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    if (!Datei) {
        throw std::runtime_error(std::string("Die Datei kann nicht gelesen werden: ") + Pfad);
    }
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

void WerkzeugDateiSchreiben(const char* Pfad, const std::string& Inhalt) {
    std::ofstream Datei(Pfad, std::ios::binary);
    Datei << Inhalt;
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
        WerkzeugDateiSchreiben(Argumente[2], Erzeugen(WerkzeugDateiLesen(Argumente[1])));
    } catch (const std::exception& Fehler) {
        std::cerr << Argumente[1] << ": " << Fehler.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace RSTabelle
