// The shipped price book is complete: every option choice the screens allow, on every model of the line
// with a few of its motors, finds its row for every candidate the option rules keep. A miss shows as the
// consult-factory marker (or a model without weight), and the test names the choice that missed.
#include "lines/df/ElimDFModelsByOptions.h"

#include "shell/NewSelection.h"

#include "lines/df/DFItems.h"
#include "lines/shared/ScreenSteps.h"
#include "program/Program.h"
#include "support/LookupMisses.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace df;

struct Motor {
    const char* model;
    double hp;
};
// Each model with its smallest, a middle and its largest motor of the selection chart; the first list prices the
// choices whose look-ups hang on the motor, the second (the largest of each model) every other choice.
const std::vector<Motor> AllMotors = {
    {"Lumo-05", 1},  {"Lumo-05", 1.5},  {"Lumo-05", 5},   {"Lumo-10", 2},   {"Lumo-10", 5},  {"Lumo-10", 15},
    {"Lumo-10B", 5}, {"Lumo-10B", 7.5}, {"Lumo-10B", 20}, {"Lumo-20", 7.5}, {"Lumo-20", 15}, {"Lumo-20", 30},
    {"Lumo-30", 15}, {"Lumo-30", 25},   {"Lumo-30", 40},  {"Lumo-40", 25},  {"Lumo-40", 40}, {"Lumo-40", 50},
    {"Lumo-50", 30}, {"Lumo-50", 60},   {"Lumo-50", 75},
};
const std::vector<Motor> LargestMotors = {{"Lumo-05", 5},  {"Lumo-10", 15}, {"Lumo-10B", 20}, {"Lumo-20", 30},
                                          {"Lumo-30", 40}, {"Lumo-40", 50}, {"Lumo-50", 75}};

using test::Step;
Step Eng(const char* control, const char* text = nullptr) {
    return {"frmDFEngineering", control, text};
}
Step Air(const char* control, const char* text = nullptr) {
    return {"frmAirflow", control, text};
}
Step Housing(const char* control) {
    return {"frmHousing", control};
}
Step Ctl(const char* control, int tab, const char* text = nullptr) {
    return {"frmControls", control, text, tab};
}

// One choice of the screens, with the inlet gas pressure and firing rate the input check would leave.
struct Choice {
    std::vector<Step> steps;
    const std::vector<Motor>* motors = &LargestMotors;
    double inletWC = 14, mbh = 2000;
    std::vector<int> unpriced = {}; // items the book has no column for under this choice: consult factory
};

class DFPriceBook : public ::testing::Test {
protected:
    // Prices the motors under the choice, from the design values, applies the option rules, and names
    // every look-up that missed for a candidate the rules keep.
    std::vector<std::string> misses(const Choice& choice) {
        p.userAction([&] { NewSelection(p); });
        p.CanMult = 1;
        std::vector<Step> all = {Eng("txtInletDFGas", "14"), Eng("txtTempRise", "50"), Eng("txtCFM", "6,000")};
        all.insert(all.end(), choice.steps.begin(), choice.steps.end());
        std::string named;
        for (const Step& s : all) {
            TakeStep(p, s);
            named += std::string(s.control) + (s.text ? std::string(" ") + s.text : "") + ", ";
        }
        const std::vector<Motor>& motors = *choice.motors;
        std::vector<std::string> found;
        for (std::size_t first = 0; first < motors.size(); first += 10) {
            for (auto& slot : p.ModelData)
                slot.fill(Variant());
            for (std::size_t i = first; i < motors.size() && i < first + 10; ++i) {
                auto& slot = p.ModelData[i - first + 1];
                slot[EspOrBaseHPItem] = -1; // no chart: the motor stands as given
                slot[ModelItem] = motors[i].model;
                slot[StatusItem] = "GOOD";
                slot[MotorHPItem] = motors[i].hp;
            }
            p.setHeating({.GasCFH = choice.mbh, .InletGasWC = choice.inletWC});
            p.userAction([&] { ElimDFModelsByOptions(p); });
            for (int s = 1; s <= 10; ++s) {
                const auto& slot = p.ModelData[static_cast<std::size_t>(s)];
                if (slot[StatusItem] != Variant("GOOD")) continue;
                const std::string unit = named + slot[ModelItem].toText() + " " + slot[MotorHPItem].toText() + " HP: ";
                for (int i = 8; i < ModelItems; ++i)
                    if (slot[static_cast<std::size_t>(i)].toDouble() == ConsultFactory &&
                        std::find(choice.unpriced.begin(), choice.unpriced.end(), i) == choice.unpriced.end())
                        found.push_back(unit + "item " + std::to_string(i));
                if (slot[BaseWeightItem].toDouble() <= 0) found.push_back(unit + "no weight");
            }
        }
        for (const std::string& m : t.takeMessages())
            found.push_back(named + "message: " + m);
        return found;
    }
    test::TestProgram t;
    Program& p = t.p();
};

