// Build step: turns table/mehrkampf-regeln.csv (JAHR, OPTIONEN, AK, ANZAHL, MIN_STARTS,
// MAX_STARTS, HLW, HLW_IN_SUMME; further columns such as QUELLE are left out) into the C++ source
// of the built-in multi-event rules. A faulty source stops the build with its line and reason.
// Usage: tessaro_mehrkampf_erzeugen <mehrkampf-regeln.csv> <Mehrkampftabelle.cpp>
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "table/CsvLeser.h"
#include "table/TabellenLayout.h"
#include "table/werkzeug/Werkzeug.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using RSTabelle::TCsvDatensatz;

// One rule, read from one record of the source. JAHR, OPTIONEN and AK together identify it and may
// occur only once.
struct TEintrag {
    std::int32_t Jahr = 0;
    // True where OPTIONEN is 0, false where it is 1.
    bool Einzel = true;
    std::string Altersklasse;
    std::int32_t Anzahl = 0; // 0: empty in the source
    std::int32_t MindestStarts = 0;
    std::int32_t HoechstStarts = 0;
    std::vector<std::int32_t> Hlw; // hundredths
    bool HlwInSumme = false;
};

// The enumerators index both Spaltennamen and TSpalten, so their order must match the names below.
// Spaltenzahl has to stay last, because its value is the number of columns. The enum is unscoped
// so that its values serve directly as array indices.
enum TSpalte : std::size_t {
    Jahr,
    Optionen,
    Altersklasse,
    Anzahl,
    MindestStarts,
    HoechstStarts,
    Hlw,
    HlwInSumme,
    Spaltenzahl
};
// A name left out here would still compile and leave an empty one at the end.
constexpr std::array<std::string_view, Spaltenzahl> Spaltennamen = {
    "JAHR", "OPTIONEN", "AK", "ANZAHL", "MIN_STARTS", "MAX_STARTS", "HLW", "HLW_IN_SUMME"};
using TSpalten = std::array<std::size_t, Spaltenzahl>;

[[noreturn]] void Fehler(std::size_t Zeile, const std::string& Grund) {
    throw std::runtime_error("Zeile " + std::to_string(Zeile) + ": " + Grund);
}

// Maps each needed column to its field index, taking the first header field that matches after
// trimming and without regard to case. With the header "AK;JAHR;..." Spalten[Jahr] is 1 and
// Spalten[Altersklasse] is 0. Other columns are passed over.
TSpalten SpaltenFinden(const TCsvDatensatz& Kopf) {
    TSpalten Spalten{};
    for (std::size_t Nummer = 0; Nummer < Spaltennamen.size(); ++Nummer) {
        std::size_t Index = 0;
        while (Index < Kopf.Felder.size() &&
               !RSPaket::GleichOhneGrossschreibung(RSTabelle::OhneLeerraum(Kopf.Felder[Index].Text),
                                                   Spaltennamen[Nummer])) {
            ++Index;
        }
        if (Index == Kopf.Felder.size()) {
            Fehler(Kopf.Zeile, "Spalte " + std::string(Spaltennamen[Nummer]) + " fehlt");
        }
        Spalten[Nummer] = Index;
    }
    return Spalten;
}

// The view points into Datensatz and is valid only until the reader fills that record again. The
// index is not checked here; EintragLesen makes sure of the field count first.
std::string_view Feldtext(const TCsvDatensatz& Datensatz, std::size_t Feld) {
    return RSTabelle::OhneLeerraum(Datensatz.Felder[Feld].Text);
}

// Both bounds are inclusive. The number must fill the whole text, so an empty text, "12a" and "+5"
// are refused just like a value out of range.
std::int32_t ZahlLesen(std::size_t Zeile, std::string_view Text, std::int32_t Minimum,
                       std::int32_t Maximum) {
    std::int32_t Wert = 0;
    const auto [Ende, Fehlercode] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Text.empty() || Fehlercode != std::errc{} || Ende != Text.data() + Text.size() ||
        Wert < Minimum || Wert > Maximum) {
        Fehler(Zeile, "„" + std::string(Text) + "“ ist keine ganze Zahl von " +
                          std::to_string(Minimum) + " bis " + std::to_string(Maximum));
    }
    return Wert;
}

std::int32_t ZahlLesen(const TCsvDatensatz& Datensatz, std::size_t Feld, std::int32_t Minimum,
                       std::int32_t Maximum) {
    return ZahlLesen(Datensatz.Zeile, Feldtext(Datensatz, Feld), Minimum, Maximum);
}

