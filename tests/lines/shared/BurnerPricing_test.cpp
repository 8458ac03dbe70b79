// The burner and gas-train prices, as the indirect-fired line prices them: the capacity bands at their
// edges, the burner types and the 575/3/60 burners, the gas-train standard, the gas-train size and the
// regulator of that size, and the items each fuel writes. The fixture's prices tell the row they come from
// (1000 x band + 100 for a 575/3/60 burner or an FM train + the burner type).
#include "lines/id/modIDPricingFixture.h"

namespace tolvern {
namespace {

using namespace id;

class BurnerPricing : public test::IDPricingTest {
protected:
    BurnerPricing() { candidate(1, "Oskel-100"); }
    void fuel(const char* button) { click("frmIDEngineering", button); }
};

struct Band {
    const char* fuel;
    double gasCFH, oilGPH;
    int item;
    double price;
};

// The On/Off burner with an XL gas train: the price is 1000 x the band's place + 1.
TEST_F(BurnerPricing, EachFiringRateTakesTheBandThatHoldsIt) {
    const Band bands[] = {
        {"optGasNat", 700, 5, BurnerItem, 1001},
        {"optGasNat", 700.5, 5, BurnerItem, 2001},
        {"optGasNat", 250, 5, BurnerItem, 1001},
        {"optGasNat", 5800, 5, BurnerItem, 10001},
        {"optGasNat", 400, 5, ManifoldItem, 1001},
        {"optGasNat", 400.001, 5, ManifoldItem, 2001},
        {"optGasNat", 5800, 5, ManifoldItem, 9001},
        {"optGasLP", 650, 5, ManifoldItem, 3001},
        {"optGasLP", 650.5, 5, ManifoldItem, 4001},
        {"optGasLP", 651, 5, ManifoldItem, 4001},
        {"optGasLP", 650, 5, BurnerItem, 1001},
        {"optGasOil", 625, 22, BurnerItem, 1001},
        {"optGasOil", 3200, 22, BurnerItem, 7001},
        {"optGasOil", 625, 22, ManifoldItem, 6001},
        {"optGasOil", 625, 23, ManifoldItem, 7001},
        {"optGasOil", 625, 4, ManifoldItem, 1001},
        {"optGasNatOil", 980, 30, BurnerItem, 1001},
        {"optGasNatOil", 981, 30, BurnerItem, 2001},
        {"optGasNatOil", 1260, 30, BurnerItem, 2001},
        {"optGasNatOil", 1261, 30, BurnerItem, 3001},
        {"optGasNatOil", 2200, 30, BurnerItem, 3001},
        {"optGasNatOil", 2201, 30, BurnerItem, 4001},
        {"optGasNatOil", 2500, 30, BurnerItem, 4001},
        {"optGasNatOil", 2501, 30, BurnerItem, 5001},
        {"optGasNatOil", 3080, 30, BurnerItem, 5001},
        {"optGasNatOil", 3081, 30, BurnerItem, 6001},
        {"optGasNatOil", 4200, 30, BurnerItem, 6001},
        {"optGasNatOil", 4201, 30, BurnerItem, 7001},
        {"optGasNatOil", 4718, 30, BurnerItem, 7001},
        {"optGasNatOil", 4719, 30, BurnerItem, 8001},
        {"optGasNatOil", 5250, 30, BurnerItem, 8001},
        {"optGasNatOil", 5251, 30, BurnerItem, 9001},
        {"optGasNatOil", 980, 30, ComboOilManifoldItem, 6001},
        {"optGasNatOil", 980, 31, ComboOilManifoldItem, 7001},
        {"optGasNatOil", 980, 38, ComboOilManifoldItem, 9001},
        {"optGasNatOil", 1000, 7, ManifoldItem, 3001},
        {"optGasLPOil", 1000, 7, ManifoldItem, 5001},
    };
    click("frmIDEngineering", "optGasTrainIRI");
    for (const Band& b : bands) {
        fuel(b.fuel);
        click("frmIDEngineering", "optBurnOnOff");
        p.setHeating({.GasCFH = b.gasCFH, .OilGPH = b.oilGPH});
        price();
        EXPECT_EQ(value(1, b.item), b.price)
            << b.fuel << " " << b.gasCFH << " MBH " << b.oilGPH << " GPH item " << b.item;
    }
}

// Only the burners are listed apart at 575/3/60; an FM gas train is the manifolds' own key.
TEST_F(BurnerPricing, A575VoltBurnerIsListedApartAndTheManifoldKeepsItsPlainType) {
    p.setHeating({.GasCFH = 1000, .OilGPH = 7}); // gas burner band 2, natural-gas manifold band 3
    click("frmIDEngineering", "optVol5753");
    click("frmIDEngineering", "optBurnFull81");
    price();
    EXPECT_EQ(value(1, BurnerItem), 2104);
    EXPECT_EQ(value(1, ManifoldItem), 3104);

    fuel("optGasLPOil"); // the turndown burner becomes Full Modulating
    price();
    EXPECT_EQ(value(1, BurnerItem), 2106);
    EXPECT_EQ(value(1, ManifoldItem), 5106);
}

TEST_F(BurnerPricing, EachFuelWritesItsOwnItems) {
    p.setHeating({.GasCFH = 1000, .OilGPH = 7});
    click("frmIDEngineering", "optBurnHighLow");
    click("frmIDEngineering", "optInletHighReg");
    price();
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant("GT3"));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 53);
    EXPECT_EQ(value(1, ComboOilManifoldItem), 0);

    fuel("optGasNatOil");
    click("frmIDEngineering", "optInletHighReg");
    price();
    EXPECT_EQ(value(1, BurnerItem), 2002);
    EXPECT_EQ(value(1, ManifoldItem), 3102);
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant("GT3"));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 53);
    EXPECT_EQ(value(1, ComboOilManifoldItem), 1102);

    // Oil has no gas train: no size and no regulator.
    fuel("optGasOil");
    price();
    EXPECT_EQ(value(1, BurnerItem), 3002);
    EXPECT_EQ(value(1, ManifoldItem), 3102);
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant(0));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 0);

    // Without the regulator the gas train keeps its size.
    fuel("optGasNat");
    click("frmIDEngineering", "optInletHighRegNo");
    price();
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant("GT3"));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), 0);
}

TEST_F(BurnerPricing, ARegulatorTheBookDoesNotListIsConsultFactory) {
    p.setHeating({.GasCFH = 5800, .OilGPH = 7});
    click("frmIDEngineering", "optInletHighReg");
    price();
    EXPECT_EQ(item(1, GasTrainSizeItem), Variant("GT9"));
    EXPECT_EQ(value(1, HighPressureRegulatorItem), ConsultFactory);
    total();
    EXPECT_GT(value(1, ListPriceItem), 0);
}

} // namespace
} // namespace tolvern
