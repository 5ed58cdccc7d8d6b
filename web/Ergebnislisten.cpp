/*
 * Answers two requests on a results list given as text: ranking it, or scoring its rows. Each
 * entry function checks its input first, hands the work to the ranking code and turns the outcome
 * into one JSON answer in Antwort. A generated CSV goes into Datei instead, which stays untouched
 * when a request is refused. Checks that fail write the error themselves, and the caller must then
 * return at once, or a second JSON value would follow the first.
 */
#include "web/Ergebnislisten.h"

#include "json/Rangliste.h"
#include "ranking/Ergebnisliste.h"
#include "ranking/Rangliste.h"
#include "ranking/RanglisteAusgabe.h"
#include "ranking/Wertung.h"
#include "table/CsvText.h"
#include "table/Eingabe.h"
#include "web/Rechner.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace RSWeb {

namespace {

enum class TAusgabe { Json, Csv, Druck };

// Defaults that hold for options the caller leaves out; an empty Beste means no number was given.
struct TRanglistenOptionen {
    std::optional<std::int32_t> Beste;
    std::string Titel = "Ergebnisliste";
    TAusgabe Ausgabe = TAusgabe::Json;
};

// Lets a number and its quoted form count alike: 3 and "3" both become the text 3. Other kinds of
// value come out as their JSON text, so null becomes "null".
std::string AlsText(const nlohmann::json& Wert) {
    return Wert.is_string() ? Wert.get<std::string>() : Wert.dump();
}

// "--beste N" of rspunkte: a whole number from 1 to 99.
std::optional<std::int32_t> BesteLesen(std::string_view Text) {
    std::int32_t Wert = 0;
    // from_chars takes no leading blank or plus sign, and the check of Ende refuses trailing
    // characters: "3.0" stops at the point and is refused, as are "" and "100".
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Fehler != std::errc() || Ende != Text.data() + Text.size() || Wert < 1 || Wert > 99) {
        return std::nullopt;
    }
    return Wert;
}

std::optional<TAusgabe> AusgabeLesen(std::string_view Text) {
    if (Text == "json") {
        return TAusgabe::Json;
    }
    if (Text == "csv") {
        return TAusgabe::Csv;
    }
    if (Text == "druck") {
        return TAusgabe::Druck;
    }
    return std::nullopt;
}

// The caller's options, or empty with the error written to Antwort.
std::optional<TRanglistenOptionen> OptionenLesen(RSJson::TJsonSchreiber& Antwort,
                                                 std::string_view Text) {
    // With exceptions switched off, unreadable JSON comes back as a discarded value, which is no
    // object either, so both cases share one error. An empty text fails as well; the caller needs
    // at least {}.
    const nlohmann::json Eingabe = nlohmann::json::parse(Text, nullptr, false);
    if (!Eingabe.is_object()) {
        Fehler(Antwort, "optionen", "Optionen: erwartet wird ein Objekt wie {\"beste\": 3}.");
        return std::nullopt;
    }
    TRanglistenOptionen Optionen;
    // nlohmann::json keeps names sorted, so of several faulty options the alphabetically first is
    // reported: "ausgabe" before "beste", whatever order they were sent in.
    for (const auto& [Name, Wert] : Eingabe.items()) {
        const std::string Gelesen = AlsText(Wert);
        if (Name == "beste") {
            Optionen.Beste = BesteLesen(Gelesen);
            if (!Optionen.Beste) {
                Fehler(Antwort, "beste",
                       "Beste " + RSTabelle::Zitat(Gelesen) +
                           " ist keine ganze Zahl von 1 bis 99.");
                return std::nullopt;
            }
        } else if (Name == "titel") {
            Optionen.Titel = Gelesen;
        } else if (Name == "ausgabe") {
            const std::optional<TAusgabe> Ausgabe = AusgabeLesen(Gelesen);
            if (!Ausgabe) {
                Fehler(Antwort, "ausgabe",
                       "Ausgabe " + RSTabelle::Zitat(Gelesen) +
                           " gibt es nicht: erwartet wird „json“, „csv“ oder „druck“.");
                return std::nullopt;
            }
            Optionen.Ausgabe = *Ausgabe;
        } else {
            // Unknown names are refused rather than skipped, so a misspelt option can't go
            // unnoticed.
            Fehler(Antwort, "optionen",
                   "Option " + RSTabelle::Zitat(Name) +
                       " gibt es nicht: erwartet werden „beste“, „titel“ und „ausgabe“.");
            return std::nullopt;
        }
    }
    return Optionen;
}

