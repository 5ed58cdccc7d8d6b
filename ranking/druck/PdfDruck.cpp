/*
 * Turns a document of tables into the bytes of an A4 PDF and a list of warnings. Setzen searches
 * for a type size and orientation in which the tables fit, ZeilenBegrenzen caps rows that are too
 * tall, SeitenPlanen assigns the parts to pages, and TZeichner paints them. TZeichner also
 * supplies the heights for the plan, so a text wraps the same way when measured and when drawn.
 * Lengths are in device units, except for the constants ending in Pt and the result of
 * SeiteInPunkten.
 */
#include "ranking/druck/PdfDruck.h"

#include "paket/Zeichen.h"
#include "ranking/druck/Seitenplan.h"
#include "ranking/druck/Tabellensatz.h"
#include "ranking/druck/Textsatz.h"
#include "ranking/druck/Zeichenabdeckung.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace RSDruck {

namespace {

constexpr int Aufloesung = 720;       // device units per inch: ten per point
constexpr double SeitenrandPt = 42.5; // 15 mm
constexpr double FusszonePt = 18;     // between the text area and the bottom margin
constexpr double TitelAbstandPt = 10;
constexpr double UeberschriftAbstandPt = 3;
constexpr double AbschnittsabstandPt = 16;
constexpr double KleinsterSchriftgrad = 5;
constexpr double SchriftgradSchritt = 0.5;
constexpr double HochkantVerkleinerung = 1.5; // points of type given up to stay in portrait
const QColor Grau(90, 90, 90);

// Qt draws text only with an application object; rspunkte has none of its own. The offscreen
// platform needs no display, and Qt's chatter about a desktop session is no concern of a tool.
class TQtUmgebung {
public:
    // An application object that already exists is used as it is and FAnwendung stays empty,
    // because Qt allows one per process.
    TQtUmgebung() {
        if (QGuiApplication::instance() != nullptr) {
            return;
        }
        // This and the message handler must come before the application object: its constructor
        // picks the platform plugin and may already log.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(NurErnsteMeldungen);
        FAnwendung = std::make_unique<QGuiApplication>(FArgc, FArgv.data());
    }

private:
    static void NurErnsteMeldungen(QtMsgType Art, const QMessageLogContext& /*Ort*/,
                                   const QString& Meldung) {
        if (Art == QtCriticalMsg || Art == QtFatalMsg) {
            std::fprintf(stderr, "rspunkte: PDF: %s\n", Meldung.toLocal8Bit().constData());
        }
    }

    // QGuiApplication takes the count by reference and keeps using it and the argument array. They
    // are therefore members declared before FAnwendung: destruction runs in reverse order and ends
    // the application first.
    int FArgc = 1;
    std::array<char, 9> FName{"rspunkte"};
    std::array<char*, 2> FArgv{FName.data(), nullptr};
    std::unique_ptr<QGuiApplication> FAnwendung;
};

// The document set in one type size and page orientation.
struct TSatz {
    // Held by pointer because the tables store the address of the fonts: moving a TSatz leaves the
    // fonts where they are.
    std::unique_ptr<TSchriften> Schriften;
    QPageLayout::Orientation Lage = QPageLayout::Portrait;
    std::vector<TTabellensatz> Tabellen;
};

// Gives up at the first table that does not fit, since one setting must serve the whole document.
// Tables keep the order of the sections, so a section's number also indexes its table.
std::optional<std::vector<TTabellensatz>> AlleSetzen(const TDruckdokument& Dokument,
                                                     const TSchriften& Schriften, double Breite,
                                                     TStrenge Strenge) {
    std::vector<TTabellensatz> Tabellen;
    for (const TAbschnitt& Abschnitt : Dokument.Abschnitte) {
        std::optional<TTabellensatz> Satz =
            TTabellensatz::Setzen(Abschnitt, Schriften, Breite, Strenge);
        if (!Satz) {
            return std::nullopt;
        }
        Tabellen.push_back(std::move(*Satz));
    }
    return Tabellen;
}

QSizeF SeiteInPunkten(QPageLayout::Orientation Lage) {
    const QSizeF Hochkant = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return Lage == QPageLayout::Portrait ? Hochkant : Hochkant.transposed();
}

// The parts of a set document: how tall they are and how they are drawn.
class TZeichner {
public:
    // Upright A4 at ten units per point gives a text area 5950 - 850 = 5100 wide and 8420 - 1030 =
    // 7390 high. The document and the set tables are held by reference and must outlive this
    // object. FPt, FSeite and FText build on one another, so their order of declaration matters.
    TZeichner(const TDruckdokument& Dokument, const TSatz& Satz)
        : FDokument(Dokument), FSatz(Satz), FSchriften(*Satz.Schriften), FPt(FSchriften.Pt),
          FSeite(SeiteInPunkten(Satz.Lage) * FPt),
          FText(SeitenrandPt * FPt, SeitenrandPt * FPt, FSeite.width() - 2 * SeitenrandPt * FPt,
                FSeite.height() - (2 * SeitenrandPt + FusszonePt) * FPt) {}

