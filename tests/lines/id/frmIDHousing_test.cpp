// The indirect-fired Housing screen: its design values, its option groups, the curb rule that opens the
// sub-options of the chosen kind of curb only, driven as a user would and as the selection-file reader
// sets the buttons, its layout and its copy of the screen frame.
#include "lines/id/frmIDHousing.h"

#include "shell/NewSelection.h"
#include "support/OptionScreenTest.h"

#include <ostream>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

// Each group but the curb's: its buttons and the one set at first.
struct Group {
    // The names are spelled as the controls are on the screen; the first and last entries matter,
    // because Other() returns one of those two.
    std::vector<const char*> buttons;
    // For the roof and the paint this is a standard choice, optRoofStd or optPaintBlue, and not a
    // refusal; the other groups start on their "No" button.
    const char* declined;
};
// The first row holds just the kind of curb. Its sub-options stay out of this table because none
// of them is set at first, so they have no button to put in the second field.
const Group Groups[] = {
    {{"optCurbByOthers", "optUnitCurb", "optCurbNo"}, "optCurbNo"},
    {{"optRoofStd", "optRoofPitched"}, "optRoofStd"},
    {{"optInsulationBBOnly", "optInsulationAll", "optInsulationNo"}, "optInsulationNo"},
    {{"optLubeLines", "optLubeLinesNo"}, "optLubeLinesNo"},
    {{"optHangNeo", "optHangSpring", "optPadNeo", "optPadSpring", "optPadWaffle", "optExtVibeIsolationNo"},
     "optExtVibeIsolationNo"},
    {{"optPlatformBBOnly", "optPlatformAll", "optPlatformVertical", "optPlatformNo"}, "optPlatformNo"},
    {{"optVerticalMount", "optVerticalMountNo"}, "optVerticalMountNo"},
    {{"optPaintWhite", "optPaintBlue"}, "optPaintBlue"},
    {{"optCoilHousing", "optCoilHousingNo"}, "optCoilHousingNo"},
};
// One pair: the first name is the one that comes set when this kind of curb is chosen.
const char* const ByOthers[] = {"optCurbBOBB", "optCurbBOFull"};
// Three pairs in a row, each a choice of its own. Choosing the factory curb sets the first of each
// pair: optUnitCurbBB, optUnitCurb16 and optUnitCurbShpUnt.
const char* const Factory[] = {"optUnitCurbBB", "optUnitCurbFull",   "optUnitCurb16",
                               "optUnitCurb24", "optUnitCurbShpUnt", "optUnitCurbShpHed"};
// The order here is the order in which open() and set() give their names. Expected lists are
// compared as vectors, so they must follow it, with the ByOthers names before the Factory names.
const char* const SubOptions[] = {"optCurbBOBB",   "optCurbBOFull", "optUnitCurbBB",     "optUnitCurbFull",
                                  "optUnitCurb16", "optUnitCurb24", "optUnitCurbShpUnt", "optUnitCurbShpHed"};

class IDHousing : public test::OptionScreenTest {
protected:
    IDHousing() : OptionScreenTest("frmIDHousing", 34) {}
    // Reads whether the control is enabled, which is apart from whether its button is set.
    bool on(const char* name) { return f().control(name).enabled(); }
    // The sub-options that are open, and those that are set.
    Strings open() {
        // Collects by walking SubOptions, so the result has a fixed order however the buttons were
        // clicked.
        Strings names;
        for (const char* name : SubOptions)
            if (on(name)) names.push_back(name);
        return names;
    }
    // Kept apart from open() so that a button which is closed but still set shows up as a
    // difference between the two lists.
    Strings set() {
        Strings names;
        for (const char* name : SubOptions)
            if (opt(name)) names.push_back(name);
        return names;
    }
};

TEST_F(IDHousing, StartsWithEveryOptionDeclinedAndTheCurbSubOptionsClosed) {
    for (const Group& g : Groups)
        for (const char* name : g.buttons)
            EXPECT_EQ(opt(name), name == g.declined) << name;
    // Both lists must be empty: a sub-option that is closed but set would still count as a choice.
    EXPECT_TRUE(open().empty());
    EXPECT_TRUE(set().empty());
    // Captions are compared exactly, so the blanks at their ends are part of the expected text.
    EXPECT_EQ(f().option("optCurbByOthers").caption(), "Curb By Others  ");
    EXPECT_EQ(f().option("optUnitCurb24").caption(), " 24'' High ");
    EXPECT_EQ(f().label("Label8").caption(), "There is an extra charge if curb ships ahead of unit.  Specify ship "
                                             "ahead location on the \"Complete Order\" Screen.");
}

// A button of each group other than the one set at first.
const char* Other(const Group& g) {
    // For the kind of curb, with optCurbNo set at first, this gives the front button,
    // optCurbByOthers.
    return g.buttons.front() == g.declined ? g.buttons.back() : g.buttons.front();
}

// The clicks are all made before the first check. If two groups shared one choice, the later click
// would clear the earlier one, and the second loop would find it.
TEST_F(IDHousing, EachGroupIsAChoiceOfItsOwn) {
    for (const Group& g : Groups)
        click(Other(g));
    for (const Group& g : Groups) {
        EXPECT_TRUE(opt(Other(g))) << g.declined;
        EXPECT_FALSE(opt(g.declined)) << g.declined;
    }
    // The factory curb's pairs are choices of their own, too.
    click("optUnitCurb");
    // The factory curb has to be chosen before this click, since its sub-options are closed until
    // then.
    click("optUnitCurbFull");
    click("optUnitCurb24");
    // optUnitCurbShpUnt was never clicked: it was set with the curb, and the picks in the other
    // two pairs left it alone.
    EXPECT_EQ(set(), (Strings{"optUnitCurbFull", "optUnitCurb24", "optUnitCurbShpUnt"}));
    EXPECT_TRUE(messages().empty());
}

