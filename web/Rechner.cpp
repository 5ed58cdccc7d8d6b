#include "web/Rechner.h"

#include "json/Antworten.h"
#include "json/Rangliste.h"
#include "paket/Paket.h"
#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/Wertungsgruppe.h"
#include "scoring/Punktetext.h"
#include "scoring/RSBerechnung.h"
#include "scoring/Zeiteingabe.h"
#include "scoring/Zielzeit.h"
#include "table/DisziplinenLaden.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace RSWeb {

namespace {

// The window's penalty field admits -6 to 9999.
constexpr std::int32_t StrafpunkteMinimum = -6;
constexpr std::int32_t StrafpunkteMaximum = 9999;

// A message quotes this many characters of the caller's text at most: enough to recognise it,
// never a page of pasted text.
constexpr std::size_t ZitatZeichen = 40;

// The caller's text as it came, its first ZitatZeichen characters and "…" when it is longer;
// broken UTF-8 in it becomes U+FFFD where the answer is written.
std::string Zitat(std::string_view Text) {
    std::size_t Zeichen = 0;
    for (std::size_t Stelle = 0; Stelle < Text.size(); ++Stelle) {
        const bool Folgebyte = (static_cast<unsigned char>(Text[Stelle]) & 0xC0U) == 0x80U;
        if (!Folgebyte && ++Zeichen > ZitatZeichen) {
            return "„" + std::string(Text.substr(0, Stelle)) + "…“";
        }
    }
    return "„" + std::string(Text) + "“";
}

std::optional<std::int32_t> StrafpunkteLesen(std::string_view Text) {
    std::int32_t Wert = 0;
    const char* Ende = Text.data() + Text.size();
    const auto Ergebnis = std::from_chars(Text.data(), Ende, Wert);
    if (Text.empty() || Ergebnis.ec != std::errc{} || Ergebnis.ptr != Ende ||
        Wert < StrafpunkteMinimum || Wert > StrafpunkteMaximum) {
        return std::nullopt;
    }
    return Wert;
}

void ZeitFehler(RSJson::TJsonSchreiber& Antwort, std::string_view Text, std::string_view Erwartet) {
    Fehler(Antwort, "zeit",
           "Zeit " + Zitat(Text) + " ist keine Zeit " + std::string(Erwartet) + ".");
}

void StrafpunkteFehler(RSJson::TJsonSchreiber& Antwort, std::string_view Text) {
    Fehler(Antwort, "strafpunkte",
           "Strafpunkte " + Zitat(Text) + ": erwartet wird eine ganze Zahl von -6 bis 9999.");
}

// What rspunkte reads as a time.
const std::string StrengeZeitform =
    "der Form m:ss,hh oder mm:ss,hh (Sekunden unter 60, z. B. 0:35,00)";

// A value of the caller's JSON as the text it stands for: a string as it is, anything else as
// JSON writes it.
std::string AlsText(const nlohmann::json& Wert) {
    return Wert.is_string() ? Wert.get<std::string>() : Wert.dump();
}

// One discipline's entry of a multi-event sum into Start: its time "m:ss,hh", or an object with
// "zeit" and "strafpunkte" (a whole number or its text; without it 0). False with the error
// written to Antwort.
bool EintragLesen(RSJson::TJsonSchreiber& Antwort, const nlohmann::json& Eintrag,
                  RSRangliste::TStart& Start) {
    const bool MitStrafpunkten = Eintrag.is_object();
    const std::string Zeit =
        AlsText(MitStrafpunkten ? Eintrag.value("zeit", nlohmann::json()) : Eintrag);
    Start.Zeit = RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Zeit));
    if (!Start.Zeit) {
        ZeitFehler(Antwort, Zeit, StrengeZeitform);
        return false;
    }
    if (MitStrafpunkten && Eintrag.contains("strafpunkte")) {
        const std::string Text = AlsText(Eintrag["strafpunkte"]);
        const std::optional<std::int32_t> Strafpunkte = StrafpunkteLesen(Text);
        if (!Strafpunkte) {
            StrafpunkteFehler(Antwort, Text);
            return false;
        }
        Start.Strafpunkte = *Strafpunkte;
    }
    return true;
}

