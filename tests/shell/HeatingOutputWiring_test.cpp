// The design boxes of a line whose output label keeps any width hold the output a file holds whichever of
// the two rules on them is wired first: the output the label shows, and the hold that takes back an entry
// that would show more.
#include "platform/Form.h"
#include "shell/HeatingOutput.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

struct Screen : Form {
    TextBox& cfm = add<TextBox>("txtCFM");
    TextBox& rise = add<TextBox>("txtTempRise");
    Label& btuh = add<Label>("lblBTUH");
    Screen() : Form("frmTest") {}
};

class HeatingOutputWiring : public testing::TestWithParam<bool> {
protected:
    test::TestProgram t{false};
    Screen f;
    void SetUp() override {
        if (GetParam()) {
            WireHeatingOutput(f, HeatingOutputRule{});
            WireHeatingOutputToFile(t.p(), f);
        } else {
            WireHeatingOutputToFile(t.p(), f);
            WireHeatingOutput(f, HeatingOutputRule{});
        }
        f.cfm.userType("999999");
        f.rise.userType("1590.5");
    }
};

TEST_P(HeatingOutputWiring, TheLabelShowsTheOutputOfTheEntries) {
    EXPECT_EQ(f.btuh.caption(), "1,717,738,282");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

// The Delete key passes no key rule: the change takes the deletion back before the label shows it.
TEST_P(HeatingOutputWiring, ADeletionThatWouldShowAnOutputNoFileHoldsIsTakenBack) {
    f.rise.setSelStart(4);
    f.rise.userDelete();
    EXPECT_EQ(f.rise.text(), "1590.5");
    EXPECT_EQ(f.btuh.caption(), "1,717,738,282");
    const std::vector<std::string> shown = t.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Your temperature rise is 15905 degrees"), std::string::npos) << shown[0];
}

// A key that would show such an output goes nowhere.
TEST_P(HeatingOutputWiring, AKeyThatWouldShowAnOutputNoFileHoldsGoesNowhere) {
    f.rise.setSelStart(0);
    f.rise.userKey('9');
    EXPECT_EQ(f.rise.text(), "1590.5");
    EXPECT_EQ(f.btuh.caption(), "1,717,738,282");
    EXPECT_EQ(t.takeMessages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HeatingOutputWiring, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OutputFirst" : "HoldFirst";
                         });

} // namespace
} // namespace tolvern
