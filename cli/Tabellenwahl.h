// Which table the commands read: the window's table file beside this program when there is one,
// else the built-in table; --tabelle names another file or, as "eingebaut", the built-in table.
#pragma once

#include <filesystem>
#include <string>

namespace RSKommandozeile {

// The window's table file tessaro.cds beside the real path of this program (links resolved), or
// an empty path, which stands for the built-in table, when there is none.
std::filesystem::path FensterTabellendatei();

// For rspunkte --help: the table in use without --tabelle and where it was found.
std::string TabellenHinweis(const std::filesystem::path& Tabellendatei);

} // namespace RSKommandozeile
