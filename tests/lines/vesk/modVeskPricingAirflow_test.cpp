// The Vesk airflow option prices: filter and mix-box sections by orientation with their extra filter sets,
// the hoods, louver and plenum, the sleeves, the discharge plate or heads, the inlet damper by
// configuration and airflow band, and the evaporative module's row in place of the model's.
#include "lines/vesk/VeskState.h"
#include "modVeskPricingFixture.h"

#include <vector>

namespace tolvern {
namespace {

using namespace vesk;

class VeskAirflowPricing : public test::VeskPricingTest {
protected:
    VeskAirflowPricing() {
        click("frmVeskConfiguration", "optHor");
        airflow("12000");
        candidate(1, "Vesk-36-NP1");
    }
};

TEST_F(VeskAirflowPricing, SectionsAreTheirFieldsAddedThenRoundedWithTheirExtraFilterSets) {
    struct Case {
        const char* orientation;
        const char* section;
        const char* extra;
        double price, extraSets;
        bool filter, mixBox;
    };
    // The mix boxes belong to AM and FR cabinets.
    const Case cases[] = {
        {"optVert", "optFilterPleat", "2", 1100 + 120, 240, true, false},
        {"optHor", "optFilter", "2", 1000, 0, true, false},
        {"optHor", "optFilterPoly", "3", 1000 + 110, 330, true, false},
        {"optHor", "optFilterAlum", "", 1000 + 130, 0, true, false},
        {"optHor", "optMixBoxSidePoly", "3", 2000 + 110 + 140, 330, false, true},
        {"optVert", "optMixBoxSideAlum", "1", 2100 + 130 + 140, 130, false, true},
        {"optHor", "optMixBox", "4", 2000, 0, false, true},
        {"optHor", "optMixBoxSide", "4", 2000 + 140, 0, false, true},
        {"optHor", "optMixboxPleat", "0", 2000 + 120, 0, false, true},
        {"optHor", "optFiltNo", "2", -1, 0, false, false},
    };
    click("frmVeskEngineering", "optAM");
    for (const Case& c : cases) {
        click("frmVeskConfiguration", c.orientation);
        click("frmVeskAirflow", c.section);
        type("frmVeskAirflow", "txtExtraFilters", c.extra);
        p.ModelData[1][FilterSectionItem] = -1;
        price();
        EXPECT_EQ(value(1, FilterSectionItem), c.price) << c.section;
        EXPECT_EQ(item(1, ExtraFiltersItem), Variant(c.extraSets)) << c.section << " " << c.extra;
        EXPECT_EQ(p.lineState<VeskState>().VeskFilterSection, c.filter) << c.section;
        EXPECT_EQ(p.lineState<VeskState>().VeskMixBox, c.mixBox) << c.section;
    }
}

TEST_F(VeskAirflowPricing, HoodsLouverPlenumHeadsAndSleeves) {
    struct Case {
        const char* configuration;
        const char* control;
        int item;
        double price;
    };
    const Case cases[] = {
        {"optMUA", "optHoodUnpainted", HoodItem, 3000},      {"optMUA", "optHoodPainted", HoodItem, 3100},
        {"optMUA", "optHoodUnpaintML", HoodItem, 3150},      {"optMUA", "optHoodUnPaintAlum", HoodItem, 3150},
        {"optMUA", "optHoodPaintML", HoodItem, 3250},        {"optMUA", "optHoodPaintAlum", HoodItem, 3250},
        {"optFR", "optHoodPaintAlum", HoodItem, 3200},       {"optFR", "optLouver", HoodItem, 3300},
        {"optMUA", "optPlenumML", HoodItem, 3400},           {"optMUA", "optDischPlate", DischargeHeadItem, 500},
        {"optMUA", "opt1HeadHoriz", DischargeHeadItem, 501}, {"optMUA", "opt4Head2Pos", DischargeHeadItem, 506},
        {"optMUA", "opt3HeadMod", DischargeHeadItem, 508},   {"optMUA", "opt4HeadFixed", DischargeHeadItem, 512},
    };
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.configuration);
        click("frmVeskAirflow", c.control);
        price();
        EXPECT_EQ(value(1, c.item), c.price) << c.configuration << " " << c.control;
    }
    // The outside-air sleeve belongs to the FR cabinet.
    click("frmVeskEngineering", "optFR");
    for (const char* sleeve : {"chkDischargeSleeve", "chkReturnSleeve", "chkOASleeve"})
        click("frmVeskAirflow", sleeve);
    price();
    EXPECT_EQ(value(1, DischargeSleeveItem), 401);
    EXPECT_EQ(value(1, ReturnSleeveItem), 402);
    EXPECT_EQ(value(1, OASleeveItem), 403);
}

