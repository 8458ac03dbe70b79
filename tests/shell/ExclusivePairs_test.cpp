// The exclusive pairs held one way on every line: the rules the line runs on the job a file opens to let a
// pair's partner go as taking the option does, so a job holding both (which no click leaves) is one those
// rules change, and a screen-made job with one of them taken is left as it stands.
#include "shell/ExclusivePairs.h"

#include "platform/Form.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tolvern {
namespace {

// A pair on a line's controls screen: the option its rule keeps when both are taken (the one the line's
// table names first), the other option, and for a yes button the other's no button that letting it go sets.
struct PairCase {
    const char* line;
    const char* menuButton;
    const char* window;
    const char* taken;
    const char* other;
    const char* otherNo = nullptr;
};
std::ostream& operator<<(std::ostream& os, const PairCase& c) {
    return os << c.line << " " << c.taken << " and " << c.other;
}

// clang-format off
const PairCase Pairs[] = {
    {"DF", "cmdDF", "frmControls", "chkGFI", "chkGFIWired"},
    {"DF", "cmdDF", "frmControls", "chkPotentJB", "chkPotentCE"},
    {"DF", "cmdDF", "frmControls", "chkSigCond10V", "chkSigCond420ma"},
    {"ID", "cmdIF", "frmIDControls", "optYesExhaustFan1A", "optYesExhaustFan1B", "optNoExhaustFan1B"},
    {"AT", "cmdAT", "frmAT", "optYesExhaustFan1A", "optYesExhaustFan1B", "optNoExhaustFan1B"},
    {"Vesk", "cmdVesk", "frmVeskControls", "chk120VDuplexBO", "chk120VDuplexBT"},
    {"Vesk", "cmdVesk", "frmVeskControls", "chkCODetectionEM", "chkCODetectionFM"},
};
// clang-format on

bool Taken(Form& f, const char* name) {
    Control& c = f.control(name);
    if (c.kind() == ControlKind::CheckBox) return static_cast<CheckBox&>(c).value() == 1;
    return static_cast<OptionButton&>(c).value();
}

// Takes the option as the selection-file reader does, its click's rule running.
void Take(Form& f, const char* name) {
    Control& c = f.control(name);
    if (c.kind() == ControlKind::CheckBox)
        static_cast<CheckBox&>(c).setValue(1);
    else
        static_cast<OptionButton&>(c).setValue(true);
}

// Takes the option without the rule its click runs, as no user can.
void TakeWithoutItsRule(Form& f, const char* name) {
    Control& c = f.control(name);
    const Muted muted(c.Click);
    Take(f, name);
}

class LineRules : public ::testing::TestWithParam<PairCase> {
protected:
    test::TestProgram t;
    Program& p = t.p();
    Form& start() {
        const PairCase& c = GetParam();
        t.show(0);
        t.click("frmMain", c.menuButton);
        return p.form(c.window);
    }
    void runLineRules() {
        p.userAction([&] { p.line(GetParam().line)->screenRules(p); });
    }
};

TEST_P(LineRules, LetOneOfTwoOptionsTakenTogetherGo) {
    const PairCase& c = GetParam();
    Form& f = start();
    TakeWithoutItsRule(f, c.other);
    TakeWithoutItsRule(f, c.taken);
    ASSERT_TRUE(Taken(f, c.other));
    runLineRules();
    EXPECT_TRUE(Taken(f, c.taken));
    EXPECT_FALSE(Taken(f, c.other));
    if (c.otherNo) {
        EXPECT_TRUE(f.option(c.otherNo).value());
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

// Whichever the user takes last, the rules keep it.
TEST_P(LineRules, LeaveAPairAsItsClicksLeftIt) {
    const PairCase& c = GetParam();
    Form& f = start();
    for (const auto& [first, last] : {std::pair{c.other, c.taken}, std::pair{c.taken, c.other}}) {
        p.userAction([&] {
            Take(f, first);
            Take(f, last);
        });
        runLineRules();
        EXPECT_TRUE(Taken(f, last)) << last;
        EXPECT_FALSE(Taken(f, first)) << first;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, LineRules, ::testing::ValuesIn(Pairs),
                         [](const auto& info) { return std::string(info.param.line) + "_" + info.param.taken; });

} // namespace
} // namespace tolvern
