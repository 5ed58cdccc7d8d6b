/*
 * Scores a result list in CSV form and returns the same text with a points column appended. The
 * header decides which columns are read. Each later record is copied as it stood and, unless it is
 * blank, checked and scored; it then gets either its points or an entry in the error list. A row
 * that cannot be scored does not stop the run, while a missing header or required column throws
 * TEingabeFehler.
 */
#include "cli/Wertung.h"

#include "cli/Fehler.h"
#include "cli/Textausgabe.h"
#include "paket/Textkodierung.h"
#include "scoring/Zeiteingabe.h"
#include "table/CsvLeser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

namespace RSKommandozeile {

namespace {

using RSTabelle::OhneLeerraum;
using RSTabelle::TCsvDatensatz;
using RSTabelle::TCsvFeld;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
// The message in ZeilePunkte spells out both limits, so a change here needs one there too.
constexpr std::int32_t StrafpunkteMinimum = -6;
constexpr std::int32_t StrafpunkteMaximum = 9999;

// Folds only A to Z, whatever the locale; umlauts and other non-ASCII bytes must match exactly.
// Texts of different length are unequal because std::equal gets both ends.
bool GleichOhneGrossschreibung(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        const auto Klein = [](char Z) {
            return Z >= 'A' && Z <= 'Z' ? static_cast<char>(Z + 32) : Z;
        };
        return Klein(X) == Klein(Y);
    });
}

// Zero-based field positions taken from the header. Strafpunkte stays empty when the list has no
// such column.
struct TSpalten {
    std::size_t Disziplin = 0;
    std::size_t Geschlecht = 0;
    std::size_t Zeit = 0;
    std::optional<std::size_t> Strafpunkte;
};

// With duplicate headings the leftmost one wins.
std::optional<std::size_t> SpalteSuchen(const std::vector<TCsvFeld>& Kopf, std::string_view Name) {
    for (std::size_t Index = 0; Index < Kopf.size(); ++Index) {
        if (GleichOhneGrossschreibung(OhneLeerraum(Kopf[Index].Text), Name)) {
            return Index;
        }
    }
    return std::nullopt;
}

TSpalten SpaltenFinden(const TCsvDatensatz& Kopf) {
    const auto Pflicht = [&Kopf](std::string_view Name) {
        const auto Index = SpalteSuchen(Kopf.Felder, Name);
        if (!Index) {
            throw TEingabeFehler("Zeile " + std::to_string(Kopf.Zeile) + ": Spalte „" +
                                 std::string(Name) +
                                 "“ fehlt in der Kopfzeile (gebraucht werden "
                                 "Disziplin, Geschlecht und Zeit).");
        }
        return *Index;
    };
    // Braces evaluate from left to right, so with several columns missing the message names the
    // first in this order.
    return {Pflicht("Disziplin"), Pflicht("Geschlecht"), Pflicht("Zeit"),
            SpalteSuchen(Kopf.Felder, "Strafpunkte")};
}

bool IstLeer(const TCsvDatensatz& Datensatz) {
    return std::all_of(Datensatz.Felder.begin(), Datensatz.Felder.end(),
                       [](const TCsvFeld& Feld) { return OhneLeerraum(Feld.Text).empty(); });
}

