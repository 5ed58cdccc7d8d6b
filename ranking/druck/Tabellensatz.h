// One section's table set for the page: column widths from what the cells hold, the heights of
// head and rows, and drawing them. Lengths are in the paint device's units.
#pragma once

#include "ranking/druck/Druckdokument.h"
#include "ranking/druck/Schriften.h"

#include <QPainter>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace RSDruck {

// Readable: a text cell wraps into two lines at most and a head into three. Tight: both wrap at
// every blank if need be.
enum class TStrenge { Lesbar, Knapp };

struct TZellort {
    std::size_t Zeile = 0;
    std::size_t Spalte = 0;
};

class TTabellensatz {
public:
    // Empty when the table does not fit in Breite under these rules.
    static std::optional<TTabellensatz> Setzen(const TAbschnitt& Abschnitt,
                                               const TSchriften& Schriften, double Breite,
                                               TStrenge Strenge);

    // From the left edge of the text area to the table's left edge; tables without text columns
    // are centred.
    [[nodiscard]] double Einzug() const { return FEinzug; }
    [[nodiscard]] double KopfHoehe() const { return FGruppenHoehe + FSpaltenkopfHoehe; }
    [[nodiscard]] const std::vector<double>& ZeilenHoehen() const { return FZeilenHoehen; }

    // Shortens every row taller than Hoehe: its cells keep the lines that fit, the last one
    // ending in "…". Returns the cells shortened.
    std::vector<TZellort> ZeilenBegrenzen(double Hoehe);

    // Oben: the left edge of the text area at the top of the head or row.
    void KopfZeichnen(QPainter& Maler, QPointF Oben) const;
    void ZeileZeichnen(QPainter& Maler, QPointF Oben, std::size_t Zeile) const;

private:
    TTabellensatz(const TAbschnitt& Abschnitt, const TSchriften& Schriften);
    [[nodiscard]] bool BreitenVerteilen(double Breite, TStrenge Strenge);
    void HoehenMessen();
    [[nodiscard]] double ZeileMessen(std::size_t Zeile) const;
    [[nodiscard]] const TSchrift& Zellschrift(std::size_t Spalte) const;
    [[nodiscard]] double Innenbreite(double Breite) const;
    [[nodiscard]] double Links(std::size_t Spalte) const;
    [[nodiscard]] double Gesamtbreite() const;
    void GruppenlinienZeichnen(QPainter& Maler, QPointF Oben, double Hoehe) const;

    const TAbschnitt* FAbschnitt;
    const TSchriften* FSchriften;
    std::vector<QString> FKoepfe;
    std::vector<std::vector<QString>> FZellen;
    std::vector<double> FBreiten;
    double FEinzug = 0;
    double FGruppenHoehe = 0;
    double FSpaltenkopfHoehe = 0;
    std::vector<double> FZeilenHoehen;
    int FHoechstzeilen = 0; // lines a cell may show; 0: all it needs
};

} // namespace RSDruck
