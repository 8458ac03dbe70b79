// Time from starting the program to the main menu, headless: the program and its screens registered, the
// start-up window loaded (main window, option screens, conditions text), and the conditions accepted (rep
// office read, navigator shows the main menu). Target: under 20 ms.
#include "app/Tolvern.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

void StartToMainMenu(benchmark::State& state) {
    // build/bin is a complete program folder, and the start-up only reads it.
    const fs::path folder = TOLVERN_PROGRAM_FOLDER;
    for (auto _ : state) {
        ScriptedMessageBoxes messages;
        RecordingDesktop desktop;
        Program p(folder, messages, desktop);
        RegisterTolvern(p);
        StartProgram(p);
        p.userAction([&] { p.form("frmSplash").button("cmdStart").userClick(); });
        if (p.ended() || !messages.shown.empty() || !p.form("frmMain").visible()) {
            state.SkipWithError("the main menu did not show");
            break;
        }
    }
}
BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
