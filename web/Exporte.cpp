// The functions that JavaScript calls (modul.js): texts in as UTF-8, one JSON text out. The answer
// stays valid until the next call; JavaScript reads it at once.
#include "web/JsonText.h"
#include "web/Rechner.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <exception>
#include <string>

namespace {

RSWeb::TRechner Rechner;
std::string Antwort;

// Nothing may unwind into JavaScript: whatever is thrown becomes an error object.
template <typename TAufruf> const char* Antworten(TAufruf Aufruf) {
    Antwort.clear();
    try {
        RSWeb::JsonAnhaengen(Aufruf(), Antwort);
    } catch (const std::exception& Grund) {
        Antwort.clear();
        RSWeb::JsonAnhaengen(RSWeb::Fehler("", std::string("Interner Fehler: ") + Grund.what()),
                             Antwort);
    }
    return Antwort.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tessaro_laden(const std::uint8_t* Paket, std::size_t Laenge) {
    return Antworten([&] { return Rechner.Laden({Paket, Laenge}); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_disziplinen() {
    return Antworten([] { return Rechner.Disziplinen(); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_punkte(const char* Disziplin, const char* Zeit,
                                                const char* Strafpunkte) {
    return Antworten([&] { return Rechner.Punkte(Disziplin, Zeit, Strafpunkte); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_zeit(const char* Disziplin, const char* Punkte,
                                              const char* Strafpunkte) {
    return Antworten([&] { return Rechner.Zeit(Disziplin, Punkte, Strafpunkte); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_mehrkampf(const char* Gruppe, const char* Geschlecht,
                                                   const char* Zeiten) {
    return Antworten([&] { return Rechner.Mehrkampf(Gruppe, Geschlecht, Zeiten); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_zeit_lesen(const char* Text) {
    return Antworten([&] { return RSWeb::TRechner::ZeitLesen(Text); });
}
}
