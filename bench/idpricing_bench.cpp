// Time of the indirect-fired pricing and totals of a Choice of Units screen with the most candidates an
// airflow leaves (eight, at 36,000 CFM), on the shipped sample price book, with an option on every screen
// and a high-efficiency filter section so that every kind of look-up runs. Part of the Forward-to-grid
// chain, whose whole target is under 5 ms.
#include "app/Tolvern.h"
#include "lines/id/IDItems.h"
#include "lines/id/IDState.h"
#include "lines/id/modIDPricing.h"
#include "lines/id/modIDTotals.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

void PriceAndTotalEightCandidates(benchmark::State& state) {
    // build/bin is a complete program folder; the pricing only reads it.
    const fs::path folder = TOLVERN_PROGRAM_FOLDER;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    RegisterTolvern(p);
    StartProgram(p);
    const auto click = [&p](const char* form, const char* control) {
        p.userAction([&] { p.form(form).control(control).userClick(); });
    };
    click("frmSplash", "cmdStart");
    click("frmMain", "cmdIF");
    p.userAction([&] { p.form("frmIDEngineering").textBox("txtCFM").userType("36000"); });
    for (const char* c : {"optGasNatOil", "optInletHighReg", "optDisconnectMount", "optAdjDrYes", "optLocateOut"})
        click("frmIDEngineering", c);
    for (const char* c : {"optFilterBag90", "optHoodBird", "optInlet", "optDisDampMtr", "optMixBoxYes"})
        click("frmIDAirflow", c);
    for (const char* c : {"optUnitCurb", "optUnitCurbFull", "optPlatformAll", "optPadWaffle"})
        click("frmIDHousing", c);
    click("frmIDControls", "optRP85RS");
    p.CanMult = 1;
    p.setHeating({.GasCFH = 2000, .OilGPH = 14});
    p.lineState<id::IDState>().AddedSections = 2;
    const char* const models[] = {"Oskel-200", "Oskel-225", "Oskel-250", "Oskel-275",
                                  "Oskel-300", "Oskel-350", "Oskel-400", "Oskel-450"};
    for (int s = 1; s <= 8; ++s) {
        auto& slot = p.ModelData[static_cast<std::size_t>(s)];
        slot[ModelItem] = models[s - 1];
        slot[StatusItem] = "GOOD";
        slot[MotorHPItem] = 25.0;
    }
    messages.shown.clear();

    for (auto _ : state) {
        p.userAction([&] {
            id::PriceIDUnits(p);
            id::TotalIDPrices(p);
        });
        if (p.ModelData[8][ListPriceItem].toDouble() <= 0 || !messages.shown.empty()) {
            state.SkipWithError("the candidates were not priced");
            break;
        }
    }
}
BENCHMARK(PriceAndTotalEightCandidates)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
