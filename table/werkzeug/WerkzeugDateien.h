// Whole files in and out for the build tools; a failure is an exception naming the file.
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string DateiLesen(const char* Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    if (!Datei) {
        throw std::runtime_error(std::string("Die Datei kann nicht gelesen werden: ") + Pfad);
    }
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

inline void DateiSchreiben(const char* Pfad, const std::string& Inhalt) {
    std::ofstream Datei(Pfad, std::ios::binary);
    Datei << Inhalt;
    if (!Datei.flush()) {
        throw std::runtime_error(std::string("Die Datei kann nicht geschrieben werden: ") + Pfad);
    }
}
