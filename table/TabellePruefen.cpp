/*
 * Checks a discipline table in two ways: on the sorted list the loader makes, and on the packet's
 * rows themselves. TabelleBefunden runs the whole sequence of counting rows, loading, sorting,
 * checking the list, checking the IDs and comparing the counts. DisziplinMangel judges one record
 * by itself, and InvariantenVerletzungen applies it to each record and adds the checks between
 * records. Faults are gathered as text lines, so one breach does not hide those of other records.
 */
#include "table/TabellePruefen.h"

#include "paket/ClientDataSet.h"
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "scoring/Methoden.h"
#include "scoring/RSBerechnung.h"
#include "table/AktuelleZeilen.h"
#include "table/DisziplinenLaden.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_map>
#include <variant>

namespace RSTabelle {

namespace {

using RSBerechnung::TDisziplin;

std::string Zitiert(std::u16string_view Text) {
    return "„" + RSPaket::Utf16ZuUtf8(Text) + "“";
}

// Leaves the designation out on purpose: two records that differ only in their name still count as
// sharing a key.
bool GleicherSortierschluessel(const TDisziplin& A, const TDisziplin& B) {
    return A.Jahr() == B.Jahr() && A.Kategorie() == B.Kategorie() &&
           A.Einzeldisziplin() == B.Einzeldisziplin() && A.SortNr() == B.SortNr();
}

std::string SortierschluesselText(const TDisziplin& Disziplin) {
    return std::to_string(Disziplin.Jahr()) + ", " + Zitiert(Disziplin.Kategorie()) + ", " +
           (Disziplin.Einzeldisziplin() ? "Einzel" : "Mannschaft") + ", SORTNR " +
           std::to_string(Disziplin.SortNr());
}

// The methods that the federation's tables use.
bool MethodeDerTabellen(std::int32_t Nummer) {
    return Nummer == 1 || Nummer == 2 || Nummer == 4;
}

// A record time of an hour and more is nothing a discipline's record can be.
constexpr std::int32_t ZeitGrenze = 360000;

// Call only once the method number has passed MethodeDerTabellen, because the method looked up
// below is used without a null check.
std::optional<std::string> V1Mangel(const TDisziplin& Disziplin, bool Weiblich) {
    const std::int32_t V1 = Weiblich ? Disziplin.VariablenW(1) : Disziplin.VariablenM(1);
    const std::string Wer = Weiblich ? "V1 weiblich" : "V1 männlich";
    if (V1 <= 0) {
        return Wer + " ist " + std::to_string(V1) + ", erlaubt sind nur Werte über 0";
    }
    const RSBerechnung::TMethode* Methode = RSBerechnung::MethodeZu(Disziplin.BerechnungsArt());
    // V1 is held to the hour limit only where the method treats it as a time; for other methods a
    // large V1 is fine. 359999 hundredths (59:59,99) still passes, 360000 does not.
    if (Methode->V1IstZeit && V1 >= ZeitGrenze) {
        return Wer + " ist die Zeit " + RSPaket::Utf16ZuUtf8(RSBerechnung::ZeitHunToStr(V1, true)) +
               ", eine Stunde oder mehr";
    }
    return std::nullopt;
}

} // namespace

// Reports only the first fault found, in the order method, formula text, V1 female, V1 male. The
// order matters: the later steps look up the method and rely on its number being one of the
// permitted ones.
std::optional<std::string> DisziplinMangel(const TDisziplin& Disziplin) {
    const std::int32_t Nummer = Disziplin.BerechnungsArt();
    if (!MethodeDerTabellen(Nummer)) {
        return "Methode " + std::to_string(Nummer) + " (erlaubt sind 1, 2 und 4)";
    }
    const RSBerechnung::TMethode* Methode = RSBerechnung::MethodeZu(Nummer);
    // The text must match exactly; a difference in spacing or letter case is already a fault.
    if (Disziplin.Formel() != Methode->Formeltext) {
        return "Methode " + std::to_string(Nummer) + " ohne ihren Formeltext " +
               Zitiert(Methode->Formeltext) + " (steht: " + Zitiert(Disziplin.Formel()) + ")";
    }
    if (std::optional<std::string> Mangel = V1Mangel(Disziplin, true)) {
        return Mangel;
    }
    return V1Mangel(Disziplin, false);
}

namespace {

void DoppelteBezeichnungenPruefen(const RSBerechnung::TDisziplinenListe& Liste,
                                  std::vector<std::string>& Verletzungen) {
    // Maps each designation to the first position that has it. Later ones are reported against
    // that first one: the same name at 0, 4 and 7 gives "NR 0 und 4" and "NR 0 und 7".
    std::unordered_map<std::u16string, int> Erste;
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const std::u16string Bezeichnung = Liste.Items(Nummer).BezeichnungLang();
        const auto [Eintrag, Neu] = Erste.try_emplace(Bezeichnung, Nummer);
        if (!Neu) {
            Verletzungen.push_back("Doppelte Bezeichnung " + Zitiert(Bezeichnung) + " (NR " +
                                   std::to_string(Eintrag->second) + " und " +
                                   std::to_string(Nummer) + ")");
        }
    }
}

// Every current row's ID once: a row is found by it when the table is changed.
void DoppelteIdsPruefen(std::span<const std::uint8_t> Bytes,
                        std::vector<std::string>& Verletzungen) {
    // Works on the packet rather than the list, and on its current rows only. The row numbers in
    // the message count these rows from 1.
    const RSPaket::TPaket Paket = AktuelleZeilen(RSPaket::PaketLesen(Bytes));
    const auto Spalte =
        std::find_if(Paket.Spalten.begin(), Paket.Spalten.end(), [](const RSPaket::TSpalte& S) {
            return RSPaket::GleichOhneGrossschreibung(S.Name, "ID");
        });
    // Without an ID column there is nothing to compare, and that is not reported as a breach.
    if (Spalte == Paket.Spalten.end()) {
        return;
    }
    const auto Index = static_cast<std::size_t>(Spalte - Paket.Spalten.begin());
    std::map<double, std::size_t> Erste;
    for (std::size_t Zeile = 0; Zeile < Paket.Zeilen.size(); ++Zeile) {
        const RSPaket::TWert& Wert = Paket.Zeilen[Zeile].Werte[Index];
        const auto* Gleitzahl = std::get_if<double>(&Wert);
        const auto* Ganzzahl = std::get_if<std::int64_t>(&Wert);
        // A null or a text in the ID column is skipped, so several rows without an ID do not count
        // as duplicates.
        if (Gleitzahl == nullptr && Ganzzahl == nullptr) {
            continue;
        }
        // Whole and floating-point IDs are brought to one type so that 7 and 7.0 are recognised as
        // the same ID.
        const double Id = Gleitzahl != nullptr ? *Gleitzahl : static_cast<double>(*Ganzzahl);
        const auto [Eintrag, Neu] = Erste.try_emplace(Id, Zeile + 1);
        if (!Neu) {
            std::ostringstream Text;
            Text << "Doppelte ID " << Id << " (Zeilen " << Eintrag->second << " und " << Zeile + 1
                 << " des Pakets)";
            Verletzungen.push_back(Text.str());
        }
    }
}

} // namespace

