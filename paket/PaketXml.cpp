// Text form of a packet: XML read and written through pugixml. What the element names leave
// open is fixed here:
// - The document is read in the encoding its XML declaration names: UTF-8, windows-1252 or
//   ISO-8859-1 (also "latin1"), letter case ignored; any other is refused. Without a declared
//   encoding it is UTF-8, or UTF-16 or UTF-32 by its byte-order mark; a UTF-8 byte-order mark
//   wins over the declaration. Text values are converted to and from the table's Windows-1252
//   bytes; a character without a Windows-1252 form is refused, and a text holding byte 0 cannot
//   be written. The written form is UTF-8.
// - The root is DATAPACKET; its first child is METADATA, whose first child is FIELDS, or
//   ROWDATA alone (a packet without columns). Anything else is "Mismatch in datapacket.".
// - FIELD: attrname, fieldtype "i1", "i2", "i4", "i8" (signed), "ui1", "ui2", "ui4" (unsigned),
//   "r8" (float) or "string" (8-bit text; WIDTH is its declared maximum length and is kept as
//   the column property WIDTH; the stored length takes 1 byte up to WIDTH 255, else 2 bytes).
//   Other field types are "Invalid field type.". The flags readonly, required, hidden and
//   linkfield are "true" when set; other attribute bits and other column properties are not
//   carried.
// - PARAMS: one attribute per table property. CHANGE_LOG is a blank-separated list of unsigned
//   numbers; any other value that is a whole number reads as a 16-bit integer when it fits
//   (as LCID), else 32- or 64-bit, and anything else as text. Integer arrays other than
//   CHANGE_LOG therefore read back as text; properties of other kinds cannot be written.
// - ROW: RowState is the status byte (0 when absent). A column's value is the attribute named
//   like the column, an absent attribute is null; attributes naming no column are ignored.
//   Integers are decimal, floats the shortest decimal text that reads back to the same double
//   ("nan" and "inf" included). Unchanged values are written resolved through the change log.
#include "paket/PaketIntern.h"
#include "paket/PaketZahlen.h"
#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"

#include <algorithm>
#include <array>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

