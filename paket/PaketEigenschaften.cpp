// Column and table properties: reading their raw value bytes and decoding the few the table uses.
#include "paket/PaketIntern.h"

#include <algorithm>
#include <utility>

namespace RSPaket {

namespace {

// The array bit plays no part here: for an array, Groesse is the size of one element. Unsigned
// numbers of 8 bytes are refused because the results are int64, which cannot hold values from 2^63
// up.
bool IstZahlenArt(std::uint16_t Typ, std::uint16_t Groesse) {
    const auto Art = Typ & 0x3FU;
    if ((Typ & Feldart::VariableLaenge) != 0) {
        return false;
    }
    if (Art == Feldart::Integer) {
        return Groesse == 1 || Groesse == 2 || Groesse == 4 || Groesse == 8;
    }
    return Art == Feldart::Unsigned && (Groesse == 1 || Groesse == 2 || Groesse == 4);
}

// A value of variable length comes in two forms: a length of the property's size (1, 2 or 4
// bytes), then that many bytes, as this writer stores it; or, from other writers, the size's
// bytes alone. It has a length when the size allows one and the length fits in what follows.
bool HatLaenge(TByteLeser Leser, std::uint16_t Groesse) {
    if (!IstLaengenBreite(Groesse) || Leser.Rest() < Groesse) {
        return false;
    }
    const auto Laenge = Leser.Zahl(Groesse);
    return Laenge <= Leser.Rest();
}

std::int64_t ZahlDeuten(std::uint64_t Bits, std::uint16_t Groesse, std::uint16_t Typ) {
    if ((Typ & 0x3FU) == Feldart::Unsigned) {
        return static_cast<std::int64_t>(Bits);
    }
    // Moves the value's sign bit to bit 63, then shifts back arithmetically, which fills the upper
    // bits with it: for 2 bytes the shift is 48, and 0xFFFE becomes -2. Groesse must be 1 to 8,
    // since 0 would shift by 64; IstZahlenArt sees to that before the call.
    const auto Verschiebung = 64U - 8U * Groesse;
    return static_cast<std::int64_t>(Bits << Verschiebung) >> Verschiebung;
}

} // namespace

// Steps Leser over one value and returns a copy of all its bytes, with the count or length in
// front kept, so that the other functions here can take the value apart again.
std::vector<std::uint8_t> EigenschaftWertLesen(TByteLeser& Leser, std::uint16_t Groesse,
                                               std::uint16_t Typ,
                                               std::optional<std::size_t> Typstelle) {
    TypPruefen(Typ, Typstelle);
    const auto Anfang = Leser.Position();
    if ((Typ & Feldart::Feld) != 0) {
        // The count is held in 64 bits so that the product cannot wrap: 32 bits times 16 bits
        // stays below 2^48. A count that is too large thus reaches the reader's length check as it
        // is.
        const std::uint64_t Anzahl = Leser.U32();
        Leser.Bytes(Anzahl * Groesse);
    } else if ((Typ & Feldart::VariableLaenge) != 0 && HatLaenge(Leser, Groesse)) {
        // HatLaenge works on its own copy of the reader, so the length is still unread here. With
        // Groesse 2, the bytes 03 00 and three more make a value of five bytes.
        Leser.Bytes(Leser.Zahl(Groesse));
    } else {
        Leser.Bytes(Groesse);
    }
    const auto Wert = Leser.Seit(Anfang);
    return {Wert.begin(), Wert.end()};
}

// The first of several properties with the same name wins. The pointer leads into the vector and
// is void once that vector grows or loses elements.
const TEigenschaft* EigenschaftFinden(const std::vector<TEigenschaft>& Eigenschaften,
                                      std::string_view Name) {
    const auto Treffer = std::find_if(Eigenschaften.begin(), Eigenschaften.end(),
                                      [Name](const TEigenschaft& E) { return E.Name == Name; });
    return Treffer == Eigenschaften.end() ? nullptr : &*Treffer;
}

std::optional<std::vector<std::int64_t>> EigenschaftZahlen(const TEigenschaft& Eigenschaft) {
    if (!IstZahlenArt(Eigenschaft.Typ, Eigenschaft.Groesse)) {
        return std::nullopt;
    }
    TByteLeser Leser(Eigenschaft.Wert);
    std::uint64_t Anzahl = 1;
    if ((Eigenschaft.Typ & Feldart::Feld) != 0) {
        Anzahl = Leser.U32();
    }
    // The count must match the bytes exactly, as 3 does for 12 bytes of 4-byte numbers. Checking
    // this first also keeps the reserve below from following a count that the value does not back
    // up.
    if (Anzahl * Eigenschaft.Groesse != Leser.Rest()) {
        return std::nullopt;
    }
    std::vector<std::int64_t> Zahlen;
    Zahlen.reserve(static_cast<std::size_t>(Anzahl));
    for (std::uint64_t I = 0; I < Anzahl; ++I) {
        Zahlen.push_back(
            ZahlDeuten(Leser.Zahl(Eigenschaft.Groesse), Eigenschaft.Groesse, Eigenschaft.Typ));
    }
    return Zahlen;
}

std::optional<std::string> EigenschaftText(const TEigenschaft& Eigenschaft) {
    const auto Typ = Eigenschaft.Typ;
    if ((Typ & Feldart::VariableLaenge) == 0 || (Typ & Feldart::Feld) != 0) {
        return std::nullopt;
    }
    // A value read in the bare form stays bare here: a length that did not fit in the rest of the
    // packet cannot fit in the fewer bytes kept in Wert.
    TByteLeser Leser(Eigenschaft.Wert);
    // The value was read as one of the two forms; within its own bytes the same test tells which.
    const auto Text = HatLaenge(Leser, Eigenschaft.Groesse)
                          ? Leser.Bytes(Leser.Zahl(Eigenschaft.Groesse))
                          : Leser.Bytes(Leser.Rest());
    return std::string(Text.begin(), Text.end());
}

// Gives a bare value its length in front, because written bare it could be misread through what
// follows it. The two bytes 03 00 with Groesse 2 would pass for a length of 3 as soon as three
// more bytes came after them; with the length 2 before them they read back as themselves. Other
// values are returned unchanged.
std::vector<std::uint8_t> EindeutigerWert(const TEigenschaft& Eigenschaft) {
    const auto Typ = Eigenschaft.Typ;
    const bool Text = (Typ & Feldart::VariableLaenge) != 0 && (Typ & Feldart::Feld) == 0;
    if (!Text || !IstLaengenBreite(Eigenschaft.Groesse) ||
        HatLaenge(TByteLeser(Eigenschaft.Wert), Eigenschaft.Groesse)) {
        return Eigenschaft.Wert;
    }
    std::vector<std::uint8_t> Wert;
    ZahlAnhaengen(Wert, Eigenschaft.Wert.size(), Eigenschaft.Groesse);
    Wert.insert(Wert.end(), Eigenschaft.Wert.begin(), Eigenschaft.Wert.end());
    return Wert;
}

// The counterpart of EigenschaftZahlen. Without the array bit no count is stored, so Zahlen must
// then hold exactly one number; with more, the size no longer matches Groesse and
// EigenschaftZahlen returns nothing.
TEigenschaft ZahlenEigenschaft(std::string Name, std::uint16_t Groesse, std::uint16_t Typ,
                               std::span<const std::int64_t> Zahlen) {
    TEigenschaft Eigenschaft{std::move(Name), Groesse, Typ, {}};
    if ((Typ & Feldart::Feld) != 0) {
        ZahlAnhaengen(Eigenschaft.Wert, Zahlen.size(), 4);
    }
    for (const auto Zahl : Zahlen) {
        ZahlAnhaengen(Eigenschaft.Wert, static_cast<std::uint64_t>(Zahl), Groesse);
    }
    return Eigenschaft;
}

TEigenschaft TextEigenschaft(std::string Name, std::string_view Text) {
    constexpr std::uint16_t Breite = 2;
    // The length is stored in 2 bytes, so 65535 is the longest text it can state.
    if (Text.size() > 0xFFFFU) {
        throw TPaketFehler(TPaketFehlerArt::EigenschaftZuLang, {.Name = std::move(Name)});
    }
    TEigenschaft Eigenschaft{std::move(Name), Breite, Feldart::Text8 | Feldart::VariableLaenge, {}};
    ZahlAnhaengen(Eigenschaft.Wert, Text.size(), Breite);
    Eigenschaft.Wert.insert(Eigenschaft.Wert.end(), Text.begin(), Text.end());
    return Eigenschaft;
}

void TabellenTextSetzen(TPaket& Paket, std::string_view Name, std::string_view Text) {
    auto& Eigenschaften = Paket.Eigenschaften;
    // Every property of this name has to go, not just one: the new one is added at the end, and
    // EigenschaftFinden would return an older one before it.
    Eigenschaften.erase(std::remove_if(Eigenschaften.begin(), Eigenschaften.end(),
                                       [Name](const TEigenschaft& E) { return E.Name == Name; }),
                        Eigenschaften.end());
    Paket.Eigenschaften.push_back(TextEigenschaft(std::string(Name), Text));
}

} // namespace RSPaket
