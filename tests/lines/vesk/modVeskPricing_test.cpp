// The Vesk pricing run: which slots it prices, the price rule, the CFM step and the fan chart's columns,
// the base unit and external fan motor, the default motor type, the motor, kit and wiring by voltage, the
// burner step, the code option by size and step, the gas train, and the consult-factory marker for a row
// the book does not hold.
#include "modVeskPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace vesk;

class VeskPricing : public test::VeskPricingTest {};

TEST_F(VeskPricing, OnlyGoodSlotsOfTheTwentyArePricedAndNothingIsCleared) {
    click("frmVeskConfiguration", "optHor");
    candidate(1, "Vesk-36-NP1");
    candidate(15, "Vesk-36-NP1");
    candidate(3, "Vesk-36-NP1");
    p.ModelData[3][StatusItem] = "Bad (CFM)";
    p.ModelData[1][CurbItem] = "left by the selection";
    price();
    EXPECT_EQ(item(1, BasePriceItem), Variant(10000.0));
    EXPECT_EQ(item(15, BasePriceItem), item(1, BasePriceItem));
    EXPECT_EQ(item(15, FanMotorItem), item(1, FanMotorItem));
    EXPECT_TRUE(item(3, BasePriceItem).isEmpty());
    EXPECT_EQ(item(1, CurbItem), Variant("left by the selection"));
}

TEST_F(VeskPricing, PricesAreDividedByTheOfficeDivisorAndRoundedHalfToEven) {
    struct Case {
        const char* model;
        double canMult, price;
    };
    const Case cases[] = {{"Vesk-36", 1.25, 8000}, {"Vesk-24", 1, 2500}, {"Vesk-40", 1, 2502}, {"Vesk-36", 3, 3333}};
    click("frmVeskConfiguration", "optHor");
    for (const Case& c : cases) {
        candidate(1, c.model);
        p.CanMult = c.canMult;
        price();
        EXPECT_EQ(value(1, BasePriceItem), c.price) << c.model << " / " << c.canMult;
    }
}

// The chart row is the first step not below the airflow (the last above them all); the ESP with its drops
// picks the column pair, each bracket closed above; above 2 the selection's values stay.
TEST_F(VeskPricing, TheFanChartGivesHorsepowerByCFMStepAndPressureBracket) {
    struct Case {
        const char* model;
        const char* cfm;
        const char* esp;
        double hp, bhp;
    };
    const Case cases[] = {
        {"Vesk-24", "6000", "0", 5, 6},        {"Vesk-24", "6000.5", "", 5, 7},
        {"Vesk-24", "12000", "0", 5, 10},      {"Vesk-40", "25000", "0", 5, 25},
        {"Vesk-40", "25001", "0", 5, 30},      {"Vesk-40", "40000", "0", 5, 30},
        {"Vesk-40", "17,500", "0", 5, 17.5},   {"Vesk-24", "", "0", 5, 5},
        {"Vesk-24", "5000", ".25", 7.5, 5.01}, {"Vesk-24", "5000", ".2501", 10, 5.02},
        {"Vesk-24", "5000", "1.75", 40, 5.07}, {"Vesk-24", "5000", "2", 50, 5.08},
    };
    for (const Case& c : cases) {
        airflow(c.cfm);
        type("frmVeskEngineering", "txtESP", c.esp);
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, MotorHPItem), c.hp) << c.model << " " << c.cfm << " " << c.esp;
        EXPECT_DOUBLE_EQ(value(1, BHPItem), c.bhp) << c.model << " " << c.cfm << " " << c.esp;
    }
    // A discharge plate adds its drop: 1.9 and .05 is in the last bracket, 1.96 and .05 above it.
    click("frmVeskAirflow", "optDischPlate");
    type("frmVeskEngineering", "txtESP", "1.9");
    price();
    EXPECT_EQ(value(1, MotorHPItem), 50);
    for (const char* esp : {"1.96", "3"}) {
        type("frmVeskEngineering", "txtESP", esp);
        candidate(1, "Vesk-24", "selection's");
        p.ModelData[1][BHPItem] = "selection's";
        price();
        EXPECT_EQ(item(1, MotorHPItem), Variant("selection's")) << esp;
        EXPECT_EQ(item(1, BHPItem), Variant("selection's")) << esp;
    }
}

