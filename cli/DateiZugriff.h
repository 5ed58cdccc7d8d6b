// Writing output files so that no partial file ever replaces another.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace RSKommandozeile {

// Writes a temporary file in the target's folder and renames it over the target, so the target
// holds either its old content or all of Inhalt. Throws TEingabeFehler naming the file.
void DateiAtomarSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt);

// Into Datei (atomically) or, when Datei is empty, to standard output.
void AusgabeSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt);

} // namespace RSKommandozeile
