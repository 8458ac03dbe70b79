// The Vesk housing option prices: curb and its add-ons, platforms, fan options, paint sums, stand or base,
// legs by orientation, configuration and model, insulation, exhaust mode, ladders, coil cabinets,
// vibration isolation and the evaporative section by face velocity and airflow band.
#include "modVeskPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace vesk;

class VeskHousingPricing : public test::VeskPricingTest {
protected:
    VeskHousingPricing() {
        click("frmVeskConfiguration", "optHor");
        click("frmVeskConfiguration", "optFanBurner");
        airflow("12000");
        candidate(1, "Vesk-36-NP1");
    }
    void housing(const char* control) { click("frmVeskHousing", control); }
};

TEST_F(VeskHousingPricing, TheCurbAndItsAddOns) {
    housing("optUnitCurb");
    housing("optUnitCurbBB");
    housing("optCoilSection");
    housing("optEvap550");
    click("frmVeskAirflow", "optFilterPoly");
    click("frmVeskConfiguration", "chkExtFanMotor");
    price();
    EXPECT_EQ(value(1, CurbItem), 2400);
    for (int i : {CurbCoilItem, CurbPlenumItem, CurbSectionItem, CurbEvapItem, CurbMotorItem})
        EXPECT_TRUE(item(1, i).isEmpty()) << i;
    housing("optUnitCurbFull");
    price();
    EXPECT_EQ(value(1, CurbCoilItem), 900);
    EXPECT_EQ(value(1, CurbSectionItem), 960);
    EXPECT_EQ(value(1, CurbEvapItem), 1120);
    EXPECT_EQ(value(1, CurbMotorItem), 480);
    EXPECT_TRUE(item(1, CurbPlenumItem).isEmpty());

    // Without a coil cabinet or an inlet plenum an OA filter section rests on no curb add-on.
    housing("optCoilCabNo");
    candidate(2, "Vesk-36-NP1");
    price();
    EXPECT_TRUE(item(2, CurbSectionItem).isEmpty());
    click("frmVeskAirflow", "optPlenumML");
    price();
    EXPECT_EQ(value(2, CurbPlenumItem), 820);
    EXPECT_EQ(value(2, CurbSectionItem), 960);

    housing("optCurbByOthers");
    candidate(3, "Vesk-36-NP1");
    price();
    EXPECT_TRUE(item(3, CurbItem).isEmpty());
}

TEST_F(VeskHousingPricing, PlatformsAndFanOptions) {
    housing("chkPlatBasic");
    housing("chkPlatFilter");
    click("frmVeskAirflow", "optFilterPleat");
    for (const char* box : {"chkSheaves", "chkCone", "chkWheelII", "chkConeGuard", "chkCooler", "chkBeltGuards"})
        housing(box);
    price();
    EXPECT_EQ(value(1, BasicPlatformItem), 2900);
    EXPECT_EQ(value(1, SectionPlatformItem), 1400);
    const std::pair<int, double> fan[] = {{SheavesItem, 380},   {AluminumConeItem, 520},  {ClassIIWheelItem, 1450},
                                          {ConeGuardItem, 210}, {BearingCoolerItem, 340}, {BeltGuardsItem, 290}};
    for (const auto& [i, price] : fan)
        EXPECT_EQ(value(1, i), price) << i;
    // Beside a coil cabinet the filter section's platform comes with it.
    housing("optCoilSection");
    price();
    EXPECT_EQ(item(1, SectionPlatformItem), Variant(0));
    // So it does beside an evaporative section.
    housing("optCoilCabNo");
    housing("optEvap550");
    price();
    EXPECT_EQ(item(1, SectionPlatformItem), Variant(0));
    housing("optEvapNo");
    click("frmVeskConfiguration", "optVert");
    click("frmVeskEngineering", "optAM");
    click("frmVeskAirflow", "optMixboxPoly");
    price();
    EXPECT_EQ(value(1, BasicPlatformItem), 3300);
    EXPECT_EQ(value(1, SectionPlatformItem), 1550);
}

