// One function per command: each adds its command with options and action to the application.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

namespace RSKommandozeile {

void DisziplinenBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);
void PunkteBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);
void ZeitBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);
void PunktetabelleBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);
void FormelBefehlAnlegen(CLI::App& App);
void WertungBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);
void TabelleBefehlAnlegen(CLI::App& App, const std::filesystem::path& Programmpfad);

} // namespace RSKommandozeile
