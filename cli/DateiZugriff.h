// Writing output files so that no partial file ever replaces another, and no output destroys an
// input, another output, a link or a device.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace RSKommandozeile {

// Refuses a call whose outputs would destroy one of its files: an output that is the same file
// as an input or as another output (names, links and "-" for standard output compared; empty
// names skipped). Throws TEingabeFehler.
void AusgabenPruefen(std::initializer_list<std::filesystem::path> Eingaben,
                     std::initializer_list<std::filesystem::path> Ausgaben);

// Writes Inhalt into Datei so that it holds either its old content or all of Inhalt: a new or
// regular file is written beside it under a short temporary name that is renamed over it (for a
// link, over the file it points to, which keeps the link); anything else that exists, such as a
// device or a FIFO, is written directly; "-" is standard output. A file without write permission
// is refused. If the program is interrupted meanwhile (SIGINT, SIGTERM, or a file size limit),
// the temporary file is removed. Throws TEingabeFehler naming the file.
void DateiSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt);

// Into Datei as DateiSchreiben does, or to standard output when Datei is empty.
void AusgabeSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt);

} // namespace RSKommandozeile
