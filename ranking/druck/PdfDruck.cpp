#include "ranking/druck/PdfDruck.h"

#include "ranking/druck/Seitenplan.h"
#include "ranking/druck/Tabellensatz.h"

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
    TQtUmgebung() {
        if (QGuiApplication::instance() != nullptr) {
            return;
        }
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

    int FArgc = 1;
    std::array<char, 9> FName{"rspunkte"};
    std::array<char*, 2> FArgv{FName.data(), nullptr};
    std::unique_ptr<QGuiApplication> FAnwendung;
};

// The document set in one type size and page orientation.
struct TSatz {
    std::unique_ptr<TSchriften> Schriften;
    QPageLayout::Orientation Lage = QPageLayout::Portrait;
    std::vector<TTabellensatz> Tabellen;
};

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

// Readable before tight; within each, portrait if every table fits, also in a slightly smaller
// type; else landscape, in ever smaller type until it fits.
TSatz Setzen(const TDruckdokument& Dokument, QPaintDevice& Geraet) {
    std::vector<std::pair<QPageLayout::Orientation, double>> Versuche;
    for (double Grad = Dokument.Schriftgrad; Grad >= Dokument.Schriftgrad - HochkantVerkleinerung;
         Grad -= SchriftgradSchritt) {
        Versuche.emplace_back(QPageLayout::Portrait, Grad);
    }
    for (double Grad = Dokument.Schriftgrad; Grad >= KleinsterSchriftgrad;
         Grad -= SchriftgradSchritt) {
        Versuche.emplace_back(QPageLayout::Landscape, Grad);
    }
    for (const TStrenge Strenge : {TStrenge::Lesbar, TStrenge::Knapp}) {
        for (const auto& [Lage, Grad] : Versuche) {
            auto Schriften = std::make_unique<TSchriften>(Grad, Geraet);
            const double Breite = (SeiteInPunkten(Lage).width() - 2 * SeitenrandPt) * Schriften->Pt;
            if (auto Tabellen = AlleSetzen(Dokument, *Schriften, Breite, Strenge)) {
                return {std::move(Schriften), Lage, std::move(*Tabellen)};
            }
        }
    }
    throw std::runtime_error("Die Tabellen haben zu viele Spalten für eine A4-Seite.");
}

class TZeichner {
public:
    TZeichner(const TDruckdokument& Dokument, const TSatz& Satz)
        : FDokument(Dokument), FSatz(Satz), FSchriften(*Satz.Schriften), FPt(FSchriften.Pt),
          FSeite(SeiteInPunkten(Satz.Lage) * FPt),
          FText(SeitenrandPt * FPt, SeitenrandPt * FPt, FSeite.width() - 2 * SeitenrandPt * FPt,
                FSeite.height() - (2 * SeitenrandPt + FusszonePt) * FPt) {}

    [[nodiscard]] TSeitenmasse Seitenmasse() const {
        return {FText.height(),
                FDokument.Titel.empty() ? 0
                                        : FSchriften.Titel.Masse.height() + TitelAbstandPt * FPt,
                AbschnittsabstandPt * FPt};
    }

    [[nodiscard]] std::vector<TAbschnittsmasse> Abschnittsmasse() const {
        std::vector<TAbschnittsmasse> Masse;
        for (std::size_t Nummer = 0; Nummer < FDokument.Abschnitte.size(); ++Nummer) {
            const TAbschnitt& Abschnitt = FDokument.Abschnitte[Nummer];
            const double Ueberschrift =
                FSchriften.Ueberschrift.Masse.height() + UeberschriftAbstandPt * FPt;
            Masse.push_back(
                {Ueberschrift +
                     (Abschnitt.Hinweis.empty() ? 0.0 : FSchriften.Hinweis.Masse.height()),
                 Ueberschrift, FSatz.Tabellen[Nummer].KopfHoehe(),
                 FSatz.Tabellen[Nummer].ZeilenHoehen()});
        }
        return Masse;
    }

