/*
 * Turns the starts of a result list into ranked blocks, one for each group and gender half that
 * has competitors. RanglisteBerechnen reads the rows and RanglisteBilden ranks them through
 * TRanglistenBildung. Its constructor first lays out the table groups and columns from all starts,
 * then assigns the starts one by one to a group and a competitor; Ergebnis sums, sorts and places
 * them. Groups and competitors refer to each other by index because their vectors grow, while
 * starts are held by pointer, so the vector of starts must stay unchanged meanwhile. Starts that
 * cannot be counted are kept with a reason.
 */
#include "ranking/Rangliste.h"

#include "paket/Textkodierung.h"
#include "ranking/Namensvergleich.h"
#include "ranking/Textausgabe.h"
#include "ranking/Wertungsgruppe.h"
#include "table/Mehrkampf.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace RSRangliste {

namespace {

using RSBerechnung::TDisziplin;

// Where a discipline's points go: the group of the table it belongs to and its column there.
struct TTabellenplatz {
    std::size_t Tabellengruppe = 0;
    // Counts all columns of the table group, including those that no start uses; Platzierung
    // translates it to the columns shown.
    std::size_t Spalte = 0;
};

struct TTeilnehmer {
    // Set before the start is checked, so it may point to a start that was itself refused.
    const TStart* Erster = nullptr;    // name, club, gender and row of the first start
    std::string Vergleichsname;        // the first start's name as names are compared
    std::vector<const TStart*> Starts; // one per discipline
    // Points to a start whose Hlw has a value, so it can be dereferenced once this is not null.
    const TStart* HlwStart = nullptr;  // the first row that gives the HLW
    bool AusserKonkurrenz = false;
};

// A group as it is ranked: a group of the table, and the list's age class where the table has
// none.
struct TGruppe {
    std::size_t Tabellengruppe = 0;
    std::u16string Altersklasse;
    std::vector<bool> Spalten;                          // the table group's columns in use
    std::array<std::vector<std::size_t>, 2> Teilnehmer; // women, then men and mixed teams
};

std::string PunkteOhneNachkomma(std::int32_t Hundertstel) {
    return Hundertstel % 100 == 0 ? std::to_string(Hundertstel / 100)
                                  : DezimalText(Hundertstel, ',');
}

// "0 oder 200", "0, 200, 400, 600 oder 800"
std::string Moeglichkeiten(std::span<const std::int32_t> Punkte) {
    std::string Text;
    for (std::size_t Index = 0; Index < Punkte.size(); ++Index) {
        if (Index > 0) {
            Text += Index + 1 == Punkte.size() ? " oder " : ", ";
        }
        Text += PunkteOhneNachkomma(Punkte[Index]);
    }
    return Text;
}

// Works for one ranking: the constructor does all the assigning, and Ergebnis may be called only
// on an expiring object because it moves the result out.
class TRanglistenBildung {
public:
    TRanglistenBildung(const std::vector<TStart>& Starts, std::optional<std::int32_t> Beste)
        : FBeste(Beste) {
        // Has to come before the loop: StartZuordnen looks up each discipline with at(), which
        // throws for one without a place in the table.
        TabellengruppenBilden(Starts);
        for (const TStart& Start : Starts) {
            StartZuordnen(Start);
        }
    }

