#include "cli/DateiZugriff.h"

#include "cli/Fehler.h"
#include "paket/Zeichen.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace RSKommandozeile {

namespace {

std::string DateiName(const std::filesystem::path& Datei) {
    return RSPaket::Angefuehrt(Datei.string());
}

[[noreturn]] void SchreibfehlerMelden(const std::filesystem::path& Datei, int Fehlernummer) {
    throw TEingabeFehler("Datei " + DateiName(Datei) +
                         " kann nicht geschrieben werden: " + std::strerror(Fehlernummer));
}

// A new file gets the usual permissions; a replaced one keeps its own.
mode_t Zugriffsrechte(const std::filesystem::path& Datei) {
    struct stat Status {};
    if (::stat(Datei.c_str(), &Status) == 0) {
        return Status.st_mode & 07777;
    }
    const mode_t Maske = ::umask(0);
    ::umask(Maske);
    return static_cast<mode_t>(0666 & ~Maske);
}

bool AllesSchreiben(int Deskriptor, std::string_view Inhalt) {
    while (!Inhalt.empty()) {
        const ssize_t Geschrieben = ::write(Deskriptor, Inhalt.data(), Inhalt.size());
        if (Geschrieben < 0 && errno == EINTR) {
            continue;
        }
        if (Geschrieben == 0) {
            errno = EIO;
        }
        if (Geschrieben <= 0) {
            return false;
        }
        Inhalt.remove_prefix(static_cast<std::size_t>(Geschrieben));
    }
    return true;
}

} // namespace

void DateiAtomarSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) {
    const std::filesystem::path Ordner =
        Datei.has_parent_path() ? Datei.parent_path() : std::filesystem::path(".");
    std::string Vorlage = (Ordner / ("." + Datei.filename().string() + ".XXXXXX")).string();
    const int Deskriptor = ::mkstemp(Vorlage.data());
    if (Deskriptor < 0) {
        SchreibfehlerMelden(Datei, errno);
    }
    int Grund = 0;
    if (!AllesSchreiben(Deskriptor, Inhalt) || ::fchmod(Deskriptor, Zugriffsrechte(Datei)) != 0 ||
        ::fsync(Deskriptor) != 0) {
        Grund = errno;
    }
    if (::close(Deskriptor) != 0 && Grund == 0) {
        Grund = errno;
    }
    if (Grund == 0 && ::rename(Vorlage.c_str(), Datei.c_str()) != 0) {
        Grund = errno;
    }
    if (Grund != 0) {
        ::unlink(Vorlage.c_str());
        SchreibfehlerMelden(Datei, Grund);
    }
}

void AusgabeSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) {
    if (!Datei.empty()) {
        DateiAtomarSchreiben(Datei, Inhalt);
        return;
    }
    std::cout.write(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
    std::cout.flush();
    if (!std::cout) {
        throw TEingabeFehler("Die Ausgabe kann nicht geschrieben werden.");
    }
}

} // namespace RSKommandozeile
