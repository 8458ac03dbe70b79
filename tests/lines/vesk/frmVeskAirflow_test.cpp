// The Vesk Airflow screen: its load values, the configuration rules and the filter-section rules with the
// section flags and the extra-filter box as tables over the four cabinet configurations, driven as a user
// would and as the selection-file reader sets the buttons; its tabs, layout and copy of the screen frame.
#include "lines/vesk/frmVeskAirflow.h"

#include "lines/vesk/VeskState.h"
#include "support/OptionScreenTest.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace tolvern {
namespace {

using namespace vesk;
using Strings = std::vector<std::string>;

// Clicks or sets options on the Vesk Airflow screen and checks which of them the cabinet chosen on
// frmVeskEngineering accepts, and what a refusal leaves behind. Two tables of options are each
// combined with these four cabinets and with both ways of setting a button, by the user and by the
// program. The cabinet is set before the option, since the rules read it when the option changes.
// Choosing a filter section also sets two flags in the VeskState of the program and opens or
// closes the extra-filter box, so those tests check screen and state together.
const char* const Configurations[] = {"optMUA", "optFR", "optAM", "optVAV"};

class VeskAirflow : public test::OptionScreenTest {
protected:
    VeskAirflow() : OptionScreenTest("frmVeskAirflow", 73) {}
    void configure(const char* cabinet) { t.click("frmVeskEngineering", cabinet); }
    // The user opens the tab the option is on first.
    void choose(const char* name, bool byProgram) {
        // The program path sets the button directly, whatever tab is open, and the same refusals
        // and flags are expected from it as from a click.
        if (byProgram) {
            act([&] { f().option(name).setValue(true); });
            return;
        }
        // Walks from the option up through its containers; if the second page is among them, tab 2
        // is opened, because that page is hidden while tab 1 is selected. For an option on the
        // first page nothing is found, and the tab the screen starts on is already the right one.
        for (const Control* c = &f().control(name); c; c = c->container())
            if (c->name() == "fraMainAir2") act([&] { f().tabStrip("tsAirflow").userSelectTab(2); });
        click(name);
    }
    TextBox& extra() { return f().textBox("txtExtraFilters"); }
};

TEST_F(VeskAirflow, StartsWithNothingChosenOnTheFirstTab) {
    for (const char* name : {"optHoodNo", "optFiltNo", "optDamperNo", "optDisDampNo", "optHeadPlateNo"})
        EXPECT_TRUE(opt(name)) << name;
    for (const char* name : {"chkDischargeSleeve", "chkReturnSleeve", "chkOASleeve"})
        EXPECT_EQ(chk(name), 0) << name;
    // No filter section holds filters: the extra-filter box is closed from the first show.
    EXPECT_EQ(extra().text(), "");
    EXPECT_FALSE(extra().enabled());
    EXPECT_FALSE(f().label("lblFilter").enabled());
    EXPECT_EQ(f().tabStrip("tsAirflow").selectedTab(), 1);
    EXPECT_TRUE(f().control("fraMainAir").visible());
    EXPECT_FALSE(f().control("fraMainAir2").visible());
    // Captions are compared to the letter, including the two spaces after "and" here and the
    // trailing space of the one below.
    EXPECT_EQ(f().option("optMixBoxSidePoly").caption(),
              "Mix Box Section with Side Return and  with Poly Filters (AM/FR)");
    EXPECT_EQ(f().option("optHoodUnPaintAlum").caption(),
              "Unpainted Hood with Aluminum Filters (MUA/AM/VAV) (Horizontal Config only) ");
}

// --- configuration rules ---

struct ConfigurationCase {
    const char* chosen;
    // The cabinets that refuse the option. An empty list means that all four take it, and the
    // message is then not used.
    Strings refusedWith;
    const char* message;
    // The "no" button of the same group, which has to be set after a refusal so that the group is
    // not left without a choice.
    const char* neutral;
};
// GoogleTest prints the parameter through this operator, so a failure names the option instead of
// dumping bytes.
std::ostream& operator<<(std::ostream& os, const ConfigurationCase& c) {
    return os << c.chosen;
}
const Strings FR = {"optFR"};
// The louver row mirrors the FR rows: it is refused by every cabinet except optFR.
// optHoodPaintAlum has no refusals, although the other painted and unpainted hoods are refused
// with FR.
const ConfigurationCase ConfigurationCases[] = {
    {"optHoodUnpainted", FR, "Unpainted Hood is not available with FR Configuration!", "optHoodNo"},
    {"optHoodUnPaintAlum", FR, "Unpainted Hood with Aluminum Filters is not available with FR Configuration!",
     "optHoodNo"},
    {"optHoodUnpaintML", FR, "Unpainted Hood with Moisture Limiters is not available with FR Configuration!",
     "optHoodNo"},
    {"optHoodPainted", FR, "Painted Hood is not available with FR Configuration!", "optHoodNo"},
    {"optHoodPaintML", FR, "Painted Hood with Moisture Limiters is not available with FR Configuration!", "optHoodNo"},
    {"optHoodPaintAlum", {}, "", "optHoodNo"},
    {"optPlenumML", {}, "", "optHoodNo"},
    {"optLouver", {"optMUA", "optAM", "optVAV"}, "OA Louver is ONLY available with FR Configuration!", "optHoodNo"},
    {"optDamperMot",
     {"optVAV", "optAM"},
     "Motorized Inlet Damper is not available with VAV or AM Configuration!",
     "optDamperNo"},
    {"optDamperLL", {}, "", "optDamperNo"},
    {"optDisDampMtr", {}, "", "optDisDampNo"},
    {"opt4HeadFixed", {}, "", "optHeadPlateNo"},
};

class VeskConfigurationRule : public VeskAirflow,
                              public ::testing::WithParamInterface<std::tuple<ConfigurationCase, const char*, bool>> {};

TEST_P(VeskConfigurationRule, RefusesWhatTheCabinetDoesNotTake) {
    const auto& [c, cabinet, byProgram] = GetParam();
    configure(cabinet);
    choose(c.chosen, byProgram);
    // The list holds std::string, so the cabinet is compared by its text and not by its pointer.
    const bool refused = std::find(c.refusedWith.begin(), c.refusedWith.end(), cabinet) != c.refusedWith.end();
    EXPECT_EQ(messages(), refused ? Strings{c.message} : Strings{});
    // Exactly one of the two buttons may be set afterwards: the chosen one when it is accepted,
    // the neutral one when it is refused.
    EXPECT_EQ(opt(c.chosen), !refused);
    EXPECT_EQ(opt(c.neutral), refused);
}

// 12 options with 4 cabinets and 2 ways of setting them make 96 tests, so a new row in the table
// adds eight.
INSTANTIATE_TEST_SUITE_P(Cases, VeskConfigurationRule,
                         ::testing::Combine(::testing::ValuesIn(ConfigurationCases),
                                            ::testing::ValuesIn(Configurations), ::testing::Bool()));

TEST_F(VeskAirflow, TheOutsideAirSleeveIsOnlyForFR) {
    for (const char* cabinet : {"optMUA", "optAM", "optVAV"}) {
        configure(cabinet);
        click("chkOASleeve");
        // Exactly one message is expected on each pass, so messages() has to hand over what was
        // collected and start afresh. The refusal must also untick the box without a second
        // message.
        EXPECT_EQ(messages(), Strings{"OA Sleeve is ONLY available with FR Configuration!"}) << cabinet;
        EXPECT_EQ(chk("chkOASleeve"), 0) << cabinet;
    }
    configure("optFR");
    click("chkOASleeve");
    EXPECT_EQ(chk("chkOASleeve"), 1);
    EXPECT_TRUE(messages().empty());
    // A configuration chosen later refuses the sleeve as its click would; unchecking it then says nothing.
    configure("optMUA");
    EXPECT_EQ(messages(), Strings{"OA Sleeve is ONLY available with FR Configuration!"});
    EXPECT_EQ(chk("chkOASleeve"), 0);
    configure("optFR");
    click("chkOASleeve");
    click("chkOASleeve");
    EXPECT_EQ(chk("chkOASleeve"), 0);
    EXPECT_TRUE(messages().empty());
}

// The rules read the engineering screen even before it was ever shown: its make-up air cabinet.
TEST_F(VeskAirflow, AnEngineeringScreenNeverShownCountsAsMakeUpAir) {
    // States the precondition: the engineering screen is either not loaded or loaded but not
    // visible. The loaded check stands first, so p.form() is not called for a screen that is not
    // loaded.
    EXPECT_FALSE(p.forms.isLoaded("frmVeskEngineering") && p.form("frmVeskEngineering").visible());
    click("optMixBox");
    EXPECT_EQ(messages(), Strings{"Mix Box is not available with MUA or VAV Configuration!"});
    // Reading the cabinet for the rule must not bring the engineering screen up.
    EXPECT_FALSE(p.form("frmVeskEngineering").visible());
}

// --- filter sections ---

struct FilterCase {
    const char* chosen;
    bool refusedWithMUAOrVAV;
    // Exactly one of the two is true in each row: the optFilter options set the filter-section
    // flag, the mix-box options the mix-box flag.
    bool filterSection, mixBox;
    // False for the three sections chosen without filters, optFilter, optMixBox and optMixBoxSide,
    // where extra filter sets make no sense and the box is emptied and closed.
    bool extraOpen;
};
std::ostream& operator<<(std::ostream& os, const FilterCase& c) {
    return os << c.chosen;
}
const FilterCase FilterCases[] = {
    {"optFilter", false, true, false, false},        {"optFilterPoly", false, true, false, true},
    {"optFilterPleat", false, true, false, true},    {"optFilterAlum", false, true, false, true},
    {"optMixBox", true, false, true, false},         {"optMixboxPoly", true, false, true, true},
    {"optMixboxPleat", true, false, true, true},     {"optMixboxAlum", true, false, true, true},
    {"optMixBoxSide", true, false, true, false},     {"optMixBoxSidePoly", true, false, true, true},
    {"optMixBoxSidePleat", true, false, true, true}, {"optMixBoxSideAlum", true, false, true, true},
};

class VeskFilterSection : public VeskAirflow,
                          public ::testing::WithParamInterface<std::tuple<FilterCase, const char*, bool>> {};

// From a pleated OA filter section with two extra sets typed, the choice and its flags.
TEST_P(VeskFilterSection, SetsTheFlagsAndTheExtraFilterBox) {
    const auto& [c, cabinet, byProgram] = GetParam();
    configure(cabinet);
    click("optFilterPleat");
    extra().userType("2");
    // When the case is the pleated section itself, poly is chosen first; otherwise the button
    // would already be set and the choice would change nothing. Poly also keeps the box open, so
    // the "2" survives.
    if (std::string_view(c.chosen) == "optFilterPleat") click("optFilterPoly");
    choose(c.chosen, byProgram);
    const std::string_view config = cabinet;
    const bool refused = c.refusedWithMUAOrVAV && (config == "optMUA" || config == "optVAV");
    if (refused) {
        EXPECT_EQ(messages(), Strings{"Mix Box is not available with MUA or VAV Configuration!"});
        EXPECT_TRUE(opt("optFiltNo"));
        EXPECT_FALSE(opt(c.chosen));
        // A refusal does not bring back the pleated section that was chosen before. The group
        // falls to optFiltNo, both flags are cleared and the typed "2" is lost.
        EXPECT_FALSE(p.lineState<VeskState>().VeskFilterSection);
        EXPECT_FALSE(p.lineState<VeskState>().VeskMixBox);
        EXPECT_EQ(extra().text(), "");
        EXPECT_FALSE(extra().enabled());
        return;
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(opt(c.chosen));
    EXPECT_EQ(p.lineState<VeskState>().VeskFilterSection, c.filterSection);
    EXPECT_EQ(p.lineState<VeskState>().VeskMixBox, c.mixBox);
    // Moving from one section with filters to another keeps the typed number; moving to one
    // without filters empties the box as well as closing it.
    EXPECT_EQ(extra().text(), c.extraOpen ? "2" : "");
    EXPECT_EQ(extra().enabled(), c.extraOpen);
    EXPECT_EQ(f().label("lblFilter").enabled(), c.extraOpen);
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskFilterSection,
                         ::testing::Combine(::testing::ValuesIn(FilterCases), ::testing::ValuesIn(Configurations),
                                            ::testing::Bool()));

TEST_F(VeskAirflow, NoFilterSectionClosesTheBoxAndClearsTheFlags) {
    configure("optAM");
    click("optMixboxPleat");
    extra().userType("12345");
    // The box takes three characters at most, so typing "12345" leaves "123".
    EXPECT_EQ(extra().text(), "123");
    click("optFiltNo");
    EXPECT_FALSE(p.lineState<VeskState>().VeskFilterSection);
    EXPECT_FALSE(p.lineState<VeskState>().VeskMixBox);
    EXPECT_EQ(extra().text(), "");
    EXPECT_FALSE(extra().enabled());
}

// The flags always name the section the screen shows: a reloaded screen shows none.
TEST_F(VeskAirflow, NewSelectionClearsTheFlagsWithTheScreen) {
    configure("optAM");
    click("optMixBox");
    // Confirms that the flag was set, so that the cleared value further down is the work of New
    // Selection. The flags live in the program's line state and not in the form, so they have to
    // be reset along with it.
    EXPECT_TRUE(p.lineState<VeskState>().VeskMixBox);
    showHere();
    item("lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_FALSE(p.lineState<VeskState>().VeskMixBox);
    EXPECT_FALSE(p.lineState<VeskState>().VeskFilterSection);
    EXPECT_TRUE(opt("optFiltNo"));
}

// --- tabs, layout, frame ---

TEST_F(VeskAirflow, EachTabShowsItsOwnPage) {
    showHere();
    act([&] { f().tabStrip("tsAirflow").userSelectTab(2); });
    EXPECT_FALSE(f().control("fraMainAir").visible());
    // The page of the other tab is disabled as well as hidden.
    EXPECT_FALSE(f().control("fraMainAir").enabled());
    EXPECT_TRUE(f().control("fraMainAir2").visible());
    click("optDamperLL");
    EXPECT_TRUE(opt("optDamperLL"));
    act([&] { f().tabStrip("tsAirflow").userSelectTab(1); });
    EXPECT_TRUE(f().control("fraMainAir").visible());
    EXPECT_FALSE(f().control("fraMainAir2").visible());
    // The tab chosen stays while the screen is hidden and shown again.
    act([&] { f().tabStrip("tsAirflow").userSelectTab(2); });
    // Another screen is shown in between, so that this one is really hidden before it comes back;
    // the choice of tab 2 has to outlive that.
    t.show(72);
    showHere();
    EXPECT_EQ(f().tabStrip("tsAirflow").selectedTab(), 2);
}

TEST_F(VeskAirflow, IsLaidOutInItsWindow) {
    showHere();
    expectLaidOut(f().control("fraMainAir"));
    // The second page is visible only while its tab is open, so the tab is switched before its
    // layout is checked.
    act([&] { f().tabStrip("tsAirflow").userSelectTab(2); });
    expectLaidOut(f().control("fraMainAir2"));
}

TEST_F(VeskAirflow, ItsFrameIsTheVeskLinesAndItsPrintItemsOnlyRefuse) {
    expectLineFrame("Vesk", 71);
}

} // namespace
} // namespace tolvern
