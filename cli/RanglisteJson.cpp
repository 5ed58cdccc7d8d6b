#include "cli/RanglisteAusgabe.h"
#include "cli/Textausgabe.h"
#include "json/Rangliste.h"

namespace RSKommandozeile {

namespace {

// The rows that could not be ranked, as a block of their own after the groups.
void NichtGewertet(RSJson::TJsonSchreiber& Json,
                   const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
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

// Names come from the user's file: bytes that are no UTF-8 become U+FFFD instead of an error.
std::string RanglisteJson(const RSRangliste::TRangliste& Rangliste) {
    std::string Text;
    RSJson::TJsonSchreiber Json(Text, JsonEinzug);
    Json.ListeBeginnen();
    for (const RSRangliste::TWertungsblock& Wertungsblock : Rangliste.Bloecke) {
        RSJson::WertungsblockJson(Json, Wertungsblock);
    }
    if (!Rangliste.NichtGewertet.empty()) {
        NichtGewertet(Json, Rangliste.NichtGewertet);
    }
    Json.ListeBeenden();
    return Text + '\n';
}

} // namespace RSKommandozeile