std::vector<const RSBerechnung::TDisziplin*>
DisziplinenDerGruppe(const RSBerechnung::TDisziplinenListe& Liste, std::string_view Gruppe) {
    const std::u16string Gesucht = RSPaket::Utf8ZuUtf16(Gruppe);
    std::vector<const RSBerechnung::TDisziplin*> Disziplinen;
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const RSBerechnung::TDisziplin& Disziplin = Liste.Items(Nummer);
        if (RSRangliste::WertungsgruppeText(RSRangliste::WertungsgruppeVon(Disziplin)) == Gesucht) {
            Disziplinen.push_back(&Disziplin);
        }
    }
    return Disziplinen;
}

} // namespace

void Fehler(RSJson::TJsonSchreiber& Antwort, std::string_view Feld, std::string_view Meldung) {
    Antwort.ObjektBeginnen();
    Antwort.Schluessel("feld").Text(Feld);
    Antwort.Schluessel("fehler").Text(Meldung);
    Antwort.ObjektBeenden();
}

void TRechner::Laden(RSJson::TJsonSchreiber& Antwort, std::span<const std::uint8_t> Paket) {
    RSBerechnung::TDisziplinenListe Liste;
    try {
        RSTabelle::DisziplinenLaden(Liste, Paket);
    } catch (const std::runtime_error& Grund) {
        Fehler(Antwort, "tabelle",
               std::string("Die Tabelle kann nicht geladen werden: ") + Grund.what());
        return;
    }
    Liste.Sort(RSBerechnung::DisziplinenVergleich);
    FTabelle = std::make_unique<TTabelle>(std::move(Liste));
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
    for (int Nummer = 0; FTabelle && Nummer < FTabelle->Liste.Count(); ++Nummer) {
        RSJson::DisziplinJson(Antwort, Nummer, FTabelle->Liste.Items(Nummer), Umfang);
    }
    Antwort.ListeBeenden();
}

std::optional<TRechner::TGrundlage> TRechner::GrundlageLesen(RSJson::TJsonSchreiber& Antwort,
                                                             std::string_view Disziplin,
                                                             std::string_view Strafpunkte) const {
    const RSBerechnung::TDisziplin* Gefunden =
        FTabelle ? FTabelle->Suche.Finden(Disziplin) : nullptr;
    if (Gefunden == nullptr) {
        const int Anzahl = FTabelle ? FTabelle->Liste.Count() : 0;
        Fehler(Antwort, "disziplin",
               "Disziplin " + Zitat(Disziplin) +
                   (Anzahl == 0 ? " nicht gefunden: die Tabelle enthält keine Disziplin."
                                : " nicht gefunden: erwartet wird die lange Bezeichnung "
                                  "oder die NR von 0 bis " +
                                      std::to_string(Anzahl - 1) + "."));
        return std::nullopt;
    }
    const std::optional<std::int32_t> SP = StrafpunkteLesen(Strafpunkte);
    if (!SP) {
        StrafpunkteFehler(Antwort, Strafpunkte);
        return std::nullopt;
    }
    return TGrundlage{Gefunden, *SP};
}

void TRechner::Punkte(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin,
                      std::string_view Zeit, std::string_view Strafpunkte) const {
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Antwort, Disziplin, Strafpunkte);
    if (!Grundlage) {
        return;
    }
    const std::optional<std::int32_t> Hundertstel =
        RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Zeit));
    if (!Hundertstel) {
        ZeitFehler(Antwort, Zeit, StrengeZeitform);
        return;
    }
    RSJson::ErgebnisJson(Antwort, *Grundlage->Disziplin, *Hundertstel, Grundlage->Strafpunkte);
}

void TRechner::Zeit(RSJson::TJsonSchreiber& Antwort, std::string_view Disziplin,
                    std::string_view Punkte, std::string_view Strafpunkte) const {
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Antwort, Disziplin, Strafpunkte);
    if (!Grundlage) {
        return;
    }
    const std::optional<std::int32_t> Ziel =
        RSBerechnung::PunkteLesen(RSPaket::Utf8ZuUtf16(Punkte));
    if (!Ziel) {
        Fehler(Antwort, "punkte",
               "Punkte " + Zitat(Punkte) +
                   ": erwartet wird eine Punktzahl wie 1000, 987,5 oder 987.55 "
                   "(höchstens zwei Nachkommastellen, kein Vorzeichen).");
        return;
    }
    const RSBerechnung::TDisziplin& Gefunden = *Grundlage->Disziplin;
    using RSBerechnung::TZielzeiten;
    RSJson::ZielzeitJson(
        Antwort, Gefunden, *Ziel, Grundlage->Strafpunkte,
        TZielzeiten(Gefunden, true, Grundlage->Strafpunkte).LangsamsteZeit(*Ziel),
        TZielzeiten(Gefunden, false, Grundlage->Strafpunkte).LangsamsteZeit(*Ziel));
}

