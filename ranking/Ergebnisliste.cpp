#include "ranking/Ergebnisliste.h"

#include "paket/Textkodierung.h"
#include "scoring/Zeiteingabe.h"
#include "table/TabellenLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

namespace RSRangliste {

namespace {

using RSTabelle::OhneLeerraum;
using RSTabelle::TCsvDatensatz;
using RSTabelle::TCsvFeld;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::int32_t StrafpunkteMinimum = -6;
constexpr std::int32_t StrafpunkteMaximum = 9999;

// Values such as "w" or "DQ" are compared like column names: ASCII letter case ignored.
bool GleichOhneGrossschreibung(std::string_view A, std::string_view B) {
    return RSTabelle::SpaltennamenGleich(A, B);
}

std::span<const std::string_view> PflichtSpalten(TListenart Art) {
    static constexpr std::array<std::string_view, 3> Einzelwertung = {"Disziplin", "Geschlecht",
                                                                      "Zeit"};
    static constexpr std::array<std::string_view, 4> Rangliste = {"Name", "Geschlecht", "Disziplin",
                                                                  "Zeit"};
    if (Art == TListenart::Rangliste) {
        return Rangliste;
    }
    return Einzelwertung;
}

// "Disziplin, Geschlecht und Zeit"
std::string Aufzaehlung(std::span<const std::string_view> Namen) {
    std::string Text;
    for (std::size_t Index = 0; Index < Namen.size(); ++Index) {
        if (Index > 0) {
            Text += Index + 1 == Namen.size() ? " und " : ", ";
        }
        Text += Namen[Index];
    }
    return Text;
}

std::optional<std::size_t> SpalteSuchen(const std::vector<TCsvFeld>& Kopf, std::string_view Name) {
    for (std::size_t Index = 0; Index < Kopf.size(); ++Index) {
        if (GleichOhneGrossschreibung(OhneLeerraum(Kopf[Index].Text), Name)) {
            return Index;
        }
    }
    return std::nullopt;
}

TErgebnisspalten SpaltenFinden(const TCsvDatensatz& Kopf, TListenart Art) {
    const auto Pflicht = [&Kopf, Art](std::string_view Name) {
        const auto Index = SpalteSuchen(Kopf.Felder, Name);
        if (!Index) {
            throw TErgebnislistenFehler("Zeile " + std::to_string(Kopf.Zeile) + ": Spalte „" +
                                        std::string(Name) +
                                        "“ fehlt in der Kopfzeile (gebraucht werden " +
                                        Aufzaehlung(PflichtSpalten(Art)) + ").");
        }
        return *Index;
    };
    TErgebnisspalten Spalten;
    if (Art == TListenart::Rangliste) {
        Spalten.Name = Pflicht("Name");
    }
    Spalten.Disziplin = Pflicht("Disziplin");
    Spalten.Geschlecht = Pflicht("Geschlecht");
    Spalten.Zeit = Pflicht("Zeit");
    Spalten.Gliederung = SpalteSuchen(Kopf.Felder, "Gliederung");
    Spalten.Strafpunkte = SpalteSuchen(Kopf.Felder, "Strafpunkte");
    return Spalten;
}

// An optional sign and decimal digits within the 32-bit range; empty for anything else.
std::optional<std::int32_t> GanzzahlLesen(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+') {
        Text.remove_prefix(1);
        if (!Text.empty() && Text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Text.empty() || Fehler != std::errc{} || Ende != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Wert;
}

bool IstDisqualifikation(std::string_view Text) {
    constexpr std::array<std::string_view, 3> Woerter{"DQ", "disq", "n.a."};
    return std::any_of(Woerter.begin(), Woerter.end(), [Text](std::string_view Wort) {
        return GleichOhneGrossschreibung(Text, Wort);
    });
}

std::string Zitiert(std::string_view Text) {
    return "„" + std::string(Text) + "“";
}

std::string_view OhneBom(std::string_view Text) {
    return Text.starts_with(Bom) ? Text.substr(Bom.size()) : Text;
}

} // namespace

TErgebnislistenLeser::TErgebnislistenLeser(std::string_view Text, TListenart Art)
    : FArt(Art), FMitBom(Text.starts_with(Bom)),
      FTrennzeichen(RSTabelle::TrennzeichenErkennen(OhneBom(Text))),
      FLeser(OhneBom(Text), FTrennzeichen) {
    if (!FLeser.Naechster(FKopf)) {
        throw TErgebnislistenFehler(
            "Die Ergebnisliste ist leer: erwartet wird eine Kopfzeile mit " +
            Aufzaehlung(PflichtSpalten(Art)) + ".");
    }
    FSpalten = SpaltenFinden(FKopf, Art);
}

std::string_view TErgebnislistenLeser::Feld(const TCsvDatensatz& Datensatz,
                                            std::optional<std::size_t> Spalte) {
    if (!Spalte || *Spalte >= Datensatz.Felder.size()) {
        return {};
    }
    return OhneLeerraum(Datensatz.Felder[*Spalte].Text);
}

bool TErgebnislistenLeser::IstLeer(const TCsvDatensatz& Datensatz) {
    return std::all_of(Datensatz.Felder.begin(), Datensatz.Felder.end(),
                       [](const TCsvFeld& Feld) { return OhneLeerraum(Feld.Text).empty(); });
}

std::variant<TStart, std::string>
TErgebnislistenLeser::StartLesen(const TCsvDatensatz& Datensatz,
                                 const RSTabelle::TDisziplinenSuche& Suche) const {
    if (Datensatz.OffenesAnfuehrungszeichen) {
        return std::string("Anführungszeichen wird bis zum Dateiende nicht geschlossen");
    }
    const std::size_t Benoetigt = std::max({FSpalten.Disziplin, FSpalten.Geschlecht, FSpalten.Zeit,
                                            FSpalten.Name.value_or(0)}) +
                                  1;
    if (Datensatz.Felder.size() < Benoetigt) {
        return "nur " + std::to_string(Datensatz.Felder.size()) + " Felder, gebraucht werden " +
               std::to_string(Benoetigt);
    }
    TStart Start;
    Start.Zeile = Datensatz.Zeile;
    Start.Name = Feld(Datensatz, FSpalten.Name);
    Start.Gliederung = Feld(Datensatz, FSpalten.Gliederung);
    if (FArt == TListenart::Rangliste && Start.Name.empty()) {
        return std::string("Name fehlt");
    }
    const std::string_view Disziplin = Feld(Datensatz, FSpalten.Disziplin);
    Start.Disziplin = Suche.Finden(Disziplin);
    if (Start.Disziplin == nullptr) {
        return "Disziplin " + Zitiert(Disziplin) + " nicht gefunden";
    }
    const std::string_view Geschlecht = Feld(Datensatz, FSpalten.Geschlecht);
    Start.Weiblich = GleichOhneGrossschreibung(Geschlecht, "w");
    if (!Start.Weiblich && !GleichOhneGrossschreibung(Geschlecht, "m")) {
        return "Geschlecht " + Zitiert(Geschlecht) + " ist weder w noch m";
    }
    const std::string_view Zeit = Feld(Datensatz, FSpalten.Zeit);
    if (FArt != TListenart::Rangliste || !IstDisqualifikation(Zeit)) {
        Start.Zeit = RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Zeit));
        if (!Start.Zeit) {
            return "Zeit " + Zitiert(Zeit) + " hat nicht die Form m:ss,hh (Sekunden unter 60)" +
                   (FArt == TListenart::Rangliste ? " und ist weder DQ, disq noch n.a." : "");
        }
    }
    const std::string_view Strafpunkte = Feld(Datensatz, FSpalten.Strafpunkte);
    const std::optional<std::int32_t> Wert = Strafpunkte.empty() ? 0 : GanzzahlLesen(Strafpunkte);
    if (!Wert || *Wert < StrafpunkteMinimum || *Wert > StrafpunkteMaximum) {
        return "Strafpunkte " + Zitiert(Strafpunkte) + " sind keine ganze Zahl von -6 bis 9999";
    }
    Start.Strafpunkte = *Wert;
    return Start;
}

} // namespace RSRangliste
