#include "ui/Rahmenbild.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace {

// Fusion loads the frame by file name. A load by name asks every image-format plugin whether it
// reads the file's suffix, which loads all of them, before the built-in PNG reader gets the file.
QString Rahmenpfad() {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

// A number as its bytes in memory order, each as low and high hex digit.
template <typename TZahl> QString Bytefolge(TZahl Zahl) {
    static constexpr char Ziffern[] = "0123456789abcdef";
    QString Text;
    for (std::size_t Stelle = 0; Stelle < sizeof(TZahl); ++Stelle) {
        const auto Byte = static_cast<unsigned>((Zahl >> (8 * Stelle)) & 0xffU);
        Text += QLatin1Char(Ziffern[Byte & 0xfU]);
        Text += QLatin1Char(Ziffern[Byte >> 4U]);
    }
    return Text;
}

// The key a load by name looks under first: path, modification time, size and pixmap kind (0,
// a plain pixmap). Should it differ in another Qt, the style loads the picture itself as before.
QString Cacheschluessel(const QFileInfo& Datei) {
    return QStringLiteral("qt_pixmap") + Datei.absoluteFilePath() +
           Bytefolge(static_cast<quint32>(Datei.lastModified().toSecsSinceEpoch())) +
           Bytefolge(static_cast<quint64>(Datei.size())) + Bytefolge(quint32{0});
}

} // namespace

void RahmenbildVorladen() {
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        return;
    }
    const QFileInfo Datei(Rahmenpfad());
    const QString Schluessel = Cacheschluessel(Datei);
    if (QPixmap Vorhanden; QPixmapCache::find(Schluessel, &Vorhanden)) {
        return;
    }
    QImageReader Leser(Datei.filePath(), "png");
    Leser.setAutoDetectImageFormat(false);
    const QImage Bild = Leser.read();
    if (!Bild.isNull()) {
        QPixmapCache::insert(Schluessel, QPixmap::fromImage(Bild));
    }
}
