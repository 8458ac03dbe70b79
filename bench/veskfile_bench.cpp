// Time from OK in the Open Selection dialog to the screen a Vesk job opens to: the header check, the whole
// file read, the Vesk screens loaded afresh and set, the sections applied, and the selection, compaction,
// prices and totals that the line has registered. Target: under 20 ms, as a direct-fired job.
#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "lines/vesk/modVeskSaveRetrieve.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"
#include "shell/NewSelection.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

namespace tolvern {
namespace {

void Type(Program& p, const char* window, const char* box, const std::string& text) {
    p.userAction([&] { p.form(window).textBox(box).setText(text); });
}

void Click(Program& p, const char* window, const char* option) {
    p.userAction([&] { p.form(window).option(option).setValue(true); });
}

// A Vesk job of both sections with an Other sequence of operations, notes and an item, saved once; each
// iteration starts afresh and opens it.
void OpenSavedVeskJob(benchmark::State& state) {
    ProgramFolderCopy folder;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder.path, messages, desktop);
    RegisterTolvern(p);
    StartProgram(p);
    p.userAction([&] { p.form("frmSplash").button("cmdStart").userClick(); });
    p.userAction([&] { p.form("frmMain").button("cmdVesk").userClick(); });
    Click(p, "frmVeskConfiguration", "optFanBurner");
    Type(p, "frmVeskEngineering", "txtCFM", "12,000");
    Type(p, "frmVeskEngineering", "txtTempRise", "80");
    Type(p, "frmVeskEngineering", "txtESP", ".75");
    Type(p, "frmVeskEngineering", "txtInletGas", "7");
    Click(p, "frmVeskAirflow", "optFilterPleat");
    Click(p, "frmVeskControls", "optSOOOther");
    Type(p, "frmVeskControls", "txtSOOText", "Start on a call for heat\r\nstop on the timer");
    Click(p, "frmVeskHousing", "optUnitCurb");
    Type(p, "frmShipping", "txtNotes", "Crane on site\r\nCall before noon\r\nDock 4");
    p.userAction([&] { SetSupplementalItem(p, 1, {"Roof curb adapter", "1,500", ".25", "120"}); });
    p.userAction([&] { SaveVeskSelection(p, folder.path / "JOB.TLV"); });

    for (auto _ : state) {
        state.PauseTiming();
        p.userAction([&] {
            NewSelection(p);
            Form& dialog = p.form("DialogSave");
            dialog.dirList("Dir1").setPath(folder.path.string());
            dialog.button("OKButton").setCaption("Open");
            dialog.textBox("txtFileName").setText("JOB.TLV");
        });
        state.ResumeTiming();
        p.userAction([&] { p.form("DialogSave").button("OKButton").userClick(); });
        if (p.ScreenNo != 72 || !messages.shown.empty() || !p.form("frmVeskHousing").option("optUnitCurb").value()) {
            state.SkipWithError("the opened job did not come back on its Engineering screen");
            break;
        }
    }
}
BENCHMARK(OpenSavedVeskJob)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
