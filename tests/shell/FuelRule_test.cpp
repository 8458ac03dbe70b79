// The fuel rule of the engineering screens, on the indirect-fired Engineering screen and on a small form
// with the air-turnover screen's names: each prior burner, inlet unit and regulator against each fuel,
// chosen as a user would.
#include "shell/FuelRule.h"

#include "platform/NoCase.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// The air-turnover screen spells its regulator button with a small "i".
const FuelControls ATNames{.regulator = "optinletHighReg"};

// The burner, fuel and inlet groups as the air-turnover screen names them, each with its default set.
struct ATFuelForm : Form {
    ATFuelForm() : Form("frmATFuel") {
        group("fraOptFuelType", {"optGasNat", "optGasLP", "optGasOil", "optGasLPOil", "optGasNatOil"});
        group("fraAT",
              {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod", "optBurnFull31", "optBurnFull81", "optBurnFull101"},
              3);
        Frame& inlet = group("fraAT", {"optInletHighRegNo", "optinletHighReg", "optInletHighRegOther"}, 4);
        add<TextBox>("txtInletGas", -1, &inlet);
        Frame& units = add<Frame>("fraInlet", -1, &inlet);
        for (const char* name : {"optInletWC", "optInletPSI"})
            add<OptionButton>(name, -1, &units);
        option("optInletWC").setValue(true);
        option("optBurnFullMod").setEnabled(false);
        WireFuelRule(*this, ATNames);
    }
    Frame& group(const char* frame, std::vector<const char*> names, int index = -1) {
        Frame& f = add<Frame>(frame, index);
        for (const char* name : names)
            add<OptionButton>(name, -1, &f);
        option(names.front()).setValue(true);
        return f;
    }
};

// The user's clicks after typing 5 into the inlet pressure, then the burner set, whether Full Modulating and
// the turndown burners can be chosen, the inlet pressure text and whether it can be typed into, and the
// unit and regulator set ("" none).
struct FuelCase {
    std::vector<const char*> clicks;
    const char* burner;
    bool fullModOn, turndownsOn;
    const char* pressure;
    bool inletOn;
    const char* unit;
    const char* regulator;
};
std::ostream& operator<<(std::ostream& os, const FuelCase& c) {
    for (const char* click : c.clicks)
        os << click << " ";
    return os;
}

const char* const Regulator = "optInletHighReg";
const FuelCase Cases[] = {
    {{"optBurnFull81", Regulator, "optGasOil"}, "optBurnFullMod", true, false, "", false, "", ""},
    {{"optBurnFull81", "optGasOil", "optGasNat"},
     "optBurnOnOff",
     false,
     true,
     "",
     true,
     "optInletPSI",
     "optInletHighRegNo"},
    {{"optBurnHighLow", "optGasOil"}, "optBurnHighLow", true, false, "", false, "", ""},
    {{"optBurnFull31", "optGasLPOil"}, "optBurnFullMod", true, false, "5", true, "optInletWC", "optInletHighRegNo"},
    {{"optBurnFull101", Regulator, "optGasNatOil"}, "optBurnFullMod", true, false, "5", true, "optInletWC", Regulator},
    {{"optGasNatOil", "optBurnFullMod", "optGasLP"},
     "optBurnOnOff",
     false,
     true,
     "5",
     true,
     "optInletWC",
     "optInletHighRegNo"},
    {{"optGasLPOil", "optInletPSI", "optInletHighRegOther", "optGasNat"},
     "optBurnOnOff",
     false,
     true,
     "5",
     true,
     "optInletPSI",
     "optInletHighRegOther"},
    {{"optGasOil", "optBurnFull31", "optGasLPOil"},
     "optBurnOnOff",
     true,
     false,
     "",
     true,
     "optInletPSI",
     "optInletHighRegNo"},
};

// The screen under test: the real indirect-fired Engineering screen, or the air-turnover names' form.
struct FuelScreen {
    test::TestProgram t;
    Program& p = t.p();
    ATFuelForm at;
    Form& f;
    FuelControls names;
    explicit FuelScreen(bool airTurnover)
        : f(airTurnover ? static_cast<Form&>(at) : p.form("frmIDEngineering")),
          names(airTurnover ? ATNames : FuelControls{}) {}
    void click(const char* name) {
        p.userAction([&] { f.control(name).userClick(); });
    }
    std::string set(std::vector<const char*> group) {
        for (const char* name : group)
            if (f.option(name).value()) return f.option(name).name();
        return "";
    }
};

class FuelRule : public ::testing::TestWithParam<std::tuple<bool, FuelCase>> {};

TEST_P(FuelRule, MovesTheBurnerAndOpensOrClosesTheInlet) {
    const auto& [airTurnover, c] = GetParam();
    FuelScreen s(airTurnover);
    s.p.userAction([&] { s.f.textBox("txtInletGas").userType("5"); });
    for (const char* name : c.clicks)
        s.click(name);
    const FuelControls& n = s.names;
    EXPECT_EQ(s.set({n.onOff, "optBurnHighLow", n.fullModulating, n.turndowns[0], n.turndowns[1], n.turndowns[2]}),
              c.burner);
    EXPECT_EQ(s.f.control(n.fullModulating).enabled(), c.fullModOn);
    for (const char* name : n.turndowns)
        EXPECT_EQ(s.f.control(name).enabled(), c.turndownsOn) << name;
    EXPECT_EQ(s.f.textBox(n.inletPressure).text(), c.pressure);
    for (const char* name : {n.inletPressure, n.inchesWC, n.psi, n.regulator, n.regulatorByOthers, n.noRegulator})
        EXPECT_EQ(s.f.control(name).enabled(), c.inletOn) << name;
    EXPECT_EQ(s.set({n.inchesWC, n.psi}), c.unit);
    // The screens find their controls without regard to letter case, and so do the cases.
    const std::string regulator = s.set({n.regulator, n.regulatorByOthers, n.noRegulator});
    EXPECT_TRUE(EqualsNoCase(regulator, c.regulator)) << regulator;
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, FuelRule, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(Cases)));

// The rule runs alike when code sets the fuel, as the selection-file readers do.
TEST(FuelRule, RunsWhenCodeSetsTheFuel) {
    for (bool airTurnover : {false, true}) {
        FuelScreen s(airTurnover);
        s.click("optBurnFull81");
        s.p.userAction([&] { s.f.option("optGasNatOil").setValue(true); });
        EXPECT_TRUE(s.f.option("optBurnFullMod").value()) << airTurnover;
        EXPECT_FALSE(s.f.control("optBurnFull81").enabled()) << airTurnover;
    }
}

} // namespace
} // namespace tolvern