std::vector<std::string> InvariantenVerletzungen(const RSBerechnung::TDisziplinenListe& Liste) {
    std::vector<std::string> Verletzungen;
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const TDisziplin& Disziplin = Liste.Items(Nummer);
        // Sorting puts records with the same key next to each other.
        if (Nummer > 0 && GleicherSortierschluessel(Liste.Items(Nummer - 1), Disziplin)) {
            // Each record is compared with its predecessor only, so three records sharing a key
            // give two lines. On an unsorted list equal keys could lie apart and go unnoticed.
            Verletzungen.push_back("Doppelter Sortierschlüssel (" +
                                   SortierschluesselText(Disziplin) +
                                   "): " + Zitiert(Liste.Items(Nummer - 1).BezeichnungLang()) +
                                   " und " + Zitiert(Disziplin.BezeichnungLang()));
        }
        if (std::optional<std::string> Mangel = DisziplinMangel(Disziplin)) {
            Verletzungen.push_back(*Mangel + ": " + Zitiert(Disziplin.BezeichnungLang()));
        }
    }
    DoppelteBezeichnungenPruefen(Liste, Verletzungen);
    return Verletzungen;
}

TTabellenbefund TabelleBefunden(std::span<const std::uint8_t> Paket) {
    TTabellenbefund Befund;
    // Stands outside the try block, so an unreadable packet reaches the caller as an exception and
    // not as a Ladefehler.
    Befund.Zeilen = RSPaket::ZeilenZaehlen(Paket);
    RSBerechnung::TDisziplinenListe Liste;
    try {
        DisziplinenLaden(Liste, Paket);
    } catch (const RSPaket::TDatenmengenFehler& Fehler) {
        Befund.Ladefehler = Fehler.what();
        // After a load error Geladen stays 0 and Verstoesse stays empty; that means unchecked, so
        // look at Ladefehler first.
        return Befund;
    }
    // InvariantenVerletzungen compares neighbours and names positions, so it needs the list in
    // this order.
    Liste.Sort(RSBerechnung::DisziplinenVergleich);
    Befund.Geladen = Liste.Count();
    Befund.Verstoesse = InvariantenVerletzungen(Liste);
    DoppelteIdsPruefen(Paket, Befund.Verstoesse);
    // Catches rows lost or added on the way from packet to list: 200 current rows but 199
    // disciplines gives one more line.
    if (static_cast<std::size_t>(Befund.Geladen) != Befund.Zeilen.Aktuell) {
        Befund.Verstoesse.push_back("Geladen " + std::to_string(Befund.Geladen) +
                                    " Disziplinen, das Paket hat " +
                                    std::to_string(Befund.Zeilen.Aktuell) + " aktuelle Zeilen");
    }
    return Befund;
}

} // namespace RSTabelle
