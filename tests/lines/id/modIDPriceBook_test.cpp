// The shipped price book is complete: every option choice the indirect-fired screens allow, on every model
// of the line with every motor of its ladders, at firing rates in every capacity band, finds its row. A
// miss shows as the consult-factory marker (or a unit without weight), and the test names the choice that
// missed.
#include "shell/NewSelection.h"

#include "lines/id/IDItems.h"
#include "lines/id/IDState.h"
#include "lines/id/IDYesButtons.h"
#include "lines/id/modIDPricing.h"
#include "lines/shared/ScreenSteps.h"
#include "platform/Database.h"
#include "program/Program.h"
#include "support/BurnerChoices.h"
#include "support/LookupMisses.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace id;

const char* const Models[] = {"Oskel-35",  "Oskel-45",  "Oskel-50",  "Oskel-65",  "Oskel-75",  "Oskel-85",
                              "Oskel-100", "Oskel-125", "Oskel-150", "Oskel-175", "Oskel-200", "Oskel-225",
                              "Oskel-250", "Oskel-275", "Oskel-300", "Oskel-350", "Oskel-400", "Oskel-450"};
const double Motors[] = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100};
// Firing rates in MBH that reach every band of every burner and manifold table, edges included.
const double FiringRates[] = {250,  400,  401,  609,  610,  625,  650,  700,  812,  938,  980,  1000, 1075, 1218, 1250,
                              1260, 1625, 1875, 2031, 2200, 2500, 3080, 3125, 3250, 4200, 4718, 5000, 5250, 5600, 5800};

using test::Step;
Step Eng(const char* control, const char* text = nullptr) {
    return {"frmIDEngineering", control, text};
}
Step Air(const char* control) {
    return {"frmIDAirflow", control};
}
Step Housing(const char* control) {
    return {"frmIDHousing", control};
}
Step Ctl(const char* control, int tab) {
    return {"frmIDControls", control, nullptr, tab};
}

class IDPriceBook : public ::testing::Test {
protected:
    // Prices every model under the choice, each motor of the ladders on some model, at every firing rate
    // when `rates`, and names every look-up that missed.
    std::vector<std::string> misses(const std::vector<Step>& steps, bool rates = false) {
        p.userAction([&] { NewSelection(p); });
        p.CanMult = 1;
        std::string named;
        for (const Step& s : steps) {
            TakeStep(p, s);
            named += std::string(s.control) + (s.text ? std::string(" ") + s.text : "") + ", ";
        }
        const bool highEfficiency = p.form("frmIDAirflow").option("optFilterBag60").value() ||
                                    p.form("frmIDAirflow").option("optFilterBag90").value() ||
                                    p.form("frmIDAirflow").option("optFilterCartridge").value();
        std::vector<std::string> found;
        const std::vector<double> mbh =
            rates ? std::vector<double>(std::begin(FiringRates), std::end(FiringRates)) : std::vector<double>{1000};
        for (double rate : mbh) {
            p.setHeating({.GasCFH = rate, .OilGPH = RoundHalfEven(rate * 1000 / 140000)});
            p.lineState<IDState>().AddedSections = 2;
            for (std::size_t first = 0; first < std::size(Models); first += 10) {
                for (auto& slot : p.ModelData)
                    slot.fill(Variant());
                for (std::size_t i = first; i < std::size(Models) && i < first + 10; ++i) {
                    auto& slot = p.ModelData[i - first + 1];
                    slot[ModelItem] = Models[i];
                    slot[StatusItem] = "GOOD";
                    slot[MotorHPItem] = Motors[i % std::size(Motors)];
                }
                p.userAction([&] { PriceIDUnits(p); });
                for (int s = 1; s <= 10; ++s) {
                    const auto& slot = p.ModelData[static_cast<std::size_t>(s)];
                    if (!IsGood(slot[StatusItem])) continue;
                    const std::string unit = named + NumberText(rate) + " MBH, " + slot[ModelItem].toText() + " " +
                                             slot[MotorHPItem].toText() + " HP: ";
                    for (int i = 8; i < ModelItems; ++i) {
                        if (i == FilterSectionItem && highEfficiency) continue; // always the factory's price
                        if (slot[static_cast<std::size_t>(i)].toDouble() == ConsultFactory)
                            found.push_back(unit + "item " + std::to_string(i));
                    }
                    std::vector<int> weights = {HeatExchangerWeightItem, BlowerWeightItem, MotorWeightItem,
                                                BurnerWeightItem};
                    // The walk sizes a high-efficiency section with its hood and damper, which it weighs.
                    if (highEfficiency)
                        weights.insert(weights.end(), {FilterWeightItem, HoodWeightItem, InletDamperWeightItem});
                    for (int i : weights)
                        if (slot[static_cast<std::size_t>(i)].toDouble() <= 0)
                            found.push_back(unit + "no weight in item " + std::to_string(i));
                }
            }
        }
        for (const std::string& m : t.takeMessages())
            found.push_back(named + "message: " + m);
        return found;
    }
    // From the main menu to the Engineering screen of a horizontal unit: 4,000 CFM at a rise of 60, 14 inches
    // of gas through a high-pressure regulator.
    static void EnterRegulatedJob(test::TestProgram& on) {
        on.click("frmMain", "cmdIF");
        on.click("frmIDConfiguration", "optUnitHHL");
        on.show(31);
        Program& q = on.p();
        q.userAction([&] {
            Form& f = q.form("frmIDEngineering");
            f.textBox("txtCFM").userType("4,000");
            f.textBox("txtTempRise").userType("60");
            f.textBox("txtInletGas").userType("14");
            f.option("optInletHighReg").userClick();
        });
    }
    test::TestProgram t;
    Program& p = t.p();
};

