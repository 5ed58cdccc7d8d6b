/*
 * Normalises text through utf8proc, with lower case as an optional mapping that the library
 * applies to each code point before it decomposes and composes.
 */
#include "ranking/Normalform.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace RSRangliste {

namespace {

utf8proc_int32_t Klein(utf8proc_int32_t Codepunkt, void* /*Daten*/) {
    return utf8proc_tolower(Codepunkt);
}

std::string Abbilden(std::string_view Utf8, utf8proc_custom_func Zuordnung) {
    utf8proc_uint8_t* Ergebnis = nullptr;
    // Without UTF8PROC_NULLTERM the given length counts, so the view needs no terminating zero.
    const utf8proc_ssize_t Laenge = utf8proc_map_custom(
        reinterpret_cast<const utf8proc_uint8_t*>(Utf8.data()),
        static_cast<utf8proc_ssize_t>(Utf8.size()), &Ergebnis,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE), Zuordnung, nullptr);
    // The library allocates the result with malloc. Taking ownership before the length check frees
    // it on both returns, and free accepts the null pointer left by a failure.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> Freigabe(Ergebnis, &std::free);
    // Only invalid UTF-8 fails, which the readers never hand on; it compares as it is.
    if (Laenge < 0) {
        return std::string(Utf8);
    }
    return {reinterpret_cast<const char*>(Ergebnis), static_cast<std::size_t>(Laenge)};
}

} // namespace

std::string NormalformC(std::string_view Utf8) {
    return Abbilden(Utf8, nullptr);
}

std::string KleinNormalformC(std::string_view Utf8) {
    return Abbilden(Utf8, &Klein);
}

} // namespace RSRangliste
