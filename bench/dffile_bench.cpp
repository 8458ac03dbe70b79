// Time from OK in the Open Selection dialog to the direct-fired Choice of Units screen of the opened job:
// the header check, the whole file read and set into the screens, the selection, compaction, prices and
// totals of the reader, and the navigator's check, selection, prices, totals and grid (once the line has one).
// Target: under 20 ms. And the save of the same job.
#include "OpenSelectionTiming.h"
#include "SaveSelectionTiming.h"
#include "StartedProgram.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"
#include "shell/ShowScreen.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

void SetText(Program& p, const char* window, const char* box, const std::string& text) {
    p.userAction([&] { p.form(window).textBox(box).setText(text); });
}

// A job with a column checked, notes and an item, on the screens.
void MakeJob(Program& p) {
    p.userAction([&] { p.form("frmMain").button("cmdDF").userClick(); });
    SetText(p, "frmDFEngineering", "txtCFM", "4000");
    SetText(p, "frmDFEngineering", "txtTempRise", "100");
    SetText(p, "frmDFEngineering", "txtESP", ".5");
    SetText(p, "frmDFEngineering", "txtInletDFGas", "7");
    SetText(p, "frmShipping", "txtNotes", "Crane on site\r\nCall before noon\r\nDock 4");
    p.userAction([&] { SetSupplementalItem(p, 1, {"Roof curb adapter", "1,500", ".25", "120"}); });
    p.userAction([&] {
        p.ScreenNo = 7;
        ShowScreen(p);
        p.form("frmMain").option("optSelect", 1).setValue(true);
    });
}

// The job saved once; each iteration starts afresh and opens it.
void OpenSavedJobToChoiceOfUnits(benchmark::State& state) {
    // Opening a job refills the customer lists, which makes the customer database when it is missing.
    StartedProgram started;
    Program& p = started.p;
    MakeJob(p);
    p.userAction([&] { SaveSelection(p, started.folder.path / "JOB.TLV", df::DFSelectionRows()); });

    TimeOpeningToChoiceOfUnits(state, p, started.messages, started.folder.path, "JOB.TLV", 7);
}
BENCHMARK(OpenSavedJobToChoiceOfUnits)->Unit(benchmark::kMillisecond);

// Each iteration saves the job.
void SaveDFJob(benchmark::State& state) {
    StartedProgram started;
    MakeJob(started.p);
    TimeSaving(state, started.p, started.messages, started.folder.path / "JOB.TLV", df::DFSelectionRows());
}
BENCHMARK(SaveDFJob)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tolvern
