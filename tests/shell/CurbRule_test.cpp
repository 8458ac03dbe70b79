// The curb rule held one way on every line that has it: the rules the line runs on the job a file opens to
// take a job whose curb sub-options stand as no click leaves them (another kind's detail set, the chosen
// kind's closed) back to what the clicks left, and keep what the user picked among the chosen kind's.
#include "shell/CurbRule.h"

#include "platform/Form.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace tolvern {
namespace {

const char* const IDSubOptions[] = {"optCurbBOBB",   "optCurbBOFull", "optUnitCurbBB",     "optUnitCurbFull",
                                    "optUnitCurb16", "optUnitCurb24", "optUnitCurbShpUnt", "optUnitCurbShpHed"};
const char* const VeskSubOptions[] = {"optCurbBOBB",     "optCurbBOFull",     "optUnitCurbBB",
                                      "optUnitCurbFull", "optUnitCurbShpUnt", "optUnitCurbShpHed"};

// A line's housing screen with its curb sub-options; the kind of curb chosen with a later pick among its
// sub-options (none: its first choices stay); and a detail of another kind set beside it.
struct CurbCase {
    const char* line;
    const char* menuButton;
    const char* window;
    std::span<const char* const> subOptions;
    const char* kind;
    const char* pick;
    const char* stray;
};
std::ostream& operator<<(std::ostream& os, const CurbCase& c) {
    return os << c.line << " " << c.kind << " beside " << c.stray;
}

// clang-format off
const CurbCase Cases[] = {
    {"ID", "cmdIF", "frmIDHousing", IDSubOptions, "optUnitCurb", "optUnitCurb24", "optCurbBOFull"},
    {"ID", "cmdIF", "frmIDHousing", IDSubOptions, "optCurbByOthers", "optCurbBOFull", "optUnitCurbShpHed"},
    {"ID", "cmdIF", "frmIDHousing", IDSubOptions, "optCurbNo", nullptr, "optUnitCurb24"},
    {"Vesk", "cmdVesk", "frmVeskHousing", VeskSubOptions, "optUnitCurb", "optUnitCurbShpHed", "optCurbBOFull"},
    {"Vesk", "cmdVesk", "frmVeskHousing", VeskSubOptions, "optCurbByOthers", "optCurbBOFull", "optUnitCurbFull"},
    {"Vesk", "cmdVesk", "frmVeskHousing", VeskSubOptions, "optCurbNo", nullptr, "optCurbBOBB"},
};
// clang-format on

// Each sub-option as "set" or "clear", and whether it is open.
std::map<std::string, std::string> SubOptionStates(Form& f, std::span<const char* const> names) {
    std::map<std::string, std::string> states;
    for (const char* name : names)
        states[name] =
            std::string(f.option(name).value() ? "set" : "clear") + (f.option(name).enabled() ? "" : ", closed");
    return states;
}

class CurbLineRules : public ::testing::TestWithParam<CurbCase> {};

TEST_P(CurbLineRules, TakeTheSubOptionsBackToWhatTheClicksLeft) {
    const CurbCase& c = GetParam();
    test::TestProgram t;
    Program& p = t.p();
    t.show(0);
    t.click("frmMain", c.menuButton);
    Form& f = p.form(c.window);
    p.userAction([&] {
        f.option(c.kind).setValue(true);
        if (c.pick) f.option(c.pick).setValue(true);
    });
    const auto made = SubOptionStates(f, c.subOptions);
    // The stray detail opened and set, the chosen kind's own closed: a sub-option runs no rule of its own.
    p.userAction([&] {
        f.option(c.stray).setEnabled(true);
        f.option(c.stray).setValue(true);
        for (const char* name : c.subOptions)
            if (name != std::string(c.stray)) f.option(name).setEnabled(false);
    });
    p.userAction([&] { p.line(c.line)->screenRules(p); });
    EXPECT_EQ(SubOptionStates(f, c.subOptions), made);
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryLine, CurbLineRules, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.line) + "_" + info.param.kind; });

} // namespace
} // namespace tolvern