// Each part of the paint is rounded before the parts are added: with CanMult 2, 2101 + 641 + 261 + 331
// gives 1050 + 320 + 130 + 166 (odd halves to even), not the rounded sum.
TEST_F(VeskHousingPricing, PaintAddsItsPartsEachRounded) {
    p.CanMult = 2;
    click("frmVeskAirflow", "optFilterPleat");
    click("frmVeskAirflow", "opt1HeadHoriz");
    click("frmVeskAirflow", "optHoodPainted");
    housing("optEnamel");
    price();
    EXPECT_EQ(value(1, PaintItem), 1050 + 320 + 130 + 166);
    housing("optEpoxy");
    price();
    EXPECT_EQ(value(1, PaintItem), 1950 + 576 + 236 + 296);
    click("frmVeskAirflow", "optHoodUnpainted");
    click("frmVeskAirflow", "optHeadPlateNo");
    price();
    EXPECT_EQ(value(1, PaintItem), 1950 + 576);
    housing("optPaintStd");
    p.ModelData[1][PaintItem] = Variant();
    price();
    EXPECT_TRUE(item(1, PaintItem).isEmpty());
}

TEST_F(VeskHousingPricing, StandOrBase) {
    click("frmVeskConfiguration", "optVert");
    housing("optUprightStand");
    price();
    EXPECT_EQ(value(1, StandOrBaseItem), 2750);
    housing("optUprightBase");
    price();
    EXPECT_EQ(value(1, StandOrBaseItem), 2150);
    EXPECT_TRUE(item(1, VeskLegsQtyItem).isEmpty());
}

// Cabinet legs are counted, then rounded once; section legs are each rounded, then counted.
TEST_F(VeskHousingPricing, LegsByOrientationConfigurationAndModel) {
    struct Case {
        const char* model;
        const char* orientation;
        const char* configuration;
        const char* cabinet;
        const char* section;
        const char* height;
        double legs, count;
    };
    const Case cases[] = {
        {"Vesk-54-NP1", "optHor", "optMUA", "optFanBurner", "optFiltNo", "opt36Leg", 800, 8},
        {"Vesk-54-NP1", "optHor", "optMUA", "optBurnerOnly", "optFiltNo", "opt36Leg", 400, 4},
        {"Vesk-36-NP1", "optHor", "optMUA", "optFanBurner", "optFiltNo", "opt36Leg", 404, 4},
        {"Vesk-54-NP1", "optVert", "optMUA", "optFanBurner", "optFiltNo", "opt48Leg", 500, 4},
        {"Vesk-54-NP1", "optVert", "optVAV", "optFanBurner", "optFiltNo", "opt36Leg", 600, 6},
        {"Vesk-36-NP1", "optVert", "optVAV", "optFanBurner", "optFiltNo", "opt36Leg", 404, 4},
        {"Vesk-54-NP1", "optVert", "optVAV", "optFanOnly", "optFiltNo", "opt36Leg", 400, 4},
    };
    for (const Case& c : cases) {
        candidate(1, c.model);
        click("frmVeskConfiguration", c.orientation);
        click("frmVeskEngineering", c.configuration);
        click("frmVeskConfiguration", c.cabinet);
        click("frmVeskAirflow", c.section);
        housing(c.height);
        price();
        EXPECT_EQ(value(1, VeskLegsPriceItem), c.legs) << c.model << " " << c.orientation << " " << c.configuration;
        EXPECT_EQ(value(1, VeskLegsQtyItem), c.count) << c.model << " " << c.orientation << " " << c.configuration;
    }
}

