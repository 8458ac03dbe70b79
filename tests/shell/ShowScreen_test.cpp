// The navigator: where the next screen stands, the clamps at the ends of the lines, the main window's
// toolbar states, which screens each number shows and hides, and the Choice of Units chain.
#include "shell/ShowScreen.h"

#include "NavigationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvern {
namespace {

using test::nav::Navigation;
using Strings = std::vector<std::string>;

bool Has(const Strings& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ShowScreen, FirstCallCreatesEveryScreenAndShowsTheMainMenuAtTheDefaultPlace) {
    Navigation n;
    n.show(0);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    Form& main = n.form("frmMain");
    EXPECT_EQ(main.left(), 1440);
    EXPECT_EQ(main.top(), 1440);
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_EQ(main.label("lblpage").caption(), "Menu");
    EXPECT_EQ(main.control("shpWhere", 0).left(), main.control("cmdM", 0).left() + 120);
    for (const char* name : {"frmConfiguration", "frmAirflow", "frmSpecials", "frmAT", "frmVeskHousing"})
        EXPECT_TRUE(n.p.forms.isLoaded(name)) << name;
    // On the main menu only the menu, web-address and exit buttons can be used.
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(main.button("cmdM", i).enabled(), i == 0 || i >= 11) << "cmdM(" << i << ")";
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// Back and Forward past the ends of a line, pressed on the window of the screen shown.
struct EndCase {
    int from;
    int button;
    int screenNo;
    const char* window;
    const char* caption;
};
const EndCase EndCases[] = {
    {8, 2, 8, "frmShipping", " Direct-Fired Complete Order Information"},
    {37, 2, 37, "frmShipping", " Indirect-Fired Complete Order Information"},
    {55, 2, 55, "frmShipping", " Air-Turnover Complete Order Information"},
    {78, 2, 78, "frmShipping", " Series Vesk Complete Order Information"},
    {1, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {30, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {50, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {71, 1, 70, "frmMain", " Tolvern Engineering LLC Pricing Program"},
};

TEST(ShowScreen, BackAndForwardStopAtTheEndsOfEachLine) {
    for (const EndCase& c : EndCases) {
        Navigation n;
        n.show(0);
        n.show(c.from);
        const std::string from = n.visibleScreens().front();
        n.press(from, c.button);
        EXPECT_EQ(n.p.ScreenNo, c.screenNo) << "from " << c.from;
        EXPECT_EQ(n.visibleScreens(), Strings{c.window}) << "from " << c.from;
        EXPECT_EQ(n.caption(c.window), c.caption) << "from " << c.from;
    }
}

TEST(ShowScreen, MainMenuAsSeventyKeepsTheToolbarAndBackLeavesSixtyNine) {
    Navigation n;
    n.show(0);
    n.show(71);
    n.press("frmVeskConfiguration", 1);
    ASSERT_EQ(n.p.ScreenNo, 70);
    Form& main = n.form("frmMain");
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(main.button("cmdM", i).enabled()) << i;

    n.press("frmMain", 1);
    EXPECT_EQ(n.p.ScreenNo, 69);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_FALSE(main.button("cmdM", 3).enabled());
    EXPECT_FALSE(main.button("cmdM", 5).enabled());

    n.press("frmMain", 2);
    EXPECT_EQ(n.p.ScreenNo, 70);
    EXPECT_TRUE(main.button("cmdM", 3).enabled());
}

TEST(ShowScreen, ANumberWithoutAScreenChangesNothing) {
    Navigation n;
    n.show(0);
    n.show(2);
    n.show(20);
    EXPECT_EQ(n.p.ScreenNo, 20);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmDFEngineering"});
}

TEST(ShowScreen, TheNextScreenTakesThePlaceOfTheVisibleOne) {
    Navigation n;
    n.show(0);
    n.form("frmMain").move(2000, 3000);
    n.show(1);
    Form& arrangement = n.form("frmConfiguration");
    EXPECT_EQ(arrangement.left(), 2000);
    EXPECT_EQ(arrangement.top(), 3000);
    EXPECT_EQ(arrangement.height(), 7700);
    EXPECT_EQ(arrangement.caption(), " Direct-Fired Arrangement");
    const int marker = n.form("frmMain").control("cmdM", 3).left() + 120;
    EXPECT_EQ(arrangement.control("shpWhere", 0).left(), marker);
    EXPECT_EQ(arrangement.control("shpWhere", 1).left(), marker);
}

TEST(ShowScreen, WithTwoScreensVisibleTheOneLaterInTheListGivesThePlace) {
    Navigation n;
    n.show(0);
    n.show(32); // an indirect-fired screen left open beside ...
    n.form("frmIDAirflow").move(500, 600);
    n.form("frmAirflow").move(100, 200);
    n.form("frmAirflow").show(); // ... a direct-fired one earlier in the list
    n.show(4);
    EXPECT_EQ(n.form("frmControls").left(), 500);
    EXPECT_EQ(n.form("frmControls").top(), 600);
}

TEST(ShowScreen, AScreenHidesItsOwnLineAndTheSharedScreensOnly) {
    Navigation n;
    n.show(0);
    n.show(33); // an indirect-fired screen
    n.show(2);  // then the direct-fired engineering screen, with the focus in its airflow box
    Strings visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmIDControls"));
    EXPECT_TRUE(Has(visible, "frmDFEngineering"));
    EXPECT_EQ(visible.size(), 2u);
    EXPECT_TRUE(n.form("frmDFEngineering").control("txtCFM").hasFocus());

    n.show(30); // the indirect-fired arrangement also hides the DF airflow, controls and housing screens
    n.form("frmAirflow").show();
    n.show(30);
    visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmIDConfiguration"));
    EXPECT_TRUE(Has(visible, "frmDFEngineering"));
    EXPECT_FALSE(Has(visible, "frmAirflow"));
    EXPECT_FALSE(Has(visible, "frmIDControls"));

    n.show(0); // the main menu hides every screen of every line
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
}

TEST(ShowScreen, AirTurnoverScreensAreFramesOfOneWindow) {
    Navigation n;
    n.show(0);
    n.form("frmAT").button("cmdM", 7).setEnabled(false);
    n.show(51);
    Form& at = n.form("frmAT");
    EXPECT_EQ(n.visibleScreens(), Strings{"frmAT"});
    EXPECT_EQ(at.caption(), " Air-Turnover Control Options");
    EXPECT_EQ(at.children(nullptr).back()->name(), "fraATcontrols");
    EXPECT_EQ(at.control("shpWhere", 0).left(), at.control("cmdM", 6).left() + 120);
    EXPECT_TRUE(at.button("cmdM", 7).enabled());
    EXPECT_FALSE(n.form("frmMain").button("cmdM", 3).enabled());
    EXPECT_FALSE(n.form("frmMain").button("cmdM", 5).enabled());
    EXPECT_TRUE(n.form("frmMain").button("cmdM", 4).enabled());

    n.show(53);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmSpecials"});
    EXPECT_EQ(n.caption("frmSpecials"), " Air-Turnover Supplemental Items");
}

TEST(ShowScreen, EveryScreenButTheMainMenuAndCompleteOrderClearsTheColumnChoice) {
    Navigation n;
    n.show(0);
    OptionButton& column4 = n.form("frmMain").option("optSelect", 4);
    column4.setValue(true);
    n.show(8);
    EXPECT_TRUE(column4.value());
    n.show(0);
    EXPECT_TRUE(column4.value());
    n.show(6);
    EXPECT_FALSE(column4.value());
}

// The Choice of Units chain over the test line.
TEST(ShowScreen, ChoiceOfUnitsRunsTheLineAndShowsTheCompactedCandidates) {
    Navigation n;
    n.show(0);
    n.show(6);
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, (Strings{"check", "select", "price", "total", "fillGrid"}));
    EXPECT_EQ(n.df.slot1AtPricing, "M3"); // pricing sees the candidates moved to the front
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    Form& main = n.form("frmMain");
    EXPECT_EQ(main.caption(), " Direct-Fired Choice of Units");
    EXPECT_EQ(main.label("lblpage").caption(), "Select");
    EXPECT_EQ(main.height(), 7700);
    EXPECT_EQ(main.control("shpWhere", 0).left(), main.control("cmdM", 9).left() + 120);
    EXPECT_TRUE(main.control("txtQty").hasFocus());
    EXPECT_FALSE(main.control("cboLargerHP").visible());
    EXPECT_FALSE(main.control("lblShipMisc", 5).visible());
    EXPECT_EQ(n.p.GoodModelCount, 3);
    EXPECT_TRUE(n.t.takeMessages().empty());
}

TEST(ShowScreen, LargerMotorListShowsEmptiedOnIndirectFiredAndAirTurnover) {
    Navigation n;
    n.show(0);
    ComboBox& list = n.form("frmMain").combo("cboLargerHP");
    list.addItem("7.5");
    n.show(36);
    EXPECT_TRUE(list.visible());
    EXPECT_TRUE(n.form("frmMain").control("lblShipMisc", 5).visible());
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(n.caption("frmMain"), " Indirect-Fired Choice of Units");
}

TEST(ShowScreen, AFailedCheckLeavesThePreviousScreenAndTheChoiceOfUnitsNumber) {
    Navigation n;
    n.df.checkPasses = false;
    n.show(0);
    n.show(6);
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, Strings{"check"});
    EXPECT_EQ(n.visibleScreens(), Strings{"frmSpecials"});
    // Back and Forward count from the Choice of Units number.
    n.press("frmSpecials", 1);
    EXPECT_EQ(n.p.ScreenNo, 6);
    n.p.ScreenNo = 7;
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 8);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmShipping"});
}

TEST(ShowScreen, NoCandidateShowsTheMessageAndTheEliminatedModels) {
    Navigation n;
    n.df.good = {};
    n.show(0);
    n.show(6);
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, (Strings{"check", "select"}));
    ASSERT_EQ(n.t.messages.shown.size(), 1u);
    const Message& m = n.t.messages.shown[0].message;
    EXPECT_EQ(m.text, "No Tolvern Models have met your Criteria. Please contact Tolvern Engineering LLC at (555) "
                      "555-0100 for a customized selection.");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "Tolvern Message");
    const Strings visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmSpecials"));
    EXPECT_TRUE(Has(visible, "frmElimination"));
    EXPECT_EQ(visible.size(), 2u);
    const std::string list = n.form("frmElimination").textBox("txtElimination").text();
    EXPECT_NE(list.find("Model M1 eliminated."), std::string::npos);
    EXPECT_NE(list.find("Model M10 eliminated."), std::string::npos);
}

