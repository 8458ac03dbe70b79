// The count boxes of the option screens as the user fills them: typed or pasted, a box keeps only a whole
// number, so what the grids, documents and prices read is the number it shows.
#include "shell/NumberBoxes.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

struct CountBox {
    const char* window;
    const char* box;
    const char* strip; // the window's tab strip, and the page of it the user turns to first
    int tab;
};
const CountBox CountBoxes[] = {
    {"frmControls", "txtAuxiliaryRelay", "tsControls", 3},
    {"frmVeskAirflow", "txtExtraFilters", "tsAirflow", 1},
    {"frmVeskControls", "txtControlModule", "tsControls", 4},
    {"frmVeskControls", "txtControlRelay", "tsControls", 4},
    {"frmVeskControls", "txtInterlockMod", "tsControls", 4},
    {"frmVeskControls", "txtInterlockRelay", "tsControls", 4},
    {"frmVeskControls", "txtLight", "tsControls", 4},
    {"frmVeskControls", "txtServiceManual", "tsControls", 4},
    {"frmVeskControls", "txtServiceManualExp", "tsControls", 4},
    {"frmVeskControls", "txtSmokeFact", "tsControls", 4},
    {"frmVeskControls", "txtSmokeSL", "tsControls", 4},
};

struct Entry {
    const char* text;
    const char* pasted; // what the box holding "4" keeps when the text arrives whole
    const char* typed;  // what it keeps when the text is typed key by key over the "4"
};
// A key that would make the text no whole number goes nowhere, so the digits before and after it stay as
// typed; a pasted text that is no whole number is refused as a bad key is, and the "4" stays. A count
// never begins with a zero: a zero alone is none, the empty box.
const Entry Entries[] = {
    {"3", "3", "3"},    {"12", "12", "12"}, {"9a", "4", "9"},   {"0.5", "4", "5"}, {"05", "4", "5"},
    {"1e1", "4", "11"}, {"&H2", "4", "2"},  {"1,5", "4", "15"}, {"-2", "4", "2"},  {"abc", "4", "4"},
    {"2.5", "4", "25"}, {"1e3", "4", "13"}, {" 2", "4", "2"},   {"0", "", ""},     {"10", "10", "10"},
};

TEST(CountBoxes, KeepOnlyAWholeNumber) {
    test::TestProgram t;
    Program& p = t.p();
    for (const CountBox& c : CountBoxes)
        for (const Entry& e : Entries) {
            SCOPED_TRACE(std::string(c.window) + "." + c.box + " \"" + e.text + "\"");
            Form& f = p.form(c.window);
            p.userAction([&] { f.tabStrip(c.strip).userSelectTab(c.tab); });
            TextBox& box = f.textBox(c.box);
            box.setEnabled(true);
            box.setText("4");
            test::PutIntoBox(p, box, e.text, true);
            EXPECT_EQ(box.text(), e.pasted) << "pasted";
            box.setText("4");
            test::PutIntoBox(p, box, e.text, false);
            EXPECT_EQ(box.text(), e.typed) << "typed";
        }
}

// A paste is judged whole: one longer than the box is refused, not cut to the box's length, whose digits
// would make another number than the one pasted.
TEST(CountBoxes, RefuseAPasteLongerThanTheBox) {
    test::TestProgram t;
    Program& p = t.p();
    for (const CountBox& c : CountBoxes) {
        SCOPED_TRACE(std::string(c.window) + "." + c.box);
        Form& f = p.form(c.window);
        p.userAction([&] { f.tabStrip(c.strip).userSelectTab(c.tab); });
        TextBox& box = f.textBox(c.box);
        box.setEnabled(true);
        ASSERT_GT(box.maxLength, 0);
        const auto length = static_cast<std::size_t>(box.maxLength);
        box.setText("4");
        test::PutIntoBox(p, box, std::string(length + 1, '7'), true);
        EXPECT_EQ(box.text(), "4");
        EXPECT_EQ(box.selStart(), 0);
        test::PutIntoBox(p, box, std::string(length, '7'), true);
        EXPECT_EQ(box.text(), std::string(length, '7'));
    }
}

