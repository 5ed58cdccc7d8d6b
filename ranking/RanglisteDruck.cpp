/*
 * Builds the printable document from the ranked list: one section per block in the list's order,
 * then one for the rows not ranked. The cells come from BlockTabelle, as for the CSV, but with
 * PunkteText as formatter; Druckspalte then chooses the layout of each column from its kind.
 */
#include "ranking/Mehrkampfsumme.h"
#include "ranking/RanglisteAusgabe.h"
#include "ranking/Textausgabe.h"

namespace RSRangliste {

namespace {

using RSDruck::TAusrichtung;

// Text columns stand left and numbers right, so that their decimals line up. The switch has no
// default, so a compiler that checks enum switches can point here when a new kind of column is
// added.
RSDruck::TDruckspalte Druckspalte(TBlockspalte Art, std::string Kopf) {
    switch (Art) {
    case TBlockspalte::Name:
    case TBlockspalte::Gliederung:
    case TBlockspalte::Bemerkung:
        return {std::move(Kopf), TAusrichtung::Links, true};
    case TBlockspalte::Summe:
        return {std::move(Kopf), TAusrichtung::Rechts, false, true};
    case TBlockspalte::Platz:
    case TBlockspalte::Disziplin:
    case TBlockspalte::Hlw:
        break;
    }
    return {std::move(Kopf), TAusrichtung::Rechts};
}

RSDruck::TAbschnitt Abschnitt(const TWertungsblock& Block) {
    // Not const, because the heads and rows are moved out below. PunkteText groups thousands:
    // 123456 prints as "1.234,56".
    TBlocktabelle Tabelle = BlockTabelle(Block, PunkteText);
    RSDruck::TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = Blocktitel(Block);
    Abschnitt.Hinweis = SummenText(Block.AnzahlGewertet);
    // Relies on Arten and Kopf having equal length. Each head is moved from once and not read
    // again.
    for (std::size_t Spalte = 0; Spalte < Tabelle.Arten.size(); ++Spalte) {
        Abschnitt.Spalten.push_back(
            Druckspalte(Tabelle.Arten[Spalte], std::move(Tabelle.Kopf[Spalte])));
    }
    Abschnitt.Zeilen = std::move(Tabelle.Zeilen);
    return Abschnitt;
}

RSDruck::TAbschnitt NichtGewertet(const std::vector<TNichtGewertet>& Zeilen) {
    RSDruck::TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = "Nicht gewertet";
    // The order of these four columns must match the order of the cells pushed for each entry
    // below.
    Abschnitt.Spalten = {{"Zeile", TAusrichtung::Rechts},
                         {"Name", TAusrichtung::Links, true},
                         {"Disziplin", TAusrichtung::Links, true},
                         {"Grund", TAusrichtung::Links, true}};
    for (const TNichtGewertet& Eintrag : Zeilen) {
        Abschnitt.Zeilen.push_back(
            {std::to_string(Eintrag.Zeile), Eintrag.Name, Eintrag.Disziplin, Eintrag.Grund});
    }
    return Abschnitt;
}

} // namespace

RSDruck::TDruckdokument RanglisteDruck(const TRangliste& Rangliste, const std::string& Titel) {
    RSDruck::TDruckdokument Dokument;
    Dokument.Titel = Titel;
    for (const TWertungsblock& Block : Rangliste.Bloecke) {
        Dokument.Abschnitte.push_back(Abschnitt(Block));
    }
    // Without such rows the section is left out, rather than printed with heads alone.
    if (!Rangliste.NichtGewertet.empty()) {
        Dokument.Abschnitte.push_back(NichtGewertet(Rangliste.NichtGewertet));
    }
    return Dokument;
}

} // namespace RSRangliste