// An empty field is 0, which the rules read as "not known" or "all".
std::int32_t ZahlOderLeerLesen(const TCsvDatensatz& Datensatz, std::size_t Feld,
                               std::int32_t Maximum) {
    // A written 0 is refused because the minimum is 1, so a 0 in the result always stands for an
    // empty field.
    return Feldtext(Datensatz, Feld).empty() ? 0 : ZahlLesen(Datensatz, Feld, 1, Maximum);
}

// "0/200": the whole points one can get, as hundredths; empty without HLW.
std::vector<std::int32_t> HlwLesen(const TCsvDatensatz& Datensatz, std::size_t Feld) {
    std::vector<std::int32_t> Punkte;
    std::string_view Text = Feldtext(Datensatz, Feld);
    while (!Text.empty()) {
        // Without a further slash find gives npos, and min turns that into the rest of the text.
        // "0/200" is cut into "0" and "200" and yields 0 and 20000. Blanks around an inner slash
        // are not trimmed and make the number invalid.
        const std::size_t Ende = std::min(Text.find('/'), Text.size());
        Punkte.push_back(ZahlLesen(Datensatz.Zeile, Text.substr(0, Ende), 0, 9999) * 100);
        Text.remove_prefix(std::min(Ende + 1, Text.size()));
    }
    return Punkte;
}

TEintrag EintragLesen(const TCsvDatensatz& Datensatz, const TSpalten& Spalten,
                      std::size_t Kopffelder) {
    if (Datensatz.OffenesAnfuehrungszeichen || Datensatz.TextNachAnfuehrung) {
        Fehler(Datensatz.Zeile, "fehlerhafte Anführungszeichen");
    }
    // Every index in Spalten is below Kopffelder, so this check makes the field accesses below
    // valid.
    if (Datensatz.Felder.size() != Kopffelder) {
        Fehler(Datensatz.Zeile, std::to_string(Datensatz.Felder.size()) + " Felder statt " +
                                    std::to_string(Kopffelder));
    }
    TEintrag Eintrag;
    Eintrag.Jahr = ZahlLesen(Datensatz, Spalten[Jahr], 1900, 2999);
    Eintrag.Einzel = ZahlLesen(Datensatz, Spalten[Optionen], 0, 1) == 0;
    Eintrag.Altersklasse = Feldtext(Datensatz, Spalten[Altersklasse]);
    if (Eintrag.Altersklasse.empty()) {
        Fehler(Datensatz.Zeile, "AK ist leer");
    }
    Eintrag.Anzahl = ZahlOderLeerLesen(Datensatz, Spalten[Anzahl], 99);
    Eintrag.MindestStarts = ZahlOderLeerLesen(Datensatz, Spalten[MindestStarts], 99);
    Eintrag.HoechstStarts = ZahlOderLeerLesen(Datensatz, Spalten[HoechstStarts], 99);
    // A maximum of 0 is an empty field and sets no upper limit: 3 with an empty maximum passes, 3
    // with a maximum of 2 does not.
    if (Eintrag.HoechstStarts != 0 && Eintrag.MindestStarts > Eintrag.HoechstStarts) {
        Fehler(Datensatz.Zeile, "MIN_STARTS ist größer als MAX_STARTS");
    }
    Eintrag.Hlw = HlwLesen(Datensatz, Spalten[Hlw]);
    Eintrag.HlwInSumme = ZahlLesen(Datensatz, Spalten[HlwInSumme], 0, 1) == 1;
    // Points that count towards the sum need a list of points to choose from, so the flag is
    // refused without one.
    if (Eintrag.HlwInSumme && Eintrag.Hlw.empty()) {
        Fehler(Datensatz.Zeile, "HLW_IN_SUMME ohne HLW-Punkte");
    }
    return Eintrag;
}

std::vector<TEintrag> EintraegeLesen(std::string_view Inhalt) {
    RSTabelle::TCsvLeser Leser(Inhalt, RSTabelle::TrennzeichenErkennen(Inhalt));
    // The same record object serves the header and all rows, so the column indices and the field
    // count are taken from it before the next call of Naechster overwrites it.
    TCsvDatensatz Datensatz;
    if (!Leser.Naechster(Datensatz)) {
        Fehler(1, "Kopfzeile fehlt");
    }
    const TSpalten Spalten = SpaltenFinden(Datensatz);
    const std::size_t Kopffelder = Datensatz.Felder.size();
    std::vector<TEintrag> Eintraege;
    std::set<std::tuple<std::int32_t, bool, std::string>> Schluessel;
    while (Leser.Naechster(Datensatz)) {
        if (Datensatz.Roh.empty()) {
            continue;
        }
        TEintrag Eintrag = EintragLesen(Datensatz, Spalten, Kopffelder);
        // emplace copies the key and reports false if it is already there, which leaves Eintrag
        // whole for the move below. AK is compared exactly, so a different letter case counts as a
        // different key.
        if (!Schluessel.emplace(Eintrag.Jahr, Eintrag.Einzel, Eintrag.Altersklasse).second) {
            Fehler(Datensatz.Zeile, "JAHR, OPTIONEN und AK stehen schon in einer früheren Zeile");
        }
        Eintraege.push_back(std::move(Eintrag));
    }
    return Eintraege;
}

