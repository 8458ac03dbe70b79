// The Vesk control option prices: the regulator by inlet pressure, the single options (by quantity where
// the screen asks one), the options that need a VEQ package, the control package by configuration and
// damper, and the HV damper adder by model and airflow.
#include "lines/vesk/VeskState.h"
#include "modVeskPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace vesk;

// Starts each test from a horizontal fan and burner cabinet at 12000 CFM with one candidate in
// slot 1. The tests change the screens, call price and read the slot back: value gives an item as
// a number, while item gives the Variant itself, which tells an empty item from a written 0.
class VeskControlPricing : public test::VeskPricingTest {
protected:
    VeskControlPricing() {
        click("frmVeskConfiguration", "optHor");
        click("frmVeskConfiguration", "optFanBurner");
        airflow("12000");
        candidate(1, "Vesk-36-NP1");
    }
};

TEST_F(VeskControlPricing, TheRegulatorFollowsTheInletPressure) {
    struct Case {
        const char* unit;
        const char* pressure;
        double price;
    };
    // The price steps up at 10 and again at 25 PSI. The water-column cases fit 28 to the PSI: 279
    // stays just under 10 PSI (280) and costs 51, 699 just under 25 PSI (700) and costs 101, and
    // 700 costs 251, the same as 25 PSI.
    const Case cases[] = {{"optInletPSI", "9", 51},   {"optInletPSI", "10", 101}, {"optInletWC", "699", 101},
                          {"optInletWC", "700", 251}, {"optInletPSI", "25", 251}, {"optInletPSI", "26", 251},
                          {"optInletWC", "279", 51}};
    click("frmVeskEngineering", "optInletHighReg");
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.unit);
        type("frmVeskEngineering", "txtInletGas", c.pressure);
        price();
        EXPECT_EQ(value(1, HighPressureRegulatorItem), c.price) << c.unit << " " << c.pressure;
    }
    // Without a burner section the item is written as 0, not left alone, so the 51 from the last
    // case does not survive.
    click("frmVeskConfiguration", "optFanOnly");
    price();
    EXPECT_EQ(item(1, HighPressureRegulatorItem), Variant(0));
    click("frmVeskConfiguration", "optBurnerOnly");
    click("frmVeskEngineering", "optInletHighRegOther");
    // Emptied first because the fan-only run has just written a 0 here. With optInletHighRegOther
    // the pricing leaves the item untouched, and only an empty start can show that.
    p.ModelData[1][HighPressureRegulatorItem] = Variant();
    price();
    EXPECT_TRUE(item(1, HighPressureRegulatorItem).isEmpty());
}

TEST_F(VeskControlPricing, SingleOptionsPriceTheirCodeEachIntoItsItem) {
    struct Case {
        const char* form;
        const char* control;
        int item;
        double price;
    };
    const Case cases[] = {
        {"frmVeskEngineering", "chkPowerMonitor", 369, 385},
        {"frmVeskControls", "chkPrepurgeTimer", 30, 145},
        {"frmVeskControls", "chkAccessDoorInterlock", 294, 190},
        {"frmVeskControls", "chkBurnerAlarmHorn", 32, 165},
        {"frmVeskControls", "chkCircuitLights", 295, 240},
        {"frmVeskControls", "chkCODetectionFM", 336, 1150},
        {"frmVeskControls", "chkCO2", 68, 980},
        {"frmVeskControls", "chkHeaterKit", 299, 310},
        {"frmVeskControls", "chkDCRelay", 302, 120},
        {"frmVeskControls", "chkGreaseFittings", 303, 260},
        {"frmVeskControls", "chkFilterStatus", 304, 330},
        {"frmVeskControls", "chkRM7800", 305, 890},
        {"frmVeskControls", "chkChangeoverSwitch", 310, 420},
        {"frmVeskControls", "chkFlameRelayReset", 40, 175},
        {"frmVeskControls", "chkSignalConditioner", 341, 290},
        {"frmVeskControls", "chkSubmittals", 317, 350},
        {"frmVeskControls", "chkEnergyAlert", 330, 690},
        {"frmVeskControls", "chkHumidControl", 331, 1450},
        {"frmVeskControls", "chkContact", 332, 240},
        {"frmVeskControls", "chkInterface", 333, 320},
        {"frmVeskControls", "chkHardware", 327, 2400},
        {"frmVeskControls", "chkSoftware", 329, 1900},
        {"frmVeskControls", "chkRSSys", 388, 780},
    };
    // All options are checked before a single pricing run, so one that wrote into another's item
    // would show up as a wrong price there.
    for (const Case& c : cases)
        click(c.form, c.control);
    price();
    for (const Case& c : cases) {
        EXPECT_EQ(value(1, c.item), c.price) << c.control;
        EXPECT_EQ(item(1, ListPriceItem), Variant()) << "the totals are not the pricing's";
    }
}

