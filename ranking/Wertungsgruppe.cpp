/*
 * Sorts disciplines into the groups that are ranked together and finds groups by text or by year,
 * event type and age class. WertungsgruppeVon derives the key that decides membership;
 * WertungsgruppenBilden collects disciplines with equal keys, and the searches by year filter
 * first and then hand their selection to it. The results hold pointers to the list's disciplines,
 * not copies, so the list must outlive them.
 */
#include "ranking/Wertungsgruppe.h"

#include "paket/Zeichen.h"
#include "scoring/Ascii.h"

#include <algorithm>

namespace RSRangliste {

namespace {

std::vector<const RSBerechnung::TDisziplin*>
JahrUndArt(const RSBerechnung::TDisziplinenListe& Liste, std::int32_t Jahr, bool Einzel) {
    std::vector<const RSBerechnung::TDisziplin*> Treffer;
    for (int Index = 0; Index < Liste.Count(); ++Index) {
        const RSBerechnung::TDisziplin& Disziplin = Liste.Items(Index);
        if (Disziplin.Jahr() == Jahr && Disziplin.Einzeldisziplin() == Einzel) {
            Treffer.push_back(&Disziplin);
        }
    }
    return Treffer;
}

} // namespace

// The age class enters the key only where it matters. Otherwise it is left empty, so disciplines
// that differ in nothing but an irrelevant class fall into one group.
TWertungsgruppe WertungsgruppeVon(const RSBerechnung::TDisziplin& Disziplin) {
    return {Disziplin.Jahr(), Disziplin.Kategorie(), Disziplin.Einzeldisziplin(),
            Disziplin.IstAltersklassenabhaengig() ? Disziplin.Altersklasse() : u""};
}

// For category "RW", year 2014, an individual event and class "AK 12" the parts are "RW" + "2014"
// + " -" + "E" + "-" + " AK 12". WertungsgruppeFinden compares against this text, so a change here
// changes which texts it accepts.
std::u16string WertungsgruppeText(const TWertungsgruppe& Gruppe) {
    std::u16string Text = Gruppe.Kategorie + RSBerechnung::AlsUtf16(std::to_string(Gruppe.Jahr)) +
                          u" -" + std::u16string(ArtKuerzel(Gruppe.Einzel)) + u'-';
    if (!Gruppe.Altersklasse.empty()) {
        Text += u' ' + Gruppe.Altersklasse;
    }
    return Text;
}

std::u16string_view ArtKuerzel(bool Einzel) {
    return Einzel ? u"E" : u"M";
}

std::u16string_view ArtText(bool Einzel) {
    return Einzel ? u"Einzel" : u"Mannschaft";
}

std::u16string AltersklasseText(const TWertungsgruppe& Gruppe) {
    return Gruppe.Altersklasse.empty() ? u"alle Altersklassen" : Gruppe.Altersklasse;
}

std::vector<TGruppeMitDisziplinen>
WertungsgruppenBilden(std::span<const RSBerechnung::TDisziplin* const> Disziplinen) {
    // Sorts a copy of the pointers, so the caller's order is untouched; the stable sort keeps
    // disciplines that compare equal in the order given.
    std::vector<const RSBerechnung::TDisziplin*> Geordnet(Disziplinen.begin(), Disziplinen.end());
    std::stable_sort(Geordnet.begin(), Geordnet.end(), [](const auto* A, const auto* B) {
        return RSBerechnung::DisziplinenVergleich(*A, *B) < 0;
    });
    std::vector<TGruppeMitDisziplinen> Gruppen;
    for (const RSBerechnung::TDisziplin* Disziplin : Geordnet) {
        TWertungsgruppe Gruppe = WertungsgruppeVon(*Disziplin);
        // Searches all groups found so far and not just the last, so a group stays whole even if
        // its disciplines are not neighbours after sorting.
        auto Treffer = std::find_if(
            Gruppen.begin(), Gruppen.end(),
            [&Gruppe](const TGruppeMitDisziplinen& Bekannt) { return Bekannt.Gruppe == Gruppe; });
        if (Treffer == Gruppen.end()) {
            // Gruppe may be moved here because the search that refers to it is over. insert
            // returns the new element's position, which stays valid even when the vector has
            // reallocated.
            Treffer = Gruppen.insert(Gruppen.end(), {std::move(Gruppe), {}});
        }
        Treffer->Disziplinen.push_back(Disziplin);
    }
    return Gruppen;
}

// Builds each discipline's group text and compares it exactly, letter case and spaces included.
// Matches are gathered in list order; the first one supplies the group.
std::optional<TGruppeMitDisziplinen>
WertungsgruppeFinden(const RSBerechnung::TDisziplinenListe& Liste, std::u16string_view Text) {
    std::optional<TGruppeMitDisziplinen> Gefunden;
    for (int Index = 0; Index < Liste.Count(); ++Index) {
        const RSBerechnung::TDisziplin& Disziplin = Liste.Items(Index);
        TWertungsgruppe Gruppe = WertungsgruppeVon(Disziplin);
        if (WertungsgruppeText(Gruppe) != Text) {
            continue;
        }
        if (!Gefunden) {
            Gefunden = TGruppeMitDisziplinen{std::move(Gruppe), {}};
        }
        Gefunden->Disziplinen.push_back(&Disziplin);
    }
    return Gefunden;
}

std::vector<TGruppeMitDisziplinen>
WertungsgruppenFinden(const RSBerechnung::TDisziplinenListe& Liste, std::int32_t Jahr, bool Einzel,
                      const std::optional<std::u16string>& Altersklasse) {
    std::vector<const RSBerechnung::TDisziplin*> Auswahl = JahrUndArt(Liste, Jahr, Einzel);
    // No class and an empty class are different requests: without a value the disciplines that
    // depend on age are dropped, with any value those that do not. "ak 12" finds "AK 12".
    std::erase_if(Auswahl, [&Altersklasse](const RSBerechnung::TDisziplin* Disziplin) {
        if (!Altersklasse) {
            return Disziplin->IstAltersklassenabhaengig();
        }
        return !Disziplin->IstAltersklassenabhaengig() ||
               !RSPaket::GleichOhneGrossschreibung(Disziplin->Altersklasse(), *Altersklasse);
    });
    return WertungsgruppenBilden(Auswahl);
}

std::vector<std::u16string> AltersklassenVon(const RSBerechnung::TDisziplinenListe& Liste,
                                             std::int32_t Jahr, bool Einzel) {
    std::vector<std::u16string> Altersklassen;
    for (const TGruppeMitDisziplinen& Gruppe :
         WertungsgruppenBilden(JahrUndArt(Liste, Jahr, Einzel))) {
        // Year and event type are fixed here, but groups of different categories can share an age
        // class, hence the check for duplicates. The linear search keeps the order of first
        // appearance, which a set would lose.
        if (!Gruppe.Gruppe.Altersklasse.empty() &&
            std::find(Altersklassen.begin(), Altersklassen.end(), Gruppe.Gruppe.Altersklasse) ==
                Altersklassen.end()) {
            Altersklassen.push_back(Gruppe.Gruppe.Altersklasse);
        }
    }
    return Altersklassen;
}

} // namespace RSRangliste
