// Program entry: the application object, the program icon and the one main window.
#include "ui/Bilder.h"
#include "ui/PktMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));
    QApplication::setWindowIcon(ProgrammIcon());

    TTessaroMainForm TessaroMainForm;
    TessaroMainForm.show();
    QApplication::exec();
    return 0;
}