    TRangliste Ergebnis() && {
        std::vector<std::size_t> Reihenfolge(FGruppen.size());
        for (std::size_t Index = 0; Index < Reihenfolge.size(); ++Index) {
            Reihenfolge[Index] = Index;
        }
        // Indices are sorted instead of the groups, which stay where they are.
        std::sort(Reihenfolge.begin(), Reihenfolge.end(), [this](std::size_t A, std::size_t B) {
            return GruppenRang(FGruppen[A]) < GruppenRang(FGruppen[B]);
        });
        for (const std::size_t Gruppe : Reihenfolge) {
            for (const bool Weiblich : {true, false}) {
                if (!FGruppen[Gruppe].Teilnehmer[Weiblich ? 0 : 1].empty()) {
                    FRangliste.Bloecke.push_back(Block(FGruppen[Gruppe], Weiblich));
                }
            }
        }
        return std::move(FRangliste);
    }

private:
    void TabellengruppenBilden(const std::vector<TStart>& Starts) {
        std::unordered_set<const TDisziplin*> Gesehen;
        std::vector<const TDisziplin*> Disziplinen;
        for (const TStart& Start : Starts) {
            // Disciplines are told apart by their address, here and in FTabellenplatz, so equal
            // disciplines must be the same object. Each is passed on once, in order of first
            // appearance.
            if (Gesehen.insert(Start.Disziplin).second) {
                Disziplinen.push_back(Start.Disziplin);
            }
        }
        FTabellengruppen = WertungsgruppenBilden(Disziplinen);
        for (std::size_t Gruppe = 0; Gruppe < FTabellengruppen.size(); ++Gruppe) {
            const auto& Spalten = FTabellengruppen[Gruppe].Disziplinen;
            for (std::size_t Spalte = 0; Spalte < Spalten.size(); ++Spalte) {
                FTabellenplatz[Spalten[Spalte]] = {Gruppe, Spalte};
            }
        }
    }

    // Groups in the window's order of their table group; the list's age classes of one table
    // group in the rules' order, the group without one first.
    [[nodiscard]] std::pair<std::size_t, std::size_t> GruppenRang(const TGruppe& Gruppe) const {
        if (Gruppe.Altersklasse.empty()) {
            return {Gruppe.Tabellengruppe, 0};
        }
        const TWertungsgruppe& Tabellengruppe = FTabellengruppen[Gruppe.Tabellengruppe].Gruppe;
        const auto Bekannt =
            RSTabelle::MehrkampfAltersklassen(Tabellengruppe.Jahr, Tabellengruppe.Einzel);
        const auto Stelle = std::find(Bekannt.begin(), Bekannt.end(), Gruppe.Altersklasse);
        // The 1 keeps 0 free for the group without an age class. With five known classes the first
        // ranks 1 and the last 5; a class the rules do not know ranks 6, behind them.
        return {Gruppe.Tabellengruppe, 1 + static_cast<std::size_t>(Stelle - Bekannt.begin())};
    }

    // The group with the list's age class filled in where the table has none. The rules and the
    // heading are both looked up with this, not with the bare table group.
    [[nodiscard]] TWertungsgruppe Wertungsgruppe(const TGruppe& Gruppe) const {
        TWertungsgruppe Ergebnis = FTabellengruppen[Gruppe.Tabellengruppe].Gruppe;
        if (Ergebnis.Altersklasse.empty()) {
            Ergebnis.Altersklasse = Gruppe.Altersklasse;
        }
        return Ergebnis;
    }

    std::size_t GruppeVon(const TStart& Start, const TTabellenplatz& Platz) {
        // Where the table group has an age class of its own, the one in the list is ignored, and
        // starts that differ only there share a group.
        const bool TabelleOhneAltersklasse =
            FTabellengruppen[Platz.Tabellengruppe].Gruppe.Altersklasse.empty();
        const std::u16string Altersklasse = TabelleOhneAltersklasse ? Start.Altersklasse : u"";
        // The size before the push_back below is the index of the new group. The group number ends
        // at the first colon, so the age class may contain any text.
        const auto [Eintrag, Neu] = FGruppeNachSchluessel.try_emplace(
            std::to_string(Platz.Tabellengruppe) + ':' + RSPaket::Utf16ZuUtf8(Altersklasse),
            FGruppen.size());
        if (Neu) {
            // The columns start out all false, and StartZuordnen marks those that a counted start
            // uses.
            FGruppen.push_back(
                {Platz.Tabellengruppe,
                 Altersklasse,
                 std::vector<bool>(FTabellengruppen[Platz.Tabellengruppe].Disziplinen.size()),
                 {}});
        }
        return Eintrag->second;
    }

    // Name and club are arbitrary text: their lengths keep the key unambiguous.
    static std::string Schluessel(std::size_t Gruppe, const TStart& Start,
                                  const std::string& Person) {
        // The letter also ends the group number, and it lets the same start number stand for
        // different competitors among women, men and mixed teams.
        const char Geschlecht = Start.Geschlecht == RSTabelle::TGeschlecht::Weiblich    ? 'w'
                                : Start.Geschlecht == RSTabelle::TGeschlecht::Maennlich ? 'm'
                                                                                        : 'x';
        return std::to_string(Gruppe) + Geschlecht + Person;
    }