TEST(ShowScreen, EachSelectionListsOnlyItsOwnEliminations) {
    Navigation n;
    n.show(0);
    n.df.candidates = 2; // the first selection strikes out model 1 ...
    n.df.good = {2};
    n.show(7);
    n.df.candidates = 4; // ... the second models 1, 3 and 4
    n.df.good = {2};
    n.show(7);
    n.df.candidates = 5;
    n.df.good = {1, 2, 3, 4};
    n.show(7);
    EXPECT_EQ(n.form("frmElimination").textBox("txtElimination").text(), " \r\nModel M5 eliminated.\r\n\r\n");
}

TEST(ShowScreen, AnAirTurnoverCandidateInSlotFifteenPasses) {
    Navigation n;
    n.at.candidates = 20;
    n.at.good = {15};
    n.show(0);
    n.show(54);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    EXPECT_EQ(n.p.ModelData[1][1], Variant("M15"));
    EXPECT_TRUE(n.p.ModelData[2][1].isEmpty());
    EXPECT_EQ(n.p.GoodModelCount, 1);
    // On a line with ten columns the same candidate is not seen.
    n.df.candidates = 20;
    n.df.good = {15};
    n.show(7);
    EXPECT_EQ(n.t.takeMessages().size(), 1u);
}

// The only candidate in the last slot a line searches still reaches Choice of Units.
TEST(ShowScreen, TheOnlyCandidateInTheLastSlotPasses) {
    struct Case {
        int screenNo;
        test::nav::TestLine Navigation::*line;
        int slot;
    };
    const Case cases[] = {
        {7, &Navigation::df, 10},
        {36, &Navigation::id, 10},
        {54, &Navigation::at, 20},
        {77, &Navigation::vesk, 10},
    };
    for (const Case& c : cases) {
        Navigation n;
        (n.*c.line).candidates = c.slot;
        (n.*c.line).good = {c.slot};
        n.show(0);
        n.show(c.screenNo);
        EXPECT_TRUE(n.t.takeMessages().empty()) << c.screenNo;
        EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"}) << c.screenNo;
        EXPECT_EQ(n.p.ModelData[1][1], Variant("M" + std::to_string(c.slot))) << c.screenNo;
    }
}