struct Walk {
    const char* name;
    std::function<std::vector<Choice>()> choices;
};

const char* const Configurations[] = {"optMUA", "optFR", "optAM", "optVAV", "optSprayBooth", "optSprayBooth2Pos"};
// The supplies the Engineering screen offers, each with the motors it enables.
const std::vector<std::pair<const char*, const char*>> Supplies = {
    {"optVol2083", "optMtrODPHigh"},  {"optVol2083", "optMtrTEFCHigh"}, {"optVol2303", "optMtrODPHigh"},
    {"optVol2303", "optMtrTEFCHigh"}, {"optVol4603", "optMtrODPHigh"},  {"optVol4603", "optMtrTEFCHigh"},
    {"optVol5753", "optMtrODPHigh"},  {"optVol5753", "optMtrTEFCHigh"}, {"optVol2301", "optMtrODPStd"},
    {"optVol2301", "optMtrTEFCStd"},
};
const char* const ExhaustHP[] = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
const char* const StarterHP[] = {"1", "1.5", "2", "3", "5", "7.5"};

std::vector<Choice> ConfigurationsAt(const char* airflow) {
    std::vector<Choice> choices;
    for (const char* c : Configurations)
        choices.push_back({{Eng("txtCFM", airflow), Eng(c)}, &AllMotors});
    return choices;
}

std::vector<Choice> SuppliesOf(const char* configuration) {
    std::vector<Choice> choices;
    for (const auto& [voltage, motor] : Supplies) {
        // No column of the book prices a standard TEFC motor on 230/1/60, nor lists a VAV drive for 575/3/60.
        std::vector<int> unpriced;
        if (std::string(voltage) == "optVol2301" && std::string(motor) == "optMtrTEFCStd")
            unpriced.push_back(MotorAddItem);
        if (std::string(voltage) == "optVol5753" && std::string(configuration) == "optVAV")
            unpriced.push_back(VAVDriveItem);
        for (const char* airflow : {"1,000", "60,000"})
            choices.push_back({{Eng(configuration), Eng(voltage), Eng(motor), Eng("txtCFM", airflow)},
                               &AllMotors,
                               14,
                               2000,
                               unpriced});
    }
    return choices;
}

// The exhaust drives of one supply, each list horsepower, with the unit's drive and a starter beside them.
std::vector<Choice> DrivesAt(const char* voltage) {
    std::vector<Choice> choices;
    for (int by = 0; by < 2; ++by) {
        for (std::size_t k = 0; k < std::size(ExhaustHP); ++k) {
            const bool single = k % 2 == 0;
            choices.push_back({{Eng(voltage), Air(by ? "chkVFDExUnit" : "chkVFDExhaust"),
                                Air(by ? "cboVFDExHP" : "cboVFDhp", ExhaustHP[k]), Air("chkVFDUnit"),
                                Air(single ? "chkSAuxMotorStart" : "chkDAuxMotorStart"),
                                Air(single ? "cboSAuxMotorHP" : "cboDAuxMotorHP", StarterHP[k % std::size(StarterHP)])},
                               by ? &AllMotors : &LargestMotors});
        }
    }
    return choices;
}

std::vector<Choice> GasTrains() {
    std::vector<Choice> choices;
    struct Rate {
        double wc, mbh;
    };
    for (const char* standard : {"optGasTrainStd", "optGasTrainFM", "optGasTrainIRI"}) {
        for (const Rate r : {Rate{14, 2000}, Rate{14, 4000}, Rate{14, 5000}, Rate{7, 3401}})
            choices.push_back({{Eng(standard)}, &LargestMotors, r.wc, r.mbh});
        choices.push_back({{Eng(standard), Eng("txtCFM", "3,000")}});
    }
    return choices;
}

