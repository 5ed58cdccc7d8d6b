// The table object on arbitrary bytes: open, then walk every current row reading every column
// as integer and as text, by its own name, in upper case and by a name that does not exist, and
// by column number where the name has one.
#include "paket/ClientDataSet.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// By name and, where the name has a column, by its number: both reads must agree.
void Lesen(const RSPaket::TClientDataSet& Datenmenge, const std::string& Name) {
    const auto Nummer = Datenmenge.Spaltennummer(Name);
    try {
        const auto Zahl = Datenmenge.FeldAlsInteger(Name);
        if (Nummer && Datenmenge.FeldAlsInteger(*Nummer) != Zahl) {
            std::abort();
        }
    } catch (const RSPaket::TDatenmengenFehler&) {
        // text that is no number, or a name that is missing
    }
    try {
        const auto Text = Datenmenge.FeldAlsText(Name);
        if (Nummer && Datenmenge.FeldAlsText(*Nummer) != Text) {
            std::abort();
        }
    } catch (const RSPaket::TDatenmengenFehler&) {
        // a name that is missing
    }
}

std::string GrossGeschrieben(std::string Name) {
    for (auto& Zeichen : Name) {
        if (Zeichen >= 'a' && Zeichen <= 'z') {
            Zeichen = static_cast<char>(Zeichen - 'a' + 'A');
        }
    }
    return Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    const std::span<const std::uint8_t> Bytes(Daten, Groesse);
    std::vector<std::string> Namen;
    try {
        for (const auto& Spalte : RSPaket::PaketLesen(Bytes).Spalten) {
            Namen.push_back(Spalte.Name);
            Namen.push_back(GrossGeschrieben(Spalte.Name));
        }
    } catch (const RSPaket::TPaketFehler&) {
        return 0;
    }
    Namen.emplace_back("GIBT_ES_NICHT");
    RSPaket::TClientDataSet Datenmenge;
    try {
        Datenmenge.LoadFromBytes(Bytes);
    } catch (const RSPaket::TPaketFehler&) {
        std::abort(); // the same bytes just read without error
    }
    for (Datenmenge.First(); !Datenmenge.Eof(); Datenmenge.Next()) {
        for (const auto& Name : Namen) {
            Lesen(Datenmenge, Name);
        }
    }
    return 0;
}