// An upright VAV unit with an OA filter section on a large model adds two legs 36 inches taller; the book
// lists none above 96 inches, so taller added legs are consult factory.
TEST_F(VeskHousingPricing, AddedLegsOfAnUprightVAVUnitWithAFilterSection) {
    click("frmVeskConfiguration", "optVert");
    click("frmVeskEngineering", "optVAV");
    click("frmVeskAirflow", "optFilterPoly");
    candidate(1, "Vesk-54-NP1");
    candidate(2, "Vesk-36-NP1");
    const std::pair<const char*, double> heights[] = {
        {"opt36Leg", 350}, {"opt48Leg", 400}, {"opt60Leg", 450}, {"opt72Leg", -9}, {"opt96Leg", -9}};
    for (const auto& [height, added] : heights) {
        housing(height);
        price();
        EXPECT_EQ(value(1, VeskLegsQtyItem), 4) << height;
        EXPECT_EQ(value(1, VeskAddlLegsPriceItem), added) << height;
        EXPECT_EQ(value(1, VeskAddlLegsQtyItem), 2) << height;
        EXPECT_TRUE(item(2, VeskAddlLegsQtyItem).isEmpty()) << height;
    }
    click("frmVeskConfiguration", "optFanOnly");
    price();
    EXPECT_EQ(item(1, VeskAddlLegsPriceItem), Variant(0));
    EXPECT_EQ(item(1, VeskAddlLegsQtyItem), Variant(0));
}

// Leg36 = 101 and CanMult 1.3: four cabinet legs cost round(404 / 1.3) = 311, four section legs
// 4 x round(77.69) = 312.
TEST_F(VeskHousingPricing, SectionLegsAreFourRoundedLegs) {
    p.CanMult = 1.3;
    click("frmVeskEngineering", "optAM");
    click("frmVeskAirflow", "optMixboxPoly");
    click("frmVeskAirflow", "optPlenumML");
    housing("optEvap750");
    housing("optCoilSection");
    housing("opt36Leg");
    airflow("13000");
    price();
    EXPECT_EQ(value(1, VeskLegsPriceItem), 311);
    for (int i : {VeskMixBoxLegsPriceItem, VeskEvapLegsPriceItem, VeskCoilLegsPriceItem, VeskPlenumLegsPriceItem})
        EXPECT_EQ(value(1, i), 312) << i;
    for (int i : {VeskMixBoxLegsQtyItem, VeskEvapLegsQtyItem, VeskCoilLegsQtyItem, VeskPlenumLegsQtyItem})
        EXPECT_EQ(value(1, i), 4) << i;
    // A mix box without filters stands on the unit's legs.
    click("frmVeskAirflow", "optMixBox");
    candidate(2, "Vesk-36-NP1");
    price();
    EXPECT_TRUE(item(2, VeskMixBoxLegsQtyItem).isEmpty());
}

