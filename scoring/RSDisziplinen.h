// One discipline of the table (TDisziplin), the list that owns them, and the window's ordering.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RSDisziplinen {

// Nine calculation variables, indexed from 1 to 9; element 1 is V1, element 2 is V2.
class TBerechnungsVariablen {
public:
    static constexpr int Anzahl = 9;
    std::int32_t& operator[](int Index) { return FWerte.at(static_cast<std::size_t>(Index - 1)); }
    std::int32_t operator[](int Index) const {
        return FWerte.at(static_cast<std::size_t>(Index - 1));
    }

private:
    std::array<std::int32_t, Anzahl> FWerte{};
};

class TDisziplin {
public:
    std::int32_t SortNr() const { return FSortNr; }
    void SetSortNr(std::int32_t Value) { FSortNr = Value; }
    const std::u16string& Altersklasse() const { return FAltersklasse; }
    void SetAltersklasse(std::u16string Value) { FAltersklasse = std::move(Value); }
    const std::u16string& Bezeichnung() const { return FBezeichnung; }
    void SetBezeichnung(std::u16string Value) { FBezeichnung = std::move(Value); }
    const std::u16string& Kategorie() const { return FKategorie; }
    void SetKategorie(std::u16string Value) { FKategorie = std::move(Value); }
    std::int32_t BerechnungsArt() const { return FBerechnungsArt; }
    void SetBerechnungsArt(std::int32_t Value) { FBerechnungsArt = Value; }
    const std::u16string& Formel() const { return FFormel; }
    void SetFormel(std::u16string Value) { FFormel = std::move(Value); }
    std::int32_t Jahr() const { return FJahr; }
    void SetJahr(std::int32_t Value) { FJahr = Value; }
    bool Einzeldisziplin() const { return FEinzeldisziplin; }
    void SetEinzeldisziplin(bool Value) { FEinzeldisziplin = Value; }
    bool Meisterschaftsdisziplin() const { return FMeisterschaftsdisziplin; }
    void SetMeisterschaftsdisziplin(bool Value) { FMeisterschaftsdisziplin = Value; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool Value) { FIsSelected = Value; }

    // Index 1 to 9.
    std::int32_t VariablenW(int Index) const { return GetVariablenW(Index); }
    void SetVariablenW(int Index, std::int32_t Value);
    std::int32_t VariablenM(int Index) const { return GetVariablenM(Index); }
    void SetVariablenM(int Index, std::int32_t Value);

    // Category and year, " -E- " or " -M- ", the age class when it matters, then the name.
    std::u16string BezeichnungLang() const;
    bool IstAltersklassenabhaengig() const;
    // Points in hundredths for one gender, never negative.
    std::int32_t PunkteBerechnungHun(std::int32_t Zeit, std::int32_t Strafpunkte,
                                     std::int32_t Platz, bool weiblich) const;

private:
    std::int32_t GetVariablenW(int Index) const;
    std::int32_t GetVariablenM(int Index) const;

    std::int32_t FSortNr = 0;
    std::u16string FAltersklasse;
    std::u16string FBezeichnung;
    std::u16string FKategorie;
    std::int32_t FBerechnungsArt = 0;
    TBerechnungsVariablen FVariablenW;
    TBerechnungsVariablen FVariablenM;
    std::u16string FFormel;
    std::int32_t FJahr = 0;
    bool FEinzeldisziplin = false;
    bool FMeisterschaftsdisziplin = false;
    bool FIsSelected = false;
};

// -1 when A goes before B, +1 when after, 0 when all keys are equal.
int DisziplinenVergleich(const TDisziplin& A, const TDisziplin& B);

// Ordered list, indexed from 0, that owns its records.
class TDisziplinenListe {
public:
    // A plain function, so that the sort calls it directly.
    using TVergleich = int (*)(const TDisziplin&, const TDisziplin&);

    void Add(std::unique_ptr<TDisziplin> Disziplin);
    int Count() const;
    TDisziplin& Items(int Index);
    const TDisziplin& Items(int Index) const;
    // Unstable sort; records that compare equal end in no particular order.
    void Sort(TVergleich Vergleich);

private:
    std::vector<std::unique_ptr<TDisziplin>> FItems;
};

} // namespace RSDisziplinen
