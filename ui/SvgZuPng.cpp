// Build tool: renders an SVG picture into a square PNG of the given size (for the icon theme).
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Aufruf: tessaro_svg_png QUELLE.svg GROESSE ZIEL.png\n", stderr);
        return 2;
    }
    QSvgRenderer Renderer{QString::fromLocal8Bit(argv[1])};
    const int Groesse = QString::fromLocal8Bit(argv[2]).toInt();
    if (!Renderer.isValid() || Groesse <= 0) {
        std::fputs("Bild nicht lesbar oder Größe ungültig\n", stderr);
        return 1;
    }
    QImage Bild(Groesse, Groesse, QImage::Format_ARGB32_Premultiplied);
    Bild.fill(Qt::transparent);
    QPainter Maler(&Bild);
    Renderer.render(&Maler);
    Maler.end();
    return Bild.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
