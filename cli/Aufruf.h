// The parser's German frame: help texts, usage-error messages and the options that several
// commands share. Only the files that declare the commands to the parser include it.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace RSKommandozeile {

// German labels, help flag and exit-code footer; call before adding commands so they inherit it.
void HilfeEinrichten(CLI::App& App);

// Prints help (exit 0) or a German usage error (exit 2) and returns the exit code.
int AufruffehlerMelden(const CLI::App& App, const CLI::ParseError& Fehler);

// A command with the German help flag (commands otherwise keep the parser's English group).
CLI::App* BefehlAnlegen(CLI::App& Eltern, const std::string& Name, const std::string& Beschreibung);

// Range check whose bounds the option's own German description states.
CLI::Validator Bereich(std::int32_t Minimum, std::int32_t Maximum);

// An integer option read in decimal only, as result lists read numbers: "010" is ten and
// "0x10" an error, where the parser on its own reads C literals (octal, hexadecimal). Checks
// that the caller adds see the decimal value.
CLI::Option* GanzzahlOptionAnlegen(CLI::App& Befehl, const std::string& Name, std::int32_t& Ziel,
                                   const std::string& Beschreibung);
CLI::Option* GanzzahlOptionAnlegen(CLI::App& Befehl, const std::string& Name,
                                   std::optional<std::int32_t>& Ziel,
                                   const std::string& Beschreibung);

// DISZIPLIN, required unless the caller relaxes the returned option: long name or the number that
// "disziplinen" lists.
CLI::Option* DisziplinArgumentAnlegen(CLI::App& Befehl, std::string& Disziplin);
// --tabelle DATEI into Datei: the file's name, or empty for the built-in table ("eingebaut").
// Without the option Datei holds the window's table file beside the program, if there is one.
void TabellenOptionAnlegen(CLI::App& Befehl, std::string& Datei);
// Ends the help with a section "Dateien:" that names the table in use without --tabelle. Call it
// after adding the commands, which keep the footer without it.
void TabellenHinweisAnfuegen(CLI::App& App);
// --strafpunkte N, read as the core reads penalty points (the window's range).
void StrafpunkteOptionAnlegen(CLI::App& Befehl, std::int32_t& Strafpunkte);

} // namespace RSKommandozeile
