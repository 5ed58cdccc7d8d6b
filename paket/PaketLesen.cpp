// Binary packet reader: header, column descriptors, table properties, rows. Bytes that do not
// start like a binary packet go to the text-form reader. Beyond the layout itself:
// - A packet starting with 0xABCD instead of the magic is read with the same layout.
// - Rows start at the first-row offset when flag bit 1 is set, else right after the table
//   properties; bytes after the last row are ignored.
// - A text longer than its column's WIDTH property is accepted: WIDTH only declares the length,
//   the stored length prefix is what bounds the read.
// - Kinds other than signed and unsigned integers, floats and variable-length values are kept
//   as the raw bytes of the column's width, so that an extra column of any kind does not stop a
//   table from loading. Array columns, widths that do not fit their kind and length prefixes
//   other than 1, 2 or 4 bytes are refused.
// - Properties of every kind are kept as their raw bytes, a text with or without a length before
//   it (EigenschaftWertLesen), so that no unknown property stops a table from loading either.
// - Rows count against MaxWerte like values, as a packet without columns stores each row in a
//   single byte.
#include "paket/PaketIntern.h"

#include <algorithm>

namespace RSPaket {

namespace {

constexpr std::uint32_t KurzMagic = 0xABCD;
constexpr std::uint16_t HoechsteVersion = 3;

struct TKopf {
    std::uint32_t Kopfgroesse = 0;
    std::uint16_t Spalten = 0;
    std::uint32_t Zeilen = 0;
    std::uint32_t Flags = 0;
    std::uint16_t ErsteZeile = 0;
};

// Everything before the rows that reading them needs.
struct TMetadaten {
    TKopf Kopf;
    // Where each column descriptor keeps its width, by column: the place of a fault in the kind
    // of a column's values, which shows only when its values are to be read.
    std::vector<std::size_t> Breitenstellen;
};

bool IstBinaer(std::span<const std::uint8_t> Bytes) {
    if (Bytes.size() < 4) {
        return false;
    }
    TByteLeser Leser(Bytes);
    const auto Magic = Leser.U32();
    if (Magic == KurzMagic) {
        return true;
    }
    if (Magic != PaketMagic) {
        return false;
    }
    // A magic followed by less than both version numbers is a truncated binary packet.
    if (Leser.Rest() < 4) {
        return true;
    }
    const auto Major = Leser.U16();
    const auto Minor = Leser.U16();
    return Major <= HoechsteVersion && Minor <= HoechsteVersion;
}

TKopf KopfLesen(TByteLeser& Leser) {
    Leser.Springe(KopfgroesseStelle);
    TKopf Kopf;
    Kopf.Kopfgroesse = Leser.U32();
    Kopf.Spalten = Leser.U16();
    Kopf.Zeilen = Leser.U32();
    Kopf.Flags = Leser.U32();
    Kopf.ErsteZeile = Leser.U16();
    if ((Kopf.Flags & FlagMitMetadaten) == 0) {
        throw TPaketFehler(TPaketFehlerArt::OhneMetadaten, {}, FlagsStelle);
    }
    return Kopf;
}

std::vector<TEigenschaft> EigenschaftenLesen(TByteLeser& Leser) {
    const auto Anzahl = Leser.U16();
    std::vector<TEigenschaft> Eigenschaften;
    for (std::uint16_t I = 0; I < Anzahl; ++I) {
        TEigenschaft Eigenschaft;
        const auto Name = Leser.Bytes(Leser.U8());
        Eigenschaft.Name.assign(Name.begin(), Name.end());
        Eigenschaft.Groesse = Leser.U16();
        const auto Typstelle = Leser.Position();
        Eigenschaft.Typ = Leser.U16();
        Eigenschaft.Wert =
            EigenschaftWertLesen(Leser, Eigenschaft.Groesse, Eigenschaft.Typ, Typstelle);
        Eigenschaften.push_back(std::move(Eigenschaft));
    }
    return Eigenschaften;
}

// Where a descriptor keeps its width goes to Breitenstellen.
TSpalte SpalteLesen(TByteLeser& Leser, std::vector<std::size_t>& Breitenstellen) {
    const auto Anfang = Leser.Position();
    const auto NamenLaenge = Leser.U8();
    if (NamenLaenge == 0) {
        throw TPaketFehler(TPaketFehlerArt::LeererFeldname, {}, Anfang);
    }
    const auto Name = Leser.Bytes(NamenLaenge);
    TSpalte Spalte;
    const auto Behalten = Name.first(std::min<std::size_t>(Name.size(), MaxNamenLaenge));
    Spalte.Name.assign(Behalten.begin(), Behalten.end());
    Breitenstellen.push_back(Leser.Position());
    Spalte.Breite = Leser.U16();
    const auto Typstelle = Leser.Position();
    Spalte.Typ = Leser.U16();
    TypPruefen(Spalte.Typ, Typstelle);
    Spalte.Attribute = Leser.U16();
    Spalte.Eigenschaften = EigenschaftenLesen(Leser);
    if (NamenLaenge == MaxNamenLaenge) {
        const auto* LangerName = EigenschaftFinden(Spalte.Eigenschaften, Feldname);
        if (auto Text = LangerName ? EigenschaftText(*LangerName) : std::nullopt; Text) {
            Spalte.Name = std::move(*Text);
        }
    }
    return Spalte;
}

std::vector<TSpalte> SpaltenLesen(TByteLeser& Leser, std::uint16_t Anzahl,
                                  std::vector<std::size_t>& Breitenstellen) {
    std::vector<TSpalte> Spalten;
    for (std::uint16_t I = 0; I < Anzahl; ++I) {
        Spalten.push_back(SpalteLesen(Leser, Breitenstellen));
    }
    return Spalten;
}

struct TSpaltenLeser {
    TWertArt Art;
    std::size_t Breite;
};

std::int64_t MitVorzeichen(std::uint64_t Bits, std::size_t Breite) {
    const auto Verschiebung = 64 - 8 * Breite;
    return static_cast<std::int64_t>(Bits << Verschiebung) >> Verschiebung;
}

// Where a row's values go: a packet row's own values, or the compact values of the current rows,
// which keep "unchanged" as null (a packet holding one is read again in full).
void NullAnhaengen(std::vector<TWert>& Werte) {
    Werte.emplace_back();
}
void UnveraendertAnhaengen(std::vector<TWert>& Werte) {
    Werte.emplace_back(TUnveraendert{});
}
void ZahlAnhaengen(std::vector<TWert>& Werte, std::int64_t Zahl) {
    Werte.emplace_back(Zahl);
}
void GleitzahlAnhaengen(std::vector<TWert>& Werte, double Zahl) {
    Werte.emplace_back(Zahl);
}
// Copies the bytes in one block rather than byte by byte.
void TextAnhaengen(std::vector<TWert>& Werte, std::span<const std::uint8_t> Text) {
    Werte.emplace_back(std::in_place_type<std::string>, reinterpret_cast<const char*>(Text.data()),
                       Text.size());
}

void NullAnhaengen(TZeilenwerte& Werte) {
    Werte.NullAnhaengen();
}
void UnveraendertAnhaengen(TZeilenwerte& Werte) {
    Werte.NullAnhaengen();
}
void ZahlAnhaengen(TZeilenwerte& Werte, std::int64_t Zahl) {
    Werte.ZahlAnhaengen(Zahl);
}
void GleitzahlAnhaengen(TZeilenwerte& Werte, double Zahl) {
    Werte.GleitzahlAnhaengen(Zahl);
}
void TextAnhaengen(TZeilenwerte& Werte, std::span<const std::uint8_t> Text) {
    Werte.TextAnhaengen(Text);
}

template <typename TZiel>
void WertAnhaengen(TByteLeser& Leser, const TSpaltenLeser& Spalte, TZiel& Werte) {
    switch (Spalte.Art) {
    case TWertArt::Ganzzahl:
        ZahlAnhaengen(Werte, MitVorzeichen(Leser.Zahl(Spalte.Breite), Spalte.Breite));
        return;
    case TWertArt::Vorzeichenlos:
        ZahlAnhaengen(Werte, static_cast<std::int64_t>(Leser.Zahl(Spalte.Breite)));
        return;
    case TWertArt::Gleitkomma:
        GleitzahlAnhaengen(Werte, BitsAls<double>(Leser.Zahl(8)));
        return;
    case TWertArt::MitLaenge: {
        TextAnhaengen(Werte, Leser.Bytes(Leser.Zahl(Spalte.Breite)));
        return;
    }
    case TWertArt::Roh:
        break;
    }
    TextAnhaengen(Werte, Leser.Bytes(Spalte.Breite));
}

// Appends the row's values to Werte and returns its status. Sets MitUnveraendert when the row
// holds a value in state "unchanged".
template <typename TZiel>
std::uint8_t ZeileLesen(TByteLeser& Leser, std::span<const TSpaltenLeser> Spalten, TZiel& Werte,
                        bool& MitUnveraendert) {
    const auto Status = Leser.U8();
    const auto Zustaende = Leser.Bytes((Spalten.size() + 3) / 4);
    // A row with a value in every column, as tables mostly hold, has no state bit set and needs
    // no look at the state of each value.
    const bool AlleMitWert = std::all_of(Zustaende.begin(), Zustaende.end(),
                                         [](std::uint8_t Zustand) { return Zustand == 0; });
    for (std::size_t J = 0; J < Spalten.size(); ++J) {
        const auto Zustand = AlleMitWert ? 0U : (Zustaende[J / 4] >> (2 * (J % 4))) & 3U;
        if ((Zustand & ZustandNull) != 0) {
            NullAnhaengen(Werte); // null wins over unchanged
        } else if ((Zustand & ZustandUnveraendert) != 0) {
            UnveraendertAnhaengen(Werte);
            MitUnveraendert = true;
        } else {
            WertAnhaengen(Leser, Spalten[J], Werte);
        }
    }
    return Status;
}

// Refuses row counts that cannot fit or would hold too many values; gives each column's reader.
std::vector<TSpaltenLeser> ZeilenVorbereiten(const TByteLeser& Leser, const TMetadaten& Metadaten,
                                             const std::vector<TSpalte>& Spalten) {
    std::vector<TSpaltenLeser> Leserarten;
    Leserarten.reserve(Spalten.size());
    for (std::size_t I = 0; I < Spalten.size(); ++I) {
        Leserarten.push_back({WertArt(Spalten[I], Metadaten.Breitenstellen[I]), Spalten[I].Breite});
    }
    // Every row needs at least its status byte and its state bitmap.
    const std::uint32_t Anzahl = Metadaten.Kopf.Zeilen;
    const std::uint64_t Mindestgroesse = 1 + (Spalten.size() + 3) / 4;
    if (Anzahl * Mindestgroesse > Leser.Rest()) {
        throw TPaketFehler(TPaketFehlerArt::ZeilenPassenNicht,
                           {.Anzahl = Anzahl, .Grenze = Leser.Rest()}, Leser.Position());
    }
    WerteBegrenzen(Anzahl, Spalten.size(), Leser.Position());
    return Leserarten;
}

std::vector<TZeile> ZeilenLesen(TByteLeser& Leser, const TMetadaten& Metadaten,
                                const std::vector<TSpalte>& Spalten, bool& MitUnveraendert) {
    const auto Leserarten = ZeilenVorbereiten(Leser, Metadaten, Spalten);
    const std::uint32_t Anzahl = Metadaten.Kopf.Zeilen;
    std::vector<TZeile> Zeilen(Anzahl);
    for (auto& Zeile : Zeilen) {
        Zeile.Werte.reserve(Spalten.size());
        Zeile.Status = ZeileLesen(Leser, Leserarten, Zeile.Werte, MitUnveraendert);
    }
    return Zeilen;
}

// Reads everything before the rows and leaves the reader at the first row.
TMetadaten MetadatenLesen(TByteLeser& Leser, TPaket& Paket) {
    TMetadaten Metadaten{KopfLesen(Leser), {}};
    const TKopf& Kopf = Metadaten.Kopf;
    Leser.Springe(Kopf.Kopfgroesse);
    Paket.Spalten = SpaltenLesen(Leser, Kopf.Spalten, Metadaten.Breitenstellen);
    Paket.Eigenschaften = EigenschaftenLesen(Leser);
    if ((Kopf.Flags & FlagMitZeilenOffset) != 0) {
        Leser.Springe(Kopf.ErsteZeile);
    }
    return Metadaten;
}

TPaket BinaerLesen(std::span<const std::uint8_t> Bytes) {
    TByteLeser Leser(Bytes);
    TPaket Paket;
    const auto Metadaten = MetadatenLesen(Leser, Paket);
    bool MitUnveraendert = false;
    Paket.Zeilen = ZeilenLesen(Leser, Metadaten, Paket.Spalten, MitUnveraendert);
    if (MitUnveraendert) {
        AenderungenAufloesen(Paket);
    }
    SpaltennamenEindeutigMachen(Paket.Spalten);
    return Paket;
}

// Rows that are not current are dropped as soon as they are read. A value in state
// "unchanged" needs the earlier rows, so such a packet is read again in full.
TAktuelleZeilen AktuelleBinaerLesen(std::span<const std::uint8_t> Bytes) {
    TByteLeser Leser(Bytes);
    TPaket Paket;
    const auto Metadaten = MetadatenLesen(Leser, Paket);
    const TKopf& Kopf = Metadaten.Kopf;
    const auto Leserarten = ZeilenVorbereiten(Leser, Metadaten, Paket.Spalten);
    TAktuelleZeilen Ergebnis;
    // The rows' texts cannot take more than the bytes that are left.
    Ergebnis.Werte.TexteReservieren(Leser.Rest());
    bool MitUnveraendert = false;
    for (std::uint32_t I = 0; I < Kopf.Zeilen && !MitUnveraendert; ++I) {
        const auto Anfang = Ergebnis.Werte.Anzahl();
        const auto Status = ZeileLesen(Leser, Leserarten, Ergebnis.Werte, MitUnveraendert);
        if (IstAktuell(Status)) {
            ++Ergebnis.Zeilenzahl;
        } else {
            Ergebnis.Werte.Kuerzen(Anfang);
        }
    }
    if (MitUnveraendert) {
        return AktuelleZeilenAus(BinaerLesen(Bytes));
    }
    SpaltennamenEindeutigMachen(Paket.Spalten);
    Ergebnis.Spalten = std::move(Paket.Spalten);
    Ergebnis.Gespeichert = Kopf.Zeilen;
    return Ergebnis;
}

// "Unchanged" is resolved by now; should one remain, it reads as null, as it would in the row.
void KompaktAnhaengen(TZeilenwerte& Werte, const TWert& Wert) {
    if (const auto* Zahl = std::get_if<std::int64_t>(&Wert)) {
        Werte.ZahlAnhaengen(*Zahl);
    } else if (const auto* Gleitzahl = std::get_if<double>(&Wert)) {
        Werte.GleitzahlAnhaengen(*Gleitzahl);
    } else if (const auto* Text = std::get_if<std::string>(&Wert)) {
        Werte.TextAnhaengen(
            std::span(reinterpret_cast<const std::uint8_t*>(Text->data()), Text->size()));
    } else {
        Werte.NullAnhaengen();
    }
}

} // namespace

TAktuelleZeilen AktuelleZeilenAus(TPaket Paket) {
    TAktuelleZeilen Ergebnis;
    Ergebnis.Spalten = std::move(Paket.Spalten);
    Ergebnis.Gespeichert = Paket.Zeilen.size();
    for (const auto& Zeile : Paket.Zeilen) {
        if (IstAktuell(Zeile.Status)) {
            for (const auto& Wert : Zeile.Werte) {
                KompaktAnhaengen(Ergebnis.Werte, Wert);
            }
            ++Ergebnis.Zeilenzahl;
        }
    }
    return Ergebnis;
}

TPaket PaketLesen(std::span<const std::uint8_t> Bytes) {
    return IstBinaer(Bytes) ? BinaerLesen(Bytes) : PaketAusXmlLesen(Bytes);
}

TAktuelleZeilen AktuelleZeilenLesen(std::span<const std::uint8_t> Bytes) {
    return IstBinaer(Bytes) ? AktuelleBinaerLesen(Bytes)
                            : AktuelleZeilenAus(PaketAusXmlLesen(Bytes));
}

std::optional<std::string> TabellenText(std::span<const std::uint8_t> Bytes,
                                        std::string_view Name) {
    TPaket Paket;
    if (IstBinaer(Bytes)) {
        TByteLeser Leser(Bytes);
        MetadatenLesen(Leser, Paket);
    } else {
        Paket = PaketAusXmlLesen(Bytes);
    }
    const TEigenschaft* Eigenschaft = EigenschaftFinden(Paket.Eigenschaften, Name);
    return Eigenschaft != nullptr ? EigenschaftText(*Eigenschaft) : std::nullopt;
}

TZeilenzahlen ZeilenZaehlen(std::span<const std::uint8_t> Bytes) {
    const auto Zeilen = AktuelleZeilenLesen(Bytes);
    return {Zeilen.Gespeichert, Zeilen.Zeilenzahl};
}

} // namespace RSPaket
