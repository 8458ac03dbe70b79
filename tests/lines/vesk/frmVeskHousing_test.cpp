// The Vesk Housing screen: its load values, the curb rule, the ladder caps and the ladder check that holds
// the toolbar, the configuration rules over the cabinet configurations and the unit orientation, the
// evaporative reset of the Vesk Controls screen, driven as a user would; its tabs, layout and frame.
#include "lines/vesk/frmVeskHousing.h"

#include "lines/shared/GridReading.h"
#include "support/OptionScreenTest.h"

#include "VeskEntries.h"

#include <algorithm>
#include <ostream>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

// open() and set() collect names in this order and the tests compare whole vectors, so expected
// lists must keep it too.
const char* const SubOptions[] = {"optCurbBOBB",     "optCurbBOFull",     "optUnitCurbBB",
                                  "optUnitCurbFull", "optUnitCurbShpUnt", "optUnitCurbShpHed"};
// HoldCases stores the addresses of these two strings, so they must stay objects of static
// lifetime, not temporaries.
const std::string BasicMissing = "Please enter a Height for the Basic Ladder selection before continuing.";
const std::string CageMissing = "Please enter a Height for the Ladder with Cage selection before continuing.";
const char* const EvapOptions[] = {"chkViewPort", "chkMarineLight", "chkHumidistat", "chkRoomStat"};

// The screen number given to the base, 75, is the one ScreenNo must still show when a ladder check
// holds the screen.
class VeskHousing : public test::OptionScreenTest {
protected:
    VeskHousing() : OptionScreenTest("frmVeskHousing", 75) {}
    TextBox& box(const char* name) { return f().textBox(name); }
    bool on(const char* name) { return f().control(name).enabled(); }
    // Clicks as a user can: a control on the other tab's page is hidden until that tab is
    // selected, so the page is found first by climbing the containers. A control on neither page
    // leaves the tab as it is.
    void use(const char* name) {
        for (const Control* c = &f().control(name); c; c = c->container())
            if (c->name() == "fraMainHousing2") act([&] { f().tabStrip("tsHousing").userSelectTab(2); });
        for (const Control* c = &f().control(name); c; c = c->container())
            if (c->name() == "fraMainHousing") act([&] { f().tabStrip("tsHousing").userSelectTab(1); });
        click(name);
    }
    // By program the value is set directly, with no tab change and no click. Running a rule both
    // ways shows that it hangs on the value and not on the click.
    void choose(const char* name, bool byProgram) {
        if (byProgram)
            act([&] { f().option(name).setValue(true); });
        else
            use(name);
    }
    // A height typed and the box left for the next one.
    void enterHeight(const char* name, const std::string& text) {
        box(name).userType(text);
        // The cap is applied when a box loses the focus, so the focus goes to the other ladder
        // box. The name is wrapped in a string_view because comparing two char pointers would
        // compare addresses.
        act([&] { box(std::string_view(name) == "txtBasicLadder" ? "txtLadderwCage" : "txtBasicLadder").setFocus(); });
    }
    // Names the sub-options that are enabled, whether chosen or not; set() names the chosen ones,
    // enabled or not. Comparing both catches an option that is closed but still chosen.
    Strings open() {
        Strings names;
        for (const char* name : SubOptions)
            if (on(name)) names.push_back(name);
        return names;
    }
    Strings set() {
        Strings names;
        for (const char* name : SubOptions)
            if (opt(name)) names.push_back(name);
        return names;
    }
};

TEST_F(VeskHousing, StartsWithEveryGroupDeclined) {
    for (const char* name : {"optCurbNo", "optExhNo", "optVibeNo", "optLadderNo", "optStandNo", "optEvapNo",
                             "optPaintStd", "optCoilCabNo"})
        EXPECT_TRUE(opt(name)) << name;
    EXPECT_TRUE(open().empty());
    EXPECT_TRUE(set().empty());
    EXPECT_EQ(box("txtBasicLadder").text(), "");
    EXPECT_EQ(box("txtLadderwCage").text(), "");
    // Walks the form's controls instead of a list of names, so a check box added later is also
    // expected to start at 0. The kind is tested first because the static_cast checks nothing
    // itself.
    for (const auto& c : f().controls()) {
        if (c->kind() != ControlKind::CheckBox) continue;
        EXPECT_EQ(static_cast<CheckBox&>(*c).value(), 0) << c->name();
    }
    EXPECT_EQ(f().tabStrip("tsHousing").selectedTab(), 1);
    EXPECT_EQ(f().option("opt48Leg").caption(), "48\" High Legs");
    EXPECT_EQ(f().option("optCurbByOthers").caption(), "Curb By Others  ");
    EXPECT_EQ(f().check("chkPlatFilter").caption(), "OA Filter/Mix Box  Section");
}

