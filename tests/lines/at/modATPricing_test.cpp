// The air-turnover pricing on a fixture book whose prices tell their row: the price rule, the motor a
// filter section needs, one and two blower motors with their disconnect columns, the control codes, the
// housing options and extensions, the filter keys, the weight, the burner step on this line's screen and
// the slots the run leaves alone.
#include "modATPricingFixture.h"

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace at;

class ATPricing : public test::ATPricingTest {};

// The base unit by model and heat module, divided and rounded half to even; the markers stay as read, and a
// unit the book does not list is consult factory.
TEST_F(ATPricing, TheBasePriceIsTheBookPriceDividedAndRoundedHalfToEven) {
    struct Case {
        const char* model;
        const char* heatType;
        double canMult, base;
    };
    const Case cases[] = {
        {"Tarvo-136", "45-1.0", 1.25, 800},
        {"Tarvo-148", "75-3.0", 1, 1002},
        {"Tarvo-154", "100-5.0", 1, 1004},
        {"Tarvo-136", "45-1.0", 1, 1000},
        {"Tarvo-236", "45-2.0", 1.25, ConsultFactory},
        {"Tarvo-242", "75-2.0", 1, ConsultFactory},
        {"Tarvo-136", "75-2.0", 1, ConsultFactory},
    };
    for (const Case& c : cases) {
        candidate(1, c.model, c.heatType);
        p.CanMult = c.canMult;
        price();
        EXPECT_EQ(value(1, BasePriceItem), c.base) << c.model << " " << c.heatType << " / " << c.canMult;
    }
}

// One blower motor on the 100 sizes, two on the others: the motor row and the disconnect columns follow
// the count; the motor column follows the supply's phase and the enclosure.
TEST_F(ATPricing, OneAndTwoMotorsWithTheirDisconnectColumns) {
    struct Case {
        const char* model;
        const char* voltage;
        const char* motor;
        const char* disconnect;
        double motorPrice, disconnectPrice;
    };
    const Case cases[] = {
        {"Tarvo-148", "optVol4603", "optMtrODPHigh", "optDisconnectMount", 513, 5511},
        {"Tarvo-148", "optVol4603", "OptMtrTEFCHigh", "optDisconnectSL", 514, 5512},
        {"Tarvo-154", "optVol2083", "optMtrODPHigh", "optDisconnectSL", 513, 2512},
        {"Tarvo-248", "optVol4603", "optMtrODPHigh", "optDisconnectMount", 523, 5521},
        {"Tarvo-248", "optVol2303", "OptMtrTEFCHigh", "optDisconnectSL", 524, 4522},
        {"Tarvo-236", "optVol2081", "optMtrODPStd", "optDisconnectMount", 521, 1521},
        {"Tarvo-136", "optVol2301", "optMtrTEFCStd", "optDisconnectSL", 512, 3512},
        {"Tarvo-272", "optVol5753", "OptMtrTEFCHigh", "optDisconnectMount", 525, 6521},
        {"Tarvo-136", "optVol2083", "OptMtrTEFCHigh", "optDisconnectNo", 514, 0},
    };
    for (const Case& c : cases) {
        candidate(1, c.model, "45-1.0", 5.0);
        for (const char* b : {c.voltage, c.motor, c.disconnect})
            click(b);
        price();
        const std::string what = std::string(c.model) + " " + c.voltage + " " + c.motor + " " + c.disconnect;
        EXPECT_EQ(value(1, BlowerMotorItem), c.motorPrice) << what;
        EXPECT_EQ(value(1, DisconnectItem), c.disconnectPrice) << what;
    }
}

// At 575/3/60 the one TEFC premium motor is priced, whatever enclosure button a file may have left set.
TEST_F(ATPricing, At575VoltsTheTEFCPremiumColumnForEveryEnclosure) {
    candidate(1, "Tarvo-248", "100-5.0", 5.0);
    click("optVol5753");
    for (const char* motor : {"optMtrODPStd", "optMtrTEFCStd", "optMtrODPHigh", "OptMtrTEFCHigh"}) {
        p.userAction([&] { p.form("frmAT").option(motor).setValue(true); });
        price();
        EXPECT_EQ(value(1, BlowerMotorItem), 525) << motor;
    }
}

