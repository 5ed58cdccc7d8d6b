// The program's start: main window with the loaded table and the first results, shown and painted.
#include "ErsteMalung.h"
#include "ui/Anwendung.h"
#include "ui/PktMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    AnwendungEinrichten();
    TTessaroMainForm Fenster;
    TErsteMalung Beobachter;
    Fenster.installEventFilter(&Beobachter);
    Fenster.show();
    return QApplication::exec();
}
