/*
 * Turns a finished ranking into JSON by walking it from the outside in: the list of blocks, the
 * head of each block, its places, and the cells of each place. Nothing is calculated or reordered;
 * blocks, places and disciplines appear as the ranking holds them. Points and discipline names are
 * matched by column position alone. Values that do not exist are written as null under their key
 * instead of being left out, so objects of one kind have the same keys.
 */
#include "json/Rangliste.h"

#include "ranking/Mehrkampfsumme.h"

#include <cstddef>

namespace RSJson {

namespace {

// The disciplines whose cell is of the given kind, by name.
void DisziplinenMit(TJsonSchreiber& Json, const RSRangliste::TPlatzierung& Platz,
                    const std::vector<std::string>& Disziplinen, RSTabelle::TStartart Art) {
    Json.ListeBeginnen();
    for (std::size_t Spalte = 0; Spalte < Platz.Punkte.size(); ++Spalte) {
        // The cell is optional and must be tested before its Art is read. Spalte also indexes
        // Disziplinen, which therefore needs at least as many entries as Punkte. With disciplines
        // A, B, C and cells normal, empty, disqualified, the call for "dq" writes ["C"] and the
        // one for "na" writes [].
        if (Platz.Punkte[Spalte] && Platz.Punkte[Spalte]->Art == Art) {
            Json.Text(Disziplinen[Spalte]);
        }
    }
    Json.ListeBeenden();
}

// The switch has no default, and Platziert leaves it to reach the final return, so a value not
// handled above would also read as "platziert".
std::string_view Statustext(RSRangliste::TPlatzstatus Status) {
    switch (Status) {
    case RSRangliste::TPlatzstatus::OhnePlatz:
        return "ohne Platz";
    case RSRangliste::TPlatzstatus::AusserKonkurrenz:
        return "außer Konkurrenz";
    case RSRangliste::TPlatzstatus::Platziert:
        break;
    }
    return "platziert";
}

void Platzierung(TJsonSchreiber& Json, const RSRangliste::TPlatzierung& Platz,
                 const std::vector<std::string>& Disziplinen) {
    Json.ObjektBeginnen();
    if (Platz.Platz) {
        Json.Schluessel("platz").Zahl(*Platz.Platz);
    } else {
        Json.Schluessel("platz").Null();
    }
    // The mark becomes part of the name itself; no separate key tells a reader that the team is
    // mixed. The joined string is temporary, but Text copies it into the output before it goes
    // away.
    Json.Schluessel("name").Text(Platz.Gemischt ? Platz.Name + " (gemischt)" : Platz.Name);
    Json.Schluessel("gliederung").Text(Platz.Gliederung);
    Json.Schluessel("summe").Zahl(Platz.Summe);
    Json.Schluessel("punkte").ListeBeginnen();
    // An empty cell still takes its slot as null, otherwise later points would move under the
    // wrong discipline. A disqualified or not started cell writes its own points here and is named
    // again under "dq" or "na".
    for (const auto& Zelle : Platz.Punkte) {
        if (Zelle) {
            Json.Zahl(Zelle->Punkte);
        } else {
            Json.Null();
        }
    }
    Json.ListeBeenden();
    DisziplinenMit(Json.Schluessel("dq"), Platz, Disziplinen,
                   RSTabelle::TStartart::Disqualifiziert);
    DisziplinenMit(Json.Schluessel("na"), Platz, Disziplinen,
                   RSTabelle::TStartart::NichtAngetreten);
    if (Platz.Hlw) {
        Json.Schluessel("hlw").Zahl(Platz.Hlw->Punkte);
    } else {
        Json.Schluessel("hlw").Null();
    }
    Json.Schluessel("status").Text(Statustext(Platz.Status));
    // An empty reason is written as null, so a reader need not tell "" from no reason.
    if (Platz.Grund.empty()) {
        Json.Schluessel("grund").Null();
    } else {
        Json.Schluessel("grund").Text(Platz.Grund);
    }
    Json.ObjektBeenden();
}

// The rows that could not be ranked, as a block of their own after the groups.
void NichtGewertetBlock(TJsonSchreiber& Json,
                        const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
    Json.ObjektBeginnen();
    Json.Schluessel("wertung").Text("Nicht gewertet");
    Json.Schluessel("geschlecht").Null();
    Json.Schluessel("anzahl_gewertet").Null();
    Json.Schluessel("summe_text").Null();
    // Opening and closing at once gives a plain [] even in indented output, as the writer breaks
    // the line before the bracket only after an entry.
    Json.Schluessel("disziplinen").ListeBeginnen().ListeBeenden();
    Json.Schluessel("plaetze").ListeBeginnen().ListeBeenden();
    // Only the key is written here; the array from the next call becomes its value.
    Json.Schluessel("nicht_gewertet");
    NichtGewertetJson(Json, Zeilen);
    Json.ObjektBeenden();
}

} // namespace

// Writes a bare array, so it can stand alone or follow a key, as in NichtGewertetBlock. Without
// rows it gives [].
void NichtGewertetJson(TJsonSchreiber& Json,
                       const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
    Json.ListeBeginnen();
    for (const RSRangliste::TNichtGewertet& Eintrag : Zeilen) {
        Json.ObjektBeginnen();
        Json.Schluessel("zeile").Zahl(static_cast<std::int64_t>(Eintrag.Zeile));
        Json.Schluessel("name").Text(Eintrag.Name);
        Json.Schluessel("disziplin").Text(Eintrag.Disziplin);
        Json.Schluessel("grund").Text(Eintrag.Grund);
        Json.ObjektBeenden();
    }
    Json.ListeBeenden();
}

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
    // Takes the same optional as anzahl_gewertet, so the text and the number cannot disagree about
    // how many disciplines count.
    Json.Schluessel("summe_text").Text(RSRangliste::SummenText(Block.AnzahlGewertet));
    Json.Schluessel("disziplinen").ListeBeginnen();
    for (const std::string& Disziplin : Block.Disziplinen) {
        Json.Text(Disziplin);
    }
    Json.ListeBeenden();
    Json.Schluessel("plaetze").ListeBeginnen();
    for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
        // The block's disciplines go along because a place holds its cells without their names.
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
    // Added only when there are such rows, and after the loop so that it stays last. A ranking
    // with neither blocks nor such rows gives [].
    if (!Rangliste.NichtGewertet.empty()) {
        NichtGewertetBlock(Json, Rangliste.NichtGewertet);
    }
    Json.ListeBeenden();
}

} // namespace RSJson
