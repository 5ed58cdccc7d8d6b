// Build step: writes the C++ source of the Unicode tables (ranking/Unicodedaten.h) from utf8proc,
// the library that the native programs fold names with, so that a build without it (the web
// module) reads the same data. Composition pairs are found by asking utf8proc to compose; a
// composite whose pair it does not reveal stops the build.
// Usage: tessaro_normalform_erzeugen <Unicodedaten.cpp>
#include "table/werkzeug/Werkzeug.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utf8proc.h>
#include <vector>

namespace {

using TFolge = std::vector<utf8proc_int32_t>;

constexpr utf8proc_int32_t Hoechster = 0x10FFFF;
// Shared by decomposing and composing. Together with UTF8PROC_COMPOSE it gives normal form C,
// which leaves certain characters decomposed; those get a decomposition entry but no pair.
constexpr utf8proc_option_t Stabil = UTF8PROC_STABLE;

bool IstSurrogat(utf8proc_int32_t Codepunkt) {
    return Codepunkt >= 0xD800 && Codepunkt <= 0xDFFF;
}

// Their decomposition is arithmetic, the tables leave them out.
bool IstHangulSilbe(utf8proc_int32_t Codepunkt) {
    return Codepunkt >= 0xAC00 && Codepunkt <= 0xD7A3;
}

// The canonical decomposition of one code point, in canonical order.
TFolge Zerlegt(utf8proc_int32_t Codepunkt) {
    // Four bytes are the longest UTF-8 form of a code point.
    utf8proc_uint8_t Utf8[4];
    const utf8proc_ssize_t Bytes = utf8proc_encode_char(Codepunkt, Utf8);
    TFolge Folge(4);
    // Takes two rounds at most: when the buffer is too small, utf8proc returns the length it
    // needs. A result of 5 would enlarge the buffer from 4 to 5 and repeat the call, because the
    // first one did not deliver a complete sequence.
    for (;;) {
        const utf8proc_ssize_t Anzahl = utf8proc_decompose(
            Utf8, Bytes, Folge.data(), static_cast<utf8proc_ssize_t>(Folge.size()),
            static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | Stabil));
        if (Anzahl < 0) {
            throw std::runtime_error("utf8proc zerlegt U+" + std::to_string(Codepunkt) +
                                     " nicht: " + utf8proc_errmsg(Anzahl));
        }
        const auto Laenge = static_cast<std::size_t>(Anzahl);
        const bool Reichte = Laenge <= Folge.size();
        Folge.resize(Laenge);
        if (Reichte) {
            return Folge;
        }
    }
}

// The sequence composed as normal form C composes it.
TFolge Zusammengesetzt(TFolge Folge) {
    // utf8proc works in place and returns the new length, which is why the sequence is taken by
    // value and cut afterwards.
    const utf8proc_ssize_t Anzahl =
        utf8proc_normalize_utf32(Folge.data(), static_cast<utf8proc_ssize_t>(Folge.size()),
                                 static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | Stabil));
    if (Anzahl < 0) {
        throw std::runtime_error(std::string("utf8proc setzt nicht zusammen: ") +
                                 utf8proc_errmsg(Anzahl));
    }
    Folge.resize(static_cast<std::size_t>(Anzahl));
    return Folge;
}

// The tables while they grow. Folgen holds all decompositions one after another, and Folgenlaenge
// is the number of code points in it so far, thus the start of the next one. Paare stays
// unformatted because it must be sorted first.
struct TDaten {
    std::ostringstream Klassen;
    std::ostringstream Klein;
    std::ostringstream Zerlegungen;
    std::ostringstream Folgen;
    std::size_t Folgenlaenge = 0;
    std::vector<std::array<utf8proc_int32_t, 3>> Paare; // first, second, composite
};

std::string Hex(utf8proc_int32_t Wert) {
    std::ostringstream Text;
    Text << "0x" << std::hex << std::uppercase << Wert;
    return Text.str();
}

// Runs of neighbouring code points with the same class other than 0.
void KlassenSchreiben(TDaten& Daten) {
    // Each round handles one whole run and goes on behind it. Runs of class 0 are walked through
    // too, but not written.
    for (utf8proc_int32_t Codepunkt = 0; Codepunkt <= Hoechster;) {
        const utf8proc_propval_t Klasse = utf8proc_get_property(Codepunkt)->combining_class;
        utf8proc_int32_t Bis = Codepunkt;
        // The limit is tested first, so that no code point above Hoechster is looked up.
        while (Bis < Hoechster && utf8proc_get_property(Bis + 1)->combining_class == Klasse) {
            ++Bis;
        }
        if (Klasse != 0) {
            Daten.Klassen << "    {" << Hex(Codepunkt) << ", " << Hex(Bis) << ", " << Klasse
                          << "},\n";
        }
        Codepunkt = Bis + 1;
    }
}

