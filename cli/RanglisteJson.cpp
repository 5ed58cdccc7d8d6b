#include "cli/RanglisteAusgabe.h"

#include "json/Rangliste.h"
#include <nlohmann/json.hpp>

namespace RSKommandozeile {

namespace {

using TJson = nlohmann::ordered_json;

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
        Json.push_back(RSJson::WertungsblockJson(Wertungsblock));
    }
    if (!Rangliste.NichtGewertet.empty()) {
        Json.push_back(NichtGewertet(Rangliste.NichtGewertet));
    }
    // Names come from the user's file: bytes that are no UTF-8 become U+FFFD instead of an error.
    return Json.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

} // namespace RSKommandozeile
