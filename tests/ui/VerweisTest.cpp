// Started through a link in another folder (see CMakeLists.txt), as the installed program is from
// bin/: the window reads the table file beside its real executable, never the one beside the link.
#include "Fenster.h"
#include "Tabellenquellen.h"
#include "table/DisziplinenLaden.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace RSFenster {
namespace {

// A file with the given content for the lifetime of this object.
class TDatei {
public:
    TDatei(std::filesystem::path Pfad, std::string_view Inhalt) : FPfad(std::move(Pfad)) {
        std::ofstream(FPfad, std::ios::binary) << Inhalt;
    }
    ~TDatei() { std::filesystem::remove(FPfad); }
    TDatei(const TDatei&) = delete;
    TDatei& operator=(const TDatei&) = delete;

private:
    std::filesystem::path FPfad;
};

std::string Inhalt(const std::filesystem::path& Datei) {
    std::ifstream Strom(Datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(Strom), std::istreambuf_iterator<char>()};
}

std::filesystem::path AlsPfad(const QString& Text) {
    return QFile::encodeName(Text).toStdString();
}

TEST(StartUeberVerweis, TabellendateiNebenDemEchtenProgramm) {
    const std::filesystem::path Aufruf = AlsPfad(QCoreApplication::arguments().front());
    ASSERT_TRUE(std::filesystem::is_symlink(Aufruf)) << Aufruf;
    const std::filesystem::path Echt = std::filesystem::canonical(Aufruf);
    ASSERT_NE(Echt.parent_path(), std::filesystem::absolute(Aufruf).parent_path());

    const TDatei NebenDemProgramm(RSTabelle::SeitendateiPfad(Echt), Inhalt(TESSARO_TABELLENDATEI));
    const TDatei NebenDemVerweis(RSTabelle::SeitendateiPfad(Aufruf), "kein Tabellenpaket");
    const TTessaroMainForm Fenster;

    EXPECT_EQ(Fenster.findChild<QMessageBox*>(), nullptr);
    const auto* Auswahl = Steuerelement<QComboBox>(Fenster, "DisziplinenAuswahl");
    const RSTabelleTest::TTabellenquellen& Quellen = RSTabelleTest::Tabellenquellen();
    EXPECT_EQ(static_cast<std::size_t>(Auswahl->count()), Quellen.Zeilen);
    EXPECT_EQ(Auswahl->currentText(),
              QString::fromStdU16String(Quellen.Disziplinen.Items(0).BezeichnungLang()));
}

} // namespace
} // namespace RSFenster
