// The shipped price book is complete: every option choice the air-turnover screen allows, on every model and
// heat module the selection offers with the motor it brings or the larger one a filter section needs, at
// firing rates in every capacity band, finds its row. A miss shows as the consult-factory marker (or a unit
// without weight), and the test names the choice that missed.
#include "shell/NewSelection.h"

#include "lines/at/ATItems.h"
#include "lines/at/modATPricing.h"
#include "lines/at/modATSelection.h"
#include "program/Program.h"
#include "support/BurnerChoices.h"
#include "support/LookupMisses.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace at;

// An airflow at the start of each band of the candidate table: together they bring every model and heat
// module, each once.
const char* const Airflows[] = {"3600",  "4501",  "7200",  "8000",  "9001",  "10001", "11200",
                                "14001", "16800", "17600", "18001", "21001", "22001", "32000",
                                "40001", "43200", "49600", "54001", "62001"};
// Firing rates in MBH that reach every band of every burner and manifold table, edges included.
const double FiringRates[] = {150,  400,  401,  609,  610,  625,  650,  700,  812,  938,  980,  1000, 1075, 1218, 1250,
                              1260, 1625, 1875, 2031, 2200, 2500, 3080, 3125, 3250, 4200, 4718, 5000, 5250, 5600, 6000};

// A candidate as the selection brings it.
struct Unit {
    Variant model, heatType, hp;
};

// A step on the screen, as a user takes it: a click, or a text typed into a box.
struct Step {
    const char* control;
    const char* text = nullptr;
};

class ATPriceBook : public ::testing::Test {
protected:
    ATPriceBook() {
        p.userAction([&] { p.form("frmMain").control("cmdAT").userClick(); });
        for (const char* cfm : Airflows) {
            p.userAction([&] { p.form("frmAT").textBox("txtCFM").userType(cfm); });
            for (auto& slot : p.ModelData)
                slot.fill(Variant());
            p.userAction([&] { FillATModels(p); });
            for (int s = 1; s <= ATLastSlot; ++s) {
                const ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
                if (!IsGood(slot[StatusItem])) continue;
                const Unit unit{slot[ModelItem], slot[HeatTypeItem], slot[MotorHPItem]};
                const auto same = [&](const Unit& u) { return u.model == unit.model && u.heatType == unit.heatType; };
                if (std::none_of(units.begin(), units.end(), same)) units.push_back(unit);
            }
        }
    }

    // Prices the units (every one, or the first ten when not `allUnits`) under the choice, at every firing
    // rate when `rates`, and names every look-up that missed.
    std::vector<std::string> misses(const std::vector<Step>& steps, bool rates, bool allUnits) {
        p.userAction([&] { NewSelection(p); });
        p.userAction([&] { p.form("frmMain").control("cmdAT").userClick(); });
        p.CanMult = 1;
        std::string named;
        for (const Step& s : steps) {
            p.userAction([&] {
                Form& f = p.form("frmAT");
                if (s.text)
                    f.textBox(s.control).userType(s.text);
                else
                    f.control(s.control).userClick();
            });
            named += std::string(s.control) + (s.text ? std::string(" ") + s.text : "") + ", ";
        }
        std::vector<std::string> found;
        const std::vector<double> mbh =
            rates ? std::vector<double>(std::begin(FiringRates), std::end(FiringRates)) : std::vector<double>{1000};
        const std::size_t count = allUnits ? units.size() : 10;
        for (double rate : mbh) {
            p.setHeating({.GasCFH = rate, .OilGPH = RoundHalfEven(rate * 1000 / 140000)});
            for (std::size_t first = 0; first < count; first += 10) {
                for (auto& slot : p.ModelData)
                    slot.fill(Variant());
                for (std::size_t i = first; i < count && i < first + 10; ++i) {
                    auto& slot = p.ModelData[i - first + 1];
                    slot[ModelItem] = units[i].model;
                    slot[HeatTypeItem] = units[i].heatType;
                    slot[MotorHPItem] = units[i].hp;
                    slot[StatusItem] = "GOOD";
                }
                p.userAction([&] { PriceATUnits(p); });
                for (int s = 1; s <= 10; ++s) {
                    const auto& slot = p.ModelData[static_cast<std::size_t>(s)];
                    if (!IsGood(slot[StatusItem])) continue;
                    const std::string unit = named + NumberText(rate) + " MBH, " + slot[ModelItem].toText() + " " +
                                             slot[HeatTypeItem].toText() + " " + slot[MotorHPItem].toText() + " HP: ";
                    for (int i = 9; i < ModelItems; ++i)
                        if (slot[static_cast<std::size_t>(i)].toDouble() == ConsultFactory)
                            found.push_back(unit + "item " + std::to_string(i));
                    if (slot[BaseWeightItem].toDouble() <= 0) found.push_back(unit + "no base weight");
                }
            }
        }
        for (const std::string& m : t.takeMessages())
            found.push_back(named + "message: " + m);
        return found;
    }

