// The option prices of a direct-fired candidate: regulator, airflow, exhaust and starter, housing and
// control options, and its weights, each with the screens set as a user sets them.
#include "modDFPriceFixture.h"

#include <tuple>
#include <vector>

namespace tolvern {
namespace {

using namespace df;

class DFOptionPrices : public test::DFPricingTest {
protected:
    DFOptionPrices() {
        type("frmDFEngineering", "txtCFM", "6000");
        candidate(1, "Lumo-10"); // 5 HP at 0.25 in. W.C.
    }
};

TEST_F(DFOptionPrices, NothingChosenPricesOnlyTheDefaults) {
    price();
    EXPECT_EQ(value(1, RemoteItem), 100); // the basic remote
    for (int i : {11,  15,  16,  26,  43,  44,  46,  47,  52,  54,  55,  56,  57,  175, 176, 177, 178, 179, 180, 181,
                  182, 281, 282, 338, 339, 340, 341, 342, 373, 399, 400, 401, 402, 403, 404, 405, 406, 409, 410, 411})
        EXPECT_EQ(item(1, i), Variant(0)) << i;
}

TEST_F(DFOptionPrices, AirflowAndHousingOptionsPriceTheirCodes) {
    struct Case {
        const char* form;
        const char* control;
        int item;
        double price;
    };
    const Case cases[] = {
        {"frmAirflow", "optFiltPerm", FilterSectionItem, 750},
        {"frmAirflow", "optFiltDisposable", FilterSectionItem, 550},
        {"frmAirflow", "optHoodWashable", InletHoodItem, 880},
        {"frmAirflow", "optHoodWOF", InletHoodItem, 640},
        {"frmAirflow", "optHoodNoFilters", InletHoodItem, 640},
        {"frmAirflow", "optHoodMoistureLimiter", InletHoodItem, 1400},
        {"frmAirflow", "optInlet", InletDamperItem, 700},
        {"frmAirflow", "optDisDampMtr", DischargeDamperItem, 600},
        {"frmAirflow", "optHead3Way", DischargeHeadItem, 1000},
        {"frmAirflow", "optHeadSplashPlate", DischargeHeadItem, 500},
        {"frmHousing", "optCurb", CurbItem, 1200},
        {"frmHousing", "optInsulation", InsulationItem, 900},
        {"frmHousing", "optDoubleWall", DoubleWallItem, 2000},
        {"frmHousing", "optLubeLines", GreaseLinesItem, 300},
        {"frmHousing", "optSFrame", SuspensionFrameItem, 1400},
        {"frmHousing", "optVertMountingStand", StandItem, 1300},
        {"frmHousing", "opt53Stand", StandItem, 1500},
        {"frmHousing", "optLegs46", StandItem, 780},
        {"frmHousing", "optServPlat", ServicePlatformItem, ConsultFactory},
        {"frmDFEngineering", "optInletHighReg", HighPressureRegulatorItem, 560},
    };
    for (const Case& c : cases) {
        click(c.form, c.control);
        price();
        EXPECT_EQ(value(1, c.item), c.price) << c.control;
    }
}

// The inlet damper's code follows the model and its configuration; the regulator of a Lumo-30 its output.
TEST_F(DFOptionPrices, InletDamperAndRegulatorDependOnTheUnit) {
    click("frmAirflow", "optInlet");
    click("frmDFEngineering", "optInletHighReg");
    struct Case {
        const char* model;
        const char* configuration;
        const char* airflow;
        double damper, regulator;
    };
    const Case cases[] = {
        {"Lumo-40", "optVAV", "37,000", 760, ConsultFactory},
        {"Lumo-40", "optFR", "37,000", 930, ConsultFactory},
        {"Lumo-20", "optVAV", "12,000", 840, 600},
        {"Lumo-20", "optMUA", "12,000", 620, 600},
        {"Lumo-10", "optVAV", "6,000", 700, 560},
    };
    for (const Case& c : cases) {
        click("frmDFEngineering", c.configuration);
        type("frmDFEngineering", "txtCFM", c.airflow);
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, InletDamperItem), c.damper) << c.model << " " << c.configuration;
        EXPECT_EQ(value(1, HighPressureRegulatorItem), c.regulator) << c.model << " " << c.configuration;
    }
    // 25,000 CFM at a rise of 100 is 2,700,000 BTUH; at 120, 3,240,000.
    candidate(1, "Lumo-30");
    type("frmDFEngineering", "txtCFM", "25,000");
    type("frmDFEngineering", "txtTempRise", "100");
    price();
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 720);
    type("frmDFEngineering", "txtTempRise", "120");
    price();
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 1180);
    // Exactly 3,000 MBH is the smaller regulator's; 24 BTUH more, the larger one's.
    for (const auto& [cfm, rise, regulator] : std::vector<std::tuple<const char*, const char*, double>>{
             {"25,000", "111.111111", 720}, {"27,778", "100", 1180}}) {
        type("frmDFEngineering", "txtCFM", cfm);
        type("frmDFEngineering", "txtTempRise", rise);
        price();
        EXPECT_EQ(value(1, HighPressureRegulatorItem), regulator)
            << p.form("frmDFEngineering").label("lblBTUH").caption();
    }
    EXPECT_EQ(p.form("frmDFEngineering").label("lblBTUH").caption(), "3,000,024");
}

