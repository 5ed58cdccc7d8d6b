// The frame of the build tools under table/: whole files in and out, and for the tools that turn
// one source into C++ the whole run: read the source, write what the tool makes of it, report a
// fault with the source's name.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace RSTabelle {

// Throws std::runtime_error naming the file.
void WerkzeugDateiSchreiben(const char* Pfad, const std::string& Inhalt);

// Argumente: the program, the source and the output file. Returns the exit code: 0, 1 when the
// source cannot be read or turned into code (Erzeugen throws std::exception), 2 for a wrong call.
int QuelltextWerkzeug(std::span<char*> Argumente, std::string_view Aufruf,
                      const std::function<std::string(const std::string& Quelle)>& Erzeugen);

} // namespace RSTabelle