// The list's bytes, unless rspunkte would refuse to read a file that large.
bool GroesseErlaubt(RSJson::TJsonSchreiber& Antwort, std::string_view Liste) {
    if (Liste.size() <= RSRangliste::ErgebnislisteHoechstgroesse) {
        return true;
    }
    // Shifting by 20 divides by 1048576, turning bytes into whole MiB.
    Fehler(Antwort, "liste",
           "Die Ergebnisliste ist größer als " +
               std::to_string(RSRangliste::ErgebnislisteHoechstgroesse >> 20U) + " MiB.");
    return false;
}

// What rspunkte says of a list besides its faulty rows: that it was not UTF-8, and the reader's
// notes (which of two columns of one name it reads, competitors that differ only in letter case).
void HinweiseJson(RSJson::TJsonSchreiber& Json, RSTabelle::TKodierung Kodierung,
                  const std::vector<RSRangliste::THinweis>& Hinweise) {
    // Writes members, not an object of its own, so the caller must have an object open.
    Json.Schluessel("kodierung_hinweis").Text(RSTabelle::KodierungsHinweis(Kodierung));
    Json.Schluessel("hinweise").ListeBeginnen();
    for (const RSRangliste::THinweis& Hinweis : Hinweise) {
        Json.ObjektBeginnen();
        Json.Schluessel("zeile").Zahl(static_cast<std::int64_t>(Hinweis.Zeile));
        Json.Schluessel("text").Text(Hinweis.Text);
        Json.ObjektBeenden();
    }
    Json.ListeBeenden();
}

// The answer that goes with a CSV: the notes and the rows left unranked, while the table itself
// travels in Datei.
void CsvAntwortJson(RSJson::TJsonSchreiber& Json, const RSRangliste::TRangliste& Rangliste) {
    Json.ObjektBeginnen();
    HinweiseJson(Json, Rangliste.Kodierung, Rangliste.Hinweise);
    Json.Schluessel("nicht_gewertet");
    RSJson::NichtGewertetJson(Json, Rangliste.NichtGewertet);
    Json.ObjektBeenden();
}

void AbschnittJson(RSJson::TJsonSchreiber& Json, const RSDruck::TAbschnitt& Abschnitt) {
    Json.ObjektBeginnen();
    Json.Schluessel("ueberschrift").Text(Abschnitt.Ueberschrift);
    Json.Schluessel("hinweis").Text(Abschnitt.Hinweis);
    Json.Schluessel("spalten").ListeBeginnen();
    for (const RSDruck::TDruckspalte& Spalte : Abschnitt.Spalten) {
        Json.ObjektBeginnen();
        Json.Schluessel("kopf").Text(Spalte.Kopf);
        Json.Schluessel("rechts").Wahrheitswert(Spalte.Ausrichtung ==
                                                RSDruck::TAusrichtung::Rechts);
        Json.Schluessel("umbrechen").Wahrheitswert(Spalte.Umbrechen);
        Json.Schluessel("fett").Wahrheitswert(Spalte.Fett);
        Json.ObjektBeenden();
    }
    Json.ListeBeenden();
    Json.Schluessel("zeilen").ListeBeginnen();
    // Rows go out as bare lists of cell texts without column names, so a reader has to match cells
    // to "spalten" by position.
    for (const std::vector<std::string>& Zeile : Abschnitt.Zeilen) {
        Json.ListeBeginnen();
        for (const std::string& Zelle : Zeile) {
            Json.Text(Zelle);
        }
        Json.ListeBeenden();
    }
    Json.ListeBeenden();
    Json.ObjektBeenden();
}

// Competitors, and the rows that name a start: each start ranked fills one cell of its
// competitor, each other row is listed as not ranked.
void AnzahlenJson(RSJson::TJsonSchreiber& Json, const RSRangliste::TRangliste& Rangliste) {
    // Two competitors with 3 and 2 filled cells and one unranked row give teilnehmer 2, zeilen 6
    // and nicht_gewertet 1. An empty cell holds no ranked start and isn't counted.
    std::int64_t Teilnehmer = 0;
    std::int64_t Starts = 0;
    for (const RSRangliste::TWertungsblock& Block : Rangliste.Bloecke) {
        Teilnehmer += static_cast<std::int64_t>(Block.Plaetze.size());
        for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
            Starts += std::count_if(Platz.Punkte.begin(), Platz.Punkte.end(),
                                    [](const auto& Zelle) { return Zelle.has_value(); });
        }
    }
    const auto NichtGewertet = static_cast<std::int64_t>(Rangliste.NichtGewertet.size());
    Json.Schluessel("teilnehmer").Zahl(Teilnehmer);
    Json.Schluessel("zeilen").Zahl(Starts + NichtGewertet);
    Json.Schluessel("nicht_gewertet").Zahl(NichtGewertet);
}

