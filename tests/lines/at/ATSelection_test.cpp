// The air-turnover selection: the candidates each airflow admits from the candidate table, the supplemental
// static pressure and base motor in every slot, and a second selection that leaves nothing of the first.
#include "lines/at/modATSelection.h"

#include "lines/at/ATEntries.h"
#include "lines/at/ATItems.h"
#include "lines/at/CheckATInputs.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace at;
using test::ATEntries;
using Strings = std::vector<std::string>;

struct Selection : ATEntries {
    // The check on the screen as it stands, then the selection, as Forward from Supplemental Items runs them.
    void select() {
        p.userAction([&] {
            short flag = 0;
            CheckATInputs(p, flag);
            ASSERT_EQ(flag, 0);
            MakeATSelection(p);
        });
    }
    // Each candidate as its model and heat type.
    Strings candidates() {
        Strings written;
        for (int slot = 1; slot <= ATLastSlot; ++slot)
            if (!item(slot, StatusItem).isEmpty())
                written.push_back(item(slot, ModelItem).toText() + " " + item(slot, at::HeatTypeItem).toText());
        return written;
    }
};

TEST(ATSelection, CandidatesOfEachAirflow) {
    struct Row {
        const char* cfm;
        Strings candidates;
    };
    const Strings at20000 = {"Tarvo-154 100-5.0", "Tarvo-154 125-5.0", "Tarvo-154 45-5.0",  "Tarvo-154 75-5.0",
                             "Tarvo-236 100-3.0", "Tarvo-236 45-3.0",  "Tarvo-236 75-3.0",  "Tarvo-242 100-2.0",
                             "Tarvo-242 125-2.0", "Tarvo-242 75-2.0",  "Tarvo-248 100-3.0", "Tarvo-248 125-3.0",
                             "Tarvo-248 150-3.0", "Tarvo-248 175-3.0", "Tarvo-248 75-3.0"};
    // clang-format off
    const Row rows[] = {
        {"3599", {}},
        {"3600", {"Tarvo-136 45-1.0"}},
        {"12,000", {"Tarvo-136 45-3.0", "Tarvo-136 75-3.0", "Tarvo-148 75-3.0", "Tarvo-154 100-3.0",
                    "Tarvo-154 125-3.0", "Tarvo-154 45-3.0", "Tarvo-154 75-3.0", "Tarvo-236 100-2.0",
                    "Tarvo-236 45-2.0", "Tarvo-236 75-2.0"}},
        {"20000", at20000},
        // Between two whole-number bands: neither holds it.
        {"4500.5", {}},
        {"9000.5", {"Tarvo-148 45-3.0"}},
        {"100000", {"Tarvo-272 250-10.0", "Tarvo-272 300-10.0", "Tarvo-272 400-10.0", "Tarvo-272 450-10.0"}},
        {"100001", {}},
        {"", {}},
    };
    // clang-format on
    for (const Row& r : rows) {
        Selection s;
        s.at("txtCFM", r.cfm);
        s.p.userAction([&] { FillATModels(s.p); });
        EXPECT_EQ(s.candidates(), r.candidates) << r.cfm;
        for (std::size_t slot = 1; slot <= r.candidates.size(); ++slot)
            EXPECT_EQ(s.item(static_cast<int>(slot), StatusItem).toText(), "GOOD") << r.cfm;
    }
}

TEST(ATSelection, EachCandidateCarriesItsMotor) {
    Selection s;
    s.enter("3600");
    s.select();
    EXPECT_EQ(s.item(1, MotorHPItem).toDouble(), 1);
    EXPECT_EQ(s.item(1, EspOrBaseHPItem).toDouble(), 1);
    s.enter("100000", "1");
    s.select();
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(s.item(slot, MotorHPItem).toDouble(), 10) << slot;
        EXPECT_EQ(s.item(slot, EspOrBaseHPItem).toDouble(), 10) << slot;
    }
    // The selection itself computes no pressure drop, fan speed or brake horsepower.
    for (int i : {ISPItem, RPMItem, BHPItem})
        EXPECT_TRUE(s.item(1, i).isEmpty()) << i;
}

// The described items' added pressures go into every slot, with or without a candidate, struck out or not;
// an item without a description adds nothing.
TEST(ATSelection, SupplementalPressureInEverySlot) {
    Selection s;
    s.type("frmSpecials", "txtAdd01", "Roof curb adapter");
    s.type("frmSpecials", "txtAddSP01", "0.25");
    s.type("frmSpecials", "txtAdd02", "Discharge damper");
    s.type("frmSpecials", "txtAddSP02", "0.1");
    s.type("frmSpecials", "txtAddSP03", "2");
    // 600 MBH out strikes the 45 modules out.
    s.enter("12000", "46.2962963");
    s.select();
    EXPECT_DOUBLE_EQ(s.p.SupplementalSP, 0.35);
    for (int slot = 1; slot <= ATLastSlot; ++slot)
        EXPECT_DOUBLE_EQ(s.item(slot, TSPItem).toDouble(), 0.35) << slot;
    ASSERT_EQ(s.item(1, StatusItem).toText(), "BAD BTUH");
    EXPECT_EQ(s.item(1, EspOrBaseHPItem).toDouble(), 3);
    EXPECT_TRUE(s.item(11, EspOrBaseHPItem).isEmpty());
}

TEST(ATSelection, ASecondSelectionLeavesNothingOfTheFirst) {
    Selection s;
    s.enter("20000");
    s.select();
    ASSERT_EQ(s.candidates().size(), 15u);
    s.enter("3600");
    s.select();
    EXPECT_EQ(s.candidates(), Strings{"Tarvo-136 45-1.0"});
    for (int slot = 2; slot <= ATLastSlot; ++slot)
        EXPECT_TRUE(s.item(slot, ModelItem).isEmpty()) << slot;
}

} // namespace
} // namespace tolvern
