// Binary packet writer: the layout that PaketLesen reads, from columns, properties and rows.
#include "paket/PaketIntern.h"

#include <algorithm>
#include <limits>

namespace RSPaket {

namespace {

[[noreturn]] void WertPasstNicht(const TSpalte& Spalte) {
    throw TPaketFehler(TPaketFehlerArt::WertPasstNicht, {.Name = Spalte.Name});
}

// Stores the length in a single byte, so a name over 255 bytes is refused instead of having its
// length cut. Serves column names, which arrive already shortened, and property names, which do
// not.
void NameSchreiben(std::vector<std::uint8_t>& Ziel, const std::string& Name) {
    if (Name.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw TPaketFehler(TPaketFehlerArt::NameZuLang, {.Name = Name});
    }
    ZahlAnhaengen(Ziel, Name.size(), 1);
    Ziel.insert(Ziel.end(), Name.begin(), Name.end());
}

void EigenschaftenSchreiben(std::vector<std::uint8_t>& Ziel,
                            const std::vector<TEigenschaft>& Eigenschaften) {
    if (Eigenschaften.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw TPaketFehler(TPaketFehlerArt::ZuVieleEigenschaften);
    }
    ZahlAnhaengen(Ziel, Eigenschaften.size(), 2);
    for (const auto& Eigenschaft : Eigenschaften) {
        // The raw value must be exactly one value of its size and type, as the reader expects.
        TByteLeser Pruefung(Eigenschaft.Wert);
        // The value read is discarded. The call is there for how far it moves Pruefung: bytes left
        // over would be taken by a reader as the start of the next property.
        EigenschaftWertLesen(Pruefung, Eigenschaft.Groesse, Eigenschaft.Typ, std::nullopt);
        if (Pruefung.Rest() != 0) {
            throw TPaketFehler(TPaketFehlerArt::EigenschaftswertPasstNicht,
                               {.Name = Eigenschaft.Name});
        }
        NameSchreiben(Ziel, Eigenschaft.Name);
        ZahlAnhaengen(Ziel, Eigenschaft.Groesse, 2);
        ZahlAnhaengen(Ziel, Eigenschaft.Typ, 2);
        // Can be longer than the Wert checked above, because a length may be put before it;
        // Groesse and Typ stay as they are.
        const auto Wert = EindeutigerWert(Eigenschaft);
        Ziel.insert(Ziel.end(), Wert.begin(), Wert.end());
    }
}

// A reader takes FIELDNAME as the name of a column whose descriptor name has exactly 31 bytes,
// so FIELDNAME must hold the whole name whenever the descriptor cannot.
bool FeldnameNoetig(const TSpalte& Spalte) {
    // A 31-byte name without FIELDNAME fits as it is. With one, the reader would replace the name
    // by that property's text, so it has to be set to match.
    return Spalte.Name.size() > MaxNamenLaenge ||
           (Spalte.Name.size() == MaxNamenLaenge &&
            EigenschaftFinden(Spalte.Eigenschaften, Feldname) != nullptr);
}

// The column's properties with FIELDNAME set to its whole name, in place of an earlier one.
std::vector<TEigenschaft> MitFeldname(const TSpalte& Spalte) {
    auto Eigenschaften = Spalte.Eigenschaften;
    auto Ganz = TextEigenschaft(std::string(Feldname), Spalte.Name);
    const auto Vorhanden = std::find_if(Eigenschaften.begin(), Eigenschaften.end(),
                                        [](const TEigenschaft& E) { return E.Name == Feldname; });
    // Replacing in place keeps the order of the properties and avoids a second FIELDNAME entry.
    if (Vorhanden != Eigenschaften.end()) {
        *Vorhanden = std::move(Ganz);
    } else {
        Eigenschaften.push_back(std::move(Ganz));
    }
    return Eigenschaften;
}

// Returns how each column's values are stored.
std::vector<TWertArt> SpaltenSchreiben(std::vector<std::uint8_t>& Ziel,
                                       const std::vector<TSpalte>& Spalten) {
    std::vector<TWertArt> Arten;
    for (const auto& Spalte : Spalten) {
        if (Spalte.Name.empty()) {
            throw TPaketFehler(TPaketFehlerArt::LeererFeldname);
        }
        // Throws for a type or width that cannot be read, before any byte of this column is
        // written. ZeileSchreiben looks the result up by column index, so each column adds exactly
        // one entry.
        Arten.push_back(WertArt(Spalte, std::nullopt));
        // Counts bytes, not characters. A 40-byte name leaves its first 31 here and travels whole
        // in FIELDNAME.
        NameSchreiben(Ziel, Spalte.Name.substr(0, MaxNamenLaenge));
        ZahlAnhaengen(Ziel, Spalte.Breite, 2);
        ZahlAnhaengen(Ziel, Spalte.Typ, 2);
        ZahlAnhaengen(Ziel, Spalte.Attribute, 2);
        if (FeldnameNoetig(Spalte)) {
            EigenschaftenSchreiben(Ziel, MitFeldname(Spalte));
        } else {
            EigenschaftenSchreiben(Ziel, Spalte.Eigenschaften);
        }
    }
    return Arten;
}

// Width 1 gives Grenze 128 and accepts -128 to 127. Width 8 returns early: every std::int64_t
// fits, and negating a limit of 2^63 would overflow.
bool PasstMitVorzeichen(std::int64_t Wert, std::size_t Breite) {
    if (Breite >= 8) {
        return true;
    }
    const auto Grenze = std::int64_t{1} << (8 * Breite - 1);
    return Wert >= -Grenze && Wert < Grenze;
}

// Width 1 accepts 0 to 255. Unsigned columns are at most 4 bytes wide, which keeps the shift below
// 64.
bool PasstOhneVorzeichen(std::int64_t Wert, std::size_t Breite) {
    return Wert >= 0 && static_cast<std::uint64_t>(Wert) < (std::uint64_t{1} << (8 * Breite));
}

void ZahlSchreiben(std::vector<std::uint8_t>& Ziel, const TSpalte& Spalte, TWertArt Art,
                   std::int64_t Wert) {
    const bool Passt = Art == TWertArt::Ganzzahl ? PasstMitVorzeichen(Wert, Spalte.Breite)
                                                 : PasstOhneVorzeichen(Wert, Spalte.Breite);
    if (!Passt) {
        WertPasstNicht(Spalte);
    }
    // Keeps the low bytes of the two's complement form: -2 in width 2 becomes FE FF, which the
    // reader's sign extension turns back into -2.
    ZahlAnhaengen(Ziel, static_cast<std::uint64_t>(Wert), Spalte.Breite);
}

void TextSchreiben(std::vector<std::uint8_t>& Ziel, const TSpalte& Spalte, TWertArt Art,
                   const std::string& Text) {
    if (Art == TWertArt::MitLaenge) {
        // The length itself must fit its prefix: width 1 allows up to 255 bytes of text. Testing
        // the width first keeps the shift below 64.
        if (Spalte.Breite < 8 && Text.size() >= (std::uint64_t{1} << (8 * Spalte.Breite))) {
            WertPasstNicht(Spalte);
        }
        ZahlAnhaengen(Ziel, Text.size(), Spalte.Breite);
    } else if (Text.size() != Spalte.Breite) {
        // A raw value is stored without a length, so any other size would shift everything the
        // reader takes after it.
        WertPasstNicht(Spalte);
    }
    Ziel.insert(Ziel.end(), Text.begin(), Text.end());
}

// Nothing is converted: an integer in a floating-point column is refused. Null and unchanged
// values do not get here, as ZeileSchreiben stores them as state bits alone.
void WertSchreiben(std::vector<std::uint8_t>& Ziel, const TSpalte& Spalte, TWertArt Art,
                   const TWert& Wert) {
    const bool Zahl = Art == TWertArt::Ganzzahl || Art == TWertArt::Vorzeichenlos;
    if (const auto* Ganz = std::get_if<std::int64_t>(&Wert); Ganz && Zahl) {
        ZahlSchreiben(Ziel, Spalte, Art, *Ganz);
    } else if (const auto* Gleit = std::get_if<double>(&Wert);
               Gleit && Art == TWertArt::Gleitkomma) {
        ZahlAnhaengen(Ziel, BitsAls<std::uint64_t>(*Gleit), 8);
    } else if (const auto* Text = std::get_if<std::string>(&Wert);
               Text && (Art == TWertArt::MitLaenge || Art == TWertArt::Roh)) {
        TextSchreiben(Ziel, Spalte, Art, *Text);
    } else {
        throw TPaketFehler(TPaketFehlerArt::WertartPasstNicht, {.Name = Spalte.Name});
    }
}

std::uint8_t Zustand(const TWert& Wert) {
    if (std::holds_alternative<std::monostate>(Wert)) {
        return ZustandNull;
    }
    return std::holds_alternative<TUnveraendert>(Wert) ? ZustandUnveraendert : 0;
}

void ZeileSchreiben(std::vector<std::uint8_t>& Ziel, const TZeile& Zeile,
                    const std::vector<TSpalte>& Spalten, const std::vector<TWertArt>& Arten) {
    // Must come before the loop, which indexes the row's values by column.
    if (Zeile.Werte.size() != Spalten.size()) {
        throw TPaketFehler(TPaketFehlerArt::ZeileMitFalscherWertezahl,
                           {.Anzahl = Zeile.Werte.size(), .Grenze = Spalten.size()});
    }
    Ziel.push_back(Zeile.Status);
    // An index rather than a pointer, since writing values grows Ziel and may move its memory.
    const auto Bitmap = Ziel.size();
    // The new bytes are zero, so states can be combined into them with OR. Four columns share a
    // byte: five columns take two.
    Ziel.resize(Ziel.size() + (Spalten.size() + 3) / 4);
    for (std::size_t J = 0; J < Spalten.size(); ++J) {
        const auto Z = Zustand(Zeile.Werte[J]);
        // Column 5 lands in byte 1 at shift 2, so a null there sets the value 4.
        Ziel[Bitmap + J / 4] |= static_cast<std::uint8_t>(Z << (2 * (J % 4)));
        if (Z == 0) {
            WertSchreiben(Ziel, Spalten[J], Arten[J], Zeile.Werte[J]);
        }
    }
}

// Has to run on an empty Ziel, because the flags and the row offset are later patched at fixed
// positions from its start.
void KopfSchreiben(std::vector<std::uint8_t>& Ziel, const TPaket& Paket) {
    if (Paket.Spalten.size() > std::numeric_limits<std::uint16_t>::max() ||
        Paket.Zeilen.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw TPaketFehler(TPaketFehlerArt::ZuVieleFelderOderZeilen);
    }
    ZahlAnhaengen(Ziel, PaketMagic, 4);
    ZahlAnhaengen(Ziel, 1, 2); // version 1.0
    ZahlAnhaengen(Ziel, 0, 2);
    ZahlAnhaengen(Ziel, Kopfgroesse, 4);
    ZahlAnhaengen(Ziel, Paket.Spalten.size(), 2);
    ZahlAnhaengen(Ziel, Paket.Zeilen.size(), 4);
    ZahlAnhaengen(Ziel, FlagMitMetadaten, 4); // flags and first-row offset are set once it is known
    ZahlAnhaengen(Ziel, 0, 2);
}

// Call after the table properties and before the first row, when the size of Ziel is where the
// rows start. Beyond 65535 the offset does not fit its two bytes; the flag then stays unset and
// the reader starts the rows right after the table properties, which is the same place.
void ZeilenOffsetEintragen(std::vector<std::uint8_t>& Ziel) {
    const auto Offset = Ziel.size();
    if (Offset > std::numeric_limits<std::uint16_t>::max()) {
        return;
    }
    // Both flags fit in the lowest byte (1 | 2 = 3); the other three stay zero from KopfSchreiben.
    Ziel[FlagsStelle] = static_cast<std::uint8_t>(FlagMitMetadaten | FlagMitZeilenOffset);
    // Low byte first: an offset of 300 is stored as 2C 01.
    Ziel[ErsteZeileStelle] = static_cast<std::uint8_t>(Offset);
    Ziel[ErsteZeileStelle + 1] = static_cast<std::uint8_t>(Offset >> 8);
}

} // namespace

// The order of the calls is the layout itself. A refused value throws out of here, so no partly
// written packet is returned.
std::vector<std::uint8_t> PaketSchreiben(const TPaket& Paket) {
    std::vector<std::uint8_t> Ziel;
    KopfSchreiben(Ziel, Paket);
    const auto Arten = SpaltenSchreiben(Ziel, Paket.Spalten);
    EigenschaftenSchreiben(Ziel, Paket.Eigenschaften);
    ZeilenOffsetEintragen(Ziel);
    for (const auto& Zeile : Paket.Zeilen) {
        ZeileSchreiben(Ziel, Zeile, Paket.Spalten, Arten);
    }
    return Ziel;
}

} // namespace RSPaket
