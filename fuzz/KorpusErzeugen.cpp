// Writes the small valid packets that seed the fuzz targets: korpus_erzeugen <folder> writes
// <folder>/<target>/<name> for each target.
#include "paket/Paket.h"
#include "paket/Textkodierung.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Packs numbers as a property value, each in Groesse bytes with the lowest byte first: 2057 in two
// bytes becomes 09 08. With the Feld flag a four-byte count comes before the numbers, so twelve
// four-byte numbers give 52 bytes.
RSPaket::TEigenschaft Zahlen(std::string Name, std::uint16_t Groesse, std::uint16_t Typ,
                             const std::vector<std::uint32_t>& Werte) {
    RSPaket::TEigenschaft Eigenschaft{std::move(Name), Groesse, Typ, {}};
    const auto Anhaengen = [&Eigenschaft](std::uint32_t Wert, std::size_t Breite) {
        // Breite must not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
        for (std::size_t I = 0; I < Breite; ++I) {
            Eigenschaft.Wert.push_back(static_cast<std::uint8_t>(Wert >> (8 * I)));
        }
    };
    if ((Typ & RSPaket::Feldart::Feld) != 0) {
        Anhaengen(static_cast<std::uint32_t>(Werte.size()), 4);
    }
    for (const auto Wert : Werte) {
        Anhaengen(Wert, Groesse);
    }
    return Eigenschaft;
}

// The column itself carries width 1; Breite goes into a two-byte WIDTH property, so 30 is stored
// as 1E 00.
RSPaket::TSpalte Text(std::string Name, std::uint32_t Breite) {
    return {std::move(Name),
            1,
            RSPaket::Feldart::Text8 | RSPaket::Feldart::VariableLaenge,
            0,
            {Zahlen("WIDTH", 2, RSPaket::Feldart::Unsigned, {Breite})}};
}

// The discipline table's layout with a few rows: statuses, a change log, unchanged and null.
RSPaket::TPaket Tabelle() {
    RSPaket::TPaket Paket{
        {{"ID", 8, RSPaket::Feldart::Float, 0x10, {}},
         {"SORTNR", 2, RSPaket::Feldart::Integer, 0x10, {}},
         Text("AK", 30),
         Text("NAME", 80),
         {"JAHR", 2, RSPaket::Feldart::Integer, 0x10, {}},
         {"OPTIONEN", 8, RSPaket::Feldart::Float, 0x10, {}},
         {"VARW1", 8, RSPaket::Feldart::Float, 0x10, {}}},
        {Zahlen("CHANGE_LOG", 4, RSPaket::Feldart::Unsigned | RSPaket::Feldart::Feld,
                {2, 0, 4, 3, 2, 8, 4, 0, 4, 4, 0, 2}),
         Zahlen("LCID", 2, RSPaket::Feldart::Integer, {2057})},
        {}};
    // The values follow the order of the seven columns above. std::monostate stands for null and
    // TUnveraendert for unchanged. "Br\xFC" and "cke" are separate literals because the hex escape
    // would otherwise take the c as another digit.
    Paket.Zeilen = {
        {0x00,
         {1.0, std::int64_t{1}, std::string("Offen"), std::string("100m Hindernis"),
          std::int64_t{2014}, 0.0, 3190.5}},
        {0x05,
         {2.0, std::int64_t{2}, std::string("AK 13/14"),
          std::string("Br\xFC"
                      "cke"),
          std::int64_t{1999}, 1.0, -2.5}},
        {0x08,
         {RSPaket::TUnveraendert{}, std::int64_t{3}, std::monostate{}, RSPaket::TUnveraendert{},
          std::int64_t{2006}, 0.5, 135000.0}},
        {0x06,
         {4.0, std::monostate{}, std::string("\x80\x81"), std::string(), std::int64_t{1988},
          std::monostate{}, 0.0}},
    };
    return Paket;
}

// A text property as other writers store it: the size is the text's length, no length before it.
RSPaket::TEigenschaft TextOhneLaenge(std::string Name, const std::string& Text) {
    // The size field has 16 bits, so the text must stay below 65536 bytes; the longest one used
    // here has 43.
    return {std::move(Name), static_cast<std::uint16_t>(Text.size()),
            RSPaket::Feldart::Text8 | RSPaket::Feldart::VariableLaenge,
            std::vector<std::uint8_t>(Text.begin(), Text.end())};
}

