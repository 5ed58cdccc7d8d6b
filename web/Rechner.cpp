#include "web/Rechner.h"

#include "paket/Textkodierung.h"
#include "ranking/Rangliste.h"
#include "ranking/Wertungsgruppe.h"
#include "scoring/Punktetext.h"
#include "scoring/RSBerechnung.h"
#include "scoring/Zeiteingabe.h"
#include "scoring/Zielzeit.h"
#include "table/DisziplinenLaden.h"

#include "json/Antworten.h"
#include "json/Rangliste.h"
#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace RSWeb {

namespace {

// The window's penalty field admits -6 to 9999.
constexpr std::int32_t StrafpunkteMinimum = -6;
constexpr std::int32_t StrafpunkteMaximum = 9999;

// Through UTF-16 and back, so that broken UTF-8 from the caller (a lone surrogate) comes back
// as U+FFFD and the answer stays valid UTF-8.
std::string Zitat(std::string_view Text) {
    return "„" + RSTabelle::Utf16ZuUtf8(RSTabelle::Utf8ZuUtf16(Text)) + "“";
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

nlohmann::json ZeitFehler(std::string_view Text, const std::string& Erwartet) {
    return Fehler("zeit", "Zeit " + Zitat(Text) + " ist keine Zeit " + Erwartet + ".");
}

// What rspunkte reads as a time.
const std::string StrengeZeitform =
    "der Form m:ss,hh oder mm:ss,hh (Sekunden unter 60, z. B. 0:35,00)";

std::vector<const RSDisziplinen::TDisziplin*>
DisziplinenDerGruppe(const RSDisziplinen::TDisziplinenListe& Liste, std::string_view Gruppe) {
    const std::u16string Gesucht = RSTabelle::Utf8ZuUtf16(Gruppe);
    std::vector<const RSDisziplinen::TDisziplin*> Disziplinen;
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const RSDisziplinen::TDisziplin& Disziplin = Liste.Items(Nummer);
        if (RSRangliste::WertungsgruppeText(RSRangliste::WertungsgruppeVon(Disziplin)) == Gesucht) {
            Disziplinen.push_back(&Disziplin);
        }
    }
    return Disziplinen;
}

} // namespace

nlohmann::json Fehler(std::string_view Feld, const std::string& Meldung) {
    return {{"fehler", Meldung}, {"feld", Feld}};
}

nlohmann::json TRechner::Laden(std::span<const std::uint8_t> Paket) {
    RSDisziplinen::TDisziplinenListe Liste;
    try {
        RSTabelle::DisziplinenLaden(Liste, Paket);
    } catch (const std::runtime_error& Grund) {
        return Fehler("tabelle",
                      std::string("Die Tabelle kann nicht geladen werden: ") + Grund.what());
    }
    Liste.Sort(RSDisziplinen::DisziplinenVergleich);
    FTabelle = std::make_unique<TTabelle>(std::move(Liste));
    return {{"disziplinen", FTabelle->Liste.Count()}};
}

nlohmann::json TRechner::Disziplinen() const {
    nlohmann::json Liste = nlohmann::json::array();
    for (int Nummer = 0; FTabelle && Nummer < FTabelle->Liste.Count(); ++Nummer) {
        Liste.push_back(RSJson::DisziplinJson(Nummer, FTabelle->Liste.Items(Nummer)));
    }
    return Liste;
}

std::optional<TRechner::TGrundlage> TRechner::GrundlageLesen(std::string_view Disziplin,
                                                             std::string_view Strafpunkte,
                                                             nlohmann::json& Antwort) const {
    const RSDisziplinen::TDisziplin* Gefunden =
        FTabelle ? FTabelle->Suche.Finden(Disziplin) : nullptr;
    if (Gefunden == nullptr) {
        const int Anzahl = FTabelle ? FTabelle->Liste.Count() : 0;
        Antwort = Fehler("disziplin",
                         "Disziplin " + Zitat(Disziplin) +
                             (Anzahl == 0 ? " nicht gefunden: die Tabelle enthält keine Disziplin."
                                          : " nicht gefunden: erwartet wird die lange Bezeichnung "
                                            "oder die NR von 0 bis " +
                                                std::to_string(Anzahl - 1) + "."));
        return std::nullopt;
    }
    const std::optional<std::int32_t> SP = StrafpunkteLesen(Strafpunkte);
    if (!SP) {
        Antwort = Fehler("strafpunkte", "Strafpunkte " + Zitat(Strafpunkte) +
                                            ": erwartet wird eine ganze Zahl von -6 bis 9999.");
        return std::nullopt;
    }
    return TGrundlage{Gefunden, *SP};
}

nlohmann::json TRechner::Punkte(std::string_view Disziplin, std::string_view Zeit,
                                std::string_view Strafpunkte) const {
    nlohmann::json Antwort;
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Disziplin, Strafpunkte, Antwort);
    if (!Grundlage) {
        return Antwort;
    }
    const std::optional<std::int32_t> Hundertstel =
        RSBerechnung::ZeitLesen(RSTabelle::Utf8ZuUtf16(Zeit));
    if (!Hundertstel) {
        return ZeitFehler(Zeit, StrengeZeitform);
    }
    return RSJson::ErgebnisJson(*Grundlage->Disziplin, *Hundertstel, Grundlage->Strafpunkte);
}

