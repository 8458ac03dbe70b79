// A program of a benchmark's own over a copy of the program folder, started and past the conditions at the
// main menu: where the selection-file benchmarks make or place the job they open.
#pragma once

#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "platform/Desktop.h"
#include "platform/MessageBoxes.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

namespace tolvern {

struct StartedProgram {
    ProgramFolderCopy folder;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p{folder.path, messages, desktop};

    StartedProgram() {
        RegisterTolvern(p);
        StartProgram(p);
        p.userAction([&] { p.form("frmSplash").button("cmdStart").userClick(); });
    }
};

} // namespace tolvern