    static std::string NameUndGliederung(const std::string& Name, const std::string& Gliederung) {
        // "Ab" with club "C" gives "2:AbC" and "A" with club "bC" gives "1:AbC"; without the
        // length both would be the same competitor.
        return std::to_string(Name.size()) + ':' + Name + Gliederung;
    }

    // A competitor without start number whose name and club differ from an earlier one's only in
    // letter case is a competitor of its own, as written; the user hears of it.
    void GrossschreibungVergleichen(std::size_t Gruppe, const TStart& Start) {
        // Called only when the exact key was new. A lower-case key that already exists therefore
        // means that the two differ in case alone.
        const std::string Klein =
            Schluessel(Gruppe, Start,
                       NameUndGliederung(VergleichsformKlein(Start.Name),
                                         VergleichsformKlein(Start.Gliederung)));
        // The first spelling stays in the map, so a third one is also compared with the first and
        // not with the second.
        const auto [Eintrag, Neu] = FErsterNachKleinschreibung.try_emplace(Klein, &Start);
        if (Neu) {
            return;
        }
        const TStart& Frueher = *Eintrag->second;
        FRangliste.Hinweise.push_back(
            {Start.Zeile, RSTabelle::Zitat(Start.Name) + " (" + RSTabelle::Zitat(Start.Gliederung) +
                              ") unterscheidet sich von " + RSTabelle::Zitat(Frueher.Name) + " (" +
                              RSTabelle::Zitat(Frueher.Gliederung) + ", Zeile " +
                              std::to_string(Frueher.Zeile) +
                              ") nur in Groß- und Kleinschreibung; gewertet als zwei "
                              "Teilnehmer."});
    }

    void NichtGewertet(const TStart& Start, std::string Grund) {
        FRangliste.NichtGewertet.push_back(
            {Start.Zeile, Start.Name, RSPaket::Utf16ZuUtf8(Start.Disziplin->BezeichnungLang()),
             std::move(Grund)});
    }

    // Finds or creates the group and the competitor, then checks the start and only after that
    // counts it.
    void StartZuordnen(const TStart& Start) {
        const TTabellenplatz& Platz = FTabellenplatz.at(Start.Disziplin);
        const std::size_t GruppenIndex = GruppeVon(Start, Platz);
        const std::string Name = Vergleichsform(Start.Name);
        const bool MitStartnummer = !Start.Startnummer.empty();
        // A start number alone identifies the competitor within group and gender, and the club is
        // not compared then. The '#' keeps such keys apart from name keys, which begin with a
        // digit. A row with a start number and one without never meet, even under the same name.
        const auto [Eintrag, Neu] = FTeilnehmerNachSchluessel.try_emplace(
            Schluessel(GruppenIndex, Start,
                       MitStartnummer ? '#' + Start.Startnummer
                                      : NameUndGliederung(Name, Vergleichsform(Start.Gliederung))),
            FTeilnehmer.size());
        if (Neu) {
            if (!MitStartnummer) {
                GrossschreibungVergleichen(GruppenIndex, Start);
            }
            FTeilnehmer.push_back({&Start, Name, {}, nullptr, false});
            const bool Weiblich = Start.Geschlecht == RSTabelle::TGeschlecht::Weiblich;
            FGruppen[GruppenIndex].Teilnehmer[Weiblich ? 0 : 1].push_back(Eintrag->second);
        }
        // Taken only after the push_back above, which may move the elements and leave an earlier
        // reference dangling.
        TTeilnehmer& Teilnehmer = FTeilnehmer[Eintrag->second];
        // Checked before anything is entered, so a refused start marks no column, takes no place
        // among the starts and sets no HLW.
        if (std::optional<std::string> Grund = Abweichung(Teilnehmer, Name, GruppenIndex, Start)) {
            NichtGewertet(Start, std::move(*Grund));
            return;
        }
        // Platzierung relies on this: each counted start finds its column among those in use.
        FGruppen[GruppenIndex].Spalten[Platz.Spalte] = true;
        Teilnehmer.Starts.push_back(&Start);
        // One row out of competition is enough to put the competitor out of competition in this
        // group.
        Teilnehmer.AusserKonkurrenz = Teilnehmer.AusserKonkurrenz || Start.AusserKonkurrenz;
        // Later rows need no storing, since Abweichung has made sure that their HLW equals this
        // one.
        if (Start.Hlw && Teilnehmer.HlwStart == nullptr) {
            Teilnehmer.HlwStart = &Start;
        }
    }

