#include "cli/DruckModul.h"

#include "cli/Fehler.h"
#include "cli/Programmpfad.h"
#include "paket/Zeichen.h"
#include "ranking/druck/PdfModul.h"

#include <array>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace RSKommandozeile {

namespace {

// The module lies at the same place relative to the executable in the build folder and where
// it is installed (TESSARO_DRUCK_MODUL, e.g. "../x86_64-linux-gnu/tessaro/tessaro-druck.so").
std::filesystem::path ModulPfad() {
    const std::filesystem::path Programm = EchterProgrammpfad();
    if (Programm.empty()) {
        throw TEingabeFehler("PDF-Ausgabe nicht möglich: der Ort von rspunkte ist unbekannt.");
    }
    return (Programm.parent_path() / TESSARO_DRUCK_MODUL).lexically_normal();
}

const RSDruck::TPdfModul& ModulLaden() {
    const std::filesystem::path Pfad = ModulPfad();
    // Never unloaded: Qt keeps state until the process ends.
    void* Bibliothek = ::dlopen(Pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (Bibliothek == nullptr) {
        throw TEingabeFehler("PDF-Ausgabe nicht möglich: das PDF-Modul " +
                             RSPaket::Angefuehrt(Pfad.string()) + " lässt sich nicht laden (" +
                             ::dlerror() + ").");
    }
    const auto Einstieg = reinterpret_cast<RSDruck::TPdfModulEinstieg>(
        ::dlsym(Bibliothek, RSDruck::PdfModulEinstieg));
    const RSDruck::TPdfModul* Modul = Einstieg != nullptr ? Einstieg() : nullptr;
    if (Modul == nullptr || Modul->Schnittstelle != RSDruck::PdfSchnittstelle) {
        throw TEingabeFehler("PDF-Ausgabe nicht möglich: das PDF-Modul " +
                             RSPaket::Angefuehrt(Pfad.string()) +
                             " gehört zu einer anderen Version von rspunkte.");
    }
    return *Modul;
}

std::string Programmname() {
    return "rspunkte " RSPUNKTE_VERSION;
}

std::string Druckvermerk() {
    const std::time_t Jetzt = std::time(nullptr);
    std::tm Ortszeit{};
    ::localtime_r(&Jetzt, &Ortszeit);
    std::array<char, 16> Datum{};
    const std::size_t Laenge = std::strftime(Datum.data(), Datum.size(), "%d.%m.%Y", &Ortszeit);
    return "Erstellt am " + std::string(Datum.data(), Laenge) + " mit " + Programmname();
}

} // namespace

std::string PdfErzeugen(RSDruck::TDruckdokument Dokument) {
    static const RSDruck::TPdfModul& Modul = ModulLaden();
    Dokument.Programm = Programmname();
    Dokument.Fussnote = Druckvermerk();
    try {
        return Modul.PdfErzeugen(Dokument);
    } catch (const std::exception& Fehler) {
        throw TEingabeFehler(std::string("PDF-Ausgabe nicht möglich: ") + Fehler.what());
    }
}

} // namespace RSKommandozeile
