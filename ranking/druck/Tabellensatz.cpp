/*
 * Sets one table into a given width and draws it piece by piece. Setzen copies the texts,
 * distributes the width over the columns and measures head and rows; it yields nothing if the
 * columns do not fit. ZeilenBegrenzen may then cap tall rows, which changes the heights
 * ZeilenHoehen reports, so it belongs between setting and page planning. KopfZeichnen and
 * ZeileZeichnen draw at a position the caller chooses, using the stored widths, heights and line
 * limit, so that the drawing fills just the room that was measured.
 */
#include "ranking/druck/Tabellensatz.h"

#include "ranking/druck/Textsatz.h"

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <numeric>

namespace RSDruck {

namespace {

constexpr double RandWaagrechtPt = 3.5;
constexpr double RandSenkrechtPt = 1.6;
constexpr double LiniePt = 0.8;
constexpr double FeinliniePt = 0.4;
constexpr int LesbarTextzeilen = 2;
constexpr int LesbarKopfzeilen = 3;
// A word of a text cell wider than this many ems counts as this wide: a longer one, such as a
// name without blanks, breaks inside itself rather than widen its column until the table fits
// only across the page or not at all. Heads keep their words whole.
constexpr double LangesWortGevierte = 12;
constexpr double UngeteilteWoerter = std::numeric_limits<double>::infinity();
const QColor Kopfgrund(228, 228, 228);
const QColor Streifen(242, 242, 242);
const QColor Gruppenlinie(150, 150, 150);

// Lines that word wrap makes of words of these widths in a line of Breite.
int Zeilenzahl(const std::vector<double>& Woerter, double Leerzeichen, double Breite) {
    int Zeilen = 1;
    double Zeile = 0;
    for (const double Wort : Woerter) {
        // A word wider than the line still gets a line of its own and counts as one. Words of 30,
        // 40 and 50 with a blank of 5 in a width of 80: 30 + 5 + 40 = 75 fits, 75 + 5 + 50 = 130
        // does not, so two lines.
        if (Zeile > 0 && Zeile + Leerzeichen + Wort > Breite) {
            ++Zeilen;
            Zeile = 0;
        }
        Zeile += (Zeile > 0 ? Leerzeichen : 0) + Wort;
    }
    return Zeilen;
}

// The narrowest width in which Text wraps at blanks into at most Zeilen lines; with no limit
// (Zeilen 0) the width of its longest word. A word counts at most Wortgrenze wide.
double BreiteFuerZeilen(const QFontMetricsF& Masse, const QString& Text, int Zeilen,
                        double Wortgrenze) {
    std::vector<double> Woerter;
    for (const QString& Wort : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Woerter.push_back(std::min(Masse.horizontalAdvance(Wort), Wortgrenze));
    }
    // Text without words needs no width; leaving here also keeps max_element and size() - 1 below
    // away from an empty list.
    if (Woerter.empty()) {
        return 0;
    }
    const double Leerzeichen = Masse.horizontalAdvance(QLatin1Char(' '));
    double Schmal = *std::ranges::max_element(Woerter);
    // All words on one line: wide enough for whatever limit is asked, and so the upper end of the
    // search.
    double Breit = std::accumulate(Woerter.begin(), Woerter.end(), 0.0) +
                   Leerzeichen * static_cast<double>(Woerter.size() - 1);
    if (Zeilen == 0 || Zeilenzahl(Woerter, Leerzeichen, Schmal) <= Zeilen) {
        return Schmal;
    }
    constexpr int Halbierungen = 24;
    for (int Schritt = 0; Schritt < Halbierungen; ++Schritt) {
        // Breit is a width that meets the limit and Schmal one that does not, which is why Breit
        // is returned. Words of 30, 40 and 50 with a blank of 5 and two lines start at 50 and 130;
        // the middles 90, 70 and 80 narrow this to 70 and 80, and the search closes in on 75, the
        // width of the first two words.
        const double Mitte = (Schmal + Breit) / 2;
        (Zeilenzahl(Woerter, Leerzeichen, Mitte) <= Zeilen ? Breit : Schmal) = Mitte;
    }
    return Breit;
}

Qt::Alignment Waagrecht(TAusrichtung Ausrichtung) {
    return Ausrichtung == TAusrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
}

void Linie(QPainter& Maler, double Dicke, const QColor& Farbe, QPointF Von, QPointF Bis) {
    // Flat caps end the stroke exactly at its end points, so horizontal rules do not stick out
    // beyond the table's edges.
    Maler.setPen(QPen(Farbe, Dicke, Qt::SolidLine, Qt::FlatCap));
    Maler.drawLine(Von, Bis);
}

// Grows Breiten towards Ziel, each column in proportion to what it lacks, within Rest; returns
// what is left of Rest.
double Zugeben(std::vector<double>& Breiten, const std::vector<double>& Ziel, double Rest) {
    double Fehlt = 0;
    for (std::size_t Spalte = 0; Spalte < Breiten.size(); ++Spalte) {
        Fehlt += std::max(0.0, Ziel[Spalte] - Breiten[Spalte]);
    }
    if (Fehlt <= 0) {
        return Rest;
    }
    // Widths 40 and 60 with targets 100 and 80 lack 60 + 20 = 80. A Rest of 40 gives a share of
    // 0.5 and widths 70 and 70; a Rest of 100 is capped at a share of 1 and leaves 20 over.
    const double Anteil = std::min(1.0, Rest / Fehlt);
    for (std::size_t Spalte = 0; Spalte < Breiten.size(); ++Spalte) {
        Breiten[Spalte] += Anteil * std::max(0.0, Ziel[Spalte] - Breiten[Spalte]);
    }
    return Rest - Anteil * Fehlt;
}

} // namespace

// Keeps the addresses of section and fonts, not copies, so both must outlive the table. The texts
// are converted once here because they are measured many times.
TTabellensatz::TTabellensatz(const TAbschnitt& Abschnitt, const TSchriften& Schriften)
    : FAbschnitt(&Abschnitt), FSchriften(&Schriften) {
    for (const TDruckspalte& Spalte : Abschnitt.Spalten) {
        FKoepfe.push_back(QString::fromStdString(Spalte.Kopf));
    }
    for (const std::vector<std::string>& Zeile : Abschnitt.Zeilen) {
        std::vector<QString>& Zellen = FZellen.emplace_back();
        for (const std::string& Zelle : Zeile) {
            Zellen.push_back(QString::fromStdString(Zelle));
        }
        // A short row is filled up with empty cells and a long one cut, so that later code may
        // index each row by column number.
        Zellen.resize(Abschnitt.Spalten.size());
    }
}

std::optional<TTabellensatz> TTabellensatz::Setzen(const TAbschnitt& Abschnitt,
                                                   const TSchriften& Schriften, double Breite,
                                                   TStrenge Strenge) {
    TTabellensatz Satz(Abschnitt, Schriften);
    // Widths come first: the wrapping of the texts, and with it the heights, depends on them.
    if (!Satz.BreitenVerteilen(Breite, Strenge)) {
        return std::nullopt;
    }
    Satz.HoehenMessen();
    return Satz;
}

const TSchrift& TTabellensatz::Zellschrift(std::size_t Spalte) const {
    return FAbschnitt->Spalten[Spalte].Fett ? FSchriften->Fett : FSchriften->Text;
}

double TTabellensatz::Innenbreite(double Breite) const {
    return Breite - 2 * RandWaagrechtPt * FSchriften->Pt;
}

// Every column at least as wide as its cells need: numbers on one line, texts and heads wrapped
// into a few lines (readable), or broken at every blank if need be (tight). Then, while width is
// left, text columns grow towards one line per cell, and what remains goes to them too: numbers
// stay compact beside the names. A table without text columns keeps its width and is centred.
bool TTabellensatz::BreitenVerteilen(double Breite, TStrenge Strenge) {
    const bool Lesbar = Strenge == TStrenge::Lesbar;
    const int Textzeilen = Lesbar ? LesbarTextzeilen : 0;
    const int Kopfzeilen = Lesbar ? LesbarKopfzeilen : 0;
    const double Rand = 2 * RandWaagrechtPt * FSchriften->Pt;
    const std::size_t Anzahl = FKoepfe.size();
    std::vector<double> Mindest(Anzahl);
    std::vector<double> Zellen(Anzahl);
    for (std::size_t Spalte = 0; Spalte < Anzahl; ++Spalte) {
        const TSchrift& Schrift = Zellschrift(Spalte);
        const bool Umbrechen = FAbschnitt->Spalten[Spalte].Umbrechen;
        // Twelve ems in device units: at 9 points and ten units per point 12 * 9 * 10 = 1080.
        const double Wortgrenze = LangesWortGevierte * Schrift.Font.pointSizeF() * FSchriften->Pt;
        double Noetig = BreiteFuerZeilen(FSchriften->Kopf.Masse, FKoepfe[Spalte], Kopfzeilen,
                                         UngeteilteWoerter);
        for (const std::vector<QString>& Zeile : FZellen) {
            const double Voll = Schrift.Masse.horizontalAdvance(Zeile[Spalte]);
            // The widest cell on one line, without regard to the head, is the target for Zugeben.
            // In a column that does not wrap, the minimum already covers it, so such a column does
            // not grow there.
            Zellen[Spalte] = std::max(Zellen[Spalte], Voll + Rand);
            Noetig = std::max(Noetig, Umbrechen ? BreiteFuerZeilen(Schrift.Masse, Zeile[Spalte],
                                                                   Textzeilen, Wortgrenze)
                                                : Voll);
        }
        Mindest[Spalte] = Noetig + Rand;
    }
    std::size_t Erste = 0;
    // The groups take their columns one after another from the left. Their column counts together
    // must not exceed the number of columns, or the iterators would run past the end.
    for (const TKopfgruppe& Gruppe : FAbschnitt->Kopfgruppen) {
        const auto Von = Mindest.begin() + static_cast<std::ptrdiff_t>(Erste);
        const auto Bis = Von + static_cast<std::ptrdiff_t>(Gruppe.Spalten);
        const double Fehlt =
            BreiteFuerZeilen(FSchriften->Kopf.Masse, QString::fromStdString(Gruppe.Text),
                             Kopfzeilen, UngeteilteWoerter) +
            Rand - std::accumulate(Von, Bis, 0.0);
        // A group heading wider than its columns widens them evenly: columns of 100 and 140 under
        // a heading that needs 300 lack 60 and become 130 and 170.
        if (Fehlt > 0) {
            std::for_each(Von, Bis, [&](double& Wert) {
                Wert += Fehlt / static_cast<double>(Gruppe.Spalten);
            });
        }
        Erste += Gruppe.Spalten;
    }
    double Rest = Breite - std::accumulate(Mindest.begin(), Mindest.end(), 0.0);
    // Even the narrowest widths overrun the line, so this combination of type size, orientation
    // and strictness has failed.
    if (Rest < 0) {
        return false;
    }
    FBreiten = Mindest;
    Rest = Zugeben(FBreiten, Zellen, Rest);
    double Textbreite = 0;
    for (std::size_t Spalte = 0; Spalte < Anzahl; ++Spalte) {
        if (FAbschnitt->Spalten[Spalte].Umbrechen) {
            Textbreite += FBreiten[Spalte];
        }
    }
    // A wrapping column is at least as wide as its margins, so a sum of 0 means there is none.
    // Half the spare width then becomes the left indent: 4000 used of 5100 gives 550.
    if (Textbreite <= 0) {
        FEinzug = Rest / 2;
        return true;
    }
    for (std::size_t Spalte = 0; Spalte < Anzahl; ++Spalte) {
        if (FAbschnitt->Spalten[Spalte].Umbrechen) {
            // Shares follow the widths already reached: a Rest of 60 over columns of 100 and 200
            // adds 20 and 40. Textbreite was summed beforehand, so the shares add up to Rest.
            FBreiten[Spalte] += Rest * FBreiten[Spalte] / Textbreite;
        }
    }
    return true;
}

void TTabellensatz::HoehenMessen() {
    const double Rand = 2 * RandSenkrechtPt * FSchriften->Pt;
    std::size_t Erste = 0;
    // Head texts are measured at the same inner widths that KopfZeichnen uses, and the tallest one
    // sets the height for its whole line of heads.
    for (const TKopfgruppe& Gruppe : FAbschnitt->Kopfgruppen) {
        const auto Von = FBreiten.begin() + static_cast<std::ptrdiff_t>(Erste);
        const double Breite =
            std::accumulate(Von, Von + static_cast<std::ptrdiff_t>(Gruppe.Spalten), 0.0);
        const TTextsatz Satz(FSchriften->Kopf, QString::fromStdString(Gruppe.Text),
                             Innenbreite(Breite));
        FGruppenHoehe = std::max(FGruppenHoehe, Satz.Hoehe() + Rand);
        Erste += Gruppe.Spalten;
    }
    for (std::size_t Spalte = 0; Spalte < FKoepfe.size(); ++Spalte) {
        const TTextsatz Satz(FSchriften->Kopf, FKoepfe[Spalte], Innenbreite(FBreiten[Spalte]));
        FSpaltenkopfHoehe = std::max(FSpaltenkopfHoehe, Satz.Hoehe() + Rand);
    }
    FZeilenHoehen.clear();
    for (std::size_t Zeile = 0; Zeile < FZellen.size(); ++Zeile) {
        FZeilenHoehen.push_back(ZeileMessen(Zeile));
    }
}

double TTabellensatz::ZeileMessen(std::size_t Zeile) const {
    // Starts at one line of text, so that a row whose cells are empty or do not wrap still has a
    // height.
    double Hoehe = FSchriften->Text.Masse.height();
    for (std::size_t Spalte = 0; Spalte < FKoepfe.size(); ++Spalte) {
        if (FAbschnitt->Spalten[Spalte].Umbrechen) {
            const TTextsatz Satz(Zellschrift(Spalte), FZellen[Zeile][Spalte],
                                 Innenbreite(FBreiten[Spalte]), FHoechstzeilen);
            Hoehe = std::max(Hoehe, Satz.Hoehe());
        }
    }
    return Hoehe + 2 * RandSenkrechtPt * FSchriften->Pt;
}

std::vector<TZellort> TTabellensatz::ZeilenBegrenzen(double Hoehe) {
    const double Innen = Hoehe - 2 * RandSenkrechtPt * FSchriften->Pt;
    // A row may mix regular and bold cells, so the smaller line count of the two fonts applies to
    // both and neither kind outgrows Hoehe.
    FHoechstzeilen = std::min(TTextsatz::ZeilenIn(FSchriften->Text, Innen),
                              TTextsatz::ZeilenIn(FSchriften->Fett, Innen));
    std::vector<TZellort> Gekuerzt;
    for (std::size_t Zeile = 0; Zeile < FZellen.size(); ++Zeile) {
        // A row that fits keeps its height and is not searched for shortened cells.
        if (FZeilenHoehen[Zeile] <= Hoehe) {
            continue;
        }
        for (std::size_t Spalte = 0; Spalte < FKoepfe.size(); ++Spalte) {
            if (FAbschnitt->Spalten[Spalte].Umbrechen &&
                TTextsatz(Zellschrift(Spalte), FZellen[Zeile][Spalte],
                          Innenbreite(FBreiten[Spalte]), FHoechstzeilen)
                    .Gekuerzt()) {
                Gekuerzt.push_back({Zeile, Spalte});
            }
        }
        // Measured again, now with the line limit in force, so that planning and drawing see the
        // shortened height.
        FZeilenHoehen[Zeile] = ZeileMessen(Zeile);
    }
    return Gekuerzt;
}

double TTabellensatz::Links(std::size_t Spalte) const {
    // Includes the indent. Spalte may equal the number of columns, which gives the table's right
    // edge; KopfZeichnen relies on this for the last group.
    return FEinzug + std::accumulate(FBreiten.begin(),
                                     FBreiten.begin() + static_cast<std::ptrdiff_t>(Spalte), 0.0);
}

double TTabellensatz::Gesamtbreite() const {
    return std::accumulate(FBreiten.begin(), FBreiten.end(), 0.0);
}

void TTabellensatz::GruppenlinienZeichnen(QPainter& Maler, QPointF Oben, double Hoehe) const {
    std::size_t Spalte = 0;
    // Draws between neighbouring groups, so the last one gets no line. Adding 1 on the left keeps
    // the unsigned comparison right when there are no groups, where size() - 1 would wrap round.
    for (std::size_t Gruppe = 0; Gruppe + 1 < FAbschnitt->Kopfgruppen.size(); ++Gruppe) {
        Spalte += FAbschnitt->Kopfgruppen[Gruppe].Spalten;
        const double X = Oben.x() + Links(Spalte);
        Linie(Maler, FeinliniePt * FSchriften->Pt, Gruppenlinie, {X, Oben.y()},
              {X, Oben.y() + Hoehe});
    }
}

void TTabellensatz::KopfZeichnen(QPainter& Maler, QPointF Oben) const {
    const double Pt = FSchriften->Pt;
    const double RandX = RandWaagrechtPt * Pt;
    const double RandY = RandSenkrechtPt * Pt;
    const double Breite = Gesamtbreite();
    const double Links0 = Oben.x() + FEinzug;
    // The ground goes first, since whatever is drawn before it would be painted over.
    Maler.fillRect(QRectF(Links0, Oben.y(), Breite, KopfHoehe()), Kopfgrund);
    std::size_t Erste = 0;
    for (const TKopfgruppe& Gruppe : FAbschnitt->Kopfgruppen) {
        const double X = Oben.x() + Links(Erste);
        const double GruppenBreite = Oben.x() + Links(Erste + Gruppe.Spalten) - X;
        Maler.setPen(Qt::black);
        TTextsatz(FSchriften->Kopf, QString::fromStdString(Gruppe.Text), Innenbreite(GruppenBreite))
            .Zeichnen(Maler,
                      QRectF(X + RandX, Oben.y() + RandY, GruppenBreite - 2 * RandX,
                             FGruppenHoehe - 2 * RandY),
                      Qt::AlignHCenter | Qt::AlignBottom);
        Linie(Maler, FeinliniePt * Pt, Qt::black, {X + RandX, Oben.y() + FGruppenHoehe},
              {X + GruppenBreite - RandX, Oben.y() + FGruppenHoehe});
        Erste += Gruppe.Spalten;
    }
    Maler.setPen(Qt::black);
    for (std::size_t Spalte = 0; Spalte < FKoepfe.size(); ++Spalte) {
        TTextsatz(FSchriften->Kopf, FKoepfe[Spalte], Innenbreite(FBreiten[Spalte]))
            .Zeichnen(Maler,
                      QRectF(Oben.x() + Links(Spalte) + RandX, Oben.y() + FGruppenHoehe + RandY,
                             FBreiten[Spalte] - 2 * RandX, FSpaltenkopfHoehe - 2 * RandY),
                      Waagrecht(FAbschnitt->Spalten[Spalte].Ausrichtung) | Qt::AlignBottom);
    }
    GruppenlinienZeichnen(Maler, Oben, KopfHoehe());
    Linie(Maler, LiniePt * Pt, Qt::black, {Links0, Oben.y()}, {Links0 + Breite, Oben.y()});
    Linie(Maler, LiniePt * Pt, Qt::black, {Links0, Oben.y() + KopfHoehe()},
          {Links0 + Breite, Oben.y() + KopfHoehe()});
}

void TTabellensatz::ZeileZeichnen(QPainter& Maler, QPointF Oben, std::size_t Zeile) const {
    const double Pt = FSchriften->Pt;
    const double RandX = RandWaagrechtPt * Pt;
    const double RandY = RandSenkrechtPt * Pt;
    const double Hoehe = FZeilenHoehen[Zeile];
    const double Links0 = Oben.x() + FEinzug;
    const double Breite = Gesamtbreite();
    // Zeile counts from 0, so the second, fourth and further even rows are tinted. It is the row's
    // number in the table, not on the page, so the pattern carries on across a page break.
    if (Zeile % 2 == 1) {
        Maler.fillRect(QRectF(Links0, Oben.y(), Breite, Hoehe), Streifen);
    }
    Maler.setPen(Qt::black);
    for (std::size_t Spalte = 0; Spalte < FKoepfe.size(); ++Spalte) {
        const TDruckspalte& Art = FAbschnitt->Spalten[Spalte];
        const TSchrift& Schrift = Zellschrift(Spalte);
        const QRectF Rahmen(Oben.x() + Links(Spalte) + RandX, Oben.y() + RandY,
                            FBreiten[Spalte] - 2 * RandX, Hoehe - 2 * RandY);
        // Wrapping cells are set with the same inner width and line limit as in ZeileMessen, so
        // they fill the height measured there. The others were given their full width in
        // BreitenVerteilen and are drawn directly.
        if (Art.Umbrechen) {
            TTextsatz(Schrift, FZellen[Zeile][Spalte], Rahmen.width(), FHoechstzeilen)
                .Zeichnen(Maler, Rahmen, Waagrecht(Art.Ausrichtung));
        } else {
            Maler.setFont(Schrift.Font);
            Maler.drawText(Rahmen,
                           static_cast<int>((Waagrecht(Art.Ausrichtung) | Qt::AlignTop).toInt()),
                           FZellen[Zeile][Spalte]);
        }
    }
    // Drawn after the tint so that it does not cover the lines; each row adds its own piece, and
    // together they run down the table.
    GruppenlinienZeichnen(Maler, Oben, Hoehe);
    const double Unten = Oben.y() + Hoehe;
    // The table's last row gets the strong closing rule even where a LinieAlle rule is due. With
    // LinieAlle 5 the lighter rule follows the rows numbered 4, 9 and so on; testing it against 0
    // first avoids a division by zero.
    if (Zeile + 1 == FZeilenHoehen.size()) {
        Linie(Maler, LiniePt * Pt, Qt::black, {Links0, Unten}, {Links0 + Breite, Unten});
    } else if (FAbschnitt->LinieAlle > 0 && (Zeile + 1) % FAbschnitt->LinieAlle == 0) {
        Linie(Maler, FeinliniePt * Pt, Gruppenlinie, {Links0, Unten}, {Links0 + Breite, Unten});
    }
}

} // namespace RSDruck