// The exhaust drive powered by the unit prices its kit unless the exhaust motor is the unit's size or more.
TEST_F(DFOptionPrices, ExhaustDrivesAndStartersPriceByHorsepowerAndSupply) {
    struct Case {
        const char* voltage;
        const char* exhaust;
        double kit, byUnit;
    };
    const Case cases[] = {
        {"optVol4603", "3", 1000, 1340},
        {"optVol4603", "7.5", 0, 1700},
        {"optVol5753", "3", 1100, 0},
        {"optVol4603", "7.5 hp", ConsultFactory, ConsultFactory},
    };
    click("frmAirflow", "chkVFDExUnit");
    for (const Case& c : cases) {
        click("frmDFEngineering", c.voltage);
        choose("frmAirflow", "cboVFDExHP", c.exhaust);
        price();
        EXPECT_EQ(value(1, ExhaustVFDItem), c.kit) << c.voltage << " " << c.exhaust;
        EXPECT_EQ(value(1, ExhaustVFDByUnitItem), c.byUnit) << c.voltage << " " << c.exhaust;
    }

    click("frmDFEngineering", "optVol4603");
    click("frmAirflow", "chkVFDExhaust"); // clears the other box
    choose("frmAirflow", "cboVFDhp", "05");
    click("frmAirflow", "chkVFDUnit");
    click("frmAirflow", "chkSAuxMotorStart");
    choose("frmAirflow", "cboSAuxMotorHP", "2");
    price();
    EXPECT_EQ(value(1, ExhaustVFDItem), 1200);
    EXPECT_EQ(value(1, ExhaustVFDByUnitItem), 0);
    EXPECT_EQ(value(1, UnitVFDItem), 1400);
    EXPECT_EQ(value(1, SingleStarterItem), 470);
    click("frmAirflow", "chkDAuxMotorStart");
    choose("frmAirflow", "cboDAuxMotorHP", "2");
    price();
    EXPECT_EQ(value(1, SingleStarterItem), 0);
    EXPECT_EQ(value(1, DualStarterItem), 850);
}

