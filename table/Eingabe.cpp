/*
 * Turns typed or listed texts into checked values. Each reader returns either the value or a
 * TEingabefehler that names the field and quotes the text in a German message. Keywords are
 * compared on the UTF-8 text with letter case ignored, while times and points are converted to
 * UTF-16 and handed to the readers of RSBerechnung. No state is shared, but AltersklasseLesen
 * needs a discipline, so DisziplinLesen has to succeed before it. The functions here strip no
 * blanks themselves.
 */
#include "table/Eingabe.h"

#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "scoring/Punktetext.h"
#include "scoring/Strafpunkte.h"
#include "scoring/Zeiteingabe.h"
#include "table/Mehrkampf.h"
#include "table/TabellePruefen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <vector>

namespace RSTabelle {

namespace {

TEingabefehler Fehler(TEingabefeld Feld, std::string Meldung) {
    return {Feld, std::move(Meldung)};
}

// A decimal whole number with an optional sign, within the 32-bit range; empty for anything else.
std::optional<std::int32_t> GanzzahlLesen(std::string_view Text) {
    // std::from_chars takes a minus but no plus, so the plus is removed by hand. The second test
    // keeps "+-5" from being read as -5.
    if (Text.starts_with('+')) {
        Text.remove_prefix(1);
        if (Text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t Wert = 0;
    const char* Ende = Text.data() + Text.size();
    const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
    // Stelle falls short of Ende for trailing text such as "12a"; a value beyond 32 bits sets
    // Fehlercode instead.
    if (Text.empty() || Fehlercode != std::errc{} || Stelle != Ende) {
        return std::nullopt;
    }
    return Wert;
}

bool EinesVon(std::string_view Text, std::initializer_list<std::string_view> Woerter) {
    return std::any_of(Woerter.begin(), Woerter.end(), [Text](std::string_view Wort) {
        return RSPaket::GleichOhneGrossschreibung(Text, Wort);
    });
}

bool IstDisqualifikation(std::string_view Text) {
    return EinesVon(Text, {"DQ", "disq", "disq."});
}

// Shared by ListenzeitLesen and HlwLesen, so a spelling added here is accepted in both fields.
bool IstNichtAngetreten(std::string_view Text) {
    return EinesVon(Text, {"n.a.", "NA", "N-A", "n. a."});
}

std::string Aufzaehlung(const std::vector<std::u16string_view>& Namen) {
    std::string Text;
    for (const std::u16string_view Name : Namen) {
        Text += (Text.empty() ? "" : ", ") + RSPaket::Utf16ZuUtf8(Name);
    }
    return Text;
}

} // namespace

// Indexes the names by the enumerator's value, so their order must follow TEingabefeld, and a new
// enumerator needs an entry here.
std::string_view Feldname(TEingabefeld Feld) {
    static constexpr std::array<std::string_view, 8> Namen{
        "disziplin", "zeit", "punkte", "strafpunkte", "geschlecht", "hlw", "altersklasse", "ak"};
    return Namen[static_cast<std::size_t>(Feld)];
}

// Shortens by characters, not bytes: continuation bytes (10xxxxxx) are not counted, and the cut
// falls on the first byte of the character beyond the limit, so no umlaut is split. Were
// ZitatZeichen 2, "aüb" would be cut at byte 3 and give "aü…". A text of exactly ZitatZeichen
// characters stays whole.
std::string Zitat(std::string_view Text) {
    std::size_t Zeichen = 0;
    for (std::size_t Stelle = 0; Stelle < Text.size(); ++Stelle) {
        const bool Folgebyte = (static_cast<unsigned char>(Text[Stelle]) & 0xC0U) == 0x80U;
        if (!Folgebyte && ++Zeichen > ZitatZeichen) {
            return RSPaket::Angefuehrt(std::string(Text.substr(0, Stelle)) + "…");
        }
    }
    return RSPaket::Angefuehrt(Text);
}

TEingabe<const RSBerechnung::TDisziplin*> DisziplinLesen(const TDisziplinenSuche& Suche,
                                                         std::string_view Text) {
    if (const RSBerechnung::TDisziplin* Disziplin = Suche.Finden(Text)) {
        // A discipline that is found but faulty is refused here, so callers get only those in
        // which DisziplinMangel finds nothing.
        if (std::optional<std::string> Mangel = DisziplinMangel(*Disziplin)) {
            return Fehler(TEingabefeld::Disziplin, "Disziplin " + Zitat(Text) +
                                                       " lässt sich nicht werten, die Tabelle ist "
                                                       "fehlerhaft: " +
                                                       *Mangel);
        }
        return Disziplin;
    }
    const std::string Anfang = "Disziplin " + Zitat(Text) + " nicht gefunden: ";
    // Handled apart because the range "0 bis Anzahl() - 1" below makes no sense for an empty
    // table.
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

// Accepts what ZeitLesen accepts, plus the words for a start without a time.
TEingabe<TListenzeit> ListenzeitLesen(std::string_view Text) {
    if (IstDisqualifikation(Text)) {
        // The 0 is only a filler; the start kind tells whether the time means anything.
        return TListenzeit{TStartart::Disqualifiziert, 0};
    }
    if (IstNichtAngetreten(Text)) {
        return TListenzeit{TStartart::NichtAngetreten, 0};
    }
    if (const auto Zeit = RSBerechnung::ZeitLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return TListenzeit{TStartart::Geschwommen, *Zeit};
    }
    return Fehler(TEingabefeld::Zeit,
                  "Zeit " + Zitat(Text) +
                      " ist weder eine Zeit der Form m:ss,hh oder mm:ss,hh "
                      "(Sekunden unter 60, z. B. 0:35,00 oder 12:05,3) noch DQ oder n.a.");
}

// The lenient counterpart of ZeitLesen: "75,3" is 1:15,30 here, but an error there for lack of
// minutes and a colon.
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
    // An empty Wert, for text that is no number or overflows, and a number out of range end in the
    // same message, which states the limits.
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

TEingabe<TGeschlecht> GeschlechtLesen(std::string_view Text) {
    if (EinesVon(Text, {"w"})) {
        return TGeschlecht::Weiblich;
    }
    if (EinesVon(Text, {"m"})) {
        return TGeschlecht::Maennlich;
    }
    // Accepted for every start, as this reader does not know whether a team or a single person is
    // meant.
    if (EinesVon(Text, {"x", "gemischt", "mixed"})) {
        return TGeschlecht::Gemischt;
    }
    return Fehler(TEingabefeld::Geschlecht,
                  "Geschlecht " + Zitat(Text) + " ist weder w, m noch x (gemischt)");
}

// Checks nothing itself: a caller that got Gemischt from GeschlechtLesen and knows the start is no
// team returns this error.
TEingabefehler GemischtNurBeiMannschaften(std::string_view Text) {
    return Fehler(TEingabefeld::Geschlecht,
                  "Geschlecht " + Zitat(Text) + ": gemischt starten nur Mannschaften");
}

TEingabe<THlw> HlwLesen(std::string_view Text) {
    // The flag keeps a missing HLW apart from one with zero points, since both carry the number 0.
    if (IstNichtAngetreten(Text)) {
        return THlw{false, 0};
    }
    if (const auto Punkte = RSBerechnung::PunkteLesen(RSPaket::Utf8ZuUtf16(Text))) {
        return THlw{true, *Punkte};
    }
    return Fehler(TEingabefeld::Hlw,
                  "HLW " + Zitat(Text) +
                      " sind weder Punkte wie 200, 200,00 oder 200.00 noch n.a.");
}

// Returns the spelling of the table or the rules, not the typed one, so that later comparisons
// need not care about letter case. What counts as valid depends on whether the discipline itself
// is tied to an age class.
TEingabe<std::u16string> AltersklasseLesen(std::string_view Text,
                                           const RSBerechnung::TDisziplin& Disziplin) {
    const std::u16string Gelesen = RSPaket::Utf8ZuUtf16(Text);
    if (Disziplin.IstAltersklassenabhaengig()) {
        // The discipline already fixes the age class, so an empty text takes it over and a typed
        // one can only confirm it.
        if (Text.empty() || RSPaket::GleichOhneGrossschreibung(Gelesen, Disziplin.Altersklasse())) {
            return Disziplin.Altersklasse();
        }
        return Fehler(TEingabefeld::Altersklasse,
                      "Altersklasse " + Zitat(Text) + " passt nicht zur Disziplin, sie gehört zu " +
                          RSPaket::Utf16ZuUtf8(Disziplin.Altersklasse()));
    }
    // Here the discipline names no age class, so leaving it out is allowed and the result stays
    // empty.
    if (Text.empty()) {
        return std::u16string();
    }
    // The known classes depend on the discipline's year and on individual or team start. If the
    // list is empty, the loop finds nothing and every typed class is refused, with a message of
    // its own.
    const std::vector<std::u16string_view> Bekannt =
        MehrkampfAltersklassen(Disziplin.Jahr(), Disziplin.Einzeldisziplin());
    for (const std::u16string_view Altersklasse : Bekannt) {
        if (RSPaket::GleichOhneGrossschreibung(Gelesen, Altersklasse)) {
            return std::u16string(Altersklasse);
        }
    }
    const std::string Wo = std::to_string(Disziplin.Jahr()) +
                           (Disziplin.Einzeldisziplin() ? " im Einzel" : " bei den Mannschaften");
    return Fehler(TEingabefeld::Altersklasse,
                  "Altersklasse " + Zitat(Text) + " gibt es " + Wo + " nicht" +
                      (Bekannt.empty() ? "; die Regeln nennen für dieses Jahr keine Altersklassen"
                                       : "; bekannt sind " + Aufzaehlung(Bekannt)));
}

TEingabe<bool> AusserKonkurrenzLesen(std::string_view Text) {
    if (Text.empty()) {
        return false;
    }
    // Only an empty text means no. "nein" or "0" is an error, not a silent false.
    if (EinesVon(Text, {"x", "ja", "1", "a.K."})) {
        return true;
    }
    return Fehler(TEingabefeld::AusserKonkurrenz,
                  "aK " + Zitat(Text) + " ist weder leer noch x, ja, 1 oder a.K.");
}

} // namespace RSTabelle
