// The shipped Vesk price book is complete: every option choice the Vesk screens allow, on every model of
// the line with every motor the book lists, at the low and high end of its airflow and with every
// gas-train size, finds its row. A miss shows as the consult-factory marker, and the test names the
// choice that missed.
#include "lines/vesk/modVeskPricingItems.h"
#include "modVeskPricingFixture.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "shell/NewSelection.h"
#include "support/LookupMisses.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace tolvern {
namespace {

using namespace vesk;

// Each model at the low and the high end of its airflow (Vesk-49 from 25000 CFM, where its coil cabinets
// begin).
struct WalkModel {
    // The bare name; misses adds -NP1 or -NP2 to it, or uses it as it stands for a fan-only walk.
    const char* model;
    // Both airflows are text because they are typed into the CFM box. They also have to differ
    // within a row, see the skip of the high end in misses.
    const char* low;
    const char* high;
};
const WalkModel Models[] = {
    {"Vesk-24", "5000", "10000"},   {"Vesk-36", "10000", "25000"},  {"Vesk-40", "15000", "30000"},
    {"Vesk-44", "20000", "35000"},  {"Vesk-49", "25000", "45000"},  {"Vesk-54", "30000", "50000"},
    {"Vesk-60", "30000", "60000"},  {"Vesk-66", "35000", "80000"},  {"Vesk-73", "40000", "95000"},
    {"Vesk-80", "60000", "120000"}, {"Vesk-89", "75000", "150000"},
};
// Pricing fills twenty slots.
constexpr int CandidatesPerRun = 20;
const double Motors[] = {.5, .75, 1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 125, 150, 200};
// The largest size has to stay last: a CM 248 walk leaves it out by shortening the range by one.
const char* const GasTrainSizes[] = {"1", "1.25", "1.5", "2", "2.5", "3", "3V4", "4"};

// A step on the screens, as a user takes it: a click, or a text typed into a box.
struct Step {
    const char* form;
    const char* control;
    // Null means a click. Any other text, even an empty one, is typed into the box, since take
    // tests the pointer and not the contents.
    const char* text = nullptr;
};
// Takes no text, so a configuration step is a click.
Step Cfg(const char* c) {
    return {"frmVeskConfiguration", c};
}
Step Eng(const char* c, const char* text = nullptr) {
    return {"frmVeskEngineering", c, text};
}
Step Air(const char* c, const char* text = nullptr) {
    return {"frmVeskAirflow", c, text};
}
Step Hsg(const char* c, const char* text = nullptr) {
    return {"frmVeskHousing", c, text};
}
Step Ctl(const char* c, const char* text = nullptr) {
    return {"frmVeskControls", c, text};
}

// What the book has no row for by design: the largest model has no evaporative section or coil cabinet,
// the Vesk-80 no 550 fpm section; the CM 248 code has no price for the largest gas train.
struct Walk {
    const char* name;
    // Taken in the order listed. Each walk sets the orientation and then the cabinet section
    // before its other options.
    std::vector<Step> steps;
    // Walks fills the flags by position, so a new flag belongs at the end with a default. Placed
    // between the others, it would take over a value meant for its neighbour.
    bool lowAirflowOnly = false; // an evaporative section or coil cabinet, whose keys end with the low airflow
    // A further model to leave out, or null for none. lowAirflowOnly already leaves out the
    // Vesk-89 by itself.
    const char* withoutModel = nullptr;
    // Nothing derives this from the steps: a walk that clicks optCM248 has to set it too, or the
    // largest gas train is priced under that code and reported as a miss.
    bool cm248 = false;
    // Goes with the optFanOnly step; the candidates then carry the model name without a gas-train
    // suffix.
    bool fanOnly = false;
};

// Choices that exclude one another are spread over the walks: optCP1, optCP2 and optCP3, for
// example, stand in three different ones. A new choice belongs in a walk whose other steps allow
// it, because a message raised by the screens while the steps are taken is reported as a finding.
const Walk Walks[] = {
    {"horizontal MUA, coil cabinet",
     {Cfg("optHor"),
      Cfg("optFanBurner"),
      Cfg("chkExtFanMotor"),
      Eng("optMUA"),
      Eng("optVFD"),
      Eng("optCM248"),
      Eng("optGasTrainIRI"),
      Eng("optInletHighReg"),
      Eng("optInletPSI"),
      Eng("txtInletGas", "10"),
      Eng("chkPowerMonitor"),
      Air("optFilterPleat"),
      Air("txtExtraFilters", "2"),
      Air("optHoodPaintML"),
      Air("chkDischargeSleeve"),
      Air("chkReturnSleeve"),
      Air("opt4HeadFixed"),
      Air("optDamperLL"),
      Hsg("chkWiring"),
      Hsg("optUnitCurb"),
      Hsg("optUnitCurbFull"),
      Hsg("optCoilSection"),
      Hsg("chkPlatBasic"),
      Hsg("chkPlatFilter"),
      Hsg("chkSheaves"),
      Hsg("chkCone"),
      Hsg("chkWheelII"),
      Hsg("chkConeGuard"),
      Hsg("chkCooler"),
      Hsg("chkBeltGuards"),
      Hsg("optEnamel"),
      Hsg("opt36Leg"),
      Hsg("chkInsulBasic"),
      Hsg("chkInsulOAFilter"),
      Hsg("optBasicLadder"),
      Hsg("txtBasicLadder", "9"),
      Hsg("optVibePlatform"),
      Ctl("chkHardware"),
      Ctl("chkSoftware"),
      Ctl("chkRS1"),
      Ctl("chkEnergyAlert"),
      Ctl("chkHumidControl"),
      Ctl("chkContact"),
      Ctl("chkInterface"),
      Ctl("chk120VDuplexBO"),
      Ctl("chkPrepurgeTimer"),
      Ctl("chkAccessDoorInterlock"),
      Ctl("chkBurnerAlarmHorn"),
      Ctl("chkCircuitLights"),
      Ctl("chkCODetectionFM"),
      Ctl("chkCO2"),
      Ctl("chkHeaterKit"),
      Ctl("chkDCRelay"),
      Ctl("chkGreaseFittings"),
      Ctl("chkFilterStatus"),
      Ctl("chkRM7800"),
      Ctl("chkChangeoverSwitch"),
      Ctl("chkFlameRelayReset"),
      Ctl("chkSignalConditioner"),
      Ctl("chkSubmittals"),
      Ctl("txtControlModule", "2"),
      Ctl("txtControlRelay", "1"),
      Ctl("txtInterlockMod", "1"),
      Ctl("txtInterlockRelay", "1"),
      Ctl("txtLight", "1"),
      Ctl("txtServiceManual", "1"),
      Ctl("txtServiceManualExp", "1"),
      Ctl("txtSmokeFact", "1"),
      Ctl("txtSmokeSL", "1"),
      Ctl("optCP1"),
      Ctl("chkViewPort"),
      Ctl("chkMarineLight"),
      Ctl("chkHumidistat"),
      Ctl("txtContactClosure", "2")},
     true,
     "Vesk-89",
     true},
    {"upright VAV, 750 fpm evaporative section",
     {Cfg("optVert"),
      Cfg("optFanBurner"),
      Eng("optVAV"),
      Eng("optVol2303"),
      Eng("optMtrTEFCHigh"),
      Eng("optSoftStart"),
      Eng("optMN2"),
      Eng("optGasTrainFM"),
      Air("optFilterPoly"),
      Air("txtExtraFilters", "1"),
      Air("optDamperLL"),
      Air("opt1HeadMod"),
      Hsg("optEvap750"),
      Hsg("optEpoxy"),
      Hsg("opt60Leg"),
      Hsg("chkInsulOAFilter"),
      Hsg("chkInsulBasic"),
      Hsg("optCageLadder"),
      Hsg("txtLadderwCage", "20"),
      Hsg("optUnitCurb"),
      Hsg("optUnitCurbFull"),
      Hsg("chkPlatFilter"),
      Hsg("chkPlatBasic"),
      Ctl("optVEQIV"),
      Ctl("chkLONWorks"),
      Ctl("chkBACNET"),
      Ctl("chkRSSys"),
      Ctl("optCP3"),
      Ctl("chkRoomStat")},
     true,
     "Vesk-89"},
    {"horizontal AM mix box, 550 fpm evaporative section",
     {Cfg("optHor"),
      Cfg("optFanBurner"),
      Eng("optAM"),
      Eng("optCapacitor"),
      Eng("optCanadian"),
      Air("optMixBoxSidePleat"),
      Air("txtExtraFilters", "3"),
      Air("optHoodUnpainted"),
      Air("optDamperLL"),
      Air("opt3Head2Pos"),
      Hsg("optEvap550"),
      Hsg("optExhHood"),
      Hsg("opt96Leg"),
      Hsg("chkInsulOAFilter"),
      Hsg("optVibeSuspend"),
      Hsg("chkPlatBasic"),
      Hsg("chkPlatFilter"),
      Hsg("optUnitCurb"),
      Hsg("optUnitCurbFull"),
      Hsg("chkInsulBasic"),
      Ctl("optSDC"),
      Ctl("chkPressureControl"),
      Ctl("chkManualDamperControl"),
      Ctl("chkOAStat"),
      Ctl("optCP2")},
     true,
     "Vesk-80"},
    {"horizontal FR, louver and mix box",
     {Cfg("optHor"), Cfg("optFanBurner"), Eng("optFR"), Eng("optMN1"), Eng("optVol2083"), Air("optLouver"),
      Air("optDamperMot"), Air("chkOASleeve"), Air("optMixboxAlum"), Air("opt1Head2Pos"), Hsg("opt84Leg"),
      Hsg("optVibeCurb"), Hsg("chkPlatFilter"), Hsg("optUnitCurb"), Hsg("optUnitCurbFull"), Ctl("optBR"),
      Ctl("chkCODetectionEM")}},
    {"horizontal FR, painted hood with aluminum filters",
     {Cfg("optHor"), Cfg("optFanBurner"), Eng("optFR"), Air("optHoodPaintAlum"), Air("optDamperLL"), Air("optMixBox"),
      Hsg("opt48Leg"), Ctl("optDDCReady")}},
    {"upright AM, exhaust without hood",
     {Cfg("optVert"), Cfg("optFanBurner"), Eng("optAM"), Hsg("optExhHoodNo"), Hsg("opt36Leg"), Ctl("optDDCReady")}},
    {"horizontal VAV, inlet plenum",
     {Cfg("optHor"), Cfg("optFanBurner"), Eng("optVAV"), Air("optPlenumML"), Air("optFilterAlum"), Air("optDischPlate"),
      Hsg("opt48Leg"), Hsg("optVibePlatform"), Hsg("optUnitCurb"), Hsg("optUnitCurbFull"), Hsg("optEnamel"),
      Ctl("optDRC")}},
    {"upright MUA fan section, stand",
     {Cfg("optVert"), Cfg("optFanOnly"), Eng("optMUA"), Eng("optMtrTEFCHigh"), Air("optFilter"), Hsg("optUprightStand"),
      Hsg("chkInsulBasic"), Hsg("chkWiring"), Ctl("optSDC")},
     false,
     nullptr,
     false,
     true},
    {"upright MUA burner section, base",
     {Cfg("optVert"), Cfg("optBurnerOnly"), Eng("optMUA"), Eng("optInletHighReg"), Eng("txtInletGas", "700"),
      Air("optDamperMot"), Hsg("optUprightBase"), Hsg("chkInsulBasic"), Hsg("chkWiring"), Ctl("optSRC")}},
    {"upright FR, 72 inch legs",
     {Cfg("optVert"), Cfg("optFanBurner"), Eng("optFR"), Hsg("opt72Leg"), Hsg("optVibeNo")}},
    {"upright VAV, 36 inch legs",
     {Cfg("optVert"), Cfg("optFanBurner"), Eng("optVAV"), Hsg("opt36Leg"), Air("optFilterPleat")}},
};

class VeskPriceBook : public ::testing::Test {
protected:
    test::TestProgram t;
    // Refers into t, so t has to be declared, and thereby constructed, before it.
    Program& p = t.p();

