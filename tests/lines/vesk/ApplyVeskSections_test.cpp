// The Vesk section arrangement as the navigator applies it when the Vesk engineering screen shows: the
// burner or fan fields turned on or off, the values coming into use, and VeskSections.
#include "lines/vesk/ApplyVeskSections.h"

#include "lines/vesk/VeskState.h"
#include "shell/NavigationFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace vesk;
using test::nav::Navigation;
using Strings = std::vector<std::string>;

// The Vesk engineering screen as the section arrangement leaves it.
struct VeskEngineering {
    Navigation n;
    VeskEngineering() {
        n.show(0);
        n.p.lineState<VeskState>().VeskSections = "BOTH"; // as the main menu's Vesk button leaves it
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

TEST(ApplyVeskSections, FanOnlyTurnsTheBurnerOffOnce) {
    VeskEngineering v;
    v.f().option("optMtrTEFCHigh").setValue(true);
    v.f().option("optVFD").setValue(true);
    v.f().textBox("txtInletGas").setText("7");
    v.f().textBox("txtTempRise").setText("60");
    v.f().textBox("txtESP").setText(".5");
    v.show("optFanOnly");
    EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "FAN");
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
    EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "FAN");
}

TEST(ApplyVeskSections, BurnerOnlyTurnsTheFanOffAndTheBurnerOnWithItsDefaults) {
    VeskEngineering v;
    v.show("optFanOnly");
    v.f().textBox("txtESP").setText(".5");
    v.show("optBurnerOnly");
    EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "BURNER");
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
    EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "FAN");
    EXPECT_EQ(v.text("txtESP"), "");
    EXPECT_TRUE(v.f().control("txtESP").enabled());
    EXPECT_EQ(v.setOf(FanFields), (Strings{"optMtrODPHigh", "optNoMotorKitAdds"}));
    EXPECT_EQ(v.setOf(BurnerFields), Strings{});
}

TEST(ApplyVeskSections, BothSectionsTurnEverythingOn) {
    {
        VeskEngineering v; // from the fan alone
        v.show("optFanOnly");
        v.f().option("optVFD").setValue(true);
        v.f().textBox("txtESP").setText(".5");
        v.f().textBox("txtTempRise").setEnabled(true);
        v.f().textBox("txtTempRise").setText("60");
        v.show("optFanBurner");
        EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "BOTH");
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
        EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "BOTH");
        EXPECT_TRUE(v.set("optFuelLP"));
        EXPECT_TRUE(v.f().control("txtESP").enabled());
        EXPECT_EQ(v.enabledOf(FanFields), (Strings{"optMtrODPHigh", "optMtrTEFCHigh", "optCapacitor", "optSoftStart",
                                                   "optVFD", "optNoMotorKitAdds", "txtESP"}));
        // The fan starts as in a new job: its motor group and its motor-kit group each hold a choice.
        EXPECT_EQ(v.setOf(FanFields), (Strings{"optMtrODPHigh", "optNoMotorKitAdds"}));
    }
}

TEST(ApplyVeskSections, SectionsNotYetSetChangeNothing) {
    VeskEngineering v;
    v.n.p.lineState<VeskState>().VeskSections = "";
    v.show("optFanOnly");
    EXPECT_EQ(v.n.p.lineState<VeskState>().VeskSections, "");
    EXPECT_EQ(v.enabledOf(BurnerFields), Strings(BurnerFields.begin(), BurnerFields.end()));
}

} // namespace
} // namespace tolvern
