// The direct-fired Controls screen: its design values and tabs, the one remote over two pages, the BMS
// voltage and signal pairs, the lights and kit of the digital remotes and the exclusive pairs of the
// miscellaneous page, driven as a user would and as the selection-file reader sets them; its layout and
// its copy of the screen frame.
#include "lines/df/frmControls.h"

#include "DFScreenTest.h"
#include "lines/df/DFCheckOptions.h"
#include "shell/NewSelection.h"

#include <algorithm>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

// page is the number of the tab that shows the remote, counted from 1, and matches the digit in
// the name of the page's frame.
struct RemoteOnPage {
    const char* name;
    int page;
};
// chosen() reports the set remotes in this order, so a list it is compared with must follow it
// too. The parameterised suites below also draw their cases from here.
const RemoteOnPage Remotes[] = {
    {"optBasicRemote", 1}, {"optStdRemote", 1},   {"optDeluxeRemote", 1}, {"optBMSReady", 1},
    {"optBMSAMVAV", 1},    {"optSprayRemote", 2}, {"optCureRemote", 2},   {"optDual2Remote", 2},
    {"optDual1Remote", 2}, {"optDig60Remote", 2}, {"optQORTRemote", 2},
};
// The lights and the remote kit can be ticked only with these two remotes. The light tests take
// their expected values from here, so a further digital remote must be added to this test as well
// as to Remotes.
bool Digital(const std::string& remote) {
    return remote == "optDig60Remote" || remote == "optQORTRemote";
}

// These boxes lie on the second page, next to the digital remotes, and depend on the chosen
// remote; those in MiscBoxes lie on the third page and do not.
const char* const Lights[] = {"chkBurnerLLT", "chkCloggedFL", "chkRemoteRK"};
const char* const MiscBoxes[] = {"chkCDDetector",     "chkCDInterlock",  "chkCMDetector",       "chkCMInterlock",
                                 "chkLightingBox",    "chkCEHeater",     "chkFailSafe",         "chkGFI",
                                 "chkGFIWired",       "chkFreezestat",   "chkPotentJB",         "chkPotentCE",
                                 "chkOutsideAirStat", "chkLowFireStart", "chkPropaneSwitchKit", "chkROS",
                                 "chkSigCond10V",     "chkSigCond420ma", "chkSmokeDet"};

// A BMS-ready package's pair: what its rule opens and closes.
struct Pair {
    // owner is the remote that opens the pair. It is used only to label failures; the tests name
    // the remote themselves.
    const char* owner;
    std::vector<const char*> controls; // frames, options and label
    // The first voltage and the first signal are the design values that a closed pair falls back
    // to, as expectPairsReset() spells out.
    const char* voltage[3];
    const char* signal[2];
};
// Tests pick these by position: index 0 belongs to optBMSReady and index 1 to optBMSAMVAV.
// Swapping them would break every expectPair call.
const Pair Pairs[] = {
    {"optBMSReady",
     {"fraBMS", "optBMS120V", "optBMS24VAC", "optBMS24VDC", "fraSigCond1", "optBMSSigCond10V", "optBMSSigCond420ma",
      "lblsigcond1"},
     {"optBMS120V", "optBMS24VAC", "optBMS24VDC"},
     {"optBMSSigCond10V", "optBMSSigCond420ma"}},
    {"optBMSAMVAV",
     {"fraBMSD", "optBMSD120V", "optBMSD24VAC", "optBMSD24VDC", "fraSigCond2", "optBMSDSigCond10V",
      "optBMSDSigCond420ma", "lblSigCond2"},
     {"optBMSD120V", "optBMSD24VAC", "optBMSD24VDC"},
     {"optBMSDSigCond10V", "optBMSDSigCond420ma"}},
};

