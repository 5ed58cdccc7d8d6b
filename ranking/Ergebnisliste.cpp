/*
 * Turns a result list in CSV form into starts that can be scored. The constructor decodes the
 * bytes, detects the separator, takes the first record as the header and stores the column
 * positions in FSpalten; a header it cannot use throws. The caller then fetches records with
 * Naechster and hands them to StartLesen, which returns a filled TStart or a German reason, so one
 * bad row does not end the reading. StartLesen checks the record's shape first and then reads the
 * fields in a fixed order, because gender and age class need the discipline; the first reason
 * found wins.
 */
#include "ranking/Ergebnisliste.h"

#include "paket/Zeichen.h"
#include "table/Eingabe.h"

#include <algorithm>
#include <array>
#include <span>
#include <variant>

namespace RSRangliste {

namespace {

using RSTabelle::OhneLeerraum;
using RSTabelle::TCsvDatensatz;
using RSTabelle::TCsvFeld;

// These names only fill the error messages. What is really required is decided by the Pflicht
// calls in SpaltenFinden, so the two must change together. The arrays are static because the
// returned span refers to them after the call.
std::span<const std::string_view> PflichtSpalten(TListenart Art) {
    static constexpr std::array<std::string_view, 3> Einzelwertung = {"Disziplin", "Geschlecht",
                                                                      "Zeit"};
    static constexpr std::array<std::string_view, 4> Rangliste = {"Name", "Geschlecht", "Disziplin",
                                                                  "Zeit"};
    if (Art == TListenart::Rangliste) {
        return Rangliste;
    }
    return Einzelwertung;
}

// "Disziplin, Geschlecht und Zeit"
std::string Aufzaehlung(std::span<const std::string_view> Namen) {
    std::string Text;
    for (std::size_t Index = 0; Index < Namen.size(); ++Index) {
        if (Index > 0) {
            Text += Index + 1 == Namen.size() ? " und " : ", ";
        }
        Text += Namen[Index];
    }
    return Text;
}

// Returns the first match at or after Ab, so a search can be resumed behind an earlier hit; an Ab
// past the end finds nothing. Header cells are trimmed before the comparison, so " zeit " matches
// "Zeit".
std::optional<std::size_t> SpalteSuchen(const std::vector<TCsvFeld>& Kopf, std::string_view Name,
                                        std::size_t Ab = 0) {
    for (std::size_t Index = Ab; Index < Kopf.size(); ++Index) {
        if (RSPaket::GleichOhneGrossschreibung(OhneLeerraum(Kopf[Index].Text), Name)) {
            return Index;
        }
    }
    return std::nullopt;
}

// Column names the reader uses, each as the header may name it.
std::span<const std::string_view> GeleseneSpalten(TListenart Art) {
    // Must name the same columns as SpaltenFinden looks up: one missing here would still be read,
    // but a duplicate of it would go unreported.
    static constexpr std::array<std::string_view, 5> Einzelwertung = {
        "Disziplin", "Geschlecht", "Zeit", "Gliederung", "Strafpunkte"};
    static constexpr std::array<std::string_view, 10> Rangliste = {
        "Name",        "Disziplin", "Geschlecht",   "Zeit",        "Gliederung",
        "Strafpunkte", "HLW",       "Altersklasse", "Startnummer", "aK"};
    if (Art == TListenart::Rangliste) {
        return Rangliste;
    }
    return Einzelwertung;
}

// "Spalten 3 und 7", "Spalten 3, 5 und 7": counted from 1 as a spreadsheet does.
std::string Spaltennummern(const std::vector<std::size_t>& Indizes) {
    std::string Text = "Spalten ";
    for (std::size_t Index = 0; Index < Indizes.size(); ++Index) {
        if (Index > 0) {
            Text += Index + 1 == Indizes.size() ? " und " : ", ";
        }
        Text += std::to_string(Indizes[Index] + 1);
    }
    return Text;
}

// A column name the header has more than once is read from its first column.
std::vector<THinweis> DoppelteSpalten(const TCsvDatensatz& Kopf, TListenart Art) {
    std::vector<THinweis> Hinweise;
    for (const std::string_view Name : GeleseneSpalten(Art)) {
        std::vector<std::size_t> Indizes;
        // Each search resumes one past the last hit, which ends the loop. The header
        // "Zeit;Name;zeit" gives the indices 0 and 2 for "Zeit", reported as "Spalten 1 und 3"
        // with column 1 read, the same one SpaltenFinden takes.
        for (auto Index = SpalteSuchen(Kopf.Felder, Name); Index;
             Index = SpalteSuchen(Kopf.Felder, Name, *Index + 1)) {
            Indizes.push_back(*Index);
        }
        if (Indizes.size() > 1) {
            Hinweise.push_back({Kopf.Zeile, "Spalte „" + std::string(Name) +
                                                "“ steht mehrmals in der Kopfzeile (" +
                                                Spaltennummern(Indizes) +
                                                "); gelesen wird Spalte " +
                                                std::to_string(Indizes.front() + 1) + "."});
        }
    }
    return Hinweise;
}

TErgebnisspalten SpaltenFinden(const TCsvDatensatz& Kopf, TListenart Art) {
    // Tested before any column is looked up: an open quote swallows the lines after it into one
    // header field, and the user would otherwise be told of a missing column instead of the cause.
    if (Kopf.OffenesAnfuehrungszeichen) {
        throw TErgebnislistenFehler("Zeile " + std::to_string(Kopf.Zeile) +
                                    ": Ein Anführungszeichen der Kopfzeile wird bis zum Dateiende "
                                    "nicht geschlossen: die Zeilen " +
                                    std::to_string(Kopf.Zeile) + " bis " +
                                    std::to_string(Kopf.LetzteZeile) + " stecken darin.");
    }
    // Fields beyond the tokenizer's limit are counted but not kept, so a required column among
    // them would wrongly be reported as missing.
    if (Kopf.Feldanzahl > Kopf.Felder.size()) {
        throw TErgebnislistenFehler("Zeile " + std::to_string(Kopf.Zeile) +
                                    ": Die Kopfzeile hat mehr als " +
                                    std::to_string(RSTabelle::CsvHoechstFelder) + " Felder.");
    }
    // Throws at the first required column that is absent, but the message lists all that the list
    // kind needs.
    const auto Pflicht = [&Kopf, Art](std::string_view Name) {
        const auto Index = SpalteSuchen(Kopf.Felder, Name);
        if (!Index) {
            throw TErgebnislistenFehler("Zeile " + std::to_string(Kopf.Zeile) + ": Spalte „" +
                                        std::string(Name) +
                                        "“ fehlt in der Kopfzeile (gebraucht werden " +
                                        Aufzaehlung(PflichtSpalten(Art)) + ").");
        }
        return *Index;
    };
    TErgebnisspalten Spalten;
    if (Art == TListenart::Rangliste) {
        Spalten.Name = Pflicht("Name");
    }
    Spalten.Disziplin = Pflicht("Disziplin");
    Spalten.Geschlecht = Pflicht("Geschlecht");
    Spalten.Zeit = Pflicht("Zeit");
    // Optional columns that are absent stay nullopt, which Feld later turns into an empty text, so
    // readers of a row need no separate case for them.
    Spalten.Gliederung = SpalteSuchen(Kopf.Felder, "Gliederung");
    Spalten.Strafpunkte = SpalteSuchen(Kopf.Felder, "Strafpunkte");
    // For Einzelwertung these positions stay empty even if the header has such columns, just as
    // Name does above.
    if (Art == TListenart::Rangliste) {
        Spalten.Hlw = SpalteSuchen(Kopf.Felder, "HLW");
        Spalten.Altersklasse = SpalteSuchen(Kopf.Felder, "Altersklasse");
        Spalten.Startnummer = SpalteSuchen(Kopf.Felder, "Startnummer");
        Spalten.AusserKonkurrenz = SpalteSuchen(Kopf.Felder, "aK");
    }
    return Spalten;
}

// The value read into Ziel, or why there is none.
template <typename TWert, typename TZiel>
std::optional<std::string> Uebernehmen(RSTabelle::TEingabe<TWert> Eingabe, TZiel& Ziel) {
    // On failure Ziel keeps the value it had; only a successful read assigns it.
    if (auto* Fehler = std::get_if<RSTabelle::TEingabefehler>(&Eingabe)) {
        return std::move(Fehler->Meldung);
    }
    Ziel = std::get<TWert>(std::move(Eingabe));
    return std::nullopt;
}

// One text yields both the kind of start and the time, so it is read into a local and split over
// two members. After a failure these hold the local's defaults, which does not matter because
// StartLesen then drops the start.
std::optional<std::string> ZeitUebernehmen(std::string_view Text, TStart& Start) {
    RSTabelle::TListenzeit Listenzeit;
    std::optional<std::string> Grund = Uebernehmen(RSTabelle::ListenzeitLesen(Text), Listenzeit);
    Start.Art = Listenzeit.Art;
    Start.Zeit = Listenzeit.Zeit;
    return Grund;
}

std::optional<std::string> GeschlechtUebernehmen(std::string_view Text, TStart& Start) {
    std::optional<std::string> Grund =
        Uebernehmen(RSTabelle::GeschlechtLesen(Text), Start.Geschlecht);
    // A mixed gender is valid text but not for an individual discipline. The test dereferences
    // Start.Disziplin, so the discipline must have been read successfully before this is called.
    if (!Grund && Start.Geschlecht == RSTabelle::TGeschlecht::Gemischt &&
        Start.Disziplin->Einzeldisziplin()) {
        return RSTabelle::GemischtNurBeiMannschaften(Text).Meldung;
    }
    return Grund;
}

} // namespace

// The initializers rely on the order in which the members are declared: the separator is detected
// in FText, and FLeser is built on FText's text with that separator. Reading the header here
// consumes the first record, so the caller's first Naechster yields the one after it.
TErgebnislistenLeser::TErgebnislistenLeser(std::string_view Bytes, TListenart Art)
    : FArt(Art), FText(Bytes), FTrennzeichen(RSTabelle::TrennzeichenErkennen(FText.Text())),
      FLeser(FText.Text(), FTrennzeichen) {
    if (!FLeser.Naechster(FKopf)) {
        throw TErgebnislistenFehler(
            "Die Ergebnisliste ist leer: erwartet wird eine Kopfzeile mit " +
            Aufzaehlung(PflichtSpalten(Art)) + ".");
    }
    FSpalten = SpaltenFinden(FKopf, Art);
    FHinweise = DoppelteSpalten(FKopf, Art);
}

std::string_view TErgebnislistenLeser::Feld(const TCsvDatensatz& Datensatz,
                                            std::optional<std::size_t> Spalte) {
    // Covers both an optional column the header lacks and a row that ends before the column.
    if (!Spalte || *Spalte >= Datensatz.Felder.size()) {
        return {};
    }
    return OhneLeerraum(Datensatz.Felder[*Spalte].Text);
}

// StartLesen does not ask this itself, so a caller that wants to pass over blank rows must ask
// first. A row of ";;" counts as empty, and so does a record with no fields at all.
bool TErgebnislistenLeser::IstLeer(const TCsvDatensatz& Datensatz) {
    return Datensatz.Feldanzahl == Datensatz.Felder.size() &&
           std::all_of(Datensatz.Felder.begin(), Datensatz.Felder.end(),
                       [](const TCsvFeld& Feld) { return OhneLeerraum(Feld.Text).empty(); });
}

// The row's fields in reading order; the first that does not read is the row's fault.
std::optional<std::string>
TErgebnislistenLeser::WerteUebernehmen(const TCsvDatensatz& Datensatz,
                                       const RSTabelle::TDisziplinenSuche& Suche,
                                       TStart& Start) const {
    // The discipline comes first because the gender check and the age class dereference it; each
    // later step runs only while Grund is empty.
    std::optional<std::string> Grund = Uebernehmen(
        RSTabelle::DisziplinLesen(Suche, Feld(Datensatz, FSpalten.Disziplin)), Start.Disziplin);
    if (!Grund) {
        Grund = GeschlechtUebernehmen(Feld(Datensatz, FSpalten.Geschlecht), Start);
    }
    if (!Grund) {
        Grund = ZeitUebernehmen(Feld(Datensatz, FSpalten.Zeit), Start);
    }
    const std::string_view Strafpunkte = Feld(Datensatz, FSpalten.Strafpunkte);
    // An empty cell or absent column leaves the default of 0 penalty points instead of being
    // parsed.
    if (!Grund && !Strafpunkte.empty()) {
        Grund = Uebernehmen(RSTabelle::StrafpunkteLesen(Strafpunkte), Start.Strafpunkte);
    }
    if (FArt == TListenart::Rangliste && !Grund) {
        Grund = KonkurrentenwerteUebernehmen(Datensatz, Start);
    }
    return Grund;
}

// What the list says of the competitor rather than the start.
std::optional<std::string>
TErgebnislistenLeser::KonkurrentenwerteUebernehmen(const TCsvDatensatz& Datensatz,
                                                   TStart& Start) const {
    Start.Startnummer = Feld(Datensatz, FSpalten.Startnummer);
    // Unlike HLW below, the age class and the aK mark are passed on even when empty, so their
    // readers decide what an empty text means.
    std::optional<std::string> Grund = Uebernehmen(
        RSTabelle::AltersklasseLesen(Feld(Datensatz, FSpalten.Altersklasse), *Start.Disziplin),
        Start.Altersklasse);
    const std::string_view Hlw = Feld(Datensatz, FSpalten.Hlw);
    // An empty cell leaves Start.Hlw without a value, meaning the list says nothing; this differs
    // from an HLW that was read and marked as not attended.
    if (!Grund && !Hlw.empty()) {
        RSTabelle::THlw Gelesen;
        Grund = Uebernehmen(RSTabelle::HlwLesen(Hlw), Gelesen);
        Start.Hlw = Gelesen;
    }
    if (!Grund) {
        Grund = Uebernehmen(
            RSTabelle::AusserKonkurrenzLesen(Feld(Datensatz, FSpalten.AusserKonkurrenz)),
            Start.AusserKonkurrenz);
    }
    return Grund;
}

std::variant<TStart, std::string>
TErgebnislistenLeser::StartLesen(const TCsvDatensatz& Datensatz,
                                 const RSTabelle::TDisziplinenSuche& Suche) const {
    if (Datensatz.OffenesAnfuehrungszeichen) {
        return "Anführungszeichen wird bis zum Dateiende nicht geschlossen: die Zeilen " +
               std::to_string(Datensatz.Zeile) + " bis " + std::to_string(Datensatz.LetzteZeile) +
               " stecken darin";
    }
    if (Datensatz.Feldanzahl > Datensatz.Felder.size()) {
        return std::to_string(Datensatz.Feldanzahl) + " Felder, mehr als " +
               std::to_string(RSTabelle::CsvHoechstFelder) + " werden nicht gelesen";
    }
    // The highest required index plus one. With the discipline in column index 0, gender in 4 and
    // time in 2, a row needs 5 fields. A missing Name position counts as 0 and so never raises the
    // result; optional columns are left out because Feld copes with short rows.
    const std::size_t Benoetigt = std::max({FSpalten.Disziplin, FSpalten.Geschlecht, FSpalten.Zeit,
                                            FSpalten.Name.value_or(0)}) +
                                  1;
    if (Datensatz.Felder.size() < Benoetigt) {
        return "nur " + std::to_string(Datensatz.Felder.size()) + " Felder, gebraucht werden " +
               std::to_string(Benoetigt);
    }
    TStart Start;
    Start.Zeile = Datensatz.Zeile;
    Start.Name = Feld(Datensatz, FSpalten.Name);
    Start.Gliederung = Feld(Datensatz, FSpalten.Gliederung);
    // Only a ranking insists on a name; in single scoring the name column is not looked up and
    // Name is empty here.
    if (FArt == TListenart::Rangliste && Start.Name.empty()) {
        return std::string("Name fehlt");
    }
    const std::optional<std::string> Grund = WerteUebernehmen(Datensatz, Suche, Start);
    if (Grund) {
        return *Grund;
    }
    return Start;
}

std::int32_t TStart::Punkte() const {
    // Disziplin is dereferenced only for a start swum. Since that is the default Art while
    // Disziplin defaults to null, a TStart must have been filled before its points are asked for.
    if (Art != RSTabelle::TStartart::Geschwommen) {
        return 0;
    }
    return Disziplin->PunkteBerechnungHun(Zeit, Strafpunkte, 0,
                                          Geschlecht == RSTabelle::TGeschlecht::Weiblich);
}

} // namespace RSRangliste
