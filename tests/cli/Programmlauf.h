// Runs the real rspunkte executable and captures what it prints and how it ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace RSKommandozeileTest {

struct TLauf {
    std::string Ausgabe; // stdout
    std::string Fehler;  // stderr
    int ExitCode = -1;
};

// Programm: the built executable, or a copy of it elsewhere.
TLauf Rspunkte(const std::vector<std::string>& Argumente,
               const std::filesystem::path& Programm = RSPUNKTE_PFAD);

// Any other program, such as the tools that read a PDF back.
TLauf Ausfuehren(const std::filesystem::path& Programm, const std::vector<std::string>& Argumente);

// A fresh folder below the system's temporary folder, removed with everything in it.
class TTempOrdner {
public:
    TTempOrdner();
    ~TTempOrdner();
    TTempOrdner(const TTempOrdner&) = delete;
    TTempOrdner& operator=(const TTempOrdner&) = delete;

    [[nodiscard]] std::filesystem::path Pfad(const std::string& Name) const {
        return FOrdner / Name;
    }
    // Names of all entries, sorted: shows stray temporary files.
    [[nodiscard]] std::vector<std::string> Eintraege() const;

private:
    std::filesystem::path FOrdner;
};

void DateiSchreiben(const std::filesystem::path& Datei, const std::string& Inhalt);
std::string DateiLesen(const std::filesystem::path& Datei);

} // namespace RSKommandozeileTest