// Runs with one distance from code point to lower case and one step (A–Z, or Ā ā Ă ă …).
void KleinSchreiben(TDaten& Daten) {
    struct TPaar {
        utf8proc_int32_t Codepunkt;
        utf8proc_int32_t Abstand;
    };
    std::vector<TPaar> Paare;
    for (utf8proc_int32_t Codepunkt = 0; Codepunkt <= Hoechster; ++Codepunkt) {
        // Only code points that change are kept, so neighbours in Paare may lie far apart in
        // Unicode. The distance is signed: U+1E9E becomes U+00DF, a distance of -7615.
        if (const utf8proc_int32_t Klein = utf8proc_tolower(Codepunkt); Klein != Codepunkt) {
            Paare.push_back({Codepunkt, Klein - Codepunkt});
        }
    }
    for (std::size_t Anfang = 0; Anfang < Paare.size();) {
        std::size_t Ende = Anfang + 1;
        utf8proc_int32_t Schritt = 1;
        // The second pair sets the step, 1 or 2. A–Z becomes {0x41, 0x5A, 1, 32}; Ā, Ă and so on
        // become {0x100, 0x12E, 2, 1}, ending before U+0130, whose distance differs. If the next
        // pair is further off or has another distance, the entry covers one code point, with step
        // 1.
        if (Ende < Paare.size() && Paare[Ende].Abstand == Paare[Anfang].Abstand &&
            Paare[Ende].Codepunkt - Paare[Anfang].Codepunkt <= 2) {
            Schritt = Paare[Ende].Codepunkt - Paare[Anfang].Codepunkt;
            // Starts again at the second pair, which meets the condition by the choice of Schritt,
            // so Ende finishes one past the run.
            while (Ende < Paare.size() && Paare[Ende].Abstand == Paare[Anfang].Abstand &&
                   Paare[Ende].Codepunkt == Paare[Ende - 1].Codepunkt + Schritt) {
                ++Ende;
            }
        }
        Daten.Klein << "    {" << Hex(Paare[Anfang].Codepunkt) << ", "
                    << Hex(Paare[Ende - 1].Codepunkt) << ", " << Schritt << ", "
                    << Paare[Anfang].Abstand << "},\n";
        Anfang = Ende;
    }
}

// The pair that utf8proc composes to Codepunkt: one code point of its decomposition is the
// second, the rest composed the first.
void PaarFinden(TDaten& Daten, utf8proc_int32_t Codepunkt, const TFolge& Zerlegung) {
    // Needs at least two code points, which the caller ensures. For U+1E69 the decomposition is
    // 0x73, 0x323, 0x307: without the last one the rest composes to U+1E63, and that with 0x307
    // gives U+1E69 again, so the pair is {0x1E63, 0x307, 0x1E69}.
    for (std::size_t Stelle = Zerlegung.size() - 1; Stelle > 0; --Stelle) {
        TFolge Rest = Zerlegung;
        Rest.erase(Rest.begin() + static_cast<std::ptrdiff_t>(Stelle));
        const TFolge Erster = Zusammengesetzt(Rest);
        // The rest must have become a single code point, as a pair has room for one only, and
        // composing the pair must lead back to Codepunkt.
        if (Erster.size() == 1 &&
            Zusammengesetzt({Erster.front(), Zerlegung[Stelle]}) == TFolge{Codepunkt}) {
            Daten.Paare.push_back({Erster.front(), Zerlegung[Stelle], Codepunkt});
            return;
        }
    }
    throw std::runtime_error("Kein Paar für U+" + Hex(Codepunkt) + " gefunden");
}

