// Writing the direct-fired submittal of a richly optioned job, and the air-turnover one of a job with every
// control option: the cover, the data sheet, the construction text with the list of options and
// supplemental items, and the important-notes page, drawn and saved to the program folder. The job is set
// up as a user sets it up, by the driver's script.
#include "FileSize.h"
#include "ProgramFolderCopy.h"
#include "lines/at/modATSubmittal.h"
#include "lines/df/modDFSubmittal.h"
#include "shell/modCompact.h"
#include "tools/Driver.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace tolvern {
namespace {

constexpr const char* Job = R"(start
click frmSplash.cmdStart
click frmMain.cmdDF
click frmConfiguration.chkOppHand
click frmConfiguration.cmdM(2)
type frmDFEngineering.txtCFM 8000
type frmDFEngineering.txtTempRise 50
type frmDFEngineering.txtInletDFGas 14
click frmDFEngineering.optLocateOut
click frmDFEngineering.cmdM(2)
click frmAirflow.optFiltDisposable
click frmAirflow.optHoodWashable
click frmAirflow.optDisDampMtr
click frmAirflow.chkSAuxMotorStart
click frmAirflow.cmdM(2)
tab frmControls.tsControls 2
click frmControls.optDig60Remote
click frmControls.chkBurnerLLT
click frmControls.chkCloggedFL
click frmControls.chkRemoteRK
tab frmControls.tsControls 3
click frmControls.chkFailSafe
click frmControls.chkFreezestat
click frmControls.chkPotentCE
click frmControls.chkOutsideAirStat
click frmControls.chkLowFireStart
click frmControls.chkROS
click frmControls.chkCEHeater
click frmControls.chkCDDetector
click frmControls.chkCMDetector
click frmControls.chkGFI
click frmControls.chkLightingBox
click frmControls.chkSigCond10V
click frmControls.chkSmokeDet
click frmControls.cmdM(2)
click frmHousing.optCurb
click frmHousing.optDoubleWall
click frmHousing.cmdM(2)
type frmSpecials.txtAdd01 Spare belts
type frmSpecials.txtAddPr01 1500
type frmSpecials.txtAdd02 Roof curb adapter
type frmSpecials.txtAddPr02 900
type frmSpecials.txtAdd03 Start-up visit
click frmSpecials.cmdM(2)
click frmMain.optSelect(1)
)";

constexpr const char* ATJob = R"(start
click frmSplash.cmdStart
click frmMain.cmdAT
type frmAT.txtCFM 12,000
type frmAT.txtTempRise 40
type frmAT.txtInletGas 14
click frmAT.optGasNatOil
click frmAT.optDisconnectMount
click frmAT.cmdM(2)
click frmAT.optSetback7day
click frmAT.optRP81SL
click frmAT.optYesExhaustFan1B
click frmAT.optYesRoomTherm
click frmAT.optYesUnitToggle
click frmAT.optYesPostPurge
click frmAT.optYesPrePurge
click frmAT.optYesAlarm
click frmAT.optYesUL
click frmAT.OptYesReceptacleBO
click frmAT.OptYesSmokeDetector
click frmAT.OptYesCODetector
click frmAT.optYesCO2
click frmAT.cmdM(2)
click frmAT.optFilterPleat2
click frmAT.optHeatSS
click frmAT.optPadNeo
type frmAT.txtFieldQty 2
click frmAT.cmdM(2)
type frmSpecials.txtAdd01 Spare belts
type frmSpecials.txtAddPr01 1500
click frmSpecials.cmdM(2)
click frmMain.optSelect(1)
)";

// Prints the submittal of the job the script `job` sets up, again and again.
void Submittal(benchmark::State& state, const char* job, void (*print)(Program&, int)) {
    const ProgramFolderCopy folder; // the submittal is written into the program folder
    std::ostringstream shown;
    Driver driver(folder.path, shown);
    std::istringstream script(job);
    if (driver.run(script) != 0 || !shown.str().empty()) {
        state.SkipWithError(("the job could not be set up: " + shown.str()).c_str());
        return;
    }
    Program& p = driver.program();
    for (auto _ : state) {
        p.userAction([&] { print(p, CheckedSlot(p)); });
        if (shown.str() != "OPEN TolvernSubmittal.pdf\n") {
            state.SkipWithError(("the submittal was not written: " + shown.str()).c_str());
            break;
        }
        shown.str("");
    }
    ReportFileSize(state, folder.path / "TolvernSubmittal.pdf");
}

void RichlyOptionedSubmittal(benchmark::State& state) {
    Submittal(state, Job, df::PrintDFSubmittal);
}
BENCHMARK(RichlyOptionedSubmittal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RichlyOptionedATSubmittal(benchmark::State& state) {
    Submittal(state, ATJob, at::PrintATSubmittal);
}
BENCHMARK(RichlyOptionedATSubmittal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tolvern
