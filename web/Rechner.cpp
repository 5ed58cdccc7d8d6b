/*
 * Answers requests against the loaded discipline table by reading each text input in turn,
 * calculating, and writing one JSON value. The first input that does not read writes the error
 * object and ends the request, so no result has been started by then. Loading replaces the sorted
 * list and its search together. A discipline's position in that list is its number in the answers,
 * and the pointers used during a request point into the same list.
 */
#include "web/Rechner.h"

#include "json/Antworten.h"
#include "json/Rangliste.h"
#include "paket/Paket.h"
#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/Wertungsgruppe.h"
#include "scoring/RSBerechnung.h"
#include "scoring/Zielzeit.h"
#include "table/DisziplinenLaden.h"
#include "table/Eingabe.h"
#include "web/Ergebnislisten.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace RSWeb {

namespace {

// The core's reading; false, with its message written as the answer, when the input does not
// read.
template <typename TWert>
bool Gelesen(RSJson::TJsonSchreiber& Antwort, RSTabelle::TEingabe<TWert> Eingabe, TWert& Wert) {
    // On failure the error object is already complete and Wert is unchanged, so the caller must
    // return without writing more. Callers chain these calls with && and || so that a second error
    // is never appended to the first.
    if (const auto* Grund = std::get_if<RSTabelle::TEingabefehler>(&Eingabe)) {
        Fehler(Antwort, RSTabelle::Feldname(Grund->Feld), Grund->Meldung + ".");
        return false;
    }
    Wert = std::get<TWert>(std::move(Eingabe));
    return true;
}

// A value of the caller's JSON as the text it stands for: a string as it is, anything else as
// JSON writes it.
std::string AlsText(const nlohmann::json& Wert) {
    // dump would put quotes around a string. The string "5" and the number 5 both become the text
    // 5 this way, and one reader serves both.
    return Wert.is_string() ? Wert.get<std::string>() : Wert.dump();
}

// One discipline's entry of a multi-event sum into Start: its time "m:ss,hh", or an object with
// "zeit" and "strafpunkte" (a whole number or its text; without it 0). False with the error
// written to Antwort.
bool EintragLesen(RSJson::TJsonSchreiber& Antwort, const nlohmann::json& Eintrag,
                  RSRangliste::TStart& Start) {
    const bool MitStrafpunkten = Eintrag.is_object();
    std::int32_t Zeit = 0;
    // The time is read before the penalty points, so an entry with both wrong reports the time. An
    // object without "zeit" passes the text null to the reader.
    if (!Gelesen(Antwort,
                 RSTabelle::ZeitLesen(
                     AlsText(MitStrafpunkten ? Eintrag.value("zeit", nlohmann::json()) : Eintrag)),
                 Zeit)) {
        return false;
    }
    Start.Zeit = Zeit;
    // The contains check must come before the index: Eintrag is const, and nlohmann's const
    // operator[] requires the key to exist. Without the key, Start keeps its initial penalty
    // points.
    return !MitStrafpunkten || !Eintrag.contains("strafpunkte") ||
           Gelesen(Antwort, RSTabelle::StrafpunkteLesen(AlsText(Eintrag["strafpunkte"])),
                   Start.Strafpunkte);
}

} // namespace

// Writes a whole object, so it may only be called while Antwort is still empty. Feld is empty for
// an internal error that belongs to no input.
void Fehler(RSJson::TJsonSchreiber& Antwort, std::string_view Feld, std::string_view Meldung) {
    Antwort.ObjektBeginnen();
    Antwort.Schluessel("feld").Text(Feld);
    Antwort.Schluessel("fehler").Text(Meldung);
    Antwort.ObjektBeenden();
}

