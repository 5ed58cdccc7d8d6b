/*
 * Draws an icon from one SVG path: paint and pixmap both go through scaledPixmap, which answers
 * from a cache or renders afresh. The SVG is loaded at the first render rather than when the icon
 * is built, and the parsed renderer is then reused for other sizes.
 */
#include "ui/SvgBild.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <utility>

namespace RSFenster {

TSvgBild::TSvgBild(QString Pfad) : FPfad(std::move(Pfad)) {}

// Defined here, where QSvgRenderer is a complete type, which unique_ptr needs to delete it.
TSvgBild::~TSvgBild() = default;

// Copies the path alone: the renderer can't be copied, so a copy starts with no renderer and an
// empty cache.
TSvgBild::TSvgBild(const TSvgBild& Andere) : QIconEngine(Andere), FPfad(Andere.FPfad) {}

QSvgRenderer& TSvgBild::Renderer() {
    if (!FRenderer) {
        FRenderer = std::make_unique<QSvgRenderer>(FPfad);
    }
    return *FRenderer;
}

void TSvgBild::paint(QPainter* Maler, const QRect& Rechteck, QIcon::Mode Modus,
                     QIcon::State Zustand) {
    const qreal Faktor = Maler->device()->devicePixelRatio();
    Maler->drawPixmap(Rechteck, scaledPixmap(Rechteck.size(), Modus, Zustand, Faktor));
}

QPixmap TSvgBild::pixmap(const QSize& Groesse, QIcon::Mode Modus, QIcon::State Zustand) {
    return scaledPixmap(Groesse, Modus, Zustand, 1.0);
}

// Rendered once per size, pixel ratio and mode; the disabled and active looks come from the style.
QPixmap TSvgBild::scaledPixmap(const QSize& Groesse, QIcon::Mode Modus, QIcon::State /*Zustand*/,
                               qreal Faktor) {
    const QString Schluessel = QStringLiteral("%1x%2@%3/%4")
                                   .arg(Groesse.width())
                                   .arg(Groesse.height())
                                   .arg(Faktor)
                                   .arg(static_cast<int>(Modus));
    if (const auto Gefunden = FZwischenspeicher.constFind(Schluessel);
        Gefunden != FZwischenspeicher.constEnd()) {
        return *Gefunden;
    }
    // Size 16x16 at ratio 2 gives 32x32 pixels, which the ratio set below makes count as 16x16
    // again.
    QImage Bild(Groesse * Faktor, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so areas the SVG leaves open must be cleared first.
    Bild.fill(Qt::transparent);
    QPainter Maler(&Bild);
    Renderer().render(&Maler);
    Maler.end();
    QPixmap Pixmap = QPixmap::fromImage(Bild);
    if (Modus != QIcon::Normal) {
        const QStyleOption Option;
        Pixmap = QApplication::style()->generatedIconPixmap(Modus, Pixmap, &Option);
    }
    Pixmap.setDevicePixelRatio(Faktor);
    FZwischenspeicher.insert(Schluessel, Pixmap);
    return Pixmap;
}

QIconEngine* TSvgBild::clone() const {
    return new TSvgBild(*this);
}

QString TSvgBild::key() const {
    return QStringLiteral("TSvgBild");
}

} // namespace RSFenster