    // Why a start cannot join the competitor it belongs to; empty where it can.
    // Name: the start's name as names are compared.
    [[nodiscard]] std::optional<std::string> Abweichung(const TTeilnehmer& Teilnehmer,
                                                        const std::string& Name, std::size_t Gruppe,
                                                        const TStart& Start) const {
        // Can differ only with a start number, as otherwise the name is part of the key. Letter
        // case counts here, so the same number with another capitalisation is refused.
        if (Teilnehmer.Vergleichsname != Name) {
            return "Startnummer " + RSTabelle::Zitat(Start.Startnummer) +
                   " gehört in dieser Wertung zu " + RSTabelle::Zitat(Teilnehmer.Erster->Name) +
                   " (Zeile " + std::to_string(Teilnehmer.Erster->Zeile) + ")";
        }
        // Starts holds counted starts only, so a refused row does not stand in the way of a later
        // one in the same discipline.
        const auto Frueher = std::find_if(
            Teilnehmer.Starts.begin(), Teilnehmer.Starts.end(),
            [&Start](const TStart* Gewertet) { return Gewertet->Disziplin == Start.Disziplin; });
        if (Frueher != Teilnehmer.Starts.end()) {
            return "zweiter Start in derselben Disziplin, gewertet ist der erste (Zeile " +
                   std::to_string((*Frueher)->Zeile) + ")";
        }
        if (!Start.Hlw) {
            return std::nullopt;
        }
        if (const TStart* Hlw = Teilnehmer.HlwStart;
            Hlw != nullptr && (Hlw->Hlw->Angetreten != Start.Hlw->Angetreten ||
                               Hlw->Hlw->Punkte != Start.Hlw->Punkte)) {
            return "HLW weicht von der HLW in Zeile " + std::to_string(Hlw->Zeile) + " ab";
        }
        // Reached for the first HLW and for equal repeats.
        return HlwUnmoeglich(Gruppe, *Start.Hlw);
    }

    [[nodiscard]] std::optional<std::string> HlwUnmoeglich(std::size_t Gruppe,
                                                           const RSTabelle::THlw& Hlw) const {
        // An HLW that was not started carries no points to check and is accepted in any group,
        // with or without rules.
        if (!Hlw.Angetreten) {
            return std::nullopt;
        }
        const TWertungsgruppe Wertung = Wertungsgruppe(FGruppen[Gruppe]);
        const RSTabelle::TMehrkampfRegel* Regel = Regelwerk(Wertung);
        const std::string Name = RSPaket::Utf16ZuUtf8(WertungsgruppeText(Wertung));
        // The null test must come first, since groups without rules have no list of HLW points to
        // look at.
        if (Regel == nullptr || Regel->Hlw.empty()) {
            return "HLW-Punkte gibt es in " + Name + " nicht";
        }
        // Points are compared in hundredths. If the rules allow 0 and 20000, an HLW of 10000 is
        // refused with "HLW 100" and "0 oder 200" as the choices.
        if (std::find(Regel->Hlw.begin(), Regel->Hlw.end(), Hlw.Punkte) == Regel->Hlw.end()) {
            return "HLW " + PunkteOhneNachkomma(Hlw.Punkte) + ": in " + Name + " möglich sind " +
                   Moeglichkeiten(Regel->Hlw);
        }
        return std::nullopt;
    }

    static const RSTabelle::TMehrkampfRegel* Regelwerk(const TWertungsgruppe& Gruppe) {
        return RSTabelle::MehrkampfRegel(Gruppe.Kategorie, Gruppe.Jahr, Gruppe.Einzel,
                                         Gruppe.Altersklasse);
    }

