/*
 * Writes the JSON answers as a fixed sequence of calls on the caller's writer, which appends each
 * key and value at once. Nothing is sorted or buffered here, so the order of the statements is the
 * order of the output, and a new key has to be put in its alphabetical place by hand. Each public
 * function opens and closes one object; the local helpers write only parts of one and rely on the
 * caller having opened it.
 */
#include "json/Antworten.h"

#include "ranking/Wertungsgruppe.h"
#include "scoring/Ergebnis.h"

namespace RSJson {

namespace {

// Writes the list as the value of a key the caller has just given. Schluessel returns the same
// writer, so the key is already in the text when this body runs.
void Variablen(TJsonSchreiber& Json, const RSBerechnung::TDisziplin& Disziplin, bool Weiblich) {
    Json.ListeBeginnen();
    // The variables are numbered from 1, so the loop includes Anzahl itself.
    for (int Nummer = 1; Nummer <= RSBerechnung::TBerechnungsVariablen::Anzahl; ++Nummer) {
        Json.Zahl(Weiblich ? Disziplin.VariablenW(Nummer) : Disziplin.VariablenM(Nummer));
    }
    Json.ListeBeenden();
}

// The keys of StrafpunkteJson inside an object, in the alphabetical order of the answers.
void StrafpunkteFelder(TJsonSchreiber& Json, std::int32_t Strafpunkte) {
    Json.Schluessel("sp_grund").Text(RSBerechnung::StrafpunkteGrund(Strafpunkte));
    Json.Schluessel("sp_hinweis").Text(RSBerechnung::StrafpunkteHinweis(Strafpunkte));
    Json.Schluessel("strafpunkte").Zahl(Strafpunkte);
}

// A missing time becomes null, not 0, and its key stays in the object either way.
void ZeitOderNull(TJsonSchreiber& Json, const std::optional<std::int32_t>& Zeit) {
    if (Zeit) {
        Json.Zahl(*Zeit);
    } else {
        Json.Null();
    }
}

} // namespace

void DisziplinJson(TJsonSchreiber& Json, int Nummer, const RSBerechnung::TDisziplin& Disziplin,
                   TDisziplinUmfang Umfang) {
    const bool Voll = Umfang == TDisziplinUmfang::Voll;
    Json.ObjektBeginnen();
    Json.Schluessel("altersklasse").Text(Disziplin.Altersklasse());
    Json.Schluessel("altersklassenabhaengig").Wahrheitswert(Disziplin.IstAltersklassenabhaengig());
    Json.Schluessel("bezeichnung").Text(Disziplin.BezeichnungLang());
    Json.Schluessel("einzel").Wahrheitswert(Disziplin.Einzeldisziplin());
    // Voll is tested in three places instead of once, because the extra keys belong between the
    // common ones: formel, for example, falls between einzel and jahr.
    if (Voll) {
        Json.Schluessel("formel").Text(Disziplin.Formel());
    }
    Json.Schluessel("jahr").Zahl(Disziplin.Jahr());
    Json.Schluessel("kategorie").Text(Disziplin.Kategorie());
    if (Voll) {
        Json.Schluessel("methode").Zahl(Disziplin.BerechnungsArt());
    }
    Json.Schluessel("name").Text(Disziplin.Bezeichnung());
    Json.Schluessel("nr").Zahl(Nummer);
    if (Voll) {
        Json.Schluessel("sortnr").Zahl(Disziplin.SortNr());
        Variablen(Json.Schluessel("variablen_m"), Disziplin, false);
        Variablen(Json.Schluessel("variablen_w"), Disziplin, true);
    }
    // Outside the test for Voll, so the short form carries the group too.
    Json.Schluessel("wertung").Text(
        RSRangliste::WertungsgruppeText(RSRangliste::WertungsgruppeVon(Disziplin)));
    Json.ObjektBeenden();
}

void ErgebnisJson(TJsonSchreiber& Json, const RSBerechnung::TDisziplin& Disziplin,
                  std::int32_t Zeit, std::int32_t Strafpunkte) {
    // One calculation yields the values for both sexes, which are then spread over the _m and _w
    // keys.
    const RSBerechnung::TErgebnis Ergebnis =
        RSBerechnung::ErgebnisBerechnen(Disziplin, Zeit, Strafpunkte);
    Json.ObjektBeginnen();
    Json.Schluessel("altersklasse").Text(Ergebnis.Altersklasse);
    Json.Schluessel("bezeichnung").Text(Disziplin.BezeichnungLang());
    Json.Schluessel("formel").Text(Ergebnis.Formel);
    Json.Schluessel("punkte_m").Zahl(Ergebnis.PunkteM);
    Json.Schluessel("punkte_w").Zahl(Ergebnis.PunkteW);
    // Adds three keys to the open object; they fit here because "sp_" and "strafpunkte" sort after
    // "punkte_w" and before "v1_bedeutung".
    StrafpunkteFelder(Json, Strafpunkte);
    Json.Schluessel("v1_bedeutung").Text(Ergebnis.V1Bedeutung);
    Json.Schluessel("v1_ist_zeit").Wahrheitswert(Ergebnis.V1IstZeit);
    Json.Schluessel("v1_m").Zahl(Ergebnis.V1M);
    Json.Schluessel("v1_w").Zahl(Ergebnis.V1W);
    Json.Schluessel("v1_zeit_m").Text(Ergebnis.ZeitV1M);
    Json.Schluessel("v1_zeit_w").Text(Ergebnis.ZeitV1W);
    Json.Schluessel("zeit").Zahl(Zeit);
    Json.ObjektBeenden();
}

void StrafpunkteJson(TJsonSchreiber& Json, std::int32_t Strafpunkte) {
    Json.ObjektBeginnen();
    StrafpunkteFelder(Json, Strafpunkte);
    Json.ObjektBeenden();
}

void ZielzeitJson(TJsonSchreiber& Json, const RSBerechnung::TDisziplin& Disziplin,
                  std::int32_t Punkte, std::int32_t Strafpunkte,
                  const std::optional<std::int32_t>& ZeitW,
                  const std::optional<std::int32_t>& ZeitM) {
    Json.ObjektBeginnen();
    Json.Schluessel("bezeichnung").Text(Disziplin.BezeichnungLang());
    Json.Schluessel("punkte").Zahl(Punkte);
    Json.Schluessel("strafpunkte").Zahl(Strafpunkte);
    // ZeitW comes before ZeitM in the parameters but after it in the output. Both have the same
    // type, so swapped arguments would compile unnoticed.
    ZeitOderNull(Json.Schluessel("zeit_m"), ZeitM);
    ZeitOderNull(Json.Schluessel("zeit_w"), ZeitW);
    Json.ObjektBeenden();
}

} // namespace RSJson
