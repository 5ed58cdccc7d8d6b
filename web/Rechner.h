// What the web module answers: the loaded table and every request against it, as the JSON that
// rspunkte prints with --json, or an error object. Free of Emscripten, so that it reads like the
// other front ends; Exporte.cpp only hands texts across.
#pragma once

#include "json/Antworten.h"
#include "json/JsonSchreiber.h"
#include "scoring/RSDisziplinen.h"
#include "table/TabelleLaden.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace RSWeb {

// Every answer that is no result: {"feld": the input at fault, "fehler": German message}.
void Fehler(RSJson::TJsonSchreiber& Antwort, std::string_view Feld, std::string_view Meldung);

// Each request writes its answer, one JSON value, into Antwort.

class TRechner {
public:
    // Reads a table packet; {"disziplinen": count, "stand": the table's STAND property or null}
    // or an error for "tabelle". A failed load keeps the table loaded before.
    void Laden(RSJson::TJsonSchreiber& Antwort, std::span<const std::uint8_t> Paket);

    // All disciplines in the window's order, as "rspunkte disziplinen --json" lists them.
    void Disziplinen(RSJson::TJsonSchreiber& Antwort) const;
    // The same list with only what choosing a discipline needs (no formula, no variables): about
    // half the text, for a page that builds its choices at start.
    void Auswahl(RSJson::TJsonSchreiber& Antwort) const;
    // The groups that are ranked together, in the window's order of their first discipline, as
    // the ranking forms them: altersklasse (as a choice names it, "alle Altersklassen" where the
    // age class does not matter), altersklassenabhaengig, art ("E" or "M"), art_text ("Einzel" or
    // "Mannschaft"), disziplinen (their nr in the window's order), einzel, jahr, kategorie, wertung
    // ("RW2014 -E- AK 12").
    void Gruppen(RSJson::TJsonSchreiber& Antwort) const;
    // As "rspunkte punkte DISZIPLIN ZEIT --strafpunkte N --json".
    void Punkte(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin, std::string_view Zeit,
                std::string_view Strafpunkte) const;
    // As "rspunkte zeit DISZIPLIN PUNKTE --strafpunkte N --json".
    void Zeit(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin, std::string_view Punkte,
              std::string_view Strafpunkte) const;
    // The multi-event sum of one competitor: Gruppe as "RW2014 -E- AK 12", Geschlecht "w" or "m",
    // Zeiten a JSON object from discipline (its name in the group, long designation or NR) to
    // time "m:ss,hh", or to {"zeit": "m:ss,hh", "strafpunkte": N} for a start with penalty
    // points, as a result list's row has them. The group's block as "rspunkte rangliste --json"
    // gives it, with the best N of the rulebook counted, or an error for "gruppe", "geschlecht",
    // "zeiten", "disziplin", "zeit" or "strafpunkte".
    void Mehrkampf(RSJson::TJsonSchreiber& Antwort, std::string_view Gruppe,
                   std::string_view Geschlecht, std::string_view Zeiten) const;
    // A time typed in a free field: {"zeit": hundredths, "text": "m:ss,hh"} or an error for "zeit".
    static void ZeitLesen(RSJson::TJsonSchreiber& Antwort, std::string_view Text);
    // Penalty points typed in a free field, as punkte() reads them: RSJson::StrafpunkteJson, or
    // an error for "strafpunkte".
    static void StrafpunkteLesen(RSJson::TJsonSchreiber& Antwort, std::string_view Text);
    // A result list's bytes ranked as "rspunkte rangliste" ranks them, and scored as "rspunkte
    // wertung" scores them; Datei gets the file such a command writes (web/Ergebnislisten.h).
    void Rangliste(RSJson::TJsonSchreiber& Antwort, std::string& Datei, std::string_view Liste,
                   std::string_view Optionen) const;
    void Wertung(RSJson::TJsonSchreiber& Antwort, std::string& Datei, std::string_view Liste) const;

private:
    // The sorted list and its search, which refers to it: built together, never copied.
    struct TTabelle {
        explicit TTabelle(RSBerechnung::TDisziplinenListe Geladen)
            : Liste(std::move(Geladen)), Suche(Liste) {}
        RSBerechnung::TDisziplinenListe Liste;
        RSTabelle::TDisziplinenSuche Suche;
    };

    // What every calculation needs besides its own value.
    struct TGrundlage {
        const RSBerechnung::TDisziplin* Disziplin;
        std::int32_t Strafpunkte;
    };
    // Empty, with the error written to Antwort, when the discipline or the penalty points do not
    // read.
    std::optional<TGrundlage> GrundlageLesen(RSJson::TJsonSchreiber& Antwort,
                                             std::string_view Disziplin,
                                             std::string_view Strafpunkte) const;

    void DisziplinenSchreiben(RSJson::TJsonSchreiber& Antwort,
                              RSJson::TDisziplinUmfang Umfang) const;

    // The group's discipline that Schluessel names, or null.
    [[nodiscard]] const RSBerechnung::TDisziplin*
    DisziplinInGruppe(std::span<const RSBerechnung::TDisziplin* const> Gruppe,
                      std::string_view Schluessel) const;

    // Empty until a table is loaded.
    std::unique_ptr<TTabelle> FTabelle =
        std::make_unique<TTabelle>(RSBerechnung::TDisziplinenListe{});
};

} // namespace RSWeb