// --- curb ---

struct CurbCase {
    // Clicked in this order before the choice under test, to leave sub-options behind that the
    // choice has to clear or replace.
    std::vector<const char*> before;
    const char* chosen;
    Strings open;
    Strings set;
};
// Gives the test framework a readable form of the case for its failure reports.
std::ostream& operator<<(std::ostream& os, const CurbCase& c) {
    return os << c.chosen << " after " << c.before.size();
}
const Strings ByOthers = {"optCurbBOBB", "optCurbBOFull"};
const Strings Factory = {"optUnitCurbBB", "optUnitCurbFull", "optUnitCurbShpUnt", "optUnitCurbShpHed"};
// The cases copy ByOthers and Factory, which must therefore be defined above. In the third,
// optCurbBOFull is chosen first; optUnitCurb then opens the four factory options, sets
// optUnitCurbBB and optUnitCurbShpUnt, and optCurbBOFull must be gone from both lists.
const CurbCase CurbCases[] = {
    {{}, "optCurbByOthers", ByOthers, {"optCurbBOBB"}},
    {{}, "optUnitCurb", Factory, {"optUnitCurbBB", "optUnitCurbShpUnt"}},
    {{"optCurbByOthers", "optCurbBOFull"}, "optUnitCurb", Factory, {"optUnitCurbBB", "optUnitCurbShpUnt"}},
    {{"optUnitCurb", "optUnitCurbFull", "optUnitCurbShpHed"}, "optCurbByOthers", ByOthers, {"optCurbBOBB"}},
    {{"optUnitCurb", "optUnitCurbFull"}, "optCurbNo", {}, {}},
    {{"optCurbByOthers", "optCurbBOFull"}, "optCurbNo", {}, {}},
};

class VeskCurbRule : public VeskHousing, public ::testing::WithParamInterface<std::tuple<CurbCase, bool>> {};

TEST_P(VeskCurbRule, OpensTheSubOptionsOfTheChosenCurbOnly) {
    const auto& [c, byProgram] = GetParam();
    // The earlier steps are clicked in both variants; only the choice under test switches between
    // hand and program.
    for (const char* name : c.before)
        use(name);
    choose(c.chosen, byProgram);
    EXPECT_EQ(open(), c.open);
    EXPECT_EQ(set(), c.set);
    EXPECT_TRUE(messages().empty());
}

// Six cases, each by hand and by program, make twelve tests.
INSTANTIATE_TEST_SUITE_P(Cases, VeskCurbRule, ::testing::Combine(::testing::ValuesIn(CurbCases), ::testing::Bool()));

// --- ladders ---

TEST_F(VeskHousing, LadderHeightsAreCappedWhenTheirBoxIsLeft) {
    // The rows run in order on one screen and build on each other: "abc" shows "20" only because
    // the row before left it there. "-3.5" showing "3.5" means the minus takes none of the three
    // places; likewise "12,5" without its comma is 125, over the limit of 40.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"txtBasicLadder", "25", "20", "Maximimum Ladder size is 20 feet!"},
        {"txtBasicLadder", "20", "20", ""},
        // Letters are no keys of a height: the height before stays.
        {"txtBasicLadder", "abc", "20", ""},
        {"txtBasicLadder", "8.5", "8.5", ""},
        // A height is read by its leading number: "12." is 12 feet and stays as typed; a point alone is none.
        {"txtBasicLadder", "12.", "12.", ""},
        {"txtBasicLadder", ".", "", ""},
        // The box holds three characters.
        {"txtLadderwCage", "12.5", "12.", ""},
        {"txtLadderwCage", "12,5", "40", "Maximimum Ladder with Cage size is 40 feet!"},
        {"txtLadderwCage", "41", "40", "Maximimum Ladder with Cage size is 40 feet!"},
        {"txtLadderwCage", "40", "40", ""},
        {"txtLadderwCage", "-3.5", "3.5", ""},
        {"txtLadderwCage", "999", "40", "Maximimum Ladder with Cage size is 40 feet!"},
    };
    for (const auto& [name, typed, shown, message] : cases) {
        enterHeight(name, typed);
        EXPECT_EQ(box(name).text(), shown) << name << " " << typed;
        const std::string m = message;
        // messages() hands over what was said since its last call, so a row that expects none is
        // not upset by the message of the row before.
        EXPECT_EQ(messages(), m.empty() ? Strings{} : Strings{m}) << name << " " << typed;
    }
    // Set by the program, a height is not capped.
    act([&] { box("txtBasicLadder").setText("30"); });
    EXPECT_EQ(box("txtBasicLadder").text(), "30");
}

