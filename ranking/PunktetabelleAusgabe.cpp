/*
 * Writes calculated points tables as CSV text or as a document for printing. The two CSV functions
 * share Zeilen for the rows and differ in their headings; the print version builds one section per
 * group with its own cell texts. Columns follow the order of Disziplinen, women before men, and
 * the headings must keep to the same order as the cells.
 */
#include "ranking/PunktetabelleAusgabe.h"

#include "paket/Textkodierung.h"
#include "ranking/Textausgabe.h"
#include "table/CsvFeld.h"

#include <algorithm>

namespace RSRangliste {

namespace {

using RSDruck::TAusrichtung;

constexpr double Schriftgrad = 11;
constexpr std::size_t ZeilenJeLinie = 10;

std::string Zelle(const std::optional<std::int32_t>& Zeit, std::string_view Unerreichbar) {
    return Zeit ? ZeitText(*Zeit) : std::string(Unerreichbar);
}

std::string Name(const RSBerechnung::TDisziplin* Disziplin) {
    return RSPaket::Utf16ZuUtf8(Disziplin->Bezeichnung());
}

// Points are written with a decimal comma, so the fields are separated by semicolons. A row has 1
// + 2 * n fields for n disciplines, and the headings of both callers have to match that.
std::string Zeilen(const TPunktetabelle& Tabelle) {
    std::string Csv;
    for (std::size_t Zeile = 0; Zeile < Tabelle.Punkte.size(); ++Zeile) {
        Csv += DezimalText(Tabelle.Punkte[Zeile], ',');
        for (const auto& [Frauen, Maenner] : Tabelle.Zeiten[Zeile]) {
            Csv += ';' + ZielzeitText(Frauen) + ';' + ZielzeitText(Maenner);
        }
        Csv += '\n';
    }
    return Csv;
}

// Whole points as "1000", others as "987,50".
std::string Punktetext(std::int32_t Punkte, bool NurGanze) {
    return NurGanze ? std::to_string(Punkte / 100) : DezimalText(Punkte, ',');
}

// The points stand in the first and the last column. Kopfgruppen, Spalten and the cells of a row
// must cover the same width: two disciplines give 1 + 2 + 2 + 1 = 6 columns.
RSDruck::TAbschnitt Abschnitt(const TGruppentabelle& Gruppe, const std::string& Hinweis) {
    const TPunktetabelle& Tabelle = Gruppe.Tabelle;
    RSDruck::TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = Gruppe.Wertung;
    Abschnitt.Hinweis = Hinweis;
    Abschnitt.LinieAlle = ZeilenJeLinie;
    Abschnitt.Kopfgruppen.push_back({"", 1});
    Abschnitt.Spalten.push_back({"Punkte", TAusrichtung::Rechts, false, true});
    for (const RSBerechnung::TDisziplin* Disziplin : Tabelle.Disziplinen) {
        Abschnitt.Kopfgruppen.push_back({Name(Disziplin), 2});
        Abschnitt.Spalten.push_back({"weiblich", TAusrichtung::Rechts});
        Abschnitt.Spalten.push_back({"männlich", TAusrichtung::Rechts});
    }
    Abschnitt.Kopfgruppen.push_back({"", 1});
    Abschnitt.Spalten.push_back({"Punkte", TAusrichtung::Rechts, false, true});
    // Decided once for the whole table, so that the points column has one format: a single value
    // such as 98750 gives all rows decimals.
    const bool NurGanze = std::all_of(Tabelle.Punkte.begin(), Tabelle.Punkte.end(),
                                      [](std::int32_t Punkte) { return Punkte % 100 == 0; });
    for (std::size_t Zeile = 0; Zeile < Tabelle.Punkte.size(); ++Zeile) {
        const std::string Punkte = Punktetext(Tabelle.Punkte[Zeile], NurGanze);
        std::vector<std::string>& Zellen = Abschnitt.Zeilen.emplace_back();
        Zellen.push_back(Punkte);
        for (const auto& [Frauen, Maenner] : Tabelle.Zeiten[Zeile]) {
            Zellen.push_back(Zelle(Frauen, "–"));
            Zellen.push_back(Zelle(Maenner, "–"));
        }
        Zellen.push_back(Punkte);
    }
    return Abschnitt;
}

} // namespace

// The fixed heading has three fields, so the table must hold exactly one discipline.
std::string EinzeltabelleCsv(const TPunktetabelle& Tabelle) {
    return "Punkte;Zeit weiblich;Zeit männlich\n" + Zeilen(Tabelle);
}

std::string GruppentabellenCsv(const std::vector<TGruppentabelle>& Tabellen) {
    std::string Csv;
    for (const TGruppentabelle& Gruppe : Tabellen) {
        // An empty line separates two tables; none stands before the first.
        if (!Csv.empty()) {
            Csv += '\n';
        }
        Csv += RSTabelle::CsvFeldOhneFormel(Gruppe.Wertung, ';') + '\n' + "Punkte";
        for (const RSBerechnung::TDisziplin* Disziplin : Gruppe.Tabelle.Disziplinen) {
            Csv += ';' + RSTabelle::CsvFeldOhneFormel(Name(Disziplin) + " weiblich", ';') + ';' +
                   RSTabelle::CsvFeldOhneFormel(Name(Disziplin) + " männlich", ';');
        }
        Csv += '\n' + Zeilen(Gruppe.Tabelle);
    }
    return Csv;
}

RSDruck::TDruckdokument PunktetabellenDruck(const std::vector<TGruppentabelle>& Tabellen,
                                            std::int32_t Strafpunkte) {
    RSDruck::TDruckdokument Dokument;
    Dokument.Titel = "Punktetabelle";
    Dokument.Schriftgrad = Schriftgrad;
    std::string Hinweis =
        "Je Punktzahl die langsamste Zeit, die sie noch erreicht; – nicht erreichbar";
    // Added up once, since the same note goes to each section.
    if (Strafpunkte != 0) {
        Hinweis += "; mit " + std::to_string(Strafpunkte) + " Strafpunkten";
    }
    for (const TGruppentabelle& Gruppe : Tabellen) {
        Dokument.Abschnitte.push_back(Abschnitt(Gruppe, Hinweis));
    }
    return Dokument;
}

} // namespace RSRangliste
