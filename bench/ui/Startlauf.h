// One measured start: the application set up as the program entry does, the given window shown,
// and the end right after its first paint.
#pragma once

#include "ErsteMalung.h"
#include "ui/Anwendung.h"

#include <QApplication>

template <typename TFenster> int BisZurErstenMalung(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    RSFenster::AnwendungEinrichten();
    TFenster Fenster;
    TErsteMalung Beobachter;
    Fenster.installEventFilter(&Beobachter);
    Fenster.show();
    return QApplication::exec();
}
