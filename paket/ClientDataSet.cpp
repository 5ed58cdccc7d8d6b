// The table object. Conversions that the discipline table does not need are fixed here:
// - integer columns and rounded float columns are clamped to the 32-bit range, NaN reads as 0;
// - a text column read as integer takes its text as a decimal number (blanks around it allowed)
//   and fails with "'<text>' ist kein gültiger Integerwert" when it is none or out of range;
// - a number read as text gives its decimal form, floats in the shortest form that reads back
//   to the same value, with "." as decimal point;
// - reading a column while the set stands past its last row fails with "Kein aktueller
//   Datensatz".
#include "paket/ClientDataSet.h"

#include "paket/Dateiinhalt.h"
#include "paket/PaketIntern.h"
#include "paket/PaketZahlen.h"
#include "paket/Textkodierung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace RSPaket {

namespace {

constexpr auto Kleinste = std::numeric_limits<std::int32_t>::min();
constexpr auto Groesste = std::numeric_limits<std::int32_t>::max();

std::int32_t Begrenzt(std::int64_t Wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Wert, Kleinste, Groesste));
}

// Halves go to the even neighbour, independent of the floating-point rounding mode.
std::int32_t HalbGeradeGerundet(double Wert) {
    if (const auto Ganz = AlsGanzeZahl(Wert)) {
        return *Ganz;
    }
    if (std::isnan(Wert)) {
        return 0;
    }
    double Gerundet = std::floor(Wert);
    const double Rest = Wert - Gerundet; // exact for every double
    if (Rest > 0.5 || (Rest == 0.5 && std::fmod(Gerundet, 2.0) != 0.0)) {
        Gerundet += 1.0;
    }
    if (Gerundet <= Kleinste) {
        return Kleinste;
    }
    return Gerundet >= Groesste ? Groesste : static_cast<std::int32_t>(Gerundet);
}

std::optional<std::int32_t> TextAlsZahl(std::string_view Text) {
    const auto Anfang = Text.find_first_not_of(' ');
    if (Anfang == std::string_view::npos) {
        return std::nullopt;
    }
    Text = Text.substr(Anfang, Text.find_last_not_of(' ') + 1 - Anfang);
    if (Text.starts_with('+')) {
        Text.remove_prefix(1);
    }
    return ZahlAusText<std::int32_t>(Text);
}

} // namespace

TClientDataSet::TClientDataSet(std::string Name) : FName(std::move(Name)) {}

const std::string& TClientDataSet::Name() const {
    return FName;
}

void TClientDataSet::LoadFromFile(const std::filesystem::path& Datei) {
    Close();
    LoadFromBytes(TDateiinhalt(Datei, TabellendateiHoechstgroesse).Bytes());
}

void TClientDataSet::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    Close();
    Oeffnen(AktuelleZeilenLesen(Bytes));
}

// Checked here, as a packet built in memory has not passed the reader.
void TClientDataSet::LoadFromPaket(TPaket Paket) {
    Close();
    for (std::size_t Index = 0; Index < Paket.Zeilen.size(); ++Index) {
        if (Paket.Zeilen[Index].Werte.size() != Paket.Spalten.size()) {
            throw TPaketFehler(TPaketFehlerArt::TabellenzeileMitFalscherWertezahl,
                               {.Anzahl = Paket.Zeilen[Index].Werte.size(),
                                .Grenze = Paket.Spalten.size(),
                                .Zeile = Index});
        }
    }
    SpaltennamenEindeutigMachen(Paket.Spalten);
    Oeffnen(AktuelleZeilenAus(std::move(Paket)));
}

