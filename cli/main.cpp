// rspunkte: the command-line companion of the points calculator.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/Fehler.h"
#include "paket/Dateiinhalt.h"
#include "table/TabelleLaden.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

namespace {

// GNU form: help2man takes the version from the first line and the rest for the manual page.
constexpr const char* VersionText =
    "rspunkte " RSPUNKTE_VERSION "\n"
    "Copyright (C) 2026 Tessaro-Projekt\n"
    "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.";

int Ausfuehren(int argc, char** argv) {
    using namespace RSKommandozeile;
    CLI::App App("rspunkte – Punkte, Zielzeiten und Ergebnislisten im Rettungssport nach den "
                 "Wertungstabellen der DLRG, mit denselben Zahlen wie das Fenster.",
                 "rspunkte");
    HilfeEinrichten(App);
    App.set_version_flag("--version", VersionText, "Version und Lizenz zeigen");
    DisziplinenBefehlAnlegen(App);
    PunkteBefehlAnlegen(App);
    ZeitBefehlAnlegen(App);
    PunktetabelleBefehlAnlegen(App);
    FormelBefehlAnlegen(App);
    WertungBefehlAnlegen(App);
    RanglisteBefehlAnlegen(App);
    TabelleBefehlAnlegen(App);
    TabellenHinweisAnfuegen(App);
    App.require_subcommand(1);
    try {
        App.parse(argc, argv);
    } catch (const CLI::ParseError& Fehler) {
        return AufruffehlerMelden(App, Fehler);
    }
    return ExitErfolg;
}

} // namespace

// Every failure ends in a German message and an exit code; nothing escapes as a crash.
int main(int argc, char** argv) {
    try {
        return Ausfuehren(argc, argv);
    } catch (const RSKommandozeile::TEingabeFehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const RSTabelle::TTabellenFehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const RSPaket::TDateifehler& Fehler) {
        std::cerr << "rspunkte: " << Fehler.what() << '\n';
    } catch (const std::exception& Fehler) {
        std::cerr << "rspunkte: Unerwarteter Fehler: " << Fehler.what() << '\n';
    } catch (...) {
        std::cerr << "rspunkte: Unerwarteter Fehler.\n";
    }
    return RSKommandozeile::ExitDatenfehler;
}
