/*
 * Turns one ranked block into a grid of ready text cells that the CSV and the print output share.
 * BlockTabelle first looks through the competitors to decide which optional columns exist, then
 * writes the heads, then the rows in the same column order. The caller's number formatter is
 * handed down to the cell helpers, so one grid serves both number styles.
 */
#include "ranking/RanglisteAusgabe.h"

#include <algorithm>

namespace RSRangliste {

namespace {

bool MitHlw(const TWertungsblock& Block) {
    return std::any_of(Block.Plaetze.begin(), Block.Plaetze.end(),
                       [](const TPlatzierung& Platz) { return Platz.Hlw.has_value(); });
}

// Goes by Status and not by Grund, so the column appears even when a competitor without a place
// has an empty reason.
bool MitBemerkung(const TWertungsblock& Block) {
    return std::any_of(Block.Plaetze.begin(), Block.Plaetze.end(), [](const TPlatzierung& Platz) {
        return Platz.Status != TPlatzstatus::Platziert;
    });
}

// An empty cell means no row for that discipline; a start that was swum for 0 points still goes
// through Zahltext and shows a number.
std::string Punktzelle(const std::optional<TPunktzelle>& Zelle, TZahltext Zahltext) {
    if (!Zelle) {
        return {};
    }
    switch (Zelle->Art) {
    case RSTabelle::TStartart::Disqualifiziert:
        return "DQ";
    case RSTabelle::TStartart::NichtAngetreten:
        return "n.a.";
    case RSTabelle::TStartart::Geschwommen:
        break;
    }
    return Zahltext(Zelle->Punkte);
}

std::string Hlwzelle(const std::optional<RSTabelle::THlw>& Hlw, TZahltext Zahltext) {
    if (!Hlw) {
        return {};
    }
    return Hlw->Angetreten ? Zahltext(Hlw->Punkte) : "n.a.";
}

} // namespace

std::string Blocktitel(const TWertungsblock& Block) {
    return Block.Wertung + (Block.Weiblich ? " – weiblich" : " – männlich");
}

TBlocktabelle BlockTabelle(const TWertungsblock& Block, TZahltext Zahltext) {
    TBlocktabelle Tabelle;
    // Arten and Kopf grow together, so one index describes the same column in both; the print
    // output walks them in parallel.
    const auto Spalte = [&Tabelle](TBlockspalte Art, std::string Kopf) {
        Tabelle.Arten.push_back(Art);
        Tabelle.Kopf.push_back(std::move(Kopf));
    };
    Spalte(TBlockspalte::Platz, "Platz");
    Spalte(TBlockspalte::Name, "Name");
    Spalte(TBlockspalte::Gliederung, "Gliederung");
    for (const std::string& Disziplin : Block.Disziplinen) {
        Spalte(TBlockspalte::Disziplin, Disziplin);
    }
    // Both are decided once for the whole block, because every row needs the same cells: if one
    // competitor has an HLW, the others get an empty cell there.
    const bool Hlw = MitHlw(Block);
    const bool Bemerkung = MitBemerkung(Block);
    if (Hlw) {
        Spalte(TBlockspalte::Hlw, "HLW");
    }
    Spalte(TBlockspalte::Summe, "Summe");
    if (Bemerkung) {
        Spalte(TBlockspalte::Bemerkung, "Bemerkung");
    }
    for (const TPlatzierung& Platz : Block.Plaetze) {
        std::vector<std::string>& Zeile = Tabelle.Zeilen.emplace_back();
        Zeile = {Platz.Platz ? std::to_string(*Platz.Platz) : "–",
                 Platz.Gemischt ? Platz.Name + " (gemischt)" : Platz.Name, Platz.Gliederung};
        // Punkte must hold one entry per name in Block.Disziplinen, in the same order, or the
        // cells after it land under the wrong head. With two disciplines, HLW and no Bemerkung a
        // row has 3 + 2 + 1 + 1 = 7 cells.
        for (const auto& Zelle : Platz.Punkte) {
            Zeile.push_back(Punktzelle(Zelle, Zahltext));
        }
        if (Hlw) {
            Zeile.push_back(Hlwzelle(Platz.Hlw, Zahltext));
        }
        Zeile.push_back(Zahltext(Platz.Summe));
        if (Bemerkung) {
            Zeile.push_back(Platz.Grund);
        }
    }
    return Tabelle;
}

} // namespace RSRangliste
