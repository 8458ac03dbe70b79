// Time from Forward on the direct-fired Supplemental Items screen to the filled Choice of Units grid:
// the input check, the selection and its eliminations, the compaction, the pricing, the totals and the
// grid fill, on the shipped sample price book. No airflow of the sample book leaves more than two
// candidates; 8,000 CFM leaves two (Lumo-10 and Lumo-10B), and the unit carries an option on every
// screen so that every kind of look-up runs. Target: under 5 ms.
#include "app/Tolvern.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

void ForwardToFilledGrid(benchmark::State& state) {
    // build/bin is a complete program folder; the chain only reads it.
    const fs::path folder = TOLVERN_PROGRAM_FOLDER;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    RegisterTolvern(p);
    StartProgram(p);
    const auto click = [&p](const char* form, const char* control, int index = -1) {
        p.userAction([&] { p.form(form).control(control, index).userClick(); });
    };
    const auto type = [&p](const char* form, const char* box, const char* text) {
        p.userAction([&] { p.form(form).textBox(box).userType(text); });
    };
    click("frmSplash", "cmdStart");
    click("frmMain", "cmdDF");
    click("frmConfiguration", "chkOppHand");
    type("frmDFEngineering", "txtCFM", "8000");
    type("frmDFEngineering", "txtTempRise", "50");
    type("frmDFEngineering", "txtInletDFGas", "14");
    click("frmDFEngineering", "optLocateOut");
    click("frmAirflow", "optFiltDisposable");
    click("frmAirflow", "optHoodWashable");
    click("frmAirflow", "optDisDampMtr");
    click("frmControls", "optStdRemote");
    click("frmHousing", "optCurb");
    type("frmSpecials", "txtAdd01", "Spare belts");
    type("frmSpecials", "txtAddPr01", "1500");
    messages.shown.clear();

    for (auto _ : state) {
        p.ScreenNo = 6;
        click("frmSpecials", "cmdM", 2);
        if (p.ScreenNo != 7 || p.GoodModelCount != 2 || !messages.shown.empty()) {
            state.SkipWithError("the grid was not filled");
            break;
        }
    }
}
BENCHMARK(ForwardToFilledGrid)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
