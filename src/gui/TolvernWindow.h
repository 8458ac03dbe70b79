// The program over the folder of its executable, shown through the Qt view: all of tolvern's start but the
// registration, which app/ holds above the view and hands in, so its main makes no Qt call.
#pragma once

namespace tolvern {

class Program;

// Starts Qt on the desktop, builds the program with `registerAll`, shows it and runs until it ends: the
// program's exit code, 1 when the platform cannot start or a line is refused as it registers.
int RunTolvern(int argc, char** argv, void (*registerAll)(Program&));

} // namespace tolvern