// The same code priced into separate items; of the two outlets, the first checked; quantities multiply
// the book price before it is divided and rounded once.
TEST_F(VeskControlPricing, SharedCodesOutletsAndQuantities) {
    // The EM detection costs the same 1150 as the FM detection in the table above, but goes into
    // item 337 and not 336.
    click("frmVeskControls", "chkCODetectionEM");
    click("frmVeskControls", "chk120VDuplexBT");
    price();
    EXPECT_EQ(value(1, 337), 1150);
    EXPECT_EQ(value(1, 293), 265);
    // Clicked after the other outlet, yet its 210 replaces the 265: the order in which the pricing
    // asks decides, not the order of the clicks.
    click("frmVeskControls", "chk120VDuplexBO");
    price();
    EXPECT_EQ(value(1, 293), 210);

    struct Case {
        const char* quantity;
        double price; // -1: not written
    };
    // One piece costs 150, so two cost 300. An empty box and a 0 both mean that the option was not
    // ordered.
    const Case cases[] = {{"2", 300}, {"1", 150}, {"", -1}, {"0", -1}};
    for (const Case& c : cases) {
        for (const char* box : {"txtControlModule", "txtControlRelay", "txtInterlockMod", "txtInterlockRelay"}) {
            click("frmVeskControls", box);
            type("frmVeskControls", box, c.quantity);
        }
        // The marker stands in for an unwritten item. It is set again for each case, as the price
        // of the case before would otherwise still be there.
        for (int i : {300, 301, 306, 307})
            p.ModelData[1][static_cast<std::size_t>(i)] = -1;
        price();
        for (int i : {300, 301, 306, 307})
            EXPECT_EQ(value(1, i), c.price) << i << " " << c.quantity;
    }
    // From here prices are halved. A half goes to the even neighbour: 67.5 becomes 68 here, while
    // the airflow test has 62.5 become 62.
    p.CanMult = 2;
    type("frmVeskControls", "txtLight", "1");         // 135 / 2 = 67.5 gives 68
    type("frmVeskControls", "txtServiceManual", "1"); // 60 / 2 = 30
    type("frmVeskControls", "txtServiceManualExp", "1");
    type("frmVeskControls", "txtSmokeFact", "1");
    // Two pieces at a divisor of 2 cancel out, so the item shows the book price of one, 540.
    type("frmVeskControls", "txtSmokeSL", "2");
    price();
    EXPECT_EQ(value(1, 308), 68);
    EXPECT_EQ(value(1, 312), 30);
    EXPECT_EQ(value(1, 313), 70);
    EXPECT_EQ(value(1, 315), 360);
    EXPECT_EQ(value(1, 316), 540);
}

// The network hardware and software need VEQ II; the remote stations take VEQ II's or VEQ IV's code. A
// check box the package no longer takes prices nothing, though the screen left it checked.
TEST_F(VeskControlPricing, OptionsThatNeedAVEQPackage) {
    // No package is clicked first: the test relies on the starting selection being VEQ II, without
    // which the hardware would not price.
    click("frmVeskControls", "chkHardware");
    click("frmVeskControls", "chkRS1");
    price();
    EXPECT_EQ(value(1, 327), 2400);
    EXPECT_EQ(value(1, 387), 780);
    // VEQ IV keeps the remote station checked.
    click("frmVeskControls", "optVEQIV");
    t.takeMessages();
    // Has to hold for the 860 below to mean anything; had the box been cleared, there would be no
    // remote station to price.
    ASSERT_EQ(p.form("frmVeskControls").check("chkRS1").value(), 1);
    click("frmVeskControls", "chkLONWorks");
    // A fresh slot, because slot 1 still holds the hardware price of 2400 from the run under VEQ
    // II and could not show that the item stays empty.
    candidate(2, "Vesk-36-NP1");
    // The network hardware is refused beside VEQ IV: its box clears itself, and so nothing prices it.
    p.userAction([&] { p.form("frmVeskControls").check("chkHardware").setValue(1); });
    t.takeMessages();
    ASSERT_EQ(p.form("frmVeskControls").check("chkHardware").value(), 0);
    price();
    EXPECT_TRUE(item(2, 327).isEmpty());
    // The same remote station cost 780 under VEQ II, so this shows the switch to the other
    // package's code.
    EXPECT_EQ(value(2, 387), 860);
    EXPECT_EQ(value(2, 326), 1150);
    click("frmVeskControls", "chkRSSys");
    price();
    EXPECT_EQ(value(2, 388), 860);
    // With no VEQ package the remote stations price nothing.
    click("frmVeskControls", "optBR");
    t.takeMessages();
    // Set by value, so the case does not depend on whether the change of package left the box
    // checked.
    p.userAction([&] { p.form("frmVeskControls").check("chkRS1").setValue(1); });
    candidate(3, "Vesk-36-NP1");
    price();
    EXPECT_TRUE(item(3, 387).isEmpty());
}

