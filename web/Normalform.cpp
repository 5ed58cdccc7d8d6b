// Unicode normalisation in the web module: the browser's own data (String.prototype.normalize
// and toLowerCase), since Debian's utf8proc is not built for WebAssembly. Names compare as in the
// native programs, which use utf8proc.
#include "ranking/Normalform.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <string>

namespace {

// NUL-terminated UTF-8 in, UTF-8 from malloc out.
EM_JS(char*, NormalformImBrowser, (const char* Text, int Klein), {
    let Ergebnis = UTF8ToString(Text).normalize('NFC');
    if (Klein) {
        Ergebnis = Ergebnis.toLowerCase().normalize('NFC');
    }
    const Laenge = lengthBytesUTF8(Ergebnis) + 1;
    const Zeiger = _malloc(Laenge);
    stringToUTF8(Ergebnis, Zeiger, Laenge);
    return Zeiger;
});

std::string Normalform(std::string_view Utf8, bool Klein) {
    const std::string Text(Utf8);
    const std::unique_ptr<char, decltype(&std::free)> Ergebnis(
        NormalformImBrowser(Text.c_str(), Klein ? 1 : 0), &std::free);
    return Ergebnis.get();
}

} // namespace

namespace RSRangliste {

std::string NormalformC(std::string_view Utf8) {
    return Normalform(Utf8, false);
}

std::string KleinNormalformC(std::string_view Utf8) {
    return Normalform(Utf8, true);
}

} // namespace RSRangliste
