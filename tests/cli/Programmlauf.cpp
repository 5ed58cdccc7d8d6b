/*
 * Starts a program with its output sent to files in a temporary folder, waits for it to end and
 * hands back both texts with the exit code. Files instead of pipes let the child write large
 * outputs while the parent simply waits. The folder lives only as long as the call, so both files
 * are read before it is removed. The folder class and the two file helpers also serve the tests
 * directly, for input lists and written results.
 */
#include "Programmlauf.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ; // NOLINT(readability-redundant-declaration)

namespace RSKommandozeileTest {

TLauf Rspunkte(const std::vector<std::string>& Argumente, const std::filesystem::path& Programm) {
    return Ausfuehren(Programm, Argumente);
}

TLauf Ausfuehren(const std::filesystem::path& Programm, const std::vector<std::string>& Argumente) {
    const TTempOrdner Ablage;
    const std::string AusgabeDatei = Ablage.Pfad("stdout").string();
    const std::string FehlerDatei = Ablage.Pfad("stderr").string();
    std::vector<std::string> Aufruf = {Programm.string()};
    Aufruf.insert(Aufruf.end(), Argumente.begin(), Argumente.end());
    // posix_spawn wants a null-terminated array of char pointers. They point into the strings of
    // Aufruf, which therefore must not change or go away before the start.
    std::vector<char*> Zeiger;
    Zeiger.reserve(Aufruf.size() + 1);
    for (std::string& Argument : Aufruf) {
        Zeiger.push_back(Argument.data());
    }
    Zeiger.push_back(nullptr);

    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    // With /dev/null as stdin, a program that reads input meets the end at once instead of waiting
    // on the terminal.
    posix_spawn_file_actions_addopen(&Aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Aktionen, 1, AusgabeDatei.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Aktionen, 2, FehlerDatei.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t Prozess = 0;
    // The program is taken as a path, without a search through PATH; the child inherits the
    // environment of the test.
    const int Start = posix_spawn(&Prozess, Zeiger[0], &Aktionen, nullptr, Zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&Aktionen);
    if (Start != 0) {
        throw std::runtime_error(Programm.string() + " lässt sich nicht starten");
    }
    int Status = 0;
    waitpid(Prozess, &Status, 0);
    TLauf Lauf;
    Lauf.Ausgabe = DateiLesen(AusgabeDatei);
    Lauf.Fehler = DateiLesen(FehlerDatei);
    // A crash shows as a negative code, never as one of the tool's own.
    Lauf.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -WTERMSIG(Status);
    return Lauf;
}

TTempOrdner::TTempOrdner() {
    std::string Vorlage =
        (std::filesystem::temp_directory_path() / "rspunkte-test-XXXXXX").string();
    // mkdtemp replaces the X's inside Vorlage, so the string holds the real folder name only after
    // this call.
    if (mkdtemp(Vorlage.data()) == nullptr) {
        throw std::runtime_error("kein temporärer Ordner");
    }
    FOrdner = Vorlage;
}

TTempOrdner::~TTempOrdner() {
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the test program.
    std::error_code Fehler;
    std::filesystem::remove_all(FOrdner, Fehler);
}

std::vector<std::string> TTempOrdner::Eintraege() const {
    std::vector<std::string> Namen;
    for (const auto& Eintrag : std::filesystem::directory_iterator(FOrdner)) {
        Namen.push_back(Eintrag.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets tests compare with a written-out list.
    std::sort(Namen.begin(), Namen.end());
    return Namen;
}

void DateiSchreiben(const std::filesystem::path& Datei, const std::string& Inhalt) {
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before a program is started on it. Binary mode keeps line ends as given.
    std::ofstream(Datei, std::ios::binary) << Inhalt;
}

std::string DateiLesen(const std::filesystem::path& Datei) {
    std::ifstream Strom(Datei, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Strom.rdbuf();
    return Inhalt.str();
}

} // namespace RSKommandozeileTest
