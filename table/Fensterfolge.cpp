#include "table/Fensterfolge.h"

#include "paket/Textkodierung.h"
#include "scoring/RSDisziplinen.h"
#include "table/TabellenLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RSTabelle {

namespace {

using RSDisziplinen::TDisziplin;

constexpr std::size_t Spalte(std::string_view Name) {
    return static_cast<std::size_t>(
        std::find_if(TabellenSpalten.begin(), TabellenSpalten.end(),
                     [Name](const TTabellenspalte& Spalte) { return Spalte.Name == Name; }) -
        TabellenSpalten.begin());
}

std::int32_t GanzeZahl(const TWert& Wert) {
    if (const auto* Ganz = std::get_if<std::int64_t>(&Wert)) {
        return static_cast<std::int32_t>(*Ganz);
    }
    if (const auto* Gleit = std::get_if<double>(&Wert)) {
        return static_cast<std::int32_t>(std::lround(*Gleit));
    }
    return 0;
}

std::u16string Text(const TWert& Wert) {
    const auto* Bytes = std::get_if<std::string>(&Wert);
    return Bytes != nullptr ? Windows1252ZuUtf16(*Bytes) : std::u16string();
}

// A record with the fields the window's order compares.
TDisziplin Ordnungsschluessel(const TZeile& Zeile) {
    const auto Wert = [&Zeile](std::string_view Name) -> const TWert& {
        return Zeile.Werte.at(Spalte(Name));
    };
    TDisziplin Schluessel;
    Schluessel.SetJahr(GanzeZahl(Wert("JAHR")));
    Schluessel.SetKategorie(Text(Wert("KATEGORIE")));
    Schluessel.SetEinzeldisziplin(GanzeZahl(Wert("OPTIONEN")) == 0);
    Schluessel.SetSortNr(GanzeZahl(Wert("SORTNR")));
    Schluessel.SetBezeichnung(Text(Wert("NAME")));
    return Schluessel;
}

} // namespace

void ZeilenInFensterfolge(TPaket& Paket) {
    std::vector<TDisziplin> Schluessel;
    Schluessel.reserve(Paket.Zeilen.size());
    for (const TZeile& Zeile : Paket.Zeilen) {
        Schluessel.push_back(Ordnungsschluessel(Zeile));
    }
    std::vector<std::size_t> Folge(Paket.Zeilen.size());
    std::iota(Folge.begin(), Folge.end(), std::size_t{0});
    std::stable_sort(Folge.begin(), Folge.end(), [&Schluessel](std::size_t A, std::size_t B) {
        return RSDisziplinen::DisziplinenVergleich(Schluessel[A], Schluessel[B]) < 0;
    });
    std::vector<TZeile> Geordnet;
    Geordnet.reserve(Folge.size());
    for (const std::size_t Index : Folge) {
        Geordnet.push_back(std::move(Paket.Zeilen[Index]));
    }
    Paket.Zeilen = std::move(Geordnet);
}

} // namespace RSTabelle