TEST_F(DFOptionPrices, RemoteAndControlOptions) {
    // The largest models carry their BMS package in the unit; other remotes cost the same on every model.
    struct Case {
        const char* model;
        const char* airflow;
        const char* remote;
        double price;
    };
    const Case cases[] = {
        {"Lumo-40", "37,000", "optBMSReady", 0},
        {"Lumo-10", "6000", "optBMSReady", 1580},
        {"Lumo-40", "37,000", "optBMSAMVAV", 0},
        {"Lumo-40", "37,000", "optDeluxeRemote", 1240},
    };
    for (const Case& c : cases) {
        click("frmControls", c.remote);
        type("frmDFEngineering", "txtCFM", c.airflow);
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, RemoteItem), c.price) << c.model << " " << c.remote;
    }
    controlsTab(2);
    click("frmControls", "optQORTRemote");
    click("frmControls", "chkBurnerLLT");
    controlsTab(3);
    for (const char* box :
         {"chkCDInterlock", "chkCMInterlock", "chkPotentCE", "chkPotentJB", "chkGFIWired", "chkSigCond420ma"})
        click("frmControls", box);
    type("frmControls", "txtAuxiliaryRelay", "3");
    p.CanMult = 0.8;
    click("frmDFEngineering", "optSprayBooth");
    click("frmDFEngineering", "optCanada");
    click("frmConfiguration", "optUnitVTR");
    type("frmDFEngineering", "txtCFM", "6000");
    candidate(1, "Lumo-10");
    price();
    EXPECT_EQ(value(1, RemoteItem), 3300);            // 2640 / 0.8
    EXPECT_EQ(value(1, BurnerLockoutLightItem), 119); // 95 / 0.8 = 118.75
    EXPECT_EQ(value(1, AuxiliaryRelayItem), 38);      // 3 x 10 / 0.8 = 37.5, rounded once
    EXPECT_EQ(value(1, COInterlockItem), 588);        // 470 / 0.8 = 587.5
    EXPECT_EQ(value(1, PotentiometerItem), 300);      // the last box checked clears its partner: 240 / 0.8
    EXPECT_EQ(value(1, GFIItem), 238);                // 190 / 0.8 = 237.5
    EXPECT_EQ(value(1, SignalConditionerItem), 412);  // 330 / 0.8 = 412.5
    EXPECT_EQ(value(1, CanadianItem), 562);           // 450 / 0.8 = 562.5
    EXPECT_EQ(value(1, TopDischargeItem), 475);
    // The book has no carbon dioxide interlock for a spray booth: consult factory, never free.
    EXPECT_EQ(value(1, CO2InterlockItem), ConsultFactory);
    // A make-up air unit never carries the Canadian price; an AM unit takes the AM interlock.
    click("frmDFEngineering", "optMUA");
    price();
    EXPECT_EQ(item(1, CanadianItem), Variant(0));
    click("frmDFEngineering", "optVAV"); // nor a VAV unit
    price();
    EXPECT_EQ(item(1, CanadianItem), Variant(0));
    click("frmDFEngineering", "optMUA");
    price();
    EXPECT_EQ(value(1, CO2InterlockItem), 575); // 460 / 0.8
    click("frmDFEngineering", "optAM");
    price();
    EXPECT_EQ(value(1, CO2InterlockItem), 650); // 520 / 0.8
}

// Weights are read as the book holds them, whatever the office's divisor; the 53-inch stand weighs 130.
// The relay count is the digits the box shows: a point or a comma typed among them, or a zero in front of
// them, goes nowhere, so the relays priced are the relays shown, at 10 each.
TEST_F(DFOptionPrices, RelaysArePricedAsTheirBoxShowsThem) {
    controlsTab(3);
    candidate(1, "Lumo-10");
    for (const auto& [typed, shown, relayPrice] : {std::tuple{"3", "3", 30},
                                                   {"2.5", "25", 250},
                                                   {"1,2", "12", 120},
                                                   {"4a", "4", 40},
                                                   {"-2", "2", 20},
                                                   {"0.5", "5", 50},
                                                   {"05", "5", 50},
                                                   {"10", "10", 100}}) {
        type("frmControls", "txtAuxiliaryRelay", typed);
        EXPECT_EQ(p.form("frmControls").textBox("txtAuxiliaryRelay").text(), shown) << typed;
        price();
        EXPECT_EQ(value(1, AuxiliaryRelayItem), relayPrice) << typed;
    }
}

TEST_F(DFOptionPrices, WeightsFollowTheAirflowAndHousingOptions) {
    p.CanMult = 1.3;
    type("frmDFEngineering", "txtCFM", "12000");
    candidate(1, "Lumo-20");
    candidate(2, "Lumo-10");
    price();
    EXPECT_EQ(value(1, BaseWeightItem), 1680);
    for (int i : {FilterWeightItem, HoodWeightItem, InletDamperWeightItem, DischargeDamperWeightItem, StandWeightItem,
                  HeadWeightItem, SuspensionWeightItem})
        EXPECT_EQ(item(1, i), Variant(0)) << i;
    for (const char* control :
         {"optFiltDisposable", "optHoodMoistureLimiter", "optInlet", "optDisDampMtr", "optHead1Way"})
        click("frmAirflow", control);
    click("frmHousing", "optSFrame");
    click("frmHousing", "optLegs60");
    price();
    const double expected[][2] = {{FilterWeightItem, 202},         {HoodWeightItem, 168}, {InletDamperWeightItem, 84},
                                  {DischargeDamperWeightItem, 67}, {HeadWeightItem, 101}, {SuspensionWeightItem, 235},
                                  {StandWeightItem, 134}};
    for (const auto& [i, weight] : expected)
        EXPECT_EQ(value(1, static_cast<int>(i)), weight) << i;
    click("frmHousing", "opt53Stand");
    price();
    EXPECT_EQ(value(1, StandWeightItem), 130);
    EXPECT_EQ(value(2, StandWeightItem), 130);
}

} // namespace
} // namespace tolvern