TEST_F(VeskPricing, TheBaseUnitIsTheRowOfItsCabinetTypeAndOrientation) {
    struct Case {
        const char* orientation;
        const char* configuration;
        const char* cabinet;
        double price;
    };
    const Case cases[] = {
        {"optHor", "optMUA", "optFanBurner", 10000}, {"optVert", "optMUA", "optFanBurner", 10400},
        {"optHor", "optFR", "optFanBurner", 11000},  {"optHor", "optAM", "optFanBurner", 12000},
        {"optHor", "optVAV", "optFanBurner", 13000}, {"optHor", "optVAV", "optBurnerOnly", 4500},
        {"optHor", "optAM", "optFanOnly", 6200},
    };
    candidate(1, "Vesk-36-NP2");
    for (const Case& c : cases) {
        click("frmVeskConfiguration", c.orientation);
        click("frmVeskEngineering", c.configuration);
        click("frmVeskConfiguration", c.cabinet);
        price();
        EXPECT_EQ(value(1, BasePriceItem), c.price) << c.orientation << " " << c.configuration << " " << c.cabinet;
    }
}

// The external fan motor is its own row: a model the book has none for is consult factory, never the base
// unit's price over again.
TEST_F(VeskPricing, TheExternalFanMotorIsItsOwnRowOrConsultFactory) {
    click("frmVeskConfiguration", "optHor");
    click("frmVeskConfiguration", "chkExtFanMotor");
    candidate(1, "Vesk-36-NP1");
    candidate(2, "Vesk-54-NP1");
    price();
    EXPECT_EQ(value(1, BasePriceItem), 10000);
    EXPECT_EQ(value(1, ExtFanMotorItem), 800);
    EXPECT_EQ(value(2, BasePriceItem), 20000);
    EXPECT_EQ(value(2, ExtFanMotorItem), ConsultFactory);
    click("frmVeskConfiguration", "chkExtFanMotor");
    p.ModelData[1][ExtFanMotorItem] = Variant();
    price();
    EXPECT_TRUE(item(1, ExtFanMotorItem).isEmpty());
}

// The motor column by voltage and premium enclosure; a unit with a fan section whose motor the book has no
// column for is consult factory, as is a kit away from 460 and 230 volts three phase.
TEST_F(VeskPricing, MotorKitAndWiringGoByTheVoltage) {
    struct Case {
        const char* voltage;
        const char* motorType;
        double motor, capacitor, wiring;
    };
    const Case cases[] = {
        {"optVol2083", "optMtrODPHigh", 1001, -9, 503},  {"optVol2083", "optMtrTEFCHigh", 1002, -9, 503},
        {"optVol2303", "optMtrODPHigh", 1003, 202, 502}, {"optVol2303", "optMtrTEFCHigh", 1004, 202, 502},
        {"optVol4603", "optMtrODPHigh", 1005, 201, 501}, {"optVol4603", "optMtrTEFCHigh", 1006, 201, 501},
        {"optVol2303", "optMtrODPStd", -9, 202, 502},    {"optVol2301", "optMtrODPStd", -9, -9, 502},
        {"optVol2081", "optMtrODPStd", -9, -9, -9},      {"optVol5753", "optMtrODPStd", -9, -9, -9},
    };
    click("frmVeskConfiguration", "optHor");
    click("frmVeskHousing", "chkWiring");
    click("frmVeskEngineering", "optCapacitor");
    candidate(1, "Vesk-36-NP1");
    for (const Case& c : cases) {
        // The screen offers no single-phase supply; an opened file may still hold one.
        p.userAction([&] {
            p.form("frmVeskEngineering").option(c.voltage).setValue(true);
            p.form("frmVeskEngineering").option(c.motorType).setValue(true);
        });
        t.takeMessages();
        price();
        EXPECT_EQ(value(1, FanMotorItem), c.motor) << c.voltage << " " << c.motorType;
        EXPECT_EQ(value(1, MotorKitItem), c.capacitor) << c.voltage << " " << c.motorType;
        EXPECT_EQ(value(1, WiringItem), c.wiring) << c.voltage << " " << c.motorType;
    }
}

TEST_F(VeskPricing, EachKitHasItsColumnAndTheMotorRowIsKeyedAsNumbersAreWritten) {
    click("frmVeskConfiguration", "optHor");
    candidate(1, "Vesk-36-NP1");
    candidate(2, "Vesk-36-NP1", 0.75);
    candidate(3, "Vesk-36-NP1", 10); // its 460 volt ODP motor and capacitor have no price
    candidate(4, "Vesk-36-NP1", 12); // no row at all
    const std::pair<const char*, double> kits[] = {{"optSoftStart", 301}, {"optVFD", 401}, {"optCapacitor", 201}};
    for (const auto& [kit, price460] : kits) {
        click("frmVeskEngineering", kit);
        price();
        EXPECT_EQ(value(1, MotorKitItem), price460) << kit;
        EXPECT_EQ(value(2, MotorKitItem), 75) << kit;
        EXPECT_EQ(value(2, FanMotorItem), 75) << kit;
    }
    EXPECT_EQ(value(3, FanMotorItem), ConsultFactory);
    EXPECT_EQ(value(3, MotorKitItem), ConsultFactory);
    EXPECT_EQ(value(4, FanMotorItem), ConsultFactory);
    EXPECT_EQ(value(4, MotorKitItem), ConsultFactory);
    click("frmVeskEngineering", "optNoMotorKitAdds");
    p.ModelData[1][MotorKitItem] = Variant();
    price();
    EXPECT_TRUE(item(1, MotorKitItem).isEmpty());
}

