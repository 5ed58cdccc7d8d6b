// Program entry: the application object and the one main window.
#include "ui/Anwendung.h"
#include "ui/PktMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    AnwendungEinrichten();

    TTessaroMainForm TessaroMainForm;
    TessaroMainForm.show();
    QApplication::exec();
    return 0;
}
