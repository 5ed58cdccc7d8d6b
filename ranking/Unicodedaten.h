// The Unicode character data that normal form C and lower case need, as tables generated at build
// time from utf8proc (werkzeug/NormalformErzeugen.cpp), so that a build without utf8proc (the web
// module) folds names exactly as the native programs do. Hangul syllables are left out: they
// compose and decompose by arithmetic.
#pragma once

#include <cstdint>
#include <span>

namespace RSRangliste::Unicodedaten {

// Code points Von to Bis share the canonical combining class Klasse (never 0).
struct TKlassenbereich {
    char32_t Von;
    char32_t Bis;
    std::uint8_t Klasse;
};

// The simple lower case of Von, Von + Schritt, … up to Bis is each code point plus Abstand.
struct TKleinbereich {
    char32_t Von;
    char32_t Bis;
    std::uint8_t Schritt;
    std::int32_t Abstand;
};

// The canonical decomposition of Codepunkt, in canonical order: Laenge code points of
// Zerlegungsfolgen from Anfang.
struct TZerlegung {
    char32_t Codepunkt;
    std::uint16_t Anfang;
    std::uint8_t Laenge;
};

// Erster followed by Zweiter composes to Ergebnis in normal form C.
struct TZusammensetzung {
    char32_t Erster;
    char32_t Zweiter;
    char32_t Ergebnis;
};

// Each sorted by its first member (Zusammensetzungen by Erster, then Zweiter).
extern const std::span<const TKlassenbereich> Klassenbereiche;
extern const std::span<const TKleinbereich> Kleinbereiche;
extern const std::span<const TZerlegung> Zerlegungen;
extern const std::span<const char32_t> Zerlegungsfolgen;
extern const std::span<const TZusammensetzung> Zusammensetzungen;

} // namespace RSRangliste::Unicodedaten