TEST(ShowScreen, TheSavedColumnIsCheckedAgainAndKept) {
    Navigation n;
    n.show(0);
    n.p.SavedModelSlot = 3;
    n.show(7);
    Form& main = n.form("frmMain");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(main.option("optSelect", k).value(), k == 3) << k;
    EXPECT_EQ(n.p.SavedModelSlot, 3);
}

TEST(ShowScreen, ASavedColumnOutsideTheCandidatesChecksNone) {
    for (int saved : {4, 11, -1}) {
        Navigation n;
        n.show(0);
        n.p.SavedModelSlot = saved; // three candidates
        n.show(7);
        for (int k = 1; k <= 10; ++k)
            EXPECT_FALSE(n.form("frmMain").option("optSelect", k).value()) << saved;
        EXPECT_TRUE(n.t.takeMessages().empty());
    }
}

// The Vesk engineering screen as the section arrangement leaves it.
struct VeskEngineering {
    Navigation n;
    VeskEngineering() {
        n.show(0);
        n.p.VeskSections = "BOTH"; // as the main menu's Vesk button leaves it
    }
    Form& f() { return n.form("frmVeskEngineering"); }
    // Chooses the sections on the arrangement screen, then shows the engineering screen.
    void show(const char* sections) {
        n.form("frmVeskConfiguration").option(sections).setValue(true);
        n.show(72);
    }
    std::string text(const char* box) { return f().textBox(box).text(); }
    bool set(const char* option) { return f().option(option).value(); }
    // The option buttons among these controls that are set, in this order.
    Strings setOf(std::initializer_list<const char*> controls) {
        Strings names;
        for (const char* c : controls)
            if (f().control(c).kind() == ControlKind::OptionButton && set(c)) names.push_back(c);
        return names;
    }
    // The controls among these that are enabled.
    Strings enabledOf(std::initializer_list<const char*> controls) {
        Strings names;
        for (const char* c : controls)
            if (f().control(c).enabled()) names.push_back(c);
        return names;
    }
    Color colour(const char* label, int index) { return f().label(label, index).foreColor(); }
};

