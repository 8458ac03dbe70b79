// Writing the three Vesk documents of a richly optioned fan-and-burner unit: the worksheet (page 1, an item
// list of two columns, the controls, the notes page), the submittal (cover, data sheet, options list, notes)
// and the quotation letter (.docx).
#include "FileSize.h"
#include "ProgramFolderCopy.h"
#include "app/Tolvern.h"
#include "lines/vesk/modVeskQuoteLetter.h"
#include "lines/vesk/modVeskSubmittal.h"
#include "lines/vesk/modVeskWorksheet.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/modCompact.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// Sets each named control in a userAction of its own, in the order listed. The name decides the
// kind: "chkCone" is set to 1 as a check box, while "optEvap550" and "opt48Leg" are set to true as
// option buttons. A control of any other kind would be looked up as an option.
void Choose(Program& p, const char* window, std::initializer_list<const char*> controls) {
    // Each name is copied from const char* into a std::string, which supplies starts_with.
    for (const std::string control : controls)
        p.userAction([&] {
            if (control.starts_with("chk"))
                p.form(window).check(control).setValue(1);
            else
                p.form(window).option(control).setValue(true);
        });
}

// A Vesk-24-NP1 in column 1 with a filter section, hood, head, curb, evaporative section, legs, fan
// options and a control package with its options.
void ConfigureJob(Program& p) {
    p.UnitType = "Vesk";
    p.CanMult = 1;
    p.AltitudeFactor = 1;
    p.VersionName = "Version 14A";
    p.RepName = "Northwind Air";
    auto& m = p.ModelData[1];
    // Each pair is an index into the column's data and the value to put there. Variant lets text
    // and numbers share the list: index 389 gets the text "12", index 349 the number 8.
    const std::pair<int, Variant> items[] = {{ModelItem, "Vesk-24-NP1"},
                                             {StatusItem, "GOOD"},
                                             {EspOrBaseHPItem, .75},
                                             {ISPItem, .5},
                                             {TSPItem, 1.25},
                                             {MotorHPItem, 7.5},
                                             {BasePriceItem, 8000},
                                             {12, 900},
                                             {150, 1200},
                                             {152, 900},
                                             {345, 1500},
                                             {57, 2100},
                                             {56, 950},
                                             {175, 1600},
                                             {44, 1800},
                                             {360, 9000},
                                             {389, "12"},
                                             {349, 8},
                                             {348, 640},
                                             {371, 2600},
                                             {TotalWeightItem, 2315},
                                             {ListPriceItem, 33000}};
    // Values are assigned in list order, so if an index stood twice the later one would win.
    for (const auto& [i, v] : items)
        m[static_cast<std::size_t>(i)] = v;
    p.form("frmVeskEngineering").textBox("txtCFM").setText("9000");
    p.form("frmVeskEngineering").label("lblBTUH").setCaption("680,400");
    Choose(p, "frmVeskConfiguration", {"optFanBurner", "optHor", "optDischEnd"});
    Choose(p, "frmVeskEngineering", {"optVol4603", "optFuelNat", "optGasTrainStd", "optMUA"});
    Choose(p, "frmVeskAirflow", {"optFilterPoly", "optHoodPaintAlum", "chkDischargeSleeve", "opt3HeadMod"});
    Choose(p, "frmVeskHousing",
           {"optUnitCurb", "optUnitCurbFull", "optEvap550", "chkInsulBasic", "opt48Leg", "chkSheaves", "chkCone",
            "chkCooler"});
    Choose(p, "frmVeskControls", {"optVEQII", "chkHardware", "chkSoftware", "chkRM7800", "chk120VDuplexBO"});
    p.form("frmShipping").textBox("txtProject").setText("Harbour Depot");
    p.form("frmShipping").textBox("txtNotes").setText("Crane on site.");
    // Checks the column whose data was filled above as ModelData[1]; CheckedSlot finds the column
    // to print from this choice.
    p.form("frmMain").option("optSelect", 1).setValue(true);
}

// Times one print function on the configured job. Folder, program and job are set up before the
// loop, so their cost stays out of the figure, and every iteration prints the same job again.
void VeskDocument(benchmark::State& state, void (*print)(Program&, int), const char* file) {
    const ProgramFolderCopy copy; // the PDFs are written into the program folder
    const fs::path& folder = copy.path;
    // Declared before the program that is given them, so they are destroyed after it.
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    RegisterTolvern(p);
    // The lambda holds desktop and folder by reference; both are declared before p and so outlive
    // it. Each call makes a new WordApplication.
    p.NewWordApplication = [&] { return std::make_unique<WordApplication>(desktop, folder); };
    ConfigureJob(p);
    // The loop takes any message as a failure, so one left over from the setup would stop the
    // first iteration.
    messages.shown.clear();
    for (auto _ : state) {
        // Emptied each time, so that an entry found after the print comes from this iteration and
        // not an earlier one.
        desktop.opened.clear();
        p.userAction([&] { print(p, CheckedSlot(p)); });
        // A file from an earlier iteration would still satisfy the existence check, so the opened
        // list is tested as well. The existence check applies only where a file name is given.
        if (!messages.shown.empty() || desktop.opened.empty() || (*file && !fs::exists(folder / file))) {
            state.SkipWithError("the document was not written");
            break;
        }
    }
    // After a failed print the list can be empty, and back() needs an entry. The path is taken
    // from the desktop, so the size is that of the document last opened.
    if (!desktop.opened.empty()) ReportFileSize(state, desktop.opened.back());
}
// The arguments after the case name go to VeskDocument as print and file. Each of the five
// repetitions calls it anew, with its own folder and program, and only the aggregates are
// reported.
BENCHMARK_CAPTURE(VeskDocument, Worksheet, vesk::PrintVeskWorksheet, "TolvernOutput.pdf")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(VeskDocument, Submittal, vesk::PrintVeskSubmittal, "TolvernSubmittal.pdf")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(VeskDocument, QuoteLetter, vesk::WriteVeskQuoteLetter, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tolvern
