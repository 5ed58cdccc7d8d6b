// The CSV tokenizer and the table source on arbitrary text. The records must give back every
// byte of the text with the right line numbers, whichever separator; a fault must name a line of
// the text; a table that reads must write as CSV and read again to the same packet.
#include "table/CsvLeser.h"
#include "table/TabellenCsv.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void DatensaetzeGebenDenTextWieder(std::string_view Text, char Trennzeichen) {
    RSTabelle::TCsvLeser Leser(Text, Trennzeichen);
    const auto Umbrueche = [](std::string_view Teil) {
        return static_cast<std::size_t>(std::count(Teil.begin(), Teil.end(), '\n'));
    };
    std::string Wieder;
    std::size_t Zeile = 1;
    for (RSTabelle::TCsvDatensatz Datensatz; Leser.Naechster(Datensatz);) {
        if (Datensatz.Zeile != Zeile || Datensatz.Felder.front().Zeile != Zeile) {
            std::abort();
        }
        Zeile += Umbrueche(Datensatz.Roh) + Umbrueche(Datensatz.Zeilenende);
        Wieder += Datensatz.Roh;
        Wieder += Datensatz.Zeilenende;
    }
    if (Wieder != Text) {
        std::abort();
    }
}

// Only a text without a header has no line to name.
void OrtPruefen(const RSTabelle::TTabellenCsvFehler& Fehler, std::string_view Text) {
    const auto Zeilen = static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
    const bool OhneZeile = Fehler.Art() == RSTabelle::TTabellenCsvFehlerArt::KopfzeileFehlt;
    if (Fehler.Zeile() > Zeilen || (Fehler.Zeile() == 0) != OhneZeile) {
        std::abort();
    }
}

void TabelleUeberstehtDenRundweg(std::string_view Text) {
    RSPaket::TPaket Paket;
    try {
        Paket = RSTabelle::TabellenCsvLesen(Text);
    } catch (const RSTabelle::TTabellenCsvFehler& Fehler) {
        OrtPruefen(Fehler, Text);
        return;
    }
    const std::string Geschrieben = RSTabelle::TabellenCsvSchreiben(Paket);
    RSPaket::TPaket Wieder;
    try {
        Wieder = RSTabelle::TabellenCsvLesen(Geschrieben);
    } catch (const RSTabelle::TTabellenCsvFehler&) {
        std::abort(); // the writer produced CSV that the reader refuses
    }
    const auto ZeileGleich = [](const RSPaket::TZeile& A, const RSPaket::TZeile& B) {
        return A.Status == B.Status && A.Werte == B.Werte;
    };
    if (!std::equal(Paket.Zeilen.begin(), Paket.Zeilen.end(), Wieder.Zeilen.begin(),
                    Wieder.Zeilen.end(), ZeileGleich)) {
        std::abort(); // the round trip changed a value
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);
    DatensaetzeGebenDenTextWieder(Text, ';');
    DatensaetzeGebenDenTextWieder(Text, ',');
    TabelleUeberstehtDenRundweg(Text);
    return 0;
}