TEST_F(VeskHousingPricing, InsulationExhaustAndIsolation) {
    housing("chkInsulBasic");
    housing("chkInsulOAFilter");
    click("frmVeskAirflow", "optFilterAlum");
    price();
    EXPECT_EQ(value(1, BasicInsulationItem), 1901);
    EXPECT_EQ(value(1, SectionInsulationItem), 621);
    click("frmVeskEngineering", "optVAV");
    price();
    EXPECT_EQ(value(1, BasicInsulationItem), 2301);
    click("frmVeskConfiguration", "optBurnerOnly");
    price();
    EXPECT_EQ(value(1, BasicInsulationItem), 951);
    click("frmVeskConfiguration", "optFanOnly");
    price();
    EXPECT_EQ(value(1, BasicInsulationItem), 1101);

    click("frmVeskEngineering", "optAM");
    click("frmVeskAirflow", "optMixBoxSide");
    housing("optExhHood");
    price();
    EXPECT_EQ(value(1, SectionInsulationItem), 741);
    EXPECT_EQ(value(1, ExhaustModeItem), 3601);
    // A section without filters is insulated all the same, from the same field.
    for (const auto& [section, insulation] : {std::pair{"optMixBox", 741}, {"optFilter", 621}}) {
        click("frmVeskAirflow", section);
        price();
        EXPECT_EQ(value(1, SectionInsulationItem), insulation) << section;
    }
    click("frmVeskAirflow", "optMixBoxSide");
    housing("optExhHoodNo");
    price();
    EXPECT_EQ(value(1, ExhaustModeItem), 2901);

    struct Case {
        const char* isolation;
        bool platform;
        double price;
    };
    const Case cases[] = {{"optVibePlatform", false, 1241},
                          {"optVibeCurb", false, 1421},
                          {"optVibeSuspend", false, 1691},
                          {"optVibeSuspend", true, 1961}};
    for (const Case& c : cases) {
        housing(c.isolation);
        if (p.form("frmVeskHousing").check("chkPlatBasic").value() != (c.platform ? 1 : 0)) housing("chkPlatBasic");
        price();
        EXPECT_EQ(value(1, VibrationIsolationItem), c.price) << c.isolation << " " << c.platform;
    }
    click("frmVeskAirflow", "optFiltNo");
    housing("chkPlatBasic");
    const std::pair<const char*, double> alone[] = {
        {"optVibePlatform", 881}, {"optVibeCurb", 1051}, {"optVibeSuspend", 1311}};
    for (const auto& [isolation, price] : alone) {
        housing(isolation);
        this->price();
        EXPECT_EQ(value(1, VibrationIsolationItem), price) << isolation;
    }
}

// Filter insulation with an evaporative section is the module's row, the same for one candidate as for
// several: the module is settled before the insulation reads it.
TEST_F(VeskHousingPricing, FilterInsulationOfAnEvaporativeSectionIsTheModulesAloneOrAmongOthers) {
    housing("chkInsulOAFilter");
    housing("optEvap550");
    click("frmVeskAirflow", "optFilterPoly");
    airflow("10000");
    price();
    EXPECT_EQ(value(1, SectionInsulationItem), 10621);
    candidate(2, "Vesk-36-NP2");
    price();
    EXPECT_EQ(value(1, SectionInsulationItem), 10621);
    EXPECT_EQ(value(2, SectionInsulationItem), 10621);
}

TEST_F(VeskHousingPricing, LaddersPriceTheirBaseAndEachFootAbove) {
    struct Case {
        const char* ladder;
        const char* box;
        const char* feet;
        double price;
    };
    const Case cases[] = {
        {"optBasicLadder", "txtBasicLadder", "6", 600},
        {"optBasicLadder", "txtBasicLadder", "7", 651},
        {"optBasicLadder", "txtBasicLadder", "9", 753},
        {"optCageLadder", "txtLadderwCage", "10", 1400},
        {"optCageLadder", "txtLadderwCage", "25", 1400 + 1515},
        // A fraction of a foot counts as typed: 2.5 x 51 = 127.5 rounds to the even 128, 0.5 x 51 to 26.
        {"optBasicLadder", "txtBasicLadder", "8.5", 600 + 128},
        {"optBasicLadder", "txtBasicLadder", "6.5", 600 + 26},
    };
    for (const Case& c : cases) {
        housing(c.ladder);
        type("frmVeskHousing", c.box, c.feet);
        price();
        EXPECT_EQ(value(1, LadderItem), c.price) << c.ladder << " " << c.feet;
    }
    // 0.5 x 51 = 25.5 rounds to the even 26 by itself; the base is rounded apart.
    p.CanMult = 2;
    housing("optBasicLadder");
    type("frmVeskHousing", "txtBasicLadder", "7");
    price();
    EXPECT_EQ(value(1, LadderItem), 300 + 26);
}

