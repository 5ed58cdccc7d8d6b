// The version shown on the about page: major "." minor of the application's version.
#pragma once

#include <QString>

namespace RSFenster {

QString DateiVersionText();

} // namespace RSFenster
