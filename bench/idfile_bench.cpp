// Time from OK in the Open Selection dialog to the indirect-fired Choice of Units screen of a job made on the
// screens (RIVERBEND.TLV, the second column checked with a larger motor than the one it is priced with): the
// header check, the whole file read and set into the screens, and the selection, prices, totals and grid.
// Target: under 20 ms, as the other lines.
#include "OpenSelectionTiming.h"
#include "StartedProgram.h"
#include "program/Program.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

void OpenRiverbendToChoiceOfUnits(benchmark::State& state) {
    StartedProgram started;
    Program& p = started.p;
    std::filesystem::copy_file(std::filesystem::path(TOLVERN_TESTS_FOLDER) / "lines/id/data/RIVERBEND.TLV",
                               started.folder.path / "RIVERBEND.TLV");

    TimeOpeningToChoiceOfUnits(state, p, started.messages, started.folder.path, "RIVERBEND.TLV", 36);
}
BENCHMARK(OpenRiverbendToChoiceOfUnits)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
