// Program entry: the application object, the command line and the one main window.
#include "ui/Anwendung.h"
#include "ui/Befehlszeile.h"
#include "ui/PktMain.h"

#include <QApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    // Widgets and QApplication::arguments() need this object first; the arguments come without the
    // options Qt itself consumed.
    QApplication Anwendung(argc, argv);
    RSFenster::AnwendungEinrichten();

    const RSFenster::TBefehlszeile Aufruf = RSFenster::BefehlszeileLesen(QApplication::arguments());
    if (!Aufruf.Fehler.isEmpty()) {
        std::cerr << "tessaro: " << Aufruf.Fehler.toStdString() << '\n'
                  << RSFenster::BefehlszeileAufruf << '\n';
        // Ends before a window is built, unlike a hint, which lets the start go on.
        return 2;
    }
    if (!Aufruf.Hinweis.isEmpty()) {
        std::cerr << "tessaro: " << Aufruf.Hinweis.toStdString() << '\n';
    }

    // Created after the application object on the stack, so it is destroyed before it.
    RSFenster::TTessaroMainForm TessaroMainForm(Aufruf.Tabellendatei);
    TessaroMainForm.show();
    QApplication::exec();
    return 0;
}