// The inlet damper by configuration; a make-up air cabinet's damper goes by the airflow band, and its
// low-leak damper adds the band's damper to its own, each rounded by itself.
TEST_F(VeskAirflowPricing, TheInletDamperGoesByConfigurationAndAirflowBand) {
    struct Case {
        const char* configuration;
        const char* damper;
        const char* cfm;
        double price; // -1: not written
    };
    const Case cases[] = {
        {"optFR", "optDamperMot", "12000", 600},     {"optFR", "optDamperLL", "12000", 1210},
        {"optAM", "optDamperLL", "12000", 620},      {"optVAV", "optDamperLL", "12000", 620},
        {"optAM", "optDamperMot", "12000", -1},      {"optMUA", "optDamperMot", "15000", 1501},
        {"optMUA", "optDamperMot", "15001", 2001},   {"optMUA", "optDamperMot", "30000", 3001},
        {"optMUA", "optDamperMot", "30001", 4001},   {"optMUA", "optDamperMot", "35000", 4001},
        {"optMUA", "optDamperMot", "90000", 9001},   {"optMUA", "optDamperMot", "90001", 12001},
        {"optMUA", "optDamperMot", "90,001", 12001}, {"optMUA", "optDamperLL", "15000", 125 + 1501},
    };
    for (const Case& c : cases) {
        click("frmVeskEngineering", c.configuration);
        click("frmVeskAirflow", c.damper);
        t.takeMessages();
        airflow(c.cfm);
        p.ModelData[1][InletDamperItem] = -1;
        price();
        EXPECT_EQ(value(1, InletDamperItem), c.price) << c.configuration << " " << c.damper << " " << c.cfm;
    }
    // Rounded each by itself: 125 / 2 = 62 and 1501 / 2 = 750, where their sum would round to 813.
    p.CanMult = 2;
    click("frmVeskEngineering", "optMUA");
    click("frmVeskAirflow", "optDamperLL");
    airflow("15000");
    price();
    EXPECT_EQ(value(1, InletDamperItem), 62 + 750);
}

// With an evaporative section the filter section and the hood are the module's (Vesk-44 for this key);
// the mix box, sleeves, heads and damper stay the model's.
TEST_F(VeskAirflowPricing, AnEvaporativeSectionPricesFilterSectionAndHoodFromItsModule) {
    click("frmVeskEngineering", "optMUA");
    click("frmVeskHousing", "optEvap550");
    click("frmVeskAirflow", "optFilterPleat");
    click("frmVeskAirflow", "optHoodPainted");
    click("frmVeskAirflow", "optDischPlate");
    click("frmVeskAirflow", "chkDischargeSleeve");
    type("frmVeskAirflow", "txtExtraFilters", "1");
    airflow("10000");
    price();
    EXPECT_EQ(item(1, VeskECMSizeItem), Variant("Vesk-44"));
    EXPECT_EQ(value(1, FilterSectionItem), 11000 + 10120);
    EXPECT_EQ(value(1, ExtraFiltersItem), 10120);
    EXPECT_EQ(value(1, HoodItem), 13100);
    EXPECT_EQ(value(1, DischargeHeadItem), 500);
    EXPECT_EQ(value(1, DischargeSleeveItem), 401);
    // A key the book lacks: no module, and the options it would key are consult factory.
    airflow("14000");
    p.ModelData[1][VeskECMSizeItem] = Variant();
    price();
    EXPECT_EQ(value(1, VeskEvapPriceItem), ConsultFactory);
    EXPECT_TRUE(item(1, VeskECMSizeItem).isEmpty());
    EXPECT_EQ(value(1, FilterSectionItem), ConsultFactory);
    EXPECT_EQ(value(1, HoodItem), ConsultFactory);
    EXPECT_EQ(value(1, DischargeHeadItem), 500);
}

} // namespace
} // namespace tolvern
