// rspunkte tabelle export|bauen|pruefen: tools for whoever keeps the discipline table.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "cli/Fehler.h"
#include "cli/TabellenPaket.h"
#include "paket/Zeichen.h"
#include "table/AktuelleZeilen.h"
#include "table/TabelleLaden.h"
#include "table/TabellePruefen.h"
#include "table/TabellenCsv.h"
#include "table/Tabellendatei.h"

#include <filesystem>
#include <iostream>

namespace RSKommandozeile {

namespace {

// Exports, builds and checks the discipline table. Each command leaves the table work to other
// code and keeps the messages and the writing here; export and build turn a TTabellenCsvFehler
// into a TEingabeFehler. AlsText carries a binary package over into the string that DateiSchreiben
// takes, for both the export as a package and the build.
std::string AlsText(const std::vector<std::uint8_t>& Bytes) {
    // The iterator pair sets the length, so zero bytes inside a package survive the conversion.
    return {Bytes.begin(), Bytes.end()};
}

} // namespace

void TabelleExportieren(const TTabellenExportOptionen& Optionen) {
    // Reduced to the current rows before the format is chosen, so all three formats hold the same
    // rows.
    const RSPaket::TPaket Paket = RSTabelle::AktuelleZeilen(TabellenPaketLesen(Optionen.Tabelle));
    std::string Inhalt;
    try {
        // Cds is not asked for: it is what remains when neither Csv nor Xml is set. The command
        // line makes sure that one of the three was given.
        Inhalt = Optionen.Csv   ? RSTabelle::TabellenCsvSchreiben(Paket)
                 : Optionen.Xml ? RSPaket::PaketAlsXml(Paket)
                                : AlsText(RSPaket::PaketSchreiben(Paket));
    } catch (const RSTabelle::TTabellenCsvFehler& Fehler) {
        throw TEingabeFehler(std::string("Die Tabelle lässt sich nicht als CSV schreiben: ") +
                             Fehler.what());
    }
    // Written only once the content is complete, so a failed conversion leaves the target
    // untouched.
    DateiSchreiben(Optionen.Ausgabe, Inhalt);
}

// The same table file as the build makes for the programs.
void TabelleBauen(const TTabellenBauOptionen& Optionen) {
    // Keeps the order of the command line, which decides the running numbers when the sources have
    // no ID column.
    const std::vector<std::filesystem::path> Quellen(Optionen.Quellen.begin(),
                                                     Optionen.Quellen.end());
    RSTabelle::TTabellendatei Datei;
    try {
        Datei = RSTabelle::TabellendateiBauen(Quellen, Optionen.Stand);
    } catch (const RSTabelle::TTabellenCsvFehler& Fehler) {
        throw TEingabeFehler(Fehler.what());
    }
    // Another encoding is only worth a note; the build goes on.
    for (const RSTabelle::TQuellkodierung& Quelle : Datei.NichtUtf8) {
        if (const std::string_view Hinweis = RSTabelle::KodierungsHinweis(Quelle.Kodierung);
            !Hinweis.empty()) {
            std::cerr << "rspunkte: " << Quelle.Quelle.string() << ' ' << Hinweis << ".\n";
        }
    }
    DateiSchreiben(Optionen.Ausgabe, AlsText(Datei.Bytes));
}

// Each step of reading the file in turn, so that the real reason shows where the window would
// only report a closed table.
void TabellePruefen(const std::string& Datei) {
    const RSTabelle::TTabellenbefund Befund = TabellendateiBefunden(Datei);
    std::cout << "Paket: lesbar, " << Befund.Zeilen.Gespeichert << " gespeicherte Zeilen, davon "
              << Befund.Zeilen.Aktuell << " aktuell.\n";
    // A load error ends the check here, so rule violations are listed only for a table that loads.
    if (Befund.Ladefehler) {
        // Pushes out the findings so far, so that they stand ahead of whatever is printed for the
        // error.
        std::cout.flush();
        throw TEingabeFehler("Tabellendatei " + RSPaket::Angefuehrt(Datei) +
                             " kann nicht geladen werden: " + *Befund.Ladefehler);
    }
    std::cout << "Laden: " << Befund.Geladen << " Disziplinen geladen.\n";
    // Lists every violation before the throw below, whose message only gives their number.
    for (const std::string& Verstoss : Befund.Verstoesse) {
        std::cout << Verstoss << '\n';
    }
    std::cout.flush();
    if (!Befund.Verstoesse.empty()) {
        throw TEingabeFehler(Datei + ": " + std::to_string(Befund.Verstoesse.size()) +
                             " Verstoß/Verstöße gegen die Regeln der Tabelle.");
    }
    std::cout << "Regeln: keine Verstöße.\n";
}

} // namespace RSKommandozeile
