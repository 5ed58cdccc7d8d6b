// The window's table object: holds one packet and offers its current rows, one at a time,
// with their columns by name (letter case ignored) read as integer or text.
#pragma once

#include "paket/Paket.h"
#include "paket/Zeilenwerte.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RSPaket {

struct TAktuelleZeilen;

// The float as a 32-bit integer when it is one; whole numbers are all the discipline table holds.
inline std::optional<std::int32_t> AlsGanzeZahl(double Wert) {
    if (Wert >= std::numeric_limits<std::int32_t>::min() &&
        Wert <= std::numeric_limits<std::int32_t>::max()) {
        const auto Ganz = static_cast<std::int32_t>(Wert);
        if (static_cast<double>(Ganz) == Wert) {
            return Ganz;
        }
    }
    return std::nullopt;
}

// Errors of the table object; what() is "<name>: <message>" in UTF-8.
class TDatenmengenFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TClientDataSet {
public:
    explicit TClientDataSet(std::string Name = "ClientDataSet1");

    const std::string& Name() const;
    // Opening throws TPaketFehler and leaves the data set closed.
    void LoadFromFile(const std::filesystem::path& Datei);
    void LoadFromBytes(std::span<const std::uint8_t> Bytes);
    // A packet already read, or built with one value per column in every row.
    void LoadFromPaket(TPaket Paket);
    bool Active() const;
    void Close();

    // Row walk; on a closed data set these throw TDatenmengenFehler
    // ("Operation bei geschlossener Datenmenge nicht ausführbar").
    void First();
    bool Eof() const;
    void Next();

    // Column of the current row; an unknown name throws TDatenmengenFehler
    // ("Das Feld '%s' wurde nicht gefunden"). Null reads as 0 or empty text.
    std::int32_t FeldAlsInteger(std::string_view Spaltenname) const {
        return WertAlsInteger(Feld(Spaltenindex(Spaltenname)));
    }
    std::u16string FeldAlsText(std::string_view Spaltenname) const {
        return WertAlsText(Feld(Spaltenindex(Spaltenname)));
    }
    // The text as above, converted once for every distinct stored text and shared by all rows
    // that hold it, until the data set is opened again or closed.
    std::shared_ptr<const std::u16string> FeldAlsGeteilterText(std::string_view Spaltenname) const {
        return WertAlsGeteilterText(Feld(Spaltenindex(Spaltenname)));
    }

    // The same by column number, for readers that go through many rows: the number is looked up
    // once, by name as above, and stays valid until the data set is opened again. Empty for an
    // unknown name; a number of no column throws TDatenmengenFehler.
    std::optional<std::size_t> Spaltennummer(std::string_view Spaltenname) const;
    std::int32_t FeldAlsInteger(std::size_t Spalte) const {
        return WertAlsInteger(FeldNummer(Spalte));
    }
    std::u16string FeldAlsText(std::size_t Spalte) const { return WertAlsText(FeldNummer(Spalte)); }
    std::shared_ptr<const std::u16string> FeldAlsGeteilterText(std::size_t Spalte) const {
        return WertAlsGeteilterText(FeldNummer(Spalte));
    }

private:
    void Oeffnen(TAktuelleZeilen&& Zeilen);
    // Takes a view, so that callers on the hot path build no string until it throws.
    [[noreturn]] void Fehler(std::string_view Meldung) const;
    void OffenPruefen() const {
        if (!FAktiv) {
            Fehler("Operation bei geschlossener Datenmenge nicht ausführbar");
        }
    }
    // Where the column's value of the current row lies in FWerte. Defined here so that every
    // column read inlines the usual hit: the exact name of the column after the last one found.
    std::size_t Feld(std::size_t Index) const {
        if (FPosition >= FZeilenzahl) {
            FeldNummerFehler(Index);
        }
        return FPosition * FSpalten.size() + Index;
    }
    // The same by column number. A closed data set has neither columns nor rows, so one test
    // each covers the usual case; which error it is, closed first, is found out of line.
    std::size_t FeldNummer(std::size_t Spalte) const {
        if (Spalte >= FSpalten.size() || FPosition >= FZeilenzahl) {
            FeldNummerFehler(Spalte);
        }
        return FPosition * FSpalten.size() + Spalte;
    }
    [[noreturn]] void FeldNummerFehler(std::size_t Spalte) const;
    std::size_t Spaltenindex(std::string_view Spaltenname) const {
        OffenPruefen();
        // Names are unique after reading, so a match is the first column of that name.
        const auto Vermutung = FLetzteSpalte + 1;
        if (Vermutung < FSpalten.size()) {
            const auto& Name = FSpalten[Vermutung].Name;
            if (Name.size() == Spaltenname.size() &&
                std::memcmp(Name.data(), Spaltenname.data(), Name.size()) == 0) {
                FLetzteSpalte = Vermutung;
                return Vermutung;
            }
        }
        return SpaltenindexSuchen(Spaltenname);
    }
    std::size_t SpaltenindexSuchen(std::string_view Spaltenname) const;
    std::optional<std::size_t> GefaltetSuchen(std::string_view Spaltenname) const;
    // The table's usual values, whole numbers in floats and integers in the 32-bit range, are
    // read inline; the rest out of line.
    std::int32_t WertAlsInteger(std::size_t Stelle) const {
        if (FWerte.Art(Stelle) == TZeilenwerte::TArt::Gleitkomma) {
            if (const auto Ganz = AlsGanzeZahl(FWerte.Gleitzahl(Stelle))) {
                return *Ganz;
            }
        } else if (FWerte.Art(Stelle) == TZeilenwerte::TArt::Ganzzahl) {
            const std::int64_t Zahl = FWerte.Ganzzahl(Stelle);
            if (Zahl >= std::numeric_limits<std::int32_t>::min() &&
                Zahl <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(Zahl);
            }
        }
        return WertUmgewandelt(Stelle);
    }
    std::int32_t WertUmgewandelt(std::size_t Stelle) const;
    std::u16string WertAlsText(std::size_t Stelle) const;
    std::shared_ptr<const std::u16string> WertAlsGeteilterText(std::size_t Stelle) const;

    std::string FName;
    bool FAktiv = false;
    std::vector<TSpalte> FSpalten;
    // The values of the current rows, in stored order, FSpalten.size() per row.
    TZeilenwerte FWerte;
    std::size_t FZeilenzahl = 0;
    // Column names folded to lower case with their column index, sorted for binary search.
    std::vector<std::pair<std::string, std::size_t>> FNamenIndex;
    std::vector<std::string> FGefalteteNamen; // by column index
    // Columns are mostly read in column order, so the column after the last one found is
    // tried first.
    mutable std::size_t FLetzteSpalte = 0;
    std::size_t FPosition = 0;
    // The texts converted so far, by their stored bytes (which FWerte keeps), and for each
    // column the one it gave last: rows that follow each other mostly repeat a column's text.
    mutable std::unordered_map<std::string_view, std::shared_ptr<const std::u16string>>
        FGeteilteTexte;
    struct TLetzterText {
        std::string_view Gespeichert;
        const std::shared_ptr<const std::u16string>* Geteilt = nullptr; // in FGeteilteTexte
    };
    mutable std::vector<TLetzterText> FLetzteTexte; // by column index
};

} // namespace RSPaket
