// The direct-fired input check: each rule's entries and the message they give, refusals against warnings,
// and the heating values it leaves for the selection.
#include "lines/df/CheckDFInputs.h"

#include "lines/df/DFEntries.h"
#include "lines/id/CheckIDInputs.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvern {
namespace {

using namespace df;
using test::DFEntries;
using Messages = std::vector<std::string>;

// clang-format off
const char* const TooLow = "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection.";
// A warning, not a refusal: Cases expect it at 7 and at 14 in. W.C. when a regulator of either
// kind is chosen, and the selection still goes ahead. The texts are written out here in full, so a
// change to a message's wording has to be made in this list as well.
const char* const Rule7 = "All manifolds can accept a maximum of 14\" W.C. without the use of a regulator.";
// Given without a regulator from 15 in. W.C. up to and including 5 P.S.I., which counts as 5 * 28
// = 140 in. W.C.; it only warns.
const char* const Rule8 = "Lumo-05-Lumo-30 ANSI-compliant manifolds can accept a maximum of 14\" W.C. while Lumo-40-Lumo-50 ANSI-compliant manifolds and all FM-Compliant manifolds (regardless of model) can accept a maximum of 5 PSI. Insure an appropriate regulator is used if necessary.";
// For a pressure between 5 and 10 P.S.I. with the unit's own regulator, such as 7 P.S.I. = 196 in.
// W.C.; the selection goes on.
const char* const Rule9 = "High gas pressure regulators for Model Lumo-05 can only accept a maximum gas inlet pressure of 5 PSI. If choosing a Lumo-05 with a gas pressure of more than 5 PSI, choose the \"Regulator by Others\" option. For all other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. Insure an appropriate regulator is used if necessary.";
// Shared by rules 10 and 13: a regulator by others draws the same warning at 7 P.S.I. and at 10.
const char* const Rule10 = "High gas pressure regulators for Model Lumo-05 can only accept a maximum gas inlet pressure of 5 PSI. For all other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. Insure an appropriate regulator is used if necessary.";
// Refuses where rules 9 and 10 only warn, because no regulator is chosen. The case at 9.85 P.S.I.
// pins its upper end: 9.85 * 28 = 275.8 in. W.C., still below the 280 at which rule 12 takes over.
const char* const Rule11 = "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" option must be selected.";
// Starts at exactly 10 P.S.I. (280 in. W.C.) and refuses both no regulator and the unit's own;
// only the regulator by others passes there, with the text of Rule10.
const char* const Rule12 = "For gas inlet pressures over 10 PSI, the \"Regulator by Others\" option must be selected.";
// Rules 20 and 21 share this text, one for each of the two stand options.
const char* const Stand = "You selected a Mounting Stand for an Upright Configuration with a Horizontal Arrangement. Please correct before continuing.";
// Holds for horizontal units alone; an upright outdoor unit without a hood passes without a
// message.
const char* const NoHood = "A hood is required on outdoor units with a Horizontal Configuration. You have not selected a Hood option. Please correct before continuing.";
// Stands for a capacity too large to hold as well as for one that rounds to 0: .1 CFM at a rise of
// 1 gives .1 * 1 * 1.08 = 0.108, hence 0.
const char* const Unreadable = "Your Capacity could not be worked out from your CFM and Temperature Rise. Please re-enter your CFM and Temperature Rise before making a selection.";

// One run of the check. Messages and outcome are kept apart because a message alone does not tell
// a warning from a refusal: several cases expect a text and still pass.
struct Case {
    // Opens with the number of the rule under test, where there is one, and is printed when an
    // expectation fails.
    const char* what;
    std::function<void(DFEntries&)> entries; // made over a unit that passes
    // The whole list in the order given, so an extra message from another rule fails the case too.
    Messages messages;
    // True when the selection is expected to run and fill the first slot, with or without a
    // warning.
    bool passes;
};

// Puts the gas pressure in P.S.I. and picks one of the three regulator options by its control
// name. The check then works in inches of water: "7" is judged as 7 * 28 = 196 in. W.C.
void Psi(DFEntries& u, const char* psi, const char* regulator) {
    u.click("frmDFEngineering", "optInletPSI");
    u.eng("txtInletDFGas", psi);
    u.click("frmDFEngineering", regulator);
}
// The unit that the cases start from is horizontal, so each upright case has to change the
// arrangement itself, here or by clicking another upright option.
void Upright(DFEntries& u) { u.click("frmConfiguration", "optUnitVT"); }
// The starting unit is indoors. Moving it out brings in the hood rule for horizontal units, which
// is why case 18 also picks a hood: without one, NoHood would join the message it expects.
void Outdoor(DFEntries& u) { u.click("frmDFEngineering", "optLocateOut"); }
void Eng(DFEntries& u, const char* o) { u.click("frmDFEngineering", o); }
void Housing(DFEntries& u, const char* o) { u.click("frmHousing", o); }
void Airflow(DFEntries& u, const char* o) { u.click("frmAirflow", o); }
// Case 28 goes to this tab before it ticks the signal conditioner there.
void MiscControls(DFEntries& u) { u.p.userAction([&] { u.p.form("frmControls").tabStrip("tsControls").userSelectTab(3); }); }
// 208/1/60 is never offered on the screen; only a selection file sets it.
void Vol2081(DFEntries& u) { u.p.userAction([&] { u.p.form("frmDFEngineering").option("optVol2081").setValue(true); }); }

// Each case changes as little as its rule needs, and avoids its neighbours: case 26 moves the unit
// outdoors because an indoor curb would trip rule 17. Case 2 adds an outdoor location and 96-inch
// legs to show that, with no arrangement, the hood and leg rules stay silent. Cases 1 and 3
// together show that a refusal does not end the check: later rules still add their messages, in
// order.
const Case Cases[] = {
    {"a unit that passes", [](DFEntries&) {}, {}, true},
    {"1 no rise", [](DFEntries& u) { u.eng("txtTempRise", ""); }, {"You must enter a Temperature Rise before making a selection."}, false},
    {"2 no arrangement", [](DFEntries& u) { u.p.userAction([&] { u.p.form("frmConfiguration").option("optUnitHHL").setValue(false); }); Outdoor(u); Housing(u, "optLegs96"); },
     {"You must select an arrangement before making a selection."}, false},
    {"1 and 3 no rise, no airflow", [](DFEntries& u) { u.eng("txtTempRise", ""); u.eng("txtCFM", ""); },
     {"You must enter a Temperature Rise before making a selection.", "You must enter CFM before making a selection."}, false},
    {"4 BMS dampers on MUA", [](DFEntries& u) { u.click("frmControls", "optBMSAMVAV"); },
     {"You have selected BMS Ready Control Package with BMS-Controlled Dampers. This option is only available with the AM and VAV Configuration options. This issue must be corrected before making a selection."}, false},
    {"4 BMS dampers on VAV", [](DFEntries& u) { u.click("frmControls", "optBMSAMVAV"); Eng(u, "optVAV"); }, {}, true},
    {"5 gas below 7", [](DFEntries& u) { u.eng("txtInletDFGas", "6.9"); }, {TooLow}, false},
    {"5 no gas entered", [](DFEntries& u) { u.eng("txtInletDFGas", ""); }, {TooLow}, false},
    {"7 seven W.C. with a regulator", [](DFEntries& u) { Eng(u, "optInletHighReg"); }, {Rule7}, true},
    {"7 fourteen W.C. by others", [](DFEntries& u) { u.eng("txtInletDFGas", "14"); Eng(u, "optInletHighRegOther"); }, {Rule7}, true},
    {"8 fifteen W.C., no regulator", [](DFEntries& u) { u.eng("txtInletDFGas", "15"); }, {Rule8}, true},
    {"8 five P.S.I. is 140 W.C.", [](DFEntries& u) { Psi(u, "5", "optInletHighRegNo"); }, {Rule8}, true},
    {"9 seven P.S.I. with a regulator", [](DFEntries& u) { Psi(u, "7", "optInletHighReg"); }, {Rule9}, true},
    {"10 seven P.S.I. by others", [](DFEntries& u) { Psi(u, "7", "optInletHighRegOther"); }, {Rule10}, true},
    {"11 seven P.S.I. without a regulator", [](DFEntries& u) { Psi(u, "7", "optInletHighRegNo"); }, {Rule11}, false},
    {"11 9.85 P.S.I. is 275.8 W.C., still under ten", [](DFEntries& u) { Psi(u, "9.85", "optInletHighRegNo"); }, {Rule11}, false},
    {"12 ten P.S.I. without a regulator", [](DFEntries& u) { Psi(u, "10", "optInletHighRegNo"); }, {Rule12}, false},
    {"12 ten P.S.I. with a regulator", [](DFEntries& u) { Psi(u, "10", "optInletHighReg"); }, {Rule12}, false},
    {"13 ten P.S.I. by others", [](DFEntries& u) { Psi(u, "10", "optInletHighRegOther"); }, {Rule10}, true},
    {"14 208/1 with TEFC", [](DFEntries& u) { Vol2081(u); Eng(u, "optMtrTEFCStd"); },
     {"You've selected a 208/1/60 Voltage with a TEFC Motor. Please contact Tolvern Engineering LLC at (555) 555-0100 for your customized selection."}, false},
    {"15 230/1 with TEFC", [](DFEntries& u) { Eng(u, "optVol2301"); Eng(u, "optMtrTEFCStd"); },
     {"You've selected a 230/1/60 Voltage with a TEFC Motor. Please contact Tolvern Engineering LLC at (555) 555-0100 for your customized selection."}, false},
    {"16 rise 100 passes", [](DFEntries& u) { u.eng("txtTempRise", "100"); }, {}, true},
    {"16 rise as typed", [](DFEntries& u) { u.eng("txtTempRise", "100.5"); },
     {"Your temperature rise is 100.5 degrees.  The maximum temperature rise is 100 degrees.  Please re-enter your temperature rise."}, false},
    {"17 indoor with a curb", [](DFEntries& u) { Housing(u, "optCurb"); },
     {"You have selected a curb with an indoor unit. This combination is not available. Please re-enter the Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."}, false},
    {"18 outdoor with a suspension frame", [](DFEntries& u) { Outdoor(u); Airflow(u, "optHoodWOF"); Housing(u, "optSFrame"); },
     {"You have selected a Suspension Frame with an Outdoor Unit. This combination is not available. Please correct this issue before continuing."}, false},
    {"19 outdoor horizontal without a hood", [](DFEntries& u) { Outdoor(u); }, {NoHood}, false},
    {"19 outdoor upright without a hood", [](DFEntries& u) { Outdoor(u); Upright(u); }, {}, true},
    {"20 upright stand, horizontal", [](DFEntries& u) { Housing(u, "optVertMountingStand"); }, {Stand}, false},
    {"21 53-inch stand, horizontal", [](DFEntries& u) { Housing(u, "opt53Stand"); }, {Stand}, false},
    {"22 46-inch legs, upright", [](DFEntries& u) { Upright(u); Housing(u, "optLegs46"); },
     {"You selected 46\" Legs for a Horizontal Configuration with an Upright Arrangement. Please correct before continuing."}, false},
    {"23 service platform, horizontal", [](DFEntries& u) { Housing(u, "optServPlat"); },
     {"You selected a Service Platform with a Horizontal Arrangement. A Service Platform is only available on Upright Configurations. Please correct before continuing."}, false},
    {"24 splash plate, upright", [](DFEntries& u) { Upright(u); Airflow(u, "optHeadSplashPlate"); },
     {"You selected a Splash Plate with an Upright Configuration. This combination is not available. Please correct before continuing."}, false},
    {"25 suspension frame, upright", [](DFEntries& u) { Upright(u); Housing(u, "optSFrame"); },
     {"You selected a Suspension Frame with an Upright Configuration. This combination is not available. Please correct before continuing."}, false},
    {"26 upright with a curb", [](DFEntries& u) { Outdoor(u); u.click("frmConfiguration", "optUnitVTR"); Housing(u, "optCurb"); },
     {"You have selected an Upright Configuration with a Curb. This combination is not available. Please re-enter the arrangement screen or the Options screen to correct this issue."}, false},
    {"27 upright with a hood", [](DFEntries& u) { u.click("frmConfiguration", "optUnitVTL"); Airflow(u, "optHoodWOF"); },
     {"You have selected an Upright Configuration with a Hood. This combination is not available. Please re-enter the arrangement screen or the Options screen to correct this issue."}, false},
    {"28 two signal conditioners", [](DFEntries& u) { u.click("frmControls", "optBMSReady"); MiscControls(u); u.click("frmControls", "chkSigCond420ma"); },
     {"You have selected a BMS Ready Control Package, which includes a signal conditioner. You have also selected the signal conditioner under \"Miscellaneous Controls\". Two signal conditioners are not required. You may wish to remove it."}, true},
    {"29 VAV at 208/1", [](DFEntries& u) { Eng(u, "optVAV"); Vol2081(u); },
     {"You selected a VAV Style Configuration with 208/1 voltage. Please contact Tolvern, LCC for a customized selection."}, false},
    {"30 VAV at 230/1", [](DFEntries& u) { Eng(u, "optVAV"); Eng(u, "optVol2301"); },
     {"You selected a VAV Style Configuration with 230/1 voltage. Please contact Tolvern, LCC for a customized selection."}, false},
    {"31 VAV at 575/3", [](DFEntries& u) { Eng(u, "optVAV"); Eng(u, "optVol5753"); },
     {"You selected a VAV Style Configuration with 575/3 voltage. Please contact Tolvern, LCC for a customized selection."}, false},
    {"32 96-inch legs, horizontal", [](DFEntries& u) { Housing(u, "optLegs96"); },
     {"You selected 96\" Legs for a Horizontal Arrangement. Please correct before continuing."}, false},
    {"33 24-inch legs, upright", [](DFEntries& u) { Upright(u); Housing(u, "optLegs24"); },
     {"You selected 24\" Legs for an Upright Arrangement. Please correct before continuing."}, false},
    {"34 36-inch legs, upright", [](DFEntries& u) { Upright(u); Housing(u, "optLegs36"); },
     {"You selected 36\" Legs for an Upright Arrangement. Please correct before continuing."}, false},
    {"35 both unit-powered drives", [](DFEntries& u) { u.click("frmAirflow", "chkVFDUnit"); u.click("frmAirflow", "chkVFDExUnit"); },
     {"You selected VFD for Unit and VFD for Exhaust (Power by Unit). Please contact Tolvern for a customized selection."}, false},
    {"36 exhaust drive at 208/1", [](DFEntries& u) { u.click("frmAirflow", "chkVFDExUnit"); Vol2081(u); },
     {"You selected VFD for Unit (Powered by Unit) with a 208/1/60 Voltage. Please contact Tolvern for a customized selection."}, false},
    {"37 exhaust drive at 575/3", [](DFEntries& u) { u.click("frmAirflow", "chkVFDExUnit"); Eng(u, "optVol5753"); },
     {"You selected VFD for Unit (Powered by Unit) with a 575/3/60 Voltage. Please contact Tolvern for a customized selection."}, false},
    {"an altitude at the limit", [](DFEntries& u) { u.eng("txtAltitude", "30000"); }, {}, true},
    {"an altitude above the limit", [](DFEntries& u) { u.eng("txtAltitude", "30001"); },
     {"Your altitude is 30001 feet, which exceeds program limits of 30,000 feet. This issue must be corrected before making a selection."}, false},
    {"an altitude above the limit, typed with its comma", [](DFEntries& u) { u.eng("txtAltitude", "30,001"); },
     {"Your altitude is 30,001 feet, which exceeds program limits of 30,000 feet. This issue must be corrected before making a selection."}, false},
    {"a reset capacity", [](DFEntries& u) { u.eng("txtCFM", "999999"); u.eng("txtTempRise", "9999"); },
     {Unreadable, "Your temperature rise is 9999 degrees.  The maximum temperature rise is 100 degrees.  Please re-enter your temperature rise."}, false},
    {"a capacity that rounds to nothing", [](DFEntries& u) { u.eng("txtCFM", ".1"); u.eng("txtTempRise", "1"); }, {Unreadable}, false},
};
// clang-format on

TEST(CheckDFInputs, EachRuleGivesItsMessage) {
    // A new program for every case, so that no option or heating value is carried from one to the
    // next.
    for (const Case& c : Cases) {
        DFEntries u;
        // Must come before the case's own entries, which overwrite parts of this passing unit.
        u.enter("5000");
        c.entries(u);
        // Drops whatever the entries themselves brought up, so that the comparison below sees only
        // what the choice of units gives.
        u.messages();
        u.choiceOfUnits();
        // Compares text, number and order at once; the passing unit must give an empty list.
        EXPECT_EQ(u.messages(), c.messages) << c.what;
        // A refusal stops the chain before the selection: nothing is chosen, the screen does not change.
        EXPECT_EQ(u.item(1, 2).isEmpty(), !c.passes) << c.what;
    }
}

// The heating values come from this line's own screens; P.S.I. count 28 in. W.C. each. The check works out
// no input and no GPH, and leaves none that an earlier job's check worked out.
TEST(CheckDFInputs, WritesTheHeatingValues) {
    DFEntries u;
    u.enter("12,000", "70");
    // Planted leftovers of an earlier job: the zeros expected below prove that the check clears
    // both fields, not merely that nobody set them.
    u.p.setHeating({.InputBTUH = 123, .OilGPH = 9});
    u.choiceOfUnits();
    // 12,000 CFM * 70 degrees * 1.08 = 907,200; the comma in the typed airflow must not cut the
    // number short.
    EXPECT_EQ(u.p.heating().OutputBTUH, 907200);
    // The output divided by 1,000.
    EXPECT_DOUBLE_EQ(u.p.heating().GasCFH, 907.2);
    EXPECT_DOUBLE_EQ(u.p.heating().InletGasWC, 14);
    EXPECT_EQ(u.p.heating().InputBTUH, 0);
    EXPECT_EQ(u.p.heating().OilGPH, 0);
    // 2.5 P.S.I. is 70 in. W.C., between 14 and 140, so without a regulator this draws only the
    // Rule8 warning and the check still passes.
    Psi(u, "2.5", "optInletHighRegNo");
    // Runs the check alone, because a full choice of units would overwrite the 70 with the
    // eliminations' own conversion before it could be read.
    ASSERT_TRUE(u.p.line("DF")->check());
    EXPECT_DOUBLE_EQ(u.p.heating().InletGasWC, 70);
    // The option eliminations that end the selection convert P.S.I. with 27.584 each.
    u.choiceOfUnits();
    // 68.96 here against the check's 70: the two factors differ, so the value depends on which
    // step wrote it last.
    EXPECT_DOUBLE_EQ(u.p.heating().InletGasWC, 2.5 * 27.584);
}

// A blank output is no output, whatever an earlier check left; an output too large for the program is
// refused with the capacity message and carries no capacity on.
TEST(CheckDFInputs, CapacityLimits) {
    // The caption stands in for the capacity shown on the screen; gasCFH is what the check leaves,
    // whether it refuses or not.
    struct Row {
        const char* caption;
        double gasCFH;
        Messages messages;
    };
    // The limit itself passes and one BTUH more is refused, yet 6500.001 is still stored. The
    // capacity that is too large leaves 0 instead of 3,000,000, and the blank one leaves 0 without
    // any message.
    const Row rows[] = {
        {"6500000", 6500, {}},
        {"6500001",
         6500.001,
         {"Your Capacity is 6500.001, which is exceeds program limits of 6,500. This issue must be corrected before "
          "making a selection."}},
        {"3000000000", 0, {Unreadable}},
        {" ", 0, {}},
    };
    for (const Row& r : rows) {
        DFEntries u;
        u.enter("5000");
        // A leftover of 7,000 CFH, above the 6,500 limit: if the check fell back on it for the
        // blank caption, that row would show both a wrong figure and a message.
        u.p.setHeating({.OutputBTUH = 7000000});
        // Set after enter(), so that the row's figure replaces the one belonging to the airflow
        // and rise entered.
        u.p.userAction([&] { u.p.form("frmDFEngineering").label("lblBTUH").setCaption(r.caption); });
        // Neither of the two expected results, so a check that never wrote the flag would fail
        // every row.
        short flag = -1;
        u.p.userAction([&] { CheckDFInputs(u.p, flag); });
        EXPECT_DOUBLE_EQ(u.p.heating().GasCFH, r.gasCFH) << r.caption;
        EXPECT_EQ(u.messages(), r.messages) << r.caption;
        // The message list can stand for the flag only because every message in these rows is a
        // refusal; a row that merely warns would need an expected flag of its own.
        EXPECT_EQ(flag, r.messages.empty() ? 0 : 1) << r.caption;
    }
}

// The output the indirect-fired check left is not this unit's: a rise of 0 heats nothing, and no
// candidate is struck out by the other line's capacity.
TEST(CheckDFInputs, AnIndirectFiredCheckLeavesNoHeatingValue) {
    DFEntries u;
    u.p.userAction([&] {
        Form& id = u.p.form("frmIDEngineering");
        id.textBox("txtCFM").setText("40000");
        // 40,000 CFM * 100 degrees * 1.08 = 4,320,000, the output asserted below.
        id.textBox("txtTempRise").setText("100");
        short flag = 0;
        id::CheckIDInputs(u.p, flag);
    });
    // Secures the premise: had the other check left nothing, the zeros expected further down would
    // prove nothing.
    ASSERT_EQ(u.p.heating().OutputBTUH, 4320000);
    // A typed 0 is an entry, unlike the empty box that rule 1 refuses, and its capacity of 0 does
    // not draw the Unreadable message.
    u.enter("5000", "0");
    // Clears what the indirect-fired check and the entries may have said, so the empty list
    // expected next speaks for this line's check alone.
    u.messages();
    u.choiceOfUnits();
    EXPECT_EQ(u.messages(), Messages{});
    // Tested directly, since the messages would not betray a leftover: 4,320,000 is 4,320 CFH,
    // below the 6,500 limit.
    EXPECT_EQ(u.p.heating().OutputBTUH, 0);
    EXPECT_EQ(u.p.heating().GasCFH, 0);
    EXPECT_EQ(u.item(1, StatusItem), Variant("GOOD"));
    // Looks through the reasons for struck-out candidates, as a good first slot alone would not
    // show that others were lost to capacity.
    EXPECT_EQ(u.eliminations().find("mbh"), std::string::npos);
}

} // namespace
} // namespace tolvern