// An optional sign and decimal digits within the 32-bit range; empty for anything else.
std::optional<std::int32_t> GanzzahlLesen(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+') {
        // from_chars accepts a minus but no plus, so the plus is dropped first. Without the next
        // check "+-5" would then read as -5.
        Text.remove_prefix(1);
        if (!Text.empty() && Text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    // The whole text must have been used: "12x" stops at the x, and 3000000000 reports a range
    // error.
    if (Text.empty() || Fehler != std::errc{} || Ende != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Wert;
}

std::string Zitiert(std::string_view Text) {
    return "„" + std::string(Text) + "“";
}

// Points in hundredths for one row, or the reason why it cannot be scored.
using TZeilenwertung = std::variant<std::int32_t, std::string>;

TZeilenwertung ZeilePunkte(const TCsvDatensatz& Datensatz, const TSpalten& Spalten,
                           const RSTabelle::TDisziplinenSuche& Suche) {
    // An unclosed quote draws the rest of the file into one field, so it is reported before the
    // field count or the contents can give a misleading reason.
    if (Datensatz.OffenesAnfuehrungszeichen) {
        return std::string("Anführungszeichen wird bis zum Dateiende nicht geschlossen");
    }
    // The highest required position plus one: columns 0, 2 and 5 need 6 fields. Strafpunkte is
    // left out because it may be missing.
    const std::size_t Benoetigt =
        std::max({Spalten.Disziplin, Spalten.Geschlecht, Spalten.Zeit}) + 1;
    if (Datensatz.Felder.size() < Benoetigt) {
        return "nur " + std::to_string(Datensatz.Felder.size()) + " Felder, gebraucht werden " +
               std::to_string(Benoetigt);
    }
    const std::string_view Name = OhneLeerraum(Datensatz.Felder[Spalten.Disziplin].Text);
    const RSDisziplinen::TDisziplin* Disziplin = Suche.Finden(Name);
    if (Disziplin == nullptr) {
        return "Disziplin " + Zitiert(Name) + " nicht gefunden";
    }
    const std::string_view Geschlecht = OhneLeerraum(Datensatz.Felder[Spalten.Geschlecht].Text);
    const bool Weiblich = GleichOhneGrossschreibung(Geschlecht, "w");
    if (!Weiblich && !GleichOhneGrossschreibung(Geschlecht, "m")) {
        return "Geschlecht " + Zitiert(Geschlecht) + " ist weder w noch m";
    }
    const std::string_view ZeitFeld = OhneLeerraum(Datensatz.Felder[Spalten.Zeit].Text);
    const std::optional<std::int32_t> Zeit =
        RSBerechnung::ZeitLesen(RSTabelle::Utf8ZuUtf16(ZeitFeld));
    if (!Zeit) {
        return "Zeit " + Zitiert(ZeitFeld) + " hat nicht die Form m:ss,hh (Sekunden unter 60)";
    }
    std::int32_t Strafpunkte = 0;
    // A row too short to reach this column, or with an empty field there, counts as 0 penalty
    // points.
    if (Spalten.Strafpunkte && *Spalten.Strafpunkte < Datensatz.Felder.size()) {
        const std::string_view Feld = OhneLeerraum(Datensatz.Felder[*Spalten.Strafpunkte].Text);
        const std::optional<std::int32_t> Wert = Feld.empty() ? 0 : GanzzahlLesen(Feld);
        if (!Wert || *Wert < StrafpunkteMinimum || *Wert > StrafpunkteMaximum) {
            return "Strafpunkte " + Zitiert(Feld) + " sind keine ganze Zahl von -6 bis 9999";
        }
        Strafpunkte = *Wert;
    }
    return Disziplin->PunkteBerechnungHun(*Zeit, Strafpunkte, 0, Weiblich);
}

} // namespace

TWertungsergebnis ErgebnislisteWerten(std::string_view Eingabe,
                                      const RSTabelle::TDisziplinenSuche& Suche) {
    TWertungsergebnis Ergebnis;
    Ergebnis.Ausgabe.reserve(Eingabe.size() + Eingabe.size() / 4);
    if (Eingabe.starts_with(Bom)) {
        // The mark is passed on to the output but hidden from the reader, where it would stick to
        // the first heading and keep it from matching.
        Ergebnis.Ausgabe += Bom;
        Eingabe.remove_prefix(Bom.size());
    }
    const char Trennzeichen = RSTabelle::TrennzeichenErkennen(Eingabe);
    // With semicolons the points get a decimal comma; otherwise a dot, which cannot split a field
    // in comma-separated output.
    const char Dezimalzeichen = Trennzeichen == ';' ? ',' : '.';
    RSTabelle::TCsvLeser Leser(Eingabe, Trennzeichen);
    TCsvDatensatz Datensatz;
    if (!Leser.Naechster(Datensatz)) {
        throw TEingabeFehler("Die Ergebnisliste ist leer: erwartet wird eine Kopfzeile mit "
                             "Disziplin, Geschlecht und Zeit.");
    }
    // Spalten holds positions, not references, so it stays valid when the loop overwrites
    // Datensatz.
    const TSpalten Spalten = SpaltenFinden(Datensatz);
    Ergebnis.Ausgabe += Datensatz.Roh;
    Ergebnis.Ausgabe += Trennzeichen;
    Ergebnis.Ausgabe += "Punkte";
    Ergebnis.Ausgabe += Datensatz.Zeilenende;
    while (Leser.Naechster(Datensatz)) {
        Ergebnis.Ausgabe += Datensatz.Roh;
        // An empty line stays empty; a row of empty fields gets an empty "Punkte" without a report.
        if (!Datensatz.Roh.empty()) {
            Ergebnis.Ausgabe += Trennzeichen;
        }
        if (!IstLeer(Datensatz)) {
            const TZeilenwertung Wertung = ZeilePunkte(Datensatz, Spalten, Suche);
            if (const auto* Punkte = std::get_if<std::int32_t>(&Wertung)) {
                Ergebnis.Ausgabe += DezimalText(*Punkte, Dezimalzeichen);
            } else {
                // The separator is already written, so the row ends with an empty points field.
                Ergebnis.Fehler.push_back({Datensatz.Zeile, std::get<std::string>(Wertung)});
            }
        }
        Ergebnis.Ausgabe += Datensatz.Zeilenende;
    }
    return Ergebnis;
}

} // namespace RSKommandozeile
