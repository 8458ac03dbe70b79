// The air-turnover input check: each rule with an entry that fires it and its edge that passes, several
// refusals in their order, the heating values it writes from the air-turnover screen alone, and an output
// it cannot hold.
#include "lines/at/CheckATInputs.h"

#include "lines/at/ATEntries.h"
#include "selection/EntryReadings.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvern {
namespace {

using namespace at;
using test::ATEntries;
using Strings = std::vector<std::string>;

// Drives the input check from a filled-in screen and compares what it leaves behind: the flag, the
// message boxes in order, the heating values and the screens shown. A Check starts as a unit that
// passes, so a test changes only the entries its rule needs, calls run() and reads messages().
// Reading the messages also clears them, so tests read once before the check, to drop whatever the
// entries raised, and again after it. The heating values live in the program object and outlast a
// check, which is why some tests look there for leftovers.
struct Check : ATEntries {
    // A unit that passes: 10,000 CFM at a rise of 20 (216,000 BTU/h out, 270,000 in).
    Check() { enter("10000"); }
    // The flag starts at -1, a value no test expects, so a 0 or a 1 coming back shows that the
    // check itself wrote it. The call runs inside userAction, as a user's click would.
    short run() {
        short flag = -1;
        p.userAction([&] { CheckATInputs(p, flag); });
        return flag;
    }
    // Changes the two boxes the output is worked from and leaves fuel, burner and gas pressure as
    // they stand. The output is 1.08 x CFM x rise and the input a quarter more: 4,000 CFM at 26 is
    // 112,320 out and 140,400 in.
    void output(const std::string& cfm, const std::string& rise) {
        at("txtCFM", cfm);
        at("txtTempRise", rise);
    }
};

// The tail of the on/off messages, joined to the output figure. The figure shown is the output,
// but the limit is held against the input: 1,760,400 out is 2,200,500 in and is refused, while
// 1,760,000 out is 2,200,000 in and passes.
const std::string Over2200 =
    ", which exceeds the program limits of 2,200,000.  Please correct this issue before making a selection.";
// The tail for the high/low burners, again an output figure beside an input limit. 4,480,001 out
// is 5,600,001.25 in, so a single BTU/h of output is enough to fire it.
const std::string Over5600 =
    ", which exceeds the program limits of 5,600,000.  Please correct this issue before making a selection.";
// Serves the natural gas/oil row alone. The propane/oil message has one blank after "15.7." where
// this has two, so that row spells its own text out; joining the two would fail the exact
// comparison.
const std::string Above15_7 =
    ", which is above the acceptable level of 15.7.  Please correct this issue before making a selection.";
// Expected both for an empty pressure box and for a pressure below 7 in. W.C., so an empty box
// gets no message of its own.
const std::string TooLow =
    "Your Gas Pressure is too low.  Please re-enter your Gas Pressure before making a selection.";
// The first of two range messages for oil. 1 GPH falls outside both 2 to 40 and 2.5 to 36 and gets
// both messages, this one first; 2 GPH passes here and gets only the second; 3 GPH gets neither.
const std::string Oil1GPH = "You have selected an Oil Burner and your GPH is  1.  GPH must be between 2 and 40.";

// The quantity goes in as text because the message repeats what was typed, as in "-2" or "2.5",
// and not a rounded or parsed number.
std::string Extensions(const std::string& quantity) {
    return "Your quantity of 48\" Field Assembled Extensions is " + quantity +
           ".  Please enter a whole number from 0 to 99 before making a selection.";
}

// One case of the table: entries made on top of the passing unit, and the messages they must
// bring. A row that clicks no fuel or burner is tested as natural gas with an on/off burner, which
// is what the passing unit has.
struct Row {
    // Printed when the row fails; it takes no part in the test.
    const char* what;
    // Runs once on a fresh Check. Order matters inside a row: the unit of pressure is clicked
    // before the pressure is typed, and the fuel before the burner.
    std::function<void(Check&)> entries;
    // The full list in the order shown. Empty means the entries pass, and the expected flag is
    // derived from that, so a row cannot ask for a message and a flag of 0 together.
    Strings messages;
};

// clang-format off
const Row Rows[] = {
    {"passes", [](Check&) {}, {}},
    // Oil: 4,000, 8,000 and 12,000 CFM at a rise of 26 take 1, 2 and 3 GPH.
    {"oil at 1 GPH", [](Check& c) { c.click("optGasOil"); c.output("4000", "26"); },
     {Oil1GPH, "You have selected an oil burner and your GPH is  1.  GPH must be between 2.5 and 36."}},
    {"oil at 2 GPH", [](Check& c) { c.click("optGasOil"); c.output("8000", "26"); },
     {"You have selected an oil burner and your GPH is  2.  GPH must be between 2.5 and 36."}},
    {"oil at 3 GPH", [](Check& c) { c.click("optGasOil"); c.output("12000", "26"); }, {}},
    {"oil on/off at 1,512,000 out: 13.5 GPH is 14",
     [](Check& c) { c.click("optGasOil"); c.output("28000", "50"); },
     {"You have selected an Oil Burner with an On/Off Burner Type, and your GPH is  14, which is above the program "
      "limits of 13.4.  Please correct this issue before making a selection.",
      "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is 1,512,000, which exceeds the "
      "program limits of 1,875,000.  Please correct this issue before making a selection."}},
    {"oil high/low over 5,000,000 in",
     [](Check& c) { c.click("optGasOil"); c.click("optBurnHighLow"); c.output("100000", "40"); },
     {"You have selected a fuel type of oil. Your BTUH Output is 4,320,000, which exceeds the program limits of "
      "5,000,000.  Please correct this issue before making a selection."}},
    {"oil needs no rise and no gas pressure",
     [](Check& c) { c.click("optGasOil"); c.output("12000", "26"); c.at("txtInletGas", ""); }, {}},
    {"no rise", [](Check& c) { c.at("txtTempRise", ""); },
     {"You must enter a Temperature Rise before making a selection."}},
    {"no CFM", [](Check& c) { c.at("txtCFM", ""); }, {"You must enter CFM before making a selection."}},
    {"no gas pressure", [](Check& c) { c.at("txtInletGas", ""); }, {TooLow}},
    {"7 in. W.C.", [](Check& c) { c.at("txtInletGas", "7"); }, {}},
    {"0.25 P.S.I. is 6.896 in. W.C.", [](Check& c) { c.click("optInletPSI"); c.at("txtInletGas", ".25"); }, {TooLow}},
    {"28 in. W.C. without a regulator", [](Check& c) { c.at("txtInletGas", "28"); }, {}},
    {"29 in. W.C. without a regulator", [](Check& c) { c.at("txtInletGas", "29"); },
     {"Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
      "Engineering screen to select one before making a selection."}},
    {"29 in. W.C. with a regulator", [](Check& c) { c.at("txtInletGas", "29"); c.click("optinletHighReg"); }, {}},
    {"1 P.S.I.", [](Check& c) { c.click("optInletPSI"); c.at("txtInletGas", "1"); }, {}},
    {"2 P.S.I. without a regulator", [](Check& c) { c.click("optInletPSI"); c.at("txtInletGas", "2"); },
     {"Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
      "Engineering screen to select one before making a selection."}},
    // 1,760,000 out is 2,200,000 in, the on/off limit.
    {"natural gas on/off at 1,760,000 out", [](Check& c) { c.output("40000", "40.7407407407"); }, {}},
    {"natural gas on/off at 1,760,400 out", [](Check& c) { c.output("40000", "40.75"); },
     {"You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is 1,760,400" + Over2200}},
    {"natural gas on/off over 5,600,000 in: the on/off row alone",
     [](Check& c) { c.output("100000", "42"); },
     {"You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is 4,536,000" + Over2200}},
    {"propane on/off over", [](Check& c) { c.click("optGasLP"); c.output("50000", "33"); },
     {"You have selected an On/Off Burner and fuel type of propane. Your BTUH output is 1,782,000" + Over2200}},
    // 4,480,000 out is 5,600 thousand in exactly.
    {"natural gas high/low at 5,600 thousand in",
     [](Check& c) { c.click("optBurnHighLow"); c.output("100000", "41.4814814815"); }, {}},
    {"natural gas high/low one BTU/h over",
     [](Check& c) { c.click("optBurnHighLow"); c.output("100000", "41.48149074"); },
     {"You have selected a fuel type of natural gas. Your BTUH output is 4,480,001" + Over5600}},
    {"propane high/low over",
     [](Check& c) { c.click("optGasLP"); c.click("optBurnHighLow"); c.output("100000", "42"); },
     {"You have selected a fuel type of propane. Your BTUH output is 4,536,000" + Over5600}},
    {"combination propane/oil on/off over", [](Check& c) { c.click("optGasLPOil"); c.output("50000", "33"); },
     {"You have selected an On/Off Burner and fuel type of combination propane/oil. Your BTUH output is 1,782,000" +
      Over2200}},
    {"combination natural gas/oil on/off over", [](Check& c) { c.click("optGasNatOil"); c.output("50000", "33"); },
     {"You have selected an On/Off Burner and fuel type of combination natural gas/oil. Your BTUH output is "
      "1,782,000" + Over2200}},
    {"combination natural gas/oil high/low over",
     [](Check& c) { c.click("optGasNatOil"); c.click("optBurnHighLow"); c.output("100000", "42"); },
     {"You have selected a fuel type of combination natural gas/oil. Your BTUH output is 4,536,000" + Over5600}},
    {"combination propane/oil high/low over",
     [](Check& c) { c.click("optGasLPOil"); c.click("optBurnHighLow"); c.output("100000", "42"); },
     {"You have selected a fuel type of combination propane/oil. Your BTUH output is 4,536,000" + Over5600}},
    // 1,736,000 out is 2,170,000 in: 15.5 GPH is 16, and the input stays within the on/off limit.
    {"combination propane/oil on/off at 16 GPH",
     [](Check& c) { c.click("optGasLPOil"); c.output("50000", "32.148148"); },
     {"You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is  16, "
      "which is above the acceptable level of 15.7. Please correct this issue before making a selection."}},
    {"combination natural gas/oil on/off at 16 GPH",
     [](Check& c) { c.click("optGasNatOil"); c.output("50000", "32.148148"); },
     {"You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH is  16" +
      Above15_7}},
    {"combination natural gas/oil high/low at 16 GPH",
     [](Check& c) { c.click("optGasNatOil"); c.click("optBurnHighLow"); c.output("50000", "32.148148"); }, {}},
    {"combination propane/oil at 2 GPH", [](Check& c) { c.click("optGasLPOil"); c.output("8000", "26"); },
     {"You have selected an combination propane/oil burner and your GPH is  2.  GPH must be between 2.2 and 40."}},
    {"combination natural gas/oil at 2 GPH", [](Check& c) { c.click("optGasNatOil"); c.output("8000", "26"); },
     {"You have selected an combination natural gas/oil burner and your GPH is  2.  GPH must be between 2.2 and "
      "40."}},
    {"combination natural gas/oil at 3 GPH", [](Check& c) { c.click("optGasNatOil"); c.output("12000", "26"); }, {}},
    {"a rise of 50", [](Check& c) { c.at("txtTempRise", "50"); }, {}},
    {"a rise of 50.5", [](Check& c) { c.at("txtTempRise", "50.5"); },
     {"Your temperature rise is 50.5 degrees.  The maximum temperature rise is 50 degrees.  Please re-enter your "
      "temperature rise."}},
    {"8.5 panel with high/low", [](Check& c) { c.click("optRP85mod"); c.click("optBurnHighLow"); },
     {"You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. Please "
      "correct this issue before making a selection."}},
    {"8.5 panel with on/off", [](Check& c) { c.click("optRP85mod"); },
     {"You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
      "correct this issue before making a selection."}},
    // The field-assembled extensions are counted whole, none to 99; an empty box is none.
    {"2 extensions", [](Check& c) { c.at("txtFieldQty", "2"); }, {}},
    {"99 extensions", [](Check& c) { c.at("txtFieldQty", "099"); }, {}},
    {"no extensions", [](Check& c) { c.at("txtFieldQty", ""); }, {}},
    {"-2 extensions", [](Check& c) { c.at("txtFieldQty", "-2"); }, {Extensions("-2")}},
    {"2.5 extensions", [](Check& c) { c.at("txtFieldQty", "2.5"); }, {Extensions("2.5")}},
    {"1.5 extensions", [](Check& c) { c.at("txtFieldQty", "1.5"); }, {Extensions("1.5")}},
    {"100 extensions", [](Check& c) { c.at("txtFieldQty", "100"); }, {Extensions("100")}},
    {"2 extensions less", [](Check& c) { c.at("txtFieldQty", "-2"); }, {Extensions("-2")}},
};
// clang-format on

TEST(CheckATInputs, EachRuleWithItsMessage) {
    // Rows share nothing: each builds its own Check, so a fuel or panel clicked in one row cannot
    // reach the next.
    for (const Row& r : Rows) {
        Check c;
        r.entries(c);
        // Drops messages raised while the entries were made, so the comparison below sees only
        // those of the check.
        c.messages();
        // The flag tells refused from passed and does not count: the row at 1 GPH brings two
        // messages and still expects 1.
        EXPECT_EQ(c.run(), r.messages.empty() ? 0 : 1) << r.what;
        // Compares whole lists, so an extra message, a missing one or a changed order fails as
        // surely as a changed word.
        EXPECT_EQ(c.messages(), r.messages) << r.what;
    }
}

// The screen keeps " Full Modulating " closed to the user; a selection file sets it as code does.
TEST(CheckATInputs, AModulatingBurnerTakesTheModulatingPanel) {
    // Both full modulating burners must be accepted; the table's rows cover the two burners that
    // the same panel is refused with.
    for (const char* burner : {"optBurnFull31", "optBurnFullMod"}) {
        Check c;
        c.click("optRP85mod");
        // Set in code and not with click(), yet still inside userAction. The passing unit has an
        // on/off burner, so without this step the check would answer with the panel message.
        c.p.userAction([&] { c.p.form("frmAT").option(burner).setValue(true); });
        c.messages();
        EXPECT_EQ(c.run(), 0) << burner;
        EXPECT_TRUE(c.messages().empty()) << burner;
    }
}

// Every rule runs, whatever failed before it, and the boxes come in the rules' order.
TEST(CheckATInputs, SeveralRefusalsInTheirOrder) {
    Check c;
    c.click("optGasOil");
    // 2,000 CFM at 50.5 is 109,080 out and 136,350 in, which comes to 1 GPH. This one entry
    // therefore breaks both oil ranges and the 50 degree limit; the panel clicked next adds the
    // fourth message.
    c.output("2000", "50.5");
    c.click("optRP85mod");
    c.messages();
    // Four refusals still give a flag of 1.
    EXPECT_EQ(c.run(), 1);
    EXPECT_EQ(c.messages(),
              (Strings{Oil1GPH, "You have selected an oil burner and your GPH is  1.  GPH must be between 2.5 and 36.",
                       "Your temperature rise is 50.5 degrees.  The maximum temperature rise is 50 degrees.  Please "
                       "re-enter your temperature rise.",
                       "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner "
                       "type. Please correct this issue before making a selection."}));
    // Corrected, the same check passes and starts its flag at 0. Oil took the gas pressure and its unit away.
    c.click("optGasNat");
    // The unit is chosen again before the pressure is typed, since the 14 below is meant as inches
    // of water column.
    c.click("optInletWC");
    // 14 lies between the floor of 7 and the 28 above which a regulator is needed, so no pressure
    // rule fires.
    c.at("txtInletGas", "14");
    // The CFM stays at 2,000, so the output is now 43,200. With gas chosen no GPH range applies,
    // and such a small output passes.
    c.at("txtTempRise", "20");
    // Takes the modulating panel away; the burner is still on/off, so leaving the panel would keep
    // its refusal.
    c.click("optRPno");
    c.messages();
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(c.messages(), Strings{});
}

// Looks at the recorded boxes themselves, because messages() gives back only their text and would
// not show a wrong icon or title.
TEST(CheckATInputs, MessagesAreCriticalTolvernMessages) {
    Check c;
    c.at("txtCFM", "");
    c.messages();
    c.run();
    // An ASSERT, so that the test stops here instead of reading the first element of an empty
    // list. An empty CFM box brings exactly one message.
    ASSERT_EQ(c.t.messages.shown.size(), 1u);
    EXPECT_EQ(c.t.messages.shown[0].message.icon, MsgIcon::Critical);
    EXPECT_EQ(c.t.messages.shown[0].message.title, "Tolvern Message");
}

TEST(CheckATInputs, HeatingValues) {
    Check c;
    // Typed with its separator, so the comma has to be read as part of the number. 1.08 x 80,000 x
    // 1 is 86,400.
    c.output("80,000", "1");
    c.click("optInletPSI");
    c.at("txtInletGas", "1");
    // Pins the output shown on the screen first; if this fails, the entries are at fault and not
    // the values worked from them.
    ASSERT_EQ(c.p.form("frmAT").label("lblBTUH").caption(), "86,400");
    c.run();
    EXPECT_EQ(c.p.heating().OutputBTUH, 86400);
    // 86,400 out plus a quarter is 108,000 in.
    EXPECT_EQ(c.p.heating().InputBTUH, 108000);
    // Oil is worked out even though gas is chosen, and kept whole. At the table's rate of 13.5 GPH
    // for 1,890,000 in, 108,000 is about 0.77, which rounds to 1.
    EXPECT_EQ(c.p.heating().OilGPH, 1);
    // One cubic foot an hour for each 1,000 BTU/h of input: 108,000 gives 108.
    EXPECT_EQ(c.p.heating().GasCFH, 108);
    // The pressure is kept in inches of water column whatever unit was entered. 1 P.S.I. is
    // 27.584, and a quarter of that is the 6.896 that the table's low-pressure row refuses.
    EXPECT_DOUBLE_EQ(c.p.heating().InletGasWC, 27.584);
}

// The screen's own captions with no output: the design caption before either box is edited, and the single
// blank while one reads 0. Neither carries what an earlier check worked out.
TEST(CheckATInputs, NoOutputIsNoHeatingValue) {
    for (const char* caption : {"00000", " "}) {
        // The plain entries and not a Check, whose constructor enters a unit and so would replace
        // the design caption before the test began.
        ATEntries c;
        // Plants values as an earlier check would leave them. Without this the zeros expected
        // below could simply be values that were never written.
        c.p.setHeating({.InputBTUH = 4320000, .OutputBTUH = 4320000, .GasCFH = 4320000});
        c.click("optGasOil");
        // CFM alone, with no rise, is what turns the caption into the single blank. The caption is
        // made a std::string because comparing the two pointers would not compare their text.
        if (std::string(caption) == " ") c.at("txtCFM", "10000");
        ASSERT_EQ(c.p.form("frmAT").label("lblBTUH").caption(), caption);
        c.messages();
        short flag = 0;
        c.p.userAction([&] { CheckATInputs(c.p, flag); });
        EXPECT_EQ(flag, 1);
        // Refusing is not enough: the old 4,320,000 has to be overwritten with 0 here and in the
        // values below.
        EXPECT_EQ(c.p.heating().OutputBTUH, 0) << caption;
        EXPECT_EQ(c.p.heating().InputBTUH, 0) << caption;
        EXPECT_EQ(c.p.heating().OilGPH, 0) << caption;
        EXPECT_EQ(c.p.heating().GasCFH, 0) << caption;
        // Oil at no GPH fails its range and its burner's bottom.
        const Strings messages = c.messages();
        // Guards the index below. Only the first message is compared, because others follow it,
        // among them the one for the burner's lower limit.
        ASSERT_GE(messages.size(), 2u) << caption;
        EXPECT_EQ(messages[0], "You have selected an Oil Burner and your GPH is  0.  GPH must be between 2 and 40.");
    }
}

// An output that rounds to no digits, or one past the whole numbers the heating values are kept in, is
// refused with a message and carries nothing into the selection; so is an output of 1,728,000,000 whose
// input, a quarter more, is past them. The entries are set as a file's reader sets them: the screen takes no
// typing that would show such an output.
TEST(CheckATInputs, AnOutputItCannotHoldIsRefused) {
    // The outputs are 0.108, 2,160,000,000 and 1,728,000,000. The last fits in a signed 32-bit
    // number, whose top is 2,147,483,647, but its input of 2,160,000,000 does not, so testing the
    // output alone would let it through.
    for (const auto& [cfm, rise] :
         {std::pair{"0.1", "1"}, std::pair{"100000", "20000"}, std::pair{"100000", "16000"}}) {
        Check c;
        c.p.userAction([&] {
            c.p.form("frmAT").textBox("txtCFM").setText(cfm);
            c.p.form("frmAT").textBox("txtTempRise").setText(rise);
        });
        c.messages();
        EXPECT_EQ(c.run(), 1) << cfm;
        const Strings messages = c.messages();
        ASSERT_FALSE(messages.empty()) << cfm;
        // Only the first message is held, as a rise of 16,000 or 20,000 is also far above the 50
        // degree limit.
        EXPECT_EQ(messages[0], CapacityUnreadable) << cfm;
        // Must be 0 for the third case too, where the output by itself would fit: output and input
        // are given up together.
        EXPECT_EQ(c.p.heating().OutputBTUH, 0) << cfm;
        EXPECT_EQ(c.p.heating().InputBTUH, 0) << cfm;
    }
}

// The navigator stops at a failed check: the screen that was showing stays.
TEST(CheckATInputs, AFailedCheckKeepsTheScreen) {
    Check c;
    c.at("txtCFM", "");
    // Goes through the navigator instead of calling the check directly, so this covers what is
    // done with the flag.
    c.choiceOfUnits();
    EXPECT_EQ(c.messages(), Strings{"You must enter CFM before making a selection."});
    EXPECT_TRUE(c.p.form("frmAT").visible());
    EXPECT_FALSE(c.p.form("frmMain").visible());
    // The number is also 54 after a selection that goes through, so it is the two visible() lines
    // that tell a stopped selection from a finished one.
    EXPECT_EQ(c.p.ScreenNo, 54);
}

} // namespace
} // namespace tolvern
