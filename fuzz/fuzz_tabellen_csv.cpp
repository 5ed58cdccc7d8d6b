// The CSV tokenizer, the table source and the result list on arbitrary bytes. The records must
// give back every byte of the text with the right line numbers, whichever separator; a fault must
// name a line of the text; a table that reads must write as CSV and read again to the same
// packet; every record of a result list that reads must be either ranked or listed as not
// ranked, and each listed row a record of the list.
#include "ranking/Rangliste.h"
#include "table/CsvLeser.h"
#include "table/TabelleLaden.h"
#include "table/TabellenCsv.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Line breaks as the tokenizer counts them: "\r\n", "\n" and a lone "\r" one each.
std::size_t Umbrueche(std::string_view Teil) {
    std::size_t Anzahl = 0;
    for (std::size_t I = 0; I < Teil.size(); ++I) {
        Anzahl +=
            Teil[I] == '\n' || (Teil[I] == '\r' && (I + 1 == Teil.size() || Teil[I + 1] != '\n'))
                ? 1U
                : 0U;
    }
    return Anzahl;
}

void DatensaetzeGebenDenTextWieder(std::string_view Text, char Trennzeichen) {
    RSTabelle::TCsvLeser Leser(Text, Trennzeichen);
    std::string Wieder;
    std::size_t Zeile = 1;
    for (RSTabelle::TCsvDatensatz Datensatz; Leser.Naechster(Datensatz);) {
        if (Datensatz.Zeile != Zeile || Datensatz.Felder.front().Zeile != Zeile) {
            std::abort();
        }
        const bool EndetMitUmbruch = Datensatz.Roh.ends_with('\n') || Datensatz.Roh.ends_with('\r');
        if (Datensatz.LetzteZeile != Zeile + Umbrueche(Datensatz.Roh) - (EndetMitUmbruch ? 1 : 0)) {
            std::abort();
        }
        if (Datensatz.Felder.size() !=
            std::min(Datensatz.Feldanzahl, RSTabelle::CsvHoechstFelder)) {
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

// Only a text without a header has no line to name. Counted on the bytes, the line breaks are
// at least those of the decoded text.
void OrtPruefen(const RSTabelle::TTabellenCsvFehler& Fehler, std::string_view Text) {
    const std::size_t Zeilen = Umbrueche(Text) + 1;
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

const RSTabelle::TDisziplinenSuche& EingebauteSuche() {
    static const RSBerechnung::TDisziplinenListe Liste = RSTabelle::DisziplinenLadenSortiert({});
    static const RSTabelle::TDisziplinenSuche Suche(Liste);
    return Suche;
}

// The lines where the records after the header start that are not empty rows; none when the list
// has no header that a ranking can read.
std::vector<std::size_t> Startzeilen(std::string_view Bytes) {
    std::vector<std::size_t> Zeilen;
    try {
        RSRangliste::TErgebnislistenLeser Leser(Bytes, RSRangliste::TListenart::Rangliste);
        for (RSTabelle::TCsvDatensatz Datensatz; Leser.Naechster(Datensatz);) {
            if (!RSRangliste::TErgebnislistenLeser::IstLeer(Datensatz)) {
                Zeilen.push_back(Datensatz.Zeile);
            }
        }
    } catch (const RSRangliste::TErgebnislistenFehler&) {
        Zeilen.clear();
    }
    return Zeilen;
}

std::size_t GewerteteStarts(const RSRangliste::TRangliste& Rangliste) {
    std::size_t Anzahl = 0;
    for (const RSRangliste::TWertungsblock& Block : Rangliste.Bloecke) {
        for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
            Anzahl += static_cast<std::size_t>(
                std::count_if(Platz.Punkte.begin(), Platz.Punkte.end(),
                              [](const auto& Zelle) { return Zelle.has_value(); }));
        }
    }
    return Anzahl;
}

void JederStartGewertetOderGemeldet(std::string_view Bytes) {
    const std::vector<std::size_t> Zeilen = Startzeilen(Bytes);
    if (Zeilen.empty()) {
        return;
    }
    const RSRangliste::TRangliste Rangliste =
        RSRangliste::RanglisteBerechnen(Bytes, EingebauteSuche(), std::nullopt);
    std::vector<std::size_t> Gemeldet;
    for (const RSRangliste::TNichtGewertet& Eintrag : Rangliste.NichtGewertet) {
        Gemeldet.push_back(Eintrag.Zeile);
    }
    if (std::adjacent_find(Gemeldet.begin(), Gemeldet.end()) != Gemeldet.end() ||
        !std::includes(Zeilen.begin(), Zeilen.end(), Gemeldet.begin(), Gemeldet.end())) {
        std::abort(); // a row listed twice, or a line that starts no record
    }
    if (GewerteteStarts(Rangliste) + Gemeldet.size() != Zeilen.size()) {
        std::abort(); // a record neither ranked nor listed
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);
    DatensaetzeGebenDenTextWieder(Text, ';');
    DatensaetzeGebenDenTextWieder(Text, ',');
    DatensaetzeGebenDenTextWieder(Text, '\t');
    TabelleUeberstehtDenRundweg(Text);
    JederStartGewertetOderGemeldet(Text);
    return 0;
}