TEST_F(VeskHousing, ALadderEmptiesTheOtherLaddersHeight) {
    use("optBasicLadder");
    enterHeight("txtBasicLadder", "12");
    use("optCageLadder");
    EXPECT_EQ(box("txtBasicLadder").text(), "");
    enterHeight("txtLadderwCage", "30");
    use("optBasicLadder");
    EXPECT_EQ(box("txtLadderwCage").text(), "");
    // Typed without moving to the other box. Declining the ladder leaves the 8 standing: a height
    // is emptied by choosing the other ladder, not by choosing none.
    box("txtBasicLadder").userType("8");
    use("optLadderNo");
    EXPECT_EQ(box("txtBasicLadder").text(), "8");
}

// A caged ladder typed "12.5" stops at "12." (the box holds three characters). Left through Back and
// priced from the jump to Choice of Units, it is the ladder of 12 feet: its base of 10 feet and two more.
TEST(VeskLadderHeight, TypedWithItsPointIsPricedByItsLeadingNumber) {
    test::VeskEntries e;
    e.p.CanMult = 1;
    e.enter("8,000", "50");
    e.t.show(75);
    Form& housing = e.p.form("frmVeskHousing");
    e.housing("optCageLadder");
    e.p.userAction([&] { housing.textBox("txtLadderwCage").userType("12.5"); });
    e.t.press("frmVeskHousing", 1);
    EXPECT_EQ(e.p.ScreenNo, 74);
    EXPECT_EQ(housing.textBox("txtLadderwCage").text(), "12.");
    e.t.press("frmVeskControls", 9);
    // Stops here if the jump did not arrive, since the grid read next would prove nothing; the
    // messages printed tell what held it.
    ASSERT_EQ(e.p.ScreenNo, 77) << ::testing::PrintToString(e.messages());
    EXPECT_EQ(test::GridRow(e.p.form("frmMain").grid("grdXJSelect"), "Ladder")[0], "$1,514");
}

struct HoldCase {
    const char* ladder;
    const char* height;
    const std::string* message; // nullptr: the screen may be left
};
std::ostream& operator<<(std::ostream& os, const HoldCase& c) {
    return os << c.ladder << " \"" << c.height << "\"";
}
// Empty, zero and letters all count as no height. The caged 35 passes though it is above the basic
// ladder's limit of 20, and with no ladder chosen an empty height holds nothing.
const HoldCase HoldCases[] = {
    {"optBasicLadder", "", &BasicMissing},    {"optBasicLadder", "0", &BasicMissing},
    {"optBasicLadder", "abc", &BasicMissing}, {"optBasicLadder", "12", nullptr},
    {"optCageLadder", "", &CageMissing},      {"optCageLadder", "0", &CageMissing},
    {"optCageLadder", "35", nullptr},         {"optLadderNo", "", nullptr},
};

class VeskLadderCheck : public VeskHousing, public ::testing::WithParamInterface<HoldCase> {};

