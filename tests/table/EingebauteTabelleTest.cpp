/*
 * Pins the content of the built-in table of disciplines, so that a lost, altered or reordered
 * record fails a test. Two tests read the raw package and check its columns, properties and row
 * ids; the others work on the records that the loader makes of it. Those records are loaded once
 * into a shared constant list, and most tests see them through pointers, grouped by year, category
 * and individual or team and ordered by sort number. The expected side is written out by hand as
 * counts, sequences of names or complete rows. The last test loads a list of its own because
 * sorting changes it.
 */
#include "table/EingebauteTabelle.h"

#include "paket/Paket.h"
#include "table/DisziplinenLaden.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {

using RSBerechnung::TDisziplin;
using RSBerechnung::TDisziplinenListe;
using Text = std::u16string;

// These texts are compared whole, angle brackets included. Methods 1, 2 and 4 are paired with them
// in this order further down.
const Text Quadratisch = u"<quadratisch-lineare Berechnungsformel>";
const Text Linear = u"<lineare Berechnungsformel>";
const Text Pokal = u"<Internationaler Deutschlandpokal>";

// The built-in table as the loader delivers it, in row order.
const TDisziplinenListe& Eingebaut() {
    // A function-local static is filled on first use and lives until the program ends, which the
    // pointers handed out by Alle and Gruppen rely on. The lambda fills a changeable list, so that
    // the shared one can be const.
    static const TDisziplinenListe Liste = [] {
        TDisziplinenListe Geladen;
        // The path is meant to lead to no file, which leaves the loader with the built-in table.
        // If a table lay there, these tests could end up checking that one instead.
        RSTabelle::DisziplinenLaden(Geladen, "/nicht/vorhanden/tessaro.cds", {});
        return Geladen;
    }();
    return Liste;
}

// Hands out pointers into the shared list, in the order of loading. They own nothing and must not
// be deleted.
std::vector<const TDisziplin*> Alle() {
    std::vector<const TDisziplin*> Ergebnis;
    Ergebnis.reserve(static_cast<std::size_t>(Eingebaut().Count()));
    for (int Index = 0; Index < Eingebaut().Count(); ++Index) {
        Ergebnis.push_back(&Eingebaut().Items(Index));
    }
    return Ergebnis;
}

using TGruppe = std::tuple<int, Text, bool>; // year, category, individual

// The tuple serves as map key and compares part by part: earlier years first, then the category,
// then team before individual, because false sorts before true.
TGruppe GruppeVon(const TDisziplin& D) {
    return {D.Jahr(), D.Kategorie(), D.Einzeldisziplin()};
}

// Used only in failure messages, for example "2014 RW -E-". Any category other than RW is shown as
// DP, so the text is no proof of the category.
std::string Name(const TGruppe& Gruppe) {
    const auto& [Jahr, Kategorie, Einzel] = Gruppe;
    return std::to_string(Jahr) + (Kategorie == u"RW" ? " RW" : " DP") + (Einzel ? " -E-" : " -M-");
}

// Records of each group, ordered by sort number.
std::map<TGruppe, std::vector<const TDisziplin*>> Gruppen() {
    // Built anew on each call, but the pointers inside still lead to the one shared list, so they
    // outlive the returned map.
    std::map<TGruppe, std::vector<const TDisziplin*>> Ergebnis;
    for (const TDisziplin* D : Alle()) {
        Ergebnis[GruppeVon(*D)].push_back(D);
    }
    for (auto& [Gruppe, Zeilen] : Ergebnis) {
        // SortNr is a projection that is called through each pointer. The sort is not stable, so
        // records with equal numbers would have no fixed order; a test below demands that the
        // numbers within a group are unique.
        std::ranges::sort(Zeilen, {}, &TDisziplin::SortNr);
    }
    return Ergebnis;
}

// Compares the columns by position, so a swapped pair fails even if both columns are correct in
// themselves.
TEST(EingebautePaket, SpaltenInReihenfolgeMitTypUndBreite) {
    struct TErwartet {
        std::string Name;
        std::uint16_t Typ;
        std::uint16_t Breite;
        std::uint16_t Textbreite; // property WIDTH, 0 when the column has none
    };
    // For text columns the column width is 1 and the length in characters is expected in the
    // property instead, such as 30 for AK. The numeric columns have their width of 2 or 8 and no
    // property.
    std::vector<TErwartet> Erwartet{
        {"ID", 0x0004, 8, 0},      {"SORTNR", 0x0001, 2, 0},    {"AK", 0x0049, 1, 30},
        {"NAME", 0x0049, 1, 80},   {"KATEGORIE", 0x0049, 1, 6}, {"JAHR", 0x0001, 2, 0},
        {"METHODE", 0x0001, 2, 0}, {"FORMEL", 0x0049, 1, 80},   {"OPTIONEN", 0x0004, 8, 0},
    };
    // Adds W and M in turn for each number: VARW1, VARM1, VARW2 and so on. The nine columns above
    // plus nine pairs make the 27 expected below.
    for (int N = 1; N <= 9; ++N) {
        Erwartet.push_back({"VARW" + std::to_string(N), 0x0004, 8, 0});
        Erwartet.push_back({"VARM" + std::to_string(N), 0x0004, 8, 0});
    }

    const RSPaket::TPaket Paket = RSPaket::PaketLesen(RSTabelle::EingebautesPaket());

    // Has to stop the test on a mismatch, because the loop indexes the columns read from the
    // package by the expected positions and would run past the end of a shorter vector.
    ASSERT_EQ(Paket.Spalten.size(), 27U);
    for (std::size_t Index = 0; Index < Erwartet.size(); ++Index) {
        const RSPaket::TSpalte& Spalte = Paket.Spalten[Index];
        const TErwartet& Soll = Erwartet[Index];
        SCOPED_TRACE(Soll.Name);
        EXPECT_EQ(Spalte.Name, Soll.Name);
        EXPECT_EQ(Spalte.Typ, Soll.Typ);
        EXPECT_EQ(Spalte.Breite, Soll.Breite);
        EXPECT_EQ(Spalte.Attribute, 0x0010);
        // A column without a text width must have no property at all, not merely lack WIDTH. The
        // remaining checks need a property, so they are skipped.
        if (Soll.Textbreite == 0) {
            EXPECT_TRUE(Spalte.Eigenschaften.empty());
            continue;
        }
        // Guards the call of front below, which is undefined on an empty vector.
        ASSERT_EQ(Spalte.Eigenschaften.size(), 1U);
        const RSPaket::TEigenschaft& Width = Spalte.Eigenschaften.front();
        EXPECT_EQ(Width.Name, "WIDTH");
        EXPECT_EQ(Width.Groesse, 2);
        EXPECT_EQ(Width.Typ, 0x0002);
        // The value is two bytes with the low one first. The widths used here are at most 80 and
        // fit the low byte, so the high byte is 0: the 30 of AK is stored as 30, 0. A width above
        // 255 would be cut by the cast.
        EXPECT_EQ(Width.Wert,
                  (std::vector<std::uint8_t>{static_cast<std::uint8_t>(Soll.Textbreite), 0}));
    }
}

