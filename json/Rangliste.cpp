#include "json/Rangliste.h"

#include <cstddef>

namespace RSJson {

namespace {

void Platzierung(TJsonSchreiber& Json, const RSRangliste::TPlatzierung& Platz,
                 const std::vector<std::string>& Disziplinen) {
    Json.ObjektBeginnen();
    Json.Schluessel("platz").Zahl(Platz.Platz);
    Json.Schluessel("name").Text(Platz.Name);
    Json.Schluessel("gliederung").Text(Platz.Gliederung);
    Json.Schluessel("summe").Zahl(Platz.Summe);
    Json.Schluessel("punkte").ListeBeginnen();
    for (const auto& Zelle : Platz.Punkte) {
        if (Zelle) {
            Json.Zahl(Zelle->Punkte);
        } else {
            Json.Null();
        }
    }
    Json.ListeBeenden();
    Json.Schluessel("dq").ListeBeginnen();
    for (std::size_t Spalte = 0; Spalte < Platz.Punkte.size(); ++Spalte) {
        if (Platz.Punkte[Spalte] && Platz.Punkte[Spalte]->Disqualifiziert) {
            Json.Text(Disziplinen[Spalte]);
        }
    }
    Json.ListeBeenden();
    Json.ObjektBeenden();
}

// The rows that could not be ranked, as a block of their own after the groups.
void NichtGewertet(TJsonSchreiber& Json, const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
    Json.ObjektBeginnen();
    Json.Schluessel("wertung").Text("Nicht gewertet");
    Json.Schluessel("geschlecht").Null();
    Json.Schluessel("anzahl_gewertet").Null();
    Json.Schluessel("disziplinen").ListeBeginnen().ListeBeenden();
    Json.Schluessel("plaetze").ListeBeginnen().ListeBeenden();
    Json.Schluessel("nicht_gewertet").ListeBeginnen();
    for (const RSRangliste::TNichtGewertet& Eintrag : Zeilen) {
        Json.ObjektBeginnen();
        Json.Schluessel("zeile").Zahl(static_cast<std::int64_t>(Eintrag.Zeile));
        Json.Schluessel("name").Text(Eintrag.Name);
        Json.Schluessel("disziplin").Text(Eintrag.Disziplin);
        Json.Schluessel("grund").Text(Eintrag.Grund);
        Json.ObjektBeenden();
    }
    Json.ListeBeenden();
    Json.ObjektBeenden();
}

} // namespace

void WertungsblockJson(TJsonSchreiber& Json, const RSRangliste::TWertungsblock& Block) {
    Json.ObjektBeginnen();
    Json.Schluessel("wertung").Text(Block.Wertung);
    Json.Schluessel("geschlecht").Text(Block.Weiblich ? "w" : "m");
    Json.Schluessel("anzahl_gewertet");
    if (Block.AnzahlGewertet) {
        Json.Zahl(*Block.AnzahlGewertet);
    } else {
        Json.Null();
    }
    Json.Schluessel("disziplinen").ListeBeginnen();
    for (const std::string& Disziplin : Block.Disziplinen) {
        Json.Text(Disziplin);
    }
    Json.ListeBeenden();
    Json.Schluessel("plaetze").ListeBeginnen();
    for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
        Platzierung(Json, Platz, Block.Disziplinen);
    }
    Json.ListeBeenden();
    Json.ObjektBeenden();
}

void RanglisteJson(TJsonSchreiber& Json, const RSRangliste::TRangliste& Rangliste) {
    Json.ListeBeginnen();
    for (const RSRangliste::TWertungsblock& Block : Rangliste.Bloecke) {
        WertungsblockJson(Json, Block);
    }
    if (!Rangliste.NichtGewertet.empty()) {
        NichtGewertet(Json, Rangliste.NichtGewertet);
    }
    Json.ListeBeenden();
}

} // namespace RSJson
