// Column descriptors: which kinds of value can be read, and the rules for column names.
#include "paket/PaketIntern.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace RSPaket {

namespace {

// Leaves only the low six bits of a type for the switch in WertArt, so higher bits do not
// influence the kind chosen there.
constexpr std::uint16_t ArtMaske = 0x3F;

[[noreturn]] void UngueltigeBreite(const TSpalte& Spalte,
                                   std::optional<std::size_t> Breitenstelle) {
    throw TPaketFehler(TPaketFehlerArt::UngueltigeFeldgroesse,
                       {.Name = Spalte.Name, .Anzahl = Spalte.Breite}, Breitenstelle);
}

} // namespace

// Variable length and array exclude each other. The position is used only to tell the error where
// the type stood.
void TypPruefen(std::uint16_t Typ, std::optional<std::size_t> Typstelle) {
    if ((Typ & Feldart::VariableLaenge) != 0 && (Typ & Feldart::Feld) != 0) {
        throw TPaketFehler(TPaketFehlerArt::UngueltigerFeldtyp, {}, Typstelle);
    }
}

bool IstLaengenBreite(std::uint16_t Breite) {
    return Breite == 1 || Breite == 2 || Breite == 4;
}

// Checks the flags before the kind: a type with both flags fails in TypPruefen, one with the array
// flag alone fails as ArrayFeld.
TWertArt WertArt(const TSpalte& Spalte, std::optional<std::size_t> Breitenstelle) {
    // The type is taken to stand two bytes after the width, so a width at 10 puts the type at 12.
    // Without a position the errors carry none.
    const auto Typstelle =
        Breitenstelle ? std::optional<std::size_t>(*Breitenstelle + 2) : std::nullopt;
    TypPruefen(Spalte.Typ, Typstelle);
    if ((Spalte.Typ & Feldart::Feld) != 0) {
        throw TPaketFehler(TPaketFehlerArt::ArrayFeld, {.Name = Spalte.Name}, Typstelle);
    }
    const auto Breite = Spalte.Breite;
    // Here the width is that of the stored length, not of the value. The kind bits are not looked
    // at, so they cannot change the result.
    if ((Spalte.Typ & Feldart::VariableLaenge) != 0) {
        if (!IstLaengenBreite(Breite)) {
            throw TPaketFehler(TPaketFehlerArt::UngueltigeLaengengroesse, {.Anzahl = Breite},
                               Breitenstelle);
        }
        return TWertArt::MitLaenge;
    }
    switch (Spalte.Typ & ArtMaske) {
    case Feldart::Integer:
        if (Breite != 1 && Breite != 2 && Breite != 4 && Breite != 8) {
            UngueltigeBreite(Spalte, Breitenstelle);
        }
        return TWertArt::Ganzzahl;
    case Feldart::Unsigned:
        if (Breite != 1 && Breite != 2 && Breite != 4) {
            UngueltigeBreite(Spalte, Breitenstelle);
        }
        return TWertArt::Vorzeichenlos;
    case Feldart::Float:
        if (Breite != 8) {
            UngueltigeBreite(Spalte, Breitenstelle);
        }
        return TWertArt::Gleitkomma;
    // Any other kind is accepted with whatever width it has; no width check applies.
    default:
        return TWertArt::Roh;
    }
}

std::string NameGefaltet(std::string_view Name) {
    std::string Gefaltet(Name);
    for (auto& Zeichen : Gefaltet) {
        Zeichen = AsciiKlein(Zeichen);
    }
    return Gefaltet;
}

// Only Name is folded here; Gefaltet must already come from NameGefaltet, or "A" would differ from
// "a". Bytes compare as unsigned, so 0xE4 sorts after "z", and a prefix sorts before the longer
// name.
int GefaltetVergleichen(std::string_view Gefaltet, std::string_view Name) {
    const auto Laenge = std::min(Gefaltet.size(), Name.size());
    for (std::size_t I = 0; I < Laenge; ++I) {
        const auto Links = static_cast<unsigned char>(Gefaltet[I]);
        const auto Rechts = static_cast<unsigned char>(AsciiKlein(Name[I]));
        if (Links != Rechts) {
            return Links < Rechts ? -1 : 1;
        }
    }
    if (Gefaltet.size() == Name.size()) {
        return 0;
    }
    return Gefaltet.size() < Name.size() ? -1 : 1;
}

// The first column with a name keeps it, later ones get a suffix, letter case ignored: "A", "a",
// "A_1" become "A", "a_1", "A_1_1".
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
        // A candidate may already belong to an earlier column: with "a_1", "a", "a" the third
        // column finds "a_1" taken and becomes "a_2". The successful insert also reserves the
        // name.
        do {
            Kandidat = Spalte.Name + "_" + std::to_string(++Nummer);
        } while (!Vergeben.insert(NameGefaltet(Kandidat)).second);
        Spalte.Name = std::move(Kandidat);
    }
}

} // namespace RSPaket
