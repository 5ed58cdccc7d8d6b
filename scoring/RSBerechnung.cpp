#include "scoring/RSBerechnung.h"

#include "scoring/Ascii.h"

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace RSBerechnung {

namespace {

// Exactly 64 significand bits with round-to-nearest-even on every operation, the same on every
// compiler; long double is not, so it is never used here.
using Erweitert = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

// Extreme inputs (callers such as the command-line tool pass arbitrary values) must not overflow:
// every sum is formed in 64 bits and saturated to the 32-bit range.
std::int32_t Saettigen(std::int64_t Wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        Wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

struct TQuadratischerBereich {
    Erweitert k2;
    Erweitert k1;
    Erweitert k0;
};

struct TLinearerBereich {
    Erweitert k;
    Erweitert k0;
};

// The fractions are the extended values nearest to them, which one correctly rounded division
// yields.
Erweitert Bruch(int Zaehler, int Nenner) {
    return Erweitert(Zaehler) / Erweitert(Nenner);
}

const TQuadratischerBereich& Methode1Quadratisch() {
    static const TQuadratischerBereich Bereich{Erweitert(467), Erweitert(2001), Erweitert(2534)};
    return Bereich;
}

const TLinearerBereich& Methode1Linear() {
    static const TLinearerBereich Bereich{Bruch(400, 3), Bruch(2000, 3)};
    return Bereich;
}

const TQuadratischerBereich& Methode4Quadratisch() {
    static const TQuadratischerBereich Bereich{Bruch(1672, 3), Erweitert(2472), Bruch(8744, 3)};
    return Bereich;
}

const TLinearerBereich& Methode4ErsteStufe() {
    static const TLinearerBereich Bereich{Erweitert(240), Erweitert(680)};
    return Bereich;
}

const TLinearerBereich& Methode4ZweiteStufe() {
    static const TLinearerBereich Bereich{Erweitert(160), Erweitert(480)};
    return Bereich;
}

// The order of the operations is part of the result: each one rounds, and so does the final
// conversion to double (to nearest, ties to even).
double BereichswertQuadratisch(std::int32_t V1, std::int32_t Zeit,
                               const TQuadratischerBereich& Bereich) {
    const Erweitert r = Erweitert(Zeit) / Erweitert(V1);
    const Erweitert s = r * r;
    const Erweitert a = s * Bereich.k2;
    const Erweitert b = r * Bereich.k1;
    const Erweitert e = (a - b) + Bereich.k0;
    return static_cast<double>(e);
}

double BereichswertLinear(std::int32_t V1, std::int32_t Zeit, const TLinearerBereich& Bereich) {
    const Erweitert r = Erweitert(Zeit) / Erweitert(V1);
    const Erweitert a = r * Bereich.k;
    const Erweitert e = Bereich.k0 - a;
    return static_cast<double>(e);
}

// V1 = 0 puts every time, negative ones included, into the last region: nothing is divided.
double BereichswertMethode1(std::int32_t V1, std::int32_t Zeit) {
    const std::int64_t T = Zeit;
    const std::int64_t V = V1;
    if (V1 == 0) {
        return 0.0;
    }
    if (T < 2 * V) {
        return BereichswertQuadratisch(V1, Zeit, Methode1Quadratisch());
    }
    if (T < 5 * V) {
        return BereichswertLinear(V1, Zeit, Methode1Linear());
    }
    return 0.0;
}

// T < 2.5 V1 is compared as 2 T < 5 V1, which is exact; V1 = 0 divides nothing, as in method 1.
double BereichswertMethode4(std::int32_t V1, std::int32_t Zeit) {
    const std::int64_t T = Zeit;
    const std::int64_t V = V1;
    if (V1 == 0) {
        return 0.0;
    }
    if (T < 2 * V) {
        return BereichswertQuadratisch(V1, Zeit, Methode4Quadratisch());
    }
    if (2 * T < 5 * V) {
        return BereichswertLinear(V1, Zeit, Methode4ErsteStufe());
    }
    if (T < 3 * V) {
        return BereichswertLinear(V1, Zeit, Methode4ZweiteStufe());
    }
    return 0.0;
}

// 100 * e rounded to the nearest integer, ties to even, without any intermediate rounding.
// e = m * 2^(x - 53) with the integer |m| < 2^53, so 100 * m < 2^60 is exact in 64 bits and the
// rounding is one integer shift. Values beyond 2^53 saturate; they lie far outside 32 bits anyway.
std::int64_t HundertfachGerundet(double e) {
    constexpr int Mantissenbits = std::numeric_limits<double>::digits;
    constexpr std::int64_t Grenze = std::int64_t{1} << 62;
    int Exponent = 0;
    const double Mantisse = std::frexp(e, &Exponent);
    if (Exponent > Mantissenbits) {
        return e < 0 ? -Grenze : Grenze;
    }
    const std::int64_t Hundertfach =
        100 * static_cast<std::int64_t>(std::ldexp(Mantisse, Mantissenbits));
    const int Verschiebung = Mantissenbits - Exponent;
    if (Verschiebung == 0) {
        return Hundertfach;
    }
    if (Verschiebung >= 62) {
        return 0; // |100 e| < 2^60 / 2^62, below one half.
    }
    const std::int64_t Einheit = std::int64_t{1} << Verschiebung;
    const std::int64_t Abgerundet = Hundertfach >> Verschiebung; // floor, also for negatives
    const std::int64_t Rest = Hundertfach - Abgerundet * Einheit;
    const std::int64_t Haelfte = Einheit / 2;
    const bool Aufrunden = Rest > Haelfte || (Rest == Haelfte && (Abgerundet & 1) != 0);
    return Aufrunden ? Abgerundet + 1 : Abgerundet;
}

std::int32_t PunkteAusBereichswert(double e, std::int32_t P) {
    return Saettigen(HundertfachGerundet(e) - P);
}

std::int64_t Ziffernwert(char16_t Zeichen) {
    return std::int64_t{Zeichen} - 48;
}

std::string ZeitTextOhneVorzeichen(std::int64_t ZeitHun, bool MitHundertsteln) {
    const std::int64_t Minuten = ZeitHun / 6000;
    const std::int64_t Sekunden = ZeitHun % 6000 / 100;
    const std::int64_t Zehntel = ZeitHun % 100 / 10;
    const std::int64_t Hundertstel = ZeitHun % 10;
    std::string Text = std::to_string(Minuten) + ':';
    if (Sekunden < 10) {
        Text += '0';
    }
    Text += std::to_string(Sekunden) + ',' + std::to_string(Zehntel);
    if (MitHundertsteln) {
        Text += std::to_string(Hundertstel);
    }
    return Text;
}

} // namespace

std::int32_t StrToZeitHun(std::u16string Zeit) {
    std::int64_t Wert = 0;
    if (Zeit.find(u':') == 2) {
        Wert = Ziffernwert(Zeit[0]) * 60000;
        Zeit.erase(0, 1);
    }
    // Too short to hold a time reads as 0. Checked after the tens of minutes are dropped, so a
    // six-character text with two minute digits, which has no tenths position left, reads as 0 too
    // instead of reading past its end.
    if (Zeit.size() <= 5) {
        return 0;
    }
    Wert += Ziffernwert(Zeit[0]) * 6000 + Ziffernwert(Zeit[2]) * 1000 + Ziffernwert(Zeit[3]) * 100 +
            Ziffernwert(Zeit[5]) * 10;
    if (Zeit.size() >= 7) {
        Wert += Ziffernwert(Zeit[6]);
    }
    return Saettigen(Wert);
}

// A negative value is written as "-" followed by the text of its magnitude.
std::u16string ZeitHunToStr(std::int32_t ZeitHun, bool MitHundertsteln) {
    std::string Text;
    if (ZeitHun < 0) {
        Text = '-';
    }
    Text.append(ZeitTextOhneVorzeichen(std::abs(std::int64_t{ZeitHun}), MitHundertsteln));
    return AlsUtf16(Text);
}

std::int32_t PunkteOhneFormelHun() {
    return 0;
}

std::int32_t PunkteQuadratischLinearHun(std::int32_t V1, std::int32_t Zeit, std::int32_t P) {
    return PunkteAusBereichswert(BereichswertMethode1(V1, Zeit), P);
}

// A step below one hundredth (V2 from 1 to 9, or negative) means no stepping.
std::int32_t PunkteLinearHun(std::int32_t V1, std::int32_t V2, std::int32_t Zeit, std::int32_t P) {
    std::int64_t T = Zeit;
    const std::int64_t Schritt = V2 / 10;
    if (Schritt > 0) {
        T -= T % Schritt;
    }
    return Saettigen(V1 - 10 * T - P);
}

std::int32_t PunkteNachPlatzHun(std::int32_t V1, std::int32_t Platz, std::int32_t P) {
    return Saettigen(V1 - 100 * (std::int64_t{Platz} - 1) - P);
}

std::int32_t PunkteQuadratischLinearGestuftHun(std::int32_t V1, std::int32_t Zeit, std::int32_t P) {
    return PunkteAusBereichswert(BereichswertMethode4(V1, Zeit), P);
}

} // namespace RSBerechnung
