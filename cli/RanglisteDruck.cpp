/*
 * Builds the printable document of a ranked list: a section per block in the list's order, then
 * one for the rows not ranked. Cells are filled as finished text in the order in which the columns
 * are declared, so a change to a section's columns needs the matching change where its rows are
 * built.
 */
#include "cli/DruckModul.h"
#include "cli/RanglisteAusgabe.h"
#include "cli/Textausgabe.h"

namespace RSKommandozeile {

namespace {

using RSDruck::TAusrichtung;
using RSDruck::TDruckspalte;

// An absent Anzahl means that no limit applies. One discipline needs its own wording because the
// German is singular; 3 gives "Summe der besten 3 Disziplinen".
std::string Hinweis(const std::optional<std::int32_t>& Anzahl) {
    if (!Anzahl) {
        return "Summe aller Disziplinen";
    }
    if (*Anzahl == 1) {
        return "Summe der besten Disziplin";
    }
    return "Summe der besten " + std::to_string(*Anzahl) + " Disziplinen";
}

// An empty optional gives an empty cell, which keeps the later cells in their columns. A
// disqualification shows "DQ" in place of the points.
std::string Punktzelle(const std::optional<RSRangliste::TPunktzelle>& Zelle) {
    if (!Zelle) {
        return {};
    }
    return Zelle->Disqualifiziert ? "DQ" : PunkteText(Zelle->Punkte);
}

RSDruck::TAbschnitt Abschnitt(const RSRangliste::TWertungsblock& Block) {
    RSDruck::TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = Blocktitel(Block);
    Abschnitt.Hinweis = Hinweis(Block.AnzahlGewertet);
    Abschnitt.Spalten = {{"Platz", TAusrichtung::Rechts},
                         {"Name", TAusrichtung::Links, true},
                         {"Gliederung", TAusrichtung::Links, true}};
    // Two disciplines make six columns: three fixed ones, the two, and Summe.
    for (const std::string& Disziplin : Block.Disziplinen) {
        Abschnitt.Spalten.push_back({Disziplin, TAusrichtung::Rechts});
    }
    Abschnitt.Spalten.push_back({"Summe", TAusrichtung::Rechts, false, true});
    for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
        // The reference stays valid while the row is filled, as Zeilen grows again only in the
        // next pass.
        std::vector<std::string>& Zeile = Abschnitt.Zeilen.emplace_back();
        Zeile = {std::to_string(Platz.Platz), Platz.Name, Platz.Gliederung};
        // Punkte has to hold one entry per discipline in the order of Block.Disziplinen. This is
        // not checked here, and a different count would move the sum out of its column.
        for (const auto& Zelle : Platz.Punkte) {
            Zeile.push_back(Punktzelle(Zelle));
        }
        Zeile.push_back(PunkteText(Platz.Summe));
    }
    return Abschnitt;
}

RSDruck::TAbschnitt NichtGewertet(const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
    RSDruck::TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = "Nicht gewertet";
    Abschnitt.Spalten = {{"Zeile", TAusrichtung::Rechts},
                         {"Name", TAusrichtung::Links, true},
                         {"Disziplin", TAusrichtung::Links, true},
                         {"Grund", TAusrichtung::Links, true}};
    for (const RSRangliste::TNichtGewertet& Eintrag : Zeilen) {
        Abschnitt.Zeilen.push_back(
            {std::to_string(Eintrag.Zeile), Eintrag.Name, Eintrag.Disziplin, Eintrag.Grund});
    }
    return Abschnitt;
}

} // namespace

RSDruck::TDruckdokument RanglisteDruck(const RSRangliste::TRangliste& Rangliste,
                                       const std::string& Titel) {
    RSDruck::TDruckdokument Dokument;
    Dokument.Titel = Titel;
    Dokument.Programm = Programmname();
    Dokument.Fussnote = Druckvermerk();
    for (const RSRangliste::TWertungsblock& Block : Rangliste.Bloecke) {
        Dokument.Abschnitte.push_back(Abschnitt(Block));
    }
    // Without such rows the section is left out, so that no table with a header alone is printed.
    if (!Rangliste.NichtGewertet.empty()) {
        Dokument.Abschnitte.push_back(NichtGewertet(Rangliste.NichtGewertet));
    }
    return Dokument;
}

} // namespace RSKommandozeile
