/*
 * Builds sample packets in the table layout, alters them and writes them into a temporary folder
 * that lives as long as one test. A packet starts from the empty table layout and gets numbered
 * rows; the editing functions then find a column by name and change it. Values belong to columns
 * by position alone, so inserting or removing a column has to touch the column list and every row
 * alike. The fixture finally serialises the packet to bytes and writes them unchanged to disk.
 */
#include "tests/table/Seitendatei.h"

#include "table/TabellenLayout.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace TabellenTest {

using namespace RSTabelle;

namespace {

// Throws on an unknown name, so a misspelt column in a test stops it instead of changing the wrong
// place.
std::size_t SpaltenIndex(const RSPaket::TPaket& Paket, std::string_view Name) {
    const auto Treffer = std::ranges::find(Paket.Spalten, Name, &RSPaket::TSpalte::Name);
    if (Treffer == Paket.Spalten.end()) {
        throw std::invalid_argument("Testpaket ohne Spalte " + std::string(Name));
    }
    return static_cast<std::size_t>(Treffer - Paket.Spalten.begin());
}

// The values must stand in the column order of the empty table packet: 9 leading values, then 9
// pairs, 27 in all. For row 2 the third pair is 302 and 3002.
RSPaket::TZeile BeispielZeile(int Nummer) {
    RSPaket::TZeile Zeile;
    const auto Zahl = [](int Wert) {
        return RSPaket::TWert{static_cast<double>(Wert)};
    };
    // Number types matter here, since a double and a 64-bit integer are different kinds of value.
    // The name is split after \xFC, the single byte for ü in Latin-1, because the c that follows
    // is a hex digit and would be read as part of the escape.
    Zeile.Werte = {Zahl(Nummer),
                   std::int64_t{Nummer},
                   std::string("AK 12"),
                   "R\xFC"
                   "ckenlage " +
                       std::to_string(Nummer),
                   std::string("RW"),
                   std::int64_t{2030},
                   std::int64_t{1},
                   std::string("<quadratisch-lineare Berechnungsformel>"),
                   Zahl(0)};
    for (int Index = 1; Index <= 9; ++Index) {
        Zeile.Werte.push_back(Zahl(100 * Index + Nummer));
        Zeile.Werte.push_back(Zahl(1000 * Index + Nummer));
    }
    return Zeile;
}

// Two random draws keep tests that run at the same time out of each other's folders.
std::string ZufallsName() {
    std::random_device Zufall;
    return std::to_string(Zufall()) + std::to_string(Zufall());
}

} // namespace

RSPaket::TPaket BeispielPaket(int Zeilen) {
    RSPaket::TPaket Paket = LeeresTabellenPaket();
    for (int Nummer = 1; Nummer <= Zeilen; ++Nummer) {
        Paket.Zeilen.push_back(BeispielZeile(Nummer));
    }
    return Paket;
}

// The index is looked up before anything is erased and then holds for the column list and all
// rows.
void SpalteEntfernen(RSPaket::TPaket& Paket, std::string_view Name) {
    const std::size_t Index = SpaltenIndex(Paket, Name);
    const auto Stelle = static_cast<std::ptrdiff_t>(Index);
    Paket.Spalten.erase(Paket.Spalten.begin() + Stelle);
    for (RSPaket::TZeile& Zeile : Paket.Zeilen) {
        Zeile.Werte.erase(Zeile.Werte.begin() + Stelle);
    }
}

// Rows stay as they are, since they refer to columns by position.
void SpalteUmbenennen(RSPaket::TPaket& Paket, std::string_view Name, std::string NeuerName) {
    Paket.Spalten[SpaltenIndex(Paket, Name)].Name = std::move(NeuerName);
}

// Position may equal the number of columns, which appends; a larger one is not allowed.
void TextspalteEinfuegen(RSPaket::TPaket& Paket, std::size_t Position, std::string_view Name,
                         const std::string& Text) {
    const auto Stelle = static_cast<std::ptrdiff_t>(Position);
    Paket.Spalten.insert(Paket.Spalten.begin() + Stelle,
                         SpaltenBeschreibung({Name, TSpaltenart::Text, 40}));
    for (RSPaket::TZeile& Zeile : Paket.Zeilen) {
        Zeile.Werte.insert(Zeile.Werte.begin() + Stelle, Text);
    }
}

// Only the value changes, not the column's description, so a test can also store a kind of value
// that does not fit the column. A row number out of range throws.
void WertSetzen(RSPaket::TPaket& Paket, std::size_t Zeile, std::string_view Spalte,
                RSPaket::TWert Wert) {
    Paket.Zeilen.at(Zeile).Werte.at(SpaltenIndex(Paket, Spalte)) = std::move(Wert);
}

TOrdnerTest::TOrdnerTest()
    : Ordner(std::filesystem::temp_directory_path() / ("tessaro-tabelle-" + ZufallsName())) {
    std::filesystem::create_directories(Ordner);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TOrdnerTest::~TOrdnerTest() {
    std::error_code Ignoriert;
    std::filesystem::remove_all(Ordner, Ignoriert);
}

std::filesystem::path TOrdnerTest::Programm() const {
    return Ordner / "tessaro.exe";
}

std::filesystem::path TOrdnerTest::Seitendatei() const {
    return Ordner / "tessaro.cds";
}

// Binary mode keeps line-feed bytes from being translated on Windows. An existing file is
// replaced. A failed ASSERT leaves only this function, so the calling test goes on.
void TOrdnerTest::DateiSchreiben(const std::filesystem::path& Datei,
                                 std::string_view Inhalt) const {
    std::ofstream Ausgabe(Datei, std::ios::binary);
    Ausgabe.write(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
    ASSERT_TRUE(Ausgabe.good()) << Datei;
}

// The RSPaket qualifier is needed to reach the serialiser, as the plain name would find this
// method. The view does not own the bytes, so they must live until the write returns; its explicit
// length keeps zero bytes.
void TOrdnerTest::PaketSchreiben(const std::filesystem::path& Datei,
                                 const RSPaket::TPaket& Paket) const {
    const std::vector<std::uint8_t> Bytes = RSPaket::PaketSchreiben(Paket);
    DateiSchreiben(Datei,
                   std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}

} // namespace TabellenTest
