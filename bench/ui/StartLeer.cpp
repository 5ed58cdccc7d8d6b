// Baseline for the start measurement: a bare window of the main window's size, shown and painted.
#include "ErsteMalung.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    QWidget Fenster;
    Fenster.setFixedSize(420, 310);
    TErsteMalung Beobachter;
    Fenster.installEventFilter(&Beobachter);
    Fenster.show();
    return QApplication::exec();
}