class Controls : public test::DFScreenTest {
protected:
    Controls() : DFScreenTest("frmControls", 4) {}
    TabStrip& strip() { return f().tabStrip("tsControls"); }
    void showTab(int i) {
        act([&] { strip().userSelectTab(i); });
    }
    // The user turns to the remote's page and picks it.
    void choose(const char* remote) {
        // A click on a remote whose page is not showing goes nowhere, so the tab is turned first.
        // The name is wrapped in a string to compare text and not pointers. A name missing from
        // Remotes turns no page.
        for (const RemoteOnPage& r : Remotes)
            if (r.name == std::string(remote)) showTab(r.page);
        click(remote);
    }
    // The remotes that are set.
    Strings chosen() {
        // Returns a list and not one name, so that a comparison with a single entry fails both
        // when no remote is set and when several are.
        Strings set;
        for (const RemoteOnPage& r : Remotes)
            if (opt(r.name)) set.push_back(r.name);
        return set;
    }
    // A click toggles the box, so calling this twice for the same box clears it again; the
    // unticking tests rely on that. The same holds for tickMisc.
    void tickLight(const char* box) {
        showTab(2);
        click(box);
    }
    void tickMisc(const char* box) {
        showTab(3);
        click(box);
    }
    // Takes the state of the pair's first control as the answer and expects the others to agree
    // with it. A half-open pair is recorded as a failure here, though the function still returns
    // the first control's state.
    bool pairOpen(const Pair& pair) {
        bool open = f().control(pair.controls.front()).enabled();
        for (const char* c : pair.controls)
            EXPECT_EQ(f().control(c).enabled(), open) << c;
        return open;
    }
    // Each option is compared with the one expected name, so the check covers both that this
    // option is set and that its neighbours are clear. It reads values only and works whichever
    // page is showing.
    void expectPair(const Pair& pair, bool open, const char* voltage, const char* signal) {
        EXPECT_EQ(pairOpen(pair), open) << pair.owner;
        for (const char* v : pair.voltage)
            EXPECT_EQ(opt(v), v == std::string(voltage)) << v;
        for (const char* s : pair.signal)
            EXPECT_EQ(opt(s), s == std::string(signal)) << s;
    }
    // The state of both pairs while neither package is chosen: all closed and back on 120V and
    // 0-10V.
    void expectPairsReset() {
        expectPair(Pairs[0], false, "optBMS120V", "optBMSSigCond10V");
        expectPair(Pairs[1], false, "optBMSD120V", "optBMSDSigCond10V");
    }
};

// --- design values ---

TEST_F(Controls, StartsOnTheRemotesPageWithTheBasicRemote) {
    EXPECT_TRUE(strip().visible());
    EXPECT_EQ(strip().tabs(), (Strings{"Remotes", "DRAVEX\u2122 Controls", "Misc Control Options"}));
    EXPECT_EQ(strip().selectedTab(), 1);
    for (const char* page : {"fratb1", "fratb2", "fratb3"}) {
        // Only the first page may be visible, and the hidden ones must also be disabled.
        const bool first = page == std::string("fratb1");
        EXPECT_EQ(f().control(page).visible(), first) << page;
        EXPECT_EQ(f().control(page).enabled(), first) << page;
    }
    EXPECT_EQ(chosen(), Strings{"optBasicRemote"});
    expectPairsReset();
    for (const char* box : Lights)
        EXPECT_EQ(chk(box), 0) << box;
    for (const char* box : MiscBoxes)
        EXPECT_EQ(chk(box), 0) << box;
    EXPECT_EQ(f().textBox("txtAuxiliaryRelay").text(), "");
}

// Every option of the one-box catalogue names a box the screen holds, once: a row naming no box would never
// price or print, and two rows of one box would print it twice.
TEST_F(Controls, TheOneBoxOptionsAreTheScreensBoxesEachOnce) {
    Strings named;
    for (const CheckOption& o : df::DFCheckOptions) {
        // The two counts must add up to exactly 1. A sum of 0 means the catalogue names a box that
        // neither list knows, and 2 would mean a box stands in both lists or twice in one.
        const bool onScreen = std::ranges::count(Lights, std::string_view(o.box)) +
                                  std::ranges::count(MiscBoxes, std::string_view(o.box)) ==
                              1;
        EXPECT_TRUE(onScreen) << o.box;
        // The lists above are the test's own, so the name is also looked up on the form itself.
        EXPECT_NO_THROW(f().check(o.box)) << o.box;
        named.push_back(o.box);
    }
    // adjacent_find compares neighbours only, so equal names must first be brought together by
    // sorting.
    std::ranges::sort(named);
    EXPECT_EQ(std::ranges::adjacent_find(named), named.end());
}

