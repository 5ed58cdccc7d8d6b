// Where this program really lies: the table file and the PDF module are found beside it.
#pragma once

#include <filesystem>

namespace RSKommandozeile {

// The running executable as the kernel sees it, every link on the way resolved; empty when the
// system does not tell.
std::filesystem::path EchterProgrammpfad();

} // namespace RSKommandozeile
