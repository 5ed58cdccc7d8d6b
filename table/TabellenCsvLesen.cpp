/*
 * Turns CSV text into rows of a table packet. The header is read first and mapped to the table's
 * columns; each later record is checked against the header's field count and converted value by
 * value, in the order of TabellenSpalten, which is also the column order of the empty packet. A
 * fault leaves as a TTabellenCsvFehler with line and column but no source. When that happens in
 * TabellenCsvAnhaengen, the rows read before it are already in the caller's packet.
 */
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "table/CsvLeser.h"
#include "table/CsvText.h"
#include "table/TabellenCsv.h"
#include "table/TabellenLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace RSTabelle {

namespace {

// Each name must stand in TabellenSpalten in exactly this spelling, because KopfZuordnen uses the
// result of TabellenIndex as an array index without a check.
constexpr std::array<std::string_view, 12> Pflichtspalten{
    "SORTNR", "AK",       "NAME",  "KATEGORIE", "JAHR",  "METHODE",
    "FORMEL", "OPTIONEN", "VARW1", "VARM1",     "VARW2", "VARM2"};

using TFelder = std::vector<TCsvFeld>;

// Field index in the CSV of each table column, empty where the header lacks the column.
using TSpaltenZuordnung = std::array<std::optional<std::size_t>, TabellenSpalten.size()>;

// Where a field lies, held without a copy of the column's name until a fault needs it.
struct TFehlerort {
    std::size_t Zeile;
    // A view into the header's text, which must outlive this object; Fehler copies it into the
    // exception.
    std::string_view Spalte;
};

[[noreturn]] void Fehler(TTabellenCsvFehlerArt Art, const TFehlerort& Ort,
                         TTabellenCsvAngaben Angaben = {}) {
    throw TTabellenCsvFehler(Art, {Ort.Zeile, std::string(Ort.Spalte)}, std::move(Angaben));
}

// An empty field is null, not 0. from_chars takes no leading plus and stops at the first character
// that does not fit, so "+5" and "12a" both end as KeineGanzeZahl, while "40000" is
// GanzzahlAusserhalb.
RSPaket::TWert GanzzahlLesen(std::string_view Text, const TFehlerort& Ort) {
    Text = OhneLeerraum(Text);
    if (Text.empty()) {
        return std::monostate{};
    }
    std::int16_t Wert = 0;
    const auto [Ende, Ergebnis] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Ergebnis == std::errc::result_out_of_range) {
        Fehler(TTabellenCsvFehlerArt::GanzzahlAusserhalb, Ort, {.Text = std::string(Text)});
    }
    if (Ergebnis != std::errc{} || Ende != Text.data() + Text.size()) {
        Fehler(TTabellenCsvFehlerArt::KeineGanzeZahl, Ort, {.Text = std::string(Text)});
    }
    return std::int64_t{Wert};
}

// Digits, optionally a sign before and a decimal point or comma between them.
bool IstDezimalzahl(std::string_view Text) {
    const auto IstZiffer = [](char Zeichen) {
        return Zeichen >= '0' && Zeichen <= '9';
    };
    if (Text.starts_with('-')) {
        Text.remove_prefix(1);
    }
    const auto Komma = Text.find_first_of(".,");
    const std::string_view Ganz = Text.substr(0, Komma);
    // Without a separator the fraction counts as "0", so that "12" passes. "5." fails on its empty
    // fraction, and "1.234,5" on the comma left in "234,5".
    const std::string_view Bruch =
        Komma == std::string_view::npos ? std::string_view{"0"} : Text.substr(Komma + 1);
    return !Ganz.empty() && !Bruch.empty() && std::ranges::all_of(Ganz, IstZiffer) &&
           std::ranges::all_of(Bruch, IstZiffer);
}

RSPaket::TWert GleitkommaLesen(std::string_view Text, const TFehlerort& Ort) {
    Text = OhneLeerraum(Text);
    if (Text.empty()) {
        return std::monostate{};
    }
    // Checked beforehand because from_chars would also take "inf", "nan" and exponents such as
    // "1e5".
    if (!IstDezimalzahl(Text)) {
        Fehler(TTabellenCsvFehlerArt::KeineZahl, Ort, {.Text = std::string(Text)});
    }
    // from_chars knows only the point, whatever the locale. The message below still quotes the
    // text as it was written.
    std::string MitPunkt(Text);
    std::ranges::replace(MitPunkt, ',', '.');
    double Wert = 0.0;
    const auto Ergebnis =
        std::from_chars(MitPunkt.data(), MitPunkt.data() + MitPunkt.size(), Wert).ec;
    if (Ergebnis != std::errc{}) {
        Fehler(TTabellenCsvFehlerArt::ZahlZuGross, Ort, {.Text = std::string(Text)});
    }
    return Wert;
}

