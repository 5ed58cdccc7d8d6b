#include "table/DisziplinenLaden.h"

#include "paket/ClientDataSet.h"
#include "table/EingebauteTabelle.h"

#include <array>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace RSTabelle {

using RSBerechnung::TDisziplin;

namespace {

// The columns in the order they are read: eight fields, then women's and men's column of each
// calculation variable 1 to 9 in turn.
enum TLesespalte : std::size_t {
    SortNr,
    Altersklasse,
    Bezeichnung,
    Kategorie,
    Jahr,
    BerechnungsArt,
    Formel,
    Optionen,
    ErsteVariable,
    Spaltenzahl = ErsteVariable + 2 * std::size_t{RSBerechnung::TBerechnungsVariablen::Anzahl}
};
template <typename TSpalte> using TLesespalten = std::array<TSpalte, Spaltenzahl>;

constexpr TLesespalten<std::string_view> Spaltennamen{
    "SORTNR", "AK",    "NAME",  "KATEGORIE", "JAHR",  "METHODE", "FORMEL", "OPTIONEN", "VARW1",
    "VARM1",  "VARW2", "VARM2", "VARW3",     "VARM3", "VARW4",   "VARM4",  "VARW5",    "VARM5",
    "VARW6",  "VARM6", "VARW7", "VARM7",     "VARW8", "VARM8",   "VARW9",  "VARM9"};

// Empty when a column is missing: the rows are then read by name, which reports the first
// missing column in reading order.
std::optional<TLesespalten<std::size_t>> Spaltennummern(const RSPaket::TClientDataSet& Tabelle) {
    TLesespalten<std::size_t> Nummern{};
    for (std::size_t I = 0; I < Spaltenzahl; ++I) {
        const auto Nummer = Tabelle.Spaltennummer(Spaltennamen[I]);
        if (!Nummer) {
            return std::nullopt;
        }
        Nummern[I] = *Nummer;
    }
    return Nummern;
}

// Opening errors are swallowed on purpose, whatever they are (std::bad_alloc from a packet too
// large for the memory at hand included): the data set stays closed, and the row walk then
// reports the closed data set.
void TabelleOeffnen(RSPaket::TClientDataSet& ClientDataSet1, const std::filesystem::path& Datei) {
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
template <typename TSpalte>
TDisziplin DisziplinLesen(const RSPaket::TClientDataSet& Tabelle,
                          const TLesespalten<TSpalte>& Spalten) {
    TDisziplin Disziplin;
    Disziplin.SetSortNr(Tabelle.FeldAlsInteger(Spalten[SortNr]));
    Disziplin.SetAltersklasse(Tabelle.FeldAlsGeteilterText(Spalten[Altersklasse]));
    Disziplin.SetBezeichnung(Tabelle.FeldAlsGeteilterText(Spalten[Bezeichnung]));
    Disziplin.SetKategorie(Tabelle.FeldAlsGeteilterText(Spalten[Kategorie]));
    Disziplin.SetJahr(Tabelle.FeldAlsInteger(Spalten[Jahr]));
    Disziplin.SetBerechnungsArt(Tabelle.FeldAlsInteger(Spalten[BerechnungsArt]));
    Disziplin.SetFormel(Tabelle.FeldAlsGeteilterText(Spalten[Formel]));
    Disziplin.SetEinzeldisziplin(Tabelle.FeldAlsInteger(Spalten[Optionen]) == 0);
    for (int Index = 1; Index <= RSBerechnung::TBerechnungsVariablen::Anzahl; ++Index) {
        const auto Frauen = ErsteVariable + 2 * static_cast<std::size_t>(Index - 1);
        Disziplin.SetVariablenW(Index, Tabelle.FeldAlsInteger(Spalten[Frauen]));
        Disziplin.SetVariablenM(Index, Tabelle.FeldAlsInteger(Spalten[Frauen + 1]));
    }
    return Disziplin;
}

template <typename TSpalte>
void ZeilenLesen(RSPaket::TClientDataSet& ClientDataSet1, const TLesespalten<TSpalte>& Spalten,
                 RSBerechnung::TDisziplinenListe& Neue) {
    for (; !ClientDataSet1.Eof(); ClientDataSet1.Next()) {
        Neue.Add(DisziplinLesen(ClientDataSet1, Spalten));
    }
}

// Collected first, so that a failing read leaves the caller's list as it was; an empty list, as
// callers mostly pass, takes the new records as they are. The column numbers are looked up once,
// as the by-name look-up would cost more than the rest of a row's reading.
void ZeilenLesen(RSPaket::TClientDataSet& ClientDataSet1, RSBerechnung::TDisziplinenListe& Liste) {
    RSBerechnung::TDisziplinenListe Neue;
    ClientDataSet1.First();
    if (const auto Nummern = Spaltennummern(ClientDataSet1)) {
        ZeilenLesen(ClientDataSet1, *Nummern, Neue);
    } else {
        ZeilenLesen(ClientDataSet1, Spaltennamen, Neue);
    }
    if (Liste.Count() == 0) {
        Liste = std::move(Neue);
        return;
    }
    for (int Index = 0; Index < Neue.Count(); ++Index) {
        Liste.Add(std::move(Neue.Items(Index)));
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

void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste,
                      const std::filesystem::path& Dateiname,
                      const std::filesystem::path& Programmpfad) {
    RSPaket::TClientDataSet ClientDataSet1;
    TabelleOeffnen(ClientDataSet1, Dateiname.empty() ? SeitendateiPfad(Programmpfad) : Dateiname);
    ZeilenLesen(ClientDataSet1, Liste);
}

void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste, std::span<const std::uint8_t> Bytes) {
    RSPaket::TClientDataSet ClientDataSet1;
    ClientDataSet1.LoadFromBytes(Bytes);
    ZeilenLesen(ClientDataSet1, Liste);
}

void DisziplinenLaden(RSBerechnung::TDisziplinenListe& Liste, RSPaket::TPaket Paket) {
    RSPaket::TClientDataSet ClientDataSet1;
    ClientDataSet1.LoadFromPaket(std::move(Paket));
    ZeilenLesen(ClientDataSet1, Liste);
}

} // namespace RSTabelle
