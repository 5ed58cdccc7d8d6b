/*
 * Writes the current rows of a packet as comma-separated UTF-8 text under a header with all table
 * columns. The packet's columns are first looked up by name, so their order there does not matter
 * and further ones are left out. Each value then becomes text according to the type it holds.
 */
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"
#include "table/CsvFeld.h"
#include "table/TabellenCsv.h"
#include "table/TabellenLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace RSTabelle {

namespace {

// Column index in the packet of each table column; ID may be missing.
using TPaketZuordnung = std::array<std::optional<std::size_t>, TabellenSpalten.size()>;

// Gives the first column whose name matches without regard to case.
std::optional<std::size_t> PaketSpalte(const RSPaket::TPaket& Paket, std::string_view Name) {
    const auto Treffer =
        std::ranges::find_if(Paket.Spalten, [Name](const RSPaket::TSpalte& Spalte) {
            return RSPaket::GleichOhneGrossschreibung(Spalte.Name, Name);
        });
    if (Treffer == Paket.Spalten.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(Treffer - Paket.Spalten.begin());
}

// Runs before any text is built. Only ID may stay unmapped, and CsvZeile relies on that when it
// puts the row number in place of a missing column.
TPaketZuordnung PaketZuordnen(const RSPaket::TPaket& Paket) {
    TPaketZuordnung Zuordnung{};
    for (std::size_t Spalte = 0; Spalte < TabellenSpalten.size(); ++Spalte) {
        const std::string_view Name = TabellenSpalten[Spalte].Name;
        Zuordnung[Spalte] = PaketSpalte(Paket, Name);
        if (!Zuordnung[Spalte] && Name != "ID") {
            throw TTabellenCsvFehler(TTabellenCsvFehlerArt::SpalteFehltImPaket, {},
                                     {.Tabellenspalte = std::string(Name)});
        }
    }
    return Zuordnung;
}

// Without a precision to_chars gives the shortest digits that read back as the same double, such
// as "0.5" or "100". The decimal sign is a point in every locale, so it cannot collide with the
// comma between fields.
std::string Zahltext(double Wert) {
    std::array<char, 400> Puffer{}; // room for the longest fixed-point form of a double
    const auto Ende =
        std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Wert, std::chars_format::fixed)
            .ptr;
    return {Puffer.data(), Ende};
}

std::string CsvText(const std::string& Windows1252) {
    return CsvFeld(RSPaket::Utf16ZuUtf8(RSPaket::Windows1252ZuUtf16(Windows1252)), ',');
}

// One overload for each type a value can hold, as std::visit requires. A null becomes an empty
// field, which the reader turns back into null for number columns.
struct TCsvWert {
    std::string operator()(std::monostate /*Null*/) const { return {}; }
    std::string operator()(RSPaket::TUnveraendert /*Aufgeloest*/) const { return {}; }
    std::string operator()(std::int64_t Wert) const { return std::to_string(Wert); }
    std::string operator()(double Wert) const { return Zahltext(Wert); }
    std::string operator()(const std::string& Text) const { return CsvText(Text); }
};

std::string Kopfzeile() {
    std::string Zeile;
    for (const TTabellenspalte& Spalte : TabellenSpalten) {
        Zeile += (Zeile.empty() ? "" : ",") + std::string(Spalte.Name);
    }
    return Zeile + '\n';
}

std::string CsvZeile(const RSPaket::TZeile& Zeile, const TPaketZuordnung& Zuordnung,
                     std::size_t Nummer) {
    std::string Text;
    for (std::size_t Spalte = 0; Spalte < TabellenSpalten.size(); ++Spalte) {
        if (Spalte > 0) {
            Text += ',';
        }
        const std::optional<std::size_t> Index = Zuordnung[Spalte];
        // at() throws std::out_of_range for a row with fewer values than the packet has columns.
        Text += Index ? std::visit(TCsvWert{}, Zeile.Werte.at(*Index)) : std::to_string(Nummer);
    }
    return Text + '\n';
}

} // namespace

std::string TabellenCsvSchreiben(const RSPaket::TPaket& Paket) {
    const TPaketZuordnung Zuordnung = PaketZuordnen(Paket);
    std::string Csv = Kopfzeile();
    std::size_t Nummer = 0;
    for (const RSPaket::TZeile& Zeile : Paket.Zeilen) {
        if (RSPaket::IstAktuell(Zeile.Status)) {
            // Nummer advances only for rows that are written, so the numbers have no gaps: if the
            // second of three rows is not current, the others get 1 and 2.
            Csv += CsvZeile(Zeile, Zuordnung, ++Nummer);
        }
    }
    return Csv;
}

} // namespace RSTabelle
