#include "table/Fensterfolge.h"

#include "paket/ClientDataSet.h"
#include "scoring/RSDisziplinen.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace RSTabelle {

namespace {

using RSBerechnung::TDisziplin;

// For every current row, a record with the fields the window's order compares, read by the
// table object as the loader reads them.
std::vector<TDisziplin> Ordnungsschluessel(const RSPaket::TPaket& Paket) {
    RSPaket::TClientDataSet Tabelle;
    Tabelle.LoadFromPaket(Paket);
    std::vector<TDisziplin> Schluessel;
    for (Tabelle.First(); !Tabelle.Eof(); Tabelle.Next()) {
        TDisziplin& Zeile = Schluessel.emplace_back();
        Zeile.SetJahr(Tabelle.FeldAlsInteger("JAHR"));
        Zeile.SetKategorie(Tabelle.FeldAlsText("KATEGORIE"));
        Zeile.SetEinzeldisziplin(Tabelle.FeldAlsInteger("OPTIONEN") == 0);
        Zeile.SetSortNr(Tabelle.FeldAlsInteger("SORTNR"));
        Zeile.SetBezeichnung(Tabelle.FeldAlsText("NAME"));
    }
    return Schluessel;
}

} // namespace

void ZeilenInFensterfolge(RSPaket::TPaket& Paket) {
    const std::vector<TDisziplin> Schluessel = Ordnungsschluessel(Paket);
    if (Schluessel.size() != Paket.Zeilen.size()) {
        return; // rows that are not current: no key for each row
    }
    std::vector<std::size_t> Folge(Paket.Zeilen.size());
    std::iota(Folge.begin(), Folge.end(), std::size_t{0});
    std::stable_sort(Folge.begin(), Folge.end(), [&Schluessel](std::size_t A, std::size_t B) {
        return RSBerechnung::DisziplinenVergleich(Schluessel[A], Schluessel[B]) < 0;
    });
    std::vector<RSPaket::TZeile> Geordnet;
    Geordnet.reserve(Folge.size());
    for (const std::size_t Index : Folge) {
        Geordnet.push_back(std::move(Paket.Zeilen[Index]));
    }
    Paket.Zeilen = std::move(Geordnet);
}

} // namespace RSTabelle
