// What the program entry sets on the application before it creates the window: names, version
// and the program icon.
#pragma once

namespace RSFenster {

void AnwendungEinrichten();

} // namespace RSFenster
