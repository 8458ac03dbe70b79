// The count boxes of the option screens as the user fills them: typed or pasted, a box keeps only a whole
// number, so what the grids, documents and prices read is the number it shows. And the rule every number box
// of every screen holds: it takes no character it would not show as the number counts it.
#include "shell/NumberBoxes.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// The rule of every amount box once left, and of every amount line of a file: a number on its way keeps the
// number its commas read out, whole dollars rounded half to even or a weight's decimals as they stand; no
// number, 0 or an amount beyond the bound is none a box holds.
TEST(NumberForms, AnAmountLeftInItsBox) {
    struct Case {
        const char* text;
        NumberKind kind;
        double bound;
        bool wholeDollars;
        std::optional<std::string> held;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {"1500", NumberKind::Dollars, 100000, true, "1500"},
        {"1,500.00", NumberKind::Dollars, 100000, true, "1,500"},
        {"1,5", NumberKind::Dollars, 100000, true, "15"},
        {"1,", NumberKind::Dollars, 100000, true, "1"},
        {"1,000,00", NumberKind::Dollars, 100000, true, "100,000"},
        {"2.5", NumberKind::Dollars, 100000, true, "2"},
        {"0.49", NumberKind::Dollars, 100000, true, ""},
        {"100,001", NumberKind::Dollars, 100000, true, none},
        {"-250", NumberKind::Dollars, 100000, true, none},
        {"-1,", NumberKind::Amount, 1000000, true, "-1"},
        {"12,34", NumberKind::Amount, 1000000, true, "1,234"},
        {"-1,000,000", NumberKind::Amount, 1000000, true, "-1,000,000"},
        {"-1,000,001", NumberKind::Amount, 1000000, true, none},
        {"12.5", NumberKind::Amount, 10000, false, "12.5"},
        {"12.", NumberKind::Amount, 10000, false, "12"},
        {"15,00", NumberKind::Amount, 10000, false, "1500"},
        {"1,500.", NumberKind::Amount, 10000, false, "1,500"},
        {"10000.5", NumberKind::Amount, 10000, false, none},
        {"0", NumberKind::Amount, 10000, false, none},
        {"-", NumberKind::Amount, 10000, false, none},
        {".", NumberKind::Amount, 10000, false, none},
        {"1,5.5", NumberKind::Amount, 10000, false, none},
        {"1,5,0", NumberKind::Amount, 10000, false, none},
        {"12abc", NumberKind::Amount, 10000, false, none},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(AmountLeft(c.text, c.kind, c.bound, c.wholeDollars), c.held) << "case " << i << ": " << c.text;
    }
}

// A character that draws nothing or a blank other than the plain one is one the number reader stops at
// while the eye reads on; every other character shows as it counts, the control characters (every box's
// rule) and the characters the eye sees among them.
TEST(NumberForms, ShowAsTheyCount) {
    const std::pair<const char*, bool> texts[] = {
        {"", true},
        {"4000", true},
        {"4 000", true},
        {"1,250.50", true},
        {"12 ft", true},
        {"\u00E912", true},
        {"40\u200B00", false},
        {"\uFEFF40", false},
        {"4\u00A0000", false},
        {"4\u202F000", false},
        {"4\u2007000", false},
        {"40\u3000", false},
        {"1.\u00AD5", false},
        {"4\u2060", false},
        {"\u200E4", false},
        {"4\u1680", false},
        {"4\u205F0", false},
        {"4\u200A0", false},
        {"4\u2000", false},
        {"4\x01", true},
        {"4\u0085", true},
        {"12\u2212", true},
        {"40\u200B00\u00A0", false},
    };
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(ShowsAsCounted(texts[i].first), texts[i].second) << "case " << i;
}