void TRechner::Laden(RSJson::TJsonSchreiber& Antwort, std::span<const std::uint8_t> Paket) {
    // The packet is read into a local list, so a failure part way through leaves FTabelle as it
    // was.
    RSBerechnung::TDisziplinenListe Liste;
    try {
        RSTabelle::DisziplinenLaden(Liste, Paket);
    } catch (const std::runtime_error& Grund) {
        Fehler(Antwort, "tabelle",
               std::string("Die Tabelle kann nicht geladen werden: ") + Grund.what());
        return;
    }
    // Sorting has to come before the move into TTabelle, whose constructor builds the search over
    // the list. The order also fixes the numbers that Disziplinen and Gruppen give out, so numbers
    // from an earlier table must not be used after a new load.
    Liste.Sort(RSBerechnung::DisziplinenVergleich);
    FTabelle = std::make_unique<TTabelle>(std::move(Liste));
    // The count comes from FTabelle because Liste has been moved from.
    Antwort.ObjektBeginnen().Schluessel("disziplinen").Zahl(FTabelle->Liste.Count());
    // The packet has been read whole above, so its head reads again.
    const std::optional<std::string> Stand = RSPaket::TabellenText(Paket, "STAND");
    if (Stand) {
        Antwort.Schluessel("stand").Text(*Stand);
    } else {
        Antwort.Schluessel("stand").Null();
    }
    Antwort.ObjektBeenden();
}

void TRechner::Disziplinen(RSJson::TJsonSchreiber& Antwort) const {
    DisziplinenSchreiben(Antwort, RSJson::TDisziplinUmfang::Voll);
}

void TRechner::Auswahl(RSJson::TJsonSchreiber& Antwort) const {
    DisziplinenSchreiben(Antwort, RSJson::TDisziplinUmfang::Auswahl);
}

void TRechner::DisziplinenSchreiben(RSJson::TJsonSchreiber& Antwort,
                                    RSJson::TDisziplinUmfang Umfang) const {
    Antwort.ListeBeginnen();
    for (int Nummer = 0; Nummer < FTabelle->Liste.Count(); ++Nummer) {
        RSJson::DisziplinJson(Antwort, Nummer, FTabelle->Liste.Items(Nummer), Umfang);
    }
    Antwort.ListeBeenden();
}

void TRechner::Gruppen(RSJson::TJsonSchreiber& Antwort) const {
    // The grouping returns pointers, but the answer needs list positions. This map leads from a
    // discipline's address back to its position: a group holding the entries at positions 3 and 7
    // is written with the numbers 3 and 7.
    std::unordered_map<const RSBerechnung::TDisziplin*, int> Nummern;
    std::vector<const RSBerechnung::TDisziplin*> Disziplinen;
    for (int Nummer = 0; Nummer < FTabelle->Liste.Count(); ++Nummer) {
        Disziplinen.push_back(&FTabelle->Liste.Items(Nummer));
        Nummern.emplace(Disziplinen.back(), Nummer);
    }
    Antwort.ListeBeginnen();
    for (const RSRangliste::TGruppeMitDisziplinen& Gruppe :
         RSRangliste::WertungsgruppenBilden(Disziplinen)) {
        const RSRangliste::TWertungsgruppe& Merkmale = Gruppe.Gruppe;
        Antwort.ObjektBeginnen();
        Antwort.Schluessel("altersklasse").Text(RSRangliste::AltersklasseText(Merkmale));
        // An empty age class marks a group in which age does not matter. The flag tells the caller
        // so without comparing the display text above.
        Antwort.Schluessel("altersklassenabhaengig").Wahrheitswert(!Merkmale.Altersklasse.empty());
        Antwort.Schluessel("art").Text(RSRangliste::ArtKuerzel(Merkmale.Einzel));
        Antwort.Schluessel("art_text").Text(RSRangliste::ArtText(Merkmale.Einzel));
        Antwort.Schluessel("disziplinen").ListeBeginnen();
        for (const RSBerechnung::TDisziplin* Disziplin : Gruppe.Disziplinen) {
            Antwort.Zahl(Nummern.at(Disziplin));
        }
        Antwort.ListeBeenden();
        Antwort.Schluessel("einzel").Wahrheitswert(Merkmale.Einzel);
        Antwort.Schluessel("jahr").Zahl(Merkmale.Jahr);
        Antwort.Schluessel("kategorie").Text(Merkmale.Kategorie);
        Antwort.Schluessel("wertung").Text(RSRangliste::WertungsgruppeText(Merkmale));
        Antwort.ObjektBeenden();
    }
    Antwort.ListeBeenden();
}

std::optional<TRechner::TGrundlage> TRechner::GrundlageLesen(RSJson::TJsonSchreiber& Antwort,
                                                             std::string_view Disziplin,
                                                             std::string_view Strafpunkte) const {
    TGrundlage Grundlage{};
    // The discipline is read first, so its error wins when the penalty points are wrong too. The
    // pointer stored here refers to the loaded list and is valid only until the next successful
    // Laden.
    if (!Gelesen(Antwort, RSTabelle::DisziplinLesen(FTabelle->Suche, Disziplin),
                 Grundlage.Disziplin) ||
        !Gelesen(Antwort, RSTabelle::StrafpunkteLesen(Strafpunkte), Grundlage.Strafpunkte)) {
        return std::nullopt;
    }
    return Grundlage;
}

