// Time from OK in the Open Selection dialog to the indirect-fired Choice of Units screen of a job made on the
// screens (RIVERBEND.TLV, the second column checked with a larger motor than the one it is priced with): the
// header check, the whole file read and set into the screens, and the selection, prices, totals and grid.
// Target: under 20 ms, as the other lines.
#include "OpenSelectionTiming.h"
#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

void OpenRiverbendToChoiceOfUnits(benchmark::State& state) {
    ProgramFolderCopy folder;
    std::filesystem::copy_file(std::filesystem::path(TOLVERN_TESTS_FOLDER) / "lines/id/data/RIVERBEND.TLV",
                               folder.path / "RIVERBEND.TLV");
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder.path, messages, desktop);
    RegisterTolvern(p);
    StartProgram(p);
    p.userAction([&] { p.form("frmSplash").button("cmdStart").userClick(); });

    TimeOpeningToChoiceOfUnits(state, p, messages, folder.path, "RIVERBEND.TLV", 36);
}
BENCHMARK(OpenRiverbendToChoiceOfUnits)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
