// The Vesk input check: the first run's refusals in their order, each rule with an entry that fires it and
// its edge that passes, the heating values it writes from the Vesk screens alone, and an output it cannot
// fire.
#include "lines/vesk/CheckVeskInputs.h"

#include "lines/vesk/VeskEntries.h"
#include "selection/EntryReadings.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvern {
namespace {

using namespace vesk;
using test::VeskEntries;
using Strings = std::vector<std::string>;

// The entry helpers come by inheritance, so a table row can type on the screens and run the check
// against the same program through one object.
struct Check : VeskEntries {
    short run() {
        // Starts at a value that is neither 0 (passed) nor 1 (refused), so a check that returned
        // without setting it would fail the tests instead of looking like a pass.
        short flag = -1;
        // The check runs inside a user action, as the screen entries do, and the flag is captured
        // by reference so that its result can be read after the action ends.
        p.userAction([&] { CheckVeskInputs(p, flag); });
        return flag;
    }
};

// The limit is 7 in. W.C. whichever unit is chosen, at 28 in. to the P.S.I.: 0.2 P.S.I. is 5.6 in.
// and gets this message, while .25 is exactly 7 in. and does not. It comes ahead of the unit's own
// message when both apply.
const std::string TooLow = "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection.";
// Expected alone for 7.5, after TooLow for 6, and before RegulatorNeeded for 701, so one pressure
// can break two rules and both are shown.
const std::string WCOnly = "Valid Inputs for Inlet Gas Pressure include only whole numbers between 7 - 700 for W.C. "
                           "units. Please correct before continuing.";
// The entry has to match as typed, not just by value: "5" is accepted, but "5.0" and "05" are
// refused although they are the same number.
const std::string PSIOnly = "Valid inputs for Inlet Gas Pressure for P.S.I. units are 0.5, 1, 1.5, 2, 3, 4, 5, or "
                            "above 5 must be a whole number. Please correct before continuing.";
// Applies at exactly 5 P.S.I., and a regulator by others counts the same as a supplied one.
const std::string NoRegulatorNeeded =
    "All Vesk Series manifolds are capable of handling an inlet gas pressure of 5 PSI without the use of an "
    "additional high pressure regulator. Please correct before continuing.";
// The pressure is compared in P.S.I. even when it is entered in W.C.: 701 in. is about 25 P.S.I.,
// so it needs a regulator as well as breaking the W.C. range.
const std::string RegulatorNeeded = "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" "
                                    "option must be selected. Please correct before continuing.";
// The edge is above 5000, not at it. A fraction counts (5000.5 is refused) and a comma is accepted
// as a thousands separator (5,001 is refused too).
const std::string Altitude = "You have entered an altitude above 5000 feet. Please contact Tolvern Engineering LLC "
                             "for customized selection and pricing.";
// The passing unit is a MUA with no side mix box, so choosing the left return alone brings this
// message and then the next one.
const std::string LeftReturnMUA = "You selected a Left Return with a MUA Configuration. This combination is not "
                                  "available. Please correct before continuing.";
const std::string LeftReturnNoSide =
    "You have selected a Left Return Orientation. This orientation is only available with a MixBox with Side "
    "Return, which is not currently selected. Please correct before continuing.";
// Shared by the factory curb and the curb by others, since either one conflicts with an indoor
// unit.
const std::string IndoorCurb =
    "You have selected a curb with an indoor unit. This combination is not available. Please re-enter the "
    "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb.";

// Nothing is entered here, so each rule about a missing entry fires in one run: a refusal does not
// stop the rules after it. The empty gas pressure accounts for the last two messages, and the
// second of them shows that a new job starts in W.C. units.
TEST(VeskCheck, FirstRunRefusesInRuleOrder) {
    Check c;
    // The flag says only that something was refused; it stays 1 with eight messages.
    EXPECT_EQ(c.run(), 1);
    EXPECT_EQ(c.messages(), (Strings{"Please select Horizontal or Upright Unit Orientation before continuing.",
                                     "Please select Right Hand Controls or Left Hand Controls before continuing.",
                                     "Please select your Cabinet Option before continuing.",
                                     "Please select your Discharge Orientation before continuing.",
                                     "You must enter a Temperature Rise before making a selection.",
                                     "You must enter CFM before making a selection.", TooLow, WCOnly}));
}

// The expected flag is not stored: an empty message list means the check must pass. The name is
// used to identify the row when it fails.
struct Row {
    const char* what;
    std::function<void(Check&)> entries;
    // In the order the check shows them. The capacity figures are gas flow, not heat output: for
    // LP gas 125,000 x 67.4122222 x 1.08 is 9,100,650 BTU/h, and divided by 650 that gives the
    // 14001 in the message.
    Strings messages;
};

// Each from the passing unit: 10,000 CFM at a rise of 20 (216,000 BTU/h), 14 in. W.C. of natural gas.
// clang-format off
const Row Rows[] = {
    {"passes", [](Check&) {}, {}},
    {"altitude 5000", [](Check& c) { c.entry("txtAltitude", "5000"); }, {}},
    {"altitude 5000.5", [](Check& c) { c.entry("txtAltitude", "5000.5"); }, {Altitude}},
    {"altitude 5,001", [](Check& c) { c.entry("txtAltitude", "5,001"); }, {Altitude}},
    {"natural gas, rise 110", [](Check& c) { c.entry("txtTempRise", "110"); }, {}},
    {"natural gas, rise 111", [](Check& c) { c.entry("txtTempRise", "111"); },
     {"Your temperature rise is 111 degrees, which is too high. Maximum Temperature rise for Natural Gas is 110 "
      "degrees. Please re-enter your temperature rise."}},
    {"LP gas, rise 100", [](Check& c) { c.eng("optFuelLP"); c.entry("txtTempRise", "100"); }, {}},
    {"LP gas, rise 101", [](Check& c) { c.eng("optFuelLP"); c.entry("txtTempRise", "101"); },
     {"Your temperature rise is 101 degrees, which is too high. Maximum Temperature rise for Propane Fuel is 100 "
      "degrees. Please re-enter your temperature rise."}},
    {"W.C. 7", [](Check& c) { c.entry("txtInletGas", "7"); }, {}},
    {"W.C. 700 with a regulator", [](Check& c) { c.eng("optInletHighReg"); c.entry("txtInletGas", "700"); }, {}},
    {"W.C. 6", [](Check& c) { c.entry("txtInletGas", "6"); }, {TooLow, WCOnly}},
    {"W.C. 7.5", [](Check& c) { c.entry("txtInletGas", "7.5"); }, {WCOnly}},
    {"W.C. 701 without a regulator", [](Check& c) { c.entry("txtInletGas", "701"); }, {WCOnly, RegulatorNeeded}},
    {"P.S.I. 0.5", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "0.5"); }, {}},
    {"P.S.I. 1.5", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "1.5"); }, {}},
    {"P.S.I. 4", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "4"); }, {}},
    {"P.S.I. 2.5", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "2.5"); }, {PSIOnly}},
    {"P.S.I. .25 is 7 in. W.C.", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", ".25"); }, {PSIOnly}},
    {"P.S.I. 0.2", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "0.2"); }, {TooLow, PSIOnly}},
    {"P.S.I. 5.0", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "5.0"); }, {PSIOnly}},
    {"P.S.I. 6.5", [](Check& c) { c.eng("optInletPSI"); c.eng("optInletHighReg"); c.entry("txtInletGas", "6.5"); },
     {PSIOnly}},
    {"P.S.I. 0", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "0"); }, {TooLow, PSIOnly}},
    {"P.S.I. 05", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "05"); }, {PSIOnly}},
    {"P.S.I. 5 with a regulator", [](Check& c) { c.eng("optInletPSI"); c.eng("optInletHighReg"); c.entry("txtInletGas", "5"); },
     {NoRegulatorNeeded}},
    {"P.S.I. 5 with a regulator by others",
     [](Check& c) { c.eng("optInletPSI"); c.eng("optInletHighRegOther"); c.entry("txtInletGas", "5"); }, {NoRegulatorNeeded}},
    {"P.S.I. 6 without a regulator", [](Check& c) { c.eng("optInletPSI"); c.entry("txtInletGas", "6"); }, {RegulatorNeeded}},
    {"P.S.I. 12 with a regulator", [](Check& c) { c.eng("optInletPSI"); c.eng("optInletHighReg"); c.entry("txtInletGas", "12"); }, {}},
    // 125,000 CFM at a rise of 103.7037037 is 14,000,000 BTU/h.
    {"14,000 CFH", [](Check& c) { c.entry("txtCFM", "125000"); c.entry("txtTempRise", "103.7037037"); }, {}},
    {"14,100 CFH", [](Check& c) { c.entry("txtCFM", "125000"); c.entry("txtTempRise", "104.4444444"); },
     {"Your Capacity is 14100, which exceeds program limits of 14,000. Please Contact Tolvern for customized "
      "selection and pricing."}},
    {"LP gas at 14,000 x 650", [](Check& c) { c.eng("optFuelLP"); c.entry("txtCFM", "125000"); c.entry("txtTempRise", "67.4074074"); },
     {}},
    {"LP gas above 14,000 x 650", [](Check& c) { c.eng("optFuelLP"); c.entry("txtCFM", "125000"); c.entry("txtTempRise", "67.4122222"); },
     {"Your Capacity is 14001, which exceeds program limits of 14,000. Please Contact Tolvern for customized "
      "selection and pricing."}},
    {"left return with MUA, no side mix box", [](Check& c) { c.config("optReturnLeft"); },
     {LeftReturnMUA, LeftReturnNoSide}},
    {"indoor unit with a factory curb", [](Check& c) { c.housing("optUnitCurb"); }, {IndoorCurb}},
    {"indoor unit with a curb by others", [](Check& c) { c.housing("optCurbByOthers"); }, {IndoorCurb}},
    // The screens refuse 575/3/60 and the upright hoods only here; a hood or a louver the configuration
    // chosen later refuses goes as the configuration changes, and leaves the check nothing to refuse.
    {"575/3/60", [](Check& c) { c.eng("optVol5753"); },
     {"You have selected 575/3/60 Voltage. Please contact Tolvern, LCC for a customized selection."}},
    {"upright with a hood: the hood alone", [](Check& c) { c.config("optVert"); c.airflow("optHoodPainted"); },
     {"You selected a Hood with an Upright Configuration. This combination is not available. Please correct before "
      "continuing."}},
    {"upright with an inlet plenum", [](Check& c) { c.config("optVert"); c.airflow("optPlenumML"); },
     {"You selected an Inlet Plenum with an Upright Configuration. This combination is not available. Please correct "
      "before continuing."}},
    {"FR with a painted hood with aluminum filters", [](Check& c) { c.eng("optFR"); c.airflow("optHoodPaintAlum"); }, {}},
    {"FR after an unpainted hood", [](Check& c) { c.airflow("optHoodUnpainted"); c.eng("optFR"); }, {}},
    {"MUA after a louver", [](Check& c) { c.eng("optFR"); c.airflow("optLouver"); c.eng("optMUA"); }, {}},
};
// clang-format on

