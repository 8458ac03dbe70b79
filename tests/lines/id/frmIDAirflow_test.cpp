// The indirect-fired Airflow screen: its design values, its option groups, the filter rule that keeps the
// extra sets of filters with their medium, driven as a user would and as the selection-file reader sets
// the buttons, its layout and its copy of the screen frame.
#include "lines/id/frmIDAirflow.h"

#include "shell/NewSelection.h"
#include "support/OptionScreenTest.h"

#include <ostream>

namespace tolvern {
namespace {

// Each group: its buttons in screen order and the one set at first.
struct Group {
    std::vector<const char*> buttons;
    const char* declined;
};
const Group Groups[] = {
    {{"optInlet", "optInletLow", "optInletNo"}, "optInletNo"},
    {{"optDisDampMtr", "optDisDampLow", "optDisDampNo"}, "optDisDampNo"},
    {{"optFiltPerm", "optFiltPleat", "optFiltPoly", "optFilterBag60", "optFilterBag90", "optFilterCartridge",
      "optFiltNo"},
     "optFiltNo"},
    {{"optDisLouvDouble", "optDisLouv3way", "optDisLouv4way", "optDisLouvNo"}, "optDisLouvNo"},
    {{"optMixBoxYes", "optMixingBoxLowLeak", "optMixBoxNo"}, "optMixBoxNo"},
    {{"optHoodBird", "optHoodNo"}, "optHoodNo"},
    {{"optHeatSS", "optHeatCRS"}, "optHeatCRS"},
};
const char* const ExtraSets[] = {"chkFilterExtraPerm", "chkFilterExtraPleated", "chkFilterExtraPoly"};

class IDAirflow : public test::OptionScreenTest {
protected:
    IDAirflow() : OptionScreenTest("frmIDAirflow", 32) {}
    bool on(const char* name) { return f().control(name).enabled(); }
};

TEST_F(IDAirflow, StartsWithEveryOptionDeclinedAndNoExtraSet) {
    int set = 0;
    for (const Group& g : Groups)
        for (const char* name : g.buttons) {
            EXPECT_EQ(opt(name), name == g.declined) << name;
            set += opt(name);
        }
    EXPECT_EQ(set, 7);
    for (const char* box : ExtraSets) {
        EXPECT_EQ(chk(box), 0) << box;
        EXPECT_FALSE(on(box)) << box;
    }
    EXPECT_EQ(f().caption(), "Brandmoor Indirect Fired ");
}

TEST_F(IDAirflow, TheTwoHighEfficiencyFiltersShareACaptionAndDifferByTheirLabels) {
    EXPECT_EQ(f().option("optFilterBag90").caption(), " Filter Section w/High Efficiency 90-95%");
    EXPECT_EQ(f().option("optFilterCartridge").caption(), " Filter Section w/High Efficiency 90-95%");
    EXPECT_EQ(f().label("lblFilter2").caption(), "Bag Filters (includes 30% Pleated Pre-Filter)");
    EXPECT_EQ(f().label("lblFilter3").caption(), "Cartridge Filters ");
    EXPECT_EQ(f().label("lblLABEL", 1).caption(),
              "Use stainless steel heat exchanger if exposed to air below 40\u00b0 F/4\u00b0 C.");
    // The extra sets stand in frames of their own, outside the filter group.
    EXPECT_EQ(f().check("chkFilterExtraPerm").container(), &f().control("fraFilter1"));
}

TEST_F(IDAirflow, EachGroupIsAChoiceOfItsOwn) {
    for (const char* name : {"optInletLow", "optDisDampMtr", "optFilterBag60", "optDisLouv4way", "optMixingBoxLowLeak",
                             "optHoodBird", "optHeatSS"})
        click(name);
    for (const Group& g : Groups) {
        int set = 0;
        for (const char* name : g.buttons)
            set += opt(name);
        EXPECT_EQ(set, 1) << g.declined;
        EXPECT_FALSE(opt(g.declined)) << g.declined;
    }
    EXPECT_TRUE(messages().empty());
}

// --- filter rule ---

struct FilterCase {
    const char* filter;
    const char* open; // the one extra set left open, or nullptr
};
std::ostream& operator<<(std::ostream& os, const FilterCase& c) {
    return os << c.filter;
}

class IDFilterRule : public IDAirflow, public ::testing::WithParamInterface<std::tuple<FilterCase, bool>> {};

// Whatever extra set was checked before, the filter choice leaves all three unchecked and only its own
// medium's open.
TEST_P(IDFilterRule, OpensTheExtraSetOfThePlainMediumOnly) {
    const auto& [c, byProgram] = GetParam();
    // An extra set of another medium checked before (a button already set fires nothing when set again).
    const bool perm = std::string_view(c.filter) == "optFiltPerm";
    click(perm ? "optFiltPleat" : "optFiltPerm");
    click(perm ? "chkFilterExtraPleated" : "chkFilterExtraPerm");
    ASSERT_EQ(chk(perm ? "chkFilterExtraPleated" : "chkFilterExtraPerm"), 1);
    if (byProgram)
        act([&] { f().option(c.filter).setValue(true); });
    else
        click(c.filter);
    for (const char* box : ExtraSets) {
        EXPECT_EQ(chk(box), 0) << box;
        EXPECT_EQ(on(box), c.open && std::string_view(box) == c.open) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IDFilterRule,
    ::testing::Combine(::testing::Values(FilterCase{"optFiltPerm", "chkFilterExtraPerm"},
                                         FilterCase{"optFiltPleat", "chkFilterExtraPleated"},
                                         FilterCase{"optFiltPoly", "chkFilterExtraPoly"},
                                         FilterCase{"optFilterBag60", nullptr}, FilterCase{"optFilterBag90", nullptr},
                                         FilterCase{"optFilterCartridge", nullptr}, FilterCase{"optFiltNo", nullptr}),
                       ::testing::Bool()));

// The selection-file reader sets the filter first and its extra set after it.
TEST_F(IDAirflow, AnExtraSetSetAfterItsFilterStays) {
    act([&] {
        f().option("optFiltPleat").setValue(true);
        f().check("chkFilterExtraPleated").setValue(1);
    });
    EXPECT_EQ(chk("chkFilterExtraPleated"), 1);
    click("chkFilterExtraPleated");
    EXPECT_EQ(chk("chkFilterExtraPleated"), 0);
}

// A click on the filter already chosen is a filter choice too: its extra set is unchecked, and stays open.
TEST_F(IDAirflow, ClickingTheChosenFilterAgainUnchecksItsExtraSet) {
    for (const auto& [filter, extraSet] :
         {std::pair{"optFiltPerm", "chkFilterExtraPerm"}, std::pair{"optFiltPleat", "chkFilterExtraPleated"},
          std::pair{"optFiltPoly", "chkFilterExtraPoly"}}) {
        click(filter);
        click(extraSet);
        ASSERT_EQ(chk(extraSet), 1) << filter;
        click(filter);
        EXPECT_EQ(chk(extraSet), 0) << filter;
        EXPECT_TRUE(on(extraSet)) << filter;
    }
}

// --- lifetime ---

TEST_F(IDAirflow, ANewSelectionBringsTheScreenBackAsDesigned) {
    click("optFiltPoly");
    click("chkFilterExtraPoly");
    click("optHeatSS");
    act([&] { NewSelection(p); });
    EXPECT_TRUE(opt("optFiltNo"));
    EXPECT_TRUE(opt("optHeatCRS"));
    EXPECT_EQ(chk("chkFilterExtraPoly"), 0);
    EXPECT_FALSE(on("chkFilterExtraPoly"));
}

// --- look ---

TEST_F(IDAirflow, LoadColoursAndLaysOutTheScreen) {
    const Control& panel = f().control("fraMainAir");
    EXPECT_EQ((std::vector<int>{panel.left(), panel.top(), panel.width(), panel.height()}),
              (std::vector<int>{0, 840, 8296, 6001}));
    EXPECT_EQ(f().backColor(), test::Grey);
    EXPECT_EQ(panel.backColor(), test::Grey);
    EXPECT_EQ(f().control("fraOptA", 7).backColor(), test::Grey);
    EXPECT_EQ(f().control("fraV", 5).width(), 160);
    EXPECT_EQ(f().control("fraT", 0).height(), 180);
}

TEST_F(IDAirflow, EveryControlShowsClearOfTheOthers) {
    expectLaidOut(f().control("fraMainAir"));
}

// --- the screen's copy of the frame ---

TEST_F(IDAirflow, ItsFrameKeepsToTheIndirectFiredLine) {
    expectLineFrame("ID", 30);
    EXPECT_EQ(f().caption(), " Indirect-Fired Airflow");
}

} // namespace
} // namespace tolvern