TEST(EingebautePaket, LcidUnd754AktuelleZeilenMitDenIdsEinsBis754) {
    const RSPaket::TPaket Paket = RSPaket::PaketLesen(RSTabelle::EingebautesPaket());

    ASSERT_EQ(Paket.Eigenschaften.size(), 1U);
    const RSPaket::TEigenschaft& Lcid = Paket.Eigenschaften.front();
    EXPECT_EQ(Lcid.Name, "LCID");
    EXPECT_EQ(Lcid.Groesse, 2);
    EXPECT_EQ(Lcid.Typ, 0x0001);
    // Low byte first: 0x09 + 0x08 * 256 = 9 + 2048 = 2057.
    EXPECT_EQ(Lcid.Wert, (std::vector<std::uint8_t>{0x09, 0x08})); // 2057
    ASSERT_EQ(Paket.Zeilen.size(), 754U);
    std::vector<double> Ids;
    for (const RSPaket::TZeile& Zeile : Paket.Zeilen) {
        EXPECT_EQ(Zeile.Status, 0);
        // Relies on ID being the first column, which the column test checks. An empty row or a
        // value of another type throws here and fails the test.
        Ids.push_back(std::get<double>(Zeile.Werte.at(0)));
    }
    // The package may hold its rows in any order of ids; only the set of ids is fixed.
    std::ranges::sort(Ids);
    for (std::size_t Index = 0; Index < Ids.size(); ++Index) {
        // After sorting, position and id must match, which rules out gaps and duplicates together:
        // a second 5 would stand at index 5, where 6 is expected. Whole numbers of this size are
        // exact as double, so comparing for equality is sound.
        EXPECT_EQ(Ids[Index], static_cast<double>(Index + 1));
    }
}

// One entry covers a whole year and category. Einzel and Mannschaft are numbers of rows here, not
// flags, and Methode applies to both.
struct TGruppenSoll {
    int Jahr;
    Text Kategorie;
    int Einzel;
    int Mannschaft;
    int Methode;
};

// The rows add up to the total: 4 * 106 for 2011 to 2014, 4 * 53 for RW 2007 to 2010, then 11 + 12
// for DP and 21 + 27 + 28 + 19 for the older years, which is 754. Whoever changes an entry has to
// change the total in the tests as well.
const std::vector<TGruppenSoll> Zusammensetzung{
    {2014, u"RW", 60, 46, 1}, {2013, u"RW", 60, 46, 1}, {2012, u"RW", 60, 46, 1},
    {2011, u"RW", 60, 46, 1}, {2010, u"RW", 26, 27, 1}, {2009, u"RW", 26, 27, 1},
    {2008, u"RW", 26, 27, 1}, {2007, u"RW", 26, 27, 1}, {2007, u"DP", 6, 5, 4},
    {2006, u"DP", 7, 5, 4},   {1999, u"RW", 11, 10, 1}, {1995, u"RW", 11, 16, 2},
    {1992, u"RW", 13, 15, 2}, {1988, u"RW", 9, 10, 2},
};

TEST(EingebauteTabelle, ZusammensetzungNachJahrKategorieUndGruppe) {
    std::map<TGruppe, std::pair<std::size_t, int>> Soll; // rows, method
    for (const TGruppenSoll& G : Zusammensetzung) {
        // Each entry becomes two groups, so the 14 entries give 28 keys.
        Soll[{G.Jahr, G.Kategorie, true}] = {static_cast<std::size_t>(G.Einzel), G.Methode};
        Soll[{G.Jahr, G.Kategorie, false}] = {static_cast<std::size_t>(G.Mannschaft), G.Methode};
    }
    std::map<TGruppe, std::pair<std::size_t, int>> Ist;
    for (const auto& [Gruppe, Zeilen] : Gruppen()) {
        std::set<int> Methoden;
        for (const TDisziplin* D : Zeilen) {
            Methoden.insert(D->BerechnungsArt());
        }
        // One method per group is expected, which makes the first element of the set the method of
        // the whole group. The set cannot be empty, because a group only comes into being when a
        // record is put into it.
        EXPECT_EQ(Methoden.size(), 1U) << Name(Gruppe);
        Ist[Gruppe] = {Zeilen.size(), *Methoden.begin()};
    }

    EXPECT_EQ(Eingebaut().Count(), 754);
    // Comparing whole maps reports a missing group as well as an unexpected one, besides wrong
    // counts and methods.
    EXPECT_EQ(Ist, Soll);
}

