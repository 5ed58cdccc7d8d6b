#include "scoring/RSDisziplinen.h"

#include "scoring/Ascii.h"
#include "scoring/Methoden.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace RSBerechnung {

namespace {

// Ordinal by UTF-16 code unit: char16_t is unsigned, and its char_traits compare the code units.
int GroessererTextZuerst(const std::u16string& A, const std::u16string& B) {
    const int Vergleich = A.compare(B);
    if (Vergleich == 0) {
        return 0;
    }
    return Vergleich > 0 ? -1 : 1;
}

} // namespace

const std::u16string TDisziplin::KeinText;

std::int32_t TDisziplin::GetVariablenW(int Index) const {
    return TBerechnungsVariablen::IstIndex(Index) ? FVariablenW[Index] : 0;
}

std::int32_t TDisziplin::GetVariablenM(int Index) const {
    return TBerechnungsVariablen::IstIndex(Index) ? FVariablenM[Index] : 0;
}

// Built in one piece: the chooser asks for all of them at start.
std::u16string TDisziplin::BezeichnungLang() const {
    const std::u16string Jahr = RSBerechnung::AlsUtf16(std::to_string(FJahr));
    const std::u16string_view Art = FEinzeldisziplin ? u" -E- " : u" -M- ";
    const bool MitAltersklasse = IstAltersklassenabhaengig();
    const std::u16string_view Trenner = u" * ";
    std::u16string Text;
    Text.reserve(Kategorie().size() + Jahr.size() + Art.size() +
                 (MitAltersklasse ? Altersklasse().size() + Trenner.size() : 0) +
                 Bezeichnung().size());
    Text.append(Kategorie()).append(Jahr).append(Art);
    if (MitAltersklasse) {
        Text.append(Altersklasse()).append(Trenner);
    }
    return Text.append(Bezeichnung());
}

bool TDisziplin::IstAltersklassenabhaengig() const {
    return !Altersklasse().empty() && Altersklasse() != u"nicht relevant";
}

// Negative penalty points give 0 whatever the formula says, so they are settled first. Penalty
// points beyond what 32 bits hold in hundredths saturate, which still drives the result to 0.
std::int32_t TDisziplin::PunkteBerechnungHun(std::int32_t Zeit, std::int32_t Strafpunkte,
                                             std::int32_t Platz, bool weiblich) const {
    if (Strafpunkte < 0) {
        return 0;
    }
    const TBerechnungsVariablen& Variablen = weiblich ? FVariablenW : FVariablenM;
    const std::int32_t V1 = Variablen[1];
    const std::int32_t V2 = Variablen[2];
    const auto P = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{Strafpunkte} * 100, std::numeric_limits<std::int32_t>::max()));
    const RSBerechnung::TMethode* Methode = RSBerechnung::MethodeZu(FBerechnungsArt);
    const std::int32_t c = Methode != nullptr ? Methode->PunkteHun(V1, V2, Zeit, Platz, P) : 0;
    return std::max(c, 0);
}

int DisziplinenVergleich(const TDisziplin& A, const TDisziplin& B) {
    if (A.Jahr() != B.Jahr()) {
        return A.Jahr() > B.Jahr() ? -1 : 1;
    }
    if (const int Kategorie = GroessererTextZuerst(A.Kategorie(), B.Kategorie()); Kategorie != 0) {
        return Kategorie;
    }
    if (A.Einzeldisziplin() != B.Einzeldisziplin()) {
        return A.Einzeldisziplin() ? -1 : 1;
    }
    if (A.SortNr() != B.SortNr()) {
        return A.SortNr() < B.SortNr() ? -1 : 1;
    }
    return GroessererTextZuerst(A.Bezeichnung(), B.Bezeichnung());
}

void TDisziplinenListe::Add(TDisziplin Disziplin) {
    FItems.push_back(&FSpeicher.emplace_back(std::move(Disziplin)));
}

int TDisziplinenListe::Count() const {
    return static_cast<int>(FItems.size());
}

// An index outside 0 to Count() - 1 throws std::out_of_range.
TDisziplin& TDisziplinenListe::Items(int Index) {
    return *FItems.at(static_cast<std::size_t>(Index));
}

const TDisziplin& TDisziplinenListe::Items(int Index) const {
    return *FItems.at(static_cast<std::size_t>(Index));
}

// A list already in order, as a table file written in the window's order loads, is left as it is.
void TDisziplinenListe::Sort(TVergleich Vergleich) {
    const auto Vorher = [Vergleich](const TDisziplin* A, const TDisziplin* B) {
        return Vergleich(*A, *B) < 0;
    };
    if (!std::is_sorted(FItems.begin(), FItems.end(), Vorher)) {
        std::sort(FItems.begin(), FItems.end(), Vorher);
    }
}

} // namespace RSBerechnung
