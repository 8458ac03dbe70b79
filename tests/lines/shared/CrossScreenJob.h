// A job whose choices on one screen meet a later change on another, made from the main menu's line button
// screen by screen as a user makes it, for the lines whose screens leave such a pair to the input check: the
// later change touches nothing and says nothing, the job saves and reopens over another line's job byte for
// byte without a word, and Choice of Units refuses to price it with the check's own message.
#pragma once

#include "lines/shared/ScreenSteps.h"
#include "support/OpeningGoldens.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern::test {

// One user action on the screen the navigator shows for `screenNo`.
struct ScreenStep {
    int screenNo;
    Step step;
};

// The steps in the order the user takes them after the line's entries, and the check's message at Choice of
// Units.
struct CrossScreenJob {
    const char* name;
    std::vector<ScreenStep> steps;
    std::string refusal;
};

// The line's menu button, one of its golden files (the job reopens over another line's), its Choice of Units
// screen and the entries every unit of the line needs, taken first.
struct CrossScreenLine {
    const char* menuButton;
    const Golden& golden;
    int choiceOfUnits;
    std::vector<ScreenStep> entries;
};

inline void ExpectKeptAndReopened(const CrossScreenLine& line, const CrossScreenJob& job) {
    TestProgram made;
    made.show(0);
    made.click("frmMain", line.menuButton);
    std::vector<ScreenStep> steps = line.entries;
    steps.insert(steps.end(), job.steps.begin(), job.steps.end());
    for (const ScreenStep& s : steps) {
        made.show(s.screenNo);
        TakeStep(made.p(), s.step);
        EXPECT_EQ(made.takeMessages(), std::vector<std::string>{}) << s.step.form << "." << s.step.control;
    }
    const std::string saved = Saved(made);

    JobOfTheOtherLine over(line.golden);
    EXPECT_EQ(Open(over.t, "MADE.TLV", saved), std::vector<std::string>{});
    EXPECT_EQ(over.t.p().UnitType, line.golden.unitType);
    EXPECT_EQ(Saved(over.t), saved);

    // No priced job carries the pair: the check refuses it, and the screen the job opened on stays.
    const std::string opened = ShownWindow(over.t.p());
    over.t.show(line.choiceOfUnits);
    const std::vector<std::string> shown = over.t.takeMessages();
    EXPECT_NE(std::ranges::find(shown, job.refusal), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_TRUE(over.t.p().form(opened).visible()) << opened;
    EXPECT_FALSE(over.t.p().form("frmMain").visible());
}

} // namespace tolvern::test
