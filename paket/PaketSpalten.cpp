// Column descriptors: which kinds of value can be read, and the rules for column names.
#include "paket/PaketIntern.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace RSPaket {

namespace {

constexpr std::uint16_t ArtMaske = 0x3F;

[[noreturn]] void UngueltigeBreite(const TSpalte& Spalte) {
    throw TPaketFehler("Invalid field size " + std::to_string(Spalte.Breite) + " of field " +
                       Spalte.Name + ".");
}

} // namespace

void TypPruefen(std::uint16_t Typ) {
    if ((Typ & Feldart::VariableLaenge) != 0 && (Typ & Feldart::Feld) != 0) {
        throw TPaketFehler("Invalid field type.");
    }
}

bool IstLaengenBreite(std::uint16_t Breite) {
    return Breite == 1 || Breite == 2 || Breite == 4;
}

std::size_t LaengenBreite(std::uint16_t Breite) {
    if (!IstLaengenBreite(Breite)) {
        throw TPaketFehler("Invalid length size " + std::to_string(Breite) + ".");
    }
    return Breite;
}

TWertArt WertArt(const TSpalte& Spalte) {
    TypPruefen(Spalte.Typ);
    if ((Spalte.Typ & Feldart::Feld) != 0) {
        throw TPaketFehler("Array field " + Spalte.Name + " is not supported.");
    }
    if ((Spalte.Typ & Feldart::VariableLaenge) != 0) {
        LaengenBreite(Spalte.Breite);
        return TWertArt::MitLaenge;
    }
    const auto Breite = Spalte.Breite;
    switch (Spalte.Typ & ArtMaske) {
    case Feldart::Integer:
        if (Breite != 1 && Breite != 2 && Breite != 4 && Breite != 8) {
            UngueltigeBreite(Spalte);
        }
        return TWertArt::Ganzzahl;
    case Feldart::Unsigned:
        if (Breite != 1 && Breite != 2 && Breite != 4) {
            UngueltigeBreite(Spalte);
        }
        return TWertArt::Vorzeichenlos;
    case Feldart::Float:
        if (Breite != 8) {
            UngueltigeBreite(Spalte);
        }
        return TWertArt::Gleitkomma;
    default:
        return TWertArt::Roh;
    }
}

std::string NameGefaltet(std::string_view Name) {
    std::string Gefaltet(Name);
    for (auto& Zeichen : Gefaltet) {
        Zeichen = KleinBuchstabe(Zeichen);
    }
    return Gefaltet;
}

int GefaltetVergleichen(std::string_view Gefaltet, std::string_view Name) {
    const auto Laenge = std::min(Gefaltet.size(), Name.size());
    for (std::size_t I = 0; I < Laenge; ++I) {
        const auto Links = static_cast<unsigned char>(Gefaltet[I]);
        const auto Rechts = static_cast<unsigned char>(KleinBuchstabe(Name[I]));
        if (Links != Rechts) {
            return Links < Rechts ? -1 : 1;
        }
    }
    if (Gefaltet.size() == Name.size()) {
        return 0;
    }
    return Gefaltet.size() < Name.size() ? -1 : 1;
}

void SpaltennamenEindeutigMachen(std::vector<TSpalte>& Spalten) {
    std::unordered_set<std::string> Vergeben;
    // Next suffix to try per name, so that many equal names cost linear time, not quadratic.
    std::unordered_map<std::string, std::size_t> NaechsteNummer;
    for (auto& Spalte : Spalten) {
        auto Gefaltet = NameGefaltet(Spalte.Name);
        if (Vergeben.insert(Gefaltet).second) {
            continue;
        }
        auto& Nummer = NaechsteNummer[Gefaltet];
        std::string Kandidat;
        do {
            Kandidat = Spalte.Name + "_" + std::to_string(++Nummer);
        } while (!Vergeben.insert(NameGefaltet(Kandidat)).second);
        Spalte.Name = std::move(Kandidat);
    }
}

} // namespace RSPaket