// Names: duplicates in any letter case, long names through FIELDNAME in both forms, a raw kind,
// and a table property of text without length.
RSPaket::TPaket Namen() {
    const std::string Lang(31, 'L');
    RSPaket::TSpalte MitFeldname{Lang, 4, RSPaket::Feldart::Integer, 0, {}};
    const std::string Voll = Lang + "_LANG";
    // The form with a length: one byte holding 36, then the 36 characters of Voll (31 letters and
    // "_LANG"), 37 bytes in all. The single length byte limits such a name to 255 characters.
    RSPaket::TEigenschaft Feldname{"FIELDNAME",
                                   1,
                                   RSPaket::Feldart::Text8 | RSPaket::Feldart::VariableLaenge,
                                   {static_cast<std::uint8_t>(Voll.size())}};
    Feldname.Wert.insert(Feldname.Wert.end(), Voll.begin(), Voll.end());
    MitFeldname.Eigenschaften.push_back(Feldname);
    const std::string Zweiter = std::string(31, 'M') + "_OHNE_LAENGE";
    RSPaket::TSpalte OhneLaenge{std::string(31, 'M'), 2, RSPaket::Feldart::Integer, 0, {}};
    OhneLaenge.Eigenschaften.push_back(TextOhneLaenge("FIELDNAME", Zweiter));
    // The row's values must match the columns in order and fit their widths: 1 << 40 needs more
    // than four bytes and sits in the eight-byte JAHR, while 4000000000 fits four bytes only as
    // unsigned.
    return {{{"jahr", 1, RSPaket::Feldart::Integer, 0, {}},
             {"JAHR", 8, RSPaket::Feldart::Integer, 0, {}},
             MitFeldname,
             OhneLaenge,
             {"ROH", 3, 0x03, 0, {}},
             {"U", 4, RSPaket::Feldart::Unsigned, 0, {}}},
            {TextOhneLaenge("AUTOR", "Fremdprogramm")},
            {{0x04,
              {std::int64_t{-1}, std::int64_t{1} << 40, std::int64_t{7}, std::int64_t{-2},
               std::string("abc"), std::int64_t{4000000000}}}}};
}

// The text form as a Windows tool writes it: Windows-1252 bytes under a declaration that says so.
std::string AlsWindows1252(const std::string& Xml) {
    // Skips the existing declaration, which must be present, so that the new one does not become a
    // second.
    const auto Anfang = Xml.find("?>") + 2;
    // The conversion goes through UTF-16. If it yields nothing, only the new declaration remains.
    const auto Text = RSPaket::Utf16ZuWindows1252(RSPaket::Utf8ZuUtf16(Xml.substr(Anfang)));
    return R"(<?xml version="1.0" encoding="windows-1252"?>)" + Text.value_or(std::string());
}

// Replaces an existing file. The folder comes first, since std::ofstream creates none, and binary
// mode keeps Windows from turning each line feed into two bytes.
void Schreiben(const std::filesystem::path& Datei, const std::string& Inhalt) {
    std::filesystem::create_directories(Datei.parent_path());
    std::ofstream(Datei, std::ios::binary) << Inhalt;
}

// Copies by range, so zero bytes inside a packet do not end the text.
std::string AlsText(const std::vector<std::uint8_t>& Bytes) {
    return {Bytes.begin(), Bytes.end()};
}

} // namespace

int main(int Anzahl, char** Argumente) {
    if (Anzahl != 2) {
        std::cerr << "Aufruf: korpus_erzeugen <Ordner>\n";
        return 2;
    }
    const std::filesystem::path Ordner = Argumente[1];
    // Each packet is serialised once and its bytes go to two targets, so those seeds stay
    // identical. The text form is also stored twice unchanged, and once more re-encoded.
    const auto TabelleBinaer = AlsText(RSPaket::PaketSchreiben(Tabelle()));
    const auto NamenBinaer = AlsText(RSPaket::PaketSchreiben(Namen()));
    const auto TabelleXml = RSPaket::PaketAlsXml(Tabelle());
    Schreiben(Ordner / "fuzz_paket_binaer" / "tabelle.cds", TabelleBinaer);
    Schreiben(Ordner / "fuzz_paket_binaer" / "namen.cds", NamenBinaer);
    Schreiben(Ordner / "fuzz_paket_xml" / "tabelle.xml", TabelleXml);
    Schreiben(Ordner / "fuzz_paket_xml" / "tabelle_1252.xml", AlsWindows1252(TabelleXml));
    Schreiben(Ordner / "fuzz_clientdataset" / "tabelle.cds", TabelleBinaer);
    Schreiben(Ordner / "fuzz_clientdataset" / "namen.cds", NamenBinaer);
    Schreiben(Ordner / "fuzz_clientdataset" / "tabelle.xml", TabelleXml);
    return 0;
}
