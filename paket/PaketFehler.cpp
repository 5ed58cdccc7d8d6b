/*
 * Turns a kind of fault, its details and an optional offset into one English sentence, and builds
 * the exception that carries all of them. The constructor calls PaketFehlermeldung once and hands
 * the text to std::runtime_error, so what() needs no further work later. The kind alone decides
 * which details appear in the text; the others are ignored, and they stay available through
 * Angaben().
 */
#include "paket/PaketFehler.h"

#include <utility>

namespace RSPaket {

namespace {

std::string Zahl(std::uint64_t Wert) {
    return std::to_string(Wert);
}

} // namespace

std::string PaketFehlermeldung(TPaketFehlerArt Art, const TPaketFehlerAngaben& Angaben,
                               std::optional<std::size_t> Stelle) {
    // Only the two kinds about a packet cut short by offset print this. Thrown without a place,
    // they would name offset 0, so their callers have to pass one.
    const std::string Offset = Zahl(Stelle.value_or(0));
    const std::string& Name = Angaben.Name;
    // There is no default branch, so that a compiler which warns about unhandled enumerators can
    // point to a new kind that has no message yet.
    switch (Art) {
    // With Anzahl 4, Grenze 1 and Stelle 10 this reads "4 bytes needed at offset 10, 1 left."
    case TPaketFehlerArt::Abgeschnitten:
        return "Datapacket is truncated: " + Zahl(Angaben.Anzahl) + " bytes needed at offset " +
               Offset + ", " + Zahl(Angaben.Grenze) + " left.";
    // The offset here is the target of the refused jump, not the position the reader stood at, and
    // Grenze is the size of all the bytes rather than what is left of them.
    case TPaketFehlerArt::SprungHinterDasEnde:
        return "Datapacket is truncated: offset " + Offset + " lies beyond its end at " +
               Zahl(Angaben.Grenze) + ".";
    // Anzahl counts rows here while Grenze counts bytes, so the two numbers cannot be compared
    // directly.
    case TPaketFehlerArt::ZeilenPassenNicht:
        return "Datapacket is truncated: " + Zahl(Angaben.Anzahl) +
               " rows cannot fit in the remaining " + Zahl(Angaben.Grenze) + " bytes.";
    case TPaketFehlerArt::OhneMetadaten:
        return "Datapacket contains no meta data.";
    case TPaketFehlerArt::LeererFeldname:
        return "Field name can't be null, datapacket may be corrupted";
    case TPaketFehlerArt::UngueltigerFeldtyp:
        return "Invalid field type.";
    case TPaketFehlerArt::UngueltigeFeldgroesse:
        return "Invalid field size " + Zahl(Angaben.Anzahl) + " of field " + Name + ".";
    case TPaketFehlerArt::UngueltigeLaengengroesse:
        return "Invalid length size " + Zahl(Angaben.Anzahl) + ".";
    case TPaketFehlerArt::ArrayFeld:
        return "Array field " + Name + " is not supported.";
    case TPaketFehlerArt::ZuVieleWerte:
        return "Datapacket holds too many values.";
    case TPaketFehlerArt::XmlUnpassend:
        return "Mismatch in datapacket.";
    case TPaketFehlerArt::XmlKodierung:
        return "Encoding " + Angaben.Text +
               " of the text form is not supported; it must be UTF-8, windows-1252 or "
               "ISO-8859-1.";
    case TPaketFehlerArt::XmlTextbreite:
        return "Invalid WIDTH of field " + Name + ".";
    case TPaketFehlerArt::XmlAusserhalbWindows1252:
        return "Text of " + Name + " has characters outside Windows-1252.";
    case TPaketFehlerArt::XmlByteNull:
        return "Text of " + Name + " holds byte 0.";
    case TPaketFehlerArt::XmlUngueltigeZahl:
        return "Invalid number in " + Name + ".";
    case TPaketFehlerArt::XmlUngueltigerWert:
        return "Invalid value " + Angaben.Text + " of field " + Name + ".";
    case TPaketFehlerArt::XmlUngueltigerZeilenstatus:
        return "Invalid RowState " + Angaben.Text + ".";
    case TPaketFehlerArt::FeldNichtAlsText:
        return "Field " + Name + " cannot be written as text.";
    case TPaketFehlerArt::EigenschaftNichtAlsText:
        return "Property " + Name + " cannot be written as text.";
    case TPaketFehlerArt::OhneXmlLesen:
        return "Datapacket is not binary, and this build reads no XML.";
    case TPaketFehlerArt::OhneXmlSchreiben:
        return "This build writes no XML.";
    case TPaketFehlerArt::EigenschaftZuLang:
        return "Property " + Name + " is too long.";
    case TPaketFehlerArt::WertPasstNicht:
        return "Value does not fit field " + Name + ".";
    case TPaketFehlerArt::WertartPasstNicht:
        return "Value does not match the type of field " + Name + ".";
    case TPaketFehlerArt::NameZuLang:
        return "Name " + Name + " is longer than 255 bytes.";
    case TPaketFehlerArt::ZuVieleEigenschaften:
        return "Too many properties.";
    case TPaketFehlerArt::EigenschaftswertPasstNicht:
        return "Value of property " + Name + " does not match its size and type.";
    case TPaketFehlerArt::ZuVieleFelderOderZeilen:
        return "Too many fields or rows.";
    case TPaketFehlerArt::ZeileMitFalscherWertezahl:
        return "A row holds " + Zahl(Angaben.Anzahl) + " values for " + Zahl(Angaben.Grenze) +
               " fields.";
    // Unlike the kind above, this one names the row. Zeile counts from 0 and is printed as it is,
    // so the first row appears as "Row 0".
    case TPaketFehlerArt::TabellenzeileMitFalscherWertezahl:
        return "Row " + Zahl(Angaben.Zeile) + " holds " + Zahl(Angaben.Anzahl) + " values for " +
               Zahl(Angaben.Grenze) + " columns.";
    }
    // Reached only by a number cast to a kind that does not exist.
    return "Datapacket cannot be read.";
}

// The order of initialization matters: the base class comes first and builds the message while
// Angaben is still whole, and only FAngaben, declared last, moves the details away. A member that
// reads Angaben must therefore be declared before FAngaben, or it would find the strings moved
// out.
TPaketFehler::TPaketFehler(TPaketFehlerArt Art, TPaketFehlerAngaben Angaben,
                           std::optional<std::size_t> Stelle)
    : std::runtime_error(PaketFehlermeldung(Art, Angaben, Stelle)), FArt(Art), FStelle(Stelle),
      FAngaben(std::make_shared<const TPaketFehlerAngaben>(std::move(Angaben))) {}

} // namespace RSPaket
