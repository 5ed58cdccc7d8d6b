// Faults of the packet reader, its text form, the writer and the table object: what went wrong,
// where in the bytes the binary reader found it, and the few details its message names. The
// messages are English, in the words of the packet format's own tools, and PaketFehlermeldung is
// the one place that words them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace RSPaket {

enum class TPaketFehlerArt {
    // The binary reader.
    Abgeschnitten,            // a value needs more bytes than are left
    SprungHinterDasEnde,      // the header's size or first-row offset lies beyond the end
    ZeilenPassenNicht,        // the row count needs more bytes than are left
    OhneMetadaten,            // flag bit 0 is clear
    LeererFeldname,           // also in the text form and the writer
    UngueltigerFeldtyp,       // variable length and array at once; in the text form a type unknown
    UngueltigeFeldgroesse,    // a width that the column's kind of number does not have
    UngueltigeLaengengroesse, // a length prefix other than 1, 2 or 4 bytes
    ArrayFeld,                // array columns are not read
    ZuVieleWerte,             // more than MaxWerte, in the text form as well
    // The text form.
    XmlUnpassend,             // no XML, or not the elements of a packet
    XmlKodierung,             // a declared encoding that is not read
    XmlTextbreite,            // WIDTH is no 16-bit number
    XmlAusserhalbWindows1252, // a character that the table's texts cannot hold
    XmlByteNull,              // a text to write holds byte 0
    XmlUngueltigeZahl,        // in CHANGE_LOG
    XmlUngueltigerWert,       // a column's value that is no number of its kind
    XmlUngueltigerZeilenstatus,
    FeldNichtAlsText,        // a column kind that the text form has no type for
    EigenschaftNichtAlsText, // a property that is neither integers nor text
    OhneXmlLesen,            // a build without the text form, given no binary packet
    OhneXmlSchreiben,
    // The writer, and text properties as the text form or a program sets them.
    EigenschaftZuLang, // a text property of more than 65535 bytes
    WertPasstNicht,    // a number or text that does not fit its column
    WertartPasstNicht, // a value of another kind than its column
    NameZuLang,        // more than 255 bytes
    ZuVieleEigenschaften,
    EigenschaftswertPasstNicht, // raw bytes that are not one value of the property's size and type
    ZuVieleFelderOderZeilen,
    ZeileMitFalscherWertezahl,
    // The table object, opening a packet built in memory.
    TabellenzeileMitFalscherWertezahl,
};

// What a message names besides the kind and the place; each kind fills the few it needs. Every
// member has an initializer, so that a designated initializer may leave any of them out without
// a warning about missing initializers.
struct TPaketFehlerAngaben {
    std::string Name{};       // the field or property concerned, or a name too long
    std::string Text{};       // what could not be read: a value, a RowState, an encoding
    std::uint64_t Anzahl = 0; // bytes or rows needed, values a row holds, a width
    std::uint64_t Grenze = 0; // what Anzahl meets: bytes left, the packet's size, fields
    std::size_t Zeile = 0;    // the row, from 0, of a packet opened as built in memory
};

// Stelle: see TPaketFehler::Stelle.
std::string PaketFehlermeldung(TPaketFehlerArt Art, const TPaketFehlerAngaben& Angaben,
                               std::optional<std::size_t> Stelle);

// Thrown for every packet that cannot be read or written; what() is PaketFehlermeldung.
class TPaketFehler : public std::runtime_error {
public:
    // One constructor with the place last: an overload that took the place before the details
    // would make libc++ (the web build's) fail on details given as a designated initializer.
    explicit TPaketFehler(TPaketFehlerArt Art, TPaketFehlerAngaben Angaben = {},
                          std::optional<std::size_t> Stelle = std::nullopt);

    [[nodiscard]] TPaketFehlerArt Art() const { return FArt; }
    // The offset in the bytes the binary reader was reading where it found the fault: the value
    // it could not read, the offset it could not go to, the header flags, the column descriptor's
    // width or type word, the rows that cannot fit. The writer checks a property's value with
    // the reader, so there the offset lies in that value. Empty for the text form, the writer's
    // own checks and the table object.
    [[nodiscard]] std::optional<std::size_t> Stelle() const { return FStelle; }
    [[nodiscard]] const TPaketFehlerAngaben& Angaben() const { return *FAngaben; }

private:
    TPaketFehlerArt FArt;
    std::optional<std::size_t> FStelle;
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const TPaketFehlerAngaben> FAngaben;
};

} // namespace RSPaket
