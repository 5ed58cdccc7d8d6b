// The fixed texts of the window: the application title, the rules page and the about page.
#pragma once

#include <QString>

namespace RSFenster {

QString AnwendungsTitel();
QString FensterTitel();
// 68 lines: the scoring rules and formulas.
QString RSInfoTextInhalt();
// 8 lines: what the program is and the disclaimer.
QString ProgInfoTextInhalt();
QString WebadresseText();

} // namespace RSFenster
