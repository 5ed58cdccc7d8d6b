// The program's pictures: the image list of tabs, buttons and chooser items, and the single
// pictures of the calculator and about pages. Drawn as SVG so they stay sharp at any pixel ratio.
#pragma once

#include <QIcon>
#include <QObject>
#include <array>

namespace RSFenster {

// Positions in the image list.
namespace ListenBild {
inline constexpr int Rechner = 0;
inline constexpr int Abzeichen = 1;
inline constexpr int Info = 2;
inline constexpr int Person = 3;
inline constexpr int Personen = 4;
inline constexpr int Karte = 5;
inline constexpr int Beenden = 6;
inline constexpr int Buch = 7;
inline constexpr int Anzahl = 8;
} // namespace ListenBild

class TBildListe : public QObject {
    Q_OBJECT

public:
    explicit TBildListe(QObject* Parent = nullptr);
    [[nodiscard]] const QIcon& Bild(int Index) const;

private:
    std::array<QIcon, ListenBild::Anzahl> FBilder;
};

QIcon ProgrammIcon();
QIcon StoppuhrBild();
QIcon KartenBild();

} // namespace RSFenster