    // Spaltennummern lists the table columns in use, ascending; Punkte gets one entry for each of
    // them.
    [[nodiscard]] TPlatzierung Platzierung(const TTeilnehmer& Teilnehmer,
                                           const std::vector<std::size_t>& Spaltennummern,
                                           const RSTabelle::TMehrkampfRegel* Regel,
                                           std::optional<std::int32_t> Anzahl) const {
        TPlatzierung Platzierung;
        Platzierung.Name = Teilnehmer.Erster->Name;
        Platzierung.Gliederung = Teilnehmer.Erster->Gliederung;
        Platzierung.Gemischt = Teilnehmer.Erster->Geschlecht == RSTabelle::TGeschlecht::Gemischt;
        if (Teilnehmer.HlwStart != nullptr) {
            Platzierung.Hlw = Teilnehmer.HlwStart->Hlw;
        }
        // Disciplines without a counted start keep the default entry.
        Platzierung.Punkte.resize(Spaltennummern.size());
        // Holds the same cells as Punkte but without gaps and in the order of the rows, as the
        // scoring needs no columns.
        std::vector<TPunktzelle> Zellen;
        for (const TStart* Start : Teilnehmer.Starts) {
            const TPunktzelle Zelle{Start->Punkte(), Start->Art};
            const std::size_t Tabellenspalte = FTabellenplatz.at(Start->Disziplin).Spalte;
            const auto Spalte =
                std::find(Spaltennummern.begin(), Spaltennummern.end(), Tabellenspalte);
            // The position in Spaltennummern is the column shown: with table columns 1 and 4 in
            // use, a start in column 4 goes to index 1. The search cannot miss, because
            // StartZuordnen marked the column when it counted the start.
            Platzierung.Punkte[static_cast<std::size_t>(Spalte - Spaltennummern.begin())] = Zelle;
            Zellen.push_back(Zelle);
        }
        TMehrkampfergebnis Wertung =
            MehrkampfWerten(Zellen, Platzierung.Hlw, Teilnehmer.AusserKonkurrenz, Regel, Anzahl);
        Platzierung.Summe = Wertung.Summe;
        Platzierung.Status = Wertung.Status;
        Platzierung.Grund = std::move(Wertung.Grund);
        return Platzierung;
    }

    [[nodiscard]] TWertungsblock Block(const TGruppe& Gruppe, bool Weiblich) const {
        const TGruppeMitDisziplinen& Tabellengruppe = FTabellengruppen[Gruppe.Tabellengruppe];
        const TWertungsgruppe Wertung = Wertungsgruppe(Gruppe);
        const RSTabelle::TMehrkampfRegel* Regel = Regelwerk(Wertung);
        TWertungsblock Block;
        Block.Wertung = RSPaket::Utf16ZuUtf8(WertungsgruppeText(Wertung));
        Block.Weiblich = Weiblich;
        // The caller's number goes before that of the rules. If neither gives one, the value stays
        // empty and all disciplines count.
        if (FBeste) {
            Block.AnzahlGewertet = FBeste;
        } else if (Regel != nullptr && Regel->Anzahl > 0) {
            Block.AnzahlGewertet = Regel->Anzahl;
        }
        std::vector<std::size_t> Spaltennummern;
        // Numbers and headings are added together, so index i means the same discipline in
        // Spaltennummern, Disziplinen and the Punkte of each competitor. The columns belong to the
        // whole group, so women and men show the same ones.
        for (std::size_t Spalte = 0; Spalte < Gruppe.Spalten.size(); ++Spalte) {
            if (Gruppe.Spalten[Spalte]) {
                Spaltennummern.push_back(Spalte);
                Block.Disziplinen.push_back(
                    RSPaket::Utf16ZuUtf8(Tabellengruppe.Disziplinen[Spalte]->Bezeichnung()));
            }
        }
        for (const std::size_t Index : Gruppe.Teilnehmer[Weiblich ? 0 : 1]) {
            Block.Plaetze.push_back(
                Platzierung(FTeilnehmer[Index], Spaltennummern, Regel, Block.AnzahlGewertet));
        }
        // Needs the sum and status of all competitors, so it runs after the loop.
        PlaetzeVergeben(Block.Plaetze);
        return Block;
    }

