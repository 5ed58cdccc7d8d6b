// The program's start: main window with the loaded table and the first results, shown and painted.
#include "Startlauf.h"
#include "ui/PktMain.h"

int main(int argc, char* argv[]) {
    return BisZurErstenMalung<RSFenster::TTessaroMainForm>(argc, argv);
}