    // Opens the tab of the control first, then types or clicks depending on whether the step has a
    // text. misses also enters the airflow and the pressure through it, so they arrive as typed
    // input and not as values set behind the screens.
    void take(const Step& s) {
        test::OpenVeskTab(p, s.form, s.control);
        if (s.text)
            test::PutIntoBox(p, p.form(s.form).textBox(s.control), s.text, true);
        else
            t.click(s.form, s.control);
    }

    // Prices every model under the walk's choices, twenty candidates a run with every motor and gas-train
    // size, and names every look-up that missed.
    std::vector<std::string> misses(const Walk& w) {
        // The same Program serves one walk after another, so each begins with a new selection
        // before its own steps.
        p.userAction([&] { NewSelection(p); });
        // A CanMult of 2 turns a book price of 135 into 68 in the control pricing test; 1 leaves
        // the book's figures undivided.
        p.CanMult = 1;
        for (const Step& s : w.steps)
            take(s);
        // One line for each finding; an empty list means that the walk passed.
        std::vector<std::string> found;
        // A message during the steps counts as a finding, since the choice behind it may not have
        // been taken and its row would then go untested.
        for (const std::string& m : t.takeMessages())
            found.push_back(std::string(w.name) + ": message: " + m);
        for (const WalkModel& m : Models) {
            // The null test has to come first, because a string_view may not be built from a null
            // pointer. Wrapping the name makes the comparison go by text and not by address.
            if (w.withoutModel && std::string_view(m.model) == w.withoutModel) continue;
            if (w.lowAirflowOnly && std::string_view(m.model) == "Vesk-89") continue;
            for (const char* cfm : {m.low, m.high}) {
                // This compares pointers, which works because cfm is a copy of m.low or m.high. If
                // a model had the same text at both ends, the two literals could share one address
                // and the low run would be skipped as well.
                if (w.lowAirflowOnly && cfm == m.high) continue;
                // The same text gives the burner load set further down: 5000 CFM makes 5000 * 90 =
                // 450000.
                take(Eng("txtCFM", cfm));
                // A pressure above the fan chart's columns keeps the motor each candidate is given.
                take(Eng("txtESP", "3"));
                // A burner at a step of its own for each run.
                p.userAction(
                    [&] { p.form("frmVeskEngineering").label("lblBTUH").setCaption(NumberText(Val(cfm) * 90)); });
                // Clears all slots, not just the twenty in use. A price left over from the
                // previous run would otherwise hide an item that this run failed to write.
                for (auto& slot : p.ModelData)
                    slot.fill(Variant());
                // Candidates are numbered from 1; slot 0 is cleared above but never filled here.
                for (int s = 1; s <= CandidatesPerRun; ++s) {
                    auto& slot = p.ModelData[static_cast<std::size_t>(s)];
                    const std::string model = m.model;
                    // Odd slots get the first gas train and even slots the second, so one pricing
                    // run covers both.
                    slot[ModelItem] = w.fanOnly ? model : model + (s % 2 ? "-NP1" : "-NP2");
                    slot[StatusItem] = "GOOD";
                    slot[MotorHPItem] = Motors[static_cast<std::size_t>(s) % std::size(Motors)];
                    // With all eight sizes slot 7 gets index 7, the "4"; with seven it wraps to
                    // index 0, the "1", and the largest size never comes up.
                    const std::size_t sizes = w.cm248 ? std::size(GasTrainSizes) - 1 : std::size(GasTrainSizes);
                    slot[GasTrainSizeNP1Item] = GasTrainSizes[static_cast<std::size_t>(s) % sizes];
                    // Shifted by three so that the two gas trains of a slot differ in size: slot 1
                    // gets "1.25" for the first and "2.5" for the second.
                    slot[GasTrainSizeNP2Item] = GasTrainSizes[static_cast<std::size_t>(s + 3) % sizes];
                }
                // Takes its input from the screens and from ModelData, and writes the prices back
                // into the same slots, which are read next.
                p.userAction([&] { PriceVeskUnits(p); });
                for (int s = 1; s <= CandidatesPerRun; ++s) {
                    const auto& slot = p.ModelData[static_cast<std::size_t>(s)];
                    // Put together from the slot, so that a finding names the exact candidate:
                    // walk, airflow, model, motor and both gas-train sizes.
                    const std::string unit = std::string(w.name) + ", " + cfm + " CFM, " + slot[ModelItem].toText() +
                                             " " + slot[MotorHPItem].toText() + " HP, " +
                                             slot[GasTrainSizeNP1Item].toText() + "/" +
                                             slot[GasTrainSizeNP2Item].toText() + ": ";
                    // A walk that priced nothing would find nothing missing.
                    if (!(slot[BasePriceItem].toDouble() > 0)) found.push_back(unit + "no base unit price");
                    // Scans every item from 8 to the end and not a list of known prices, so a
                    // newly priced item in that range is covered without a change here. The
                    // finding gives the bare index, to be looked up among the item constants.
                    for (int i = 8; i < ModelItems; ++i)
                        if (slot[static_cast<std::size_t>(i)].toDouble() == ConsultFactory)
                            found.push_back(unit + "item " + std::to_string(i));
                }
            }
        }
        return found;
    }
};

// All walks share one fixture and so one Program; misses has to start each of them afresh. Each
// walk is checked as soon as it has been priced.
TEST_F(VeskPriceBook, EveryChoiceOfTheScreensFindsItsRowOnEveryModel) {
    for (const Walk& w : Walks)
        test::ExpectNoMisses(misses(w));
}

// Every motor of the fan chart, at every pressure, has its prices on every supply the book lists.
TEST_F(VeskPriceBook, EveryMotorOfTheFanChartHasItsRow) {
    // The test reads the chart through a connection of its own, because it needs a query over
    // whole columns; the prices further down still go through the program's LookupPrice.
    auto db = Database::Open(p.dataFolder() / "Tolvern.db", true);
    // Turns the chart's motor columns into rows of model and motor. The join repeats a pair for
    // every chart row of its model, and DISTINCT reduces these to one.
    std::string sql = "SELECT DISTINCT c.Model, h.HP FROM (";
    const char* const columns[] = {"HP0", "HP25", "HP5", "HP75", "HP1", "HP125", "HP15", "HP175", "HP2"};
    // The first column starts the query and each later one is joined by UNION: "SELECT Model, HP0
    // AS HP FROM SVeskCFMChart UNION SELECT Model, HP25 AS HP FROM ...". Comparing pointers is
    // enough here, as column is copied from the array itself.
    for (const char* column : columns)
        sql += std::string(column == columns[0] ? "" : " UNION ") + "SELECT Model, " + column +
               " AS HP FROM SVeskCFMChart";
    sql += ") h JOIN SVeskCFMChart c ON c.Model = h.Model";
    std::vector<std::pair<std::string, double>> motors;
    // Captures nothing, because only such a lambda converts to the function pointer that
    // sqlite3_exec takes; the vector comes in through out instead. SQLite passes NULL as a null
    // pointer: the motor is guarded against that, while the model cannot be NULL, since the join
    // on Model drops such rows.
    const auto row = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::pair<std::string, double>>*>(out)->emplace_back(values[0],
                                                                                     Val(values[1] ? values[1] : ""));
        // Any other value would make sqlite3_exec stop and report an abort.
        return 0;
    };
    ASSERT_EQ(sqlite3_exec(db->handle(), sql.c_str(), row, &motors, nullptr), SQLITE_OK);
    // Without this an empty chart would pass, with no motor looked up at all.
    ASSERT_FALSE(motors.empty());
    std::vector<std::string> found;
    // The price row is found by the motor alone; the model only serves to name the finding. A
    // motor used by several models is therefore looked up, and if missing reported, once for each.
    for (const auto& [model, hp] : motors)
        for (const char* column : {"2083ODP-HI", "2303TEFC-HI", "4603ODP-HI", "CAP460", "VFD230", "WIRING208"})
            if (LookupPrice(p, "SVeskMotors", "HP = " + CriteriaText(NumberText(hp)), column) == ConsultFactory)
                found.push_back(model + " " + NumberText(hp) + " HP: " + column);
    test::ExpectNoMisses(found);
}

