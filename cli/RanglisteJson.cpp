#include "cli/RanglisteAusgabe.h"

#include <nlohmann/json.hpp>

namespace RSKommandozeile {

namespace {

using TJson = nlohmann::ordered_json;

TJson Platzierung(const RSRangliste::TPlatzierung& Platz,
                  const std::vector<std::string>& Disziplinen) {
    TJson Punkte = TJson::array();
    TJson Disqualifiziert = TJson::array();
    for (std::size_t Spalte = 0; Spalte < Platz.Punkte.size(); ++Spalte) {
        const auto& Zelle = Platz.Punkte[Spalte];
        Punkte.push_back(Zelle ? TJson(Zelle->Punkte) : TJson());
        if (Zelle && Zelle->Disqualifiziert) {
            Disqualifiziert.push_back(Disziplinen[Spalte]);
        }
    }
    return {{"platz", Platz.Platz}, {"name", Platz.Name}, {"gliederung", Platz.Gliederung},
            {"summe", Platz.Summe}, {"punkte", Punkte},   {"dq", Disqualifiziert}};
}

TJson Block(const RSRangliste::TWertungsblock& Block) {
    TJson Plaetze = TJson::array();
    for (const RSRangliste::TPlatzierung& Platz : Block.Plaetze) {
        Plaetze.push_back(Platzierung(Platz, Block.Disziplinen));
    }
    return {{"wertung", Block.Wertung},
            {"geschlecht", Block.Weiblich ? "w" : "m"},
            {"anzahl_gewertet", Block.AnzahlGewertet ? TJson(*Block.AnzahlGewertet) : TJson()},
            {"disziplinen", Block.Disziplinen},
            {"plaetze", Plaetze}};
}

TJson NichtGewertet(const std::vector<RSRangliste::TNichtGewertet>& Zeilen) {
    TJson Eintraege = TJson::array();
    for (const RSRangliste::TNichtGewertet& Eintrag : Zeilen) {
        Eintraege.push_back({{"zeile", Eintrag.Zeile},
                             {"name", Eintrag.Name},
                             {"disziplin", Eintrag.Disziplin},
                             {"grund", Eintrag.Grund}});
    }
    return {{"wertung", "Nicht gewertet"}, {"geschlecht", nullptr},
            {"anzahl_gewertet", nullptr},  {"disziplinen", TJson::array()},
            {"plaetze", TJson::array()},   {"nicht_gewertet", Eintraege}};
}

} // namespace

std::string RanglisteJson(const RSRangliste::TRangliste& Rangliste) {
    TJson Json = TJson::array();
    for (const RSRangliste::TWertungsblock& Wertungsblock : Rangliste.Bloecke) {
        Json.push_back(Block(Wertungsblock));
    }
    if (!Rangliste.NichtGewertet.empty()) {
        Json.push_back(NichtGewertet(Rangliste.NichtGewertet));
    }
    // Names come from the user's file: bytes that are no UTF-8 become U+FFFD instead of an error.
    return Json.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

} // namespace RSKommandozeile
