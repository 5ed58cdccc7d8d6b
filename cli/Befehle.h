// One function per command: each adds its command with options and action to the application.
#pragma once

#include <CLI/CLI.hpp>

namespace RSKommandozeile {

void DisziplinenBefehlAnlegen(CLI::App& App);
void PunkteBefehlAnlegen(CLI::App& App);
void ZeitBefehlAnlegen(CLI::App& App);
void PunktetabelleBefehlAnlegen(CLI::App& App);
void FormelBefehlAnlegen(CLI::App& App);
void WertungBefehlAnlegen(CLI::App& App);
void RanglisteBefehlAnlegen(CLI::App& App);
void TabelleBefehlAnlegen(CLI::App& App);

} // namespace RSKommandozeile
