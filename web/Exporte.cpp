// The functions that JavaScript calls (modul.js): texts in as UTF-8, a result list as its bytes,
// one JSON text out, and for a call that writes a file its bytes beside it; the points and time
// texts take whole numbers and give the text itself. Each answer stays valid until the next call;
// JavaScript reads it at once.
#include "json/JsonSchreiber.h"
#include "ranking/Textausgabe.h"
#include "web/Rechner.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <exception>
#include <optional>
#include <string>

namespace {

RSWeb::TRechner Rechner;
std::string Antwort;
std::string Datei;
std::string Zahltext; // the answer of the points and time texts

// Nothing may unwind into JavaScript: whatever is thrown becomes an error object.
template <typename TAufruf> const char* Antworten(TAufruf Aufruf) {
    Antwort.clear();
    Datei.clear();
    try {
        RSJson::TJsonSchreiber Json(Antwort);
        Aufruf(Json);
    } catch (const std::exception& Grund) {
        Antwort.clear();
        Datei.clear();
        RSJson::TJsonSchreiber Json(Antwort);
        RSWeb::Fehler(Json, "", std::string("Interner Fehler: ") + Grund.what());
    }
    return Antwort.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tessaro_laden(const std::uint8_t* Paket, std::size_t Laenge) {
    return Antworten([&](RSJson::TJsonSchreiber& Json) { Rechner.Laden(Json, {Paket, Laenge}); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_disziplinen() {
    return Antworten([](RSJson::TJsonSchreiber& Json) { Rechner.Disziplinen(Json); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_auswahl() {
    return Antworten([](RSJson::TJsonSchreiber& Json) { Rechner.Auswahl(Json); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_gruppen() {
    return Antworten([](RSJson::TJsonSchreiber& Json) { Rechner.Gruppen(Json); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_punkte(const char* Disziplin, const char* Zeit,
                                                const char* Strafpunkte) {
    return Antworten(
        [&](RSJson::TJsonSchreiber& Json) { Rechner.Punkte(Json, Disziplin, Zeit, Strafpunkte); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_zeit(const char* Disziplin, const char* Punkte,
                                              const char* Strafpunkte) {
    return Antworten(
        [&](RSJson::TJsonSchreiber& Json) { Rechner.Zeit(Json, Disziplin, Punkte, Strafpunkte); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_mehrkampf(const char* Gruppe, const char* Geschlecht,
                                                   const char* Zeiten) {
    return Antworten(
        [&](RSJson::TJsonSchreiber& Json) { Rechner.Mehrkampf(Json, Gruppe, Geschlecht, Zeiten); });
}

// Bytes of the last answer, without the terminating zero.
EMSCRIPTEN_KEEPALIVE std::size_t tessaro_antwort_laenge() {
    return Antwort.size();
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_zeit_lesen(const char* Text) {
    return Antworten([&](RSJson::TJsonSchreiber& Json) { RSWeb::TRechner::ZeitLesen(Json, Text); });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_strafpunkte_lesen(const char* Text) {
    return Antworten(
        [&](RSJson::TJsonSchreiber& Json) { RSWeb::TRechner::StrafpunkteLesen(Json, Text); });
}

// Points as the window shows them, "1.234,56".
EMSCRIPTEN_KEEPALIVE const char* tessaro_punkte_text(std::int32_t Hundertstel) {
    Zahltext = RSRangliste::PunkteText(Hundertstel);
    return Zahltext.c_str();
}

// A target time, "1:15,30", or for one that no time reaches (Erreichbar 0) "nicht erreichbar".
EMSCRIPTEN_KEEPALIVE const char* tessaro_zeit_text(std::int32_t Hundertstel, int Erreichbar) {
    Zahltext =
        RSRangliste::ZielzeitText(Erreichbar != 0 ? std::optional(Hundertstel) : std::nullopt);
    return Zahltext.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_rangliste(const char* Liste, std::size_t Laenge,
                                                   const char* Optionen) {
    return Antworten([&](RSJson::TJsonSchreiber& Json) {
        Rechner.Rangliste(Json, Datei, {Liste, Laenge}, Optionen);
    });
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_wertung(const char* Liste, std::size_t Laenge) {
    return Antworten([&](RSJson::TJsonSchreiber& Json) {
        Rechner.Wertung(Json, Datei, {Liste, Laenge});
    });
}

// The file the last call wrote; empty when it wrote none.
EMSCRIPTEN_KEEPALIVE const char* tessaro_datei() {
    return Datei.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t tessaro_datei_laenge() {
    return Datei.size();
}
}
