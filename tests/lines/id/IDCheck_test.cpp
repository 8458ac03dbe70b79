// The indirect-fired input check: each rule with its message, the heating values it writes from this
// line's screens alone, and the navigator stopping at a failed check.
#include "lines/id/CheckIDInputs.h"

#include "lines/df/CheckDFInputs.h"
#include "lines/id/IDEntries.h"
#include "lines/id/IDState.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvern {
namespace {

using namespace id;
using test::IDEntries;

// Starts each test from a unit that passes, so a failure comes from what the test itself changes.
// The figures follow from 10,000 x 50 x 1.08 = 540,000 out, and 540,000 / 0.8 = 675,000 in.
struct Check : IDEntries {
    // A unit that passes: 10,000 CFM at a rise of 50 (540,000 BTU/h out, 675,000 in).
    Check() { enter("10000"); }
    // The flag goes in as -1, a value the check does not report, so a result of 0 or 1 shows that
    // the check wrote it. The call runs as a user action, as it would from a screen.
    short run() {
        short flag = -1;
        p.userAction([&] { CheckIDInputs(p, flag); });
        return flag;
    }
    void fuel(const char* button) { click("frmIDEngineering", button); }
};

// The limit in this ending is held against the input, while the figure put before it is the
// output. An output of 1,760,001 is an input of 2,200,001, one over the limit.
const std::string TooHighAbove2200 =
    ", which exceeds the program limits of 2,200,000.  Please correct this issue before making a selection.";
// The limit for high/low burners, shared by natural gas, propane and both combination fuels. The
// on/off burners of the same fuels use the lower limit above.
const std::string TooHighAbove5600 =
    ", which exceeds the program limits of 5,600,000.  Please correct this issue before making a selection.";
// Shared by the vertical stand and the vertical service platform; the name of the item comes
// before it.
const std::string Horizontal = " with a Horizontal Unit Arrangement.  This combination is not available.  Please "
                               "re-enter the arrangement screen or the Options screen to correct this issue.";

// One case of the table: entries changes the passing unit, and messages holds the full texts the
// check must then show, in their order. A rule added to the check may add a message to cases
// already here.
struct Row {
    const char* what;
    // The unit is passed in, so the table can be built once, before a unit exists, and each case
    // can run on a new one.
    std::function<void(Check&)> entries;
    // Empty means the unit passes; the test takes the expected flag from this too.
    std::vector<std::string> messages;
};

// clang-format off
const Row Rows[] = {
    {"passes", [](Check&) {}, {}},
    {"oil at 1 GPH", [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "2000"); },
     {"You have selected an Oil Burner and your GPH is  1.  GPH must be between 2 and 40.",
      "You have selected an oil burner and your GPH is  1.  GPH must be between 2.5 and 36."}},
    {"oil at 2 GPH", [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "4000"); },
     {"You have selected an oil burner and your GPH is  2.  GPH must be between 2.5 and 36."}},
    {"oil on/off at 13.5 x 140,000 in: 14 GPH",
     [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "28000"); },
     {"You have selected an Oil Burner with an On/Off Burner Type, and your GPH is  14, which is above the "
      "acceptable level of 13.4.  Please correct this issue before making a selection.",
      "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is 1,512,000, which exceeds the "
      "program limits of 1,875,000.  Please correct this issue before making a selection."}},
    {"oil at 12.5 x 140,000 in: 12 GPH, under on/off's 13.4",
     [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "25000"); c.eng("txtTempRise", "51.85185185"); }, {}},
    {"oil on/off at exactly 1,875,000 in",
     [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "27.77777778"); }, {}},
    {"oil on/off just over 1,875,000 in",
     [](Check& c) { c.fuel("optGasOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "27.7777889"); },
     {"You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is 1,500,001, which exceeds the "
      "program limits of 1,875,000.  Please correct this issue before making a selection."}},
    {"oil high/low over 5,000,000 in",
     [](Check& c) { c.fuel("optGasOil"); c.click("frmIDEngineering", "optBurnHighLow"); c.eng("txtCFM", "50000");
                    // 50,000 x 75 x 1.08 = 4,050,000 out, or 5,062,500 in, just over the limit.
                    // That is 36.16 GPH, rounded to 36, which is still allowed, so the GPH rules
                    // stay silent and one message is expected.
                    c.eng("txtTempRise", "75"); },
     {"You have selected a fuel type of oil. Your BTUH Output is 4,050,000, which exceeds the program limits of "
      "5,000,000.  Please correct this issue before making a selection."}},
    {"oil needs no gas pressure", [](Check& c) { c.fuel("optGasOil"); c.eng("txtInletGas", ""); }, {}},
    {"no rise", [](Check& c) { c.eng("txtTempRise", ""); },
     {"You must enter a Temperature Rise before making a selection."}},
    {"no CFM", [](Check& c) { c.eng("txtCFM", ""); }, {"You must enter CFM before making a selection."}},
    {"no gas pressure", [](Check& c) { c.eng("txtInletGas", ""); },
     {"Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas Pressure before making "
      "a selection."}},
    {"28 in. W.C. without a regulator", [](Check& c) { c.eng("txtInletGas", "28"); }, {}},
    {"29 in. W.C. without a regulator", [](Check& c) { c.eng("txtInletGas", "29"); },
     {"Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
      "Engineering screen to select one before making a selection."}},
    {"1 P.S.I.", [](Check& c) { c.click("frmIDEngineering", "optInletPSI"); c.eng("txtInletGas", "1"); }, {}},
    {"2 P.S.I. without a regulator",
     [](Check& c) { c.click("frmIDEngineering", "optInletPSI"); c.eng("txtInletGas", "2"); },
     {"Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
      "Engineering screen to select one before making a selection."}},
    {"0.3 P.S.I. is 8.2752 in. W.C.",
     [](Check& c) { c.click("frmIDEngineering", "optInletPSI"); c.eng("txtInletGas", ".3"); },
     {"Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas Pressure before making "
      "a selection."}},
    {"natural gas on/off at 2,200,000 in", [](Check& c) { c.eng("txtCFM", "50000"); c.eng("txtTempRise", "32.5925926"); },
     {}},
    {"natural gas on/off one BTU/h over",
     [](Check& c) { c.eng("txtCFM", "50000"); c.eng("txtTempRise", "32.59261111"); },
     {"You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is 1,760,001" +
      TooHighAbove2200}},
    {"LP gas on/off over", [](Check& c) { c.fuel("optGasLP"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "33"); },
     {"You have selected an On/Off Burner and fuel type of propane. Your BTUH output is 1,782,000" + TooHighAbove2200}},
    {"natural gas high/low over",
     [](Check& c) { c.click("frmIDEngineering", "optBurnHighLow"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "83"); },
     {"You have selected a fuel type of natural gas. Your BTUH output is 4,482,000" + TooHighAbove5600}},
    {"LP gas high/low over",
     [](Check& c) { c.fuel("optGasLP"); c.click("frmIDEngineering", "optBurnHighLow"); c.eng("txtCFM", "50000");
                    // 50,000 x 83 x 1.08 = 4,482,000 out, or 5,602,500 in. A rise of 82 would give
                    // 5,535,000 and pass, so this is the first whole degree over the limit.
                    c.eng("txtTempRise", "83"); },
     {"You have selected a fuel type of propane. Your BTUH output is 4,482,000" + TooHighAbove5600}},
    {"combination propane/oil on/off over",
     [](Check& c) { c.fuel("optGasLPOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "33"); },
     {"You have selected an On/Off Burner and fuel type of combination propane/oil. Your BTUH output is 1,782,000" +
      TooHighAbove2200}},
    {"combination natural gas/oil on/off over",
     [](Check& c) { c.fuel("optGasNatOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "33"); },
     {"You have selected an On/Off Burner and fuel type of combination natural gas/oil. Your BTUH output is "
      "1,782,000" + TooHighAbove2200}},
    {"combination natural gas/oil high/low over",
     [](Check& c) { c.fuel("optGasNatOil"); c.click("frmIDEngineering", "optBurnHighLow"); c.eng("txtCFM", "50000");
                    // The input of 5,602,500 is 40.02 GPH, rounded to 40, the highest the
                    // combination fuels allow. So the capacity message comes alone, without one
                    // about GPH.
                    c.eng("txtTempRise", "83"); },
     {"You have selected a fuel type of combination natural gas/oil. Your BTUH output is 4,482,000" +
      TooHighAbove5600}},
    {"combination propane/oil high/low over",
     [](Check& c) { c.fuel("optGasLPOil"); c.click("frmIDEngineering", "optBurnHighLow"); c.eng("txtCFM", "50000");
                    // The same entries as for natural gas/oil, so the two cases differ in the fuel
                    // named. The 15.7 GPH limit does not come in, since it holds for on/off
                    // burners.
                    c.eng("txtTempRise", "83"); },
     {"You have selected a fuel type of combination propane/oil. Your BTUH output is 4,482,000" + TooHighAbove5600}},
    {"combination propane/oil on/off at 16 GPH",
     [](Check& c) { c.fuel("optGasLPOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "32.148148"); },
     {"You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is  16, which is "
      "above the acceptable level of 15.7.  Please correct this issue before making a selection."}},
    {"combination natural gas/oil on/off at 16 GPH",
     [](Check& c) { c.fuel("optGasNatOil"); c.eng("txtCFM", "50000"); c.eng("txtTempRise", "32.148148"); },
     {"You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH is  16, "
      "which is above the acceptable level of 15.7.  Please correct this issue before making a selection."}},
    {"combination propane/oil at 2 GPH", [](Check& c) { c.fuel("optGasLPOil"); c.eng("txtCFM", "4000"); },
     {"You have selected an combination propane/oil burner and your GPH is  2.  GPH must be between 2.2 and 40."}},
    {"combination natural gas/oil at 2 GPH", [](Check& c) { c.fuel("optGasNatOil"); c.eng("txtCFM", "4000"); },
     {"You have selected an combination natural gas/oil burner and your GPH is  2.  GPH must be between 2.2 and "
      "40."}},
    {"vertical stand on a horizontal unit", [](Check& c) { c.click("frmIDHousing", "optVerticalMount"); },
     {"You have selected Vertical Stand" + Horizontal}},
    {"vertical platform on a horizontal unit", [](Check& c) { c.click("frmIDHousing", "optPlatformVertical"); },
     {"You have selected Vertical Service Platform" + Horizontal}},
    {"vertical platform on a vertical unit",
     [](Check& c) { c.click("frmIDConfiguration", "optUnitVB"); c.click("frmIDHousing", "optPlatformVertical"); }, {}},
    {"economizer without a mixing box", [](Check& c) { c.click("frmIDControls", "optYesMixBoxEcon"); },
     {"You've selected a Mixing Box Economizer Control, but you have not selected a Mixing Box.  Please re-enter the "
      "Airflow or Controls screen to correct this issue."}},
    {"economizer with a mixing box",
     [](Check& c) { c.click("frmIDControls", "optYesMixBoxEcon"); c.click("frmIDAirflow", "optMixBoxYes"); }, {}},
    {"a rise of 90", [](Check& c) { c.eng("txtCFM", "5000"); c.eng("txtTempRise", "90"); }, {}},
    {"a rise of 91", [](Check& c) { c.eng("txtCFM", "5000"); c.eng("txtTempRise", "91"); },
     {"Your temperature rise is 91 degrees.  The maximum temperature rise for an Indirect Unit is 90 degrees.  Please "
      "re-enter your temperature rise."}},
    {"pitched roof indoors", [](Check& c) { c.click("frmIDHousing", "optRoofPitched"); },
     {"You have selected a pitched roof with an indoor unit.  This combination is not available.  Please re-enter "
      "the Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select a Pitched roof."}},
    {"pitched roof outdoors",
     [](Check& c) { c.click("frmIDHousing", "optRoofPitched"); c.click("frmIDEngineering", "optLocateOut"); }, {}},
    {"curb indoors", [](Check& c) { c.click("frmIDHousing", "optUnitCurb"); },
     {"You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
      "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."}},
    {"8.5 panel with high/low",
     [](Check& c) { c.click("frmIDControls", "optRP85mod"); c.click("frmIDEngineering", "optBurnHighLow"); },
     {"You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. Please "
      "correct this issue before making a selection."}},
    {"8.5 panel with on/off", [](Check& c) { c.click("frmIDControls", "optRP85mod"); },
     {"You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
      "correct this issue before making a selection."}},
    {"altitude over 30,000 ft", [](Check& c) { c.eng("txtAltitude", "30001"); },
     {"Your altitude is 30001 feet, which exceeds program limits of 30,000 feet. This issue must be corrected before "
      "making a selection."}},
    {"altitude over 30,000 ft, typed with its comma", [](Check& c) { c.eng("txtAltitude", "30,001"); },
     {"Your altitude is 30,001 feet, which exceeds program limits of 30,000 feet. This issue must be corrected "
      "before making a selection."}},
};
// clang-format on

TEST(CheckIDInputs, EachRuleWithItsMessage) {
    // Each case gets a new unit, so entries do not carry over and the order of the table does not
    // matter.
    for (const Row& r : Rows) {
        Check c;
        r.entries(c);
        // Takes away what the screens may have shown while the entries were made, so the
        // comparison below sees the check's own messages.
        c.messages();
        // The flag is 1 however many messages there are; it does not count them.
        EXPECT_EQ(c.run(), r.messages.empty() ? 0 : 1) << r.what;
        // The whole list is compared, so an extra message, a missing one or a changed order fails
        // the case, and the description tells which case it was.
        EXPECT_EQ(c.messages(), r.messages) << r.what;
    }
}

// The message is read from the recorder itself, because messages() gives back the texts without
// the icon and title.
TEST(CheckIDInputs, MessagesAreCriticalTolvernMessages) {
    Check c;
    c.eng("txtCFM", "");
    c.run();
    // Stops the test before the first message is read if there is none.
    ASSERT_EQ(c.t.messages.shown.size(), 1u);
    const Message& m = c.t.messages.shown[0].message;
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.title, "Tolvern Message");
}

// The check goes on after a failure, so the user sees all three problems at once. The second half
// runs the same unit again with the entries mended: the result must be 0, with nothing kept from
// the failed run.
TEST(CheckIDInputs, EveryFailureShowsAndTheFlagStartsAtZero) {
    Check c;
    c.eng("txtCFM", "");
    c.eng("txtInletGas", "");
    c.click("frmIDHousing", "optUnitCurb");
    EXPECT_EQ(c.run(), 1);
    EXPECT_EQ(c.messages().size(), 3u);
    c.eng("txtCFM", "10000");
    c.eng("txtInletGas", "14");
    // The curb must go as well as the two empty boxes, or the second run would still fail on an
    // indoor unit with a curb.
    c.click("frmIDHousing", "optCurbNo");
    EXPECT_EQ(c.run(), 0);
}

// The check also writes the heating values that the rules and the selection use. They are read
// here after a passing run, for one unit with known figures.
TEST(CheckIDInputs, HeatingValues) {
    Check c;
    // Typed with its comma, which must not cut the number off at 10: the output expected below is
    // that of 10,000 CFM.
    c.eng("txtCFM", "10,000");
    c.click("frmIDEngineering", "optInletPSI");
    c.eng("txtInletGas", "1");
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(c.p.heating().OutputBTUH, 540000);
    EXPECT_EQ(c.p.heating().InputBTUH, 675000);
    // 675,000 / 140,000 is 4.82, kept as a whole number of gallons. The GPH rules judge this
    // rounded figure.
    EXPECT_EQ(c.p.heating().OilGPH, 5);
    // 675,000 BTU/h at 1,000 to the cubic foot.
    EXPECT_EQ(c.p.heating().GasCFH, 675);
    // One P.S.I. is taken as 27.584 inches of water, the same factor that makes 0.3 P.S.I. 8.2752
    // in the table above. This lies under the 28 inches at which a regulator is called for.
    EXPECT_DOUBLE_EQ(c.p.heating().InletGasWC, 27.584);
    EXPECT_EQ(c.p.lineState<IDState>().AddedSections, 0);

    c.click("frmIDAirflow", "optFiltPleat");
    c.run();
    // The pleated filter counts as one section.
    EXPECT_EQ(c.p.lineState<IDState>().AddedSections, 1);
    c.click("frmIDHousing", "optCoilHousing");
    c.click("frmIDAirflow", "optMixingBoxLowLeak");
    c.run();
    // The coil housing and the mixing box add one each to the filter. The earlier run had left 1,
    // so a count carried on from run to run would give 4; it is worked out again from the screens
    // each time.
    EXPECT_EQ(c.p.lineState<IDState>().AddedSections, 3);

    // An input of exactly 12.5 x 140,000 BTU/h: the GPH goes to the even neighbour.
    c.eng("txtCFM", "25000");
    // This rise is chosen to land on the half: 25,000 x 51.85185185 x 1.08 is 1,400,000 out, and
    // 1,750,000 in.
    c.eng("txtTempRise", "51.85185185");
    c.run();
    EXPECT_EQ(c.p.heating().InputBTUH, 1750000);
    // Rounding halves upward would give 13 here.
    EXPECT_EQ(c.p.heating().OilGPH, 12);
}

// Besides judging the entries, the check changes one: with the vertical platform chosen on a
// vertical unit, it sets the vertical stand on the housing screen itself.
TEST(CheckIDInputs, AVerticalPlatformBringsTheVerticalStand) {
    Check c;
    // The unit has to be vertical first; on a horizontal one the platform is refused.
    c.click("frmIDConfiguration", "optUnitVTL");
    c.click("frmIDHousing", "optPlatformVertical");
    EXPECT_EQ(c.run(), 0);
    EXPECT_TRUE(c.p.form("frmIDHousing").option("optVerticalMount").value());
}

// The heating values come from this line's screens: what a direct-fired check left is never read.
TEST(CheckIDInputs, ADirectFiredCheckLeavesNoHeatingValue) {
    // The plain entries are used and not Check, whose constructor would fill in a passing
    // indirect-fired unit.
    IDEntries c;
    c.p.userAction([&] {
        // Both lines keep their heating values in the same place in the job, which is how a figure
        // from one could reach the other. 40,000 x 100 x 1.08 gives the 4,320,000 looked for
        // below.
        Form& df = c.p.form("frmDFEngineering");
        df.textBox("txtCFM").setText("40000");
        df.textBox("txtTempRise").setText("100");
        df.textBox("txtInletDFGas").setText("5");
        short flag = 0;
        df::CheckDFInputs(c.p, flag);
    });
    // If the direct-fired check had left nothing, the zeros further down would prove nothing, so
    // the test stops here.
    ASSERT_EQ(c.p.heating().OutputBTUH, 4320000);
    // An oil unit with no rise typed: the indirect-fired screen shows no output.
    c.click("frmIDConfiguration", "optUnitHHL");
    c.click("frmIDEngineering", "optGasOil");
    c.eng("txtCFM", "10000");
    // Drops what the direct-fired check and the entries have shown, so that the list at the end
    // holds the indirect-fired messages alone.
    c.messages();
    short flag = 0;
    c.p.userAction([&] { CheckIDInputs(c.p, flag); });
    EXPECT_EQ(flag, 1);
    // All four values must be written as 0. One that was skipped because there is no output would
    // still hold the direct-fired figure.
    EXPECT_EQ(c.p.heating().OutputBTUH, 0);
    EXPECT_EQ(c.p.heating().InputBTUH, 0);
    EXPECT_EQ(c.p.heating().GasCFH, 0);
    EXPECT_EQ(c.p.heating().OilGPH, 0);
    // Oil needs no rise, so no message asks for one. A GPH of 0 falls below both lower limits, 2
    // and 2.5, and each rule gives its own message.
    EXPECT_EQ(c.messages(),
              (std::vector<std::string>{
                  "You have selected an Oil Burner and your GPH is  0.  GPH must be between 2 and 40.",
                  "You have selected an oil burner and your GPH is  0.  GPH must be between 2.5 and 36."}));
}

// An oil unit needs no rise typed, so clearing it passes the rise rule; but the output it leaves is none,
// and the GPH rules refuse the unit rather than a selection going on at the output of the rise cleared.
TEST(CheckIDInputs, AClearedRiseLeavesNoOutput) {
    // The starting unit has an output of 540,000, so there is an earlier figure that could wrongly
    // stay behind.
    Check c;
    c.fuel("optGasOil");
    c.eng("txtTempRise", "");
    c.messages();
    EXPECT_EQ(c.run(), 1);
    // The cleared rise must bring the output down to 0 and not leave the one that belonged to a
    // rise of 50.
    EXPECT_EQ(c.p.heating().OutputBTUH, 0);
    EXPECT_EQ(c.p.heating().OilGPH, 0);
    EXPECT_EQ(c.messages(),
              (std::vector<std::string>{
                  "You have selected an Oil Burner and your GPH is  0.  GPH must be between 2 and 40.",
                  "You have selected an oil burner and your GPH is  0.  GPH must be between 2.5 and 36."}));
}

// The entries are set as a file's reader sets them: the screen takes no typing that would show such an
// output.
TEST(CheckIDInputs, AnOutputPastTheProgramsNumbersIsRefused) {
    Check c;
    c.p.userAction([&] {
        // 1E300 x 1E10 is beyond the largest number a double holds, about 1.8E308, though each
        // entry by itself is within it.
        c.p.form("frmIDEngineering").textBox("txtCFM").setText("1E300");
        c.p.form("frmIDEngineering").textBox("txtTempRise").setText("1E10");
    });
    c.messages();
    EXPECT_EQ(c.run(), 1);
    const auto shown = c.messages();
    // front() may not be called on an empty list.
    ASSERT_FALSE(shown.empty());
    // Just the first message is compared; other rules may still speak after it.
    EXPECT_EQ(shown.front(), "Your Capacity could not be worked out from your CFM and Temperature Rise. Please "
                             "re-enter your CFM and Temperature Rise before making a selection.");
    // The output is stored as 0, so later steps do not calculate with an infinite value.
    EXPECT_EQ(c.p.heating().OutputBTUH, 0);
}

// Here the check is reached through the navigator, on the way to Choice of Units, and not called
// directly as in the tests above.
TEST(CheckIDInputs, AFailedCheckStopsBeforeTheSelection) {
    Check c;
    c.eng("txtCFM", "");
    c.t.show(35);
    // Clears the messages from opening the screen, so the one expected below comes from the
    // attempt to go on.
    c.messages();
    c.choiceOfUnits();
    EXPECT_EQ(c.messages(), std::vector<std::string>{"You must enter CFM before making a selection."});
    // An empty first column shows that the selection did not start: no candidate was written.
    EXPECT_TRUE(c.p.ModelData[1][1].isEmpty());
    // The user stays on the screen he was leaving and can go back to correct the entry.
    EXPECT_TRUE(c.p.form("frmSpecials").visible());
}

} // namespace
} // namespace tolvern
