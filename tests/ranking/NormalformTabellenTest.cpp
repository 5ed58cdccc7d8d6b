// The tables that the web module folds names with (NormalformTabellen.h) against utf8proc, with
// which the native programs fold them (Normalform.h): every code point alone and decomposed (of
// the empty planes a sample), combining marks out of order, every Hangul syllable from its jamo,
// broken UTF-8, and the names whose folding differs between utf8proc and a browser's toLowerCase.
#include "ranking/NormalformTabellen.h"

#include "paket/Textkodierung.h"
#include "ranking/Normalform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utf8proc.h>
#include <utility>
#include <vector>

namespace {

using RSPaket::Utf32ZuUtf8;
using RSRangliste::KleinNormalformC;
using RSRangliste::NormalformAusTabellen;
using RSRangliste::NormalformC;

constexpr char32_t Hoechster = 0x10FFFF;

bool IstSurrogat(char32_t Codepunkt) {
    return Codepunkt >= 0xD800 && Codepunkt <= 0xDFFF;
}

// utf8proc's canonical decomposition of one code point.
std::string Zerlegt(char32_t Codepunkt) {
    const std::string Text = Utf32ZuUtf8(std::u32string(1, Codepunkt));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> Ergebnis(
        utf8proc_NFD(reinterpret_cast<const utf8proc_uint8_t*>(Text.c_str())), &std::free);
    return reinterpret_cast<const char*>(Ergebnis.get());
}

std::string Codepunkte(std::string_view Text) {
    std::string Liste;
    for (std::size_t Stelle = 0; Stelle < Text.size();) {
        const RSPaket::TUtf8Zeichen Zeichen = RSPaket::Utf8ZeichenLesen(Text, Stelle);
        char Hex[16];
        std::snprintf(Hex, sizeof Hex, "%sU+%04X", Liste.empty() ? "" : " ",
                      static_cast<unsigned>(Zeichen.Codepunkt));
        Liste += Hex;
        Stelle += Zeichen.Laenge;
    }
    return Liste;
}

// The texts on which the tables answer otherwise than utf8proc, the first few named.
class TAbweichungen {
public:
    void Pruefen(const std::string& Text) {
        if (NormalformAusTabellen(Text, false) != NormalformC(Text) ||
            NormalformAusTabellen(Text, true) != KleinNormalformC(Text)) {
            if (FGenannt.size() < 20) {
                FGenannt.push_back(Codepunkte(Text));
            }
            ++FAnzahl;
        }
    }
    [[nodiscard]] std::string Bericht() const {
        std::string Text = std::to_string(FAnzahl) + " Abweichungen";
        for (const std::string& Genannt : FGenannt) {
            Text += "\n  " + Genannt;
        }
        return Text;
    }
    [[nodiscard]] bool Keine() const { return FAnzahl == 0; }

private:
    std::vector<std::string> FGenannt;
    std::size_t FAnzahl = 0;
};

// Planes 4 to 13 hold no character; of them every 256th code point stands for the rest.
bool Unbelegt(char32_t Codepunkt) {
    return Codepunkt >= 0x40000 && Codepunkt <= 0xDFFFF && Codepunkt % 256 != 0;
}

TEST(NormalformTabellenTest, JederCodepunktAlleinUndZerlegtWieUtf8proc) {
    TAbweichungen Abweichungen;
    std::size_t Zerlegbare = 0;
    for (char32_t Codepunkt = 0; Codepunkt <= Hoechster; ++Codepunkt) {
        if (IstSurrogat(Codepunkt) || Unbelegt(Codepunkt)) {
            continue;
        }
        const std::string Text = Utf32ZuUtf8(std::u32string(1, Codepunkt));
        Abweichungen.Pruefen(Text);
        if (const std::string Zerlegung = Zerlegt(Codepunkt); Zerlegung != Text) {
            Abweichungen.Pruefen(Zerlegung);
            ++Zerlegbare;
        }
    }
    EXPECT_TRUE(Abweichungen.Keine()) << Abweichungen.Bericht();
    // Hangul syllables alone are 11,172 of them.
    EXPECT_GT(Zerlegbare, 13000U);
}

// Marks in an order that canonical ordering must change, marks of the same class whose order
// stays, and marks that block each other from composing; behind every character of the basic
// plane but the surrogates and the large blocks whose characters compose with nothing (CJK
// ideographs, Yi, private use) and the Hangul syllables, which HangulAusJamoWieUtf8proc takes.
TEST(NormalformTabellenTest, MarkenInJederFolgeHinterJedemZeichenWieUtf8proc) {
    const std::u32string Markenfolgen[] = {
        U"\u0301\u0323",       U"\u0323\u0301", U"\u0308\u0304", U"\u0304\u0308",
        U"\u031B\u0323\u0301", U"\u0345\u0313", U"\u0327\u0306", U"\u3099\u0301",
    };
    const std::pair<char32_t, char32_t> Ohne[] = {
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xD800, 0xF8FF}};
    TAbweichungen Abweichungen;
    for (char32_t Codepunkt = 0; Codepunkt <= 0xFFFF; ++Codepunkt) {
        if (std::any_of(std::begin(Ohne), std::end(Ohne), [Codepunkt](const auto& Bereich) {
                return Codepunkt >= Bereich.first && Codepunkt <= Bereich.second;
            })) {
            continue;
        }
        for (const std::u32string& Marken : Markenfolgen) {
            Abweichungen.Pruefen(Utf32ZuUtf8(Codepunkt + Marken));
        }
    }
    EXPECT_TRUE(Abweichungen.Keine()) << Abweichungen.Bericht();
}

