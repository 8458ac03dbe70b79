// Tolvern: the program over the folder of its executable, every line and screen registered, shown through the
// Qt view.
#include "app/Tolvern.h"
#include "gui/TolvernWindow.h"

int main(int argc, char** argv) {
    return tolvern::RunTolvern(argc, argv, tolvern::RegisterTolvern);
}