TEST_F(VeskControlPricing, TheControlPackageByConfigurationAndDamper) {
    struct Case {
        const char* package;
        const char* configuration;
        const char* damper;
        double price;
    };
    // The price depends on the configuration as well as the package: under VEQ II the MUA and FR
    // cabinets cost 4200 and the AM 5100. The damper counts too: under VEQ IV a motorized one
    // raises the MUA cabinet from 4800 to 5350.
    const Case cases[] = {
        {"optVEQII", "optMUA", "optDamperNo", 4200},    {"optVEQII", "optFR", "optDamperNo", 4200},
        {"optVEQII", "optAM", "optDamperNo", 5100},     {"optVEQIV", "optMUA", "optDamperMot", 5350},
        {"optVEQIV", "optMUA", "optDamperNo", 4800},    {"optVEQIV", "optVAV", "optDamperNo", 5900},
        {"optDDCReady", "optMUA", "optDamperNo", 2500}, {"optDDCReady", "optVAV", "optDamperNo", 2900},
        {"optBR", "optMUA", "optDamperNo", 450},        {"optSDC", "optMUA", "optDamperNo", 1250},
        {"optSRC", "optAM", "optDamperNo", 1380},       {"optDRC", "optVAV", "optDamperNo", 1790},
    };
    for (const Case& c : cases) {
        // Each case sets all three choices, since the screens keep those of the case before; a
        // motorized damper left standing would change the next price.
        click("frmVeskEngineering", c.configuration);
        click("frmVeskAirflow", c.damper);
        click("frmVeskControls", c.package);
        t.takeMessages();
        price();
        // All packages share item 371, so each run overwrites the price of the previous one.
        EXPECT_EQ(value(1, 371), c.price) << c.package << " " << c.configuration << " " << c.damper;
    }
}

TEST_F(VeskControlPricing, EvaporativeCoolerControls) {
    const std::pair<const char*, double> packages[] = {{"optCP1", 1600}, {"optCP2", 2350}, {"optCP3", 3100}};
    for (const auto& [package, price] : packages) {
        click("frmVeskControls", package);
        // The loop's own price hides the fixture's method of that name, so the call needs this.
        this->price();
        EXPECT_EQ(value(1, 370), price) << package;
    }
    for (const char* box : {"chkViewPort", "chkMarineLight", "chkHumidistat", "chkRoomStat"})
        click("frmVeskControls", box);
    type("frmVeskControls", "txtContactClosure", "3");
    price();
    EXPECT_EQ(value(1, 319), 140);
    EXPECT_EQ(value(1, 320), 210);
    EXPECT_EQ(value(1, 321), 260);
    EXPECT_EQ(value(1, 322), 260);
}

TEST_F(VeskControlPricing, TheHVDamperAdderAboveTheModelsThreshold) {
    struct Case {
        const char* configuration;
        const char* cfm;
        double vesk24, vesk36;
        bool added;
    };
    // The Vesk-24 takes the adder above 9000 CFM: nothing at 9000, 924 at 9001. The Vesk-36 has
    // none at 15000 but 936 at 20001. An MUA cabinet gets none even at 15000. The "12,000" must be
    // read as twelve thousand; cut off at the comma it would fall below the threshold.
    const Case cases[] = {
        {"optMUA", "15000", 0, 0, false},  {"optFR", "9000", 0, 0, false},   {"optFR", "9001", 924, 0, true},
        {"optFR", "12,000", 924, 0, true}, {"optAM", "15000", 924, 0, true}, {"optVAV", "20001", 924, 936, true},
    };
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.configuration);
        airflow(c.cfm);
        candidate(1, "Vesk-24-NP1");
        candidate(2, "Vesk-36-NP2");
        price();
        // Compared as Variants, so a candidate without the adder must hold a written 0 and not an
        // empty item.
        EXPECT_EQ(item(1, HVDamperItem), Variant(c.vesk24)) << c.configuration << " " << c.cfm;
        EXPECT_EQ(item(2, HVDamperItem), Variant(c.vesk36)) << c.configuration << " " << c.cfm;
        // One candidate with the adder is enough to set the flag: at 9001 CFM only the Vesk-24 has
        // it.
        EXPECT_EQ(p.lineState<VeskState>().VeskHVDamperAdded, c.added) << c.configuration << " " << c.cfm;
    }
    // The last case left the flag true. With no good candidate to price, the next run has to clear
    // it and not carry it over.
    p.ModelData[1][StatusItem] = "Bad";
    p.ModelData[2][StatusItem] = "Bad";
    price();
    EXPECT_FALSE(p.lineState<VeskState>().VeskHVDamperAdded);
}

} // namespace
} // namespace tolvern
