// Writing the direct-fired worksheet of a ten-item job: page 1, the item list, the notes and the
// important-notes page, drawn and saved to the program folder. Target: under 30 ms.
#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheet.h"
#include "program/Program.h"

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

void TenItemWorksheet(benchmark::State& state) {
    const ProgramFolderCopy copy; // the worksheet is written into the program folder
    const fs::path& folder = copy.path;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    RegisterTolvern(p);
    ConfigureJob(p);
    for (auto _ : state) {
        p.userAction([&] { PrintDFWorksheet(p); });
        if (!messages.shown.empty() || !fs::exists(folder / "TolvernOutput.pdf")) {
            state.SkipWithError("the worksheet was not written");
            break;
        }
    }
}
BENCHMARK(TenItemWorksheet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tolvern
