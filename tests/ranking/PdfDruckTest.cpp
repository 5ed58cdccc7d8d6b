// The PDF writer on documents that push its rules: texts taller than a page, heads that leave no
// room for rows, characters its font lacks. What it hands back for the user, checked without
// reading the PDF (the command line tests read it with poppler).
#include "ranking/druck/PdfDruck.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using RSDruck::TAbschnitt;
using RSDruck::TAusrichtung;
using RSDruck::TDruckdokument;
using RSDruck::TDruckwarnung;

std::string Woerter(const std::string& Wort, int Anzahl) {
    std::string Text = Wort;
    for (int Nummer = 1; Nummer < Anzahl; ++Nummer) {
        Text += ' ' + Wort;
    }
    return Text;
}

// A ranking's section: place, name (wraps) and sum.
TAbschnitt Namensliste(const std::vector<std::string>& Namen) {
    TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = "RW2014 -E- AK 12 – weiblich";
    Abschnitt.Spalten = {{"Platz", TAusrichtung::Rechts},
                         {"Name", TAusrichtung::Links, true},
                         {"Summe", TAusrichtung::Rechts, false, true}};
    for (std::size_t Nummer = 0; Nummer < Namen.size(); ++Nummer) {
        Abschnitt.Zeilen.push_back({std::to_string(Nummer + 1), Namen[Nummer], "1000,00"});
    }
    return Abschnitt;
}

// A points table's section with one discipline named Disziplin over its two time columns.
TAbschnitt Punktetabelle(const std::string& Disziplin) {
    TAbschnitt Abschnitt;
    Abschnitt.Ueberschrift = "RW2014 -E- AK 12";
    Abschnitt.Kopfgruppen = {{"", 1}, {Disziplin, 2}, {"", 1}};
    Abschnitt.Spalten = {{"Punkte", TAusrichtung::Rechts, false, true},
                         {"weiblich", TAusrichtung::Rechts},
                         {"männlich", TAusrichtung::Rechts},
                         {"Punkte", TAusrichtung::Rechts, false, true}};
    for (int Punkte = 5; Punkte <= 1200; Punkte += 5) {
        Abschnitt.Zeilen.push_back(
            {std::to_string(Punkte), "0:31,90", "0:30,52", std::to_string(Punkte)});
    }
    return Abschnitt;
}

TDruckdokument Dokument(std::vector<TAbschnitt> Abschnitte, std::string Titel = "Ergebnisliste") {
    TDruckdokument Dokument;
    Dokument.Titel = std::move(Titel);
    Dokument.Abschnitte = std::move(Abschnitte);
    return Dokument;
}

TEST(PdfDruckTest, KopfDerKeinenPlatzFuerZeilenLaesstWirdAbgelehnt) {
    // Each word takes a line of its own in the narrow head: a head taller than any page.
    const TDruckdokument Hoch = Dokument({Punktetabelle(Woerter("Hindernisschwimmen", 400))});
    try {
        RSDruck::PdfErzeugen(Hoch);
        FAIL() << "ein Kopf ohne Platz für Zeilen wurde gedruckt";
    } catch (const std::runtime_error& Fehler) {
        EXPECT_STREQ(Fehler.what(),
                     "Überschrift und Kopf der Tabelle „RW2014 -E- AK 12“ nähmen mehr als eine "
                     "halbe Seite ein; für ihre Zeilen bliebe kaum Platz.");
    }
    // Twenty lines of head are a tall head, but leave room.
    const RSDruck::TPdf Pdf =
        RSDruck::PdfErzeugen(Dokument({Punktetabelle(Woerter("Hindernisschwimmen", 20))}));
    EXPECT_TRUE(Pdf.Warnungen.empty());
    EXPECT_TRUE(Pdf.Bytes.starts_with("%PDF-"));
}

TEST(PdfDruckTest, ZelleHoeherAlsEineSeiteWirdGekuerztUndGenannt) {
    const std::string Riesig = Woerter("Anna-Lena", 6000);
    const RSDruck::TPdf Pdf = RSDruck::PdfErzeugen(
        Dokument({Namensliste({"Berta"}), Namensliste({"Clara", Riesig, "Dora"})}));
    ASSERT_EQ(Pdf.Warnungen.size(), 1U);
    const TDruckwarnung& Warnung = Pdf.Warnungen[0];
    EXPECT_EQ(Warnung.Art, TDruckwarnung::TArt::Gekuerzt);
    EXPECT_EQ(Warnung.Abschnitt, 1U);
    EXPECT_EQ(Warnung.Zeile, 1U);
    EXPECT_EQ(Warnung.Text, Riesig);
}

TEST(PdfDruckTest, TitelNimmtHoechstensEineHalbeSeite) {
    const std::string Lang = Woerter("Bezirksmeisterschaft", 1000);
    const RSDruck::TPdf Pdf = RSDruck::PdfErzeugen(Dokument({Namensliste({"Anna"})}, Lang));
    ASSERT_EQ(Pdf.Warnungen.size(), 1U);
    EXPECT_EQ(Pdf.Warnungen[0].Art, TDruckwarnung::TArt::Gekuerzt);
    EXPECT_EQ(Pdf.Warnungen[0].Abschnitt, std::nullopt);
    EXPECT_EQ(Pdf.Warnungen[0].Text, Lang);
    // Eight lines are long for a title, and still whole.
    EXPECT_TRUE(
        RSDruck::PdfErzeugen(Dokument({Namensliste({"Anna"})}, Woerter("Bezirksmeisterschaft", 20)))
            .Warnungen.empty());
}

TEST(PdfDruckTest, FehlendeZeichenEinmalMitDerErstenZeile) {
    // Latin with accents, Greek and Cyrillic are in the font; Chinese and the ring buoy are not.
    const RSDruck::TPdf Pdf = RSDruck::PdfErzeugen(Dokument({
        Namensliste({"Zoë Łukasiewicz", "Nguyễn Thị Ánh", "Βασιλική Παπαδοπούλου"}),
        Namensliste({"Юлия Іванова", "山田 花子", "Léa 🛟", "山田 太郎"}),
    }));
    ASSERT_EQ(Pdf.Warnungen.size(), 1U);
    const TDruckwarnung& Warnung = Pdf.Warnungen[0];
    EXPECT_EQ(Warnung.Art, TDruckwarnung::TArt::ZeichenFehlen);
    EXPECT_EQ(Warnung.Abschnitt, 1U);
    EXPECT_EQ(Warnung.Zeile, 1U);
    EXPECT_EQ(Warnung.Text, "山田 花子");
    EXPECT_EQ(Warnung.Zeichen, U"山田花子🛟太郎");
    EXPECT_EQ(Warnung.WeitereStellen, 2U);
}

TEST(PdfDruckTest, SteuerzeichenUndUnsichtbaresFehlenNicht) {
    const RSDruck::TPdf Pdf = RSDruck::PdfErzeugen(Dokument({Namensliste({"Anna\tMüller",
                                                                          "Berta\xC2\xAD"
                                                                          "Schmidt",
                                                                          "Clara\xE2\x80\x8D"
                                                                          "Dora\r\nEmil"})}));
    EXPECT_TRUE(Pdf.Warnungen.empty());
}

} // namespace