const std::initializer_list<const char*> BurnerFields = {
    "optFuelLP",  "optFuelNat",    "optInletHighReg", "optInletHighRegOther", "optInletHighRegNo", "optInletPSI",
    "optInletWC", "optGasTrainFM", "optGasTrainIRI",  "optGasTrainStd",       "optCM248",          "optMN1",
    "optMN2",     "optCanadian",   "optBurnerNo",     "txtInletGas",          "txtTempRise"};
const std::initializer_list<const char*> FanFields = {"optMtrODPHigh", "optMtrTEFCHigh",    "optMtrODPStd",
                                                      "optMtrTEFCStd", "optCapacitor",      "optSoftStart",
                                                      "optVFD",        "optNoMotorKitAdds", "txtESP"};
constexpr Color InUse = RGB(32, 83, 148);
constexpr Color OutOfUse = RGB(224, 224, 224);

TEST(ShowScreen, VeskFanOnlyTurnsTheBurnerOffOnce) {
    VeskEngineering v;
    v.f().option("optMtrTEFCHigh").setValue(true);
    v.f().option("optVFD").setValue(true);
    v.f().textBox("txtInletGas").setText("7");
    v.f().textBox("txtTempRise").setText("60");
    v.f().textBox("txtESP").setText(".5");
    v.show("optFanOnly");
    EXPECT_EQ(v.n.p.VeskSections, "FAN");
    EXPECT_EQ(v.enabledOf(BurnerFields), Strings{});
    EXPECT_EQ(v.setOf(BurnerFields), Strings{});
    EXPECT_EQ(v.text("txtInletGas"), "");
    EXPECT_EQ(v.text("txtTempRise"), "");
    // The fan keeps what it had, with only the premium motors to choose from.
    EXPECT_EQ(v.enabledOf(FanFields), (Strings{"optMtrODPHigh", "optMtrTEFCHigh", "optCapacitor", "optSoftStart",
                                               "optVFD", "optNoMotorKitAdds", "txtESP"}));
    EXPECT_EQ(v.setOf(FanFields), (Strings{"optMtrTEFCHigh", "optVFD"}));
    EXPECT_EQ(v.text("txtESP"), ".5");
    EXPECT_EQ(v.colour("lblESP", 3), InUse);
    EXPECT_EQ(v.colour("lblTempRise", 0), OutOfUse);
    EXPECT_TRUE(v.f().control("txtCFM").hasFocus());

    // Shown again with the same arrangement, the screen stays as the user left it.
    v.f().control("txtTempRise").setEnabled(true);
    v.f().option("optFuelLP").setValue(true);
    v.n.show(72);
    EXPECT_TRUE(v.f().control("txtTempRise").enabled());
    EXPECT_TRUE(v.set("optFuelLP"));
    EXPECT_EQ(v.n.p.VeskSections, "FAN");
}

