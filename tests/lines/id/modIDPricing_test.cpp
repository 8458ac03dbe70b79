// The indirect-fired pricing run: which slots it prices and clears, the price rule, the base unit, the
// motor by supply and enclosure, the drives, the disconnect of each slot, the control options, and what
// a look-up that finds no row leaves.
#include "modIDPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace id;

class IDPricing : public test::IDPricingTest {};

TEST_F(IDPricing, OnlyGoodSlotsArePricedAndEverySlotsOptionItemsAreCleared) {
    candidate(1, "Oskel-100");
    candidate(2, "Oskel-100");
    p.ModelData[2][StatusItem] = "Bad (HE Filt)";
    p.ModelData[2][CurbItem] = 55;
    p.ModelData[2][ComboOilManifoldItem] = 77;
    p.ModelData[5][BlowerMotorItem] = "left over";
    price();
    EXPECT_EQ(value(1, HeatExchangerItem), 12000);
    EXPECT_EQ(item(2, HeatExchangerItem), Variant(0));
    EXPECT_EQ(item(2, CurbItem), Variant(0));
    EXPECT_EQ(item(5, BlowerMotorItem), Variant(0));
    // Beyond the cleared items a slot keeps what it held; the selection empties the table before a run.
    EXPECT_EQ(item(2, ComboOilManifoldItem), Variant(77));
    EXPECT_EQ(item(2, StatusItem), Variant("Bad (HE Filt)"));
    EXPECT_EQ(item(1, MotorHPItem), Variant(7.5));
}

TEST_F(IDPricing, PricesAreDividedByTheOfficeDivisorAndRoundedHalfToEven) {
    candidate(1, "Oskel-100");
    candidate(2, "Oskel-125");
    price();
    EXPECT_EQ(value(1, BlowerItem), 1234);
    EXPECT_EQ(value(2, BlowerItem), 1236);
    p.CanMult = 1.3;
    price();
    EXPECT_EQ(value(1, HeatExchangerItem), 9231); // 12000 / 1.3 = 9230.77
    EXPECT_EQ(value(2, HeatExchangerItem), 10769);
}

// The motor column by supply and enclosure: 575/3/60 has one motor whatever the enclosure.
TEST_F(IDPricing, TheMotorIsPricedFromTheColumnOfItsSupplyAndEnclosure) {
    struct Case {
        const char* voltage;
        const char* enclosure;
        double price;
    };
    const Case cases[] = {
        {"optVol2081", "optMtrODPStd", 910},   {"optVol2301", "optMtrTEFCStd", 920},
        {"optVol2083", "optMtrODPHigh", 930},  {"optVol2303", "optMtrTEFCHigh", 940},
        {"optVol4603", "optMtrTEFCHigh", 940}, {"optVol5753", "optMtrTEFCHigh", 950},
        {"optVol5753", "optMtrODPHigh", 950},
    };
    candidate(1, "Oskel-100");
    for (const Case& c : cases) {
        click("frmIDEngineering", c.voltage);
        p.userAction([&] { p.form("frmIDEngineering").option(c.enclosure).setValue(true); });
        price();
        EXPECT_EQ(value(1, BlowerMotorItem), c.price) << c.voltage << " " << c.enclosure;
        EXPECT_EQ(value(1, AdjustableDrivesItem), 0);
    }
}

// Drives are standard up to 10 HP, shown "Std" and charged nothing; a larger motor's drives are priced.
TEST_F(IDPricing, AdjustableDrivesArePricedOnlyAboveTenHP) {
    candidate(1, "Oskel-100", 7.5);
    candidate(2, "Oskel-100", 15);
    candidate(3, "Oskel-100", 10); // exactly 10 HP: still standard
    click("frmIDEngineering", "optAdjDrYes");
    price();
    total();
    EXPECT_EQ(value(1, AdjustableDrivesItem), 0);
    EXPECT_EQ(value(2, AdjustableDrivesItem), 260);
    EXPECT_EQ(value(3, AdjustableDrivesItem), 0);
    // The two candidates differ only in their motor and its drives.
    EXPECT_EQ(value(2, ListPriceItem) - value(1, ListPriceItem),
              value(2, BlowerMotorItem) - value(1, BlowerMotorItem) + 260);
}