TEST_F(Controls, RemotesLieOnTheirPages) {
    // Containers are compared by address: the remote must sit directly in the page's frame, not in
    // a frame nested inside it.
    for (const RemoteOnPage& r : Remotes)
        EXPECT_EQ(f().control(r.name).container(), &f().control(r.page == 1 ? "fratb1" : "fratb2")) << r.name;
    for (const char* box : Lights)
        EXPECT_EQ(f().control(box).container(), &f().control("fratb2")) << box;
    for (const char* box : MiscBoxes)
        EXPECT_EQ(f().control(box).container(), &f().control("fratb3")) << box;
}

TEST_F(Controls, CaptionsAndTextsStandAsTheUserReadsThem) {
    EXPECT_EQ(f().option("optBMSAMVAV").caption(), "BMS-Ready Control Package with BMS-Controlled Dampers");
    EXPECT_EQ(f().option("optBMS24VAC").caption(), "24V AC");
    EXPECT_EQ(f().option("optBMSDSigCond420ma").caption(), "4-20mA");
    EXPECT_EQ(f().label("lblSigCond2").caption(), "Signal Conditioner Signal");
    EXPECT_EQ(f().check("chkPotentJB").caption(), "Manual Potentiometer ");
    EXPECT_EQ(f().check("chkPotentCE").caption(), "Manual Potentiometer ");
    EXPECT_EQ(f().check("chkLowFireStart").caption(), "Positive Low-Fire Start ");
    // These labels are checked by caption alone, so every label caption on the screen is gathered
    // first and each expected text is then searched for.
    Strings texts;
    for (const auto& c : f().controls())
        if (c->kind() == ControlKind::Label) texts.push_back(c->caption());
    for (const char* text :
         {"Remote Controls:", "DRAVEX\u2122 Controls:", "Miscellaneous Control Options:", "(AM and VAV only)",
          "(Includes 60-160 dial, 1 remote potentiometer, heat/fan/lights switch and indicator and 1/0/1\" w.c. "
          "magnahelic.)",
          "(These Miscellaneous Controls are available only on Deluxe Digital 60-160 Remote and QORT Deluxe Digital "
          "Remote.)",
          "Qty - Auxiliary Relays", "(Installed)", "(Recommended for applications below 32 degrees F.)",
          "(Mounted in Separate 4x4 Junction Box, Not Wired)", "(Mounted in Control Enclosure, Wired)",
          "(For use with 1014 Amplifier)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // Both BMS packages carry this note. The search above would be content with one, hence the
    // count.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(Powered by others)"), 2);
}

// --- one remote over two pages ---

class EachRemote : public Controls, public ::testing::WithParamInterface<RemoteOnPage> {};

TEST_P(EachRemote, ChosenByTheUserClearsTheOtherTen) {
    // Remotes on both pages are chosen first, so the final choice has to clear one on its own page
    // or on the other. When the case is optBMSAMVAV itself, the last step repeats the standing
    // choice and must keep it.
    choose("optQORTRemote");
    choose("optBMSAMVAV");
    choose(GetParam().name);
    EXPECT_EQ(chosen(), Strings{GetParam().name});
    EXPECT_TRUE(messages().empty());
}

TEST_P(EachRemote, SetByTheProgramClearsTheOtherTen) {
    // setValue needs no page turn, as the selection-file reader also sets controls without showing
    // their page.
    f().option("optQORTRemote").setValue(true);
    f().option("optStdRemote").setValue(true);
    f().option(GetParam().name).setValue(true);
    EXPECT_EQ(chosen(), Strings{GetParam().name});
}

TEST_P(EachRemote, KeepsTheLightsOnlyIfDigital) {
    // The lights can be ticked only with a digital remote, so the test starts from one. Moving on
    // to optDig60Remote must then keep all three at 1, while moving to optStdRemote must clear all
    // three, without a message.
    choose("optQORTRemote");
    for (const char* box : Lights)
        tickLight(box);
    choose(GetParam().name);
    for (const char* box : Lights)
        EXPECT_EQ(chk(box), Digital(GetParam().name) ? 1 : 0) << box;
    EXPECT_TRUE(messages().empty());
}

TEST_P(EachRemote, OpensOnlyItsOwnBMSPair) {
    // The first pair is moved off its design values, so that its reset by another remote can be
    // seen. Choosing optBMSReady again must keep 24V DC and 4-20mA.
    choose("optBMSReady");
    click("optBMS24VDC");
    click("optBMSSigCond420ma");
    choose(GetParam().name);
    const std::string name = GetParam().name;
    if (name == "optBMSReady")
        expectPair(Pairs[0], true, "optBMS24VDC", "optBMSSigCond420ma");
    else
        expectPair(Pairs[0], false, "optBMS120V", "optBMSSigCond10V");
    // The second pair was never touched, so it shows its design values whether it is open or
    // closed; only its open state depends on the case.
    expectPair(Pairs[1], name == "optBMSAMVAV", "optBMSD120V", "optBMSDSigCond10V");
}

// The mirror of the test above: the second pair is changed, and the final remote is set by the
// program instead of a click.
TEST_P(EachRemote, ResetsTheOtherPackagesPair) {
    choose("optBMSAMVAV");
    click("optBMSD24VAC");
    click("optBMSDSigCond420ma");
    f().option(GetParam().name).setValue(true);
    const std::string name = GetParam().name;
    if (name == "optBMSAMVAV")
        expectPair(Pairs[1], true, "optBMSD24VAC", "optBMSDSigCond420ma");
    else
        expectPair(Pairs[1], false, "optBMSD120V", "optBMSDSigCond10V");
    expectPair(Pairs[0], name == "optBMSReady", "optBMS120V", "optBMSSigCond10V");
}

// Names each instance after its remote instead of a number. Test names allow only letters, digits
// and underscores, so the entries of Remotes must keep to these.
INSTANTIATE_TEST_SUITE_P(Remotes, EachRemote, ::testing::ValuesIn(Remotes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, ADravexRemoteClearsTheRemotesPageAndBack) {
    choose("optDual1Remote");
    EXPECT_EQ(chosen(), Strings{"optDual1Remote"});
    EXPECT_FALSE(opt("optBasicRemote"));
    choose("optDeluxeRemote");
    EXPECT_EQ(chosen(), Strings{"optDeluxeRemote"});
}

TEST_F(Controls, ARemoteOnAnotherPageCannotBeClicked) {
    // The remote lies on the second page while the first is showing, and no tab is turned, so the
    // click must have no effect.
    click("optQORTRemote");
    EXPECT_EQ(chosen(), Strings{"optBasicRemote"});
}

// Clicking the package that is already set must not count as a new choice, or the voltage picked
// in between would fall back to 120V.
TEST_F(Controls, ChoosingTheSetPackageAgainKeepsItsChoices) {
    choose("optBMSReady");
    click("optBMS24VAC");
    choose("optBMSReady");
    expectPair(Pairs[0], true, "optBMS24VAC", "optBMSSigCond10V");
}

TEST_F(Controls, TheBMSChoicesOfAClosedPairCannotBeClicked) {
    // With the basic remote set both pairs are closed, so one click into each must change nothing.
    click("optBMS24VDC");
    click("optBMSDSigCond420ma");
    expectPairsReset();
}

// --- the lights and kit of the digital remotes ---

struct LightCase {
    const char* box;
    // An empty text means that no message is shown, not that the box is allowed: chkRemoteRK still
    // ends up clear with a remote that is not digital.
    const char* refusal; // "" for none
};
const LightCase LightCases[] = {
    {"chkBurnerLLT", "A Burner Lockout Light is not available with this remote."},
    {"chkCloggedFL", "A Clogged Filter Light is not available with this remote."},
    {"chkRemoteRK", ""},
};

struct LightWithRemote {
    LightCase light;
    RemoteOnPage remote;
};

// GoogleTest finds this by its name and argument type and uses it to describe the case in its
// output, instead of printing the bytes of the struct.
void PrintTo(const LightWithRemote& c, std::ostream* os) {
    *os << c.light.box << " with " << c.remote.name;
}

class LightsByRemote : public Controls, public ::testing::WithParamInterface<LightWithRemote> {
protected:
    // The messages expected for the case. The lockout light with optStdRemote gives one message,
    // the same light with optQORTRemote none, and chkRemoteRK none with either.
    Strings refusal() {
        const std::string r = GetParam().light.refusal;
        return Digital(GetParam().remote.name) || r.empty() ? Strings{} : Strings{r};
    }
};

TEST_P(LightsByRemote, CheckedByTheUser) {
    choose(GetParam().remote.name);
    tickLight(GetParam().light.box);
    EXPECT_EQ(messages(), refusal());
    EXPECT_EQ(chk(GetParam().light.box), Digital(GetParam().remote.name) ? 1 : 0);
}

// Setting the box from the program runs the same rule as a click, including the message, so code
// that sets the lights has to set the remote first.
TEST_P(LightsByRemote, CheckedByTheProgram) {
    f().option(GetParam().remote.name).setValue(true);
    f().check(GetParam().light.box).setValue(1);
    EXPECT_EQ(messages(), refusal());
    EXPECT_EQ(chk(GetParam().light.box), Digital(GetParam().remote.name) ? 1 : 0);
}

// Three boxes times eleven remotes give 33 cases, and each runs through both tests above. A remote
// added to Remotes is covered without further work.
std::vector<LightWithRemote> AllLightsWithAllRemotes() {
    std::vector<LightWithRemote> cases;
    for (const LightCase& l : LightCases)
        for (const RemoteOnPage& r : Remotes)
            cases.push_back({l, r});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, LightsByRemote, ::testing::ValuesIn(AllLightsWithAllRemotes()));

TEST_F(Controls, BasicRemoteRefusesTheBurnerLockoutLight) {
    tickLight("chkBurnerLLT");
    // An ASSERT, because the next line takes the first message and must not run when there is
    // none.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const Message& m = t.messages.shown.front().message;
    EXPECT_EQ(m.text, "A Burner Lockout Light is not available with this remote.");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.title, "Tolvern Message");
    EXPECT_EQ(chk("chkBurnerLLT"), 0);
    EXPECT_EQ(chosen(), Strings{"optBasicRemote"});
}

TEST_F(Controls, UncheckingALightAsksNothing) {
    choose("optDig60Remote");
    tickLight("chkCloggedFL");
    // The second click unticks the box; neither click may bring up a message.
    tickLight("chkCloggedFL");
    EXPECT_EQ(chk("chkCloggedFL"), 0);
    EXPECT_TRUE(messages().empty());
}

// --- exclusive pairs of the miscellaneous page ---

struct PairCase {
    // box is the one ticked last and partner the one it must clear.
    const char* box;
    const char* partner;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.box;
}

class ExclusivePairs : public Controls, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ExclusivePairs, CheckingOneClearsTheOther) {
    // The partner is ticked first so that there is something to clear. Without this step the check
    // for 0 would pass on an untouched box.
    tickMisc(GetParam().partner);
    tickMisc(GetParam().box);
    EXPECT_EQ(chk(GetParam().box), 1);
    EXPECT_EQ(chk(GetParam().partner), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_P(ExclusivePairs, UncheckingLeavesBothClear) {
    tickMisc(GetParam().partner);
    tickMisc(GetParam().box);
    // The second click on the same box clears it, and the partner it had cleared earlier must not
    // come back.
    tickMisc(GetParam().box);
    EXPECT_EQ(chk(GetParam().box), 0);
    EXPECT_EQ(chk(GetParam().partner), 0);
}

TEST_P(ExclusivePairs, TheProgramCheckingOneClearsTheOther) {
    f().check(GetParam().partner).setValue(1);
    f().check(GetParam().box).setValue(1);
    EXPECT_EQ(chk(GetParam().partner), 0);
    // Setting 0 must not touch the partner: only ticking a box acts on the other one.
    f().check(GetParam().box).setValue(0);
    EXPECT_EQ(chk(GetParam().partner), 0);
}

// Each pair stands here in both directions, because the two boxes of a pair could follow the rule
// one way only.
INSTANTIATE_TEST_SUITE_P(Pairs, ExclusivePairs,
                         ::testing::Values(PairCase{"chkGFI", "chkGFIWired"}, PairCase{"chkGFIWired", "chkGFI"},
                                           PairCase{"chkPotentJB", "chkPotentCE"},
                                           PairCase{"chkPotentCE", "chkPotentJB"},
                                           PairCase{"chkSigCond10V", "chkSigCond420ma"},
                                           PairCase{"chkSigCond420ma", "chkSigCond10V"}));

TEST_F(Controls, TheOtherBoxesTakeAnyValue) {
    // Holds one box of each exclusive pair, so that all can be ticked together: 19 boxes less
    // three partners leaves 16. Adding chkGFIWired, for example, would clear chkGFI and fail the
    // test.
    const Strings free = {"chkCDDetector",     "chkCDInterlock",  "chkCMDetector",       "chkCMInterlock",
                          "chkLightingBox",    "chkCEHeater",     "chkFailSafe",         "chkFreezestat",
                          "chkOutsideAirStat", "chkLowFireStart", "chkPropaneSwitchKit", "chkROS",
                          "chkSmokeDet",       "chkGFI",          "chkPotentCE",         "chkSigCond420ma"};
    for (const std::string& box : free)
        tickMisc(box.c_str());
    // The values are read in a second loop, after all the ticks, so that a box cleared by a later
    // tick is caught.
    for (const std::string& box : free)
        EXPECT_EQ(chk(box.c_str()), 1) << box;
    EXPECT_EQ(chosen(), Strings{"optBasicRemote"});
    expectPairsReset();
}

// The relay quantity takes two digits; a key that makes it no whole number, or gives it a leading zero, goes
// nowhere, and a text set whole that is none empties it.
TEST_F(Controls, TheRelayQuantityTakesTwoDigits) {
    showTab(3);
    TextBox& relays = f().textBox("txtAuxiliaryRelay");
    // The third key would make three digits and is dropped, leaving 12.
    act([&] { relays.userType("123"); });
    EXPECT_EQ(relays.text(), "12");
    // A key that is no digit goes nowhere.
    act([&] { relays.userType("x!"); });
    EXPECT_EQ(relays.text(), "12");
    // Typing starts over instead of adding to the 12: the 4 replaces it and the letter is dropped.
    act([&] { relays.userType("4a"); });
    EXPECT_EQ(relays.text(), "4");
    // The 0 would be a leading zero and the point makes no whole number, so both are dropped. The
    // 5 is then the first key taken and replaces the 4.
    act([&] { relays.userType("0.5"); });
    EXPECT_EQ(relays.text(), "5");
    // setText passes the whole text at once, and one that is no quantity leaves the box empty
    // instead of keeping the old 5.
    relays.setText("No Auxiliary Relay");
    EXPECT_EQ(relays.text(), "");
}

// --- tabs ---

TEST_F(Controls, EachTabShowsItsOwnPageAndChangesNoValue) {
    choose("optDig60Remote");
    tickLight("chkRemoteRK");
    // Starts from the second tab, where the light was ticked, and comes to the third page twice
    // from different tabs, so a page left showing by an earlier turn would be noticed.
    for (int tab : {3, 1, 2, 3}) {
        showTab(tab);
        for (int page = 1; page <= 3; ++page) {
            const Control& c = f().control("fratb" + std::to_string(page));
            EXPECT_EQ(c.visible(), page == tab) << tab;
            EXPECT_EQ(c.enabled(), page == tab) << tab;
        }
    }
    EXPECT_EQ(chosen(), Strings{"optDig60Remote"});
    EXPECT_EQ(chk("chkRemoteRK"), 1);
}

TEST_F(Controls, ATabSelectedByTheProgramShowsItsPage) {
    // Uses selectTab in place of userSelectTab: the page must follow the strip even when no user
    // turned it.
    strip().selectTab(3);
    EXPECT_TRUE(f().control("fratb3").visible());
    EXPECT_FALSE(f().control("fratb1").visible());
}

TEST_F(Controls, LeavingAndComingBackShowsTheSameTabAndValues) {
    // The screen must be the current one before the toolbar is used, since the forward button
    // moves on from here to screen 5.
    showHere();
    choose("optBMSAMVAV");
    click("optBMSD24VDC");
    tickMisc("chkSmokeDet");
    press(2);
    EXPECT_EQ(p.ScreenNo, 5);
    EXPECT_FALSE(f().visible());
    act([&] { p.form("frmHousing").button("cmdM", 1).userClick(); });
    EXPECT_TRUE(f().visible());
    // tickMisc was the last to turn the tab, so the third page is the one to come back to. The BMS
    // pair on the hidden first page must have kept its values as well.
    EXPECT_EQ(strip().selectedTab(), 3);
    EXPECT_TRUE(f().control("fratb3").visible());
    EXPECT_EQ(chk("chkSmokeDet"), 1);
    expectPair(Pairs[1], true, "optBMSD24VDC", "optBMSDSigCond10V");
}

// The tab, the remote, a light and a miscellaneous box are all changed first, so each later check
// proves a reset. strip() and f() are called anew afterwards and no reference is held across
// NewSelection.
TEST_F(Controls, ANewSelectionBringsTheScreenBackAsDesigned) {
    choose("optQORTRemote");
    tickLight("chkBurnerLLT");
    tickMisc("chkGFI");
    act([&] { NewSelection(p); });
    EXPECT_EQ(strip().selectedTab(), 1);
    EXPECT_TRUE(f().control("fratb1").visible());
    EXPECT_EQ(chosen(), Strings{"optBasicRemote"});
    EXPECT_EQ(chk("chkBurnerLLT"), 0);
    EXPECT_EQ(chk("chkGFI"), 0);
}

// --- look ---

TEST_F(Controls, LoadGivesTheToolbarTheLookOfTheOtherScreens) {
    EXPECT_EQ(f().backColor(), test::Grey);
    EXPECT_EQ(f().control("fraButtons").backColor(), test::Grey);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(f().control("cmdM", i).backColor(), test::Grey) << i;
        // Thirteen buttons stand side by side in steps of 630, from 0 for button 0 up to 7560 for
        // button 12.
        EXPECT_EQ(f().control("cmdM", i).left(), 630 * i) << i;
    }
    EXPECT_EQ(f().control("fraT", 0).height(), 170);
    EXPECT_EQ(f().control("shpWhere", 1).top(), -45);
    // With its top at -45 and a height of 105 the shape reaches down to 60; its upper part lies
    // above the edge of its container.
    EXPECT_EQ(f().control("shpWhere", 1).height(), 105);
    EXPECT_EQ(f().control("fraMenu").backColor(), test::Grey);
    EXPECT_EQ(f().control("fraMenu").top(), 75);
    for (const char* page : {"fratb1", "fratb2", "fratb3"})
        EXPECT_EQ(f().control(page).backColor(), test::Grey) << page;
}

TEST_F(Controls, PagesCoverTheTabStripsClientArea) {
    const TabStrip& s = strip();
    EXPECT_GE(s.top(), 847); // under the toolbar
    for (const char* page : {"fratb1", "fratb2", "fratb3"}) {
        const Control& c = f().control(page);
        // The four values are compared as one list, so a failure shows the whole rectangle. A page
        // must fill the strip's client area exactly.
        EXPECT_EQ((std::vector<int>{c.left(), c.top(), c.width(), c.height()}),
                  (std::vector<int>{s.clientLeft(), s.clientTop(), s.clientWidth(), s.clientHeight()}))
            << page;
        // The cast is unchecked and relies on the three pages being frames. A border would draw a
        // second edge inside the tab strip.
        EXPECT_EQ(static_cast<const Frame&>(c).borderStyle, 0) << page;
    }
}

TEST_F(Controls, EveryControlShowsClearOfTheOthers) {
    for (const char* page : {"fratb1", "fratb2", "fratb3"})
        expectLaidOut(f().control(page));
}

// --- the screen's copy of the frame ---

TEST_F(Controls, ItsFrameKeepsToTheDirectFiredLine) {
    expectDirectFiredFrame();
    // The leading space belongs to the caption.
    EXPECT_EQ(f().caption(), " Direct-Fired Controls");
}

} // namespace
} // namespace tolvern
