/*
 * Turns a table file or the built-in table into a sorted discipline list and finds single records
 * in it. The path is checked before loading, and the list is sorted before anyone numbers it,
 * because a record's number is simply its position. TDisziplinenSuche is therefore built on the
 * finished list.
 */
#include "table/TabelleLaden.h"

#include "paket/ClientDataSet.h"
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "table/DisziplinenLaden.h"

#include <charconv>

namespace RSTabelle {

void TabellendateiPruefen(const std::filesystem::path& Tabellendatei) {
    if (!Tabellendatei.empty() && !TabellendateiVorhanden(Tabellendatei)) {
        throw TTabellenFehler("Tabellendatei " + RSPaket::Angefuehrt(Tabellendatei.string()) +
                              " nicht gefunden (oder keine gewöhnliche Datei).");
    }
}

RSBerechnung::TDisziplinenListe
DisziplinenLadenSortiert(const std::filesystem::path& Tabellendatei) {
    TabellendateiPruefen(Tabellendatei);
    RSBerechnung::TDisziplinenListe Liste;
    try {
        // No program path: the loader then has no side file to look for.
        DisziplinenLaden(Liste, Tabellendatei, {});
    } catch (const RSPaket::TDatenmengenFehler& Fehler) {
        const std::string Quelle =
            Tabellendatei.empty() ? "Die Tabelle"
                                  : "Tabellendatei " + RSPaket::Angefuehrt(Tabellendatei.string());
        throw TTabellenFehler(Quelle + " kann nicht geladen werden: " + Fehler.what());
    }
    // Positions count as NR from here on, so the sort has to come before any search is built.
    Liste.Sort(RSBerechnung::DisziplinenVergleich);
    return Liste;
}

// Keeps a reference to Liste and stores positions in it: the list must outlive this object and
// must not be re-sorted or changed meanwhile.
TDisziplinenSuche::TDisziplinenSuche(const RSBerechnung::TDisziplinenListe& Liste) : FListe(Liste) {
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        // The first record of a designation wins, as the first chooser entry would.
        FNummerNachBezeichnung.try_emplace(
            RSPaket::Utf16ZuUtf8(Liste.Items(Nummer).BezeichnungLang()), Nummer);
    }
}

const RSBerechnung::TDisziplin*
TDisziplinenSuche::Finden(std::string_view NummerOderBezeichnung) const {
    int Nummer = -1;
    const char* Ende = NummerOderBezeichnung.data() + NummerOderBezeichnung.size();
    const auto Ergebnis = std::from_chars(NummerOderBezeichnung.data(), Ende, Nummer);
    // Only digits through to the end count as a number: "12" is position 12, "12a" stops early and
    // is looked up as a designation, as is a number too large for int. The sign test keeps "-0"
    // from being read as position 0.
    const bool IstNummer = !NummerOderBezeichnung.empty() && NummerOderBezeichnung.front() != '-' &&
                           Ergebnis.ec == std::errc{} && Ergebnis.ptr == Ende;
    if (!IstNummer) {
        const auto Treffer = FNummerNachBezeichnung.find(std::string(NummerOderBezeichnung));
        if (Treffer == FNummerNachBezeichnung.end()) {
            return nullptr;
        }
        Nummer = Treffer->second;
    }
    return Nummer >= 0 && Nummer < FListe.Count() ? &FListe.Items(Nummer) : nullptr;
}

} // namespace RSTabelle