    // An empty title gives 0 without its gap, so that the planner places no title part and the
    // first section starts at the top.
    [[nodiscard]] TSeitenmasse Seitenmasse() const {
        return {FText.height(),
                FDokument.Titel.empty() ? 0 : Titelsatz().Hoehe() + TitelAbstandPt * FPt,
                AbschnittsabstandPt * FPt};
    }

    // The continued heading is measured separately, as its suffix may wrap it onto one more line.
    // Row heights are read from the tables at each call, so a call after ZeilenBegrenzen yields
    // the capped ones.
    [[nodiscard]] std::vector<TAbschnittsmasse> Abschnittsmasse() const {
        std::vector<TAbschnittsmasse> Masse;
        const double Abstand = UeberschriftAbstandPt * FPt;
        for (std::size_t Nummer = 0; Nummer < FDokument.Abschnitte.size(); ++Nummer) {
            const bool MitHinweis = !FDokument.Abschnitte[Nummer].Hinweis.empty();
            Masse.push_back({Ueberschriftsatz(Nummer, false).Hoehe() + Abstand +
                                 (MitHinweis ? Hinweissatz(Nummer).Hoehe() : 0.0),
                             Ueberschriftsatz(Nummer, true).Hoehe() + Abstand,
                             FSatz.Tabellen[Nummer].KopfHoehe(),
                             FSatz.Tabellen[Nummer].ZeilenHoehen()});
        }
        return Masse;
    }

    // The title wraps and takes at most its part of the first page.
    [[nodiscard]] TTextsatz Titelsatz() const {
        // The gap below counts towards the title's half of the page: half of 7390 units is 3695,
        // less 100 for the gap leaves 3595 for its lines.
        const double Raum = FText.height() * KopfanteilHoechstens - TitelAbstandPt * FPt;
        return {FSchriften.Titel, QString::fromStdString(FDokument.Titel), FText.width(),
                TTextsatz::ZeilenIn(FSchriften.Titel, Raum)};
    }

    // Nummer counts from 0; the page number printed is one higher.
    void SeiteZeichnen(QPainter& Maler, const TSeite& Seite, std::size_t Nummer,
                       std::size_t Anzahl) const {
        for (const TPlatzierterTeil& Teil : Seite) {
            TeilZeichnen(Maler, Teil);
        }
        Maler.setFont(FSchriften.Klein.Font);
        Maler.setPen(Grau);
        if (Nummer > 0) {
            // The title once more, on one line: the first page has all of it.
            Maler.drawText(QRectF(FText.left(), 0, FText.width(), FText.top() - 6 * FPt),
                           Qt::AlignLeft | Qt::AlignBottom,
                           FSchriften.Klein.Masse.elidedText(
                               QString::fromStdString(FDokument.Titel).simplified(), Qt::ElideRight,
                               FText.width()));
        }
        // The small print starts where the bottom margin begins. The text area ends FusszonePt
        // higher, at 7815 against 7995 units on upright A4, which keeps the two apart.
        const QRectF Fuss(FText.left(), FSeite.height() - SeitenrandPt * FPt, FText.width(),
                          FSchriften.Klein.Masse.height());
        Maler.drawText(Fuss, Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(FDokument.Fussnote));
        Maler.setPen(Qt::black);
        Maler.drawText(Fuss, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("Seite %1 von %2").arg(Nummer + 1).arg(Anzahl));
    }

private:
    // Headings and notes run from the table's left edge to the right edge of the text area.
    [[nodiscard]] double Textbreite(std::size_t Abschnitt) const {
        // A centred table is indented and its heading starts at that indent, so the width left for
        // the text shrinks by the same amount.
        return FText.width() - FSatz.Tabellen[Abschnitt].Einzug();
    }

    [[nodiscard]] TTextsatz Ueberschriftsatz(std::size_t Abschnitt, bool Fortsetzung) const {
        return {FSchriften.Ueberschrift,
                QString::fromStdString(FDokument.Abschnitte[Abschnitt].Ueberschrift +
                                       (Fortsetzung ? " (Fortsetzung)" : "")),
                Textbreite(Abschnitt)};
    }

