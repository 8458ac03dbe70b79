// Time from Forward on a line's Supplemental Items screen to the filled Choice of Units grid: the input
// check, the selection and its eliminations, the compaction, the pricing, the totals and the grid fill, on
// the shipped sample price book, with an option on every screen so that every kind of look-up runs, at
// the airflow that leaves the most candidates. Target: under 5 ms; the air-turnover chain and its
// larger-motor re-price, and the Vesk chain, under 2 ms each.
#include "app/Tolvern.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tolvern {
namespace {

// The program started over build/bin, a complete program folder that the chain only reads, with the user's
// clicks and typing.
struct Chain {
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p{TOLVERN_PROGRAM_FOLDER, messages, desktop};
    bool unset = false;

    Chain() {
        RegisterTolvern(p);
        StartProgram(p);
        click("frmSplash", "cmdStart");
    }
    void click(const char* form, const char* control, int index = -1) {
        p.userAction([&] { p.form(form).control(control, index).userClick(); });
    }
    // An option the unit carries: a button that its screen left unset would time a plainer unit.
    void choose(const char* form, const char* button) {
        click(form, button);
        unset = unset || !p.form(form).option(button).value();
    }
    void tab(const char* form, const char* strip, int i) {
        p.userAction([&] { p.form(form).tabStrip(strip).userSelectTab(i); });
    }
    void type(const char* form, const char* box, const char* text) {
        p.userAction([&] { p.form(form).textBox(box).userType(text); });
    }
    // Forward from the Supplemental Items screen `supplemental`, each iteration, to Choice of Units with
    // `candidates` columns.
    void run(benchmark::State& state, int supplemental, int candidates) {
        if (unset) {
            state.SkipWithError("an option was not taken");
            return;
        }
        messages.shown.clear();
        for (auto _ : state) {
            p.ScreenNo = supplemental;
            click("frmSpecials", "cmdM", 2);
            if (p.ScreenNo != supplemental + 1 || p.GoodModelCount != candidates || !messages.shown.empty()) {
                state.SkipWithError("the grid was not filled");
                break;
            }
        }
    }
};

// No airflow of the sample book leaves more than two direct-fired candidates; 8,000 CFM leaves two
// (Lumo-10 and Lumo-10B).
void ForwardToFilledGrid(benchmark::State& state) {
    Chain c;
    c.click("frmMain", "cmdDF");
    c.click("frmConfiguration", "chkOppHand");
    c.type("frmDFEngineering", "txtCFM", "8000");
    c.type("frmDFEngineering", "txtTempRise", "50");
    c.type("frmDFEngineering", "txtInletDFGas", "14");
    c.click("frmDFEngineering", "optLocateOut");
    c.click("frmAirflow", "optFiltDisposable");
    c.click("frmAirflow", "optHoodWashable");
    c.click("frmAirflow", "optDisDampMtr");
    c.click("frmControls", "optStdRemote");
    c.click("frmHousing", "optCurb");
    c.type("frmSpecials", "txtAdd01", "Spare belts");
    c.type("frmSpecials", "txtAddPr01", "1500");
    c.run(state, 6, 2);
}
BENCHMARK(ForwardToFilledGrid)->Unit(benchmark::kMillisecond);

// 36,000 CFM at a rise of 40 leaves eight indirect-fired candidates (Oskel-200 to Oskel-450), the most of
// any airflow of the sample book.
void ForwardToFilledIDGrid(benchmark::State& state) {
    Chain c;
    c.click("frmMain", "cmdIF");
    c.choose("frmIDConfiguration", "optUnitHHL");
    c.click("frmIDConfiguration", "chkOppHand");
    c.type("frmIDEngineering", "txtCFM", "36000");
    c.type("frmIDEngineering", "txtTempRise", "40");
    c.type("frmIDEngineering", "txtInletGas", "14");
    c.choose("frmIDEngineering", "optInletHighReg");
    c.choose("frmIDEngineering", "optLocateOut");
    c.choose("frmIDEngineering", "optDisconnectMount");
    c.choose("frmIDAirflow", "optFiltPleat");
    c.choose("frmIDAirflow", "optHoodBird");
    c.tab("frmIDControls", "tsControls", 2);
    c.choose("frmIDControls", "optSetback7day");
    c.choose("frmIDControls", "optYesLowLimit");
    c.choose("frmIDHousing", "optUnitCurb");
    c.type("frmSpecials", "txtAdd01", "Spare belts");
    c.type("frmSpecials", "txtAddPr01", "1500");
    c.run(state, 35, 8);
}
BENCHMARK(ForwardToFilledIDGrid)->Unit(benchmark::kMillisecond);

// 25,000 CFM leaves four Vesk sizes (Vesk-36 to Vesk-49) in both gas-train variants: eight candidates, with
// an option chosen on every screen, the curb's added sections, platforms and controls.
void ForwardToFilledVeskGrid(benchmark::State& state) {
    Chain c;
    c.click("frmMain", "cmdVesk");
    c.choose("frmVeskConfiguration", "optHor");
    c.choose("frmVeskConfiguration", "optRHControls");
    c.choose("frmVeskConfiguration", "optFanBurner");
    c.choose("frmVeskConfiguration", "optDischBottom");
    c.choose("frmVeskConfiguration", "optReturnBottom");
    c.click("frmVeskConfiguration", "cmdM", 2);
    c.type("frmVeskEngineering", "txtCFM", "25000");
    c.type("frmVeskEngineering", "txtTempRise", "50");
    c.type("frmVeskEngineering", "txtInletGas", "14");
    c.type("frmVeskEngineering", "txtESP", ".25");
    c.choose("frmVeskEngineering", "optAM");
    c.choose("frmVeskEngineering", "optCM248");
    c.choose("frmVeskEngineering", "optLocateOut");
    c.choose("frmVeskAirflow", "optHoodPainted");
    c.choose("frmVeskAirflow", "optMixboxPleat");
    c.tab("frmVeskAirflow", "tsAirflow", 2);
    c.choose("frmVeskAirflow", "opt1HeadMod");
    c.choose("frmVeskAirflow", "optDamperLL");
    c.tab("frmVeskControls", "tsControls", 1);
    c.click("frmVeskControls", "chkHardware");
    c.click("frmVeskControls", "chkSoftware");
    c.click("frmVeskControls", "chkRSSys");
    c.choose("frmVeskHousing", "optUnitCurb");
    c.choose("frmVeskHousing", "optUnitCurbFull");
    c.choose("frmVeskHousing", "optVibePlatform");
    c.click("frmVeskHousing", "chkPlatBasic");
    c.click("frmVeskHousing", "chkPlatFilter");
    c.click("frmVeskHousing", "chkInsulBasic");
    c.tab("frmVeskHousing", "tsHousing", 2);
    c.choose("frmVeskHousing", "optCoilSection");
    c.click("frmVeskHousing", "chkWiring");
    c.type("frmSpecials", "txtAdd01", "Spare belts");
    c.type("frmSpecials", "txtAddPr01", "1500");
    c.run(state, 76, 8);
}
BENCHMARK(ForwardToFilledVeskGrid)->Unit(benchmark::kMillisecond);

// An air-turnover unit of 20,000 CFM on a combination burner with every option of its three frames, the
// supplemental items included: ten candidates fill the grid. Target: under 2 ms.
void ChooseEveryATOption(Chain& c) {
    c.click("frmMain", "cmdAT");
    c.type("frmAT", "txtCFM", "20000");
    c.type("frmAT", "txtTempRise", "30");
    c.type("frmAT", "txtInletGas", "14");
    for (const char* b :
         {"optGasNatOil",       "optinletHighReg", "optDisconnectMount", "optRP81SL",          "optSetbackSwitch",
          "optYesExhaustFan1B", "optYesRoomTherm", "optYesUnitToggle",   "optYesPostPurge",    "optYesPrePurge",
          "optYesAlarm",        "optYesUL",        "OptYesReceptacleBO", "OptYesReceptacleWU", "OptYesSmokeDetector",
          "OptYesCODetector",   "optYesCO2",       "optFilterPleat2",    "optPadSpring",       "optHeatSS"})
        c.choose("frmAT", b);
    c.type("frmAT", "txtFieldQty", "2");
    c.type("frmSpecials", "txtAdd01", "Spare belts");
    c.type("frmSpecials", "txtAddPr01", "1500");
}

void ForwardToFilledATGrid(benchmark::State& state) {
    Chain c;
    ChooseEveryATOption(c);
    c.run(state, 53, 10);
}
BENCHMARK(ForwardToFilledATGrid)->Unit(benchmark::kMillisecond);

// The same unit's first column given its larger motor: the line priced, totalled and filled again. Target:
// under 2 ms.
void ATLargerMotorReprice(benchmark::State& state) {
    Chain c;
    ChooseEveryATOption(c);
    c.p.ScreenNo = 53;
    c.click("frmSpecials", "cmdM", 2);
    c.click("frmMain", "optSelect", 1);
    ComboBox& list = c.p.form("frmMain").combo("cboLargerHP");
    if (c.unset || c.p.SelectedSlot != 1 || list.list().empty()) {
        state.SkipWithError("no column with a larger motor");
        return;
    }
    const std::string larger = list.list().back();
    c.messages.shown.clear();
    for (auto _ : state) {
        c.p.userAction([&] { list.userChoose(larger); });
        if (c.p.GoodModelCount != 10 || !c.messages.shown.empty()) {
            state.SkipWithError("the grid was not filled");
            break;
        }
    }
}
BENCHMARK(ATLargerMotorReprice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
