// Binary packet reader on arbitrary bytes behind a fixed magic and version, so that the fuzzer
// spends its time in the binary layout. A fault it finds must name its place in the bytes; what it
// reads must write and read again to the same columns, table properties and rows.
#include "paket/Paket.h"
#include "paket/PaketIntern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 8> Anfang = {0x96, 0x19, 0xE0, 0xBD, 1, 0, 0, 0};

// Doubles by their bits, so that NaN equals itself.
bool WertGleich(const RSPaket::TWert& A, const RSPaket::TWert& B) {
    const auto* X = std::get_if<double>(&A);
    const auto* Y = std::get_if<double>(&B);
    if (X != nullptr && Y != nullptr) {
        return std::bit_cast<std::uint64_t>(*X) == std::bit_cast<std::uint64_t>(*Y);
    }
    return A == B;
}

bool SpalteGleich(const RSPaket::TSpalte& A, const RSPaket::TSpalte& B) {
    return A.Name == B.Name && A.Breite == B.Breite && A.Typ == B.Typ && A.Attribute == B.Attribute;
}

// A text value may change its form on writing (it gains a length), never its text.
bool EigenschaftGleich(const RSPaket::TEigenschaft& A, const RSPaket::TEigenschaft& B) {
    if (A.Name != B.Name || A.Typ != B.Typ) {
        return false;
    }
    const auto TextA = RSPaket::EigenschaftText(A);
    return TextA ? TextA == RSPaket::EigenschaftText(B) : A.Wert == B.Wert;
}

bool ZeileGleich(const RSPaket::TZeile& A, const RSPaket::TZeile& B) {
    return A.Status == B.Status &&
           std::equal(A.Werte.begin(), A.Werte.end(), B.Werte.begin(), B.Werte.end(), WertGleich);
}

bool Gleich(const RSPaket::TPaket& A, const RSPaket::TPaket& B) {
    return std::equal(A.Spalten.begin(), A.Spalten.end(), B.Spalten.begin(), B.Spalten.end(),
                      SpalteGleich) &&
           std::equal(A.Eigenschaften.begin(), A.Eigenschaften.end(), B.Eigenschaften.begin(),
                      B.Eigenschaften.end(), EigenschaftGleich) &&
           std::equal(A.Zeilen.begin(), A.Zeilen.end(), B.Zeilen.begin(), B.Zeilen.end(),
                      ZeileGleich);
}

// The binary reader names where a fault lies: an offset beyond the end for a jump there, the
// place where the bytes ran out for a cut, else a place within the bytes.
void OrtPruefen(const RSPaket::TPaketFehler& Fehler, std::size_t Groesse) {
    const auto Stelle = Fehler.Stelle();
    if (!Stelle) {
        std::abort();
    }
    const auto Rest = Fehler.Angaben().Grenze;
    switch (Fehler.Art()) {
    case RSPaket::TPaketFehlerArt::SprungHinterDasEnde:
        if (*Stelle <= Groesse || Rest != Groesse) {
            std::abort();
        }
        return;
    case RSPaket::TPaketFehlerArt::Abgeschnitten:
    case RSPaket::TPaketFehlerArt::ZeilenPassenNicht:
        if (*Stelle + Rest != Groesse) {
            std::abort();
        }
        return;
    default:
        if (*Stelle >= Groesse) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    std::vector<std::uint8_t> Bytes(Daten, Daten + Groesse);
    if (Bytes.size() >= Anfang.size()) {
        std::copy(Anfang.begin(), Anfang.end(), Bytes.begin());
    }
    RSPaket::TPaket Paket;
    try {
        Paket = RSPaket::PaketLesen(Bytes);
    } catch (const RSPaket::TPaketFehler& Fehler) {
        // Shorter inputs keep their own first bytes and may go to the text form.
        if (Bytes.size() >= Anfang.size()) {
            OrtPruefen(Fehler, Bytes.size());
        }
        return 0;
    }
    std::vector<std::uint8_t> Geschrieben;
    try {
        Geschrieben = RSPaket::PaketSchreiben(Paket);
    } catch (const RSPaket::TPaketFehler&) {
        return 0;
    }
    RSPaket::TPaket Wieder;
    try {
        Wieder = RSPaket::PaketLesen(Geschrieben);
    } catch (const RSPaket::TPaketFehler&) {
        std::abort(); // the writer produced a packet its own reader refuses
    }
    if (!Gleich(Paket, Wieder)) {
        std::abort(); // the writer changed what the packet says
    }
    return 0;
}
