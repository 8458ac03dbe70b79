// The voltage-to-motor rule: each voltage against each prior motor, with the 575/3/60 rule of either kind
// of line, chosen as a user would on a form with the six voltage and four motor buttons.
#include "shell/MotorRule.h"

#include "platform/Form.h"
#include "shell/Voltages.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

const char* const Motors[] = {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};

// The voltage and motor groups, 460/3/60 and the ODP premium motor set, wired with the line's 575 rule.
struct MotorForm : Form {
    explicit MotorForm(const MotorRule& at575) : Form("frmMotors") {
        Frame& voltages = add<Frame>("fraOptVoltage");
        for (const Voltage& v : Voltages)
            add<OptionButton>(v.button, -1, &voltages);
        Frame& motors = add<Frame>("fraOptMotorType");
        for (const char* name : Motors)
            add<OptionButton>(name, -1, &motors);
        option("optVol4603").setValue(true);
        option("optMtrODPHigh").setValue(true);
        WireVoltageMotorRule(*this, at575);
    }
    std::string motor() const {
        for (const char* name : Motors)
            if (option(name).value()) return name;
        return "";
    }
    // The motors that can be chosen, as four marks: ODP and TEFC premium, ODP and TEFC standard.
    std::string enabled() const {
        std::string marks;
        for (const char* name : Motors)
            marks += control(name).enabled() ? '1' : '0';
        return marks;
    }
};

// Whether the line takes only the TEFC premium motor at 575/3/60, the prior motor, the voltage chosen, and
// the motor set afterwards with the motors that can be chosen.
struct MotorCase {
    bool tefcOnlyAt575;
    const char* prior;
    const char* voltage;
    const char* motor;
    const char* enabled;
};
const MotorCase Cases[] = {
    {false, "optMtrODPHigh", "optVol2081", "optMtrODPStd", "0011"},
    {true, "optMtrTEFCHigh", "optVol2301", "optMtrTEFCStd", "0011"},
    {true, "optMtrODPStd", "optVol2083", "optMtrODPHigh", "1100"},
    {false, "optMtrTEFCStd", "optVol4603", "optMtrTEFCHigh", "1100"},
    {true, "optMtrODPHigh", "optVol5753", "optMtrTEFCHigh", "0100"},
    {true, "optMtrODPStd", "optVol5753", "optMtrTEFCHigh", "0100"},
    {true, "optMtrTEFCStd", "optVol5753", "optMtrTEFCHigh", "0100"},
    {false, "optMtrODPHigh", "optVol5753", "optMtrODPHigh", "1100"},
    {false, "optMtrTEFCStd", "optVol5753", "optMtrTEFCHigh", "1100"},
};

class VoltageMotorRule : public ::testing::TestWithParam<MotorCase> {};

TEST_P(VoltageMotorRule, MovesAMotorTheVoltageDoesNotAllow) {
    const MotorCase& c = GetParam();
    test::TestProgram t(false);
    MotorForm f(c.tefcOnlyAt575 ? TEFCPremiumMotorOnly : ThreePhaseMotors);
    // The prior motor is reached through a voltage that allows it.
    const bool standard = std::string(c.prior).ends_with("Std");
    const char* reach = standard ? "optVol2301" : "optVol2303";
    t.p().userAction([&] { f.control(reach).userClick(); });
    t.p().userAction([&] { f.control(c.prior).userClick(); });
    ASSERT_EQ(f.motor(), c.prior);
    t.p().userAction([&] { f.control(c.voltage).userClick(); });
    EXPECT_EQ(f.motor(), c.motor);
    EXPECT_EQ(f.enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoltageMotorRule, ::testing::ValuesIn(Cases));

TEST(Voltages, EachButtonNamesItsTextCodeAndPhase) {
    test::TestProgram t(false);
    MotorForm f(ThreePhaseMotors);
    const std::pair<const char*, const char*> chosen[] = {{"optVol2081", "208/1"}, {"optVol5753", "575/3"}};
    for (const auto& [button, letter] : chosen) {
        f.option(button).setValue(true);
        const Voltage* v = ChosenVoltage(f);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->button, std::string(button));
        EXPECT_EQ(VoltageAndPhase(*v), letter);
        EXPECT_EQ(std::string(v->text).substr(0, 5), letter);
        EXPECT_EQ(v->phase, letter[4] - '0');
    }
    f.option("optVol5753").setValue(false);
    EXPECT_EQ(ChosenVoltage(f), nullptr);
}

} // namespace
} // namespace tolvern