    void SeiteZeichnen(QPainter& Maler, const TSeite& Seite, std::size_t Nummer,
                       std::size_t Anzahl) const {
        for (const TPlatzierterTeil& Teil : Seite) {
            TeilZeichnen(Maler, Teil);
        }
        if (Nummer > 0) {
            Maler.setFont(FSchriften.Klein.Font);
            Maler.setPen(Grau);
            Maler.drawText(QRectF(FText.left(), 0, FText.width(), FText.top() - 6 * FPt),
                           Qt::AlignLeft | Qt::AlignBottom,
                           QString::fromStdString(FDokument.Titel));
        }
        const QRectF Fuss(FText.left(), FSeite.height() - SeitenrandPt * FPt, FText.width(),
                          FSchriften.Klein.Masse.height());
        Maler.setFont(FSchriften.Klein.Font);
        Maler.setPen(Grau);
        Maler.drawText(Fuss, Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(FDokument.Fussnote));
        Maler.setPen(Qt::black);
        Maler.drawText(Fuss, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("Seite %1 von %2").arg(Nummer + 1).arg(Anzahl));
    }

private:
    void TeilZeichnen(QPainter& Maler, const TPlatzierterTeil& Teil) const {
        const QPointF Oben(FText.left(), FText.top() + Teil.Oben);
        switch (Teil.Teil) {
        case TTeil::Titel:
            Textzeile(Maler, FSchriften.Titel, Qt::black, Oben, FDokument.Titel);
            break;
        case TTeil::Ueberschrift:
        case TTeil::Fortsetzung: {
            const TAbschnitt& Abschnitt = FDokument.Abschnitte[Teil.Abschnitt];
            const QPointF Links(Oben.x() + FSatz.Tabellen[Teil.Abschnitt].Einzug(), Oben.y());
            const bool Fortsetzung = Teil.Teil == TTeil::Fortsetzung;
            Textzeile(Maler, FSchriften.Ueberschrift, Qt::black, Links,
                      Abschnitt.Ueberschrift + (Fortsetzung ? " (Fortsetzung)" : ""));
            if (!Fortsetzung && !Abschnitt.Hinweis.empty()) {
                Textzeile(Maler, FSchriften.Hinweis, Grau,
                          Links + QPointF(0, FSchriften.Ueberschrift.Masse.height()),
                          Abschnitt.Hinweis);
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

    void Textzeile(QPainter& Maler, const TSchrift& Schrift, const QColor& Farbe, QPointF Oben,
                   const std::string& Text) const {
        Maler.setFont(Schrift.Font);
        Maler.setPen(Farbe);
        Maler.drawText(QRectF(Oben.x(), Oben.y(), FText.right() - Oben.x(), Schrift.Masse.height()),
                       Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(Text));
    }

    const TDruckdokument& FDokument;
    const TSatz& FSatz;
    const TSchriften& FSchriften;
    double FPt;
    QSizeF FSeite;
    QRectF FText;
};

} // namespace

std::string PdfErzeugen(const TDruckdokument& Dokument) {
    const TQtUmgebung Umgebung;
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    Puffer.open(QIODevice::WriteOnly);
    QPdfWriter Schreiber(&Puffer);
    Schreiber.setResolution(Aufloesung);
    Schreiber.setTitle(QString::fromStdString(Dokument.Titel));
    Schreiber.setCreator(QString::fromStdString(Dokument.Programm));
    const TSatz Satz = Setzen(Dokument, Schreiber);
    Schreiber.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), Satz.Lage, QMarginsF(0, 0, 0, 0)));
    const TZeichner Zeichner(Dokument, Satz);
    const std::vector<TSeite> Seiten =
        SeitenPlanen(Zeichner.Seitenmasse(), Zeichner.Abschnittsmasse());
    QPainter Maler;
    if (!Maler.begin(&Schreiber)) {
        throw std::runtime_error("Der PDF-Schreiber lässt sich nicht öffnen.");
    }
    for (std::size_t Nummer = 0; Nummer < Seiten.size(); ++Nummer) {
        if (Nummer > 0) {
            Schreiber.newPage();
        }
        Zeichner.SeiteZeichnen(Maler, Seiten[Nummer], Nummer, Seiten.size());
    }
    Maler.end();
    return Bytes.toStdString();
}

} // namespace RSDruck
