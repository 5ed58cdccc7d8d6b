/*
 * Assigns the parts of a document to pages by stacking their heights from the top of the text
 * area. SeitenPlanen feeds the sections in order to a TSeitenplanung, whose FOben is the height
 * used so far on the current page. AbschnittOhneZeilenraum and Zeilenraum give the caller the
 * limits to apply to the heights before planning.
 */
#include "ranking/druck/Seitenplan.h"

#include <algorithm>
#include <numeric>

namespace RSDruck {

namespace {

class TSeitenplanung {
public:
    explicit TSeitenplanung(const TSeitenmasse& Masse) : FMasse(Masse) {
        if (Masse.Titel > 0) {
            Setzen({TTeil::Titel, 0, 0, 0}, Masse.Titel);
        }
    }

    void AbschnittSetzen(std::size_t Nummer, const TAbschnittsmasse& Abschnitt) {
        const std::size_t Anfang = std::min(MindestzeilenAmAnfang, Abschnitt.Zeilen.size());
        const double AnfangHoehe =
            Abschnitt.Ueberschrift + Abschnitt.Kopf +
            std::accumulate(Abschnitt.Zeilen.begin(),
                            Abschnitt.Zeilen.begin() + static_cast<std::ptrdiff_t>(Anfang), 0.0);
        const double Abstand = FAbschnitteAufSeite > 0 ? FMasse.Abstand : 0;
        // An empty page is kept even if the start does not fit, as the next would be no taller.
        // With page height 100, 60 used, gap 5, heading and head 20 and three rows of 6, 60 + 43 =
        // 103 starts a new page.
        if (FOben > 0 && !Passt(Abstand + AnfangHoehe)) {
            NeueSeite();
        }
        // A page change resets the count, so a section at the top of a page gets no gap; nor does
        // one right below the title, whose height includes its own space.
        if (FAbschnitteAufSeite > 0) {
            FOben += FMasse.Abstand;
        }
        ++FAbschnitteAufSeite;
        Setzen({TTeil::Ueberschrift, Nummer, 0, 0}, Abschnitt.Ueberschrift);
        Setzen({TTeil::Kopf, Nummer, 0, 0}, Abschnitt.Kopf);
        bool ZeilenAufSeite = false;
        for (std::size_t Zeile = 0; Zeile < Abschnitt.Zeilen.size(); ++Zeile) {
            // The first row after a head is placed unchecked, so a row that is too tall cannot
            // leave a page with a head and no rows.
            if (ZeilenAufSeite && !Passt(Abschnitt.Zeilen[Zeile])) {
                NeueSeite();
                ++FAbschnitteAufSeite;
                Setzen({TTeil::Fortsetzung, Nummer, 0, 0}, Abschnitt.Fortsetzung);
                Setzen({TTeil::Kopf, Nummer, 0, 0}, Abschnitt.Kopf);
            }
            Setzen({TTeil::Zeile, Nummer, Zeile, 0}, Abschnitt.Zeilen[Zeile]);
            ZeilenAufSeite = true;
        }
    }

    std::vector<TSeite> Seiten() && { return std::move(FSeiten); }

private:
    [[nodiscard]] bool Passt(double Hoehe) const { return FOben + Hoehe <= FMasse.Hoehe; }

    void NeueSeite() {
        FSeiten.emplace_back();
        FOben = 0;
        FAbschnitteAufSeite = 0;
    }

    void Setzen(TPlatzierterTeil Teil, double Hoehe) {
        Teil.Oben = FOben;
        FSeiten.back().push_back(Teil);
        FOben += Hoehe;
    }

    TSeitenmasse FMasse;
    // Starts with one empty page, so back() is valid and an empty document still yields a page.
    std::vector<TSeite> FSeiten{1};
    double FOben = 0;
    std::size_t FAbschnitteAufSeite = 0;
};

} // namespace

std::optional<std::size_t>
AbschnittOhneZeilenraum(const TSeitenmasse& Seite,
                        const std::vector<TAbschnittsmasse>& Abschnitte) {
    const auto Zuhoch = std::find_if(Abschnitte.begin(), Abschnitte.end(), [&](const auto& Masse) {
        return Masse.Ueberschrift + Masse.Kopf > Seite.Hoehe * KopfanteilHoechstens;
    });
    if (Zuhoch == Abschnitte.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(Zuhoch - Abschnitte.begin());
}

double Zeilenraum(const TSeitenmasse& Seite, const TAbschnittsmasse& Abschnitt) {
    return Seite.Hoehe - Abschnitt.Ueberschrift - Abschnitt.Kopf;
}

std::vector<TSeite> SeitenPlanen(const TSeitenmasse& Seite,
                                 const std::vector<TAbschnittsmasse>& Abschnitte) {
    TSeitenplanung Planung(Seite);
    for (std::size_t Nummer = 0; Nummer < Abschnitte.size(); ++Nummer) {
        Planung.AbschnittSetzen(Nummer, Abschnitte[Nummer]);
    }
    return std::move(Planung).Seiten();
}

} // namespace RSDruck