// Forward, the eight jumps and the web address wait for a height; Back, Main Menu and End never do.
TEST_P(VeskLadderCheck, HoldsTheScreenWhileAChosenLadderHasNoHeight) {
    const HoldCase& c = GetParam();
    p.UnitType = "Vesk";
    for (int button : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        // A button that is not held leaves the screen, so each round shows it again and enters the
        // ladder and height afresh.
        showHere();
        use(c.ladder);
        if (std::string_view(c.ladder) == "optCageLadder")
            box("txtLadderwCage").userType(c.height);
        else
            box("txtBasicLadder").userType(c.height);
        // Drops whatever the choice and the typing said, so that the check below sees the button's
        // messages alone.
        messages();
        // Counted before the press, so a held button 11 can be shown to have opened no address.
        const std::size_t opened = t.desktop.opened.size();
        press(button);
        if (c.message) {
            EXPECT_EQ(messages(), Strings{*c.message}) << button;
            EXPECT_EQ(p.ScreenNo, 75) << button;
            EXPECT_TRUE(f().visible()) << button;
            EXPECT_EQ(t.desktop.opened.size(), opened) << button;
        } else {
            // Choice of Units answers with its own chain, whatever it finds.
            const Strings said = messages();
            EXPECT_TRUE(button == 9 || said.empty()) << button;
            EXPECT_TRUE(std::find(said.begin(), said.end(), BasicMissing) == said.end()) << button;
            // Button 2 goes forward to 76, and 11 stays on 75 as it only opens the address. The
            // jumps 3 to 10 land on 68 plus the button: 3 on 71, 9 on 77, 10 on 78.
            EXPECT_EQ(p.ScreenNo, button == 2 ? 76 : button == 11 ? 75 : 68 + button) << button;
        }
    }
    // The ladder and height of the last round are still in question here, so in the held cases
    // these buttons must work despite the missing height. End comes last because it ends the
    // program.
    showHere();
    press(0);
    EXPECT_TRUE(f().control("fraMenu").visible());
    press(1);
    EXPECT_EQ(p.ScreenNo, 74);
    EXPECT_TRUE(messages().empty());
    showHere();
    press(12);
    EXPECT_TRUE(p.ended());
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskLadderCheck, ::testing::ValuesIn(HoldCases));

// --- configuration rules ---

struct RuleCase {
    const char* screen; // the screen and option that refuse, or with `onlyWith` the one needed
    const char* setting;
    // False: the setting rules the choice out. True: the choice needs the setting.
    bool onlyWith;
    const char* chosen;
    const char* message;
    // The option of the same group that must be chosen after a refusal.
    const char* neutral;
};
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
    return os << c.chosen << (c.onlyWith ? " without " : " with ") << c.setting;
}
const char* const PaintMessage = "Paint is not available with FR Configuration!";
const char* const EvapMessage = "Evaporative Cooling is not available with FR Configuration!";
const char* const ExhaustMessage = "Exhaust Mode is only available with AM Cabinet Configuration!";
const char* const VibrationMessage =
    "Vibration Isolation is only available on Horizontal Configuration. You have selected an Upright Configuration.";
const RuleCase RuleCases[] = {
    {"frmVeskEngineering", "optFR", false, "optEnamel", PaintMessage, "optPaintStd"},
    {"frmVeskEngineering", "optFR", false, "optEpoxy", PaintMessage, "optPaintStd"},
    {"frmVeskEngineering", "optFR", false, "optEvap550", EvapMessage, "optEvapNo"},
    {"frmVeskEngineering", "optFR", false, "optEvap750", EvapMessage, "optEvapNo"},
    {"frmVeskEngineering", "optAM", true, "optExhHood", ExhaustMessage, "optExhNo"},
    {"frmVeskEngineering", "optAM", true, "optExhHoodNo", ExhaustMessage, "optExhNo"},
    {"frmVeskConfiguration", "optVert", false, "optVibePlatform", VibrationMessage, "optVibeNo"},
    {"frmVeskConfiguration", "optVert", false, "optVibeCurb", VibrationMessage, "optVibeNo"},
    {"frmVeskConfiguration", "optVert", false, "optVibeSuspend", VibrationMessage, "optVibeNo"},
};

class VeskHousingRule : public VeskHousing, public ::testing::WithParamInterface<std::tuple<RuleCase, bool, bool>> {};

TEST_P(VeskHousingRule, RefusesWhatTheOtherScreensDoNotTake) {
    const auto& [c, withSetting, byProgram] = GetParam();
    const std::string_view screen = c.screen;
    // The alternative for the runs without the setting: optHor stands against optVert, optMUA
    // against optFR and optAM.
    const char* other = screen == "frmVeskConfiguration" ? "optHor" : "optMUA";
    t.click(c.screen, withSetting ? c.setting : other);
    choose(c.chosen, byProgram);
    // Refused when the setting is present and forbidden, or absent and needed. optFR present with
    // onlyWith false refuses optEnamel; optMUA in place of optAM, with onlyWith true, refuses
    // optExhHood.
    const bool refused = withSetting != c.onlyWith;
    EXPECT_EQ(messages(), refused ? Strings{c.message} : Strings{});
    EXPECT_EQ(opt(c.chosen), !refused);
    // Also checks the accepted case: a choice that stands must have released the neutral option.
    EXPECT_EQ(opt(c.neutral), refused);
}

