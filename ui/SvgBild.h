// Icon engine that draws an SVG picture with the linked SVG renderer at the requested size and
// pixel ratio. Needs no icon or image format plugins, which the start would otherwise search and
// load.
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace RSFenster {

class TSvgBild : public QIconEngine {
public:
    explicit TSvgBild(QString Pfad);
    ~TSvgBild() override;
    TSvgBild(const TSvgBild& Andere);
    TSvgBild& operator=(const TSvgBild&) = delete;

    void paint(QPainter* Maler, const QRect& Rechteck, QIcon::Mode Modus,
               QIcon::State Zustand) override;
    QPixmap pixmap(const QSize& Groesse, QIcon::Mode Modus, QIcon::State Zustand) override;
    QPixmap scaledPixmap(const QSize& Groesse, QIcon::Mode Modus, QIcon::State Zustand,
                         qreal Faktor) override;
    [[nodiscard]] QIconEngine* clone() const override;
    [[nodiscard]] QString key() const override;

private:
    QSvgRenderer& Renderer();

    QString FPfad;
    std::unique_ptr<QSvgRenderer> FRenderer;
    QHash<QString, QPixmap> FZwischenspeicher;
};

} // namespace RSFenster