void TRechner::Punkte(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin,
                      std::string_view Zeit, std::string_view Strafpunkte) const {
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Antwort, Disziplin, Strafpunkte);
    std::int32_t Hundertstel = 0;
    // When Grundlage is empty its error is already in Antwort, and && keeps the time from being
    // read and adding another.
    if (Grundlage && Gelesen(Antwort, RSTabelle::ZeitLesen(Zeit), Hundertstel)) {
        RSJson::ErgebnisJson(Antwort, *Grundlage->Disziplin, Hundertstel, Grundlage->Strafpunkte);
    }
}

void TRechner::Zeit(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin,
                    std::string_view Punkte, std::string_view Strafpunkte) const {
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Antwort, Disziplin, Strafpunkte);
    std::int32_t Ziel = 0;
    if (!Grundlage || !Gelesen(Antwort, RSTabelle::PunkteLesen(Punkte), Ziel)) {
        return;
    }
    const RSBerechnung::TDisziplin& Gefunden = *Grundlage->Disziplin;
    using RSBerechnung::TZielzeiten;
    // Both searches use the same discipline, target and penalty points and differ only in the
    // flag.
    RSJson::ZielzeitJson(Antwort, Gefunden, Ziel, Grundlage->Strafpunkte,
                         TZielzeiten(Gefunden, true, Grundlage->Strafpunkte).LangsamsteZeit(Ziel),
                         TZielzeiten(Gefunden, false, Grundlage->Strafpunkte).LangsamsteZeit(Ziel));
}

const RSBerechnung::TDisziplin*
TRechner::DisziplinInGruppe(std::span<const RSBerechnung::TDisziplin* const> Gruppe,
                            std::string_view Schluessel) const {
    // The group is searched first by exact name, so a name that also occurs in other groups
    // resolves to the discipline meant here.
    const std::u16string Name = RSPaket::Utf8ZuUtf16(Schluessel);
    for (const RSBerechnung::TDisziplin* Disziplin : Gruppe) {
        if (Disziplin->Bezeichnung() == Name) {
            return Disziplin;
        }
    }
    // The search covers the whole table, so its hit counts only if it belongs to the group.
    // Comparing addresses is enough because both point into the same list. A null from the search
    // is not in the group either and comes back as null.
    const RSBerechnung::TDisziplin* Gefunden = FTabelle->Suche.Finden(Schluessel);
    return std::find(Gruppe.begin(), Gruppe.end(), Gefunden) != Gruppe.end() ? Gefunden : nullptr;
}