// Nine rules, with and without the setting, by hand and by program: 36 tests.
INSTANTIATE_TEST_SUITE_P(Cases, VeskHousingRule,
                         ::testing::Combine(::testing::ValuesIn(RuleCases), ::testing::Bool(), ::testing::Bool()));

// The reverse order of the rule cases: the choice is made first and the setting that forbids it
// comes afterwards, from another screen.
TEST_F(VeskHousing, AChoiceTheConfigurationRefusesGoesWhenTheConfigurationChangesLater) {
    use("optEpoxy");
    use("opt48Leg");
    t.click("frmVeskEngineering", "optFR");
    EXPECT_EQ(messages(), (Strings{"Paint is not available with FR Configuration!"}));
    EXPECT_TRUE(opt("optPaintStd"));
    EXPECT_TRUE(opt("opt48Leg")) << "the legs FR takes stay";
}

// --- evaporative reset ---

TEST_F(VeskHousing, NoEvaporativeSectionResetsTheEvaporativeControls) {
    Form& controls = p.form("frmVeskControls");
    // Moves the evaporative controls off their reset values; without this before each check,
    // reset() would pass even if nothing had been reset.
    auto fill = [&] {
        act([&] {
            controls.option("optCP3").setValue(true);
            for (const char* name : EvapOptions)
                controls.check(name).setValue(1);
        });
    };
    auto reset = [&] {
        EXPECT_TRUE(controls.option("optEvapControlNo").value());
        for (const char* name : EvapOptions)
            EXPECT_EQ(controls.check(name).value(), 0) << name;
    };
    // By hand, without a message.
    use("optEvap550");
    fill();
    use("optEvapNo");
    reset();
    EXPECT_TRUE(messages().empty());
    // An evaporative section changes nothing there.
    fill();
    // Follows a fill, so optCP3 still being chosen shows that picking a section does not reset.
    use("optEvap750");
    EXPECT_TRUE(controls.option("optCP3").value());
    // Refused with FR, chosen after the section or before it: the refusal sets no section, and so resets.
    t.click("frmVeskEngineering", "optFR");
    EXPECT_EQ(messages(), Strings{EvapMessage});
    reset();
    // Filled again with FR still chosen, so the second refusal has to do its own reset and cannot
    // pass on the first one's.
    fill();
    use("optEvap550");
    EXPECT_EQ(messages(), Strings{EvapMessage});
    reset();
}

TEST_F(VeskHousing, TheResetLoadsTheControlsScreenHiddenWhenItIsNotThere) {
    use("optEvap550");
    // isLoaded is asked first, so the form is fetched only when it is already there.
    EXPECT_FALSE(p.forms.isLoaded("frmVeskControls") && p.form("frmVeskControls").visible());
    // Declining the section writes to the controls screen, which therefore has to be loaded, but
    // the user must not see it appear.
    use("optEvapNo");
    EXPECT_TRUE(p.forms.isLoaded("frmVeskControls"));
    EXPECT_FALSE(p.form("frmVeskControls").visible());
}

// --- tabs, layout, frame ---

TEST_F(VeskHousing, EachTabShowsItsOwnPage) {
    showHere();
    act([&] { f().tabStrip("tsHousing").userSelectTab(2); });
    EXPECT_FALSE(f().control("fraMainHousing").visible());
    EXPECT_FALSE(f().control("fraMainHousing").enabled());
    EXPECT_TRUE(f().control("fraMainHousing2").visible());
    act([&] { f().tabStrip("tsHousing").userSelectTab(1); });
    EXPECT_TRUE(f().control("fraMainHousing").visible());
    EXPECT_FALSE(f().control("fraMainHousing2").visible());
}

TEST_F(VeskHousing, IsLaidOutInItsWindow) {
    showHere();
    expectLaidOut(f().control("fraMainHousing"));
    // The second page is hidden until its tab is selected, so its layout is checked only after the
    // switch.
    act([&] { f().tabStrip("tsHousing").userSelectTab(2); });
    expectLaidOut(f().control("fraMainHousing2"));
}

TEST_F(VeskHousing, ItsFrameIsTheVeskLinesAndNewSelectionComesBackToTheVeskMainMenu) {
    expectLineFrame("Vesk", 71);
    showHere();
    item("lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 70);
    EXPECT_TRUE(p.form("frmMain").control("cmdM", 2).enabled());
}

} // namespace
} // namespace tolvern
