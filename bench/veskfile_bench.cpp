// Time from OK in the Open Selection dialog to the screen a Vesk job opens to: the header check, the whole
// file read, the Vesk screens loaded afresh and set, the sections applied, and the selection, compaction,
// prices and totals that the line has registered; for a job saved with a column checked, also the check,
// selection, prices, totals and grid of the Choice of Units screen it opens to. Target: under 20 ms, as a
// direct-fired job. And the save of such a job.
#include "OpenSelectionTiming.h"
#include "SaveSelectionTiming.h"
#include "StartedProgram.h"
#include "lines/vesk/modVeskSaveRetrieve.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"
#include "shell/ShowScreen.h"
#include "shell/modCompact.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace tolvern {
namespace {

void Type(Program& p, const char* window, const char* box, const std::string& text) {
    p.userAction([&] { p.form(window).textBox(box).setText(text); });
}

void Click(Program& p, const char* window, const char* option) {
    p.userAction([&] { p.form(window).option(option).setValue(true); });
}

// An outdoor Vesk job of both sections with a filter, an Other sequence of operations, a curb, notes and an item, at
// the airflow, rise, gas pressure and static pressure given, on the screens; `column` (when not 0) is checked
// on Choice of Units.
void MakeVeskJob(Program& p, const char* cfm, const char* rise, const char* gas, const char* esp, int column) {
    p.userAction([&] { p.form("frmMain").button("cmdVesk").userClick(); });
    for (const char* option : {"optHor", "optRHControls", "optFanBurner", "optDischBottom"})
        Click(p, "frmVeskConfiguration", option);
    Type(p, "frmVeskEngineering", "txtCFM", cfm);
    Type(p, "frmVeskEngineering", "txtTempRise", rise);
    Type(p, "frmVeskEngineering", "txtESP", esp);
    Type(p, "frmVeskEngineering", "txtInletGas", gas);
    Click(p, "frmVeskEngineering", "optLocateOut");
    Click(p, "frmVeskAirflow", "optFilterPleat");
    Click(p, "frmVeskControls", "optSOOOther");
    Type(p, "frmVeskControls", "txtSOOText", "Start on a call for heat\r\nstop on the timer");
    Click(p, "frmVeskHousing", "optUnitCurb");
    Type(p, "frmShipping", "txtNotes", "Crane on site\r\nCall before noon\r\nDock 4");
    p.userAction([&] { SetSupplementalItem(p, 1, {"Roof curb adapter", "1,500", ".25", "120"}); });
    if (column != 0) {
        p.userAction([&] {
            p.ScreenNo = 77;
            ShowScreen(p);
            p.form("frmMain").option("optSelect", column).setValue(true);
        });
    }
}

// The job saved once. Each iteration starts afresh and opens it; `opened` says whether the job came back where
// it should.
void OpenSavedVeskJob(benchmark::State& state, const char* cfm, const char* rise, const char* gas, const char* esp,
                      int column, const std::function<bool(Program&)>& opened) {
    StartedProgram started;
    Program& p = started.p;
    MakeVeskJob(p, cfm, rise, gas, esp, column);
    p.userAction([&] { SaveSelection(p, started.folder.path / "JOB.TLV", vesk::VeskSelectionRows()); });

    for (auto _ : state) {
        state.PauseTiming();
        ReadyToOpen(p, started.folder.path, "JOB.TLV");
        state.ResumeTiming();
        ClickOpen(p);
        if (!started.messages.shown.empty() || !p.form("frmVeskHousing").option("optUnitCurb").value() || !opened(p)) {
            state.SkipWithError("the opened job did not come back where it was saved");
            break;
        }
    }
}

// A job saved without a column checked opens to Engineering.
BENCHMARK_CAPTURE(OpenSavedVeskJob, ToEngineering, "12,000", "80", "7", ".75", 0, [](Program& p) {
    return p.ScreenNo == 72;
})->Unit(benchmark::kMillisecond);

// A job saved with its second column checked opens to the filled Choice of Units with that column checked.
BENCHMARK_CAPTURE(OpenSavedVeskJob, ToChoiceOfUnits, "10,000", "50", "14", ".25", 2, [](Program& p) {
    return p.ScreenNo == 77 && CheckedSlot(p) == 2 && p.ModelData[2][2] == Variant("GOOD");
})->Unit(benchmark::kMillisecond);

// Each iteration saves the job with its second column checked.
void SaveVeskJob(benchmark::State& state) {
    StartedProgram started;
    MakeVeskJob(started.p, "10,000", "50", "14", ".25", 2);
    TimeSaving(state, started.p, started.messages, started.folder.path / "JOB.TLV", vesk::VeskSelectionRows());
}
BENCHMARK(SaveVeskJob)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tolvern
