/*
 * Detects the encoding of CSV bytes, offers them as UTF-8 and encodes text back the same way. The
 * constructor settles encoding, byte order mark and text once; the later calls only read that
 * state. FText views either the caller's bytes or the converted copy in FUmgewandelt.
 */
#include "table/CsvText.h"

#include "paket/Textkodierung.h"
#include "paket/Zeichen.h"

namespace RSTabelle {

namespace {

constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";

} // namespace

std::string_view KodierungsHinweis(TKodierung Kodierung) {
    switch (Kodierung) {
    case TKodierung::Windows1252:
        return "ist kein gültiges UTF-8 und wird als Windows-1252 gelesen (so speichert Excel „CSV "
               "(Trennzeichen-getrennt)“)";
    case TKodierung::MacRoman:
        return "ist kein gültiges UTF-8 und endet Zeilen mit CR; sie wird als Mac Roman gelesen "
               "(so "
               "speichert Excel für Mac „CSV“)";
    case TKodierung::Utf8:
    case TKodierung::Utf16LE:
    case TKodierung::Utf16BE:
        break;
    }
    return {};
}

TCsvText::TCsvText(std::string_view Bytes) {
    // Tested first because the mark settles the encoding, whereas the UTF-8 check further down can
    // only rule one out.
    if (Bytes.starts_with(Utf16LeBom) || Bytes.starts_with(Utf16BeBom)) {
        FKodierung = Bytes.starts_with(Utf16LeBom) ? TKodierung::Utf16LE : TKodierung::Utf16BE;
        FMitBom = true;
        // Both UTF-16 marks are two bytes long, so the one size serves either order.
        FUmgewandelt = RSPaket::Utf16BytesZuUtf8(Bytes.substr(Utf16LeBom.size()),
                                                 FKodierung == TKodierung::Utf16BE);
        FText = FUmgewandelt;
        return;
    }
    FMitBom = Bytes.starts_with(RSPaket::Utf8Bom);
    FText = RSPaket::OhneBom(Bytes);
    if (RSPaket::IstUtf8(FText)) {
        return;
    }
    // Only reached for invalid UTF-8. One LF anywhere is enough for Windows-1252, and so is a text
    // without any line end.
    const bool NurCr =
        FText.find('\n') == std::string_view::npos && FText.find('\r') != std::string_view::npos;
    FKodierung = NurCr ? TKodierung::MacRoman : TKodierung::Windows1252;
    FUmgewandelt = NurCr ? RSPaket::MacRomanZuUtf8(FText) : RSPaket::Windows1252ZuUtf8(FText);
    // Must follow the conversion, which still reads the input through FText.
    FText = FUmgewandelt;
}

// FMitBom is also honoured for the two guessed encodings, since bytes can start with the UTF-8
// mark and still be invalid UTF-8 after it.
std::string TCsvText::InEingabekodierung(std::string Utf8) const {
    switch (FKodierung) {
    case TKodierung::Utf8:
        if (FMitBom) {
            Utf8.insert(0, RSPaket::Utf8Bom);
        }
        return Utf8;
    // Every character of the text came from a byte; the writers add ASCII only.
    case TKodierung::Windows1252:
        return (FMitBom ? std::string(RSPaket::Utf8Bom) : std::string()) +
               RSPaket::Utf8ZuWindows1252(Utf8).value_or(std::string());
    case TKodierung::MacRoman:
        return (FMitBom ? std::string(RSPaket::Utf8Bom) : std::string()) +
               RSPaket::Utf8ZuMacRoman(Utf8).value_or(std::string());
    case TKodierung::Utf16LE:
        return std::string(Utf16LeBom) + RSPaket::Utf8ZuUtf16Bytes(Utf8, false);
    case TKodierung::Utf16BE:
        return std::string(Utf16BeBom) + RSPaket::Utf8ZuUtf16Bytes(Utf8, true);
    }
    return Utf8;
}

} // namespace RSTabelle
