// Time from OK in the Open Selection dialog to the air-turnover Choice of Units screen of the opened job:
// the header check, the whole file read and set into the screens, the selection, compaction, prices and
// totals of the reader, and the navigator's check, selection, prices, totals and grid (once the line has
// them). Target: under 20 ms, as the other lines. And the save of the same job.
#include "OpenSelectionTiming.h"
#include "SaveSelectionTiming.h"
#include "StartedProgram.h"
#include "lines/at/modATSaveRetrieve.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"
#include "shell/ShowScreen.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

// A job with a column checked, a choice on every frame, notes and an item, on the screens.
void MakeATJob(Program& p) {
    p.userAction([&] { p.form("frmMain").button("cmdAT").userClick(); });
    p.userAction([&] {
        Form& at = p.form("frmAT");
        at.textBox("txtCFM").setText("10,000");
        at.textBox("txtTempRise").setText("40");
        at.textBox("txtInletGas").setText("14");
        for (const char* option : {"optGasLPOil", "optBurnFullMod", "optRP85mod", "optYesAlarm", "optFilterPoly3"})
            at.option(option).setValue(true);
        p.form("frmShipping").textBox("txtNotes").setText("Crane on site\r\nCall before noon\r\nDock 4");
        SetSupplementalItem(p, 1, {"Roof curb adapter", "1,450", ".1", "85"});
    });
    p.userAction([&] {
        p.ScreenNo = 54;
        ShowScreen(p);
        p.form("frmMain").option("optSelect", 1).setValue(true);
    });
}

// The job saved once; each iteration starts afresh and opens it.
void OpenSavedATJobToChoiceOfUnits(benchmark::State& state) {
    StartedProgram started;
    Program& p = started.p;
    MakeATJob(p);
    p.userAction([&] { SaveSelection(p, started.folder.path / "JOB.TLV", at::ATSelectionRows()); });

    TimeOpeningToChoiceOfUnits(state, p, started.messages, started.folder.path, "JOB.TLV", 54);
}
BENCHMARK(OpenSavedATJobToChoiceOfUnits)->Unit(benchmark::kMillisecond);

// Each iteration saves the job.
void SaveATJob(benchmark::State& state) {
    StartedProgram started;
    MakeATJob(started.p);
    TimeSaving(state, started.p, started.messages, started.folder.path / "JOB.TLV", at::ATSelectionRows());
}
BENCHMARK(SaveATJob)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tolvern