// A unit with a fan section and no motor type gets ODP premium efficiency; on 575/3/60 the screen refuses
// it with its message and sets the standard one, which the book has no price for.
TEST_F(VeskPricing, AFanSectionWithoutMotorTypeGetsTheScreensDefault) {
    Form& eng = p.form("frmVeskEngineering");
    const auto clearMotorType = [&] {
        p.userAction([&] {
            for (const char* o : {"optMtrODPHigh", "optMtrODPStd", "optMtrTEFCHigh", "optMtrTEFCStd"})
                eng.option(o).setValue(false);
        });
    };
    click("frmVeskConfiguration", "optHor");
    candidate(1, "Vesk-36-NP1");
    clearMotorType();
    price();
    EXPECT_TRUE(eng.option("optMtrODPHigh").value());
    EXPECT_EQ(value(1, FanMotorItem), 1005);

    click("frmVeskEngineering", "optVol5753");
    t.takeMessages();
    clearMotorType();
    price();
    EXPECT_EQ(t.takeMessages().size(), 1U);
    EXPECT_TRUE(eng.option("optMtrODPStd").value());
    EXPECT_EQ(value(1, FanMotorItem), ConsultFactory);

    // A burner section alone has no motor: no default, no motor or kit price, whatever the screen holds.
    click("frmVeskEngineering", "optVol4603");
    click("frmVeskEngineering", "optCapacitor");
    click("frmVeskConfiguration", "optBurnerOnly");
    clearMotorType();
    candidate(2, "Vesk-36-NP1");
    price();
    EXPECT_FALSE(eng.option("optMtrODPHigh").value());
    EXPECT_TRUE(item(2, FanMotorItem).isEmpty());
    EXPECT_TRUE(item(2, MotorKitItem).isEmpty());
}

// The burner step is the smallest multiple of 375 CFH not below the firing rate, at least 375; every rate
// above 13875 takes 14250. Natural gas fires 1000 BTU a cubic foot, propane 650.
TEST_F(VeskPricing, TheBurnerIsPricedAtItsCapacityStep) {
    struct Case {
        const char* fuel;
        const char* output;
        double step;
    };
    const Case cases[] = {
        {"optFuelNat", "375,000", 375},      {"optFuelNat", "375,001", 750},      {"optFuelNat", "1,125,000", 1125},
        {"optFuelNat", "1,200,000", 1500},   {"optFuelLP", "1,200,000", 1875},    {"optFuelNat", "13,875,000", 13875},
        {"optFuelNat", "13,875,001", 14250}, {"optFuelNat", "15,000,000", 14250}, {"optFuelNat", "0", 375},
    };
    click("frmVeskConfiguration", "optHor");
    candidate(1, "Vesk-36-NP1");
    candidate(2, "Vesk-36-NP2");
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.fuel);
        output(c.output);
        price();
        EXPECT_EQ(p.heating().GasCFH, c.step) << c.fuel << " " << c.output;
        EXPECT_EQ(value(1, BurnerItem), c.step + 1) << c.output;
        EXPECT_EQ(value(2, BurnerItem), c.step + 2) << c.output;
    }
    EXPECT_EQ(p.heating().InputBTUH, 0);
    output("5,500,000"); // step 5625, which the book lacks
    price();
    EXPECT_EQ(value(1, BurnerItem), ConsultFactory);
}

// A fan section alone fires nothing: its burner step is the smallest, and it has no burner, code option
// or gas train, whether or not the engineering screen was shown after the cabinet choice.
TEST_F(VeskPricing, AFanSectionAloneHasNoBurnerCodeOptionOrGasTrain) {
    click("frmVeskConfiguration", "optHor");
    click("frmVeskEngineering", "optCanadian");
    click("frmVeskEngineering", "optGasTrainFM");
    output("2,000,000");
    click("frmVeskConfiguration", "optFanOnly");
    candidate(1, "Vesk-36", 7.5, "N/A", "N/A");
    price();
    EXPECT_EQ(p.heating().InputBTUH, 0);
    EXPECT_EQ(p.heating().GasCFH, 375);
    EXPECT_TRUE(item(1, BurnerItem).isEmpty());
    EXPECT_TRUE(item(1, CodeOptionItem).isEmpty());
    EXPECT_EQ(item(1, GasTrainItem), Variant(0));
    EXPECT_EQ(value(1, FanMotorItem), 1005);
}