// Every number box of the screens: the design conditions and gas pressures of the four lines' engineering
// screens, the AT field extensions, the counts and heights of the option screens, the price fields of Choice
// of Units and the supplemental items' static pressure, price and weight.
struct NumberBox {
    const char* window;
    const char* box;
    const char* strip = nullptr; // the window's tab strip, and the page of it the user turns to first
    int tab = 0;
};
const NumberBox NumberBoxesOfTheScreens[] = {
    {"frmDFEngineering", "txtCFM"},
    {"frmDFEngineering", "txtTempRise"},
    {"frmDFEngineering", "txtESP"},
    {"frmDFEngineering", "txtAltitude"},
    {"frmDFEngineering", "txtInletDFGas"},
    {"frmIDEngineering", "txtCFM"},
    {"frmIDEngineering", "txtTempRise"},
    {"frmIDEngineering", "txtESP"},
    {"frmIDEngineering", "txtAltitude"},
    {"frmIDEngineering", "txtInletGas"},
    {"frmAT", "txtCFM"},
    {"frmAT", "txtTempRise"},
    {"frmAT", "txtInletGas"},
    {"frmAT", "txtFieldQty"},
    {"frmVeskEngineering", "txtCFM"},
    {"frmVeskEngineering", "txtTempRise"},
    {"frmVeskEngineering", "txtESP"},
    {"frmVeskEngineering", "txtAltitude"},
    {"frmVeskEngineering", "txtInletGas"},
    {"frmControls", "txtAuxiliaryRelay", "tsControls", 3},
    {"frmVeskAirflow", "txtExtraFilters", "tsAirflow", 1},
    {"frmVeskControls", "txtContactClosure", "tsControls", 1},
    {"frmVeskControls", "txtLight", "tsControls", 4},
    {"frmVeskHousing", "txtBasicLadder", "tsHousing", 1},
    {"frmMain", "txtQty"},
    {"frmMain", "txtMultiplier"},
    {"frmMain", "txtGrossComm"},
    {"frmMain", "txtFreight"},
    {"frmMain", "txtStartup"},
    {"frmSpecials", "txtAddSP01"},
    {"frmSpecials", "txtAddPr01"},
    {"frmSpecials", "txtAddWt01"},
};
const char* const Unshown[] = {"\u200B", "\uFEFF", "\u00AD", "\u2060", "\u200E", "\u00A0", "\u202F", "\u3000"};

// Typed on either side of the digit a box holds, or pasted with a digit, such a character goes nowhere: the
// box keeps its digit and its caret, and says nothing, so it never shows one number and counts another
// ("40<U+200B>00" would show 4000 in the airflow box and count 40). Set by code, as a file sets it, a text
// that holds one is not kept. A digit goes in as ever.
TEST(NumberBoxes, TakeNoCharacterTheyWouldNotShowAsTheyCount) {
    test::TestProgram t;
    Program& p = t.p();
    for (const NumberBox& n : NumberBoxesOfTheScreens) {
        Form& f = p.form(n.window);
        if (n.strip != nullptr) p.userAction([&] { f.tabStrip(n.strip).userSelectTab(n.tab); });
        TextBox& box = f.textBox(n.box);
        box.setEnabled(true);
        for (std::size_t k = 0; k < std::size(Unshown); ++k) {
            const char* c = Unshown[k];
            SCOPED_TRACE(std::string(n.window) + "." + n.box + ", character " + std::to_string(k));
            test::PutIntoBox(p, box, "1", false);
            ASSERT_EQ(box.text(), "1");
            for (int caret : {0, 1}) {
                test::PutAtCaret(p, box, caret, c, false);
                EXPECT_EQ(box.text(), "1") << "typed at " << caret;
                EXPECT_EQ(box.selStart(), caret);
            }
            for (const std::string& pasted : {c + std::string("5"), "5" + std::string(c)}) {
                test::PutIntoBox(p, box, pasted, true);
                EXPECT_EQ(box.text(), "1") << "pasted before or after the 5";
            }
            p.userAction([&] { box.setText("5" + std::string(c)); });
            EXPECT_TRUE(ShowsAsCounted(box.text())) << "set by code";
        }
        test::PutIntoBox(p, box, "2", true);
        EXPECT_EQ(box.text(), "2") << n.window << "." << n.box;
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

} // namespace
} // namespace tolvern
