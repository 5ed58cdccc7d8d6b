// The file is mapped where the system allows it: its pages then come straight from the file
// cache, where reading would first have to fault in and fill as much fresh memory, which costs a
// program's start more than the reading itself. Elsewhere, or when mapping fails, it is read
// into memory that is not zeroed first. A file that another program cuts short in place while it
// is mapped ends the program (SIGBUS); files are replaced by renaming them (as "rspunkte tabelle
// bauen" does), which leaves the mapped file whole.
#include "paket/Dateiinhalt.h"

#include "paket/Zeichen.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define TESSARO_DATEI_ABBILDEN 1
#endif

namespace RSPaket {

namespace {

std::string DateiName(const std::filesystem::path& Datei) {
    return "Datei " + Angefuehrt(Datei.string());
}

[[noreturn]] void NichtLesbar(const std::filesystem::path& Datei, const std::string& Grund) {
    throw TDateifehler(DateiName(Datei) + " kann nicht gelesen werden: " + Grund + ".");
}

std::size_t DateigroesseGeprueft(const std::filesystem::path& Datei, std::size_t Hoechstgroesse) {
    std::error_code Fehler;
    if (std::filesystem::is_directory(Datei, Fehler)) {
        throw TDateifehler(DateiName(Datei) + " ist ein Ordner, keine Datei.");
    }
    const auto Groesse = std::filesystem::file_size(Datei, Fehler);
    if (Fehler) {
        NichtLesbar(Datei, Fehler.message());
    }
    if (Groesse > Hoechstgroesse) {
        throw TDateifehler(DateiName(Datei) + " ist größer als " +
                           std::to_string(Hoechstgroesse >> 20U) + " MiB.");
    }
    return static_cast<std::size_t>(Groesse); // at most Hoechstgroesse
}

// Null when the file cannot be mapped as it was measured; the caller then reads it.
const std::uint8_t* Abbilden(const std::filesystem::path& Datei, std::size_t Groesse) {
#ifdef TESSARO_DATEI_ABBILDEN
    if (Groesse == 0) {
        return nullptr;
    }
    const int Deskriptor = ::open(Datei.c_str(), O_RDONLY | O_CLOEXEC); // NOLINT(*-vararg)
    if (Deskriptor < 0) {
        return nullptr;
    }
    struct stat Status {};
    void* Abbild = MAP_FAILED;
    // A file that changed its size since it was measured is read instead.
    if (::fstat(Deskriptor, &Status) == 0 && S_ISREG(Status.st_mode) &&
        static_cast<std::uintmax_t>(Status.st_size) == Groesse) {
        Abbild = ::mmap(nullptr, Groesse, PROT_READ, MAP_PRIVATE, Deskriptor, 0);
    }
    ::close(Deskriptor);
    return Abbild == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(Abbild);
#else
    static_cast<void>(Datei);
    static_cast<void>(Groesse);
    return nullptr;
#endif
}

} // namespace

void TDateiinhalt::TFreigabe::operator()(const std::uint8_t* Bytes) const {
#ifdef TESSARO_DATEI_ABBILDEN
    if (Abgebildet) {
        ::munmap(const_cast<std::uint8_t*>(Bytes), Groesse); // NOLINT(*-const-cast)
        return;
    }
#endif
    delete[] Bytes;
}

TDateiinhalt::TDateiinhalt(const std::filesystem::path& Datei, std::size_t Hoechstgroesse)
    : FGroesse(DateigroesseGeprueft(Datei, Hoechstgroesse)), FBytes(Laden(Datei, FGroesse)) {}

TDateiinhalt::TBytes TDateiinhalt::Laden(const std::filesystem::path& Datei, std::size_t Groesse) {
    if (const std::uint8_t* Abbild = Abbilden(Datei, Groesse)) {
        return {Abbild, TFreigabe{true, Groesse}};
    }
    // Not zeroed first: the read fills all of it.
    std::unique_ptr<std::uint8_t[]> Puffer(new std::uint8_t[Groesse]);
    std::ifstream Strom(Datei, std::ios::binary);
    if (!Strom) {
        NichtLesbar(Datei, std::strerror(errno));
    }
    Strom.read(reinterpret_cast<char*>(Puffer.get()), static_cast<std::streamsize>(Groesse));
    if (!Strom || Strom.gcount() != static_cast<std::streamsize>(Groesse)) {
        NichtLesbar(Datei, "sie ist kürzer als gemeldet oder ein Lesefehler trat auf");
    }
    return {Puffer.release(), TFreigabe{false, Groesse}};
}

} // namespace RSPaket
