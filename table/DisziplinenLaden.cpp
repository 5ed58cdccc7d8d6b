#include "table/DisziplinenLaden.h"

#include "paket/ClientDataSet.h"
#include "table/EingebauteTabelle.h"

#include <array>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace RSTabelle {

using RSDisziplinen::TDisziplin;

namespace {

// Women's and men's column of each calculation variable 1 to 9, in the order they are read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> VariablenSpalten{{
    {"VARW1", "VARM1"},
    {"VARW2", "VARM2"},
    {"VARW3", "VARM3"},
    {"VARW4", "VARM4"},
    {"VARW5", "VARM5"},
    {"VARW6", "VARM6"},
    {"VARW7", "VARM7"},
    {"VARW8", "VARM8"},
    {"VARW9", "VARM9"},
}};

// Opening errors are swallowed on purpose, whatever they are (std::bad_alloc from a packet too
// large for the memory at hand included): the data set stays closed, and the row walk then
// reports the closed data set.
void TabelleOeffnen(TClientDataSet& ClientDataSet1, const std::filesystem::path& Datei) {
    const bool SeitendateiDa = TabellendateiVorhanden(Datei);
    try {
        if (SeitendateiDa) {
            ClientDataSet1.LoadFromFile(Datei);
        } else {
            ClientDataSet1.LoadFromBytes(EingebautesPaket());
        }
    } catch (...) { // NOLINT(bugprone-empty-catch)
    }
}

// Reads the columns in a fixed order, so that a table lacking several columns names the
// first of them.
std::unique_ptr<TDisziplin> DisziplinLesen(const TClientDataSet& Tabelle) {
    auto Disziplin = std::make_unique<TDisziplin>();
    Disziplin->SetSortNr(Tabelle.FeldAlsInteger("SORTNR"));
    Disziplin->SetAltersklasse(Tabelle.FeldAlsText("AK"));
    Disziplin->SetBezeichnung(Tabelle.FeldAlsText("NAME"));
    Disziplin->SetKategorie(Tabelle.FeldAlsText("KATEGORIE"));
    Disziplin->SetJahr(Tabelle.FeldAlsInteger("JAHR"));
    Disziplin->SetBerechnungsArt(Tabelle.FeldAlsInteger("METHODE"));
    Disziplin->SetFormel(Tabelle.FeldAlsText("FORMEL"));
    Disziplin->SetEinzeldisziplin(Tabelle.FeldAlsInteger("OPTIONEN") == 0);
    int Index = 1;
    for (const auto& [Frauen, Maenner] : VariablenSpalten) {
        Disziplin->SetVariablenW(Index, Tabelle.FeldAlsInteger(Frauen));
        Disziplin->SetVariablenM(Index, Tabelle.FeldAlsInteger(Maenner));
        ++Index;
    }
    return Disziplin;
}

// Collected first, so that a failing read leaves the caller's list as it was.
void ZeilenLesen(TClientDataSet& ClientDataSet1, RSDisziplinen::TDisziplinenListe& Liste) {
    std::vector<std::unique_ptr<TDisziplin>> Neue;
    ClientDataSet1.First();
    while (!ClientDataSet1.Eof()) {
        Neue.push_back(DisziplinLesen(ClientDataSet1));
        ClientDataSet1.Next();
    }
    for (std::unique_ptr<TDisziplin>& Disziplin : Neue) {
        Liste.Add(std::move(Disziplin));
    }
}

} // namespace

// Cuts the file name from its last dot on. Without a program path there is no side file.
std::filesystem::path SeitendateiPfad(const std::filesystem::path& Programmpfad) {
    std::filesystem::path::string_type Name = Programmpfad.filename().native();
    if (Name.empty()) {
        return {};
    }
    const auto Punkt = Name.rfind('.');
    if (Punkt != std::filesystem::path::string_type::npos) {
        Name.erase(Punkt);
    }
    std::filesystem::path Seitendatei = Programmpfad;
    Seitendatei.replace_filename(Name);
    return Seitendatei += ".cds";
}

bool TabellendateiVorhanden(const std::filesystem::path& Datei) {
    std::error_code Fehlercode;
    return std::filesystem::is_regular_file(Datei, Fehlercode);
}

void DisziplinenLaden(RSDisziplinen::TDisziplinenListe& Liste,
                      const std::filesystem::path& Dateiname,
                      const std::filesystem::path& Programmpfad) {
    TClientDataSet ClientDataSet1;
    TabelleOeffnen(ClientDataSet1, Dateiname.empty() ? SeitendateiPfad(Programmpfad) : Dateiname);
    ZeilenLesen(ClientDataSet1, Liste);
}

void DisziplinenLaden(RSDisziplinen::TDisziplinenListe& Liste,
                      std::span<const std::uint8_t> Bytes) {
    TClientDataSet ClientDataSet1;
    ClientDataSet1.LoadFromBytes(Bytes);
    ZeilenLesen(ClientDataSet1, Liste);
}

void DisziplinenLaden(RSDisziplinen::TDisziplinenListe& Liste, TPaket Paket) {
    TClientDataSet ClientDataSet1;
    ClientDataSet1.LoadFromPaket(std::move(Paket));
    ZeilenLesen(ClientDataSet1, Liste);
}

} // namespace RSTabelle