TEST(ShowScreen, VeskBurnerOnlyTurnsTheFanOffAndTheBurnerOnWithItsDefaults) {
    VeskEngineering v;
    v.show("optFanOnly");
    v.f().textBox("txtESP").setText(".5");
    v.show("optBurnerOnly");
    EXPECT_EQ(v.n.p.VeskSections, "BURNER");
    EXPECT_EQ(v.enabledOf(BurnerFields), Strings(BurnerFields.begin(), BurnerFields.end()));
    EXPECT_EQ(v.setOf(BurnerFields),
              (Strings{"optFuelNat", "optInletHighRegNo", "optInletWC", "optGasTrainStd", "optBurnerNo"}));
    EXPECT_EQ(v.enabledOf(FanFields), Strings{});
    EXPECT_EQ(v.setOf(FanFields), Strings{});
    EXPECT_EQ(v.text("txtESP"), ".5"); // out of use, but kept
    EXPECT_EQ(v.colour("lblESP", 3), OutOfUse);
    EXPECT_EQ(v.colour("lblTempRise", 0), InUse);

    // Back to the fan alone: the pressure is asked for afresh and the motor starts as premium ODP.
    v.show("optFanOnly");
    EXPECT_EQ(v.n.p.VeskSections, "FAN");
    EXPECT_EQ(v.text("txtESP"), "");
    EXPECT_TRUE(v.f().control("txtESP").enabled());
    EXPECT_EQ(v.setOf(FanFields), (Strings{"optMtrODPHigh", "optNoMotorKitAdds"}));
    EXPECT_EQ(v.setOf(BurnerFields), Strings{});
}

TEST(ShowScreen, VeskBothSectionsTurnEverythingOn) {
    {
        VeskEngineering v; // from the fan alone
        v.show("optFanOnly");
        v.f().option("optVFD").setValue(true);
        v.f().textBox("txtESP").setText(".5");
        v.f().textBox("txtTempRise").setEnabled(true);
        v.f().textBox("txtTempRise").setText("60");
        v.show("optFanBurner");
        EXPECT_EQ(v.n.p.VeskSections, "BOTH");
        EXPECT_EQ(v.enabledOf(BurnerFields), Strings(BurnerFields.begin(), BurnerFields.end()));
        EXPECT_EQ(v.setOf(BurnerFields),
                  (Strings{"optFuelNat", "optInletHighRegNo", "optInletWC", "optGasTrainStd", "optBurnerNo"}));
        EXPECT_EQ(v.text("txtTempRise"), "60");
        EXPECT_EQ(v.setOf(FanFields), (Strings{"optMtrODPHigh", "optNoMotorKitAdds"}));
        EXPECT_EQ(v.text("txtESP"), ".5");
        EXPECT_EQ(v.colour("lblESP", 3), InUse);
        EXPECT_EQ(v.colour("lblTempRise", 0), InUse);
    }
    {
        VeskEngineering v; // from the burner alone
        v.show("optBurnerOnly");
        v.f().option("optFuelLP").setValue(true);
        v.show("optFanBurner");
        EXPECT_EQ(v.n.p.VeskSections, "BOTH");
        EXPECT_TRUE(v.set("optFuelLP"));
        EXPECT_TRUE(v.f().control("txtESP").enabled());
        EXPECT_EQ(v.enabledOf(FanFields), (Strings{"optMtrODPHigh", "optMtrTEFCHigh", "optCapacitor", "optSoftStart",
                                                   "optVFD", "optNoMotorKitAdds", "txtESP"}));
        EXPECT_EQ(v.setOf(FanFields), Strings{"optMtrODPHigh"}); // no motor kit chosen for the user
    }
}

TEST(ShowScreen, VeskSectionsNotYetSetChangeNothing) {
    VeskEngineering v;
    v.n.p.VeskSections = "";
    v.show("optFanOnly");
    EXPECT_EQ(v.n.p.VeskSections, "");
    EXPECT_EQ(v.enabledOf(BurnerFields), Strings(BurnerFields.begin(), BurnerFields.end()));
}

TEST(ShowScreen, AScreenOrLineThisBuildDoesNotHaveShowsNothing) {
    test::TestProgram t(false);
    Program& p = t.p();
    p.forms.registerForm("frmElimination", [] { return std::make_unique<frmElimination>(); });
    p.userAction([&] {
        p.ScreenNo = 36;
        ShowScreen(p);
    });
    EXPECT_EQ(p.ScreenNo, 36);
    EXPECT_TRUE(p.forms.loaded().empty());
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern
