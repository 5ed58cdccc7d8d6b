// One discipline of the table (TDisziplin), the list that owns them, and the window's ordering.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RSBerechnung {

// Nine calculation variables, indexed from 1 to 9; element 1 is V1, element 2 is V2.
class TBerechnungsVariablen {
public:
    static constexpr int Anzahl = 9;
    static constexpr bool IstIndex(int Index) { return Index >= 1 && Index <= Anzahl; }
    std::int32_t& operator[](int Index) { return FWerte.at(static_cast<std::size_t>(Index - 1)); }
    std::int32_t operator[](int Index) const {
        return FWerte.at(static_cast<std::size_t>(Index - 1));
    }

private:
    std::array<std::int32_t, Anzahl> FWerte{};
};

// A text that records share: a table holds few distinct texts (three formulas for two thousand
// rows), and a loader hands every record the one converted copy. Texts never change once shared;
// a setter replaces the record's text.
using TGeteilterText = std::shared_ptr<const std::u16string>;

class TDisziplin {
public:
    std::int32_t SortNr() const { return FSortNr; }
    void SetSortNr(std::int32_t Value) { FSortNr = Value; }
    const std::u16string& Altersklasse() const { return TextVon(FAltersklasse); }
    void SetAltersklasse(std::u16string Value) { FAltersklasse = Geteilt(std::move(Value)); }
    void SetAltersklasse(TGeteilterText Value) { FAltersklasse = std::move(Value); }
    const std::u16string& Bezeichnung() const { return TextVon(FBezeichnung); }
    void SetBezeichnung(std::u16string Value) { FBezeichnung = Geteilt(std::move(Value)); }
    void SetBezeichnung(TGeteilterText Value) { FBezeichnung = std::move(Value); }
    const std::u16string& Kategorie() const { return TextVon(FKategorie); }
    void SetKategorie(std::u16string Value) { FKategorie = Geteilt(std::move(Value)); }
    void SetKategorie(TGeteilterText Value) { FKategorie = std::move(Value); }
    std::int32_t BerechnungsArt() const { return FBerechnungsArt; }
    void SetBerechnungsArt(std::int32_t Value) { FBerechnungsArt = Value; }
    const std::u16string& Formel() const { return TextVon(FFormel); }
    void SetFormel(std::u16string Value) { FFormel = Geteilt(std::move(Value)); }
    void SetFormel(TGeteilterText Value) { FFormel = std::move(Value); }
    std::int32_t Jahr() const { return FJahr; }
    void SetJahr(std::int32_t Value) { FJahr = Value; }
    bool Einzeldisziplin() const { return FEinzeldisziplin; }
    void SetEinzeldisziplin(bool Value) { FEinzeldisziplin = Value; }

    // Index 1 to 9; indexes outside read as 0 and are not written: the scoring core never
    // throws. Inline, as a loader sets eighteen of them per record.
    std::int32_t VariablenW(int Index) const { return GetVariablenW(Index); }
    void SetVariablenW(int Index, std::int32_t Value) {
        if (TBerechnungsVariablen::IstIndex(Index)) {
            FVariablenW[Index] = Value;
        }
    }
    std::int32_t VariablenM(int Index) const { return GetVariablenM(Index); }
    void SetVariablenM(int Index, std::int32_t Value) {
        if (TBerechnungsVariablen::IstIndex(Index)) {
            FVariablenM[Index] = Value;
        }
    }

    // Category and year, " -E- " or " -M- ", the age class when it matters, then the name.
    std::u16string BezeichnungLang() const;
    bool IstAltersklassenabhaengig() const;
    // Points in hundredths for one gender, never negative.
    std::int32_t PunkteBerechnungHun(std::int32_t Zeit, std::int32_t Strafpunkte,
                                     std::int32_t Platz, bool weiblich) const;

private:
    std::int32_t GetVariablenW(int Index) const;
    std::int32_t GetVariablenM(int Index) const;
    // A record without a text reads it as empty.
    static const std::u16string& TextVon(const TGeteilterText& Text) {
        return Text ? *Text : KeinText;
    }
    static TGeteilterText Geteilt(std::u16string Text) {
        return std::make_shared<const std::u16string>(std::move(Text));
    }
    static const std::u16string KeinText;

    std::int32_t FSortNr = 0;
    TGeteilterText FAltersklasse;
    TGeteilterText FBezeichnung;
    TGeteilterText FKategorie;
    std::int32_t FBerechnungsArt = 0;
    TBerechnungsVariablen FVariablenW;
    TBerechnungsVariablen FVariablenM;
    TGeteilterText FFormel;
    std::int32_t FJahr = 0;
    bool FEinzeldisziplin = false;
};

// -1 when A goes before B, +1 when after, 0 when all keys are equal.
int DisziplinenVergleich(const TDisziplin& A, const TDisziplin& B);

// Ordered list, indexed from 0, that owns its records. A record stays where it was appended
// until the list is destroyed, so references to it stay valid while more are added or the list
// is sorted (or moved); the list is not copied.
class TDisziplinenListe {
public:
    // A plain function, so that the sort calls it directly.
    using TVergleich = int (*)(const TDisziplin&, const TDisziplin&);

    TDisziplinenListe() = default;
    TDisziplinenListe(const TDisziplinenListe&) = delete;
    TDisziplinenListe& operator=(const TDisziplinenListe&) = delete;
    TDisziplinenListe(TDisziplinenListe&&) = default;
    TDisziplinenListe& operator=(TDisziplinenListe&&) = default;
    ~TDisziplinenListe() = default;

    void Add(TDisziplin Disziplin);
    int Count() const;
    TDisziplin& Items(int Index);
    const TDisziplin& Items(int Index) const;
    // Unstable sort; records that compare equal end in no particular order.
    void Sort(TVergleich Vergleich);

private:
    // The records in blocks, without a heap object each (a table has thousands), and their order.
    std::deque<TDisziplin> FSpeicher;
    std::vector<TDisziplin*> FItems;
};

} // namespace RSBerechnung
