/*
 * Turns a print document into PDF bytes through a shared library loaded at run time. The first
 * PdfErzeugen call locates the library relative to the executable, checks its interface and keeps
 * the returned table for later calls. Every call then stamps the document with program name and
 * date, hands it to the module and prints the module's warnings to stderr. Loading failures and
 * standard exceptions from the module become TEingabeFehler.
 */
#include "cli/DruckModul.h"

#include "cli/Fehler.h"
#include "cli/Programmpfad.h"
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "ranking/druck/PdfModul.h"
#include "table/Eingabe.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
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
    // The ".." is folded as text, without asking the file system: from /opt/bin the example above
    // gives /opt/x86_64-linux-gnu/tessaro/tessaro-druck.so.
    return (Programm.parent_path() / TESSARO_DRUCK_MODUL).lexically_normal();
}

const RSDruck::TPdfModul& ModulLaden() {
    const std::filesystem::path Pfad = ModulPfad();
    // Never unloaded: Qt keeps state until the process ends.
    void* Bibliothek = ::dlopen(Pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW binds the functions while loading, so an unresolved one is reported here instead of
    // ending the program in the middle of a print.
    if (Bibliothek == nullptr) {
        throw TEingabeFehler("PDF-Ausgabe nicht möglich: das PDF-Modul " +
                             RSPaket::Angefuehrt(Pfad.string()) + " lässt sich nicht laden (" +
                             ::dlerror() + ").");
    }
    const auto Einstieg = reinterpret_cast<RSDruck::TPdfModulEinstieg>(
        ::dlsym(Bibliothek, RSDruck::PdfModulEinstieg));
    // A missing entry point leaves Modul null and shares the message for a different interface.
    // Schnittstelle is compared before any other member is used, as a module with another
    // interface may lay out the rest differently.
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
    // A date such as 17.12.2026 takes ten characters and a terminator; strftime returns the length
    // without the terminator.
    std::array<char, 16> Datum{};
    const std::size_t Laenge = std::strftime(Datum.data(), Datum.size(), "%d.%m.%Y", &Ortszeit);
    return "Erstellt am " + std::string(Datum.data(), Laenge) + " mit " + Programmname();
}

// "U+5C71 „山“": the writer reports only characters that are printable.
std::string Zeichenliste(const std::u32string& Zeichen) {
    constexpr std::size_t HoechstensGenannt = 10;
    std::string Liste;
    for (std::size_t Stelle = 0; Stelle < std::min(Zeichen.size(), HoechstensGenannt); ++Stelle) {
        std::array<char, 16> Nummer{};
        // At least four hex digits: 0x41 becomes "U+0041", 0x1F600 becomes "U+1F600".
        std::snprintf(Nummer.data(), Nummer.size(), "U+%04X",
                      static_cast<unsigned>(Zeichen[Stelle]));
        // Four bytes hold any UTF-8 character but leave no room for a terminator, hence the string
        // is built up to Ende.
        std::array<char, 4> Utf8{};
        char* Ende = RSPaket::Utf8Schreiben(Utf8.data(), Zeichen[Stelle]);
        Liste += (Liste.empty() ? "" : ", ") + std::string(Nummer.data()) + " „" +
                 std::string(Utf8.data(), Ende) + "“";
    }
    // Of 12 characters ten are named, then " und 2 weitere" follows.
    if (Zeichen.size() > HoechstensGenannt) {
        Liste += " und " + std::to_string(Zeichen.size() - HoechstensGenannt) + " weitere";
    }
    return Liste;
}

// Dokument must be the one the module was given, since the warning refers to its sections by
// index, unchecked here. Rows count from 0 in the warning and from 1 in the message: 4 is shown as
// "Zeile 5". A warning without a section is placed at the title.
std::string Warnungstext(const RSDruck::TDruckdokument& Dokument,
                         const RSDruck::TDruckwarnung& Warnung) {
    std::string Ort = "Titel";
    if (Warnung.Abschnitt) {
        Ort = "Abschnitt " + RSTabelle::Zitat(Dokument.Abschnitte[*Warnung.Abschnitt].Ueberschrift);
        if (Warnung.Zeile) {
            Ort += ", Zeile " + std::to_string(*Warnung.Zeile + 1);
        }
    }
    const std::string Anfang = "PDF, " + Ort + ": " + RSTabelle::Zitat(Warnung.Text);
    if (Warnung.Art == RSDruck::TDruckwarnung::TArt::Gekuerzt) {
        return Anfang + " passt nicht auf die Seite und endet dort mit „…“.";
    }
    std::string Text = Anfang + ": die Schrift des PDFs hat kein " + Zeichenliste(Warnung.Zeichen) +
                       "; dort steht ein leeres Kästchen";
    if (Warnung.WeitereStellen > 0) {
        Text += " (so auch an " + std::to_string(Warnung.WeitereStellen) + " weiteren Stellen)";
    }
    return Text + ".";
}

} // namespace

std::string PdfErzeugen(RSDruck::TDruckdokument Dokument) {
    // Initialised once. If ModulLaden throws, the static stays uninitialised and the next call
    // tries to load again.
    static const RSDruck::TPdfModul& Modul = ModulLaden();
    Dokument.Programm = Programmname();
    Dokument.Fussnote = Druckvermerk();
    RSDruck::TPdf Pdf;
    try {
        Pdf = Modul.PdfErzeugen(Dokument);
    } catch (const std::exception& Fehler) {
        throw TEingabeFehler(std::string("PDF-Ausgabe nicht möglich: ") + Fehler.what());
    }
    for (const RSDruck::TDruckwarnung& Warnung : Pdf.Warnungen) {
        std::cerr << "rspunkte: Warnung: " << Warnungstext(Dokument, Warnung) << '\n';
    }
    // A member is not moved implicitly on return; without std::move the whole PDF would be copied.
    return std::move(Pdf.Bytes);
}

} // namespace RSKommandozeile