// With a filter section the unit takes the larger motor its base row names, and the motor and the
// disconnect are priced at it; a row without a readable one keeps the selection's motor.
TEST_F(ATPricing, AFilterSectionTakesTheLargerMotorOfTheBaseRow) {
    struct Case {
        const char* model;
        const char* heatType;
        const char* filter;
        double hp;
    };
    const Case cases[] = {
        {"Tarvo-136", "45-1.0", "optFilterNo", 1},       {"Tarvo-136", "45-1.0", "optFilterPleat2", 2},
        {"Tarvo-248", "100-5.0", "optFilterPoly3", 7.5}, {"Tarvo-154", "100-5.0", "optFilterPoly3", 1},
        {"Tarvo-254", "150-5.0", "optFilterPoly3", 1},   {"Tarvo-242", "75-2.0", "optFilterPoly3", 1},
    };
    click("optDisconnectMount");
    for (const Case& c : cases) {
        candidate(1, c.model, c.heatType, 1.0);
        click(c.filter);
        price();
        const std::string what = std::string(c.model) + " " + c.filter;
        EXPECT_EQ(value(1, MotorHPItem), c.hp) << what;
        const double count = std::string(c.model).starts_with("Tarvo-1") ? 1 : 2;
        EXPECT_EQ(value(1, BlowerMotorItem), c.hp * 100 + count * 10 + 3) << what;
        EXPECT_EQ(value(1, DisconnectItem), 5000 + c.hp * 100 + count * 10 + 1) << what;
    }
}

// A section whose sides no button chooses (nullptr: every filter button cleared) is priced as four sides of
// polyester.
TEST_F(ATPricing, FilterSectionsAreKeyedBySidesAndType) {
    const std::vector<std::pair<const char*, double>> filters = {
        {"optFilterPleat2", 201}, {"optFilterPleat3", 301}, {"optFilterPleat4", 401}, {"optFilterPoly2", 202},
        {"optFilterPoly3", 302},  {"optFilterPoly4", 402},  {"optFilterNo", 0},       {nullptr, 402},
    };
    for (const auto& [filter, expected] : filters) {
        candidate(1, "Tarvo-136");
        if (filter)
            click(filter);
        else
            for (const char* button : {"optFilterNo", "optFilterPleat2", "optFilterPleat3", "optFilterPleat4",
                                       "optFilterPoly2", "optFilterPoly3", "optFilterPoly4"})
                p.userAction([&] { p.form("frmAT").option(button).setValue(false); });
        price();
        EXPECT_EQ(value(1, FilterSectionItem), expected) << (filter ? filter : "no filter button");
    }
    // A model the filter table does not list for the sides chosen is consult factory.
    candidate(1, "Tarvo-248", "100-5.0");
    click("optFilterPleat2");
    price();
    EXPECT_EQ(value(1, FilterSectionItem), ConsultFactory);
}

// The 8.1 and 8.5 panels by the burner type; the setbacks one at a time; each yes option in its own item.
TEST_F(ATPricing, ControlOptionsByTheirCodes) {
    struct Panel {
        const char* burner;
        const char* panel;
        double price;
    };
    const Panel panels[] = {
        {"optBurnOnOff", "optRP81SL", 802},   {"optBurnHighLow", "optRP81SL", 803},
        {"optBurnFull31", "optRP81SL", 804},  {"optBurnOnOff", "optRP85RS", 805},
        {"optBurnHighLow", "optRP85RS", 806}, {"optBurnFull81", "optRP85RS", 807},
        {"optBurnHighLow", "optRP81bo", 801}, {"optBurnFull101", "optRP85mod", 808},
        {"optBurnOnOff", "optRPno", 0},
    };
    candidate(1, "Tarvo-136");
    for (const Panel& c : panels) {
        click(c.burner);
        click(c.panel);
        price();
        EXPECT_EQ(value(1, RemotePanelItem), c.price) << c.burner << " " << c.panel;
    }
    const std::vector<std::pair<const char*, double>> setbacks = {
        {"optSetbackSwitch", 900}, {"optSetbackSkip", 910}, {"optSetback7day", 920}, {"optSetbackNo", 0}};
    for (const auto& [setback, expected] : setbacks) {
        click(setback);
        price();
        EXPECT_EQ(value(1, NightSetbackItem), expected) << setback;
    }
    const std::vector<std::pair<const char*, int>> yes = {
        {"optYesExhaustFan1B", ExhaustInterlockItem},
        {"optYesRoomTherm", RoomThermostatItem},
        {"optYesUnitToggle", UnitToggleItem},
        {"optYesPostPurge", PostPurgeItem},
        {"optYesPrePurge", PrePurgeItem},
        {"optYesAlarm", AlarmItem},
        {"optYesUL", ULLabelItem},
        {"OptYesReceptacleBO", ReceptacleBOItem},
        {"OptYesReceptacleWU", ReceptacleWUItem},
        {"OptYesSmokeDetector", SmokeDetectorItem},
        {"OptYesCODetector", CODetectorItem},
        {"optYesCO2", CO2DetectorItem},
    };
    for (const auto& [button, i] : yes) {
        EXPECT_EQ(value(1, i), 0) << button;
        click(button);
    }
    // The interlock that starts the unit has no price.
    click("optYesExhaustFan1A");
    click("optYesExhaustFan1B");
    price();
    for (const auto& [button, i] : yes)
        EXPECT_EQ(value(1, i), 1000 + i) << button;
}

