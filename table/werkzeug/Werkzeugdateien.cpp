/*
 * Reads and writes whole files byte for byte, turning a failed open or write into an exception
 * that names the path.
 */
#include "table/werkzeug/Werkzeugdateien.h"

#include <fstream>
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
    // The last buffered bytes leave the stream here, so a full disk still raises the exception.
    if (!Datei.flush()) {
        throw std::runtime_error(std::string("Die Datei kann nicht geschrieben werden: ") + Pfad);
    }
}

} // namespace RSTabelle
