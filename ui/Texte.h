// The fixed texts of the window: the application title, the rules page and the about page.
#pragma once

#include <QString>

namespace RSFenster {

// The program's short name, as its desktop entry names it; platforms that name the program in a
// window's title bar (X11, Windows) put it after the window's caption.
QString ProgrammName();
// The program's name and purpose, which the about page shows.
QString AnwendungsTitel();
// The caption of the main window and of its error box.
QString FensterTitel();
// 68 lines: the scoring rules and formulas.
QString RSInfoTextInhalt();
// 8 lines: what the program is and the disclaimer.
QString ProgInfoTextInhalt();
QString WebadresseText();

} // namespace RSFenster