// The coil cabinet's option by model and airflow; its price is kept undivided; no option is consult factory.
TEST_F(VeskHousingPricing, CoilCabinetsByModelAndAirflow) {
    struct Case {
        const char* model;
        const char* cfm;
        double price;
    };
    const Case cases[] = {
        {"Vesk-24-NP1", "7000", 1001.5},  {"Vesk-24-NP1", "7001", 1002.5},   {"Vesk-44-NP1", "25000", 1008.5},
        {"Vesk-49-NP1", "25000", 1010.5}, {"Vesk-49-NP1", "24999", -9},      {"Vesk-54-NP1", "35000", 1012.5},
        {"Vesk-60-NP1", "35000", 1014.5}, {"Vesk-36-NP1", "22,500", 1004.5}, {"Vesk-36-NP1", "22501", -9},
        {"Vesk-89-NP1", "80000", -9},
    };
    p.CanMult = 1.25;
    housing("optCoilSection");
    for (const Case& c : cases) {
        candidate(1, c.model);
        airflow(c.cfm);
        price();
        EXPECT_EQ(value(1, CoilCabinetItem), c.price) << c.model << " " << c.cfm;
    }
}

// The evaporative key by face velocity and airflow band; the section's price is kept undivided.
TEST_F(VeskHousingPricing, EvaporativeSectionsByKey) {
    struct Case {
        const char* model;
        const char* velocity;
        const char* cfm;
        double price;
        const char* size;
    };
    const Case cases[] = {
        {"Vesk-36-NP1", "optEvap550", "10000", 6000, "Vesk-44"},
        {"Vesk-36-NP1", "optEvap550", "10001", 5999.5, "Vesk-44"},
        {"Vesk-36-NP1", "optEvap550", "12,000", 5999.5, "Vesk-44"},
        {"Vesk-36-NP1", "optEvap550", "25000", 2600, "Vesk-44"},
        {"Vesk-36-NP2", "optEvap750", "13700", 12100, "Vesk-44"},
        {"Vesk-36-NP2", "optEvap750", "25000", 12500, "Vesk-44"},
        {"Vesk-24-NP2", "optEvap750", "5800", 11100, "Vesk-36"},
        {"Vesk-24-NP2", "optEvap750", "5801", 11200, "Vesk-36"},
        {"Vesk-24-NP2", "optEvap550", "9000", 1100, "Vesk-36"},
        {"Vesk-66-NP1", "optEvap550", "70000", 8100, "Vesk-73"},
        {"Vesk-66-NP1", "optEvap750", "46600", 18300, "Vesk-73"},
        {"Vesk-80-NP1", "optEvap750", "90000", 20100, "Vesk-80/Vesk-89"},
    };
    p.CanMult = 1.25;
    for (const Case& c : cases) {
        candidate(1, c.model);
        housing(c.velocity);
        airflow(c.cfm);
        price();
        EXPECT_EQ(value(1, VeskEvapPriceItem), c.price) << c.model << " " << c.velocity << " " << c.cfm;
        EXPECT_EQ(item(1, VeskECMSizeItem), Variant(c.size)) << c.model << " " << c.velocity << " " << c.cfm;
    }
    // No key: Vesk-89 has no section, Vesk-80 none at 550 fpm.
    for (const auto& [model, velocity] :
         {std::pair{"Vesk-89-NP1", "optEvap750"}, std::pair{"Vesk-80-NP1", "optEvap550"}}) {
        candidate(1, model);
        p.ModelData[1][VeskECMSizeItem] = Variant();
        housing(velocity);
        price();
        EXPECT_EQ(value(1, VeskEvapPriceItem), ConsultFactory) << model;
        EXPECT_TRUE(item(1, VeskECMSizeItem).isEmpty()) << model;
    }
    housing("optEvapNo");
    candidate(2, "Vesk-36-NP1");
    price();
    EXPECT_TRUE(item(2, VeskEvapPriceItem).isEmpty());
    EXPECT_TRUE(item(2, VeskECMSizeItem).isEmpty());
}

} // namespace
} // namespace tolvern