// Unlike the number fields, a text is not trimmed here and never becomes null. Its length is
// measured after conversion, in Windows-1252 bytes: "ü" counts 1, not the 2 bytes it has in UTF-8.
RSPaket::TWert TextLesen(std::string_view Text, std::uint16_t Breite, const TFehlerort& Ort) {
    std::optional<std::string> Bytes = RSPaket::Utf16ZuWindows1252(RSPaket::Utf8ZuUtf16(Text));
    if (!Bytes) {
        Fehler(TTabellenCsvFehlerArt::TextNichtWindows1252, Ort);
    }
    if (Bytes->size() > Breite) {
        Fehler(TTabellenCsvFehlerArt::TextZuLang, Ort, {.Anzahl = Bytes->size(), .Grenze = Breite});
    }
    return std::move(*Bytes);
}

RSPaket::TWert WertLesen(const TTabellenspalte& Spalte, const TCsvFeld& Feld,
                         std::string_view Spaltenname) {
    const TFehlerort Ort{Feld.Zeile, Spaltenname};
    switch (Spalte.Art) {
    case TSpaltenart::Ganzzahl:
        return GanzzahlLesen(Feld.Text, Ort);
    case TSpaltenart::Gleitkomma:
        return GleitkommaLesen(Feld.Text, Ort);
    case TSpaltenart::Text:
        return TextLesen(Feld.Text, Spalte.Textbreite, Ort);
    }
    return std::monostate{};
}

// A column the CSV leaves out: ID counts the rows, the further variables are 0.
RSPaket::TWert Vorgabewert(const TTabellenspalte& Spalte, std::size_t Zeilennummer) {
    // A double suits every column that may be missing, since ID and VARW3 to VARM9 are all
    // Gleitkomma. A further optional column of another kind would need its own default.
    return Spalte.Name == "ID" ? static_cast<double>(Zeilennummer) : 0.0;
}

// Feldnummer counts from 1. While the header itself is being read Kopf is empty, so the field is
// named by its number.
std::string Feldbezeichnung(const TFelder& Kopf, std::size_t Feldnummer) {
    return Feldnummer <= Kopf.size() ? Kopf[Feldnummer - 1].Text : std::to_string(Feldnummer);
}

// The fields of the next record that is not an empty line. Quoting that the tokenizer lets pass
// is an error here, named by the column of the header read so far.
std::optional<TFelder> DatensatzLesen(TCsvLeser& Leser, const TFelder& Kopf) {
    TCsvDatensatz Datensatz;
    while (Leser.Naechster(Datensatz)) {
        if (const std::optional<TCsvStelle> Stelle = Datensatz.TextNachAnfuehrung) {
            Fehler(TTabellenCsvFehlerArt::TextNachAnfuehrungszeichen,
                   {Stelle->Zeile, Feldbezeichnung(Kopf, Stelle->Feldnummer)});
        }
        // An open quote runs to the end of the text, so the field concerned is the last one.
        if (Datensatz.OffenesAnfuehrungszeichen) {
            Fehler(TTabellenCsvFehlerArt::AnfuehrungszeichenOffen,
                   {Datensatz.Felder.back().Zeile, Feldbezeichnung(Kopf, Datensatz.Felder.size())});
        }
        // Feldanzahl counts the record's fields, Felder holds those that were kept; a difference
        // means that some were dropped.
        if (Datensatz.Feldanzahl > Datensatz.Felder.size()) {
            throw TTabellenCsvFehler(TTabellenCsvFehlerArt::FelderUeberHoechstzahl,
                                     {.Zeile = Datensatz.Zeile}, {.Anzahl = Datensatz.Feldanzahl});
        }
        // A line of separators alone has several fields, so it is not skipped and goes on to the
        // field count check.
        const bool LeereZeile =
            Datensatz.Felder.size() == 1 && Datensatz.Felder.front().Text.empty();
        if (!LeereZeile) {
            return std::move(Datensatz.Felder);
        }
    }
    return std::nullopt;
}

TFelder KopfLesen(TCsvLeser& Leser) {
    std::optional<TFelder> Kopf = DatensatzLesen(Leser, {});
    if (!Kopf) {
        throw TTabellenCsvFehler(TTabellenCsvFehlerArt::KopfzeileFehlt, {});
    }
    return std::move(*Kopf);
}

