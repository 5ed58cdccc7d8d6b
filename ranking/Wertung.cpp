/*
 * Copies a result list record by record and appends a points cell to each. The reader supplies the
 * raw text of a record for the copy and its parsed start for the points, so the original columns
 * are never rebuilt from fields. Rows that cannot be read go to Fehler and stay in the output.
 */
#include "ranking/Wertung.h"

#include "ranking/Ergebnisliste.h"
#include "ranking/Textausgabe.h"
#include "table/CsvFeld.h"

#include <variant>

namespace RSRangliste {

namespace {

// Keeps the first hit only, so it must be called in list order, header before rows.
void FormelMerken(const RSTabelle::TCsvDatensatz& Datensatz, TWertungsergebnis& Ergebnis) {
    if (Ergebnis.ErsteFormel) {
        return;
    }
    for (const RSTabelle::TCsvFeld& Feld : Datensatz.Felder) {
        if (RSTabelle::SiehtAusWieFormel(Feld.Text)) {
            Ergebnis.ErsteFormel = TFormelzelle{Feld.Zeile, Feld.Text};
            return;
        }
    }
}

} // namespace

TWertungsergebnis ErgebnislisteWerten(std::string_view Eingabe,
                                      const RSTabelle::TDisziplinenSuche& Suche) {
    TWertungsergebnis Ergebnis;
    std::string Ausgabe;
    // A quarter on top leaves room for the added column; a longer text merely reallocates.
    Ausgabe.reserve(Eingabe.size() + Eingabe.size() / 4);
    TErgebnislistenLeser Leser(Eingabe, TListenart::Einzelwertung);
    const char Trennzeichen = Leser.Trennzeichen();
    // In a comma-separated list a decimal comma would split the new cell in two, so 1234,56 is
    // written as 1234.56 there.
    const char Dezimalzeichen = Trennzeichen == ',' ? '.' : ',';
    Ausgabe += Leser.Kopf().Roh;
    Ausgabe += Trennzeichen;
    Ausgabe += "Punkte";
    Ausgabe += Leser.Kopf().Zeilenende;
    FormelMerken(Leser.Kopf(), Ergebnis);
    RSTabelle::TCsvDatensatz Datensatz;
    while (Leser.Naechster(Datensatz)) {
        FormelMerken(Datensatz, Ergebnis);
        Ausgabe += Datensatz.Roh;
        // An empty line stays empty; a row of empty fields gets an empty "Punkte" without a report.
        if (!Datensatz.Roh.empty()) {
            Ausgabe += Trennzeichen;
        }
        if (!TErgebnislistenLeser::IstLeer(Datensatz)) {
            // Yields either the parsed start or the reason as text; the two branches below cover
            // both.
            const auto Start = Leser.StartLesen(Datensatz, Suche);
            if (const auto* Gelesen = std::get_if<TStart>(&Start)) {
                // A start disqualified or not made has no points, as in the ranking.
                if (Gelesen->Art == RSTabelle::TStartart::Geschwommen) {
                    Ausgabe += DezimalText(Gelesen->Punkte(), Dezimalzeichen);
                }
            } else {
                Ergebnis.Fehler.push_back({Datensatz.Zeile, std::get<std::string>(Start)});
            }
        }
        Ausgabe += Datensatz.Zeilenende;
    }
    Ergebnis.Kodierung = Leser.Text().Kodierung();
    Ergebnis.Hinweise = Leser.Hinweise();
    // Must come last, since it moves Ausgabe away after the final record has been appended.
    Ergebnis.Ausgabe = Leser.Text().InEingabekodierung(std::move(Ausgabe));
    return Ergebnis;
}

} // namespace RSRangliste