// Forward to the Choice of Units screen checks, selects, prices and totals the candidates from the shipped
// book: each priced, weighed and listed at the sum of its parts and its supplemental items.
TEST_F(IDPriceBook, TheChoiceOfUnitsScreenPricesAndTotalsEveryCandidate) {
    EnterRegulatedJob(t);
    p.userAction([&] {
        Form& f = p.form("frmIDEngineering");
        f.textBox("txtESP").userType(".5");
        f.option("optLocateOut").userClick();
    });
    t.click("frmIDHousing", "optUnitCurb");
    p.userAction([&] { p.form("frmSpecials").textBox("txtAdd01").userType("Spare belts"); });
    p.userAction([&] { p.form("frmSpecials").textBox("txtAddPr01").userType("75"); });
    t.show(36);
    EXPECT_EQ(p.ScreenNo, 36);
    for (const std::string& m : t.takeMessages())
        ADD_FAILURE() << m;
    int priced = 0;
    for (int s = 1; s <= 10; ++s) {
        const ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
        if (!IsGood(slot[StatusItem])) continue;
        ++priced;
        double sum = 75;
        for (int i : {BlowerMotorItem, CurbItem, WeatherizingItem, ManifoldItem, HighPressureRegulatorItem,
                      HeatExchangerItem, BlowerItem, BurnerItem}) {
            EXPECT_GT(slot[static_cast<std::size_t>(i)].toDouble(), 0) << slot[ModelItem].toText() << " item " << i;
            sum += slot[static_cast<std::size_t>(i)].toDouble();
        }
        EXPECT_EQ(slot[ListPriceItem].toDouble(), sum) << slot[ModelItem].toText();
        EXPECT_GT(slot[TotalWeightItem].toDouble(), slot[BlowerWeightItem].toDouble());
        EXPECT_TRUE(slot[GasTrainSizeItem].isText());
    }
    EXPECT_EQ(priced, 2); // Oskel-35 and Oskel-45
}

