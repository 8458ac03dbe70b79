// Time from OK in the Open Selection dialog to the indirect-fired Choice of Units screen of a job made on the
// screens (RIVERBEND.TLV, the second column checked with a larger motor than the one it is priced with): the
// header check, the whole file read and set into the screens, and the selection, prices, totals and grid.
// Target: under 20 ms, as the other lines. And the save of that job.
#include "OpenSelectionTiming.h"
#include "SaveSelectionTiming.h"
#include "StartedProgram.h"
#include "lines/id/modIDSaveRetrieve.h"
#include "program/Program.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

// RIVERBEND.TLV placed in the program's folder.
void PlaceRiverbend(const StartedProgram& started) {
    std::filesystem::copy_file(std::filesystem::path(TOLVERN_TESTS_FOLDER) / "lines/id/data/RIVERBEND.TLV",
                               started.folder.path / "RIVERBEND.TLV");
}

void OpenRiverbendToChoiceOfUnits(benchmark::State& state) {
    StartedProgram started;
    PlaceRiverbend(started);

    TimeOpeningToChoiceOfUnits(state, started.p, started.messages, started.folder.path, "RIVERBEND.TLV", 36);
}
BENCHMARK(OpenRiverbendToChoiceOfUnits)->Unit(benchmark::kMillisecond);

// The job opened once; each iteration saves it.
void SaveIDJob(benchmark::State& state) {
    StartedProgram started;
    PlaceRiverbend(started);
    ReadyToOpen(started.p, started.folder.path, "RIVERBEND.TLV");
    ClickOpen(started.p);
    TimeSaving(state, started.p, started.messages, started.folder.path / "JOB.TLV", id::IDSelectionRows());
}
BENCHMARK(SaveIDJob)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tolvern
