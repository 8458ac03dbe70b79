// The air-turnover larger-motor list: the candidate's standard motor and the next size up without a filter
// section, the next size alone with one, no size a single-phase supply cannot take.
#include "lines/at/modATLargerMotor.h"

#include "modATPricingFixture.h"

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace at;
using Texts = std::vector<std::string>;

class ATLargerMotor : public test::ATPricingTest {
protected:
    ComboBox& list() { return p.form("frmMain").combo("cboLargerHP"); }
    // The list as the column choice leaves it: emptied, then filled for the slot.
    void fillFor(int slot) {
        p.userAction([&] {
            list().clear();
            list().setText("");
            FillATLargerHP(p, slot);
        });
    }
};

TEST_F(ATLargerMotor, TheStandardMotorAndTheNextSize) {
    struct Case {
        double base;
        Texts noFilter;
        Texts filter;
    };
    const Case cases[] = {
        {1, {"1", "2"}, {"2"}},       {2, {"2", "3"}, {"3"}},     {3, {"3", "5"}, {"5"}}, {5, {"5", "7.5"}, {"7.5"}},
        {7.5, {"7.5", "10"}, {"10"}}, {10, {"10", "15"}, {"15"}}, {15, {"15"}, {}},       {4, {"4"}, {}},
    };
    for (const Case& c : cases) {
        candidate(1, "Tarvo-272", "250-10.0", c.base);
        click("optFilterNo");
        fillFor(1);
        EXPECT_EQ(list().list(), c.noFilter) << c.base;
        EXPECT_EQ(list().text(), NumberText(c.base)) << c.base;

        // With a filter section the list's text is the motor the slot is priced with.
        p.ModelData[1][MotorHPItem] = 12.5;
        click("optFilterPleat2");
        fillFor(1);
        EXPECT_EQ(list().list(), c.filter) << c.base << " with a filter section";
        EXPECT_EQ(list().text(), "12.5") << c.base << " with a filter section";
    }
}

// A single-phase supply takes no motor of 10 HP or more, so the list offers none.
TEST_F(ATLargerMotor, NoLargerMotorASinglePhaseSupplyCannotTake) {
    struct Case {
        const char* voltage;
        double base;
        Texts entries;
    };
    const Case cases[] = {
        {"optVol2081", 7.5, {"7.5"}}, {"optVol2301", 7.5, {"7.5"}},       {"optVol2301", 5, {"5", "7.5"}},
        {"optVol2081", 10, {"10"}},   {"optVol4603", 7.5, {"7.5", "10"}}, {"optVol5753", 10, {"10", "15"}},
    };
    for (const Case& c : cases) {
        candidate(1, "Tarvo-254", "150-5.0", c.base);
        click(c.voltage);
        fillFor(1);
        EXPECT_EQ(list().list(), c.entries) << c.voltage << " " << c.base;
    }
}

// A larger motor chosen for a column re-prices the line: that column at its new motor, the others at their
// own; with a filter section the pricing takes the motor its book row names again.
TEST_F(ATLargerMotor, ALargerMotorRepricesItsColumnOnly) {
    candidate(1, "Tarvo-136");
    candidate(2, "Tarvo-248", "100-5.0", 5.0);
    fill();
    p.ModelData[1][MotorHPItem] = 2.0;
    fill();
    EXPECT_EQ(value(1, BlowerMotorItem), 213);
    EXPECT_EQ(value(2, BlowerMotorItem), 523);
    EXPECT_EQ(p.form("frmMain").grid("grdXJSelect").textMatrix(4, 1), "2");

    click("optFilterPleat3");
    p.ModelData[1][MotorHPItem] = 3.0;
    fill();
    EXPECT_EQ(value(1, MotorHPItem), 2);
    EXPECT_EQ(value(1, BlowerMotorItem), 213);
}

} // namespace
} // namespace tolvern