    // Placed competitors by sum, the highest first, equal sums sharing a place; after them those
    // without a place by sum. Within the same sum by name and club.
    static void PlaetzeVergeben(std::vector<TPlatzierung>& Plaetze) {
        std::sort(Plaetze.begin(), Plaetze.end(), [](const TPlatzierung& A, const TPlatzierung& B) {
            const bool PlatzA = A.Status == TPlatzstatus::Platziert;
            const bool PlatzB = B.Status == TPlatzstatus::Platziert;
            // Status and sum are swapped between the sides to sort them descending, while name and
            // club ascend. If A is placed and B is not, false < true puts A first.
            return std::tie(PlatzB, B.Summe, A.Name, A.Gliederung) <
                   std::tie(PlatzA, A.Summe, B.Name, B.Gliederung);
        });
        for (std::size_t Index = 0; Index < Plaetze.size(); ++Index) {
            // The sorting has put all placed competitors in front, so the first one without a
            // place ends the numbering.
            if (Plaetze[Index].Status != TPlatzstatus::Platziert) {
                break;
            }
            const bool Gleichstand = Index > 0 && Plaetze[Index].Summe == Plaetze[Index - 1].Summe;
            // Sums of 300, 250, 250 and 200 give the places 1, 2, 2 and 4: a tie copies the place
            // before it, and the next sum continues with its position. This needs the run from
            // front to back.
            Plaetze[Index].Platz =
                Gleichstand ? Plaetze[Index - 1].Platz : static_cast<std::int32_t>(Index + 1);
        }
    }

    // Empty where the rules decide how many disciplines count.
    std::optional<std::int32_t> FBeste;
    std::vector<TGruppeMitDisziplinen> FTabellengruppen;
    std::unordered_map<const TDisziplin*, TTabellenplatz> FTabellenplatz;
    std::vector<TGruppe> FGruppen;
    std::unordered_map<std::string, std::size_t> FGruppeNachSchluessel;
    std::unordered_map<std::string, std::size_t> FTeilnehmerNachSchluessel;
    // Holds competitors without a start number only.
    std::unordered_map<std::string, const TStart*> FErsterNachKleinschreibung;
    // Only ever appended to, so the indices in FGruppen and FTeilnehmerNachSchluessel stay valid.
    std::vector<TTeilnehmer> FTeilnehmer;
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
    // Filled completely before the ranking starts, which keeps pointers to its elements; growing
    // the vector later would invalidate them.
    std::vector<TStart> Starts;
    std::vector<TNichtGewertet> Unlesbar;
    RSTabelle::TCsvDatensatz Datensatz;
    while (Leser.Naechster(Datensatz)) {
        if (TErgebnislistenLeser::IstLeer(Datensatz)) {
            continue;
        }
        // Gives either the start or the reason why the row cannot be read as one.
        auto Start = Leser.StartLesen(Datensatz, Suche);
        if (auto* Gelesen = std::get_if<TStart>(&Start)) {
            Starts.push_back(std::move(*Gelesen));
        } else {
            // Without a start, name and discipline are taken from the fields as written. They are
            // copied into strings because the next turn of the loop refills Datensatz.
            Unlesbar.push_back(
                {Datensatz.Zeile,
                 std::string(TErgebnislistenLeser::Feld(Datensatz, Leser.Spalten().Name)),
                 std::string(TErgebnislistenLeser::Feld(Datensatz, Leser.Spalten().Disziplin)),
                 std::move(std::get<std::string>(Start))});
        }
    }
    TRangliste Rangliste = RanglisteBilden(Starts, Beste);
    Rangliste.Kodierung = Leser.Text().Kodierung();
    Rangliste.NichtGewertet.insert(Rangliste.NichtGewertet.end(),
                                   std::make_move_iterator(Unlesbar.begin()),
                                   std::make_move_iterator(Unlesbar.end()));
    // Refused and unreadable rows come as two lists, each in file order. Rows 4 and 9 followed by
    // 2 and 7 become 2, 4, 7, 9.
    std::stable_sort(
        Rangliste.NichtGewertet.begin(), Rangliste.NichtGewertet.end(),
        [](const TNichtGewertet& A, const TNichtGewertet& B) { return A.Zeile < B.Zeile; });
    // Notes from reading the list go in front of those from comparing names.
    Rangliste.Hinweise.insert(Rangliste.Hinweise.begin(), Leser.Hinweise().begin(),
                              Leser.Hinweise().end());
    return Rangliste;
}

} // namespace RSRangliste