// Leading consonant and vowel compose to a syllable, which takes a trailing consonant; the
// neighbours of each jamo range must stay apart.
TEST(NormalformTabellenTest, HangulAusJamoWieUtf8proc) {
    TAbweichungen Abweichungen;
    for (char32_t Anlaut = 0x10FF; Anlaut <= 0x1113; ++Anlaut) {
        for (char32_t Inlaut = 0x1160; Inlaut <= 0x1176; ++Inlaut) {
            for (char32_t Auslaut = 0x11A6; Auslaut <= 0x11C3; ++Auslaut) {
                Abweichungen.Pruefen(Utf32ZuUtf8(std::u32string{Anlaut, Inlaut, Auslaut}));
            }
        }
    }
    for (char32_t Silbe = 0xABFF; Silbe <= 0xD7A4; ++Silbe) {
        Abweichungen.Pruefen(Utf32ZuUtf8(std::u32string{Silbe, 0x11A7}));
        Abweichungen.Pruefen(Utf32ZuUtf8(std::u32string{Silbe, 0x11A8}));
        Abweichungen.Pruefen(Utf32ZuUtf8(std::u32string{Silbe, 0x11C2}));
    }
    EXPECT_TRUE(Abweichungen.Keine()) << Abweichungen.Bericht();
}

TEST(NormalformTabellenTest, UngueltigesUtf8BleibtWieEsIst) {
    const std::string Faelle[] = {
        "\xC3",                 // cut off
        "a\xFF!",               // no lead byte
        "\xC0\xAF",             // overlong
        "\xE0\x80\xAF",         // overlong
        "\xED\xA0\x80",         // surrogate
        "\xF4\x90\x80\x80",     // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80", // five bytes
        "\xC3\x84\x80",         // a continuation byte too many
        "A\xCC\x88\xC3",        // composable, then cut off
    };
    for (const std::string& Text : Faelle) {
        EXPECT_EQ(NormalformAusTabellen(Text, false), Text) << Codepunkte(Text);
        EXPECT_EQ(NormalformAusTabellen(Text, true), Text) << Codepunkte(Text);
        EXPECT_EQ(NormalformC(Text), Text) << Codepunkte(Text);
        EXPECT_EQ(KleinNormalformC(Text), Text) << Codepunkte(Text);
    }
}

// Unicode's simple case mapping of each character, as utf8proc has it: İ becomes i (a browser's
// toLowerCase writes i and a combining dot), a final capital sigma σ (a browser writes ς), ẞ ß;
// ı and ß have no other case.
TEST(NormalformTabellenTest, NamenInKleinschreibungNachUnicodesEinfacherZuordnung) {
    struct TFall {
        std::string Name;
        std::string Klein;
    };
    const TFall Faelle[] = {
        {"İLKAY", "ilkay"},
        {"ıLKAY", "ılkay"},
        {"ΟΔΟΣ", "οδοσ"},
        {"οδος", "οδος"},
        {"STRAẞE", "straße"},
        {"Straße", "straße"},
        {"MU\xCC\x88LLER", "müller"},
        {"A\xCC\x8Angström", "ångström"},
        {"\xE2\x84\xAB", "å"}, // ANGSTROM SIGN
    };
    for (const TFall& Fall : Faelle) {
        EXPECT_EQ(NormalformAusTabellen(Fall.Name, true), Fall.Klein) << Fall.Name;
        EXPECT_EQ(KleinNormalformC(Fall.Name), Fall.Klein) << Fall.Name;
    }
}

} // namespace