    [[nodiscard]] TTextsatz Hinweissatz(std::size_t Abschnitt) const {
        return {FSchriften.Hinweis, QString::fromStdString(FDokument.Abschnitte[Abschnitt].Hinweis),
                Textbreite(Abschnitt)};
    }

    void TeilZeichnen(QPainter& Maler, const TPlatzierterTeil& Teil) const {
        const QPointF Oben(FText.left(), FText.top() + Teil.Oben);
        switch (Teil.Teil) {
        case TTeil::Titel: {
            const TTextsatz Satz = Titelsatz();
            Maler.setPen(Qt::black);
            Satz.Zeichnen(Maler, QRectF(Oben, QSizeF(FText.width(), Satz.Hoehe())), Qt::AlignLeft);
            break;
        }
        case TTeil::Ueberschrift:
        case TTeil::Fortsetzung: {
            const bool Fortsetzung = Teil.Teil == TTeil::Fortsetzung;
            const QPointF Links(Oben.x() + FSatz.Tabellen[Teil.Abschnitt].Einzug(), Oben.y());
            const double Breite = Textbreite(Teil.Abschnitt);
            const TTextsatz Satz = Ueberschriftsatz(Teil.Abschnitt, Fortsetzung);
            Maler.setPen(Qt::black);
            Satz.Zeichnen(Maler, QRectF(Links, QSizeF(Breite, Satz.Hoehe())), Qt::AlignLeft);
            // The note belongs to the section's first heading alone; Abschnittsmasse likewise
            // leaves its height out of Fortsetzung.
            if (!Fortsetzung && !FDokument.Abschnitte[Teil.Abschnitt].Hinweis.empty()) {
                const TTextsatz Hinweis = Hinweissatz(Teil.Abschnitt);
                Maler.setPen(Grau);
                Hinweis.Zeichnen(
                    Maler,
                    QRectF(Links + QPointF(0, Satz.Hoehe()), QSizeF(Breite, Hinweis.Hoehe())),
                    Qt::AlignLeft);
            }
            break;
        }
        case TTeil::Kopf:
            FSatz.Tabellen[Teil.Abschnitt].KopfZeichnen(Maler, Oben);
            break;
        case TTeil::Zeile:
            FSatz.Tabellen[Teil.Abschnitt].ZeileZeichnen(Maler, Oben, Teil.Zeile);
            break;
        }
    }

    const TDruckdokument& FDokument;
    const TSatz& FSatz;
    const TSchriften& FSchriften;
    double FPt;
    QSizeF FSeite;
    QRectF FText;
};

// Readable before tight; within each, portrait if every table fits, also in a slightly smaller
// type; else landscape, in ever smaller type until it fits. A table whose head leaves its rows
// too little room does not fit either.
TSatz Setzen(const TDruckdokument& Dokument, QPaintDevice& Geraet) {
    // A type size of 9 gives portrait in 9, 8.5, 8 and 7.5, then landscape from 9 down to 5. Steps
    // of 0.5 are exact in floating point, so the end sizes 7.5 and 5 are included.
    std::vector<std::pair<QPageLayout::Orientation, double>> Versuche;
    for (double Grad = Dokument.Schriftgrad; Grad >= Dokument.Schriftgrad - HochkantVerkleinerung;
         Grad -= SchriftgradSchritt) {
        Versuche.emplace_back(QPageLayout::Portrait, Grad);
    }
    for (double Grad = Dokument.Schriftgrad; Grad >= KleinsterSchriftgrad;
         Grad -= SchriftgradSchritt) {
        Versuche.emplace_back(QPageLayout::Landscape, Grad);
    }
    // Keeps the finding of the last attempt whose columns fitted the width. If it is set when the
    // attempts run out, a head was too tall; if no attempt got that far, the columns were too
    // wide.
    std::optional<std::size_t> ZuHoherKopf;
    for (const TStrenge Strenge : {TStrenge::Lesbar, TStrenge::Knapp}) {
        for (const auto& [Lage, Grad] : Versuche) {
            auto Schriften = std::make_unique<TSchriften>(Grad, Geraet);
            // Points times units per point: (595 - 85) * 10 = 5100 in portrait, the width
            // TZeichner gives its text area.
            const double Breite = (SeiteInPunkten(Lage).width() - 2 * SeitenrandPt) * Schriften->Pt;
            if (auto Tabellen = AlleSetzen(Dokument, *Schriften, Breite, Strenge)) {
                TSatz Satz{std::move(Schriften), Lage, std::move(*Tabellen)};
                const TZeichner Zeichner(Dokument, Satz);
                ZuHoherKopf =
                    AbschnittOhneZeilenraum(Zeichner.Seitenmasse(), Zeichner.Abschnittsmasse());
                if (!ZuHoherKopf) {
                    return Satz;
                }
            }
        }
    }
    if (ZuHoherKopf) {
        throw std::runtime_error(
            "Überschrift und Kopf der Tabelle " +
            RSPaket::Angefuehrt(Dokument.Abschnitte[*ZuHoherKopf].Ueberschrift) +
            " nähmen mehr als eine halbe Seite ein; für ihre Zeilen bliebe kaum Platz.");
    }
    throw std::runtime_error("Die Tabellen haben zu viele Spalten für eine A4-Seite.");
}

// Rows taller than what a page holds below their heading and head are shortened.
std::vector<TDruckwarnung> ZeilenBegrenzen(const TDruckdokument& Dokument, TSatz& Satz) {
    // The rooms of all sections are worked out before the first table is changed.
    std::vector<double> Raeume;
    {
        const TZeichner Zeichner(Dokument, Satz);
        const TSeitenmasse Seite = Zeichner.Seitenmasse();
        for (const TAbschnittsmasse& Masse : Zeichner.Abschnittsmasse()) {
            Raeume.push_back(Zeilenraum(Seite, Masse));
        }
    }
    std::vector<TDruckwarnung> Warnungen;
    for (std::size_t Nummer = 0; Nummer < Satz.Tabellen.size(); ++Nummer) {
        for (const TZellort& Ort : Satz.Tabellen[Nummer].ZeilenBegrenzen(Raeume[Nummer])) {
            Warnungen.push_back({TDruckwarnung::TArt::Gekuerzt,
                                 Nummer,
                                 Ort.Zeile,
                                 Dokument.Abschnitte[Nummer].Zeilen[Ort.Zeile][Ort.Spalte],
                                 {},
                                 0});
        }
    }
    return Warnungen;
}

} // namespace

