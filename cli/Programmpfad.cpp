/*
 * Resolves the running executable through Linux's /proc/self/exe; an error yields an empty path
 * instead of an exception.
 */
#include "cli/Programmpfad.h"

#include <system_error>

namespace RSKommandozeile {

std::filesystem::path EchterProgrammpfad() {
    std::error_code Fehlercode;
    std::filesystem::path Pfad = std::filesystem::canonical("/proc/self/exe", Fehlercode);
    return Fehlercode ? std::filesystem::path() : Pfad;
}

} // namespace RSKommandozeile
