#include "ranking/Rangliste.h"

#include "paket/Textkodierung.h"
#include "ranking/Mehrkampfsumme.h"
#include "ranking/Wertungsgruppe.h"
#include "table/Mehrkampf.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace RSRangliste {

namespace {

using RSBerechnung::TDisziplin;

// Where a discipline's points go: its group and its column there.
struct TPlatzInGruppe {
    std::size_t Gruppe = 0;
    std::size_t Spalte = 0;
};

struct TGewerteterStart {
    const TDisziplin* Disziplin = nullptr;
    std::size_t Zeile = 0;
    TPunktzelle Zelle;
};

struct TTeilnehmer {
    const TStart* Erster = nullptr; // name, club and gender
    std::vector<TGewerteterStart> Starts;
};

class TRanglistenBildung {
public:
    TRanglistenBildung(const std::vector<TStart>& Starts, std::optional<std::int32_t> Beste)
        : FBeste(Beste) {
        GruppenBilden(Starts);
        FTeilnehmerJeBlock.resize(FGruppen.size() * 2);
        for (const TStart& Start : Starts) {
            StartZuordnen(Start);
        }
    }

    TRangliste Ergebnis() && {
        for (std::size_t Gruppe = 0; Gruppe < FGruppen.size(); ++Gruppe) {
            for (const bool Weiblich : {true, false}) {
                const std::vector<std::size_t>& Teilnehmer =
                    FTeilnehmerJeBlock[Gruppe * 2 + (Weiblich ? 0 : 1)];
                if (!Teilnehmer.empty()) {
                    FRangliste.Bloecke.push_back(Block(Gruppe, Weiblich, Teilnehmer));
                }
            }
        }
        return std::move(FRangliste);
    }

private:
    void GruppenBilden(const std::vector<TStart>& Starts) {
        std::unordered_set<const TDisziplin*> Gesehen;
        std::vector<const TDisziplin*> Disziplinen;
        for (const TStart& Start : Starts) {
            if (Gesehen.insert(Start.Disziplin).second) {
                Disziplinen.push_back(Start.Disziplin);
            }
        }
        FGruppen = WertungsgruppenBilden(Disziplinen);
        for (std::size_t Gruppe = 0; Gruppe < FGruppen.size(); ++Gruppe) {
            const auto& Spalten = FGruppen[Gruppe].Disziplinen;
            for (std::size_t Spalte = 0; Spalte < Spalten.size(); ++Spalte) {
                FPlatzJeDisziplin[Spalten[Spalte]] = {Gruppe, Spalte};
            }
        }
    }

    // Name and club are arbitrary text: their lengths keep the key unambiguous.
    static std::string Schluessel(std::size_t Gruppe, const TStart& Start) {
        return std::to_string(Gruppe) + (Start.Weiblich ? 'w' : 'm') +
               std::to_string(Start.Name.size()) + ':' + Start.Name + Start.Gliederung;
    }

    void StartZuordnen(const TStart& Start) {
        const std::size_t Gruppe = FPlatzJeDisziplin.at(Start.Disziplin).Gruppe;
        const auto [Eintrag, Neu] =
            FTeilnehmerNachSchluessel.try_emplace(Schluessel(Gruppe, Start), FTeilnehmer.size());
        if (Neu) {
            FTeilnehmer.push_back({&Start, {}});
            FTeilnehmerJeBlock[Gruppe * 2 + (Start.Weiblich ? 0 : 1)].push_back(Eintrag->second);
        }
        TTeilnehmer& Teilnehmer = FTeilnehmer[Eintrag->second];
        const auto Frueher = std::find_if(Teilnehmer.Starts.begin(), Teilnehmer.Starts.end(),
                                          [&Start](const TGewerteterStart& Gewertet) {
                                              return Gewertet.Disziplin == Start.Disziplin;
                                          });
        if (Frueher != Teilnehmer.Starts.end()) {
            FRangliste.NichtGewertet.push_back(
                {Start.Zeile, Start.Name, RSPaket::Utf16ZuUtf8(Start.Disziplin->BezeichnungLang()),
                 "zweiter Start in derselben Disziplin, gewertet ist der erste (Zeile " +
                     std::to_string(Frueher->Zeile) + ")"});
            return;
        }
        TPunktzelle Zelle;
        Zelle.Disqualifiziert = !Start.Zeit;
        if (Start.Zeit) {
            Zelle.Punkte = Start.Disziplin->PunkteBerechnungHun(*Start.Zeit, Start.Strafpunkte, 0,
                                                                Start.Weiblich);
        }
        Teilnehmer.Starts.push_back({Start.Disziplin, Start.Zeile, Zelle});
    }

