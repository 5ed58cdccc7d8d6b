#include "json/Rangliste.h"

namespace RSJson {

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

} // namespace

nlohmann::ordered_json WertungsblockJson(const RSRangliste::TWertungsblock& Block) {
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

} // namespace RSJson