// --- curb rule ---

struct CurbCase {
    // Null leaves the screen as it starts.
    const char* before; // a kind of curb chosen first, with its later picks
    std::vector<const char*> picks;
    const char* chosen;
    // What must be enabled and what must be set once the chosen button has taken effect, both in
    // the order of SubOptions.
    Strings open;
    Strings set;
};
// GoogleTest uses this to print the case when a test fails; it is found because it stands in the
// same namespace as CurbCase.
std::ostream& operator<<(std::ostream& os, const CurbCase& c) {
    return os << c.chosen << " after " << (c.before ? c.before : "nothing");
}

// The bool tells whether the chosen button is set by the program or clicked by the user.
class IDCurbRule : public IDHousing, public ::testing::WithParamInterface<std::tuple<CurbCase, bool>> {};

TEST_P(IDCurbRule, OpensTheSubOptionsOfTheChosenKindOnly) {
    const auto& [c, byProgram] = GetParam();
    if (c.before) click(c.before);
    for (const char* pick : c.picks)
        click(pick);
    // Just the last step differs between the two ways; the earlier kind of curb and its picks are
    // clicked in both.
    if (byProgram)
        act([&] { f().option(c.chosen).setValue(true); });
    else
        click(c.chosen);
    EXPECT_EQ(open(), c.open);
    EXPECT_EQ(set(), c.set);
}

const Strings AllFactory(std::begin(Factory), std::end(Factory));
const Strings BothByOthers(std::begin(ByOthers), std::end(ByOthers));
// Six cases in two ways make twelve tests. Where the kind changes, the earlier picks must go:
// after optUnitCurb24 and optUnitCurbShpHed, choosing optCurbByOthers leaves optCurbBOBB alone
// set. Declining the curb leaves nothing open or set.
INSTANTIATE_TEST_SUITE_P(
    Cases, IDCurbRule,
    ::testing::Combine(
        ::testing::Values(
            CurbCase{nullptr, {}, "optUnitCurb", AllFactory, {"optUnitCurbBB", "optUnitCurb16", "optUnitCurbShpUnt"}},
            CurbCase{nullptr, {}, "optCurbByOthers", BothByOthers, {"optCurbBOBB"}},
            CurbCase{"optUnitCurb",
                     {"optUnitCurb24", "optUnitCurbShpHed"},
                     "optCurbByOthers",
                     BothByOthers,
                     {"optCurbBOBB"}},
            CurbCase{"optCurbByOthers",
                     {"optCurbBOFull"},
                     "optUnitCurb",
                     AllFactory,
                     {"optUnitCurbBB", "optUnitCurb16", "optUnitCurbShpUnt"}},
            CurbCase{"optUnitCurb", {"optUnitCurbFull"}, "optCurbNo", {}, {}},
            CurbCase{"optCurbByOthers", {"optCurbBOFull"}, "optCurbNo", {}, {}}),
        ::testing::Bool()));

// The selection-file reader sets the kind of curb first and its sub-options after it.
TEST_F(IDHousing, SubOptionsSetAfterTheirCurbStay) {
    // The order matters: choosing the curb sets the first button of each pair, so picks made
    // before it would be overwritten.
    act([&] {
        f().option("optUnitCurb").setValue(true);
        f().option("optUnitCurbFull").setValue(true);
        f().option("optUnitCurb24").setValue(true);
        f().option("optUnitCurbShpHed").setValue(true);
    });
    EXPECT_EQ(set(), (Strings{"optUnitCurbFull", "optUnitCurb24", "optUnitCurbShpHed"}));
}

// --- lifetime ---

TEST_F(IDHousing, ANewSelectionBringsTheScreenBackAsDesigned) {
    // This click also opens and sets sub-options, so the empty lists below show that the new
    // selection takes those back too.
    click("optUnitCurb");
    click("optPaintWhite");
    click("optCoilHousing");
    act([&] { NewSelection(p); });
    EXPECT_TRUE(opt("optCurbNo"));
    EXPECT_TRUE(opt("optPaintBlue"));
    EXPECT_TRUE(opt("optCoilHousingNo"));
    EXPECT_TRUE(open().empty());
    EXPECT_TRUE(set().empty());
}

// --- look ---

TEST_F(IDHousing, LoadColoursAndLaysOutTheScreen) {
    const Control& panel = f().control("fraMainHousing");
    EXPECT_EQ((std::vector<int>{panel.left(), panel.top(), panel.width(), panel.height()}),
              (std::vector<int>{0, 840, 8296, 7700}));
    EXPECT_EQ(panel.backColor(), test::Grey);
    EXPECT_EQ(f().control("fraOptH", 0).backColor(), test::Grey);
    EXPECT_EQ(f().control("fraV", 7).width(), 160);
    EXPECT_EQ(f().control("fraT", 0).height(), 180);
}

// The factory curb is chosen first so that the layout is checked with its six sub-options open.
TEST_F(IDHousing, EveryControlShowsClearOfTheOthers) {
    click("optUnitCurb");
    expectLaidOut(f().control("fraMainHousing"));
}

// --- the screen's copy of the frame ---

TEST_F(IDHousing, ItsFrameKeepsToTheIndirectFiredLine) {
    expectLineFrame("ID", 30);
    // The leading blank belongs to the caption.
    EXPECT_EQ(f().caption(), " Indirect-Fired Housing");
}

} // namespace
} // namespace tolvern