// Returns TabellenSpalten.size() for a name that is not found; the comparison is exact, including
// case.
std::size_t TabellenIndex(std::string_view Name) {
    return static_cast<std::size_t>(
        std::ranges::find(TabellenSpalten, Name, &TTabellenspalte::Name) - TabellenSpalten.begin());
}

// Header fields that match no table column are left unread. The header "name;sortnr" gives
// Zuordnung[3] = 0 for NAME and Zuordnung[1] = 1 for SORTNR.
TSpaltenZuordnung KopfZuordnen(const TFelder& Kopf) {
    TSpaltenZuordnung Zuordnung{};
    for (std::size_t Feld = 0; Feld < Kopf.size(); ++Feld) {
        for (std::size_t Spalte = 0; Spalte < TabellenSpalten.size(); ++Spalte) {
            if (!RSPaket::GleichOhneGrossschreibung(Kopf[Feld].Text,
                                                    TabellenSpalten[Spalte].Name)) {
                continue;
            }
            if (Zuordnung[Spalte]) {
                Fehler(TTabellenCsvFehlerArt::SpalteDoppelt, {Kopf[Feld].Zeile, Kopf[Feld].Text});
            }
            Zuordnung[Spalte] = Feld;
        }
    }
    for (const std::string_view Name : Pflichtspalten) {
        if (!Zuordnung[TabellenIndex(Name)]) {
            throw TTabellenCsvFehler(TTabellenCsvFehlerArt::PflichtspalteFehlt,
                                     {.Zeile = Kopf.front().Zeile},
                                     {.Tabellenspalte = std::string(Name)});
        }
    }
    return Zuordnung;
}

void FeldanzahlPruefen(const TFelder& Datensatz, const TFelder& Kopf) {
    const TTabellenCsvAngaben Anzahlen{.Anzahl = Datensatz.size(), .Grenze = Kopf.size()};
    if (Datensatz.size() < Kopf.size()) {
        // The record's size is the index of the first missing field: with 3 fields under a header
        // of 5, Kopf[3] names the fourth column.
        Fehler(TTabellenCsvFehlerArt::FeldFehlt,
               {Datensatz.back().Zeile, Kopf[Datensatz.size()].Text}, Anzahlen);
    }
    if (Datensatz.size() > Kopf.size()) {
        throw TTabellenCsvFehler(TTabellenCsvFehlerArt::ZuVieleFelder,
                                 {.Zeile = Datensatz.front().Zeile}, Anzahlen);
    }
}

RSPaket::TZeile ZeileLesen(const TFelder& Datensatz, const TFelder& Kopf,
                           const TSpaltenZuordnung& Zuordnung, std::size_t Zeilennummer) {
    // Must come first: the indices in Zuordnung are valid for the header, and only equal field
    // counts make them valid for the record.
    FeldanzahlPruefen(Datensatz, Kopf);
    RSPaket::TZeile Zeile;
    for (std::size_t Spalte = 0; Spalte < TabellenSpalten.size(); ++Spalte) {
        const std::optional<std::size_t> Feld = Zuordnung[Spalte];
        Zeile.Werte.push_back(
            Feld ? WertLesen(TabellenSpalten[Spalte], Datensatz[*Feld], Kopf[*Feld].Text)
                 : Vorgabewert(TabellenSpalten[Spalte], Zeilennummer));
    }
    return Zeile;
}

} // namespace

RSPaket::TPaket TabellenCsvLesen(std::string_view Inhalt) {
    RSPaket::TPaket Paket = LeeresTabellenPaket();
    TabellenCsvAnhaengen(Paket, Inhalt);
    return Paket;
}

TKodierung TabellenCsvAnhaengen(RSPaket::TPaket& Paket, std::string_view Inhalt) {
    const TCsvText Text(Inhalt);
    TCsvLeser Leser(Text.Text(), TrennzeichenErkennen(Text.Text()));
    const TFelder Kopf = KopfLesen(Leser);
    const TSpaltenZuordnung Zuordnung = KopfZuordnen(Kopf);
    while (std::optional<TFelder> Datensatz = DatensatzLesen(Leser, Kopf)) {
        // The number includes rows already in the packet: after 40 rows the next one without an ID
        // column gets ID 41.
        Paket.Zeilen.push_back(ZeileLesen(*Datensatz, Kopf, Zuordnung, Paket.Zeilen.size() + 1));
    }
    return Text.Kodierung();
}

} // namespace RSTabelle