// Expected (age class, name) of a group in sort-number order.
using TFolge = std::vector<std::pair<Text, Text>>;

// Appends every name for the first class, then every name for the next: two classes and three
// names give six entries. Position in the sequence stands for the sort number, so the order of the
// calls and of both lists matters.
void Block(TFolge& Folge, const std::vector<Text>& Klassen, const std::vector<Text>& Namen) {
    for (const Text& Klasse : Klassen) {
        for (const Text& Bezeichnung : Namen) {
            Folge.emplace_back(Klasse, Bezeichnung);
        }
    }
}

// The blocks give 3 + 3 + 3 + 12 + 15 + 6 + 18 = 60 entries, the number that Zusammensetzung
// states for individuals in these years.
TFolge Einzel2011Bis2014() {
    TFolge F;
    Block(F, {u"AK 12"},
          {u"50m Hindernisschwimmen", u"50m Kombiniertes Schwimmen", u"50m Flossenschwimmen"});
    Block(F, {u"AK 13/14"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"50m Retten einer Puppe mit Flossen"});
    Block(F, {u"AK 15/16"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen"});
    // Nine entries precede this block and AK 17/18 takes six, so offene AK starts at 16 and its
    // 200m Super Lifesaver is number 21, as in the row given for 2014 further down.
    Block(F, {u"AK 17/18", u"offene AK"},
          {u"200m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen", u"100m Kombinierte Rettungsübung",
           u"100m Retten mit Flossen und Gurtretter", u"200m Super Lifesaver"});
    Block(F, {u"AK 25", u"AK 30", u"AK 35", u"AK 40", u"AK 45"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen"});
    Block(F, {u"AK 50", u"AK 55"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"50m Retten einer Puppe mit Flossen"});
    Block(F, {u"AK 60", u"AK 65", u"AK 70", u"AK 75", u"AK 80", u"AK 85"},
          {u"50m Freistilschwimmen", u"50m Kombiniertes Schwimmen", u"25m Schleppen einer Puppe"});
    return F;
}

// 4 entries for AK 12, 9 * 4 for the middle classes and 2 * 3 for the oldest make 46.
TFolge Mannschaft2011Bis2014() {
    TFolge F;
    Block(F, {u"AK 12"},
          {u"4x25m Hindernisstaffel", u"4x25m Rückenlage ohne Arme", u"4x25m Gurtretterstaffel",
           u"4x25m Rettungsstaffel"});
    Block(F,
          {u"AK 13/14", u"AK 15/16", u"AK 17/18", u"offene AK", u"AK 100", u"AK 120", u"AK 140",
           u"AK 170", u"AK 200"},
          {u"4x50m Hindernisstaffel", u"4x25m Puppenstaffel", u"4x50m Gurtretterstaffel",
           u"4x50m Rettungsstaffel"});
    Block(F, {u"AK 240", u"AK 280+"},
          {u"4x50m Freistilstaffel", u"4x25m Rettungsstaffel",
           u"4x25m Rückenlage ohne Armtätigkeit"});
    return F;
}

// 3 + 3 + 3 + 3 + 6 + 8 = 26 entries. Upper and lower case count: the combined events are written
// with a small k here and with a capital K from 2011 on.
TFolge Einzel2007Bis2010() {
    TFolge F;
    Block(F, {u"AK 12"},
          {u"50m Hindernisschwimmen", u"50m kombiniertes Schwimmen", u"50m Flossenschwimmen"});
    Block(F, {u"AK 13/14"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"50m Retten einer Puppe mit Flossen"});
    Block(F, {u"AK 15/16"},
          {u"100m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen"});
    Block(F, {u"AK 17/18"},
          {u"200m Hindernisschwimmen", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen"});
    // The order given here and for Senioren binds only 2010. For 2007 to 2009 Vergleichbar sorts
    // both sides first, so there only the set of names counts.
    Block(F, {u"offene AK"},
          {u"50m Retten einer Puppe", u"200m Super Lifesaver", u"200m Hindernisschwimmen",
           u"100m kombinierte Rettungsübung",
           u"100m Retten einer Puppe mit Flossen und Rettungsgurt",
           u"100m Retten einer Puppe mit Flossen"});
    // Starts after 18 entries, so the first name is number 19, as the row given for 2010 expects.
    Block(F, {u"Senioren"},
          {u"100m Hindernisschwimmen", u"50m Hindernisschwimmen", u"50m Freistilschwimmen",
           u"50m kombiniertes Schwimmen", u"25m Schleppen einer Puppe", u"50m Retten einer Puppe",
           u"100m Retten einer Puppe mit Flossen", u"50m Retten einer Puppe mit Flossen"});
    return F;
}

// 4 + 4 * 4 + 7 = 27 entries, with 4x25m Puppenstaffel of the Senioren as the last one.
TFolge Mannschaft2007Bis2010() {
    TFolge F;
    Block(F, {u"AK 12"},
          {u"4x25m Hindernisstaffel", u"4x25m kombinierte Staffel", u"4x25m Gurtretterstaffel",
           u"4x25m Rückenlage ohne Arme"});
    Block(F, {u"AK 13/14", u"AK 15/16", u"AK 17/18", u"offene AK"},
          {u"4x50m Hindernisstaffel", u"4x25m Puppenstaffel", u"4x50m Gurtretterstaffel",
           u"4x50m Rettungsstaffel"});
    Block(F, {u"Senioren"},
          {u"4x50m Hindernisstaffel", u"4x50m Gurtretterstaffel", u"4x50m Freistilstaffel",
           u"4x25m Rückenlage ohne Arme", u"4x25m Rettungsstaffel", u"4x50m Rettungsstaffel",
           u"4x25m Puppenstaffel"});
    return F;
}

// For groups with a single age class, where the names alone make up the sequence.
TFolge EineKlasse(const Text& Klasse, const std::vector<Text>& Namen) {
    TFolge F;
    Block(F, {Klasse}, Namen);
    return F;
}

// Shared by the team events of 2006 and 2007; a change here moves both years.
const std::vector<Text> DpMannschaft{u"Line Throw", u"4x50m Rettungsstaffel",
                                     u"4x50m Hindernisstaffel", u"4x50m Gurtretterstaffel",
                                     u"4x25m Puppenstaffel"};

std::map<TGruppe, TFolge> SollFolgen() {
    std::map<TGruppe, TFolge> Soll;
    // The same sequence is expected in each of the four years. Only the names and their order are
    // compared here, so the years may still differ in their variables.
    for (const int Jahr : {2011, 2012, 2013, 2014}) {
        Soll[{Jahr, u"RW", true}] = Einzel2011Bis2014();
        Soll[{Jahr, u"RW", false}] = Mannschaft2011Bis2014();
    }
    for (const int Jahr : {2007, 2008, 2009, 2010}) {
        Soll[{Jahr, u"RW", true}] = Einzel2007Bis2010();
        Soll[{Jahr, u"RW", false}] = Mannschaft2007Bis2010();
    }
    // 2007 occurs twice, as RW and as DP. The category is part of the key, so this does not
    // overwrite the entry made in the loop.
    Soll[{2007, u"DP", true}] =
        EineKlasse(u"offene AK", {u"50m Retten einer Puppe", u"200m Super Lifesaver",
                                  u"200m Hindernisschwimmen", u"100m kombinierte Rettungsübung",
                                  u"100m Schwimmen und Retten mit Flossen", u"100m Lifesaver"});
    Soll[{2007, u"DP", false}] = EineKlasse(u"offene AK", DpMannschaft);
    // One more than in 2007: 100m Retten mit Boot takes number 6 and moves 100m Lifesaver to 7.
    Soll[{2006, u"DP", true}] =
        EineKlasse(u"offene AK",
                   {u"50m Retten einer Puppe", u"200m Super Lifesaver", u"200m Hindernisschwimmen",
                    u"100m kombinierte Rettungsübung", u"100m Schwimmen und Retten mit Flossen",
                    u"100m Retten mit Boot", u"100m Lifesaver"});
    Soll[{2006, u"DP", false}] = EineKlasse(u"offene AK", DpMannschaft);
    // From 1999 back, the names of each group run backwards by character code, not by distance:
    // 50m comes before 25m, and 100m comes last because 1 is the smallest first digit. A small
    // letter ranks above a capital, which puts "kombiniertes" ahead of "Retten".
    Soll[{1999, u"RW", true}] = EineKlasse(
        u"nicht relevant", {u"50m kombiniertes Schwimmen", u"50m Retten mit Flossen", u"50m Retten",
                            u"50m Hindernisschwimmen", u"50m Freistilschwimmen",
                            u"50m Flossenschwimmen", u"25m Schleppen einer Puppe",
                            u"200m Hindernisschwimmen", u"100m kombiniertes Rettungsschwimmen",
                            u"100m Retten mit Flossen", u"100m Hindernisschwimmen"});
    Soll[{1999, u"RW", false}] =
        EineKlasse(u"nicht relevant",
                   {u"4x50m kleine Rettungsstaffel", u"4x50m Rettungsstaffel",
                    u"4x50m Hindernisstaffel", u"4x50m Gurtretterstaffel", u"4x50m Freistilstaffel",
                    u"4x25m Rückenlage-Beinschlag", u"4x25m Rettungsstaffel",
                    u"4x25m Puppenstaffel", u"4x25m Hindernisstaffel", u"4x25m Gurtretterstaffel"});
    Soll[{1995, u"RW", true}] = EineKlasse(
        u"nicht relevant",
        {u"50m kombiniertes Schnell- und Rückenschwimmen", u"50m Schwimmen in Bauchlage -Freistil-",
         u"50m Schleppen einer Puppe (Jugend)", u"50m Schleppen einer Puppe",
         u"50m Rückenschwimmen -ohne Armtätigkeit-", u"50m Hindernisschwimmen -Brustschwimmen-",
         u"50m Hindernisschwimmen", u"50m Flossenschwimmen", u"50m Brustschwimmen",
         u"100m Hindernisschwimmen", u"100m Flossenschwimmen"});
    Soll[{1995, u"RW", false}] = EineKlasse(
        u"nicht relevant",
        {u"4x50m komb. Schnell- und Rückenschwimmstaffel (SM40-SM6",
         u"4x50m Tauchschwimmstaffel (SM20-SM35)", u"4x50m Rettungsstaffel (SM20-SM60)",
         u"4x50m Rettungsstaffel", u"4x50m Rettungsschwimmstaffel mit Puppe",
         u"4x50m Hindernisstaffel (SM20-35)", u"4x50m Hindernisstaffel",
         u"4x50m Brust- und Freistilstaffel (SM40-SM60)", u"4x25m Transportstaffel",
         u"4x25m Rückenschwimmstaffel ohne Armtätigkeit",
         u"4x25m Rettungsschwimmstaffel mit Puppe (SM20-SM35)",
         u"4x25m Rettungsschwimmstaffel mit Puppe", u"4x25m Hindernisstaffel -Brustschwimmen-",
         u"4x25m Freistilstaffel", u"3x50m Rettungsstaffel", u"3x50m Rettungsleinenstaffel"});
    Soll[{1992, u"RW", true}] = EineKlasse(
        u"nicht relevant",
        {u"50m komb. Schnell- und Rückenschwimmen (SE1-SE10)",
         u"50m Schwimmen in Bauchlage -Freistil-", u"50m Schleppen einer Puppe (SE1-SE10)",
         u"50m Schleppen einer Puppe (Jugend)", u"50m Schleppen einer Puppe",
         u"50m Rückenschwimmen -ohne Armtätigkeit-", u"50m Hindernisschwimmen -Brustschwimmen-",
         u"50m Hindernisschwimmen (SE1-SE4)", u"50m Hindernisschwimmen", u"50m Flossenschwimmen",
         u"50m Brustschwimmen (SE5-SE10)", u"100m Hindernisschwimmen", u"100m Flossenschwimmen"});
    Soll[{1992, u"RW", false}] = EineKlasse(
        u"nicht relevant",
        {u"4x50m komb. Schnell- und Rückenschwimmstaffel (SM1-SM5)",
         u"4x50m Tauchschwimmstaffel (SM1-SM2)", u"4x50m Rettungsstaffel (SM1-SM2)",
         u"4x50m Rettungsstaffel", u"4x50m Rettungsschwimmstaffel mit Puppe",
         u"4x50m Hindernisstaffel (SM1-SM2)", u"4x50m Hindernisstaffel",
         u"4x50m Brust- und Freistilstaffel (SM3-SM5)", u"4x25m Transportstaffel",
         u"4x25m Rückenschwimmstaffel ohne Armtätigkeit", u"4x25m Rettungsschwimmstaffel mit Puppe",
         u"4x25m Hindernisstaffel -Brustschwimmen-", u"4x25m Freistilstaffel",
         u"3x50m Rettungsstaffel", u"3x50m Rettungsleinenstaffel"});
    Soll[{1988, u"RW", true}] =
        EineKlasse(u"nicht relevant",
                   {u"50m Schwimmen in Bauchlage -Freistil-", u"50m Schleppen einer leeren Puppe",
                    u"50m Schleppen einer Puppe", u"50m Rückenschwimmen -ohne Armtätigkeit-",
                    u"50m Hindernisschwimmen -Brustschwimmen-", u"50m Hindernisschwimmen",
                    u"50m Flossenschwimmen", u"100m Hindernisschwimmen", u"100m Flossenschwimmen"});
    // The first name here has sort number 10, not 1; the test of the sort numbers takes this into
    // account.
    Soll[{1988, u"RW", false}] = EineKlasse(
        u"nicht relevant",
        {u"4x50m Rettungsstaffel", u"4x50m Rettungsschwimmstaffel mit Puppe",
         u"4x50m Rettungsleinenstaffel", u"4x50m Hindernisstaffel", u"4x25m Transportstaffel",
         u"4x25m Rückenschwimmstaffel ohne Armtätigkeit", u"4x25m Rettungsschwimmstaffel mit Puppe",
         u"4x25m Hindernisstaffel -Brustschwimmen-", u"4x25m Freistilstaffel",
         u"3x50m Rettungsstaffel"});
    return Soll;
}

// 2007 to 2009 order the disciplines inside these two classes each in their own way.
bool ReihenfolgeFrei(const TGruppe& Gruppe, const Text& Klasse) {
    // 2010 has the same two classes but is left out, so its order is checked strictly. The
    // category is not asked, so the DP events of 2007, all in offene AK, count as free too.
    const int Jahr = std::get<0>(Gruppe);
    return Jahr >= 2007 && Jahr <= 2009 && (Klasse == u"offene AK" || Klasse == u"Senioren");
}

// Sorts the names inside every run of a class whose order is free, so that only the set counts.
TFolge Vergleichbar(const TGruppe& Gruppe, TFolge Folge) {
    // Works on its own copy and goes from run to run of equal classes. The order of the classes
    // themselves is kept and so remains part of the comparison. In 2008, for instance, the run of
    // AK 12 stays as it is while the six names of offene AK are sorted.
    for (auto Anfang = Folge.begin(); Anfang != Folge.end();) {
        // Finds the first entry of another class, or the end. The entry at Anfang equals itself,
        // so Ende lies at least one further on and the loop always advances.
        const auto Ende = std::find_if(Anfang, Folge.end(), [&](const auto& Eintrag) {
            return Eintrag.first != Anfang->first;
        });
        if (ReihenfolgeFrei(Gruppe, Anfang->first)) {
            // The class is the same throughout the run, so the pairs are ordered by name.
            std::sort(Anfang, Ende);
        }
        Anfang = Ende;
    }
    return Folge;
}

TEST(EingebauteTabelle, AltersklassenUndDisziplinenJeGruppeInSortierfolge) {
    const std::map<TGruppe, TFolge> Soll = SollFolgen();
    const auto Ist = Gruppen();
    // Equal size together with the check that each group found is also expected means that no
    // expected group is missing.
    ASSERT_EQ(Ist.size(), Soll.size());
    for (const auto& [Gruppe, Zeilen] : Ist) {
        // Must stop the test, because Soll.at would throw for an unknown group.
        ASSERT_TRUE(Soll.contains(Gruppe)) << Name(Gruppe);
        TFolge Folge;
        for (const TDisziplin* D : Zeilen) {
            Folge.emplace_back(D->Altersklasse(), D->Bezeichnung());
        }
        // Both sides go through the same sorting; treating only one of them would make the free
        // classes differ for no reason.
        EXPECT_EQ(Vergleichbar(Gruppe, Folge), Vergleichbar(Gruppe, Soll.at(Gruppe)))
            << Name(Gruppe);
    }
}

TEST(EingebauteTabelle, SortierNummernLaufenOhneLueckeAusserBei1988Mannschaft) {
    for (const auto& [Gruppe, Zeilen] : Gruppen()) {
        // In 1988 the individual events have the numbers 1 to 9 and the team events go on from 10,
        // which for ten rows ends at 19. Every other group starts at 1.
        const int Erste = Gruppe == TGruppe{1988, u"RW", false} ? 10 : 1;
        for (std::size_t Index = 0; Index < Zeilen.size(); ++Index) {
            // The rows are already in order, so comparing each number with its position reveals
            // gaps as well as duplicates.
            EXPECT_EQ(Zeilen[Index]->SortNr(), Erste + static_cast<int>(Index)) << Name(Gruppe);
        }
    }
}

// Looks at the values without regard to where they occur. A new spelling anywhere in the table
// shows up here as an extra element, even if it differs only in case: both "50m Kombiniertes
// Schwimmen" and "50m kombiniertes Schwimmen" are listed.
TEST(EingebauteTabelle, Vokabular) {
    const std::set<Text> Altersklassen{
        u"AK 12",  u"AK 13/14", u"AK 15/16", u"AK 17/18", u"offene AK", u"AK 25",         u"AK 30",
        u"AK 35",  u"AK 40",    u"AK 45",    u"AK 50",    u"AK 55",     u"AK 60",         u"AK 65",
        u"AK 70",  u"AK 75",    u"AK 80",    u"AK 85",    u"AK 100",    u"AK 120",        u"AK 140",
        u"AK 170", u"AK 200",   u"AK 240",   u"AK 280+",  u"Senioren",  u"nicht relevant"};
    const std::set<Text> Namen{u"100m Flossenschwimmen",
                               u"100m Hindernisschwimmen",
                               u"100m Kombinierte Rettungsübung",
                               u"100m kombinierte Rettungsübung",
                               u"100m kombiniertes Rettungsschwimmen",
                               u"100m Lifesaver",
                               u"100m Retten einer Puppe mit Flossen",
                               u"100m Retten einer Puppe mit Flossen und Rettungsgurt",
                               u"100m Retten mit Boot",
                               u"100m Retten mit Flossen",
                               u"100m Retten mit Flossen und Gurtretter",
                               u"100m Schwimmen und Retten mit Flossen",
                               u"200m Hindernisschwimmen",
                               u"200m Super Lifesaver",
                               u"25m Schleppen einer Puppe",
                               u"3x50m Rettungsleinenstaffel",
                               u"3x50m Rettungsstaffel",
                               u"4x25m Freistilstaffel",
                               u"4x25m Gurtretterstaffel",
                               u"4x25m Hindernisstaffel",
                               u"4x25m Hindernisstaffel -Brustschwimmen-",
                               u"4x25m kombinierte Staffel",
                               u"4x25m Puppenstaffel",
                               u"4x25m Rettungsschwimmstaffel mit Puppe",
                               u"4x25m Rettungsschwimmstaffel mit Puppe (SM20-SM35)",
                               u"4x25m Rettungsstaffel",
                               u"4x25m Rückenlage ohne Arme",
                               u"4x25m Rückenlage ohne Armtätigkeit",
                               u"4x25m Rückenlage-Beinschlag",
                               u"4x25m Rückenschwimmstaffel ohne Armtätigkeit",
                               u"4x25m Transportstaffel",
                               u"4x50m Brust- und Freistilstaffel (SM3-SM5)",
                               u"4x50m Brust- und Freistilstaffel (SM40-SM60)",
                               u"4x50m Freistilstaffel",
                               u"4x50m Gurtretterstaffel",
                               u"4x50m Hindernisstaffel",
                               u"4x50m Hindernisstaffel (SM1-SM2)",
                               u"4x50m Hindernisstaffel (SM20-35)",
                               u"4x50m kleine Rettungsstaffel",
                               u"4x50m komb. Schnell- und Rückenschwimmstaffel (SM1-SM5)",
                               u"4x50m komb. Schnell- und Rückenschwimmstaffel (SM40-SM6",
                               u"4x50m Rettungsleinenstaffel",
                               u"4x50m Rettungsschwimmstaffel mit Puppe",
                               u"4x50m Rettungsstaffel",
                               u"4x50m Rettungsstaffel (SM1-SM2)",
                               u"4x50m Rettungsstaffel (SM20-SM60)",
                               u"4x50m Tauchschwimmstaffel (SM1-SM2)",
                               u"4x50m Tauchschwimmstaffel (SM20-SM35)",
                               u"50m Brustschwimmen",
                               u"50m Brustschwimmen (SE5-SE10)",
                               u"50m Flossenschwimmen",
                               u"50m Freistilschwimmen",
                               u"50m Hindernisschwimmen",
                               u"50m Hindernisschwimmen (SE1-SE4)",
                               u"50m Hindernisschwimmen -Brustschwimmen-",
                               u"50m komb. Schnell- und Rückenschwimmen (SE1-SE10)",
                               u"50m kombiniertes Schnell- und Rückenschwimmen",
                               u"50m Kombiniertes Schwimmen",
                               u"50m kombiniertes Schwimmen",
                               u"50m Retten",
                               u"50m Retten einer Puppe",
                               u"50m Retten einer Puppe mit Flossen",
                               u"50m Retten mit Flossen",
                               u"50m Rückenschwimmen -ohne Armtätigkeit-",
                               u"50m Schleppen einer leeren Puppe",
                               u"50m Schleppen einer Puppe",
                               u"50m Schleppen einer Puppe (Jugend)",
                               u"50m Schleppen einer Puppe (SE1-SE10)",
                               u"50m Schwimmen in Bauchlage -Freistil-",
                               u"Line Throw"};
    std::set<Text> IstKlassen;
    std::set<Text> IstNamen;
    std::set<Text> IstFormeln;
    std::set<Text> IstKategorien;
    for (const TDisziplin* D : Alle()) {
        IstKlassen.insert(D->Altersklasse());
        IstNamen.insert(D->Bezeichnung());
        IstFormeln.insert(D->Formel());
        IstKategorien.insert(D->Kategorie());
    }
    // These two sizes check the expected lists themselves. A set silently drops a repeated entry,
    // so a name typed twice would otherwise go unnoticed.
    EXPECT_EQ(Altersklassen.size(), 27U);
    EXPECT_EQ(Namen.size(), 70U);
    EXPECT_EQ(IstKlassen, Altersklassen);
    EXPECT_EQ(IstNamen, Namen);
    EXPECT_EQ(IstFormeln, (std::set<Text>{Quadratisch, Linear, Pokal}));
    EXPECT_EQ(IstKategorien, (std::set<Text>{u"RW", u"DP"}));
}

TEST(EingebauteTabelle, SchluesselEindeutigUndMethodeMitFormelGepaart) {
    // Number 3 has no entry, so a record with that method fails the check for a known method
    // below.
    const std::map<int, Text> FormelJeMethode{{1, Quadratisch}, {2, Linear}, {4, Pokal}};
    std::set<std::tuple<int, Text, bool, int>> Sortierschluessel;
    std::set<std::tuple<int, Text, bool, Text, Text>> Disziplinschluessel;
    for (const TDisziplin* D : Alle()) {
        const std::string Wo = Name(GruppeVon(*D)) + " " + std::to_string(D->SortNr());
        // The second part of what emplace returns is false when the key is already there, so each
        // insertion is also the test for a duplicate.
        EXPECT_TRUE(
            Sortierschluessel.emplace(D->Jahr(), D->Kategorie(), D->Einzeldisziplin(), D->SortNr())
                .second)
            << Wo;
        // The age class belongs to this key, since the same name occurs in several classes of one
        // group: 50m Retten einer Puppe stands under AK 13/14 and AK 15/16, for example.
        EXPECT_TRUE(Disziplinschluessel
                        .emplace(D->Jahr(), D->Kategorie(), D->Einzeldisziplin(), D->Altersklasse(),
                                 D->Bezeichnung())
                        .second)
            << Wo;
        // Stops before at, which would throw for a method that is not in the map.
        ASSERT_TRUE(FormelJeMethode.contains(D->BerechnungsArt())) << Wo;
        EXPECT_EQ(D->Formel(), FormelJeMethode.at(D->BerechnungsArt())) << Wo;
        if (D->Kategorie() == u"DP") {
            EXPECT_TRUE(D->Jahr() == 2006 || D->Jahr() == 2007) << Wo;
            EXPECT_EQ(D->BerechnungsArt(), 4) << Wo;
            EXPECT_EQ(D->Altersklasse(), u"offene AK") << Wo;
        }
        // Compares two truth values and so checks both directions: up to 1999 the class must be
        // "nicht relevant", and after that it must not be.
        EXPECT_EQ(D->Altersklasse() == u"nicht relevant", D->Jahr() <= 1999) << Wo;
        EXPECT_EQ(D->IstAltersklassenabhaengig(), D->Jahr() > 1999) << Wo;
    }
}

// Variable 2 as each method keeps it; variables 3 to 9 are 0 everywhere.
TEST(EingebauteTabelle, VariablenJeMethode) {
    for (const TDisziplin* D : Alle()) {
        const std::string Wo = Name(GruppeVon(*D)) + " " + std::to_string(D->SortNr());
        for (int Index = 3; Index <= 9; ++Index) {
            EXPECT_EQ(D->VariablenW(Index), 0) << Wo;
            EXPECT_EQ(D->VariablenM(Index), 0) << Wo;
        }
        // Only the team events of 1999 depart from the 0 that method 1 otherwise has in variable
        // 2.
        const bool Mannschaft1999 = D->Jahr() == 1999 && !D->Einzeldisziplin();
        // The one event where women and men differ in variable 2: 1 for women and 0 for men. The
        // same pair stands in the row given for 1999, number 9.
        const bool Hindernis1999 = Mannschaft1999 && D->Bezeichnung() == u"4x25m Hindernisstaffel";
        switch (D->BerechnungsArt()) {
        case 1:
            EXPECT_EQ(D->VariablenW(2), Mannschaft1999 ? 1 : 0) << Wo;
            EXPECT_EQ(D->VariablenM(2), Mannschaft1999 && !Hindernis1999 ? 1 : 0) << Wo;
            break;
        case 2:
            // Method 2 has the same first variable for women and men, for instance 140000 for both
            // in the first individual event of 1995.
            EXPECT_EQ(D->VariablenW(1), D->VariablenM(1)) << Wo;
            EXPECT_EQ(D->VariablenW(2), 100) << Wo;
            EXPECT_EQ(D->VariablenM(2), 100) << Wo;
            break;
        default:
            // Reached by method 4, as the pairing test admits only 1, 2 and 4: team events have 1
            // here and individual events 0.
            EXPECT_EQ(D->VariablenW(2), D->Einzeldisziplin() ? 0 : 1) << Wo;
            EXPECT_EQ(D->VariablenM(2), D->Einzeldisziplin() ? 0 : 1) << Wo;
        }
    }
}

TEST(EingebauteTabelle, KleinsteUndGroessteVariableEins) {
    // Starts at the largest possible value so that the first record replaces it. The maximum can
    // start at 0 because the variables are expected to be positive.
    std::int32_t Kleinste = std::numeric_limits<std::int32_t>::max();
    std::int32_t Groesste = 0;
    for (const TDisziplin* D : Alle()) {
        Kleinste = std::min({Kleinste, D->VariablenW(1), D->VariablenM(1)});
        Groesste = std::max({Groesste, D->VariablenW(1), D->VariablenM(1)});
    }
    // 986 is the men's value of Line Throw in 2007, and 340000 belongs to 4x50m
    // Rettungsschwimmstaffel mit Puppe in 1992; both rows are listed in the next test.
    EXPECT_EQ(Kleinste, 986);
    EXPECT_EQ(Groesste, 340000);
}

// Optionen is 0 for an individual event and 1 for a team event, the reverse of the flag in
// TGruppe. The rows are filled by position, so the order of the fields must not change: first
// variable 1 for women and men, then variable 2.
struct TZeilenSoll {
    int Jahr;
    Text Kategorie;
    int Optionen;
    int SortNr;
    Text Altersklasse;
    Text Bezeichnung;
    int Methode;
    std::int32_t VarW1;
    std::int32_t VarM1;
    std::int32_t VarW2;
    std::int32_t VarM2;
};

TEST(EingebauteTabelle, DieSechzehnVorgegebenenZeilen) {
    const std::vector<TZeilenSoll> Zeilen{
        {2014, u"RW", 0, 1, u"AK 12", u"50m Hindernisschwimmen", 1, 3190, 3052, 0, 0},
        {2014, u"RW", 0, 21, u"offene AK", u"200m Super Lifesaver", 1, 14455, 12633, 0, 0},
        {2014, u"RW", 0, 60, u"AK 85", u"25m Schleppen einer Puppe", 1, 4187, 3957, 0, 0},
        {2014, u"RW", 1, 21, u"AK 100", u"4x50m Hindernisstaffel", 1, 12665, 10612, 0, 0},
        {2014, u"RW", 1, 46, u"AK 280+", u"4x25m Rückenlage ohne Armtätigkeit", 1, 13358, 11004, 0,
         0},
        {2010, u"RW", 0, 19, u"Senioren", u"100m Hindernisschwimmen", 1, 6517, 5882, 0, 0},
        {2010, u"RW", 1, 27, u"Senioren", u"4x25m Puppenstaffel", 1, 10400, 8048, 0, 0},
        {2007, u"DP", 0, 1, u"offene AK", u"50m Retten einer Puppe", 4, 3526, 2948, 0, 0},
        {2007, u"DP", 1, 1, u"offene AK", u"Line Throw", 4, 1207, 986, 1, 1},
        {2006, u"DP", 0, 6, u"offene AK", u"100m Retten mit Boot", 4, 8540, 7297, 0, 0},
        {1999, u"RW", 0, 3, u"nicht relevant", u"50m Retten", 1, 3970, 3320, 0, 0},
        {1999, u"RW", 1, 9, u"nicht relevant", u"4x25m Hindernisstaffel", 1, 5700, 5100, 1, 0},
        {1995, u"RW", 0, 1, u"nicht relevant", u"50m kombiniertes Schnell- und Rückenschwimmen", 2,
         140000, 140000, 100, 100},
        {1992, u"RW", 1, 5, u"nicht relevant", u"4x50m Rettungsschwimmstaffel mit Puppe", 2, 340000,
         340000, 100, 100},
        {1988, u"RW", 0, 9, u"nicht relevant", u"100m Flossenschwimmen", 2, 185000, 185000, 100,
         100},
        {1988, u"RW", 1, 10, u"nicht relevant", u"4x50m Rettungsstaffel", 2, 250000, 250000, 100,
         100},
    };
    const auto Ist = Gruppen();
    for (const TZeilenSoll& Soll : Zeilen) {
        // Turns the option into the flag of the key: 0 becomes true, individual.
        const TGruppe Gruppe{Soll.Jahr, Soll.Kategorie, Soll.Optionen == 0};
        // Names the row in every failure below, since the checks themselves carry no text.
        SCOPED_TRACE(Name(Gruppe) + " " + std::to_string(Soll.SortNr));
        ASSERT_TRUE(Ist.contains(Gruppe));
        const auto& Kandidaten = Ist.at(Gruppe);
        // Searches by sort number, not by position, because the team events of 1988 start at 10.
        const auto Treffer = std::ranges::find(Kandidaten, Soll.SortNr, &TDisziplin::SortNr);
        // Has to come before the iterator is dereferenced. Like the assertion above, it ends the
        // whole test, so later rows are then not checked.
        ASSERT_NE(Treffer, Kandidaten.end());
        // The iterator points to a pointer, hence the two stars.
        const TDisziplin& D = **Treffer;
        EXPECT_EQ(D.Altersklasse(), Soll.Altersklasse);
        EXPECT_EQ(D.Bezeichnung(), Soll.Bezeichnung);
        EXPECT_EQ(D.BerechnungsArt(), Soll.Methode);
        EXPECT_EQ(D.VariablenW(1), Soll.VarW1);
        EXPECT_EQ(D.VariablenM(1), Soll.VarM1);
        EXPECT_EQ(D.VariablenW(2), Soll.VarW2);
        EXPECT_EQ(D.VariablenM(2), Soll.VarM2);
    }
}

TEST(EingebauteTabelle, SortiertVonRW2014BisRW1988OhneGleichstand) {
    // Its own list, because sorting the shared one would move records under the pointers that
    // other tests take from it.
    TDisziplinenListe Liste;
    RSTabelle::DisziplinenLaden(Liste, "/nicht/vorhanden/tessaro.cds", {});
    Liste.Sort(RSBerechnung::DisziplinenVergleich);

    ASSERT_EQ(Liste.Count(), 754);
    // The long name contains the age class only where it matters: "AK 12 *" stands in the first
    // one, while the last one, from a year with "nicht relevant", goes straight to the event.
    EXPECT_EQ(Liste.Items(0).BezeichnungLang(), u"RW2014 -E- AK 12 * 50m Hindernisschwimmen");
    EXPECT_EQ(Liste.Items(753).BezeichnungLang(), u"RW1988 -M- 3x50m Rettungsstaffel");
    for (int Index = 1; Index < Liste.Count(); ++Index) {
        // -1 means that the left record comes first. As 0 would fail, no two neighbours are equal,
        // and the sorted order does not depend on how the sort treats ties. Starting at 1 gives
        // every record but the first a predecessor, which makes 753 comparisons.
        EXPECT_EQ(RSBerechnung::DisziplinenVergleich(Liste.Items(Index - 1), Liste.Items(Index)),
                  -1)
            << Index;
    }
}

} // namespace