// The extensions are priced together, the book price times their number divided and rounded once; a
// marker in the book stays as read, a unit the book does not list is consult factory.
TEST_F(ATPricing, FieldExtensionsArePricedTogetherAndRoundedOnce) {
    struct Case {
        const char* model;
        const char* heatType;
        const char* quantity;
        double canMult, price;
    };
    const Case cases[] = {
        {"Tarvo-136", "45-1.0", "2", 1, 501},    {"Tarvo-136", "45-1.0", "3", 1, 752},
        {"Tarvo-136", "45-1.0", "2", 1.25, 401}, {"Tarvo-248", "100-5.0", "99", 1, 99000},
        {"Tarvo-136", "45-1.0", "0", 1, 0},      {"Tarvo-136", "45-1.0", "", 1, 0},
        {"Tarvo-136", "45-1.0", "07", 1, 1754},  {"Tarvo-148", "75-3.0", "2", 1, ConsultFactory},
        {"Tarvo-154", "100-5.0", "2", 1, 0},     {"Tarvo-242", "75-2.0", "2", 1, ConsultFactory},
        {"Tarvo-136", "45-1.0", "1", 1, 250},    {"Tarvo-136", "45-1.0", "1", 1.25, 200},
    };
    for (const Case& c : cases) {
        candidate(1, c.model, c.heatType);
        p.CanMult = c.canMult;
        type("txtFieldQty", c.quantity);
        price();
        EXPECT_EQ(value(1, FieldExtensionsItem), c.price) << c.model << " x '" << c.quantity << "' / " << c.canMult;
    }
}

TEST_F(ATPricing, HousingOptionsAndTheBaseWeight) {
    candidate(1, "Tarvo-248", "100-5.0");
    candidate(2, "Tarvo-242", "75-2.0");
    click("optPadNeo");
    click("optHeatSS");
    price();
    EXPECT_EQ(value(1, VibrationIsolationItem), 1480);
    EXPECT_EQ(value(1, SSSecondaryItem), 1760);
    EXPECT_EQ(value(1, BaseWeightItem), 2720);
    EXPECT_EQ(value(1, SecondWeightItem), 0);
    // A unit the book does not list has consult-factory options and no weight.
    EXPECT_EQ(value(2, VibrationIsolationItem), ConsultFactory);
    EXPECT_EQ(value(2, SSSecondaryItem), ConsultFactory);
    EXPECT_EQ(value(2, BaseWeightItem), 0);

    click("optPadSpring");
    click("optHeatCRS");
    price();
    EXPECT_EQ(value(1, VibrationIsolationItem), 1490);
    EXPECT_EQ(value(1, SSSecondaryItem), 0);
    click("optExtVibeIsolationNo");
    price();
    EXPECT_EQ(value(1, VibrationIsolationItem), 0);
}

