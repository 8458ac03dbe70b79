// The housing and airflow options of the indirect-fired pricing and the weights: curbs and the sections
// they add, the prices rounded once or by term, the high-efficiency filter sections by airflow, and the
// weights of a unit with and without options.
#include "lines/id/IDState.h"
#include "modIDPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace id;

// Every test here starts with one good candidate in slot 1. It has to be Oskel-100, the one model
// with option and weight rows in the book.
class IDOptionPrices : public test::IDPricingTest {
protected:
    IDOptionPrices() { candidate(1, "Oskel-100"); }
    void housing(const char* button) { click("frmIDHousing", button); }
    void airflow(const char* button) { click("frmIDAirflow", button); }
};

TEST_F(IDOptionPrices, ACurbAddsThePriceOfEachAddedSectionOverItsFullPerimeter) {
    struct Case {
        std::vector<const char*> buttons;
        int sections;
        double canMult;
        double curb, shipAhead;
    };
    // Added sections count only with the button for the full perimeter: two sections without it
    // still give 1600. In the row with divisor 1.3 the unit is 1600 / 1.3 = 1230.77, so 1231, and
    // the sections together are 1000 / 1.3 = 769.23, so 769. Rounding one section first, to 385,
    // and doubling it would give 770.
    const Case cases[] = {
        {{"optUnitCurb"}, 2, 1, 1600, 0},
        {{"optUnitCurb", "optUnitCurbFull"}, 2, 1, 1600 + 2 * 500, 0},
        {{"optUnitCurb", "optUnitCurbFull"}, 0, 1, 1600, 0},
        {{"optUnitCurb", "optUnitCurb24", "optUnitCurbFull", "optUnitCurbShpHed"}, 1, 1, 2000 + 650, 250},
        {{"optUnitCurb", "optUnitCurbFull"}, 2, 1.3, 1231 + 769, 0},
        {{"optCurbByOthers"}, 2, 1, 700, 0},
        {{"optCurbByOthers", "optCurbBOFull"}, 2, 1, 700 + 2 * 210, 0},
        {{"optCurbNo"}, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        for (const char* b : c.buttons)
            housing(b);
        // The section count is written straight into the line's state and must be there before
        // price(), which multiplies by it.
        p.lineState<IDState>().AddedSections = c.sections;
        p.CanMult = c.canMult;
        price();
        EXPECT_EQ(value(1, CurbItem), c.curb) << c.buttons.back() << " " << c.sections;
        EXPECT_EQ(value(1, CurbShipAheadItem), c.shipAhead) << c.buttons.back();
        // The form lives through the whole loop, so the curb is taken off before the next case
        // makes its own choice.
        housing("optCurbNo");
    }
}

// The platform and insulation of the entire unit are rounded once over the unit and its sections; the
// vibration isolation term by term.
TEST_F(IDOptionPrices, WholeUnitPricesAreRoundedOnceAndIsolationTermByTerm) {
    p.CanMult = 1.3;
    p.lineState<IDState>().AddedSections = 3;
    housing("optInsulationAll");
    housing("optHangNeo");
    price();
    EXPECT_EQ(value(1, InsulationItem), 1692); // 923.08 + 768.46, where rounding each gives 1691
    // 400 / 1.3 = 307.69 gives 308, and the three sections together, 360 / 1.3 = 276.92, give 277.
    // Rounding each section first would give 3 x 92 = 276.
    EXPECT_EQ(value(1, VibrationIsolationItem), 308 + 277);

    // Back to a divisor of 1 and no sections, so that the plain book prices show.
    p.CanMult = 1;
    p.lineState<IDState>().AddedSections = 0;
    housing("optInsulationBBOnly");
    housing("optPlatformAll");
    price();
    EXPECT_EQ(value(1, InsulationItem), 1200);
    EXPECT_EQ(value(1, ServicePlatformItem), 3000);
    p.lineState<IDState>().AddedSections = 2;
    price();
    EXPECT_EQ(value(1, ServicePlatformItem), 3000 + 2 * 901);
}

TEST_F(IDOptionPrices, AWafflePadPricesEachAddedSectionByItself) {
    housing("optPadWaffle");
    p.lineState<IDState>().AddedSections = 3;
    price();
    // The count of three added sections changes nothing here: a waffle pad is charged by the
    // sections chosen on the screens. The filter adds 100, the mixing box 120 and the coil housing
    // 120 more, 600 in all.
    EXPECT_EQ(value(1, VibrationIsolationItem), 260);
    airflow("optFiltPerm");
    airflow("optMixBoxYes");
    housing("optCoilHousing");
    price();
    EXPECT_EQ(value(1, VibrationIsolationItem), 260 + 100 + 120 + 120);
}

TEST_F(IDOptionPrices, EachHousingAndAirflowOptionPricesItsItem) {
    for (const char* b : {"optLubeLines", "optRoofPitched", "optPlatformBBOnly"})
        housing(b);
    click("frmIDEngineering", "optLocateOut");
    for (const char* b : {"optHoodBird", "optInletLow", "optDisDampMtr", "optHeatSS", "optDisLouv3way",
                          "optMixingBoxLowLeak", "optFiltPleat", "chkFilterExtraPleated"})
        airflow(b);
    price();
    // The last two pairs are options left unchosen, which must stay at 0 while the others are
    // priced.
    const std::vector<std::pair<int, double>> expected = {{LubeLinesItem, 350},        {PitchedRoofItem, 1400},
                                                          {ServicePlatformItem, 3000}, {WeatherizingItem, 1000},
                                                          {InletHoodItem, 720},        {InletDamperItem, 1180},
                                                          {DischargeDamperItem, 800},  {SSSecondaryItem, 2600},
                                                          {DischargeLouverItem, 1350}, {MixingBoxItem, 2650},
                                                          {FilterSectionItem, 1050},   {ExtraFiltersItem, 150},
                                                          {MountingStandItem, 0},      {CurbItem, 0}};
    for (const auto& [i, price] : expected)
        EXPECT_EQ(value(1, i), price) << "item " << i;
}

// A high-efficiency section is consult factory; its size by airflow sets the oversize hood and inlet
// damper and their weights, the smallest size weighing as the next.
TEST_F(IDOptionPrices, AHighEfficiencyFilterIsSizedByTheAirflow) {
    struct Case {
        const char* airflow;
        double hood, damper, filterWeight, hoodWeight, damperWeight;
    };
    // The book's figures carry the filter size: the hood is 1000 and the damper 2000 plus the
    // size, the weights 300, 100 and 50 plus it. So 3300 is still KRT-04 and 3301 is already
    // KRT-06. KRT-04 has no weight row, and its weights, 307, 107 and 57, are those of KRT-07.
    const Case cases[] = {
        {"3300", 1004, 2004, 307, 107, 57},
        {"3301", 1006, 2006, 306, 106, 56},
        {"10,000", 1012, 2012, 312, 112, 62},
        {"51000", 1063, 2063, 363, 163, 113},
    };
    // The hood and inlet damper must be chosen too, or there would be no item for the oversize
    // prices to go into.
    for (const char* b : {"optFilterBag90", "optHoodBird", "optInlet"})
        airflow(b);
    for (const Case& c : cases) {
        type("frmIDEngineering", "txtCFM", c.airflow);
        price();
        EXPECT_EQ(value(1, FilterSectionItem), ConsultFactory) << c.airflow;
        EXPECT_EQ(value(1, InletHoodItem), c.hood) << c.airflow;
        EXPECT_EQ(value(1, InletDamperItem), c.damper) << c.airflow;
        EXPECT_EQ(value(1, FilterWeightItem), c.filterWeight) << c.airflow;
        EXPECT_EQ(value(1, HoodWeightItem), c.hoodWeight) << c.airflow;
        EXPECT_EQ(value(1, InletDamperWeightItem), c.damperWeight) << c.airflow;
    }
    // The low-leak damper is no oversize damper: it keeps its own price and the standard weight.
    airflow("optInletLow");
    price();
    EXPECT_EQ(value(1, InletDamperItem), 1180);
    EXPECT_EQ(value(1, InletDamperWeightItem), 63);
    // The sum holds the blower at 1234, from 1234.5 rounded to even, the 7.5 HP motor at 930 and
    // the hood at 1063 from the last airflow. The filter section is consult factory and adds no
    // amount to it.
    total();
    EXPECT_EQ(value(1, ListPriceItem),
              12000 + 1234 + 930 + 1063 + 1180 + value(1, BurnerItem) + value(1, ManifoldItem));
}

TEST_F(IDOptionPrices, AnIndoorUnitWithoutOptionsWeighsItsSectionsBurnerAndMotor) {
    price();
    // Goes over the whole run of item numbers up to 174, so a weight that turns up for an option
    // nobody chose fails here as well.
    for (int i = MotorWeightItem; i <= 174; ++i) {
        const double expected = i == MotorWeightItem           ? 115.5
                                : i == BlowerWeightItem        ? 1260
                                : i == HeatExchangerWeightItem ? 1130
                                : i == BurnerWeightItem        ? 146
                                                               : 0;
        EXPECT_EQ(value(1, i), expected) << "item " << i;
    }
    total();
    EXPECT_EQ(value(1, TotalWeightItem), 115.5 + 1260 + 1130 + 146);
}

TEST_F(IDOptionPrices, OptionsAndSectionsAddTheirWeights) {
    airflow("optFiltPoly");
    airflow("optMixBoxYes");
    airflow("optDisDampLow");
    airflow("optDisLouv4way");
    housing("optCurbByOthers");
    housing("optPlatformAll");
    housing("optCoilHousing");
    click("frmIDEngineering", "optGasOil");
    p.lineState<IDState>().AddedSections = 3;
    price();
    // The added sections weigh in without the full perimeter button that their curb price needs:
    // 280 + 270 = 550 for the curb and 190 + 180 = 370 for the platform. No hood was chosen, so
    // its weight stays 0.
    const std::vector<std::pair<int, double>> expected = {
        {FilterWeightItem, 230},          {MixingBoxWeightItem, 380},     {DischargeDamperWeightItem, 61},
        {DischargeLouverWeightItem, 125}, {CurbWeightItem, 280 + 3 * 90}, {ServicePlatformWeightItem, 190 + 3 * 60},
        {CoilSectionWeightItem, 440},     {BurnerWeightItem, 173},        {HoodWeightItem, 0}};
    for (const auto& [i, weight] : expected)
        EXPECT_EQ(value(1, i), weight) << "item " << i;
}

} // namespace
} // namespace tolvern
