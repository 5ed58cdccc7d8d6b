#include "table/TabellePruefen.h"

#include "paket/Textkodierung.h"
#include "scoring/Methoden.h"

namespace RSTabelle {

namespace {

using RSBerechnung::TDisziplin;

std::string Zitiert(std::u16string_view Text) {
    return "„" + RSPaket::Utf16ZuUtf8(Text) + "“";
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
    const std::int32_t Nummer = Disziplin.BerechnungsArt();
    const RSBerechnung::TMethode* Methode = RSBerechnung::MethodeZu(Nummer);
    const std::string Wer = Zitiert(Disziplin.BezeichnungLang());
    if (Methode == nullptr) {
        Verletzungen.push_back("Unbekannte Methode " + std::to_string(Nummer) +
                               " (erlaubt 0 bis 4): " + Wer);
        return;
    }
    if (!Methode->Formeltext.empty() && Disziplin.Formel() != Methode->Formeltext) {
        Verletzungen.push_back("Methode " + std::to_string(Nummer) + " ohne ihren Formeltext " +
                               Zitiert(Methode->Formeltext) +
                               " (steht: " + Zitiert(Disziplin.Formel()) + "): " + Wer);
    }
}

} // namespace

std::vector<std::string> InvariantenVerletzungen(const RSBerechnung::TDisziplinenListe& Liste) {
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

} // namespace RSTabelle