std::vector<Choice> AirflowAndHousing() {
    std::vector<Choice> choices;
    for (const char* c :
         {"optFiltPerm", "optFiltDisposable", "optHoodWashable", "optHoodNoFilters", "optHoodMoistureLimiter",
          "optHoodWOF", "optDisDampMtr", "optHead3Way", "optHead1Way", "optHeadSplashPlate"})
        choices.push_back({{Air(c)}});
    for (const char* c : Configurations)
        choices.push_back({{Eng(c), Air("optInlet")}});
    for (const char* c : {"optCurb", "optInsulation", "optDoubleWall", "optLubeLines", "optSFrame", "optServPlat",
                          "optVertMountingStand", "opt53Stand", "optLegs46", "optLegs24", "optLegs36", "optLegs48",
                          "optLegs60", "optLegs72", "optLegs84", "optLegs96"})
        choices.push_back({{Housing(c)}});
    choices.push_back({{Eng("optInletHighReg")}});
    choices.push_back({{Eng("optInletHighReg"), Eng("txtCFM", "30,000"), Eng("txtTempRise", "100")}});
    choices.push_back({{{"frmConfiguration", "OptUnitHTL"}, {"frmConfiguration", "chkOppHand"}, Eng("optWhitePaint")}});
    choices.push_back({{{"frmConfiguration", "optUnitVTR"}, Eng("optFR"), Eng("optCanada")}});
    return choices;
}

std::vector<Choice> Controls() {
    std::vector<Choice> choices;
    for (const char* c : {"optStdRemote", "optDeluxeRemote", "optBMSReady", "optBMSAMVAV"})
        choices.push_back({{Ctl(c, 1)}});
    for (const char* c : {"optSprayRemote", "optCureRemote", "optDual2Remote", "optDual1Remote", "optQORTRemote"})
        choices.push_back({{Ctl(c, 2)}});
    choices.push_back(
        {{Ctl("optDig60Remote", 2), Ctl("chkBurnerLLT", 2), Ctl("chkCloggedFL", 2), Ctl("chkRemoteRK", 2)}});
    // The miscellaneous options price items of their own: the boxes of a pair go in two choices.
    std::vector<Step> first, second;
    for (const char* c :
         {"chkFailSafe", "chkFreezestat", "chkPotentJB", "chkOutsideAirStat", "chkLowFireStart", "chkROS",
          "chkCEHeater", "chkCDDetector", "chkCMDetector", "chkGFI", "chkLightingBox", "chkSigCond10V", "chkSmokeDet"})
        first.push_back(Ctl(c, 3));
    first.push_back(Ctl("txtAuxiliaryRelay", 3, "2"));
    for (const char* c : {"chkPotentCE", "chkGFIWired", "chkSigCond420ma", "chkPropaneSwitchKit"})
        second.push_back(Ctl(c, 3));
    choices.push_back({first});
    choices.push_back({second});
    // The book has no carbon dioxide interlock for the spray booth units.
    for (const char* c : Configurations) {
        const bool sprayBooth = std::string(c).starts_with("optSprayBooth");
        choices.push_back({{Eng(c), Ctl("chkCDInterlock", 3), Ctl("chkCMInterlock", 3)},
                           &LargestMotors,
                           14,
                           2000,
                           sprayBooth ? std::vector<int>{CO2InterlockItem} : std::vector<int>{}});
    }
    return choices;
}

const Walk Walks[] = {
    {"ConfigurationsAtTheFirstSteps", [] { return ConfigurationsAt("1,000"); }},
    {"ConfigurationsAtTheLastSteps", [] { return ConfigurationsAt("60,000"); }},
    {"SuppliesOfMakeUpAirUnits", [] { return SuppliesOf("optMUA"); }},
    {"SuppliesOfVAVUnits", [] { return SuppliesOf("optVAV"); }},
    {"DrivesAt208", [] { return DrivesAt("optVol2083"); }},
    {"DrivesAt230", [] { return DrivesAt("optVol2303"); }},
    {"DrivesAt460", [] { return DrivesAt("optVol4603"); }},
    {"DrivesAt575", [] { return DrivesAt("optVol5753"); }},
    {"DrivesAt230SinglePhase", [] { return DrivesAt("optVol2301"); }},
    {"GasTrains", GasTrains},
    {"AirflowAndHousingOptions", AirflowAndHousing},
    {"ControlOptions", Controls},
};

class DFPriceBookWalk : public DFPriceBook, public ::testing::WithParamInterface<Walk> {};

TEST_P(DFPriceBookWalk, EveryLookupFindsItsRow) {
    std::vector<std::string> found;
    for (const Choice& choice : GetParam().choices()) {
        const auto more = misses(choice);
        found.insert(found.end(), more.begin(), more.end());
    }
    test::ExpectNoMisses(found);
}

INSTANTIATE_TEST_SUITE_P(ShippedBook, DFPriceBookWalk, ::testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
