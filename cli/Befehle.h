// The commands of rspunkte as plain functions: each takes its options as the command line gave
// them. cli/Befehlszeile.cpp declares them to the parser; nothing else here knows it, so that the
// commands compile without the parser's heavy header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RSKommandozeile {

// Spaces per level of the JSON that the commands print with --json.
inline constexpr int JsonEinzug = 2;

// Every command that reads the table holds the file's name in Tabelle, or empty for the built-in
// table.

struct TDisziplinenOptionen {
    std::string Tabelle;
    std::optional<std::int32_t> Jahr;
    std::string Suche;
    bool Json = false;
};
void DisziplinenAuflisten(const TDisziplinenOptionen& Optionen);

struct TPunkteOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Zeit;
    std::int32_t Strafpunkte = 0;
    bool Json = false;
};
void PunkteAnzeigen(const TPunkteOptionen& Optionen);

struct TZeitOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::string Punkte;
    std::int32_t Strafpunkte = 0;
    bool Json = false;
};
void ZielzeitAnzeigen(const TZeitOptionen& Optionen);

// Needs Disziplin or Jahr; the range stays text until the core has read it.
struct TPunktetabelleOptionen {
    std::string Tabelle;
    std::string Disziplin;
    std::optional<std::int32_t> Jahr;
    std::optional<std::string> Altersklasse;
    bool Mannschaft = false;
    std::string Von = "5";
    std::string Bis = "1200";
    std::string Schritt = "5";
    std::int32_t Strafpunkte = 0;
    std::string Ausgabe;
    std::string Pdf;
};
void PunktetabelleSchreiben(const TPunktetabelleOptionen& Optionen);

// The time as Zeit, or in hundredths when Zeit is empty.
struct TFormelOptionen {
    std::int32_t Methode = 0;
    std::int32_t V1 = 0;
    std::int32_t V2 = 0;
    std::string Zeit;
    std::int32_t Hundertstel = 0;
    std::int32_t Strafpunkte = 0;
    std::int32_t Platz = 0;
};
void FormelAuswerten(const TFormelOptionen& Optionen);

struct TWertungOptionen {
    std::string Tabelle;
    std::string Eingabe;
    std::string Ausgabe;
};
void ErgebnislisteBearbeiten(const TWertungOptionen& Optionen);

struct TRanglistenOptionen {
    std::string Tabelle;
    std::string Eingabe;
    std::string Ausgabe;
    std::string Pdf;
    bool Json = false;
    std::optional<std::int32_t> Beste;
    std::string Titel = "Ergebnisliste";
};
void RanglisteErstellen(const TRanglistenOptionen& Optionen);

// Exactly one of Csv, Xml and Cds.
struct TTabellenExportOptionen {
    std::string Tabelle;
    std::string Ausgabe;
    bool Csv = false;
    bool Xml = false;
    bool Cds = false;
};
void TabelleExportieren(const TTabellenExportOptionen& Optionen);

struct TTabellenBauOptionen {
    std::vector<std::string> Quellen;
    std::string Ausgabe;
    std::string Stand;
};
void TabelleBauen(const TTabellenBauOptionen& Optionen);

void TabellePruefen(const std::string& Datei);

} // namespace RSKommandozeile