namespace RSPaket {

namespace {

struct TFeldtyp {
    std::string_view Name;
    std::uint16_t Typ;
    std::uint16_t Breite;
};

constexpr std::array<TFeldtyp, 8> Feldtypen = {{
    {"i1", Feldart::Integer, 1},
    {"i2", Feldart::Integer, 2},
    {"i4", Feldart::Integer, 4},
    {"i8", Feldart::Integer, 8},
    {"ui1", Feldart::Unsigned, 1},
    {"ui2", Feldart::Unsigned, 2},
    {"ui4", Feldart::Unsigned, 4},
    {"r8", Feldart::Float, 8},
}};
constexpr std::string_view TextTyp = "string";
constexpr std::uint16_t Text8MitLaenge = Feldart::Text8 | Feldart::VariableLaenge;

struct TFlagge {
    const char* Name;
    std::uint16_t Bit;
};
constexpr std::array<TFlagge, 4> Flaggen = {{
    {"hidden", 0x01},
    {"readonly", 0x02},
    {"required", 0x04},
    {"linkfield", 0x08},
}};

[[noreturn]] void Unpassend() {
    throw TPaketFehler(TPaketFehlerArt::XmlUnpassend);
}

bool Heisst(const pugi::xml_node& Knoten, std::string_view Name) {
    return Knoten.type() == pugi::node_element && Name == Knoten.name();
}

std::string AlsWindows1252(std::string_view Utf8, std::string_view Wo) {
    auto Text = Utf16ZuWindows1252(Utf8ZuUtf16(Utf8));
    if (!Text) {
        throw TPaketFehler(TPaketFehlerArt::XmlAusserhalbWindows1252, {.Name = std::string(Wo)});
    }
    return std::move(*Text);
}

std::string AlsUtf8(std::string_view Windows1252, std::string_view Wo) {
    if (Windows1252.find('\0') != std::string_view::npos) {
        throw TPaketFehler(TPaketFehlerArt::XmlByteNull, {.Name = std::string(Wo)});
    }
    return Utf16ZuUtf8(Windows1252ZuUtf16(Windows1252));
}

// Reading

// The value of the encoding pseudo-attribute of an XML declaration that opens Text; empty when
// there is none.
std::string_view DeklarierteKodierung(std::string_view Text) {
    constexpr std::string_view Leerraum = " \t\r\n";
    if (!Text.starts_with("<?xml")) {
        return {};
    }
    const auto Deklaration = Text.substr(0, Text.find("?>"));
    auto Stelle = Deklaration.find("encoding");
    if (Stelle != std::string_view::npos) {
        Stelle = Deklaration.find_first_not_of(Leerraum, Stelle + 8);
    }
    if (Stelle == std::string_view::npos || Deklaration[Stelle] != '=') {
        return {};
    }
    Stelle = Deklaration.find_first_not_of(Leerraum, Stelle + 1);
    if (Stelle == std::string_view::npos ||
        (Deklaration[Stelle] != '"' && Deklaration[Stelle] != '\'')) {
        return {};
    }
    const auto Ende = Deklaration.find(Deklaration[Stelle], Stelle + 1);
    if (Ende == std::string_view::npos) {
        return {};
    }
    return Deklaration.substr(Stelle + 1, Ende - Stelle - 1);
}

// Parses Bytes in the encoding they declare; false when they are no XML document.
bool DokumentLaden(pugi::xml_document& Dokument, std::span<const std::uint8_t> Bytes) {
    const std::string_view Text(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    const auto Kodierung =
        Text.starts_with(Utf8Bom) ? std::string_view{} : DeklarierteKodierung(Text);
    const auto Laden = [&Dokument](std::string_view Inhalt, pugi::xml_encoding Art) {
        return static_cast<bool>(
            Dokument.load_buffer(Inhalt.data(), Inhalt.size(), pugi::parse_default, Art));
    };
    if (Kodierung.empty()) {
        return Laden(Text, pugi::encoding_auto);
    }
    if (GefaltetGleich("utf-8", Kodierung)) {
        return Laden(Text, pugi::encoding_utf8);
    }
    if (GefaltetGleich("windows-1252", Kodierung)) {
        return Laden(Utf16ZuUtf8(Windows1252ZuUtf16(Text)), pugi::encoding_utf8);
    }
    if (GefaltetGleich("iso-8859-1", Kodierung) || GefaltetGleich("latin1", Kodierung)) {
        return Laden(Text, pugi::encoding_latin1);
    }
    throw TPaketFehler(TPaketFehlerArt::XmlKodierung, {.Text = std::string(Kodierung)});
}

TSpalte FeldLesen(const pugi::xml_node& Feld) {
    TSpalte Spalte;
    Spalte.Name = Feld.attribute("attrname").as_string();
    if (Spalte.Name.empty()) {
        throw TPaketFehler(TPaketFehlerArt::LeererFeldname);
    }
    const std::string_view Typ = Feld.attribute("fieldtype").as_string();
    if (Typ == TextTyp) {
        Spalte.Typ = Text8MitLaenge;
        Spalte.Breite = 2;
        if (const auto Breite = Feld.attribute("WIDTH")) {
            const auto Wert = ZahlAusText<std::uint16_t>(Breite.as_string());
            if (!Wert) {
                throw TPaketFehler(TPaketFehlerArt::XmlTextbreite, {.Name = Spalte.Name});
            }
            Spalte.Breite = *Wert <= std::numeric_limits<std::uint8_t>::max() ? 1 : 2;
            const std::array<std::int64_t, 1> Zahlen = {*Wert};
            Spalte.Eigenschaften.push_back(
                ZahlenEigenschaft(std::string(Textbreite), 2, Feldart::Unsigned, Zahlen));
        }
    } else {
        const auto* Treffer = std::find_if(Feldtypen.begin(), Feldtypen.end(),
                                           [Typ](const TFeldtyp& F) { return F.Name == Typ; });
        if (Treffer == Feldtypen.end()) {
            throw TPaketFehler(TPaketFehlerArt::UngueltigerFeldtyp);
        }
        Spalte.Typ = Treffer->Typ;
        Spalte.Breite = Treffer->Breite;
    }
    for (const auto& Flagge : Flaggen) {
        if (std::string_view(Feld.attribute(Flagge.Name).as_string()) == "true") {
            Spalte.Attribute |= Flagge.Bit;
        }
    }
    return Spalte;
}

std::vector<TSpalte> FelderLesen(const pugi::xml_node& Felder) {
    std::vector<TSpalte> Spalten;
    for (const auto& Feld : Felder.children("FIELD")) {
        Spalten.push_back(FeldLesen(Feld));
    }
    return Spalten;
}

std::vector<std::int64_t> ZahlenListe(std::string_view Text, std::string_view Name) {
    std::vector<std::int64_t> Zahlen;
    std::size_t Position = 0;
    while ((Position = Text.find_first_not_of(' ', Position)) != std::string_view::npos) {
        const auto Ende = std::min(Text.find(' ', Position), Text.size());
        const auto Zahl = ZahlAusText<std::uint32_t>(Text.substr(Position, Ende - Position));
        if (!Zahl) {
            throw TPaketFehler(TPaketFehlerArt::XmlUngueltigeZahl, {.Name = std::string(Name)});
        }
        Zahlen.push_back(*Zahl);
        Position = Ende;
    }
    return Zahlen;
}

TEigenschaft ParameterLesen(const pugi::xml_attribute& Attribut) {
    std::string Name = Attribut.name();
    const std::string_view Text = Attribut.value();
    if (Name == Aenderungsprotokoll) {
        const auto Zahlen = ZahlenListe(Text, Name);
        return ZahlenEigenschaft(std::move(Name), 4, Feldart::Unsigned | Feldart::Feld, Zahlen);
    }
    if (const auto Zahl = ZahlAusText<std::int64_t>(Text)) {
        const std::array<std::int64_t, 1> Zahlen = {*Zahl};
        const bool Kurz = *Zahl >= std::numeric_limits<std::int16_t>::min() &&
                          *Zahl <= std::numeric_limits<std::int16_t>::max();
        const bool Mittel = *Zahl >= std::numeric_limits<std::int32_t>::min() &&
                            *Zahl <= std::numeric_limits<std::int32_t>::max();
        const std::uint16_t Groesse = Kurz ? 2 : (Mittel ? 4 : 8);
        return ZahlenEigenschaft(std::move(Name), Groesse, Feldart::Integer, Zahlen);
    }
    return TextEigenschaft(Name, AlsWindows1252(Text, Name));
}

TWert WertLesen(std::string_view Text, const TSpalte& Spalte) {
    if (Spalte.Typ == Text8MitLaenge) {
        return AlsWindows1252(Text, Spalte.Name);
    }
    if (Spalte.Typ == Feldart::Float) {
        if (const auto Zahl = ZahlAusText<double>(Text)) {
            return *Zahl;
        }
    } else if (const auto Zahl = ZahlAusText<std::int64_t>(Text)) {
        return *Zahl;
    }
    throw TPaketFehler(TPaketFehlerArt::XmlUngueltigerWert,
                       {.Name = Spalte.Name, .Text = std::string(Text)});
}

TZeile ZeileLesen(const pugi::xml_node& Knoten, const std::vector<TSpalte>& Spalten,
                  const std::unordered_map<std::string_view, std::size_t>& Index) {
    TZeile Zeile;
    Zeile.Werte.resize(Spalten.size());
    for (const auto& Attribut : Knoten.attributes()) {
        const std::string_view Name = Attribut.name();
        if (Name == "RowState") {
            const auto Status = ZahlAusText<std::uint8_t>(Attribut.value());
            if (!Status) {
                throw TPaketFehler(TPaketFehlerArt::XmlUngueltigerZeilenstatus,
                                   {.Text = Attribut.value()});
            }
            Zeile.Status = *Status;
        } else if (const auto Treffer = Index.find(Name); Treffer != Index.end()) {
            Zeile.Werte[Treffer->second] = WertLesen(Attribut.value(), Spalten[Treffer->second]);
        }
    }
    return Zeile;
}

std::vector<TZeile> ZeilenLesen(const pugi::xml_node& Zeilendaten,
                                const std::vector<TSpalte>& Spalten) {
    std::unordered_map<std::string_view, std::size_t> Index;
    for (std::size_t I = 0; I < Spalten.size(); ++I) {
        Index.emplace(Spalten[I].Name, I);
    }
    const auto Zeilenknoten = Zeilendaten.children("ROW");
    const auto Anzahl =
        static_cast<std::uint64_t>(std::distance(Zeilenknoten.begin(), Zeilenknoten.end()));
    WerteBegrenzen(Anzahl, Spalten.size(), std::nullopt);
    std::vector<TZeile> Zeilen;
    Zeilen.reserve(static_cast<std::size_t>(Anzahl));
    for (const auto& Knoten : Zeilenknoten) {
        Zeilen.push_back(ZeileLesen(Knoten, Spalten, Index));
    }
    return Zeilen;
}

// Writing

std::string_view FeldtypName(const TSpalte& Spalte) {
    if (Spalte.Typ == Text8MitLaenge && (Spalte.Breite == 1 || Spalte.Breite == 2)) {
        return TextTyp;
    }
    const auto* Treffer = std::find_if(Feldtypen.begin(), Feldtypen.end(), [&](const auto& F) {
        return F.Typ == Spalte.Typ && F.Breite == Spalte.Breite;
    });
    if (Treffer == Feldtypen.end()) {
        throw TPaketFehler(TPaketFehlerArt::FeldNichtAlsText, {.Name = Spalte.Name});
    }
    return Treffer->Name;
}

void FeldSchreiben(pugi::xml_node Felder, const TSpalte& Spalte) {
    auto Feld = Felder.append_child("FIELD");
    Feld.append_attribute("attrname").set_value(Spalte.Name.c_str());
    Feld.append_attribute("fieldtype").set_value(std::string(FeldtypName(Spalte)).c_str());
    if (const auto* Breite = EigenschaftFinden(Spalte.Eigenschaften, Textbreite)) {
        if (const auto Zahlen = EigenschaftZahlen(*Breite); Zahlen && Zahlen->size() == 1) {
            Feld.append_attribute("WIDTH").set_value(ZahlAlsText(Zahlen->front()).c_str());
        }
    }
    for (const auto& Flagge : Flaggen) {
        if ((Spalte.Attribute & Flagge.Bit) != 0) {
            Feld.append_attribute(Flagge.Name).set_value("true");
        }
    }
}

std::string ParameterText(const TEigenschaft& Eigenschaft) {
    if (const auto Zahlen = EigenschaftZahlen(Eigenschaft)) {
        std::string Text;
        for (const auto Zahl : *Zahlen) {
            Text += (Text.empty() ? "" : " ") + ZahlAlsText(Zahl);
        }
        return Text;
    }
    if (const auto Text = EigenschaftText(Eigenschaft)) {
        return AlsUtf8(*Text, Eigenschaft.Name);
    }
    throw TPaketFehler(TPaketFehlerArt::EigenschaftNichtAlsText, {.Name = Eigenschaft.Name});
}

std::string WertText(const TWert& Wert, const TSpalte& Spalte) {
    if (const auto* Ganz = std::get_if<std::int64_t>(&Wert)) {
        return ZahlAlsText(*Ganz);
    }
    if (const auto* Gleit = std::get_if<double>(&Wert)) {
        return ZahlAlsText(*Gleit);
    }
    return AlsUtf8(std::get<std::string>(Wert), Spalte.Name);
}

void ZeileSchreiben(pugi::xml_node Zeilendaten, const TZeile& Zeile,
                    const std::vector<TSpalte>& Spalten) {
    auto Knoten = Zeilendaten.append_child("ROW");
    Knoten.append_attribute("RowState").set_value(ZahlAlsText(int{Zeile.Status}).c_str());
    for (std::size_t J = 0; J < Spalten.size() && J < Zeile.Werte.size(); ++J) {
        const auto& Wert = Zeile.Werte[J];
        if (!std::holds_alternative<std::monostate>(Wert)) {
            Knoten.append_attribute(Spalten[J].Name.c_str())
                .set_value(WertText(Wert, Spalten[J]).c_str());
        }
    }
}

} // namespace

TPaket PaketAusXmlLesen(std::span<const std::uint8_t> Bytes) {
    pugi::xml_document Dokument;
    if (!DokumentLaden(Dokument, Bytes)) {
        Unpassend();
    }
    const auto Wurzel = Dokument.document_element();
    if (!Heisst(Wurzel, "DATAPACKET")) {
        Unpassend();
    }
    TPaket Paket;
    const auto Erstes = Wurzel.first_child();
    if (Heisst(Erstes, "METADATA")) {
        if (!Heisst(Erstes.first_child(), "FIELDS")) {
            Unpassend();
        }
        Paket.Spalten = FelderLesen(Erstes.first_child());
        for (const auto& Attribut : Erstes.child("PARAMS").attributes()) {
            Paket.Eigenschaften.push_back(ParameterLesen(Attribut));
        }
    } else if (!Heisst(Erstes, "ROWDATA")) {
        Unpassend();
    }
    SpaltennamenEindeutigMachen(Paket.Spalten);
    Paket.Zeilen = ZeilenLesen(Wurzel.child("ROWDATA"), Paket.Spalten);
    return Paket;
}

std::string PaketAlsXml(const TPaket& Paket) {
    TPaket Aufgeloest = Paket;
    AenderungenAufloesen(Aufgeloest);
    pugi::xml_document Dokument;
    auto Wurzel = Dokument.append_child("DATAPACKET");
    Wurzel.append_attribute("Version").set_value("2.0");
    auto Metadaten = Wurzel.append_child("METADATA");
    auto Felder = Metadaten.append_child("FIELDS");
    for (const auto& Spalte : Aufgeloest.Spalten) {
        FeldSchreiben(Felder, Spalte);
    }
    auto Parameter = Metadaten.append_child("PARAMS");
    for (const auto& Eigenschaft : Aufgeloest.Eigenschaften) {
        Parameter.append_attribute(Eigenschaft.Name.c_str())
            .set_value(ParameterText(Eigenschaft).c_str());
    }
    auto Zeilendaten = Wurzel.append_child("ROWDATA");
    for (const auto& Zeile : Aufgeloest.Zeilen) {
        ZeileSchreiben(Zeilendaten, Zeile, Aufgeloest.Spalten);
    }
    std::ostringstream Text;
    Dokument.save(Text, "  ");
    return Text.str();
}

} // namespace RSPaket
