// The count boxes of the option screens as the user fills them: typed or pasted, a box keeps only a whole
// number, so what the grids, documents and prices read is the number it shows. And the rule every number box
// of every screen holds: it takes only the characters its number is written with.
#include "shell/NumberBoxes.h"

#include "platform/Windows1252.h"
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

// A number box takes only the characters its number is written with: the ASCII digits, the point, a minus in
// front, and the comma where its reading reads the commas out. Whatever else a text holds, however it draws
// (a full-width digit, a variation selector, a braille blank, a blank, a letter, a degree sign, a character
// past U+FFFF), the text is none such a box takes. A text set by code holds the number the reading counts in
// it, where it is plain printable ASCII: its leading part written as the number where that counts the same,
// else the number itself; any other character leaves the box empty.
TEST(NumberForms, WrittenOnlyWithTheirCharacters) {
    using R = NumberReading;
    struct Case {
        const char* text;
        R reading;
        bool written;
        const char* counted; // what a box read so holds of the text set by code
    };
    const Case cases[] = {
        {"", R::Leading, true, ""},
        {"4000", R::Leading, true, "4000"},
        {"-0.5", R::Leading, true, "-0.5"},
        {".25", R::Leading, true, ".25"},
        {"12,000", R::WithoutCommas, true, "12,000"},
        {"12,000", R::Leading, false, "12"},
        {"1,5", R::Leading, false, "1"},
        {"1,5", R::WithoutCommas, true, "1,5"},
        {"0.5-", R::Leading, false, "0.5"},
        {"1.2.5", R::Leading, false, "1.2"},
        {"12,000.5.0", R::WithoutCommas, false, "12,000.5"},
        {"4 000", R::Leading, false, "4000"},
        {"1 5", R::WithoutCommas, false, "15"},
        {"0.5 in", R::Leading, false, "0.5"},
        {"12 ft", R::Leading, false, "12"},
        {"40a00", R::WithoutCommas, false, "40"},
        {"1e2", R::Leading, false, "100"},
        {"+5", R::Leading, false, "5"},
        {"abc", R::Leading, false, ""},
        {"1e-1", R::Leading, false, "0.1"},
        {"-1e3", R::Leading, false, "-1000"},
        {"&H10", R::Leading, false, "16"},
        {"\u00E912", R::Leading, false, ""},
        {"8\uFF10", R::Leading, false, ""},
        {"\uFF14\uFF10\uFF10\uFF10", R::WithoutCommas, false, ""},
        {"1\uFE0F0000", R::WithoutCommas, false, ""},
        {"1\u28000000", R::WithoutCommas, false, ""},
        {"5\u00B00", R::Leading, false, ""},
        {"40\u00B0\u00A0F", R::Leading, false, ""},
        {"4\U000E0001", R::Leading, false, ""},
        {"1\u00814", R::Leading, false, ""},
        {"40\u200B00", R::WithoutCommas, false, ""},
        {"4\u00A0000", R::WithoutCommas, false, ""},
        {"4\x01", R::Leading, false, ""},
        {"12\u2212", R::Leading, false, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(WrittenAsNumber(c.text, c.reading), c.written) << "case " << i;
        EXPECT_EQ(NumberCounted(c.text, c.reading), c.counted) << "case " << i;
    }
}

// Every number box of the screens: the design conditions and gas pressures of the four lines' engineering
// screens, the AT field extensions and other-voltage price, the counts and heights of the option screens, the
// price fields of Choice of Units and the supplemental items' static pressure, price and weight.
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
    {"frmAT", "txtVolOtherPrice"},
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
// Characters no number is written with: those that draw nothing, blanks (the plain one too), a full-width
// digit, a variation selector, a braille blank, a letter, a degree sign, the characters of the bytes
// Windows-1252 leaves free, and one past U+FFFF.
const char* const NotOfANumber[] = {"\u200B", "\uFEFF", "\u00AD", "\u2060", "\u200E", "\u00A0",    "\u202F",
                                    "\u3000", " ",      "\uFF10", "\uFE0F", "\u2800", "a",         "\u00B0",
                                    "\u0081", "\u008D", "\u008F", "\u0090", "\u009D", "\U000E0001"};

// Typed on either side of the digit a box holds, or pasted with a digit, such a character goes nowhere: the
// box keeps its digit and its caret, and says nothing, so it never shows one number and counts another
// ("40<U+200B>00" would show 4000 in the airflow box and count 40, "8<U+FF10>" 80 in the rise and count 8).
// Set by code, as a file sets it, a text that holds one leaves the box holding digits alone. A digit goes in
// as ever.
TEST(NumberBoxes, TakeNoCharacterTheyWouldNotShowAsTheyCount) {
    test::TestProgram t;
    Program& p = t.p();
    for (const NumberBox& n : NumberBoxesOfTheScreens) {
        Form& f = p.form(n.window);
        if (n.strip != nullptr) p.userAction([&] { f.tabStrip(n.strip).userSelectTab(n.tab); });
        TextBox& box = f.textBox(n.box);
        box.setVisible(true);
        box.setEnabled(true);
        for (std::size_t k = 0; k < std::size(NotOfANumber); ++k) {
            const char* c = NotOfANumber[k];
            SCOPED_TRACE(std::string(n.window) + "." + n.box + ", character " + std::to_string(k));
            test::PutIntoBox(p, box, "1", false);
            ASSERT_EQ(box.text(), "1");
            for (int caret : {0, 1}) {
                test::PutAtCaret(p, box, caret, c, false);
                EXPECT_EQ(box.text(), "1") << "typed at " << caret;
                EXPECT_EQ(box.selStart(), caret);
            }
            // A paste brings no control character into any box, as a typed one types nothing: the bytes
            // Windows-1252 leaves free read as such, so the 5 pasted beside one goes in alone.
            std::size_t first = 0;
            const bool control = IsControlCharacter(NextCharacter(c, first));
            test::PutIntoBox(p, box, "5", true);
            const std::string five = box.text();
            for (const std::string& pasted : {c + std::string("5"), "5" + std::string(c)}) {
                test::PutIntoBox(p, box, "1", true);
                test::PutIntoBox(p, box, pasted, true);
                EXPECT_EQ(box.text(), control ? five : "1") << "pasted before or after the 5";
            }
            test::PutIntoBox(p, box, "1", true);
            p.userAction([&] { box.setText("5" + std::string(c)); });
            EXPECT_EQ(box.text().find_first_not_of("0123456789"), std::string::npos) << "set by code: " << box.text();
        }
        test::PutIntoBox(p, box, "2", true);
        EXPECT_EQ(box.text(), "2") << n.window << "." << n.box;
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

// Each design box takes what its reading takes, typed key by key or pasted whole over what it held: the
// airflow and the altitude their thousands commas, which they are read without; the rise, the external
// static pressure, the gas pressure and the supplemental static pressure, which the leading-number reader
// reads, a decimal number with a minus in front. A key of any other character goes nowhere, so the box keeps
// the digits typed around it; a paste that holds one is refused whole, and the box keeps the "7" it held, but
// for a control character, which no paste brings into any box.
// What the box shows is the number its line counts: the heating output beside the airflow and the rise is
// worked from the digits shown.
TEST(DesignBoxes, TakeWhatTheirReadingTakes) {
    struct Case {
        const char* window;
        const char* box;
        const char* text;
        const char* typed;  // what the box holds once the text is typed
        const char* pasted; // what it holds once the text is pasted over a "7"
    };
    const Case cases[] = {
        {"frmDFEngineering", "txtCFM", "12,000", "12,000", "12,000"},
        {"frmDFEngineering", "txtCFM", "\uFF14\uFF10\uFF10\uFF10", "", "7"},
        {"frmDFEngineering", "txtCFM", "1\uFE0F0000", "10000", "7"},
        {"frmDFEngineering", "txtCFM", "1\u28000000", "10000", "7"},
        {"frmDFEngineering", "txtCFM", "40a00", "4000", "7"},
        {"frmDFEngineering", "txtTempRise", "8\uFF10", "8", "7"},
        {"frmDFEngineering", "txtTempRise", "5\u00B00", "50", "7"},
        {"frmDFEngineering", "txtTempRise", "40\u00B0\u00A0F", "40", "7"},
        {"frmDFEngineering", "txtTempRise", "1,5", "15", "7"},
        {"frmDFEngineering", "txtTempRise", "6\U000E00010", "60", "7"},
        {"frmDFEngineering", "txtESP", "-0.5", "-0.5", "-0.5"},
        {"frmDFEngineering", "txtESP", "0.5-", "0.5", "7"},
        {"frmDFEngineering", "txtESP", "1.2.5", "1.25", "7"},
        {"frmDFEngineering", "txtESP", ".4\u00815", ".45", ".45"},
        {"frmDFEngineering", "txtAltitude", "6,000", "6,000", "6,000"},
        {"frmDFEngineering", "txtAltitude", "6 000", "6000", "7"},
        {"frmDFEngineering", "txtInletDFGas", "1.5", "1.5", "1.5"},
        // A paste is judged whole, the letter past the box's three characters too.
        {"frmDFEngineering", "txtInletDFGas", "150a", "150", "7"},
        {"frmIDEngineering", "txtCFM", "9,999", "9,999", "9,999"},
        {"frmIDEngineering", "txtTempRise", "+50", "50", "7"},
        {"frmAT", "txtInletGas", "1\u00814", "14", "14"},
        {"frmAT", "txtVolOtherPrice", "1,250", "1250", "7"},
        {"frmVeskEngineering", "txtESP", "1e2", "12", "7"},
        {"frmVeskEngineering", "txtAltitude", "1\u00A0000", "1000", "7"},
        {"frmSpecials", "txtAddSP01", "1,5", "15", "7"},
        {"frmSpecials", "txtAddSP01", "9,999,999", "9999999", "7"},
        {"frmSpecials", "txtAddSP01", "1 5", "15", "7"},
        {"frmSpecials", "txtAddSP01", "1e2", "12", "7"},
        {"frmSpecials", "txtAddSP01", "abc", "", "7"},
        {"frmSpecials", "txtAddSP01", "-0.5", "-0.5", "-0.5"},
        {"frmSpecials", "txtAddSP01", "0", "0", "0"},
    };
    test::TestProgram t;
    Program& p = t.p();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.box + " \"" + c.text + "\"");
        TextBox& box = p.form(c.window).textBox(c.box);
        box.setVisible(true);
        box.setEnabled(true);
        p.userAction([&] { box.setText(""); });
        test::PutIntoBox(p, box, c.text, false);
        EXPECT_EQ(box.text(), c.typed) << "typed";
        test::PutIntoBox(p, box, "7", true);
        test::PutIntoBox(p, box, c.text, true);
        EXPECT_EQ(box.text(), c.pasted) << "pasted";
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
    // "8<U+FF10>" typed into the rise beside 4000 CFM would show 80 and count 8: the box holds the 8 it counts.
    Form& df = p.form("frmDFEngineering");
    test::PutIntoBox(p, df.textBox("txtCFM"), "4000", false);
    test::PutIntoBox(p, df.textBox("txtTempRise"), "8\uFF10", false);
    EXPECT_EQ(df.textBox("txtTempRise").text(), "8");
    EXPECT_EQ(df.label("lblBTUH").caption(), "34,560");
}

} // namespace
} // namespace tolvern