// The burner step reads this line's screen: its bands, its 575-volt burners, its gas train and its
// regulator. The On/Off burner with an XL gas train: 1000 x the band's place + 1.
TEST_F(ATPricing, TheBurnerAndGasTrainFromThisLinesScreen) {
    struct Band {
        const char* fuel;
        double gasCFH, oilGPH;
        int item;
        double price;
    };
    const Band bands[] = {
        {"optGasNat", 700, 5, BurnerItem, 1001},
        {"optGasNat", 700.5, 5, BurnerItem, 2001},
        {"optGasNat", 150, 5, BurnerItem, 1001},
        {"optGasNat", 6000, 5, BurnerItem, 10001},
        {"optGasNat", 400, 5, ManifoldItem, 1001},
        {"optGasNat", 400.001, 5, ManifoldItem, 2001},
        {"optGasNat", 5000, 5, ManifoldItem, 8001},
        {"optGasNat", 6000, 5, ManifoldItem, 9001},
        {"optGasLP", 650, 5, ManifoldItem, 3001},
        {"optGasLP", 650.5, 5, ManifoldItem, 4001},
        {"optGasLP", 150, 5, ManifoldItem, 1001},
        {"optGasLP", 6000, 5, ManifoldItem, 9001},
        {"optGasOil", 625, 4, BurnerItem, 1001},
        {"optGasOil", 625.5, 4, BurnerItem, 2001},
        {"optGasOil", 6000, 4, BurnerItem, 7001},
        {"optGasOil", 625, 4, ManifoldItem, 1001},
        {"optGasOil", 625, 5, ManifoldItem, 2001},
        {"optGasOil", 625, 22, ManifoldItem, 6001},
        {"optGasOil", 625, 23, ManifoldItem, 7001},
        {"optGasNatOil", 980, 7, BurnerItem, 1001},
        {"optGasNatOil", 981, 7, BurnerItem, 2001},
        {"optGasNatOil", 6000, 7, BurnerItem, 9001},
        {"optGasNatOil", 980, 7, ComboOilManifoldItem, 1001},
        {"optGasNatOil", 980, 8, ComboOilManifoldItem, 2001},
        {"optGasNatOil", 980, 37, ComboOilManifoldItem, 8001},
        {"optGasNatOil", 980, 38, ComboOilManifoldItem, 9001},
        {"optGasNatOil", 1000, 7, ManifoldItem, 3001},
        {"optGasLPOil", 1000, 7, ManifoldItem, 5001},
    };
    candidate(1, "Tarvo-136");
    click("optGasTrainIRI");
    for (const Band& b : bands) {
        click(b.fuel);
        click("optBurnOnOff");
        p.setHeating({.GasCFH = b.gasCFH, .OilGPH = b.oilGPH});
        price();
        EXPECT_EQ(value(1, b.item), b.price)
            << b.fuel << " " << b.gasCFH << " MBH " << b.oilGPH << " GPH item " << b.item;
    }

    // Only the burners are listed apart at 575/3/60; the FM gas train is the manifold's own key.
    candidate(1, "Tarvo-136");
    p.setHeating({.GasCFH = 1000, .OilGPH = 7});
    click("optGasNat");
    click("optVol5753");
    click("optBurnFull81");
    click("optGasTrainFM");
    click("optinletHighReg");
    price();
    EXPECT_EQ(value(1, BurnerItem), 2104);
    EXPECT_EQ(value(1, ManifoldItem), 3104);
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant("GT3"));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 53);
    EXPECT_TRUE(item(1, ComboOilManifoldItem).isEmpty());
}

// Only "GOOD" slots among 1 to 10 are priced; the others end with items 9 to 350 at 0 and nothing else
// written, and slots 11 to 20 are not touched.
TEST_F(ATPricing, OnlyGoodSlotsOfTheTenColumnsArePriced) {
    candidate(1, "Tarvo-136");
    candidate(2, "Tarvo-248", "100-5.0");
    p.ModelData[2][StatusItem] = "BAD BTUH";
    candidate(11, "Tarvo-136");
    for (int s : {2, 3, 11})
        for (int i : {9, 10, 150, 350, 351})
            p.ModelData[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = 77;
    click("optFilterPleat2");
    price();
    EXPECT_EQ(value(1, BasePriceItem), 1000);
    EXPECT_EQ(value(1, MotorHPItem), 2);
    for (int s : {2, 3}) {
        for (int i : {9, 10, 150, 350})
            EXPECT_EQ(item(s, i), Variant(0)) << "slot " << s << " item " << i;
        EXPECT_EQ(value(s, 351), 77);
    }
    EXPECT_EQ(value(2, MotorHPItem), 1);
    EXPECT_EQ(value(11, BasePriceItem), 77);
    EXPECT_EQ(value(11, MotorHPItem), 1);
}

} // namespace
} // namespace tolvern