const RSBerechnung::TDisziplin*
TRechner::DisziplinInGruppe(std::span<const RSBerechnung::TDisziplin* const> Gruppe,
                            std::string_view Schluessel) const {
    const std::u16string Name = RSPaket::Utf8ZuUtf16(Schluessel);
    for (const RSBerechnung::TDisziplin* Disziplin : Gruppe) {
        if (Disziplin->Bezeichnung() == Name) {
            return Disziplin;
        }
    }
    const RSBerechnung::TDisziplin* Gefunden = FTabelle->Suche.Finden(Schluessel);
    return std::find(Gruppe.begin(), Gruppe.end(), Gefunden) != Gruppe.end() ? Gefunden : nullptr;
}

void TRechner::Mehrkampf(RSJson::TJsonSchreiber& Antwort, std::string_view Gruppe,
                         std::string_view Geschlecht, std::string_view Zeiten) const {
    const bool Weiblich = Geschlecht == "w";
    if (!Weiblich && Geschlecht != "m") {
        Fehler(Antwort, "geschlecht",
               "Geschlecht " + Zitat(Geschlecht) + ": erwartet wird w oder m.");
        return;
    }
    const std::vector<const RSBerechnung::TDisziplin*> Disziplinen =
        FTabelle ? DisziplinenDerGruppe(FTabelle->Liste, Gruppe)
                 : std::vector<const RSBerechnung::TDisziplin*>{};
    if (Disziplinen.empty()) {
        Fehler(Antwort, "gruppe",
               "Wertung " + Zitat(Gruppe) +
                   " nicht gefunden: erwartet wird eine Wertung wie „RW2014 -E- AK 12“.");
        return;
    }
    const nlohmann::json Eingabe = nlohmann::json::parse(Zeiten, nullptr, false);
    if (!Eingabe.is_object() || Eingabe.empty()) {
        Fehler(Antwort, "zeiten",
               "Zeiten: erwartet wird ein Objekt mit mindestens einer Disziplin und ihrer Zeit, "
               "z. B. {\"50m Hindernisschwimmen\": \"0:35,00\"}.");
        return;
    }
    std::vector<RSRangliste::TStart> Starts;
    for (const auto& [Schluessel, Wert] : Eingabe.items()) {
        RSRangliste::TStart Start;
        Start.Zeile = Starts.size() + 1;
        Start.Weiblich = Weiblich;
        Start.Disziplin = DisziplinInGruppe(Disziplinen, Schluessel);
        if (Start.Disziplin == nullptr) {
            Fehler(Antwort, "disziplin",
                   "Disziplin " + Zitat(Schluessel) + " gehört nicht zur Wertung " + Zitat(Gruppe) +
                       ".");
            return;
        }
        if (!EintragLesen(Antwort, Wert, Start)) {
            return;
        }
        Starts.push_back(std::move(Start));
    }
    const RSRangliste::TRangliste Rangliste = RSRangliste::RanglisteBilden(Starts, std::nullopt);
    if (!Rangliste.NichtGewertet.empty()) {
        Fehler(Antwort, "disziplin",
               "Disziplin " + Zitat(Rangliste.NichtGewertet.front().Disziplin) +
                   " ist mehr als einmal angegeben.");
        return;
    }
    RSJson::WertungsblockJson(Antwort, Rangliste.Bloecke.front());
}

void TRechner::ZeitLesen(RSJson::TJsonSchreiber& Antwort, std::string_view Text) {
    const std::optional<std::int32_t> Hundertstel =
        RSBerechnung::ZeitTolerantLesen(RSPaket::Utf8ZuUtf16(Text));
    if (!Hundertstel) {
        ZeitFehler(Antwort, Text,
                   "wie 0:35,50, 35,5 oder 3550 (Ziffern wie auf der Stoppuhr; höchstens "
                   "99:59,99)");
        return;
    }
    Antwort.ObjektBeginnen();
    Antwort.Schluessel("text").Text(RSBerechnung::ZeitHunToStr(*Hundertstel, true));
    Antwort.Schluessel("zeit").Zahl(*Hundertstel);
    Antwort.ObjektBeenden();
}

} // namespace RSWeb