// The code option goes by the slot's own gas-train size (-NP1 or -NP2); the CM 248 code's price level by
// size and burner step.
// A part the book marks consult factory, or a row it does not hold, leaves the whole price consult factory:
// the filter section's two fields, the ladder's feet above its base, the legs of an added section, the
// coil cabinet of an option the book has no row for.
TEST_F(VeskPricing, AConsultFactoryPartLeavesItsWholePriceConsultFactory) {
    const std::string book = std::string(test::VeskFixturePriceBook) +
                             "UPDATE SVeskAirflow SET FILTERPOLY = -9 WHERE Model = 'Vesk-36';"
                             "UPDATE SVeskHousing2 SET BLEXTRA = -9 WHERE Model = 'Vesk-36';"
                             "UPDATE SVeskHousing SET Leg36 = -9 WHERE Model = 'Vesk-36';"
                             "DELETE FROM SVeskCoils WHERE OPTION = 4;";
    t.usePriceBook(book.c_str());
    click("frmVeskConfiguration", "optHor");
    airflow("22500");
    click("frmVeskAirflow", "optFilterPoly");
    click("frmVeskHousing", "optBasicLadder");
    type("frmVeskHousing", "txtBasicLadder", "8");
    click("frmVeskHousing", "optCoilSection");
    click("frmVeskHousing", "opt36Leg");
    candidate(1, "Vesk-36-NP1");
    price();
    for (int i : {FilterSectionItem, LadderItem, CoilCabinetItem, VeskLegsPriceItem, VeskCoilLegsPriceItem})
        EXPECT_EQ(value(1, i), ConsultFactory) << i;
}

TEST_F(VeskPricing, TheCodeOptionGoesBySizeAndStep) {
    struct Case {
        const char* option;
        const char* size;
        const char* output;
        double price;
    };
    const Case cases[] = {
        {"optCM248", "1.25", "900,000", 202},   {"optCM248", "1.25", "600,000", 102},
        {"optCM248", "1", "1,000,000", 201},    {"optCM248", "1", "750,000", 101},
        {"optCM248", "2.5", "4,900,000", 205},  {"optCM248", "2.5", "4,500,000", 105},
        {"optCM248", "1.5", "9,000,000", 103},  {"optCM248", "3V4", "9,000,000", 107},
        {"optCM248", "4", "1,000,000", -9},     {"optCM248", "", "1,000,000", -9},
        {"optMN1", "2", "1,000,000", 304},      {"optMN2", "3", "1,000,000", 406},
        {"optCanadian", "4", "1,000,000", 508},
    };
    click("frmVeskConfiguration", "optHor");
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.option);
        output(c.output);
        candidate(1, "Vesk-36-NP1", 7.5, c.size, "3");
        candidate(2, "Vesk-36-NP2", 7.5, "3", c.size);
        price();
        EXPECT_EQ(value(1, CodeOptionItem), c.price) << c.option << " " << c.size << " " << c.output;
        EXPECT_EQ(value(2, CodeOptionItem), c.price) << c.option << " " << c.size << " " << c.output;
    }
}

TEST_F(VeskPricing, TheGasTrainIsTheCompliancesColumnOfTheSlotsSize) {
    click("frmVeskConfiguration", "optHor");
    candidate(1, "Vesk-36-NP1", 7.5, "1.5", "2");
    candidate(2, "Vesk-36-NP2", 7.5, "1.5", "2");
    candidate(3, "Vesk-36-NP2", 7.5, "1.5", "5"); // a size the book lacks
    const std::pair<const char*, double> trains[] = {
        {"optGasTrainStd", 600}, {"optGasTrainFM", 700}, {"optGasTrainIRI", 800}};
    for (const auto& [train, base] : trains) {
        click("frmVeskEngineering", train);
        price();
        EXPECT_EQ(value(1, GasTrainItem), base + 3) << train;
        EXPECT_EQ(value(2, GasTrainItem), base + 4) << train;
        EXPECT_EQ(value(3, GasTrainItem), ConsultFactory) << train;
    }
    EXPECT_TRUE(item(1, CodeOptionItem).isEmpty()); // no code option chosen
}

} // namespace
} // namespace tolvern
