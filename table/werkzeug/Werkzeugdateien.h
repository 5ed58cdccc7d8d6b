// Whole-file reading and writing for the build tools that generate sources from table/.
#pragma once

#include <string>

namespace RSTabelle {

// Throws std::runtime_error naming the file.
std::string WerkzeugDateiLesen(const char* Pfad);
void WerkzeugDateiSchreiben(const char* Pfad, const std::string& Inhalt);

} // namespace RSTabelle