TEST(VeskCheck, EachRuleAndItsEdge) {
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.what);
        // A new program for each row, so no choice from one row carries over into the next.
        Check c;
        c.enter("10000");
        c.messages();
        row.entries(c);
        // Drops what the screens said while the row was entered, such as FR refusing an unpainted
        // hood at the change. Only the check's own messages may be left to compare.
        c.messages();
        EXPECT_EQ(c.run(), row.messages.empty() ? 0 : 1);
        // Compares the whole list, so an extra, missing or reordered message fails the row.
        EXPECT_EQ(c.messages(), row.messages);
    }
}

// Fan only takes the burner fields out of use as the arrangement screen is left: a rise too high for natural
// gas and an empty gas pressure typed before go with them, so the check refuses neither and works out no
// heating.
TEST(VeskCheck, FanOnlyIsExemptFromTheGasRulesAndTheRise) {
    Check c;
    // A rise of 111 is one degree over the natural gas maximum, so it would be refused if the
    // burner were still in use.
    c.enter("10000", "111");
    c.entry("txtInletGas", "");
    c.config("optFanOnly");
    // The choice of sections takes effect only when the arrangement screen is left. Without this
    // step the rise would still be in its box and the check would refuse it.
    c.t.show(72);
    c.messages();
    // Shows that the box was emptied by leaving the screen, before the check has run.
    EXPECT_EQ(c.p.form("frmVeskEngineering").textBox("txtTempRise").text(), "");
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(c.messages(), Strings{});
    EXPECT_EQ(c.p.heating().OutputBTUH, 0);
    EXPECT_EQ(c.p.heating().InletGasWC, 0);
}

