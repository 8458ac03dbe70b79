// The compaction of the candidate table and the column buttons of the Choice of Units screen.
#include "shell/modCompact.h"

#include "NavigationFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvern {
namespace {

// Fills every item of the slot with values that tell the slot apart, and its status.
void FillSlot(Program& p, int slot, const Variant& status) {
    // Item 7 of slot 3 becomes 3007, so a value found later tells which slot and item it came
    // from.
    for (int i = 0; i < ModelItems; ++i)
        p.ModelData[slot][i] = slot * 1000 + i;
    // Overwrites the filler in item 2, the one CompactModelData judges a slot by.
    p.ModelData[slot][2] = status;
}

bool SlotEmpty(const Program& p, int slot) {
    for (const Variant& v : p.ModelData[slot])
        if (!v.isEmpty()) return false;
    return true;
}

// The statuses of the table before (slot: status) and which former slot each slot holds after.
struct CompactCase {
    const char* what;
    std::map<int, Variant> statuses;
    // Entry k is for slot k + 1: {3, 5, 9} means that slots 1, 2 and 3 now hold the former slots
    // 3, 5 and 9.
    std::vector<int> after;
};

TEST(CompactModelData, MovesTheGoodSlotsToTheFrontInTheirOrder) {
    // Only the exact text GOOD counts: "Good", "GOOD " with its blank, true, 1 and Null are all
    // dropped. A good slot 0 moves to slot 1.
    const CompactCase cases[] = {
        {"good among eliminated",
         {{1, "E1"},
          {2, "E2"},
          {3, "GOOD"},
          {4, "E3"},
          {5, "GOOD"},
          {6, "E1"},
          {7, "E1"},
          {8, "E1"},
          {9, "GOOD"},
          {10, "E4"}},
         {3, 5, 9}},
        {"none good", {{1, "E1"}, {2, "E2"}}, {}},
        {"letter case counts", {{1, "Good"}, {2, "GOOD"}, {3, "good"}}, {2}},
        {"not text", {{1, true}, {2, 1}, {3, Variant::Null()}, {4, "GOOD "}, {5, "GOOD"}}, {5}},
        {"slot 0 good", {{0, "GOOD"}, {4, "GOOD"}}, {0, 4}},
        {"air-turnover slots", {{15, "GOOD"}, {20, "GOOD"}}, {15, 20}},
    };
    for (const CompactCase& c : cases) {
        test::TestProgram t(false);
        Program& p = t.p();
        for (const auto& [slot, status] : c.statuses)
            FillSlot(p, slot, status);
        CompactModelData(p);
        EXPECT_TRUE(SlotEmpty(p, 0)) << c.what;
        for (int s = 1; s < ModelSlots; ++s) {
            // Slots behind the kept ones must be emptied completely, with nothing left of what was
            // moved forward.
            if (s > static_cast<int>(c.after.size())) {
                EXPECT_TRUE(SlotEmpty(p, s)) << c.what << " slot " << s;
                continue;
            }
            const int from = c.after[s - 1];
            for (int i = 0; i < ModelItems; ++i) {
                // In the first case slot 2 comes from slot 5, so its item 7 must be 5007.
                const Variant expected = i == 2 ? Variant("GOOD") : Variant(from * 1000 + i);
                ASSERT_EQ(p.ModelData[s][i], expected) << c.what << " slot " << s << " item " << i;
            }
        }
    }
}

TEST(CompactModelData, TwentyOneGoodSlotsKeepTheFirstTwenty) {
    test::TestProgram t(false);
    Program& p = t.p();
    for (int s = 0; s < ModelSlots; ++s)
        FillSlot(p, s, "GOOD");
    CompactModelData(p);
    EXPECT_TRUE(SlotEmpty(p, 0));
    // Everything moves up by one because slot 0 is good too: slot 1 holds 1, slot 2 holds 1001,
    // and the last slot's old values find no room.
    for (int s = 1; s < ModelSlots; ++s)
        EXPECT_EQ(p.ModelData[s][1], Variant((s - 1) * 1000 + 1)) << s;
}

TEST(ClearSlotChoice, UnchecksEveryColumnAndKeepsTheChosenSlot) {
    test::nav::Navigation n;
    Form& main = n.form("frmMain");
    main.option("optSelect", 4).setValue(true);
    // Set by hand, since the checked button and SelectedSlot are separate: clearing takes
    // CheckedSlot from 4 to 0 and leaves SelectedSlot at 4.
    n.p.SelectedSlot = 4;
    EXPECT_EQ(CheckedSlot(n.p), 4);
    ClearSlotChoice(n.p);
    for (int k = 0; k <= 10; ++k)
        EXPECT_FALSE(main.option("optSelect", k).value()) << k;
    EXPECT_EQ(CheckedSlot(n.p), 0);
    EXPECT_EQ(n.p.SelectedSlot, 4);
}

} // namespace
} // namespace tolvern
