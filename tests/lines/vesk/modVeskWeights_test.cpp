// The weights of the Vesk candidates: the section rows by orientation and configuration, the burner step,
// the option rows and the model each one's column follows, the platforms and curbs, the motor column by
// voltage and enclosure, the legs by height and count, and rows the book lacks.
#include "lines/vesk/modVeskPricingItems.h"
#include "lines/vesk/modVeskWeights.h"

#include "VeskSlotFixture.h"

#include <optional>
#include <string_view>

namespace tolvern {
namespace {

using namespace vesk;

// Each row's weight on model k of Vesk-24 .. Vesk-89 (k = 1 to 11) is its base + k, so a value tells its
// row and its column: FHMUA on Vesk-54 (k = 6) weighs 506. A motor weighs its horsepower's base + the
// column's place (W2083ODPSTD 1 .. W5753ODPSTD 13). One leg weighs its height's base + k.
const char* const WeightBook = R"SQL(
CREATE TABLE SVeskWeights (OPTION TEXT, "WVesk-24" NUMERIC, "WVesk-36" NUMERIC, "WVesk-40" NUMERIC,
    "WVesk-44" NUMERIC, "WVesk-49" NUMERIC, "WVesk-54" NUMERIC, "WVesk-60" NUMERIC, "WVesk-66" NUMERIC,
    "WVesk-73" NUMERIC, "WVesk-80" NUMERIC, "WVesk-89" NUMERIC);
CREATE TEMP TABLE R (OPTION TEXT, Base NUMERIC);
INSERT INTO R VALUES ('FH', 100), ('FU', 200), ('BH', 300), ('BU', 400), ('FHMUA', 500), ('BHMUA', 600),
    ('BUAM', 700), ('FUAM', 800), ('B750', 900), ('B375', 1000), ('HOOD', 1100), ('HOODAL', 1200),
    ('HOODML', 1300), ('PLENUM', 1400), ('DASLEEVE', 1500), ('RASLEEVE', 1600), ('OASLEEVE', 1700),
    ('FILTER', 1800), ('FILTERPOLY', 1900), ('FILTERPLEAT', 2000), ('FILTERALUM', 2100), ('MIXBOX', 2200),
    ('MIXBOXPOLY', 2300), ('MIXBOXPLEAT', 2400), ('MIXBOXALUM', 2500), ('INLETDAMPER', 2600), ('PLATE', 2700),
    ('HEAD1', 2800), ('HEAD3', 2900), ('HEAD4', 3000), ('UPRBASE', 3100), ('UPRSTAND', 3200),
    ('UPRSERVPLAT', 3300), ('HSERVPLAT', 3400), ('HFSERVPLAT', 3500), ('HMBSERVPLAT', 3600), ('CURB', 3700),
    ('CURBMIXBOX', 3800), ('CURBFILTER', 3900), ('CURBPLENUM', 4000), ('CURBEVAP', 4100), ('EC550W', 4200),
    ('EC750W', 4300), ('LEGS36', 10), ('LEGS48', 20), ('LEGS60', 30), ('LEGS72', 40), ('LEGS84', 50),
    ('LEGS96', 60);
INSERT INTO SVeskWeights SELECT OPTION, Base + 1, Base + 2, Base + 3, Base + 4, Base + 5, Base + 6, Base + 7,
    Base + 8, Base + 9, Base + 10, Base + 11 FROM R;
UPDATE SVeskWeights SET "WVesk-54" = NULL WHERE OPTION = 'HEAD4';
CREATE TABLE SVeskMotorWeights (HP TEXT, W2083ODPSTD NUMERIC, W2083ODPPREM NUMERIC, W2083TEFCSTD NUMERIC,
    W2083TEFCPREM NUMERIC, W2303ODPSTD NUMERIC, W2303ODPPREM NUMERIC, W2303TEFCSTD NUMERIC,
    W2303TEFCPREM NUMERIC, W4603ODPSTD NUMERIC, W4603ODPPREM NUMERIC, W4603TEFCSTD NUMERIC,
    W4603TEFCPREM NUMERIC, W5753ODPSTD NUMERIC);
CREATE TEMP TABLE M (HP TEXT, Base NUMERIC);
INSERT INTO M VALUES ('7.5', 100), ('.75', 200), ('10', 300);
INSERT INTO SVeskMotorWeights SELECT HP, Base + 1, Base + 2, Base + 3, Base + 4, Base + 5, Base + 6, Base + 7,
    Base + 8, Base + 9, Base + 10, Base + 11, Base + 12, Base + 13 FROM M;
)SQL";

constexpr const char* Cfg = "frmVeskConfiguration";
constexpr const char* Eng = "frmVeskEngineering";
constexpr const char* Air = "frmVeskAirflow";
constexpr const char* Hsg = "frmVeskHousing";

struct Weighing : test::VeskSlots {
    Weighing() {
        t.usePriceBook(WeightBook);
        p.setHeating({.GasCFH = 750});
        set(Cfg, "optHor");
        set(Cfg, "optFanBurner");
        set(Eng, "optVol4603");
        set(Eng, "optMtrODPStd");
    }
    void weigh() {
        p.userAction([&] { ComputeVeskWeights(p); });
    }
    // The weight an item holds; nothing while it is Empty.
    std::optional<double> weight(int slot, int i) {
        const Variant& v = item(slot, i);
        return v.isEmpty() ? std::nullopt : std::optional<double>(v.toDouble());
    }
};

TEST(VeskWeights, SectionsAndBurnerFollowOrientationConfigurationAndSections) {
    struct Case {
        const char* orientation;
        const char* sections;
        const char* configuration; // nullptr: none set
        std::optional<double> fan, burnerSection, burner;
    };
    // Vesk-54 is the sixth column; the burner step 750 is row B750.
    const Case cases[] = {
        {"optHor", "optFanBurner", "optMUA", 506, 606, 906},
        {"optVert", "optBurnerOnly", "optAM", std::nullopt, 706, 906},
        {"optVert", "optFanOnly", "optAM", 806, std::nullopt, std::nullopt},
        {"optHor", "optFanBurner", nullptr, 106, 306, 906},
        {"optVert", "optFanBurner", nullptr, 206, 406, 906},
    };
    for (const Case& c : cases) {
        Weighing w;
        w.set(Cfg, c.orientation);
        w.set(Cfg, c.sections);
        if (c.configuration)
            w.set(Eng, c.configuration);
        else // as a file may leave the group
            for (const char* b : {"optMUA", "optAM", "optFR", "optVAV"})
                w.p.form(Eng).option(b).setValue(false);
        w.candidate(1, "Vesk-54-NP2", {{MotorHPItem, 7.5}});
        w.weigh();
        const std::string label = std::string(c.orientation) + " " + c.sections;
        EXPECT_EQ(w.weight(1, FanSectionWeightItem), c.fan) << label;
        EXPECT_EQ(w.weight(1, BurnerSectionWeightItem), c.burnerSection) << label;
        EXPECT_EQ(w.weight(1, BurnerWeightItem), c.burner) << label;
        // The motor of the fan section: 7.5 HP at 460/3/60, ODP standard; a burner-only unit has none.
        EXPECT_EQ(w.weight(1, MotorWeightItem),
                  std::string(c.sections) == "optBurnerOnly" ? std::nullopt : std::optional<double>(109))
            << label;
    }
}

TEST(VeskWeights, BurnerRowIsTheCapacityStep) {
    Weighing w;
    w.p.setHeating({.GasCFH = 375});
    w.candidate(1, "Vesk-24-NP1", {{MotorHPItem, 10}});
    w.weigh();
    EXPECT_EQ(w.weight(1, BurnerWeightItem), 1001);
}

TEST(VeskWeights, MotorColumnByVoltageAndEnclosure) {
    struct Case {
        const char* voltage;
        const char* enclosure;
        double hp;
        std::optional<double> weight;
    };
    const Case cases[] = {
        {"optVol2083", "optMtrODPStd", 7.5, 101},
        {"optVol2303", "optMtrTEFCHigh", 7.5, 108},
        {"optVol4603", "optMtrODPHigh", 7.5, 110},
        {"optVol4603", "optMtrODPHigh", 0.75, 210}, // looked up as ".75"
        {"optVol4603", "optMtrTEFCStd", 10, 311},
        // Every 575/3/60 motor weighs as the ODP standard one, a TEFC premium one kept from before too.
        {"optMtrTEFCHigh", "optVol5753", 7.5, 113},
        // Single phase, which only a file can set: no motor weight.
        {"optVol2081", "optMtrODPStd", 7.5, std::nullopt},
        {"optVol2301", "optMtrODPStd", 7.5, std::nullopt},
    };
    for (const Case& c : cases) {
        Weighing w;
        w.set(Eng, c.voltage);
        w.set(Eng, c.enclosure);
        w.candidate(1, "Vesk-36-NP1", {{MotorHPItem, c.hp}});
        w.weigh();
        EXPECT_EQ(w.weight(1, MotorWeightItem), c.weight) << c.voltage << " " << c.enclosure << " " << c.hp;
        EXPECT_TRUE(w.p.form(Eng).option(c.enclosure).value()) << c.enclosure;
    }
}

TEST(VeskWeights, AThreePhaseMotorWithoutAnEnclosureOrAHorsepowerWeighsNothing) {
    Weighing w;
    w.p.form(Eng).option("optMtrODPStd").setValue(false);
    w.candidate(1, "Vesk-36-NP1", {{MotorHPItem, 7.5}});
    w.candidate(2, "Vesk-36-NP2", {{MotorHPItem, Variant::Null()}});
    w.weigh();
    EXPECT_EQ(w.weight(1, MotorWeightItem), std::nullopt);
    w.set(Eng, "optMtrODPStd");
    w.weigh();
    EXPECT_EQ(w.weight(1, MotorWeightItem), 109);
    EXPECT_EQ(w.weight(2, MotorWeightItem), std::nullopt);
}

// The hood, plenum and filter stand in front of the evaporative module and weigh as its size; the rest
// weighs as the unit's model.
TEST(VeskWeights, EvaporativeModuleSizeChoosesTheHoodAndFilterColumn) {
    Weighing w;
    w.set(Air, "optHoodPainted");
    w.set(Air, "optFilterPleat");
    w.check(Air, "chkDischargeSleeve");
    w.set(Air, "optDamperLL");
    w.set(Air, "opt3HeadMod");
    w.set(Hsg, "optEvap550");
    w.candidate(1, "Vesk-24-NP1", {{MotorHPItem, 7.5}, {VeskECMSizeItem, "Vesk-36"}});
    w.weigh();
    EXPECT_EQ(w.weight(1, HoodWeightItem), 1102);
    EXPECT_EQ(w.weight(1, FilterWeightItem), 2002);
    EXPECT_EQ(w.weight(1, DischargeSleeveWeightItem), 1501);
    EXPECT_EQ(w.weight(1, InletDamperWeightItem), 2601);
    EXPECT_EQ(w.weight(1, HeadWeightItem), 2901);
    EXPECT_EQ(w.weight(1, EvapWeightItem), 4202);

    // Without the evaporative section they follow the model.
    w.set(Hsg, "optEvapNo");
    w.weigh();
    EXPECT_EQ(w.weight(1, HoodWeightItem), 1101);
    EXPECT_EQ(w.weight(1, FilterWeightItem), 2001);
}

TEST(VeskWeights, TheLargestModuleWeighsInTheVesk80Column) {
    Weighing w;
    w.set(Air, "optHoodUnPaintAlum");
    w.set(Hsg, "optEvap750");
    w.set(Hsg, "optUnitCurb");
    w.set(Hsg, "optUnitCurbFull");
    w.candidate(1, "Vesk-89-NP1", {{MotorHPItem, 7.5}, {VeskECMSizeItem, "Vesk-80/Vesk-89"}});
    // A module size the book does not know, and one not yet sized, weigh nothing of the module's.
    w.candidate(2, "Vesk-89-NP2", {{MotorHPItem, 7.5}, {VeskECMSizeItem, "Vesk-99"}});
    w.candidate(3, "Vesk-89-NP2", {{MotorHPItem, 7.5}, {VeskECMSizeItem, Variant::Null()}});
    w.weigh();
    EXPECT_EQ(w.weight(1, EvapWeightItem), 4310);
    EXPECT_EQ(w.weight(1, EvapCurbWeightItem), 4110);
    EXPECT_EQ(w.weight(1, HoodWeightItem), 1210);
    EXPECT_EQ(w.weight(1, CurbWeightItem), 3711);
    for (int slot : {2, 3}) {
        EXPECT_EQ(w.weight(slot, EvapWeightItem), std::nullopt) << slot;
        EXPECT_EQ(w.weight(slot, EvapCurbWeightItem), std::nullopt) << slot;
        EXPECT_EQ(w.weight(slot, HoodWeightItem), std::nullopt) << slot;
        EXPECT_EQ(w.weight(slot, CurbWeightItem), 3711) << slot;
    }
}

TEST(VeskWeights, MixBoxWithItsCurbAndPlatforms) {
    Weighing w;
    // A mix box needs a return-air cabinet.
    w.set(Eng, "optAM");
    w.set(Air, "optMixBoxSidePleat");
    w.set(Hsg, "optUnitCurb");
    w.set(Hsg, "optUnitCurbFull");
    w.check(Hsg, "chkPlatBasic");
    w.check(Hsg, "chkPlatFilter");
    w.candidate(1, "Vesk-40-NP1", {{MotorHPItem, 7.5}});
    w.weigh();
    EXPECT_EQ(w.weight(1, FilterWeightItem), 2403);
    EXPECT_EQ(w.weight(1, SectionCurbWeightItem), 3803);
    EXPECT_EQ(w.weight(1, SectionPlatformWeightItem), 3603);
    EXPECT_EQ(w.weight(1, PlatformWeightItem), 3403);
    EXPECT_EQ(w.weight(1, CurbWeightItem), 3703);
}

TEST(VeskWeights, PlatformsByOrientation) {
    struct Case {
        const char* orientation;
        int basic, filter;
        std::optional<double> platform, sectionPlatform;
    };
    const Case cases[] = {
        {"optHor", 1, 1, 3403, 3503},
        {"optHor", 0, 1, std::nullopt, std::nullopt},
        {"optHor", 1, 0, 3403, std::nullopt},
        {"optVert", 1, 1, 3303, std::nullopt},
    };
    for (const Case& c : cases) {
        Weighing w;
        w.set(Cfg, c.orientation);
        w.set(Air, "optFilter");
        w.check(Hsg, "chkPlatBasic", c.basic);
        w.check(Hsg, "chkPlatFilter", c.filter);
        w.candidate(1, "Vesk-40-NP1", {{MotorHPItem, 7.5}});
        w.weigh();
        EXPECT_EQ(w.weight(1, PlatformWeightItem), c.platform) << c.orientation << c.basic << c.filter;
        EXPECT_EQ(w.weight(1, SectionPlatformWeightItem), c.sectionPlatform) << c.orientation << c.basic << c.filter;
        // The section without filters weighs as a filter section, not as a hood.
        EXPECT_EQ(w.weight(1, FilterWeightItem), 1803) << c.orientation;
    }
}

TEST(VeskWeights, OnlyAFactoryCurbWeighs) {
    Weighing w;
    for (const char* curb : {"optCurbByOthers", "optCurbNo"}) {
        Weighing w;
        w.set(Air, "optPlenumML");
        w.set(Hsg, curb);
        w.set(Hsg, "optEvap550");
        w.candidate(1, "Vesk-44-NP1", {{MotorHPItem, 7.5}, {VeskECMSizeItem, "Vesk-44"}});
        w.weigh();
        for (int i : {CurbWeightItem, EvapCurbWeightItem, SectionCurbWeightItem, PlenumCurbWeightItem})
            EXPECT_EQ(w.weight(1, i), std::nullopt) << curb << " item " << i;
        EXPECT_EQ(w.weight(1, HoodWeightItem), 1404) << curb;
    }
    w.set(Air, "optPlenumML");
    w.set(Hsg, "optUnitCurb");
    w.set(Hsg, "optUnitCurbFull");
    w.candidate(1, "Vesk-44-NP1", {{MotorHPItem, 7.5}});
    w.weigh();
    EXPECT_EQ(w.weight(1, PlenumCurbWeightItem), 4004);
}

// A burner/blower-only curb stands under the basic cabinet alone: the added sections' curb parts are
// neither priced nor listed, so they weigh nothing; the filter section's part comes only beside a coil
// cabinet's or a plenum's.
TEST(VeskWeights, SectionCurbPartsWeighOnlyUnderAFullPerimeterCurb) {
    struct Case {
        const char* form;
        const char* section;
        bool coil;
        bool sectionCurb;
        bool plenum = false;
    };
    const Case cases[] = {
        {"optUnitCurbBB", "optFilterPleat", true, false},
        {"optUnitCurbBB", "optMixBoxSidePleat", false, false},
        {"optUnitCurbFull", "optFilterPleat", false, false},
        {"optUnitCurbFull", "optFilterPleat", true, true},
        {"optUnitCurbFull", "optMixBoxSidePleat", false, true},
        {"optUnitCurbFull", "optFilterPleat", false, true, true},
    };
    for (const Case& c : cases) {
        Weighing w;
        w.set(Eng, "optAM");
        w.set(Air, c.section);
        w.set(Hsg, "optUnitCurb");
        w.set(Hsg, c.form);
        w.set(Hsg, c.coil ? "optCoilSection" : "optCoilCabNo");
        if (c.plenum) w.set(Air, "optPlenumML");
        w.set(Hsg, "optEvap550");
        w.candidate(1, "Vesk-40-NP1", {{MotorHPItem, 7.5}, {VeskECMSizeItem, "Vesk-44"}});
        w.weigh();
        const bool full = std::string_view(c.form) == "optUnitCurbFull";
        EXPECT_EQ(w.weight(1, SectionCurbWeightItem).has_value(), c.sectionCurb) << c.form << " " << c.section;
        EXPECT_EQ(w.weight(1, EvapCurbWeightItem).has_value(), full) << c.form << " " << c.section;
        EXPECT_TRUE(w.weight(1, CurbWeightItem).has_value()) << c.form;
    }
}

TEST(VeskWeights, StandsAndMissingRowsOrFields) {
    Weighing w;
    w.set(Hsg, "optUprightStand");
    w.set(Air, "opt4HeadFixed");
    w.candidate(1, "Vesk-54-NP1", {{MotorHPItem, 7.5}});
    // A model the book has no column for keeps what its items held.
    w.candidate(2, "Vesk-99-NP1", {{MotorHPItem, 7.5}, {StandWeightItem, 5}});
    // A candidate the selection struck out is not weighed.
    w.candidate(3, "Vesk-54-NP1", {{MotorHPItem, 7.5}});
    w.p.ModelData[3][StatusItem] = "Bad";
    w.p.setHeating({.GasCFH = 1125}); // no row B1125 in this book
    w.weigh();
    EXPECT_EQ(w.weight(1, StandWeightItem), 3206);
    // An empty field and a row the book lacks each weigh 0, never another row's weight.
    EXPECT_EQ(w.weight(1, HeadWeightItem), 0);
    EXPECT_EQ(w.weight(1, BurnerWeightItem), 0);
    EXPECT_EQ(w.weight(2, StandWeightItem), 5);
    EXPECT_EQ(w.weight(2, FanSectionWeightItem), std::nullopt);
    EXPECT_EQ(w.weight(3, FanSectionWeightItem), std::nullopt);
    EXPECT_EQ(w.weight(3, MotorWeightItem), std::nullopt);
}

TEST(VeskWeights, CandidatesBeyondTheTenColumnsAreWeighedToo) {
    Weighing w;
    w.candidate(20, "Vesk-60-NP1", {{MotorHPItem, 7.5}});
    w.weigh();
    EXPECT_EQ(w.weight(20, FanSectionWeightItem), 507);
}

constexpr int AddedLegsQtyItem = 351, EvapLegsQtyItem = 355, CoilLegsQtyItem = 357;

TEST(VeskWeights, LegsByHeightAndCount) {
    struct Case {
        const char* model;
        const char* height;
        std::initializer_list<std::pair<int, Variant>> counts;
        std::optional<double> cabinet, added, mixBox, evap, coil, plenum;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        {"Vesk-54-NP1", "opt36Leg", {{LegsQtyItem, 8}}, 8 * 16, none, none, none, none, none},
        {"Vesk-54-NP1",
         "opt60Leg",
         {{LegsQtyItem, 8}, {EvapLegsQtyItem, 4}, {CoilLegsQtyItem, 4}},
         8 * 36,
         none,
         none,
         4 * 36,
         4 * 36,
         none},
        // The added legs of an upright unit stand 36 inches taller, up to 96.
        {"Vesk-73-NP2", "opt48Leg", {{LegsQtyItem, 4}, {AddedLegsQtyItem, 2}}, 4 * 29, 2 * 59, none, none, none, none},
        {"Vesk-73-NP2", "opt84Leg", {{LegsQtyItem, 4}, {AddedLegsQtyItem, 2}}, 4 * 59, none, none, none, none, none},
        {"Vesk-73-NP2", "opt48Leg", {{LegsQtyItem, 4}, {AddedLegsQtyItem, 0}}, 4 * 29, none, none, none, none, none},
        {"Vesk-24-NP2", "opt96Leg", {{LegsQtyItem, 4}}, 4 * 61, none, none, none, none, none},
        // A cabinet count the pricing left empty weighs 0.
        {"Vesk-24-NP2", "opt36Leg", {}, 0, none, none, none, none, none},
        {"Vesk-24-NP2", "optUprightBase", {{LegsQtyItem, 4}}, none, none, none, none, none, none},
        {"Vesk-24-NP2", "optStandNo", {{LegsQtyItem, 4}}, none, none, none, none, none, none},
    };
    for (const Case& c : cases) {
        Weighing w;
        w.set(Hsg, c.height);
        w.candidate(1, c.model, {{MotorHPItem, 7.5}});
        for (const auto& [i, v] : c.counts)
            w.p.ModelData[1][static_cast<std::size_t>(i)] = v;
        w.weigh();
        const std::string label = std::string(c.model) + " " + c.height;
        EXPECT_EQ(w.weight(1, LegsWeightItem), c.cabinet) << label;
        EXPECT_EQ(w.weight(1, LegsWeightItem + 1), c.added) << label;
        EXPECT_EQ(w.weight(1, LegsWeightItem + 2), c.mixBox) << label;
        EXPECT_EQ(w.weight(1, LegsWeightItem + 3), c.evap) << label;
        EXPECT_EQ(w.weight(1, LegsWeightItem + 4), c.coil) << label;
        EXPECT_EQ(w.weight(1, LegsWeightItem + 5), c.plenum) << label;
    }
}

} // namespace
} // namespace tolvern
