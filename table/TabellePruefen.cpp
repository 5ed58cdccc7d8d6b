#include "cli/TabellePruefen.h"

#include "paket/Textkodierung.h"

#include <map>

namespace RSKommandozeile {

namespace {

using RSDisziplinen::TDisziplin;

std::string Zitiert(const std::u16string& Text) {
    return "„" + RSTabelle::Utf16ZuUtf8(Text) + "“";
}

bool GleicherSortierschluessel(const TDisziplin& A, const TDisziplin& B) {
    return A.Jahr() == B.Jahr() && A.Kategorie() == B.Kategorie() &&
           A.Einzeldisziplin() == B.Einzeldisziplin() && A.SortNr() == B.SortNr();
}

std::string SortierschluesselText(const TDisziplin& Disziplin) {
    return std::to_string(Disziplin.Jahr()) + ", " + Zitiert(Disziplin.Kategorie()) + ", " +
           (Disziplin.Einzeldisziplin() ? "Einzel" : "Mannschaft") + ", SORTNR " +
           std::to_string(Disziplin.SortNr());
}

void MethodePruefen(const TDisziplin& Disziplin, std::vector<std::string>& Verletzungen) {
    static const std::map<std::int32_t, std::u16string> Formeltexte = {
        {1, u"<quadratisch-lineare Berechnungsformel>"},
        {2, u"<lineare Berechnungsformel>"},
        {4, u"<Internationaler Deutschlandpokal>"},
    };
    const std::int32_t Methode = Disziplin.BerechnungsArt();
    const std::string Wer = Zitiert(Disziplin.BezeichnungLang());
    if (Methode < 0 || Methode > 4) {
        Verletzungen.push_back("Unbekannte Methode " + std::to_string(Methode) +
                               " (erlaubt 0 bis 4): " + Wer);
        return;
    }
    const auto Formel = Formeltexte.find(Methode);
    if (Formel != Formeltexte.end() && Disziplin.Formel() != Formel->second) {
        Verletzungen.push_back("Methode " + std::to_string(Methode) + " ohne ihren Formeltext " +
                               Zitiert(Formel->second) + " (steht: " + Zitiert(Disziplin.Formel()) +
                               "): " + Wer);
    }
}

} // namespace

std::vector<std::string> InvariantenVerletzungen(const RSDisziplinen::TDisziplinenListe& Liste) {
    std::vector<std::string> Verletzungen;
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const TDisziplin& Disziplin = Liste.Items(Nummer);
        // Sorting puts records with the same key next to each other.
        if (Nummer > 0 && GleicherSortierschluessel(Liste.Items(Nummer - 1), Disziplin)) {
            Verletzungen.push_back("Doppelter Sortierschlüssel (" +
                                   SortierschluesselText(Disziplin) +
                                   "): " + Zitiert(Liste.Items(Nummer - 1).BezeichnungLang()) +
                                   " und " + Zitiert(Disziplin.BezeichnungLang()));
        }
        MethodePruefen(Disziplin, Verletzungen);
    }
    return Verletzungen;
}

} // namespace RSKommandozeile