// A UTF-16 string literal; anything but printable ASCII as a universal character name.
std::string Literal(const std::string& Utf8) {
    std::ostringstream Text;
    Text << "u\"";
    for (const char16_t Zeichen : RSPaket::Utf8ZuUtf16(Utf8)) {
        if (Zeichen >= 0x20 && Zeichen < 0x7F && Zeichen != u'"' && Zeichen != u'\\') {
            Text << static_cast<char>(Zeichen);
        } else {
            // The width applies to one output only and is therefore set again for every character.
            // The cast to unsigned prints the code unit as a number.
            Text << "\\u" << std::hex << std::setw(4) << std::setfill('0')
                 << static_cast<unsigned>(Zeichen) << std::dec;
        }
    }
    Text << '"';
    return Text.str();
}

// The HLW points of each rule as a named array, each distinct list once.
std::string HlwListen(const std::vector<TEintrag>& Eintraege,
                      std::map<std::vector<std::int32_t>, std::string>& Namen) {
    std::ostringstream Text;
    for (const TEintrag& Eintrag : Eintraege) {
        // A rule without points gets no array, since C++ has no arrays of length zero;
        // QuelltextErzeugen writes {} for it.
        if (Eintrag.Hlw.empty() || Namen.contains(Eintrag.Hlw)) {
            continue;
        }
        // The number is the count of lists named so far, so it has to be taken before the new
        // entry is added. The first list, say 0 and 20000, becomes "constexpr std::int32_t Hlw0[]
        // = {0, 20000};".
        const std::string Name = "Hlw" + std::to_string(Namen.size());
        Namen.emplace(Eintrag.Hlw, Name);
        Text << "constexpr std::int32_t " << Name << "[] = {";
        for (std::size_t Index = 0; Index < Eintrag.Hlw.size(); ++Index) {
            Text << (Index > 0 ? ", " : "") << Eintrag.Hlw[Index];
        }
        Text << "};\n";
    }
    return Text.str();
}

// HlwListen both returns the array definitions and fills Hlw with their names. It therefore has to
// run before the loop, whose Hlw.at then finds every list that is not empty. The arrays also have
// to precede Regeln in the generated source, which refers to them.
std::string QuelltextErzeugen(const std::vector<TEintrag>& Eintraege) {
    std::map<std::vector<std::int32_t>, std::string> Hlw;
    std::ostringstream Text;
    Text << "// Generated by tessaro_mehrkampf_erzeugen from table/mehrkampf-regeln.csv; do not "
            "edit.\n"
            "#include \"table/Mehrkampf.h\"\n\n"
            "namespace RSTabelle {\n\nnamespace {\n\n"
         << HlwListen(Eintraege, Hlw) << "\nconstexpr TMehrkampfRegel Regeln[] = {\n";
    for (const TEintrag& Eintrag : Eintraege) {
        // The values are positional and must follow the member order of TMehrkampfRegel. A rule
        // may come out as {2020, true, u"M", 5, 2, 3, Hlw0, true}.
        Text << "    {" << Eintrag.Jahr << ", " << (Eintrag.Einzel ? "true" : "false") << ", "
             << Literal(Eintrag.Altersklasse) << ", " << Eintrag.Anzahl << ", "
             << Eintrag.MindestStarts << ", " << Eintrag.HoechstStarts << ", "
             << (Eintrag.Hlw.empty() ? "{}" : Hlw.at(Eintrag.Hlw)) << ", "
             << (Eintrag.HlwInSumme ? "true" : "false") << "},\n";
    }
    Text << "};\n\n} // namespace\n\n"
            "std::span<const TMehrkampfRegel> EingebauteMehrkampfRegeln() { return Regeln; }\n\n"
            "} // namespace RSTabelle\n";
    return Text.str();
}

} // namespace

// The lambda is the whole conversion, from CSV text to C++ source. Nothing is returned until every
// record has been read, so a faulty one yields an exception with its line and no partial source.
int main(int argc, char* argv[]) {
    return RSTabelle::QuelltextWerkzeug(
        {argv, static_cast<std::size_t>(argc)},
        "tessaro_mehrkampf_erzeugen <mehrkampf-regeln.csv> <ausgabe.cpp>",
        [](const std::string& Quelle) { return QuelltextErzeugen(EintraegeLesen(Quelle)); });
}
