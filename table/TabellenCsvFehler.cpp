/*
 * Words a fault of the CSV form in German and packs it, with kind, place and details, into the
 * exception that carries it. The constructor builds the what() text through
 * TabellenCsvFehlermeldung and keeps the same parts behind a shared pointer for the accessors.
 * InQuelle makes a second exception from those parts once the source is known, so that text and
 * data agree.
 */
#include "table/TabellenCsvFehler.h"

#include <utility>

namespace RSTabelle {

std::string TabellenCsvFehlermeldung(TTabellenCsvFehlerArt Art, const TTabellenCsvOrt& Ort,
                                     const TTabellenCsvAngaben& Angaben) {
    const std::string Quelle = Ort.Quelle.empty() ? std::string() : Ort.Quelle + ": ";
    const std::string InZeile = Quelle + "Zeile " + std::to_string(Ort.Zeile) + ": ";
    const std::string InSpalte =
        Quelle + "Zeile " + std::to_string(Ort.Zeile) + ", Spalte " + Ort.Spalte + ": ";
    const std::string Felder = "die Zeile hat " + std::to_string(Angaben.Anzahl) +
                               " Felder, der Kopf " + std::to_string(Angaben.Grenze);
    const std::string& Text = Angaben.Text;
    switch (Art) {
    case TTabellenCsvFehlerArt::KopfzeileFehlt:
        return Quelle + "Die Tabelle ist leer: Es fehlt die Kopfzeile";
    case TTabellenCsvFehlerArt::SpalteDoppelt:
        return InSpalte + "Die Spalte steht doppelt im Kopf";
    case TTabellenCsvFehlerArt::PflichtspalteFehlt:
        return InZeile + "Die Pflichtspalte '" + Angaben.Tabellenspalte + "' fehlt im Kopf";
    case TTabellenCsvFehlerArt::FeldFehlt:
        return InSpalte + "Das Feld fehlt; " + Felder;
    case TTabellenCsvFehlerArt::ZuVieleFelder:
        return InZeile + "Zu viele Felder; " + Felder;
    case TTabellenCsvFehlerArt::FelderUeberHoechstzahl:
        return InZeile + "Zu viele Felder; die Zeile hat " + std::to_string(Angaben.Anzahl) +
               " Felder";
    case TTabellenCsvFehlerArt::TextNachAnfuehrungszeichen:
        return InSpalte + "Nach dem schließenden Anführungszeichen folgt weiterer Text";
    case TTabellenCsvFehlerArt::AnfuehrungszeichenOffen:
        return InSpalte + "Das Anführungszeichen wird nicht geschlossen";
    case TTabellenCsvFehlerArt::KeineGanzeZahl:
        return InSpalte + "'" + Text + "' ist keine ganze Zahl";
    case TTabellenCsvFehlerArt::GanzzahlAusserhalb:
        // The bounds are those of the std::int16_t into which GanzzahlLesen parses; the two have
        // to change together.
        return InSpalte + Text + " liegt nicht zwischen -32768 und 32767";
    case TTabellenCsvFehlerArt::KeineZahl:
        return InSpalte + "'" + Text + "' ist keine Zahl";
    case TTabellenCsvFehlerArt::ZahlZuGross:
        return InSpalte + Text + " ist als Zahl zu groß";
    case TTabellenCsvFehlerArt::TextNichtWindows1252:
        return InSpalte + "Der Text ist kein gültiges UTF-8 oder enthält ein Zeichen, das es in "
                          "Windows-1252 nicht gibt";
    case TTabellenCsvFehlerArt::TextZuLang:
        return InSpalte + "Der Text ist " + std::to_string(Angaben.Anzahl) +
               " Bytes lang, erlaubt sind " + std::to_string(Angaben.Grenze);
    case TTabellenCsvFehlerArt::SpalteFehltImPaket:
        return Quelle + "Dem Paket fehlt die Spalte '" + Angaben.Tabellenspalte + "'";
    }
    // Reached only by a number cast to a kind that does not exist.
    return Quelle + "Die Tabelle lässt sich nicht lesen";
}

// The base class is initialized before FDaten, so the message is built from Ort and Angaben while
// they are still whole; only then are they moved into the shared data.
TTabellenCsvFehler::TTabellenCsvFehler(TTabellenCsvFehlerArt Art, TTabellenCsvOrt Ort,
                                       TTabellenCsvAngaben Angaben)
    : std::runtime_error(TabellenCsvFehlermeldung(Art, Ort, Angaben)),
      FDaten(std::make_shared<const TDaten>(TDaten{Art, std::move(Ort), std::move(Angaben)})) {}

// FDaten is const and shared between copies, so the place is copied before its source is replaced;
// this exception keeps its own text.
TTabellenCsvFehler TTabellenCsvFehler::InQuelle(std::string Quelle) const {
    TTabellenCsvOrt Ort = FDaten->Ort;
    Ort.Quelle = std::move(Quelle);
    return {FDaten->Art, std::move(Ort), FDaten->Angaben};
}

} // namespace RSTabelle