// A manifold row of the book without a gas-train size has no regulator row to price: the regulator is
// consult-factory on every candidate, never free, and counts nothing in the list price.
TEST_F(IDPriceBook, ARegulatorWhoseManifoldRowHasNoGasTrainSizeIsConsultFactory) {
    for (const char* size : {"''", "NULL"}) {
        test::TestProgram fresh;
        Program& q = fresh.p();
        {
            auto db = Database::Open(q.dataFolder() / "Tolvern.db", false);
            const std::string sql = std::string("UPDATE ManifoldGas SET GTSIZE = ") + size;
            ASSERT_EQ(sqlite3_exec(db->handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        EnterRegulatedJob(fresh);
        fresh.show(36);
        ASSERT_EQ(q.ScreenNo, 36) << ::testing::PrintToString(fresh.takeMessages());
        int priced = 0;
        for (int s = 1; s <= 10; ++s) {
            const ModelSlot& slot = q.ModelData[static_cast<std::size_t>(s)];
            if (!IsGood(slot[StatusItem])) continue;
            ++priced;
            EXPECT_EQ(slot[HighPressureRegulatorItem].toDouble(), ConsultFactory) << size << " " << s;
            EXPECT_GT(slot[ManifoldItem].toDouble(), 0) << size << " " << s;
        }
        EXPECT_GT(priced, 0) << size;
    }
}

struct Walk {
    const char* name;
    std::function<std::vector<std::vector<Step>>()> choices;
    bool rates = false;
};

// The supplies the Engineering screen offers, each with the motors it enables, with every disconnect and
// the adjustable drives.
std::vector<std::vector<Step>> Supplies() {
    const std::vector<std::pair<const char*, const char*>> supplies = {
        {"optVol2083", "optMtrODPHigh"},  {"optVol2083", "optMtrTEFCHigh"}, {"optVol2303", "optMtrODPHigh"},
        {"optVol2303", "optMtrTEFCHigh"}, {"optVol4603", "optMtrODPHigh"},  {"optVol4603", "optMtrTEFCHigh"},
        {"optVol5753", "optMtrTEFCHigh"}, {"optVol2081", "optMtrODPStd"},   {"optVol2081", "optMtrTEFCStd"},
        {"optVol2301", "optMtrODPStd"},   {"optVol2301", "optMtrTEFCStd"},
    };
    std::vector<std::vector<Step>> choices;
    for (const auto& [voltage, motor] : supplies)
        for (const char* disconnect : {"optDisconnectMount", "optDisconnectSL"})
            choices.push_back({Eng(voltage), Eng(motor), Eng(disconnect), Eng("optAdjDrYes")});
    return choices;
}

// Every fuel with every burner type it allows, on both kinds of supply.
std::vector<std::vector<Step>> Burners() {
    std::vector<std::vector<Step>> choices;
    for (const std::vector<const char*>& buttons : test::BurnerChoices("optInletHighReg")) {
        std::vector<Step> steps;
        for (const char* b : buttons)
            steps.push_back(Eng(b));
        choices.push_back(steps);
    }
    return choices;
}

std::vector<std::vector<Step>> HousingOptions() {
    std::vector<std::vector<Step>> choices = {
        {Housing("optUnitCurb"), Housing("optUnitCurbFull"), Housing("optUnitCurbShpHed")},
        {Housing("optUnitCurb"), Housing("optUnitCurb24"), Housing("optUnitCurbFull")},
        {Housing("optCurbByOthers"), Housing("optCurbBOFull")},
        {Housing("optInsulationAll"), Housing("optPlatformAll"), Housing("optLubeLines"), Housing("optRoofPitched"),
         Housing("optCoilHousing"), Eng("optLocateOut")},
        {Housing("optInsulationBBOnly"), Housing("optPlatformBBOnly"), Housing("optVerticalMount")},
        {Housing("optPlatformVertical")},
    };
    for (const char* isolation : {"optHangNeo", "optHangSpring", "optPadNeo", "optPadSpring", "optPadWaffle"})
        choices.push_back({Housing(isolation), Air("optFiltPerm"), Air("optMixBoxYes"), Housing("optCoilHousing")});
    return choices;
}

std::vector<std::vector<Step>> AirflowOptions() {
    std::vector<std::vector<Step>> choices = {
        {Air("optHoodBird"), Air("optInlet"), Air("optDisDampMtr"), Air("optHeatSS"), Air("optDisLouvDouble"),
         Air("optMixBoxYes")},
        {Air("optInletLow"), Air("optDisDampLow"), Air("optDisLouv3way"), Air("optMixingBoxLowLeak")},
        {Air("optDisLouv4way")},
        {Air("optFiltPerm"), Air("chkFilterExtraPerm")},
        {Air("optFiltPleat"), Air("chkFilterExtraPleated")},
        {Air("optFiltPoly"), Air("chkFilterExtraPoly")},
    };
    // A high-efficiency section at each edge of its sizes, with its oversize hood and damper.
    for (const char* airflow :
         {"3300", "3301", "5550", "6000", "10000", "12000", "16000", "20000", "22000", "29000", "37500", "51000"})
        for (const char* filter : {"optFilterBag60", "optFilterBag90", "optFilterCartridge"})
            choices.push_back({Eng("txtCFM", airflow), Air(filter), Air("optHoodBird"), Air("optInlet")});
    return choices;
}

std::vector<std::vector<Step>> Controls() {
    std::vector<std::vector<Step>> choices;
    for (const char* burner : {"optBurnOnOff", "optBurnHighLow", "optBurnFull31"})
        for (const char* panel : {"optRP81bo", "optRP81SL", "optRP85RS", "optRP85mod"})
            choices.push_back({Eng(burner), Ctl(panel, 1)});
    std::vector<Step> yes;
    for (const char* c : {"optYesExhaustFan1B", "optYesBurnTherm"})
        yes.push_back(Ctl(c, 2));
    for (const char* c : test::IDYesButtonRun)
        yes.push_back(Ctl(c, 2));
    for (const char* c : {"optYesPhotoSL", "optYesPhotoMtd"})
        yes.push_back(Ctl(c, 2));
    for (const char* setback : {"optSetbackSwitch", "optSetbackSkip", "optSetback7day"}) {
        std::vector<Step> steps = yes;
        steps.push_back(Ctl(setback, 2));
        choices.push_back(steps);
    }
    return choices;
}

const Walk Walks[] = {
    {"SuppliesMotorsAndDisconnects", Supplies},
    {"BurnersAndGasTrainsInEveryBand", Burners, true},
    {"HousingOptions", HousingOptions},
    {"AirflowOptionsAndFilterSections", AirflowOptions},
    {"ControlOptions", Controls},
};

class IDPriceBookWalk : public IDPriceBook, public ::testing::WithParamInterface<Walk> {};

TEST_P(IDPriceBookWalk, EveryLookupFindsItsRow) {
    std::vector<std::string> found;
    for (const std::vector<Step>& choice : GetParam().choices()) {
        const auto more = misses(choice, GetParam().rates);
        found.insert(found.end(), more.begin(), more.end());
    }
    test::ExpectNoMisses(found);
}

INSTANTIATE_TEST_SUITE_P(ShippedBook, IDPriceBookWalk, ::testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
