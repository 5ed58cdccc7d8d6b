#include "table/Eingabe.h"

#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "scoring/Punktetext.h"
#include "scoring/Strafpunkte.h"
#include "scoring/Zeiteingabe.h"

#include <array>
#include <charconv>
#include <optional>

namespace RSTabelle {

namespace {

TEingabefehler Fehler(TEingabefeld Feld, std::string Meldung) {
    return {Feld, std::move(Meldung)};
}

// A decimal whole number with an optional sign, within the 32-bit range; empty for anything else.
std::optional<std::int32_t> GanzzahlLesen(std::string_view Text) {
    if (Text.starts_with('+')) {
        Text.remove_prefix(1);
        if (Text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t Wert = 0;
    const char* Ende = Text.data() + Text.size();
    const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
    if (Text.empty() || Fehlercode != std::errc{} || Stelle != Ende) {
        return std::nullopt;
    }
    return Wert;
}

} // namespace

std::string_view Feldname(TEingabefeld Feld) {
    static constexpr std::array<std::string_view, 5> Namen{"disziplin", "zeit", "punkte",
                                                           "strafpunkte", "geschlecht"};
    return Namen[static_cast<std::size_t>(Feld)];
}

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

TEingabe<const RSBerechnung::TDisziplin*> DisziplinLesen(const TDisziplinenSuche& Suche,
                                                         std::string_view Text) {
    if (const RSBerechnung::TDisziplin* Disziplin = Suche.Finden(Text)) {
        return Disziplin;
    }
    const std::string Anfang = "Disziplin " + Zitat(Text) + " nicht gefunden: ";
    if (Suche.Anzahl() == 0) {
        return Fehler(TEingabefeld::Disziplin, Anfang + "die Tabelle enthält keine Disziplin");
    }
    return Fehler(TEingabefeld::Disziplin,
                  Anfang + "erwartet wird die lange Bezeichnung oder die NR von 0 bis " +
                      std::to_string(Suche.Anzahl() - 1));
}

TEingabe<std::int32_t> ZeitLesen(std::string_view Text) {
    if (const auto Zeit = RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return *Zeit;
    }
    return Fehler(TEingabefeld::Zeit, "Zeit " + Zitat(Text) +
                                          " ist keine Zeit der Form m:ss,hh oder mm:ss,hh "
                                          "(Sekunden unter 60, z. B. 0:35,00 oder 12:05,3)");
}

TEingabe<TListenzeit> ListenzeitLesen(std::string_view Text) {
    using RSPaket::GleichOhneGrossschreibung;
    if (GleichOhneGrossschreibung(Text, "DQ") || GleichOhneGrossschreibung(Text, "disq")) {
        return TListenzeit{TStartart::Disqualifiziert, 0};
    }
    if (GleichOhneGrossschreibung(Text, "n.a.")) {
        return TListenzeit{TStartart::NichtAngetreten, 0};
    }
    if (const auto Zeit = RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return TListenzeit{TStartart::Geschwommen, *Zeit};
    }
    return Fehler(TEingabefeld::Zeit,
                  "Zeit " + Zitat(Text) +
                      " ist weder eine Zeit der Form m:ss,hh oder mm:ss,hh "
                      "(Sekunden unter 60, z. B. 0:35,00 oder 12:05,3) noch DQ, "
                      "disq oder n.a.");
}

TEingabe<std::int32_t> ZeitFreiLesen(std::string_view Text) {
    if (const auto Zeit = RSBerechnung::ZeitTolerantLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return *Zeit;
    }
    return Fehler(TEingabefeld::Zeit,
                  "Zeit " + Zitat(Text) +
                      " ist keine Zeit wie 0:35,50, 35,5 oder 3550 (Ziffern wie auf der "
                      "Stoppuhr; höchstens 99:59,99)");
}

TEingabe<std::int32_t> PunkteLesen(std::string_view Text) {
    if (const auto Punkte = RSBerechnung::PunkteLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return *Punkte;
    }
    return Fehler(TEingabefeld::Punkte, "Punkte " + Zitat(Text) +
                                            " sind keine Punktzahl wie 1000, 987,5 oder 987.55 "
                                            "(höchstens zwei Nachkommastellen, kein Vorzeichen)");
}

TEingabe<std::int32_t> StrafpunkteLesen(std::string_view Text) {
    const std::optional<std::int32_t> Wert = GanzzahlLesen(Text);
    if (Wert && *Wert >= RSBerechnung::StrafpunkteMinimum &&
        *Wert <= RSBerechnung::StrafpunkteMaximum) {
        return *Wert;
    }
    return Fehler(TEingabefeld::Strafpunkte,
                  "Strafpunkte " + Zitat(Text) + " sind keine ganze Zahl von " +
                      std::to_string(RSBerechnung::StrafpunkteMinimum) + " bis " +
                      std::to_string(RSBerechnung::StrafpunkteMaximum));
}

TEingabe<bool> GeschlechtLesen(std::string_view Text) {
    if (RSPaket::GleichOhneGrossschreibung(Text, "w")) {
        return true;
    }
    if (RSPaket::GleichOhneGrossschreibung(Text, "m")) {
        return false;
    }
    return Fehler(TEingabefeld::Geschlecht, "Geschlecht " + Zitat(Text) + " ist weder w noch m");
}

} // namespace RSTabelle
