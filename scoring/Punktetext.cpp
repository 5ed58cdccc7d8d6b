#include "cli/Zahlformat.h"

#include <charconv>
#include <cstdlib>

namespace RSKommandozeile {

namespace {

std::string ZifferngruppenText(std::int64_t Ganze, bool Gruppieren) {
    std::string Ziffern = std::to_string(Ganze);
    if (!Gruppieren) {
        return Ziffern;
    }
    std::string Text;
    for (std::size_t Index = 0; Index < Ziffern.size(); ++Index) {
        if (Index > 0 && (Ziffern.size() - Index) % 3 == 0) {
            Text += '.';
        }
        Text += Ziffern[Index];
    }
    return Text;
}

// 64-bit so that the smallest 32-bit value has a positive magnitude.
std::string HundertstelText(std::int32_t Hundertstel, char Dezimalzeichen, bool Gruppieren) {
    const std::int64_t Betrag = std::llabs(static_cast<std::int64_t>(Hundertstel));
    const std::int64_t Rest = Betrag % 100;
    std::string Text = Hundertstel < 0 ? "-" : "";
    Text += ZifferngruppenText(Betrag / 100, Gruppieren);
    Text += Dezimalzeichen;
    Text += static_cast<char>('0' + Rest / 10);
    Text += static_cast<char>('0' + Rest % 10);
    return Text;
}

bool NurZiffern(std::string_view Text) {
    return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::string PunkteText(std::int32_t Hundertstel) {
    return HundertstelText(Hundertstel, ',', true);
}

std::string DezimalText(std::int32_t Hundertstel, char Dezimalzeichen) {
    return HundertstelText(Hundertstel, Dezimalzeichen, false);
}

std::optional<std::int32_t> PunkteLesen(std::string_view Text) {
    const std::size_t Komma = Text.find_first_of(",.");
    const std::string_view Ganze = Text.substr(0, Komma);
    const std::string_view Bruch =
        Komma == std::string_view::npos ? std::string_view{} : Text.substr(Komma + 1);
    if (!NurZiffern(Ganze) || Ganze.size() > 8 || Bruch.size() > 2 ||
        (Komma != std::string_view::npos && !NurZiffern(Bruch))) {
        return std::nullopt;
    }
    std::int64_t Wert = 0;
    for (const char Ziffer : Ganze) {
        Wert = Wert * 10 + (Ziffer - '0');
    }
    Wert *= 100;
    if (!Bruch.empty()) {
        Wert += std::int64_t{Bruch[0] - '0'} * 10;
    }
    if (Bruch.size() == 2) {
        Wert += Bruch[1] - '0';
    }
    if (Wert > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Wert);
}

std::optional<std::int32_t> GanzzahlLesen(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+') {
        Text.remove_prefix(1);
        if (!Text.empty() && Text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Text.empty() || Fehler != std::errc{} || Ende != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return Wert;
}

} // namespace RSKommandozeile