TEST(VeskCheck, HeatingValuesFromTheVeskScreensAlone) {
    Check c;
    c.enter("10000");
    // What an indirect-fired job's check left: this check works out no input and no GPH of its own.
    c.p.setHeating({.InputBTUH = 123, .OilGPH = 9});
    EXPECT_EQ(c.run(), 0);
    // Both leftovers must be overwritten with 0, not merely left unused.
    EXPECT_EQ(c.p.heating().InputBTUH, 0);
    EXPECT_EQ(c.p.heating().OilGPH, 0);
    // 10,000 CFM x 20 degrees x 1.08 = 216,000 BTU/h; natural gas at 1,000 BTU per cubic foot then
    // gives the 216 CFH below.
    EXPECT_EQ(c.p.heating().OutputBTUH, 216000);
    EXPECT_DOUBLE_EQ(c.p.heating().GasCFH, 216);
    EXPECT_EQ(c.p.heating().InletGasWC, 14);
    c.eng("optFuelLP");
    c.eng("optInletPSI");
    c.entry("txtInletGas", "2");
    EXPECT_EQ(c.run(), 0);
    // The output is unchanged and only the divisor differs: 650 for LP gas, about 332.3 CFH.
    EXPECT_DOUBLE_EQ(c.p.heating().GasCFH, 216000.0 / 650);
    // 2 P.S.I. x 28 = 56 in.; the stored pressure is in W.C. whichever unit was entered.
    EXPECT_EQ(c.p.heating().InletGasWC, 56);
}

