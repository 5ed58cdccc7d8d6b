#include "cli/DateiZugriff.h"

#include "cli/Fehler.h"
#include "paket/Zeichen.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace RSKommandozeile {

namespace {

const std::filesystem::path Standardausgabe = "-";

std::string DateiName(const std::filesystem::path& Datei) {
    return RSPaket::Angefuehrt(Datei.string());
}

[[noreturn]] void SchreibfehlerMelden(const std::filesystem::path& Datei, int Fehlernummer) {
    throw TEingabeFehler("Datei " + DateiName(Datei) +
                         " kann nicht geschrieben werden: " + std::strerror(Fehlernummer));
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

// The temporary file being written, for the signal handler: a fixed buffer, as a handler may
// neither allocate nor lock.
std::array<char, 4096> Temporaer{};

extern "C" void TemporaerEntfernen(int Signal) {
    if (Temporaer[0] != '\0') {
        ::unlink(Temporaer.data());
    }
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

// A new file in Ordner under a short name (so that a target whose own name is near the folder's
// limit still gets one). While it lives, an interruption removes it before the program ends,
// and a file that outgrows the size limit fails the write (EFBIG) instead of ending the program.
class TTemporaereDatei {
public:
    explicit TTemporaereDatei(const std::filesystem::path& Ordner) {
        const std::string Vorlage = (Ordner / ".rspunkte-XXXXXX").string();
        if (Vorlage.size() >= Temporaer.size()) {
            errno = ENAMETOOLONG;
            return;
        }
        std::memcpy(Temporaer.data(), Vorlage.c_str(), Vorlage.size() + 1);
        FAlt = {std::signal(SIGINT, TemporaerEntfernen), std::signal(SIGTERM, TemporaerEntfernen),
                std::signal(SIGXFSZ, SIG_IGN)};
        FDeskriptor = ::mkstemp(Temporaer.data());
    }
    ~TTemporaereDatei() {
        if (FDeskriptor >= 0) {
            std::signal(SIGINT, FAlt[0]);
            std::signal(SIGTERM, FAlt[1]);
            std::signal(SIGXFSZ, FAlt[2]);
        }
        Temporaer[0] = '\0';
    }
    TTemporaereDatei(const TTemporaereDatei&) = delete;
    TTemporaereDatei& operator=(const TTemporaereDatei&) = delete;

    // Below 0 where the file could not be made; errno tells why.
    [[nodiscard]] int Deskriptor() const { return FDeskriptor; }
    [[nodiscard]] const char* Name() const { return Temporaer.data(); }

private:
    int FDeskriptor = -1;
    std::array<void (*)(int), 3> FAlt{};
};

// Writes a temporary file in the target's folder and renames it over the target.
void UeberTemporaereDateiSchreiben(const std::filesystem::path& Datei, mode_t Rechte,
                                   std::string_view Inhalt) {
    const TTemporaereDatei Temporaere(Datei.has_parent_path() ? Datei.parent_path()
                                                              : std::filesystem::path("."));
    const int Deskriptor = Temporaere.Deskriptor();
    if (Deskriptor < 0) {
        SchreibfehlerMelden(Datei, errno);
    }
    int Grund = 0;
    if (!AllesSchreiben(Deskriptor, Inhalt) || ::fchmod(Deskriptor, Rechte) != 0 ||
        ::fsync(Deskriptor) != 0) {
        Grund = errno;
    }
    if (::close(Deskriptor) != 0 && Grund == 0) {
        Grund = errno;
    }
    if (Grund == 0 && ::rename(Temporaere.Name(), Datei.c_str()) != 0) {
        Grund = errno;
    }
    if (Grund != 0) {
        ::unlink(Temporaere.Name());
        SchreibfehlerMelden(Datei, Grund);
    }
}

// A device, a FIFO or the like: opened and written as it is.
void DirektSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) {
    const int Deskriptor = ::open(Datei.c_str(), O_WRONLY | O_CLOEXEC); // NOLINT(*-vararg)
    if (Deskriptor < 0) {
        SchreibfehlerMelden(Datei, errno);
    }
    const bool Geschrieben = AllesSchreiben(Deskriptor, Inhalt);
    const int Grund = errno;
    ::close(Deskriptor);
    if (!Geschrieben) {
        SchreibfehlerMelden(Datei, Grund);
    }
}

void StandardausgabeSchreiben(std::string_view Inhalt) {
    std::cout.write(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
    std::cout.flush();
    if (!std::cout) {
        throw TEingabeFehler("Die Ausgabe kann nicht geschrieben werden.");
    }
}

// What a name stands for: the same file where both exist, else the same place.
bool DieselbeDatei(const std::filesystem::path& A, const std::filesystem::path& B) {
    if (A == Standardausgabe || B == Standardausgabe) {
        return A == B;
    }
    std::error_code Fehler;
    if (std::filesystem::exists(A, Fehler) && std::filesystem::exists(B, Fehler)) {
        return std::filesystem::equivalent(A, B, Fehler);
    }
    return std::filesystem::weakly_canonical(A, Fehler) ==
           std::filesystem::weakly_canonical(B, Fehler);
}

} // namespace

void AusgabenPruefen(std::initializer_list<std::filesystem::path> Eingaben,
                     std::initializer_list<std::filesystem::path> Ausgaben) {
    std::vector<std::filesystem::path> Gesehen;
    for (const std::filesystem::path& Ausgabe : Ausgaben) {
        if (Ausgabe.empty()) {
            continue;
        }
        for (const std::filesystem::path& Eingabe : Eingaben) {
            if (DieselbeDatei(Ausgabe, Eingabe)) {
                throw TEingabeFehler("Die Ausgabe " + DateiName(Ausgabe) +
                                     " ist die Eingabe selbst; sie bleibt unberührt.");
            }
        }
        for (const std::filesystem::path& Andere : Gesehen) {
            if (DieselbeDatei(Ausgabe, Andere)) {
                throw TEingabeFehler("Zwei Ausgaben in dieselbe Datei " + DateiName(Ausgabe) +
                                     "; keine wird geschrieben.");
            }
        }
        Gesehen.push_back(Ausgabe);
    }
}

void DateiSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) {
    if (Datei == Standardausgabe) {
        StandardausgabeSchreiben(Inhalt);
        return;
    }
    std::error_code Fehler;
    // A link stays a link: the file it points to takes the new content.
    const std::filesystem::path Ziel = std::filesystem::is_symlink(Datei, Fehler)
                                           ? std::filesystem::weakly_canonical(Datei, Fehler)
                                           : Datei;
    struct stat Status {};
    if (::stat(Ziel.c_str(), &Status) != 0) {
        const mode_t Maske = ::umask(0);
        ::umask(Maske);
        UeberTemporaereDateiSchreiben(Ziel, static_cast<mode_t>(0666 & ~Maske), Inhalt);
        return;
    }
    if (S_ISDIR(Status.st_mode)) {
        throw TEingabeFehler("Datei " + DateiName(Datei) + " ist ein Ordner, keine Datei.");
    }
    if (!S_ISREG(Status.st_mode)) {
        DirektSchreiben(Ziel, Inhalt);
        return;
    }
    if ((Status.st_mode & 0222) == 0 || ::access(Ziel.c_str(), W_OK) != 0) {
        throw TEingabeFehler("Datei " + DateiName(Datei) +
                             " ist schreibgeschützt; sie bleibt unberührt.");
    }
    UeberTemporaereDateiSchreiben(Ziel, Status.st_mode & 07777, Inhalt);
}

void AusgabeSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) {
    DateiSchreiben(Datei.empty() ? Standardausgabe : Datei, Inhalt);
}

} // namespace RSKommandozeile