    test::TestProgram t;
    Program& p = t.p();
    std::vector<Unit> units;
};

TEST_F(ATPriceBook, TheSelectionOffersEveryModelAndHeatModuleOfTheBook) {
    EXPECT_EQ(units.size(), 68U);
}

struct Walk {
    const char* name;
    std::function<std::vector<std::vector<Step>>()> choices;
    bool rates = false, allUnits = true;
};

// Every supply with the motors it enables and both disconnects, without a filter section and with each
// one, whose larger motor is then priced.
std::vector<std::vector<Step>> Supplies() {
    const std::vector<std::pair<const char*, const char*>> supplies = {
        {"optVol2083", "optMtrODPHigh"},  {"optVol2083", "OptMtrTEFCHigh"}, {"optVol2303", "optMtrODPHigh"},
        {"optVol2303", "OptMtrTEFCHigh"}, {"optVol4603", "optMtrODPHigh"},  {"optVol4603", "OptMtrTEFCHigh"},
        {"optVol5753", "OptMtrTEFCHigh"}, {"optVol2081", "optMtrODPStd"},   {"optVol2081", "optMtrTEFCStd"},
        {"optVol2301", "optMtrODPStd"},   {"optVol2301", "optMtrTEFCStd"},
    };
    std::vector<std::vector<Step>> choices;
    for (const auto& [voltage, motor] : supplies)
        for (const char* disconnect : {"optDisconnectMount", "optDisconnectSL"})
            for (const char* filter : {"optFilterNo", "optFilterPleat2"})
                choices.push_back({{voltage}, {motor}, {disconnect}, {filter}});
    return choices;
}

// Every fuel with every burner type it allows, on both kinds of supply.
std::vector<std::vector<Step>> Burners() {
    std::vector<std::vector<Step>> choices;
    for (const std::vector<const char*>& buttons : test::BurnerChoices("optinletHighReg")) {
        std::vector<Step> steps;
        for (const char* b : buttons)
            steps.push_back({b});
        choices.push_back(steps);
    }
    return choices;
}

std::vector<std::vector<Step>> Controls() {
    std::vector<std::vector<Step>> choices;
    for (const char* burner : {"optBurnOnOff", "optBurnHighLow", "optBurnFull31"})
        for (const char* panel : {"optRP81bo", "optRP81SL", "optRP85RS", "optRP85mod"})
            choices.push_back({{burner}, {panel}});
    std::vector<Step> yes;
    for (const char* c : {"optYesExhaustFan1B", "optYesRoomTherm", "optYesUnitToggle", "optYesPostPurge",
                          "optYesPrePurge", "optYesAlarm", "optYesUL", "OptYesReceptacleBO", "OptYesReceptacleWU",
                          "OptYesSmokeDetector", "OptYesCODetector", "optYesCO2"})
        yes.push_back({c});
    for (const char* setback : {"optSetbackSwitch", "optSetbackSkip", "optSetback7day"}) {
        std::vector<Step> steps = yes;
        steps.push_back({setback});
        choices.push_back(steps);
    }
    return choices;
}

std::vector<std::vector<Step>> HousingOptions() {
    std::vector<std::vector<Step>> choices = {
        {{"optPadNeo"}, {"optHeatSS"}, {"txtFieldQty", "2"}},
        {{"optPadSpring"}, {"txtFieldQty", "99"}},
    };
    for (const char* filter : {"optFilterPleat2", "optFilterPleat3", "optFilterPleat4", "optFilterPoly2",
                               "optFilterPoly3", "optFilterPoly4"})
        choices.push_back({{filter}});
    return choices;
}

const Walk Walks[] = {
    {"SuppliesMotorsAndDisconnects", Supplies},
    {"BurnersAndGasTrainsInEveryBand", Burners, true, false},
    {"ControlOptions", Controls},
    {"HousingOptionsAndFilterSections", HousingOptions},
};

class ATPriceBookWalk : public ATPriceBook, public ::testing::WithParamInterface<Walk> {};

TEST_P(ATPriceBookWalk, EveryLookupFindsItsRow) {
    std::vector<std::string> found;
    for (const std::vector<Step>& choice : GetParam().choices()) {
        const auto more = misses(choice, GetParam().rates, GetParam().allUnits);
        found.insert(found.end(), more.begin(), more.end());
    }
    test::ExpectNoMisses(found);
}

INSTANTIATE_TEST_SUITE_P(ShippedBook, ATPriceBookWalk, ::testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