// A paste at the caret, into the text around it, is judged on the text it would leave, not on itself.
TEST(NumberBoxes, APasteAtTheCaretIsJudgedOnTheTextItLeaves) {
    struct Case {
        const char *window, *box, *strip;
        int tab;
        const char* before;
        int caret;
        const char* pasted;
        const char* shows;
    };
    const Case cases[] = {
        {"frmControls", "txtAuxiliaryRelay", "tsControls", 3, "4", 0, "0", "4"}, // "04" begins with a zero
        {"frmControls", "txtAuxiliaryRelay", "tsControls", 3, "4", 1, "2", "42"},
        {"frmControls", "txtAuxiliaryRelay", "tsControls", 3, "1", 0, "12", "1"},  // "121" is too long
        {"frmVeskHousing", "txtBasicLadder", "tsHousing", 1, "12", 2, ".", "12."}, // 12 feet, as typed
        {"frmVeskHousing", "txtBasicLadder", "tsHousing", 1, "12", 0, "1.", "12"}, // "1.12" is too long
    };
    test::TestProgram t;
    Program& p = t.p();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.before + "\" + \"" + c.pasted + "\" at " + std::to_string(c.caret));
        Form& f = p.form(c.window);
        p.userAction([&] { f.tabStrip(c.strip).userSelectTab(c.tab); });
        TextBox& box = f.textBox(c.box);
        box.setEnabled(true);
        box.setText(c.before);
        p.userAction([&] {
            box.setFocus();
            box.setSelStart(c.caret);
            box.userPaste(c.pasted);
        });
        EXPECT_EQ(box.text(), c.shows);
    }
}

// Set by code, as a file sets it, a count keeps the whole number it is given, zeros and all.
TEST(CountBoxes, KeepTheWholeNumberAFileGives) {
    test::TestProgram t;
    Program& p = t.p();
    for (const CountBox& c : CountBoxes)
        for (const char* text : {"0", "03", "7"}) {
            p.userAction([&] { p.form(c.window).textBox(c.box).setText(text); });
            EXPECT_EQ(p.form(c.window).textBox(c.box).text(), text) << c.box;
        }
}

// The forms a box takes, as the boxes and the selection files judge them.
TEST(NumberForms, CountsDollarsAndAmounts) {
    struct Case {
        const char* text;
        bool count, dollars, amount;
    };
    const Case cases[] = {
        {"", true, true, true},
        {"7", true, true, true},
        {"1,500", false, true, true},
        {"1500", true, true, true},
        {"1,51", false, false, false},
        {"1,5,0", false, false, false},
        {"12abc", false, false, false},
        {"&H11", false, false, false},
        {"1e3", false, false, false},
        {"1.5.5", false, false, false},
        {"-250", false, false, true},
        {"+40", false, false, true},
        {"1,250.75", false, true, true},
        {".5", false, true, true},
        {",500", false, false, false},
        {"-,500", false, false, false},
        {"-", false, false, false},
        // Read by the leading-number reader, a point needs a digit beside it: "12." is 12, "." no number.
        {"12.", false, true, true},
        {"1,500.", false, true, true},
        {"-12.", false, false, true},
        {".", false, false, false},
        {"-.", false, false, false},
        {" 75", false, false, false},
        {"15,00", false, false, false},
        {"1234,567", false, false, false},
        {"100,000,000", false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldsNumber(c.text, NumberKind::Count), c.count) << c.text;
        EXPECT_EQ(HoldsNumber(c.text, NumberKind::Dollars), c.dollars) << c.text;
        EXPECT_EQ(HoldsNumber(c.text, NumberKind::Amount), c.amount) << c.text;
    }
    // A height in feet: digits with at most one decimal point, no sign and no grouping; read by its leading
    // number, "8." is 8 feet.
    const std::pair<const char*, bool> heights[] = {
        {"8.5", true},  {"12", true},     {".5", true},   {"", true},   {"8.", true},  {"-8.5", false},
        {"1,5", false}, {"8.5.5", false}, {"1e1", false}, {".", false}, {" 8", false}, {"+8", false},
    };
    for (const auto& [text, holds] : heights)
        EXPECT_EQ(HoldsNumber(text, NumberKind::Feet), holds) << text;
    EXPECT_TRUE(HoldsNumber("8.", NumberKind::Feet, true));
    EXPECT_TRUE(HoldsNumber(".", NumberKind::Feet, true));
    // On its way, typed: a sign alone, a short last group, a point without decimals yet.
    for (const char* text : {"-", "1,5", "12.", "-1,2", ".", "-."})
        EXPECT_TRUE(HoldsNumber(text, NumberKind::Amount, true)) << text;
    EXPECT_FALSE(HoldsNumber("1,5,", NumberKind::Amount, true));
}

} // namespace
} // namespace tolvern