// A disconnect for 20 HP or more ships loose: each slot is priced from its own motor, and the screen
// keeps the user's choice for every other candidate, in this run and the next.
TEST_F(IDPricing, EachSlotPricesItsOwnDisconnectAndTheScreenKeepsTheUsersChoice) {
    candidate(1, "Oskel-100", 15);
    candidate(2, "Oskel-100", 20);
    candidate(3, "Oskel-100", 7.5);
    click("frmIDEngineering", "optDisconnectMount");
    price();
    EXPECT_EQ(value(1, DisconnectItem), 580);
    EXPECT_EQ(value(2, DisconnectItem), 590);
    EXPECT_EQ(value(3, DisconnectItem), 470);
    EXPECT_TRUE(p.form("frmIDEngineering").option("optDisconnectMount").value());
    price();
    EXPECT_EQ(value(3, DisconnectItem), 470);

    click("frmIDEngineering", "optDisconnectSL");
    price();
    EXPECT_EQ(value(1, DisconnectItem), 500);
    click("frmIDEngineering", "optDisconnectNo");
    price();
    EXPECT_EQ(value(2, DisconnectItem), 0);
}

TEST_F(IDPricing, TheRemotePanelIsPricedByTheBurnerType) {
    struct Case {
        const char* panel;
        const char* burner;
        double price;
    };
    const Case cases[] = {
        {"optRP81bo", "optBurnHighLow", 801}, {"optRP81SL", "optBurnOnOff", 802},  {"optRP81SL", "optBurnHighLow", 803},
        {"optRP81SL", "optBurnFull81", 804},  {"optRP85RS", "optBurnOnOff", 805},  {"optRP85RS", "optBurnHighLow", 806},
        {"optRP85RS", "optBurnFull31", 807},  {"optRP85mod", "optBurnOnOff", 808}, {"optRPno", "optBurnOnOff", 0},
    };
    candidate(1, "Oskel-100");
    for (const Case& c : cases) {
        click("frmIDEngineering", c.burner);
        click("frmIDControls", c.panel);
        price();
        EXPECT_EQ(value(1, RemotePanelItem), c.price) << c.panel << " " << c.burner;
    }
}

TEST_F(IDPricing, TheSetbackAndEachYesOptionPriceTheirOwnItems) {
    candidate(1, "Oskel-100");
    controlsTab(2);
    for (const char* yes : {"optSetbackSkip", "optYesExhaustFan1B", "optYesBurnTherm", "optYesAlarm",
                            "optYesMixBoxEcon", "OptYesMagnahelicSL", "optYesCO2", "optYesPhotoMtd"})
        click("frmIDControls", yes);
    price();
    const std::vector<std::pair<int, double>> expected = {{NightSetbackItem, 910},    {ExhaustInterlockItem, 10},
                                                          {BurnerThermostatItem, 30}, {AlarmItem, 230},
                                                          {EconomizerItem, 300},      {MagnahelicSLItem, 40},
                                                          {CO2DetectorItem, 50},      {PhotohelicMountedItem, 60},
                                                          {RoomThermostatItem, 0},    {ULLabelItem, 0}};
    for (const auto& [i, price] : expected)
        EXPECT_EQ(value(1, i), price) << "item " << i;
    // The book has no row for the smoke detector: the factory is to be consulted, never "no charge".
    click("frmIDControls", "OptYesSmokeDetector");
    price();
    EXPECT_EQ(value(1, SmokeDetectorItem), ConsultFactory);
}

// A model or motor the book does not list prices as consult factory and weighs nothing; a horsepower that
// does not read as a number never reaches a look-up.
TEST_F(IDPricing, AMissedLookupIsConsultFactoryAndNeverAnotherRowsPrice) {
    candidate(1, "Oskel-999");
    candidate(2, "Oskel-100", "seven");
    candidate(3, "Oskel-100", 100);
    click("frmIDEngineering", "optDisconnectMount");
    price();
    EXPECT_EQ(value(1, HeatExchangerItem), ConsultFactory);
    EXPECT_EQ(value(1, BlowerItem), ConsultFactory);
    EXPECT_EQ(value(1, HeatExchangerWeightItem), 0);
    for (int slot : {2, 3}) {
        EXPECT_EQ(value(slot, BlowerMotorItem), ConsultFactory) << slot;
        EXPECT_EQ(value(slot, DisconnectItem), ConsultFactory) << slot;
        EXPECT_EQ(value(slot, MotorWeightItem), 0) << slot;
    }
    total();
    EXPECT_EQ(value(1, ListPriceItem), ConsultFactory);
}

TEST_F(IDPricing, AMotorTypedAsTextIsLookedUpByItsValue) {
    candidate(1, "Oskel-100", "07.50");
    price();
    EXPECT_EQ(value(1, BlowerMotorItem), 930);
    EXPECT_EQ(value(1, MotorWeightItem), 115.5);
}

} // namespace
} // namespace tolvern
