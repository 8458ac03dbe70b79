// Writing the direct-fired worksheet of a ten-item job, and the air-turnover worksheet of a job whose list
// fills both columns of page 2 and goes on to a continuation page: page 1, the item list, the notes and the
// important-notes page, drawn and saved to the program folder. Target: under 30 ms.
#include "FileSize.h"
#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "lines/at/ATItems.h"
#include "lines/at/modATWorksheet.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheet.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"
#include "shell/modCompact.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// A Lumo-10 in column 1 with ten items on its list: base unit, motor, arrangement, finish, inlet damper,
// filter section, curb, insulation, gas train and one remote.
void ConfigureJob(Program& p) {
    p.UnitType = "DF";
    p.CanMult = 1;
    p.AltitudeFactor = 1;
    p.VersionName = "Version 14A";
    p.RepName = "Northwind Air";
    auto& m = p.ModelData[1];
    using namespace df;
    const std::pair<int, Variant> items[] = {{ModelItem, "Lumo-10"}, {StatusItem, "GOOD"},     {ISPItem, 0.25},
                                             {TSPItem, 0.85},        {MotorHPItem, 5},         {BasePriceItem, 10000},
                                             {BaseWeightItem, 980},  {MotorAddItem, 250},      {FinishItem, 0},
                                             {InletDamperItem, 700}, {FilterSectionItem, 550}, {CurbItem, 1200},
                                             {InsulationItem, 900},  {GasManifoldItem, 0},     {RemoteItem, 100},
                                             {GasTrainSizeItem, 1},  {TotalWeightItem, 1250},  {ListPriceItem, 13600}};
    for (const auto& [i, v] : items)
        m[static_cast<std::size_t>(i)] = v;
    p.form("frmAirflow").option("optInlet").setValue(true);
    p.form("frmAirflow").option("optFiltDisposable").setValue(true);
    p.form("frmHousing").option("optCurb").setValue(true);
    p.form("frmHousing").option("optInsulation").setValue(true);
    p.form("frmShipping").textBox("txtProject").setText("Harbour Depot");
    p.form("frmShipping").textBox("txtNotes").setText("Crane on site.");
    p.form("frmMain").option("optSelect", 1).setValue(true);
}

// A Tarvo-236 in column 1 with every housing and control option of the AT screen and twenty supplemental
// items: some fifty item lines over page 2 and a continuation page.
void ConfigureATJob(Program& p) {
    p.UnitType = "AT";
    p.CanMult = 1;
    p.VersionName = "Version 14A";
    p.RepName = "Northwind Air";
    auto& m = p.ModelData[1];
    const std::pair<int, Variant> items[] = {
        {ModelItem, "Tarvo-236"},    {StatusItem, "GOOD"},  {TSPItem, 0.25},         {MotorHPItem, 5},
        {at::HeatTypeItem, "150-3"}, {BasePriceItem, 9000}, {TotalWeightItem, 1400}, {ListPriceItem, 14000}};
    for (const auto& [i, v] : items)
        m[static_cast<std::size_t>(i)] = v;
    Form& at = p.form("frmAT");
    for (const char* option :
         {"optGasLPOil",        "optInletHighReg",    "optDisconnectMount",  "optFilterPleat4",    "optHeatSS",
          "optPadNeo",          "optSetbackSwitch",   "optRP85mod",          "optYesExhaustFan1B", "optYesRoomTherm",
          "optYesUnitToggle",   "optYesPostPurge",    "optYesPrePurge",      "optYesAlarm",        "optYesUL",
          "OptYesReceptacleBO", "OptYesReceptacleWU", "OptYesSmokeDetector", "OptYesCODetector",   "optYesCO2"})
        at.option(option).setValue(true);
    at.textBox("txtFieldQty").setText("2");
    for (int n = 1; n <= SupplementalItemCount; ++n)
        SetSupplementalItem(p, n, {"Extra " + std::to_string(n), "100", "", "5"});
    p.form("frmShipping").textBox("txtNotes").setText("Crane on site.");
    p.form("frmMain").option("optSelect", 1).setValue(true);
}

// Prints the worksheet of the job `configure` sets up, again and again.
void Worksheet(benchmark::State& state, void (*configure)(Program&), void (*print)(Program&, int)) {
    const ProgramFolderCopy copy; // the worksheet is written into the program folder
    const fs::path& folder = copy.path;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    RegisterTolvern(p);
    configure(p);
    for (auto _ : state) {
        p.userAction([&] { print(p, CheckedSlot(p)); });
        if (!messages.shown.empty() || !fs::exists(folder / "TolvernOutput.pdf")) {
            state.SkipWithError("the worksheet was not written");
            break;
        }
    }
    ReportFileSize(state, folder / "TolvernOutput.pdf");
}

void TenItemWorksheet(benchmark::State& state) {
    Worksheet(state, ConfigureJob, df::PrintDFWorksheet);
}
BENCHMARK(TenItemWorksheet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ContinuedATWorksheet(benchmark::State& state) {
    Worksheet(state, ConfigureATJob, at::PrintATWorksheet);
}
BENCHMARK(ContinuedATWorksheet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tolvern