TPdf PdfErzeugen(const TDruckdokument& Dokument) {
    // Declared first, so the application object exists before fonts and painter are used and is
    // destroyed after them.
    const TQtUmgebung Umgebung;
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    Puffer.open(QIODevice::WriteOnly);
    QPdfWriter Schreiber(&Puffer);
    // Must precede the first font: TSchriften takes its metrics and its units per point from the
    // writer, here 720 / 72 = 10.
    Schreiber.setResolution(Aufloesung);
    Schreiber.setTitle(QString::fromStdString(Dokument.Titel));
    Schreiber.setCreator(QString::fromStdString(Dokument.Programm));
    TSatz Satz = Setzen(Dokument, Schreiber);
    // Capping changes row heights inside Satz, which Zeichner reads by reference; it must happen
    // before SeitenPlanen, or the plan would use the uncapped heights.
    std::vector<TDruckwarnung> Warnungen = ZeilenBegrenzen(Dokument, Satz);
    const TZeichner Zeichner(Dokument, Satz);
    if (Zeichner.Titelsatz().Gekuerzt()) {
        Warnungen.insert(
            Warnungen.begin(),
            {TDruckwarnung::TArt::Gekuerzt, std::nullopt, std::nullopt, Dokument.Titel, {}, 0});
    }
    if (std::optional<TDruckwarnung> Fehlend = FehlendeZeichen(Dokument, *Satz.Schriften)) {
        Warnungen.push_back(std::move(*Fehlend));
    }
    // Must precede Maler.begin, which starts the first page with the layout then in force. Margins
    // are 0 because TZeichner's coordinates already contain them; a margin here would shift
    // everything a second time.
    Schreiber.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), Satz.Lage, QMarginsF(0, 0, 0, 0)));
    const std::vector<TSeite> Seiten =
        SeitenPlanen(Zeichner.Seitenmasse(), Zeichner.Abschnittsmasse());
    QPainter Maler;
    if (!Maler.begin(&Schreiber)) {
        throw std::runtime_error("Der PDF-Schreiber lässt sich nicht öffnen.");
    }
    for (std::size_t Nummer = 0; Nummer < Seiten.size(); ++Nummer) {
        if (Nummer > 0) {
            // Maler.begin has already opened the first page, so a new one is needed from the
            // second on.
            Schreiber.newPage();
        }
        Zeichner.SeiteZeichnen(Maler, Seiten[Nummer], Nummer, Seiten.size());
    }
    // Completes the PDF by writing its closing parts to the buffer, so it must come before Bytes
    // is read.
    Maler.end();
    return {Bytes.toStdString(), std::move(Warnungen)};
}

} // namespace RSDruck