    TPlatzierung Platzierung(const TTeilnehmer& Teilnehmer, std::size_t Spalten,
                             std::optional<std::int32_t> Anzahl) const {
        TPlatzierung Platzierung;
        Platzierung.Name = Teilnehmer.Erster->Name;
        Platzierung.Gliederung = Teilnehmer.Erster->Gliederung;
        Platzierung.Punkte.resize(Spalten);
        std::vector<std::int32_t> Punkte;
        for (const TGewerteterStart& Start : Teilnehmer.Starts) {
            Platzierung.Punkte[FPlatzJeDisziplin.at(Start.Disziplin).Spalte] = Start.Zelle;
            Punkte.push_back(Start.Zelle.Punkte);
        }
        Platzierung.Summe = MehrkampfSumme(Punkte, Anzahl);
        return Platzierung;
    }

    TWertungsblock Block(std::size_t Gruppe, bool Weiblich,
                         const std::vector<std::size_t>& Teilnehmer) const {
        const TGruppeMitDisziplinen& Daten = FGruppen[Gruppe];
        TWertungsblock Block;
        Block.Wertung = RSPaket::Utf16ZuUtf8(WertungsgruppeText(Daten.Gruppe));
        Block.Weiblich = Weiblich;
        Block.AnzahlGewertet =
            FBeste ? FBeste : RSTabelle::MehrkampfAnzahl(*Daten.Disziplinen.front());
        for (const TDisziplin* Disziplin : Daten.Disziplinen) {
            Block.Disziplinen.push_back(RSPaket::Utf16ZuUtf8(Disziplin->Bezeichnung()));
        }
        for (const std::size_t Index : Teilnehmer) {
            Block.Plaetze.push_back(
                Platzierung(FTeilnehmer[Index], Daten.Disziplinen.size(), Block.AnzahlGewertet));
        }
        PlaetzeVergeben(Block.Plaetze);
        return Block;
    }

    static void PlaetzeVergeben(std::vector<TPlatzierung>& Plaetze) {
        std::sort(Plaetze.begin(), Plaetze.end(), [](const TPlatzierung& A, const TPlatzierung& B) {
            if (A.Summe != B.Summe) {
                return A.Summe > B.Summe;
            }
            return std::tie(A.Name, A.Gliederung) < std::tie(B.Name, B.Gliederung);
        });
        for (std::size_t Index = 0; Index < Plaetze.size(); ++Index) {
            const bool Gleichstand = Index > 0 && Plaetze[Index].Summe == Plaetze[Index - 1].Summe;
            Plaetze[Index].Platz =
                Gleichstand ? Plaetze[Index - 1].Platz : static_cast<std::int32_t>(Index + 1);
        }
    }

    std::optional<std::int32_t> FBeste;
    std::vector<TGruppeMitDisziplinen> FGruppen;
    std::unordered_map<const TDisziplin*, TPlatzInGruppe> FPlatzJeDisziplin;
    std::unordered_map<std::string, std::size_t> FTeilnehmerNachSchluessel;
    std::vector<TTeilnehmer> FTeilnehmer;
    std::vector<std::vector<std::size_t>> FTeilnehmerJeBlock; // group * 2, women first
    TRangliste FRangliste;
};

} // namespace

TRangliste RanglisteBilden(const std::vector<TStart>& Starts, std::optional<std::int32_t> Beste) {
    return TRanglistenBildung(Starts, Beste).Ergebnis();
}

TRangliste RanglisteBerechnen(std::string_view Ergebnisliste,
                              const RSTabelle::TDisziplinenSuche& Suche,
                              std::optional<std::int32_t> Beste) {
    TErgebnislistenLeser Leser(Ergebnisliste, TListenart::Rangliste);
    std::vector<TStart> Starts;
    std::vector<TNichtGewertet> Unlesbar;
    RSTabelle::TCsvDatensatz Datensatz;
    while (Leser.Naechster(Datensatz)) {
        if (TErgebnislistenLeser::IstLeer(Datensatz)) {
            continue;
        }
        auto Start = Leser.StartLesen(Datensatz, Suche);
        if (auto* Gelesen = std::get_if<TStart>(&Start)) {
            Starts.push_back(std::move(*Gelesen));
        } else {
            Unlesbar.push_back(
                {Datensatz.Zeile,
                 std::string(TErgebnislistenLeser::Feld(Datensatz, Leser.Spalten().Name)),
                 std::string(TErgebnislistenLeser::Feld(Datensatz, Leser.Spalten().Disziplin)),
                 std::move(std::get<std::string>(Start))});
        }
    }
    TRangliste Rangliste = RanglisteBilden(Starts, Beste);
    Rangliste.NichtGewertet.insert(Rangliste.NichtGewertet.end(), Unlesbar.begin(), Unlesbar.end());
    std::stable_sort(
        Rangliste.NichtGewertet.begin(), Rangliste.NichtGewertet.end(),
        [](const TNichtGewertet& A, const TNichtGewertet& B) { return A.Zeile < B.Zeile; });
    return Rangliste;
}

} // namespace RSRangliste
