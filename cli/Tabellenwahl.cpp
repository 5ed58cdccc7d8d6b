/*
 * Finds the window's table file from this program's own location and words the matching --help
 * line. An empty path means the built-in table in both functions, so the result of the first can
 * go straight into the second.
 */
#include "cli/Tabellenwahl.h"

#include "cli/Programmpfad.h"
#include "table/DisziplinenLaden.h"

namespace RSKommandozeile {

// The file that the window would read as its side file, were it installed beside this program.
std::filesystem::path FensterTabellendatei() {
    const std::filesystem::path Programm = EchterProgrammpfad();
    // Without a known program path, the lookup below would start from the relative name tessaro
    // and so depend on the current folder.
    if (Programm.empty()) {
        return {};
    }
    const std::filesystem::path Datei =
        RSTabelle::SeitendateiPfad(Programm.parent_path() / "tessaro");
    return RSTabelle::TabellendateiVorhanden(Datei) ? Datei : std::filesystem::path();
}

std::string TabellenHinweis(const std::filesystem::path& Tabellendatei) {
    if (!Tabellendatei.empty()) {
        return "Tabelle ohne --tabelle: " + Tabellendatei.string() +
               ", die Tabellendatei des Fensters, gefunden neben rspunkte. "
               "--tabelle eingebaut wählt die eingebaute Tabelle (1988–2014).";
    }
    const std::filesystem::path Programm = EchterProgrammpfad();
    return "Tabelle ohne --tabelle: die eingebaute Tabelle (1988–2014); neben " +
           (Programm.empty() ? std::string("rspunkte") : Programm.string()) +
           " liegt keine Tabellendatei des Fensters (tessaro.cds).";
}

} // namespace RSKommandozeile