void TClientDataSet::Oeffnen(TAktuelleZeilen&& Zeilen) {
    FSpalten = std::move(Zeilen.Spalten);
    FWerte = std::move(Zeilen.Werte);
    FZeilenzahl = Zeilen.Zeilenzahl;
    FLetzteTexte.resize(FSpalten.size());
    for (std::size_t I = 0; I < FSpalten.size(); ++I) {
        FGefalteteNamen.push_back(NameGefaltet(FSpalten[I].Name));
        FNamenIndex.emplace_back(FGefalteteNamen.back(), I);
    }
    // Stable, so that among equal names the first column in column order comes first.
    std::stable_sort(FNamenIndex.begin(), FNamenIndex.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    FAktiv = true;
}

bool TClientDataSet::Active() const {
    return FAktiv;
}

void TClientDataSet::Close() {
    FAktiv = false;
    FSpalten.clear();
    FWerte.Leeren();
    FZeilenzahl = 0;
    FNamenIndex.clear();
    FGefalteteNamen.clear();
    FLetzteSpalte = 0;
    FPosition = 0;
    FGeteilteTexte.clear();
    FLetzteTexte.clear();
}

void TClientDataSet::First() {
    OffenPruefen();
    FPosition = 0;
}

bool TClientDataSet::Eof() const {
    OffenPruefen();
    return FPosition >= FZeilenzahl;
}

void TClientDataSet::Next() {
    OffenPruefen();
    if (FPosition < FZeilenzahl) {
        ++FPosition;
    }
}

std::int32_t TClientDataSet::WertUmgewandelt(std::size_t Stelle) const {
    switch (FWerte.Art(Stelle)) {
    case TZeilenwerte::TArt::Ganzzahl:
        return Begrenzt(FWerte.Ganzzahl(Stelle));
    case TZeilenwerte::TArt::Gleitkomma:
        return HalbGeradeGerundet(FWerte.Gleitzahl(Stelle));
    case TZeilenwerte::TArt::Text:
        if (const auto Zahl = TextAlsZahl(FWerte.Text(Stelle))) {
            return *Zahl;
        }
        Fehler("'" + Utf16ZuUtf8(Windows1252ZuUtf16(FWerte.Text(Stelle))) +
               "' ist kein gültiger Integerwert");
    case TZeilenwerte::TArt::Null:
        break;
    }
    return 0;
}

std::u16string TClientDataSet::WertAlsText(std::size_t Stelle) const {
    switch (FWerte.Art(Stelle)) {
    case TZeilenwerte::TArt::Text:
        return Windows1252ZuUtf16(FWerte.Text(Stelle));
    case TZeilenwerte::TArt::Ganzzahl:
        return ZahlAlsText<char16_t>(FWerte.Ganzzahl(Stelle));
    case TZeilenwerte::TArt::Gleitkomma:
        return ZahlAlsText<char16_t>(FWerte.Gleitzahl(Stelle));
    case TZeilenwerte::TArt::Null:
        break;
    }
    return {};
}

// Numbers read as text are rare in a table and are not shared.
std::shared_ptr<const std::u16string>
TClientDataSet::WertAlsGeteilterText(std::size_t Stelle) const {
    if (FWerte.Art(Stelle) != TZeilenwerte::TArt::Text) {
        return std::make_shared<const std::u16string>(WertAlsText(Stelle));
    }
    const std::string_view Gespeichert = FWerte.Text(Stelle);
    TLetzterText& Letzter = FLetzteTexte[Stelle % FSpalten.size()];
    if (Letzter.Geteilt == nullptr || Letzter.Gespeichert != Gespeichert) {
        auto& Geteilt = FGeteilteTexte[Gespeichert];
        if (!Geteilt) {
            Geteilt = std::make_shared<const std::u16string>(Windows1252ZuUtf16(Gespeichert));
        }
        Letzter = {Gespeichert, &Geteilt};
    }
    return *Letzter.Geteilt;
}

void TClientDataSet::Fehler(std::string_view Meldung) const {
    throw TDatenmengenFehler(FName + ": " + std::string(Meldung));
}

void TClientDataSet::FeldNummerFehler(std::size_t Spalte) const {
    OffenPruefen();
    if (Spalte >= FSpalten.size()) {
        Fehler("Spaltennummer " + std::to_string(Spalte) + " außerhalb des Bereichs");
    }
    Fehler("Kein aktueller Datensatz");
}

std::optional<std::size_t> TClientDataSet::Spaltennummer(std::string_view Spaltenname) const {
    OffenPruefen();
    return GefaltetSuchen(Spaltenname);
}

std::size_t TClientDataSet::SpaltenindexSuchen(std::string_view Spaltenname) const {
    const auto Vermutung = FLetzteSpalte + 1;
    if (Vermutung < FSpalten.size() && GefaltetGleich(FGefalteteNamen[Vermutung], Spaltenname)) {
        FLetzteSpalte = Vermutung;
        return Vermutung;
    }
    const auto Index = GefaltetSuchen(Spaltenname);
    if (!Index) {
        Fehler("Das Feld '" + std::string(Spaltenname) + "' wurde nicht gefunden");
    }
    FLetzteSpalte = *Index;
    return *Index;
}

// The exact spelling, as callers mostly write it, is found without folding.
std::optional<std::size_t> TClientDataSet::GefaltetSuchen(std::string_view Spaltenname) const {
    const auto Genau =
        std::find_if(FSpalten.begin(), FSpalten.end(),
                     [Spaltenname](const auto& Spalte) { return Spalte.Name == Spaltenname; });
    if (Genau != FSpalten.end()) {
        return static_cast<std::size_t>(Genau - FSpalten.begin());
    }
    const auto Treffer = std::lower_bound(FNamenIndex.begin(), FNamenIndex.end(), Spaltenname,
                                          [](const auto& Eintrag, std::string_view Name) {
                                              return GefaltetVergleichen(Eintrag.first, Name) < 0;
                                          });
    if (Treffer == FNamenIndex.end() || !GefaltetGleich(Treffer->first, Spaltenname)) {
        return std::nullopt;
    }
    return Treffer->second;
}

} // namespace RSPaket