// Every burner step of 375 CFH up to the largest, for both gas trains.
TEST_F(VeskPriceBook, EveryBurnerStepHasItsPrice) {
    t.click("frmVeskConfiguration", "optHor");
    t.click("frmVeskConfiguration", "optFanBurner");
    std::vector<std::string> found;
    // The steps run from 375000 for n = 1 to 38 * 375000 = 14250000, which is 14250 CFH.
    for (int n = 1; n <= 38; ++n) {
        // The load is written straight into the label, so no airflow or temperature has to be
        // found that would lead to exactly this step.
        p.userAction([&] { p.form("frmVeskEngineering").label("lblBTUH").setCaption(NumberText(375000.0 * n)); });
        for (auto& slot : p.ModelData)
            slot.fill(Variant());
        // The same model in both slots, once with each gas train, so a difference between the two
        // can only come from the gas train.
        for (int s : {1, 2}) {
            p.ModelData[static_cast<std::size_t>(s)][ModelItem] = s == 1 ? "Vesk-36-NP1" : "Vesk-36-NP2";
            p.ModelData[static_cast<std::size_t>(s)][StatusItem] = "GOOD";
        }
        p.userAction([&] { PriceVeskUnits(p); });
        // Asking for a price above zero also catches an item that was never written, because the
        // slots were cleared before pricing. The finding quotes the program's own GasCFH, which
        // shows the step it arrived at.
        for (int s : {1, 2})
            if (!(p.ModelData[static_cast<std::size_t>(s)][BurnerItem].toDouble() > 0))
                found.push_back(NumberText(p.heating().GasCFH) + " CFH, slot " + std::to_string(s));
    }
    test::ExpectNoMisses(found);
}

} // namespace
} // namespace tolvern
