/*
 * Maps a discipline's method number to a table row whose lambda fits one scoring formula to the
 * common five-argument signature and drops the arguments that formula ignores. PunkteBerechnungHun
 * fetches the row through MethodeZu and calls its function.
 */
#include "scoring/Methoden.h"

#include "scoring/RSBerechnung.h"

#include <array>
#include <cstddef>

namespace RSBerechnung {

namespace {

using TZahl = std::int32_t;

// Indexed by the method number.
constexpr std::array<TMethode, 5> Methoden{{
    {0, [](TZahl, TZahl, TZahl, TZahl, TZahl) { return PunkteOhneFormelHun(); }, u"", u"", false},
    {1,
     [](TZahl V1, TZahl, TZahl Zeit, TZahl, TZahl P) {
         return PunkteQuadratischLinearHun(V1, Zeit, P);
     },
     u"<quadratisch-lineare Berechnungsformel>", u"REC-Werte", true},
    {2,
     [](TZahl V1, TZahl V2, TZahl Zeit, TZahl, TZahl P) {
         return PunkteLinearHun(V1, V2, Zeit, P);
     },
     u"<lineare Berechnungsformel>", u"Idealpunktzahl", false},
    {3,
     [](TZahl V1, TZahl, TZahl, TZahl Platz, TZahl P) { return PunkteNachPlatzHun(V1, Platz, P); },
     u"", u"Maximalpunktzahl", false},
    {4,
     [](TZahl V1, TZahl, TZahl Zeit, TZahl, TZahl P) {
         return PunkteQuadratischLinearGestuftHun(V1, Zeit, P);
     },
     u"<Internationaler Deutschlandpokal>", u"REC-Werte", true},
}};

} // namespace

const TMethode* MethodeZu(std::int32_t Nummer) {
    // The sign is tested before the cast, because -1 would turn into a huge unsigned index.
    if (Nummer < 0 || static_cast<std::size_t>(Nummer) >= Methoden.size()) {
        return nullptr;
    }
    // Points into a constant with static storage, so callers may keep it.
    return &Methoden[static_cast<std::size_t>(Nummer)];
}

} // namespace RSBerechnung