TEST(VeskCheck, AnOutputABurnerCannotFireIsRefused) {
    Check c;
    c.enter("10000");
    // A plausible output that would pass the capacity limit (500 CFH), so the check could succeed
    // only by reading this old value.
    c.p.setHeating({.OutputBTUH = 500000});
    // A rise of 0 blanks the output: no earlier output stands in for it.
    c.entry("txtTempRise", "0");
    c.messages();
    EXPECT_EQ(c.run(), 1);
    EXPECT_EQ(c.messages(), Strings{CapacityUnreadable});
    EXPECT_EQ(c.p.heating().OutputBTUH, 0);
    // Too wide for the label.
    c.entry("txtTempRise", "100");
    // 999,999 x 100 x 1.08 is nearly 108 million BTU/h. The label shows its reset text in place of
    // that number, so the refusal expected is the unreadable one and not the message about the
    // 14,000 limit.
    c.entry("txtCFM", "999999");
    EXPECT_EQ(c.p.form("frmVeskEngineering").label("lblBTUH").caption(), "- - reset - -");
    c.messages();
    EXPECT_EQ(c.run(), 1);
    EXPECT_EQ(c.messages(), Strings{CapacityUnreadable});
    // A refused output leaves no gas flow behind for later use.
    EXPECT_EQ(c.p.heating().GasCFH, 0);
}

} // namespace
} // namespace tolvern
