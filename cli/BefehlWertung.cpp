// rspunkte wertung: scores a whole result list from a spreadsheet.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "paket/Dateiinhalt.h"
#include "ranking/Ergebnisliste.h"
#include "ranking/Wertung.h"
#include "table/CsvText.h"
#include "table/Eingabe.h"
#include "table/TabelleLaden.h"

#include <iostream>

namespace RSKommandozeile {

// Scores a result list, writes it with its points and then reports on stderr. The scored text is
// complete before AusgabeSchreiben starts, which matters because the output may be the input file.
// After it come the encoding note, the formula warning, the notes and the failed rows, and last
// the exception that makes the command fail.
void ErgebnislisteBearbeiten(const TWertungOptionen& Optionen) {
    const RSPaket::TDateiinhalt Eingabe(Optionen.Eingabe, RSRangliste::ErgebnislisteHoechstgroesse);
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    RSRangliste::TWertungsergebnis Ergebnis;
    try {
        Ergebnis =
            RSRangliste::ErgebnislisteWerten(Eingabe.Text(), RSTabelle::TDisziplinenSuche(Liste));
    } catch (const RSRangliste::TErgebnislistenFehler& Fehler) {
        // Puts the file name in front, which the scoring code does not get to see.
        throw TEingabeFehler(Optionen.Eingabe + ", " + Fehler.what());
    }
    AusgabeSchreiben(Optionen.Ausgabe, Ergebnis.Ausgabe);
    if (const std::string_view Hinweis = RSTabelle::KodierungsHinweis(Ergebnis.Kodierung);
        !Hinweis.empty()) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ' ' << Hinweis
                  << "; die gewertete Liste ist es ebenso.\n";
    }
    // Only the first such cell is named, and it is a warning: the list is already written and the
    // command does not fail because of it.
    if (const auto& Formel = Ergebnis.ErsteFormel) {
        std::cerr << "rspunkte: Warnung: " << Optionen.Eingabe << ", Zeile " << Formel->Zeile
                  << ": " << RSTabelle::Zitat(Formel->Text)
                  << " würde eine Tabellenkalkulation als Formel lesen; die Liste bleibt, wie "
                     "sie ist – vor dem Weitergeben prüfen.\n";
    }
    for (const RSRangliste::THinweis& Hinweis : Ergebnis.Hinweise) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Hinweis.Zeile
                  << ": Hinweis: " << Hinweis.Text << '\n';
    }
    for (const RSRangliste::TWertungsfehler& Fehler : Ergebnis.Fehler) {
        std::cerr << "rspunkte: " << Optionen.Eingabe << ", Zeile " << Fehler.Zeile << ": "
                  << Fehler.Grund << "; Punkte bleiben leer.\n";
    }
    // One failed row is enough for an error, though the list with the other rows' points has been
    // written by now.
    if (!Ergebnis.Fehler.empty()) {
        throw TEingabeFehler(std::to_string(Ergebnis.Fehler.size()) +
                             " Zeile(n) konnten nicht gewertet werden.");
    }
}

} // namespace RSKommandozeile
