#include "json/Antworten.h"

#include "paket/Textkodierung.h"
#include "scoring/Ergebnis.h"

#include <array>
#include <cstddef>

// The objects are filled field by field: an initializer list builds every pair as an array first,
// which takes the web module longer than the calculation itself.
namespace RSJson {

namespace {

using RSTabelle::Utf16ZuUtf8;

// Gathered first, so that the JSON array is allocated once instead of growing value by value,
// which made up much of the discipline list in the web module.
nlohmann::json Variablen(const RSDisziplinen::TDisziplin& Disziplin, bool Weiblich) {
    std::array<std::int32_t, RSDisziplinen::TBerechnungsVariablen::Anzahl> Werte{};
    for (std::size_t Index = 0; Index < Werte.size(); ++Index) {
        const int Nummer = static_cast<int>(Index) + 1;
        Werte[Index] = Weiblich ? Disziplin.VariablenW(Nummer) : Disziplin.VariablenM(Nummer);
    }
    return Werte;
}

nlohmann::json ZeitOderNull(const std::optional<std::int32_t>& Zeit) {
    return Zeit ? nlohmann::json(*Zeit) : nlohmann::json(nullptr);
}

} // namespace

nlohmann::json DisziplinJson(int Nummer, const RSDisziplinen::TDisziplin& Disziplin) {
    nlohmann::json Json;
    Json["nr"] = Nummer;
    Json["bezeichnung"] = Utf16ZuUtf8(Disziplin.BezeichnungLang());
    Json["jahr"] = Disziplin.Jahr();
    Json["kategorie"] = Utf16ZuUtf8(Disziplin.Kategorie());
    Json["einzel"] = Disziplin.Einzeldisziplin();
    Json["sortnr"] = Disziplin.SortNr();
    Json["altersklasse"] = Utf16ZuUtf8(Disziplin.Altersklasse());
    Json["name"] = Utf16ZuUtf8(Disziplin.Bezeichnung());
    Json["methode"] = Disziplin.BerechnungsArt();
    Json["formel"] = Utf16ZuUtf8(Disziplin.Formel());
    Json["variablen_w"] = Variablen(Disziplin, true);
    Json["variablen_m"] = Variablen(Disziplin, false);
    return Json;
}

nlohmann::json ErgebnisJson(const RSDisziplinen::TDisziplin& Disziplin, std::int32_t Zeit,
                            std::int32_t Strafpunkte) {
    const RSDisziplinen::TErgebnis Ergebnis =
        RSDisziplinen::ErgebnisBerechnen(Disziplin, Zeit, Strafpunkte);
    nlohmann::json Json;
    Json["bezeichnung"] = Utf16ZuUtf8(Disziplin.BezeichnungLang());
    Json["zeit"] = Zeit;
    Json["strafpunkte"] = Strafpunkte;
    Json["punkte_w"] = Ergebnis.PunkteW;
    Json["punkte_m"] = Ergebnis.PunkteM;
    Json["v1_w"] = Ergebnis.V1W;
    Json["v1_m"] = Ergebnis.V1M;
    Json["v1_zeit_w"] = Utf16ZuUtf8(Ergebnis.ZeitV1W);
    Json["v1_zeit_m"] = Utf16ZuUtf8(Ergebnis.ZeitV1M);
    Json["v1_bedeutung"] = Utf16ZuUtf8(Ergebnis.V1Bedeutung);
    Json["formel"] = Utf16ZuUtf8(Ergebnis.Formel);
    Json["altersklasse"] = Utf16ZuUtf8(Ergebnis.Altersklasse);
    Json["sp_hinweis"] = Utf16ZuUtf8(Ergebnis.StrafpunkteHinweis);
    return Json;
}

nlohmann::json ZielzeitJson(const RSDisziplinen::TDisziplin& Disziplin, std::int32_t Punkte,
                            std::int32_t Strafpunkte, const std::optional<std::int32_t>& ZeitW,
                            const std::optional<std::int32_t>& ZeitM) {
    return {{"bezeichnung", Utf16ZuUtf8(Disziplin.BezeichnungLang())},
            {"punkte", Punkte},
            {"strafpunkte", Strafpunkte},
            {"zeit_w", ZeitOderNull(ZeitW)},
            {"zeit_m", ZeitOderNull(ZeitM)}};
}

} // namespace RSJson