nlohmann::json TRechner::Zeit(std::string_view Disziplin, std::string_view Punkte,
                              std::string_view Strafpunkte) const {
    nlohmann::json Antwort;
    const std::optional<TGrundlage> Grundlage = GrundlageLesen(Disziplin, Strafpunkte, Antwort);
    if (!Grundlage) {
        return Antwort;
    }
    const std::optional<std::int32_t> Ziel =
        RSBerechnung::PunkteLesen(RSTabelle::Utf8ZuUtf16(Punkte));
    if (!Ziel) {
        return Fehler("punkte", "Punkte " + Zitat(Punkte) +
                                    ": erwartet wird eine Punktzahl wie 1000, 987,5 oder 987.55 "
                                    "(höchstens zwei Nachkommastellen, kein Vorzeichen).");
    }
    const RSDisziplinen::TDisziplin& Gefunden = *Grundlage->Disziplin;
    using RSDisziplinen::TZielzeiten;
    return RSJson::ZielzeitJson(
        Gefunden, *Ziel, Grundlage->Strafpunkte,
        TZielzeiten(Gefunden, true, Grundlage->Strafpunkte).LangsamsteZeit(*Ziel),
        TZielzeiten(Gefunden, false, Grundlage->Strafpunkte).LangsamsteZeit(*Ziel));
}

const RSDisziplinen::TDisziplin*
TRechner::DisziplinInGruppe(std::span<const RSDisziplinen::TDisziplin* const> Gruppe,
                            std::string_view Schluessel) const {
    const std::u16string Name = RSTabelle::Utf8ZuUtf16(Schluessel);
    for (const RSDisziplinen::TDisziplin* Disziplin : Gruppe) {
        if (Disziplin->Bezeichnung() == Name) {
            return Disziplin;
        }
    }
    const RSDisziplinen::TDisziplin* Gefunden = FTabelle->Suche.Finden(Schluessel);
    return std::find(Gruppe.begin(), Gruppe.end(), Gefunden) != Gruppe.end() ? Gefunden : nullptr;
}

nlohmann::json TRechner::Mehrkampf(std::string_view Gruppe, std::string_view Geschlecht,
                                   std::string_view Zeiten) const {
    const bool Weiblich = Geschlecht == "w";
    if (!Weiblich && Geschlecht != "m") {
        return Fehler("geschlecht",
                      "Geschlecht " + Zitat(Geschlecht) + ": erwartet wird w oder m.");
    }
    const std::vector<const RSDisziplinen::TDisziplin*> Disziplinen =
        FTabelle ? DisziplinenDerGruppe(FTabelle->Liste, Gruppe)
                 : std::vector<const RSDisziplinen::TDisziplin*>{};
    if (Disziplinen.empty()) {
        return Fehler("gruppe", "Wertung " + Zitat(Gruppe) +
                                    " nicht gefunden: erwartet wird eine Wertung wie "
                                    "„RW2014 -E- AK 12“.");
    }
    const nlohmann::json Eingabe = nlohmann::json::parse(Zeiten, nullptr, false);
    if (!Eingabe.is_object() || Eingabe.empty()) {
        return Fehler("zeiten", "Zeiten: erwartet wird ein Objekt mit mindestens einer Disziplin "
                                "und ihrer Zeit, z. B. {\"50m Hindernisschwimmen\": \"0:35,00\"}.");
    }
    std::vector<RSRangliste::TStart> Starts;
    for (const auto& [Schluessel, Wert] : Eingabe.items()) {
        RSRangliste::TStart Start;
        Start.Zeile = Starts.size() + 1;
        Start.Weiblich = Weiblich;
        Start.Disziplin = DisziplinInGruppe(Disziplinen, Schluessel);
        if (Start.Disziplin == nullptr) {
            return Fehler("disziplin", "Disziplin " + Zitat(Schluessel) +
                                           " gehört nicht zur Wertung " + Zitat(Gruppe) + ".");
        }
        const std::string Text = Wert.is_string() ? Wert.get<std::string>() : Wert.dump();
        Start.Zeit = RSBerechnung::ZeitLesen(RSTabelle::Utf8ZuUtf16(Text));
        if (!Start.Zeit) {
            return ZeitFehler(Text, StrengeZeitform);
        }
        Starts.push_back(std::move(Start));
    }
    const RSRangliste::TRangliste Rangliste = RSRangliste::RanglisteBilden(Starts, std::nullopt);
    if (!Rangliste.NichtGewertet.empty()) {
        return Fehler("disziplin", "Disziplin " + Zitat(Rangliste.NichtGewertet.front().Disziplin) +
                                       " ist mehr als einmal angegeben.");
    }
    return RSJson::WertungsblockJson(Rangliste.Bloecke.front());
}

nlohmann::json TRechner::ZeitLesen(std::string_view Text) {
    const std::optional<std::int32_t> Hundertstel =
        RSBerechnung::ZeitTolerantLesen(RSTabelle::Utf8ZuUtf16(Text));
    if (!Hundertstel) {
        return ZeitFehler(Text, "wie 0:35,50, 35,5 oder 35.50 (höchstens 99:59,99)");
    }
    return {{"zeit", *Hundertstel},
            {"text", RSTabelle::Utf16ZuUtf8(RSBerechnung::ZeitHunToStr(*Hundertstel, true))}};
}

} // namespace RSWeb