void ZerlegungenSchreiben(TDaten& Daten) {
    for (utf8proc_int32_t Codepunkt = 0; Codepunkt <= Hoechster; ++Codepunkt) {
        // Surrogates have no valid UTF-8 form, so Zerlegt would throw on them.
        if (IstSurrogat(Codepunkt) || IstHangulSilbe(Codepunkt)) {
            continue;
        }
        const TFolge Zerlegung = Zerlegt(Codepunkt);
        if (Zerlegung == TFolge{Codepunkt}) {
            continue;
        }
        // The start is written before Folgenlaenge advances. U+00C0, the first to decompose, gets
        // {0xC0, 0, 2}, and U+00C1 then gets {0xC1, 2, 2}.
        Daten.Zerlegungen << "    {" << Hex(Codepunkt) << ", " << Daten.Folgenlaenge << ", "
                          << Zerlegung.size() << "},\n";
        Daten.Folgen << "   ";
        for (const utf8proc_int32_t Teil : Zerlegung) {
            Daten.Folgen << ' ' << Hex(Teil) << ',';
        }
        Daten.Folgen << '\n';
        Daten.Folgenlaenge += Zerlegung.size();
        // Some decompositions do not lead back: U+2126 becomes the single U+03A9, and U+212B
        // recomposes to U+00C5. They are written for decomposing but yield no pair.
        if (Zerlegung.size() > 1 && Zusammengesetzt(Zerlegung) == TFolge{Codepunkt}) {
            PaarFinden(Daten, Codepunkt, Zerlegung);
        }
    }
    // Compares the total length, which no start exceeds, so one check at the end covers every
    // entry.
    if (Daten.Folgenlaenge > UINT16_MAX) {
        throw std::runtime_error("Die Zerlegungen passen nicht in 16 Bit Anfang");
    }
}

// Sorted for the search by first and second.
std::string PaareText(std::vector<std::array<utf8proc_int32_t, 3>> Paare) {
    // Arrays compare element by element, so the first code point decides, then the second. The
    // parameter is a copy; the caller's list keeps its order.
    std::sort(Paare.begin(), Paare.end());
    std::ostringstream Text;
    for (const auto& [Erster, Zweiter, Ergebnis] : Paare) {
        Text << "    {" << Hex(Erster) << ", " << Hex(Zweiter) << ", " << Hex(Ergebnis) << "},\n";
    }
    return Text.str();
}

std::string Quelltext() {
    TDaten Daten;
    // All three must run before the text is put together, as it copies what they have collected;
    // the pairs come from ZerlegungenSchreiben.
    KlassenSchreiben(Daten);
    KleinSchreiben(Daten);
    ZerlegungenSchreiben(Daten);
    std::ostringstream Text;
    // The entries are brace-initialised, so the order of values written for each table must match
    // the fields of its type in ranking/Unicodedaten.h.
    Text << "// Generated by tessaro_normalform_erzeugen from utf8proc " << utf8proc_version()
         << " (Unicode " << utf8proc_unicode_version() << "); never edited.\n"
         << "#include \"ranking/Unicodedaten.h\"\n\n"
         << "namespace RSRangliste::Unicodedaten {\n\nnamespace {\n\n"
         << "constexpr TKlassenbereich KlassenbereicheDaten[] = {\n"
         << Daten.Klassen.str() << "};\n\n"
         << "constexpr TKleinbereich KleinbereicheDaten[] = {\n"
         << Daten.Klein.str() << "};\n\n"
         << "constexpr TZerlegung ZerlegungenDaten[] = {\n"
         << Daten.Zerlegungen.str() << "};\n\n"
         << "constexpr char32_t ZerlegungsfolgenDaten[] = {\n"
         << Daten.Folgen.str() << "};\n\n"
         << "constexpr TZusammensetzung ZusammensetzungenDaten[] = {\n"
         << PaareText(Daten.Paare) << "};\n\n"
         << "} // namespace\n\n"
         << "const std::span<const TKlassenbereich> Klassenbereiche(KlassenbereicheDaten);\n"
         << "const std::span<const TKleinbereich> Kleinbereiche(KleinbereicheDaten);\n"
         << "const std::span<const TZerlegung> Zerlegungen(ZerlegungenDaten);\n"
         << "const std::span<const char32_t> Zerlegungsfolgen(ZerlegungsfolgenDaten);\n"
         << "const std::span<const TZusammensetzung> "
            "Zusammensetzungen(ZusammensetzungenDaten);\n\n"
         << "} // namespace RSRangliste::Unicodedaten\n";
    return Text.str();
}

} // namespace

int main(int Anzahl, char** Argumente) {
    if (Anzahl != 2) {
        std::cerr << "Aufruf: tessaro_normalform_erzeugen <Unicodedaten.cpp>\n";
        return 2;
    }
    try {
        // The source is complete before writing begins, so a failure in Quelltext leaves an
        // existing file as it was. Any exception ends in exit code 1, a wrong call in 2.
        RSTabelle::WerkzeugDateiSchreiben(Argumente[1], Quelltext());
    } catch (const std::exception& Fehler) {
        std::cerr << "tessaro_normalform_erzeugen: " << Fehler.what() << '\n';
        return 1;
    }
    return 0;
}