// The counts and notes come from the ranking, the title and sections from the print document made
// of it.
void DruckJson(RSJson::TJsonSchreiber& Json, const RSRangliste::TRangliste& Rangliste,
               const std::string& Titel) {
    const RSDruck::TDruckdokument Dokument = RSRangliste::RanglisteDruck(Rangliste, Titel);
    Json.ObjektBeginnen();
    Json.Schluessel("titel").Text(Dokument.Titel);
    AnzahlenJson(Json, Rangliste);
    HinweiseJson(Json, Rangliste.Kodierung, Rangliste.Hinweise);
    Json.Schluessel("abschnitte").ListeBeginnen();
    for (const RSDruck::TAbschnitt& Abschnitt : Dokument.Abschnitte) {
        AbschnittJson(Json, Abschnitt);
    }
    Json.ListeBeenden();
    Json.ObjektBeenden();
}

} // namespace

// Options are checked before the list, so a request faulty in both reports the option. Titel is
// used for print output alone; the other forms ignore it.
void RanglisteAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                        const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste,
                        std::string_view Optionen) {
    const std::optional<TRanglistenOptionen> Gelesen = OptionenLesen(Antwort, Optionen);
    if (!Gelesen || !GroesseErlaubt(Antwort, Liste)) {
        return;
    }
    RSRangliste::TRangliste Rangliste;
    try {
        // Errors of the list itself become an answer; other exceptions pass on to the caller.
        Rangliste = RSRangliste::RanglisteBerechnen(Liste, Suche, Gelesen->Beste);
    } catch (const RSRangliste::TErgebnislistenFehler& Grund) {
        Fehler(Antwort, "liste", Grund.what());
        return;
    }
    // No default branch, so that a compiler can warn when TAusgabe gains a value without a case.
    switch (Gelesen->Ausgabe) {
    case TAusgabe::Json:
        RSJson::RanglisteJson(Antwort, Rangliste);
        break;
    case TAusgabe::Csv:
        Datei = RSRangliste::RanglisteCsv(Rangliste);
        CsvAntwortJson(Antwort, Rangliste);
        break;
    case TAusgabe::Druck:
        DruckJson(Antwort, Rangliste, Gelesen->Titel);
        break;
    }
}

// Takes no options: on success the scored text goes to Datei, and the JSON tells of the notes, the
// first formula and the rows not scored.
void WertungAntworten(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                      const RSTabelle::TDisziplinenSuche& Suche, std::string_view Liste) {
    if (!GroesseErlaubt(Antwort, Liste)) {
        return;
    }
    RSRangliste::TWertungsergebnis Ergebnis;
    try {
        Ergebnis = RSRangliste::ErgebnislisteWerten(Liste, Suche);
    } catch (const RSRangliste::TErgebnislistenFehler& Grund) {
        Fehler(Antwort, "liste", Grund.what());
        return;
    }
    // Moves out this one member; the others are still read below.
    Datei = std::move(Ergebnis.Ausgabe);
    Antwort.ObjektBeginnen();
    HinweiseJson(Antwort, Ergebnis.Kodierung, Ergebnis.Hinweise);
    // The key is written in either case, with null when ErsteFormel is empty, so readers can rely
    // on finding it.
    Antwort.Schluessel("formel");
    if (Ergebnis.ErsteFormel) {
        Antwort.ObjektBeginnen();
        Antwort.Schluessel("zeile").Zahl(static_cast<std::int64_t>(Ergebnis.ErsteFormel->Zeile));
        Antwort.Schluessel("text").Text(Ergebnis.ErsteFormel->Text);
        Antwort.ObjektBeenden();
    } else {
        Antwort.Null();
    }
    // An empty list, not a missing key, when no row failed.
    Antwort.Schluessel("nicht_gewertet").ListeBeginnen();
    for (const RSRangliste::TWertungsfehler& Zeile : Ergebnis.Fehler) {
        Antwort.ObjektBeginnen();
        Antwort.Schluessel("zeile").Zahl(static_cast<std::int64_t>(Zeile.Zeile));
        Antwort.Schluessel("grund").Text(Zeile.Grund);
        Antwort.ObjektBeenden();
    }
    Antwort.ListeBeenden().ObjektBeenden();
}

} // namespace RSWeb
