// Every amount box holds its range as a box holds its length limit: the key or the paste that would take the
// amount past the range goes nowhere, so the box keeps the amount it held, its caret where it stood, and the
// totals count that amount; once left, the box keeps it. An amount on its way (a sign alone, "1,") stands as
// before.
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

// An amount box, and a control of its window that the user leaves it for.
struct AmountBox {
    const char* window;
    const char* box;
    const char* away;
};
const AmountBox GrossComm{"frmMain", "txtGrossComm", "cmdEliminatedModels"};
const AmountBox Freight{"frmMain", "txtFreight", "cmdEliminatedModels"};
const AmountBox Startup{"frmMain", "txtStartup", "cmdEliminatedModels"};
const AmountBox Price{"frmSpecials", "txtAddPr01", "txtAdd02"};
const AmountBox Weight{"frmSpecials", "txtAddWt01", "txtAdd02"};

struct AmountRanges : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();

    // A unit listed at 10,000 at a multiplier of 0.5 on Choice of Units, and a described supplemental item.
    AmountRanges() {
        p.UnitType = "DF";
        p.GoodModelCount = 1;
        p.ModelData[1][1] = "Lumo-30";
        p.ModelData[1][ListPriceItem] = 10000;
        p.userAction([&] {
            p.form("frmMain").textBox("txtMultiplier").setText("0.5");
            p.form("frmSpecials").textBox("txtAdd01").setText("Roof curb");
        });
    }
    TextBox& box(const AmountBox& b) { return p.form(b.window).textBox(b.box); }
    // Each case starts from empty boxes, so the totals count its box alone.
    void clear() {
        p.userAction([&] {
            for (const AmountBox& b : {GrossComm, Freight, Startup, Price, Weight})
                box(b).setText("");
        });
    }
    void leave(const AmountBox& b) {
        p.userAction([&] { p.form(b.window).control(b.away).setFocus(); });
    }
    // What the totals count of the box: the rep price's freight, start-up and gross commission, or the
    // supplemental items' list price or weight.
    double counted(const AmountBox& b) {
        if (b.window == std::string("frmMain")) {
            const auto prices = ColumnRepPrices(p, p.form("frmMain"), 1);
            return prices->finalRepPrice - prices->totalRepCost;
        }
        return b.box == std::string(Price.box) ? SupplementalListPrice(p) : SupplementalWeight(p);
    }
};

// Typed key by key into the empty box: what it shows and counts while it has the focus, and keeps once left.
struct Typed {
    AmountBox box;
    const char* keys;
    const char* shows;
    double counts;
    const char* left;
};
const Typed TypedAmounts[] = {
    // The key past 100,000 is refused, so the last 9 does not start the amount again as $9.
    {Freight, "9,999,999", "9,999,9", 99999, "99,999"},
    {GrossComm, "100001", "10000", 10000, "10,000"},
    {Startup, "100,000", "100,000", 100000, "100,000"},
    {Startup, "100,000.5", "100,000.", 100000, "100,000"},
    {Price, "10000000", "1000000", 1000000, "1000000"},
    {Price, "-10000001", "-1000000", -1000000, "-1000000"},
    {Price, "1,000,000.5", "1,000,000.", 1000000, "1,000,000"},
    {Weight, "100001", "10000", 10000, "10000"},
    {Weight, "-10000.5", "-10000.", -10000, "-10000"},
    // On their way, as before.
    {Price, "-", "-", 0, ""},
    {Price, "1,", "1,", 1, "1"},
    {Freight, "1,", "1,", 1, "1"},
    {Weight, "-0.", "-0.", 0, ""},
};

TEST_F(AmountRanges, AKeyPastTheRangeKeepsTheAmountTyped) {
    for (const Typed& c : TypedAmounts) {
        SCOPED_TRACE(std::string(c.box.box) + " typed " + c.keys);
        clear();
        p.userAction([&] { box(c.box).userType(c.keys); });
        EXPECT_EQ(box(c.box).text(), c.shows);
        EXPECT_EQ(counted(c.box), c.counts);
        leave(c.box);
        EXPECT_EQ(box(c.box).text(), c.left);
        EXPECT_EQ(counted(c.box), c.counts);
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

// A key or a paste at the caret into an amount the box holds: one that would pass the range leaves the text
// and the caret as they were; one within it goes in.
struct Edit {
    AmountBox box;
    const char* held;
    int caret;
    const char* put;
    bool paste;
    const char* after;
};
const Edit Edits[] = {
    {Freight, "10,000", 0, "9", false, "10,000"},     {Freight, "10000", 5, "0", false, "100000"},
    {Freight, "100000", 6, "1", false, "100000"},     {GrossComm, "2,500", 0, "250,000", true, "2,500"},
    {GrossComm, "2,500", 5, ".75", true, "2,500.75"}, {Startup, "99,999", 6, ".9", true, "99,999.9"},
    {Startup, "100,000", 7, ".5", true, "100,000"},   {Price, "1000000", 7, "0", false, "1000000"},
    {Price, "250", 0, "9999", true, "250"},           {Price, "-250", 1, "999", true, "-999250"},
    {Price, "-250", 1, "9999", true, "-250"},         {Weight, "9,999", 0, "9", false, "9,999"},
    {Weight, "10000", 5, ".5", true, "10000"},        {Weight, "10000", 5, ".", false, "10000."},
};

TEST_F(AmountRanges, AKeyOrPastePastTheRangeLeavesTheTextAndTheCaret) {
    for (const Edit& c : Edits) {
        SCOPED_TRACE(std::string(c.box.box) + ": \"" + c.put + "\" at " + std::to_string(c.caret) + " of " + c.held);
        clear();
        TextBox& b = box(c.box);
        p.userAction([&] { b.userType(c.held); });
        test::PutAtCaret(p, b, c.caret, c.put, c.paste);
        EXPECT_EQ(b.text(), c.after);
        if (b.text() == c.held) {
            EXPECT_EQ(b.selStart(), c.caret);
        }
        EXPECT_EQ(counted(c.box), ValNoCommas(c.after));
        leave(c.box);
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

} // namespace
} // namespace tolvern
