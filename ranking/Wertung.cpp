#include "ranking/Wertung.h"

#include "paket/Zeichen.h"
#include "ranking/Ergebnisliste.h"
#include "ranking/Textausgabe.h"

#include <variant>

namespace RSRangliste {

TWertungsergebnis ErgebnislisteWerten(std::string_view Eingabe,
                                      const RSTabelle::TDisziplinenSuche& Suche) {
    TWertungsergebnis Ergebnis;
    Ergebnis.Ausgabe.reserve(Eingabe.size() + Eingabe.size() / 4);
    TErgebnislistenLeser Leser(Eingabe, TListenart::Einzelwertung);
    const char Trennzeichen = Leser.Trennzeichen();
    const char Dezimalzeichen = Trennzeichen == ';' ? ',' : '.';
    if (Leser.MitBom()) {
        Ergebnis.Ausgabe += RSPaket::Utf8Bom;
    }
    Ergebnis.Ausgabe += Leser.Kopf().Roh;
    Ergebnis.Ausgabe += Trennzeichen;
    Ergebnis.Ausgabe += "Punkte";
    Ergebnis.Ausgabe += Leser.Kopf().Zeilenende;
    RSTabelle::TCsvDatensatz Datensatz;
    while (Leser.Naechster(Datensatz)) {
        Ergebnis.Ausgabe += Datensatz.Roh;
        // An empty line stays empty; a row of empty fields gets an empty "Punkte" without a report.
        if (!Datensatz.Roh.empty()) {
            Ergebnis.Ausgabe += Trennzeichen;
        }
        if (!TErgebnislistenLeser::IstLeer(Datensatz)) {
            const auto Start = Leser.StartLesen(Datensatz, Suche);
            if (const auto* Gelesen = std::get_if<TStart>(&Start)) {
                Ergebnis.Ausgabe += DezimalText(Gelesen->Punkte(), Dezimalzeichen);
            } else {
                Ergebnis.Fehler.push_back({Datensatz.Zeile, std::get<std::string>(Start)});
            }
        }
        Ergebnis.Ausgabe += Datensatz.Zeilenende;
    }
    return Ergebnis;
}

} // namespace RSRangliste
