// The window's table object: holds one packet and offers its current rows, one at a time,
// with their columns by name (letter case ignored) read as integer or text.
#pragma once

#include "table/Paket.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RSTabelle {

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
    bool Active() const;
    void Close();

    // Row walk; on a closed data set these throw TDatenmengenFehler
    // ("Operation bei geschlossener Datenmenge nicht ausführbar").
    void First();
    bool Eof() const;
    void Next();

    // Column of the current row; an unknown name throws TDatenmengenFehler
    // ("Das Feld '%s' wurde nicht gefunden"). Null reads as 0 or empty text.
    std::int32_t FeldAlsInteger(std::string_view Spaltenname) const;
    std::u16string FeldAlsText(std::string_view Spaltenname) const;

private:
    [[noreturn]] void Fehler(const std::string& Meldung) const;
    void OffenPruefen() const;
    const TWert& Feld(std::string_view Spaltenname) const;
    std::size_t Spaltenindex(std::string_view Spaltenname) const;

    std::string FName;
    bool FAktiv = false;
    std::vector<TSpalte> FSpalten;
    std::vector<TZeile> FZeilen; // the current rows only, in stored order
    // Column names folded to lower case with their column index, sorted for binary search.
    std::vector<std::pair<std::string, std::size_t>> FNamenIndex;
    std::vector<std::string> FGefalteteNamen; // by column index
    // Columns are mostly read in column order, so the column after the last one found is
    // tried first.
    mutable std::size_t FLetzteSpalte = 0;
    std::size_t FPosition = 0;
};

} // namespace RSTabelle