// Treats the entries as the starts of a single competitor and lets the normal ranking add them up.
// Sex and group are checked first because every start takes its sex and age class from them; only
// then are the times parsed and the disciplines resolved within the group.
void TRechner::Mehrkampf(RSJson::TJsonSchreiber& Antwort, std::string_view Gruppe,
                         std::string_view Geschlecht, std::string_view Zeiten) const {
    RSTabelle::TGeschlecht Gelesenes = RSTabelle::TGeschlecht::Weiblich;
    if (!Gelesen(Antwort, RSTabelle::GeschlechtLesen(Geschlecht), Gelesenes)) {
        return;
    }
    const std::optional<RSRangliste::TGruppeMitDisziplinen> Wertung =
        RSRangliste::WertungsgruppeFinden(FTabelle->Liste, RSPaket::Utf8ZuUtf16(Gruppe));
    if (!Wertung) {
        Fehler(Antwort, "gruppe",
               "Wertung " + RSTabelle::Zitat(Gruppe) +
                   " nicht gefunden: erwartet wird eine Wertung wie „RW2014 -E- AK 12“.");
        return;
    }
    // This check has to wait for the group, since only the group tells whether it is an individual
    // event.
    if (Gelesenes == RSTabelle::TGeschlecht::Gemischt && Wertung->Gruppe.Einzel) {
        const RSTabelle::TEingabefehler Grund = RSTabelle::GemischtNurBeiMannschaften(Geschlecht);
        Fehler(Antwort, RSTabelle::Feldname(Grund.Feld), Grund.Meldung + ".");
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value that is no object, so it
    // gets the same error as a list or a number. Rejecting an empty object guarantees at least one
    // start for the ranking below.
    const nlohmann::json Eingabe = nlohmann::json::parse(Zeiten, nullptr, false);
    if (!Eingabe.is_object() || Eingabe.empty()) {
        Fehler(Antwort, "zeiten",
               "Zeiten: erwartet wird ein Objekt mit mindestens einer Disziplin und ihrer Zeit, "
               "z. B. {\"50m Hindernisschwimmen\": \"0:35,00\"}.");
        return;
    }
    std::vector<RSRangliste::TStart> Starts;
    // nlohmann's default object iterates in key order, not in the order the caller wrote. With
    // several faulty entries, the one whose key sorts first is reported.
    for (const auto& [Schluessel, Wert] : Eingabe.items()) {
        RSRangliste::TStart Start;
        // Rows count from 1: the first start sees an empty vector and gets 1, the next gets 2.
        Start.Zeile = Starts.size() + 1;
        Start.Geschlecht = Gelesenes;
        Start.Altersklasse = Wertung->Gruppe.Altersklasse;
        Start.Disziplin = DisziplinInGruppe(Wertung->Disziplinen, Schluessel);
        if (Start.Disziplin == nullptr) {
            Fehler(Antwort, "disziplin",
                   "Disziplin " + RSTabelle::Zitat(Schluessel) + " gehört nicht zur Wertung " +
                       RSTabelle::Zitat(Gruppe) + ".");
            return;
        }
        if (!EintragLesen(Antwort, Wert, Start)) {
            return;
        }
        Starts.push_back(std::move(Start));
    }
    // The empty option sets no number of counted results of its own, which leaves the rulebook's
    // number in force.
    const RSRangliste::TRangliste Rangliste = RSRangliste::RanglisteBilden(Starts, std::nullopt);
    // Keys in the object are unique, but two different keys can name one discipline, for example
    // its short name and its number. The ranking then leaves a start unscored, and that becomes an
    // error instead of a sum that silently lacks an entry.
    if (!Rangliste.NichtGewertet.empty()) {
        Fehler(Antwort, "disziplin",
               "Disziplin " + RSTabelle::Zitat(Rangliste.NichtGewertet.front().Disziplin) +
                   " ist mehr als einmal angegeben.");
        return;
    }
    // With at least one start and none left unscored, there is a first block. All starts share one
    // group and sex, so it is the competitor's.
    RSJson::WertungsblockJson(Antwort, Rangliste.Bloecke.front());
}

void TRechner::ZeitLesen(RSJson::TJsonSchreiber& Antwort, std::string_view Text) {
    std::int32_t Hundertstel = 0;
    if (!Gelesen(Antwort, RSTabelle::ZeitFreiLesen(Text), Hundertstel)) {
        return;
    }
    Antwort.ObjektBeginnen();
    // The value goes back in normal form beside the number, so the caller can show how the input
    // was understood: 7530 hundredths read as "1:15,30".
    Antwort.Schluessel("text").Text(RSBerechnung::ZeitHunToStr(Hundertstel, true));
    Antwort.Schluessel("zeit").Zahl(Hundertstel);
    Antwort.ObjektBeenden();
}

void TRechner::StrafpunkteLesen(RSJson::TJsonSchreiber& Antwort, std::string_view Text) {
    std::int32_t Strafpunkte = 0;
    // Uses the same reader as GrundlageLesen, so a value accepted here is also accepted in a
    // calculation. No table is needed.
    if (Gelesen(Antwort, RSTabelle::StrafpunkteLesen(Text), Strafpunkte)) {
        RSJson::StrafpunkteJson(Antwort, Strafpunkte);
    }
}

void TRechner::Rangliste(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                         std::string_view Liste, std::string_view Optionen) const {
    // Only the search is handed on. It refers to the list in FTabelle, so the table must stay
    // loaded until the call returns.
    RanglisteAntworten(Antwort, Datei, FTabelle->Suche, Liste, Optionen);
}

void TRechner::Wertung(RSJson::TJsonSchreiber& Antwort, std::string& Datei,
                       std::string_view Liste) const {
    WertungAntworten(Antwort, Datei, FTabelle->Suche, Liste);
}

} // namespace RSWeb
