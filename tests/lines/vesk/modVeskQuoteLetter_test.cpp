// The Vesk quotation letter of a chosen column: the job on the screens, the unit in its ModelData slot,
// PRINT QUOTE from the menu panel; the written .docx read back paragraph by paragraph.
#include "lines/vesk/modVeskQuoteLetter.h"

#include "documents/QuoteLetterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace tolvern::test {
namespace {

using Strings = std::vector<std::string>;

// Puts a complete, printable Vesk job on the screens and in slot 1, so that a test changes just
// what it is about. GoogleTest builds the fixture anew for each test, but inside one test the
// choices add up: a loop that prints several letters carries every earlier choice along unless it
// undoes it.
struct VeskQuoteLetter : QuoteLetterFixture {
    VeskQuoteLetter() {
        p.UnitType = "Vesk";
        // The letter draws on two sources. The model, 1.25 TSP and 7.5 hp come from this slot,
        // filled by hand with no selection or pricing run, while the airflow, gas pressure and
        // options come from the screens.
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Vesk-36-NP1";
        unit[TSPItem] = 1.25;
        unit[MotorHPItem] = 7.5;
        setText("frmVeskEngineering", "txtCFM", "9000");
        setText("frmVeskEngineering", "txtInletGas", "7");
        // The capacity is a label's caption, not a box the user types in, so it is written
        // directly. The expected sentences repeat it as "680,400 BTUH", grouping comma included.
        p.form("frmVeskEngineering").label("lblBTUH").setCaption("680,400");
        choose("frmVeskConfiguration", {"optFanBurner", "optHor", "optDischBottom", "optReturnEnd"});
        // No control hand is chosen in this constructor, yet the section letters expect "Left Hand
        // Controls"; a test that wants the other hand has to pick optRHControls itself.
        choose("frmVeskEngineering",
               {"optVol4603", "optFuelNat", "optInletWC", "optGasTrainIRI", "optMtrTEFCHigh", "optLocateOut", "optAM"});
        setText("frmShipping", "txtCustContact", "Pat Quill");
        setText("frmShipping", "txtCustCity", "  Millbrook ");
        setText("frmShipping", "txtCustState", "OH");
        setText("frmShipping", "txtCustZip", "43001");
        setText("frmShipping", "txtProject", "Harbour Depot");
        // Two units at a multiplier of 0.5. The quantity opens the unit sentence as "(2)", and the
        // amounts left empty print as a bare "$" in the price summary.
        priceFields("2", "0.5", "", "", "");
        // Empties the message queue, so that a test which later expects no messages is not failed
        // by one raised while the job was being set up.
        t.takeMessages();
    }
    // Makes each choice as its own user action, in the order listed, so the order matters wherever
    // one choice affects another. Check boxes are set to checked rather than toggled, so naming
    // one twice leaves it checked.
    void choose(const char* window, std::initializer_list<const char*> controls) {
        for (const std::string control : controls)
            p.userAction([&] {
                // The name's prefix alone decides the kind of control: "chk" is a check box and
                // everything else is taken for an option button. Text boxes must go through
                // setText instead.
                if (control.starts_with("chk"))
                    p.form(window).check(control).setValue(1);
                else
                    p.form(window).option(control).setValue(true);
            });
    }
    // Prints through the menu panel's own item, as a user would. The tests then read the written
    // letter back with texts() for all paragraphs or listFrom() for the feature lines.
    void printQuote() { t.item("frmMain", "lblMenuQuote"); }
};

// The unit sentence and the lines of the unit's sections for each section choice: a fan-only unit has no
// capacity, no gas train and one installation line; a burner-only unit no airflow and no blower lines.
TEST_F(VeskQuoteLetter, TheUnitSentenceAndSectionLinesFollowTheSections) {
    // Each case changes the section choice alone, so the differences between the three lists come
    // from the sections. The burner-only unit loses its horsepower line but keeps the motor type
    // line. Texts are compared whole, including the blank that ends the fan-only "- Outdoor
    // Installation ".
    const struct {
        const char* sections;
        const char* sentence;
        Strings lines; // from the first feature line to the configuration line
    } cases[] = {
        {"optFanBurner",
         "(2) Tolvern Engineering LLC model Vesk-36-NP1 direct-fired unit capable of 9,000 CFM at 1.25 TSP with a "
         "capacity of 680,400 BTUH complete with:",
         {"- Burner/Blower section with SWSI-BIAF blower wheel", "- 7.5 hp blower motor",
          "- Variable Outside Air from 100% to 20% (AM)", "- Fan and Burner Sections", "- 460/3 Volt",
          "- Outdoor Installation - GE GAP (IRI) Compliant Gas Train", "- 7 W.C. Gas Pressure - Natural Gas",
          "- Single Speed - TEFC - Premium Efficiency", "- Left Hand Controls",
          "- Bottom Discharge on Horizontal Configuration", "- Return Orientation: End Return"}},
        {"optFanOnly",
         "(2) Tolvern Engineering LLC model Vesk-36-NP1 direct-fired fan-only unit capable of 9,000 CFM at 1.25 TSP "
         "complete with:",
         {"- Blower section with SWSI-BIAF blower wheel", "- 7.5 hp blower motor",
          "- Variable Outside Air from 100% to 20% (AM)", "- Fan Section Only", "- 460/3 Volt",
          "- Outdoor Installation ", "- Single Speed - TEFC - Premium Efficiency", "- Left Hand Controls",
          "- Bottom Discharge on Horizontal Configuration", "- Return Orientation: End Return"}},
        {"optBurnerOnly",
         "(2) Tolvern Engineering LLC model Vesk-36-NP1 direct-fired burner-only unit with a capacity of 680,400 BTUH "
         "complete with:",
         {"- Variable Outside Air from 100% to 20% (AM)", "- Burner Section Only", "- 460/3 Volt",
          "- Outdoor Installation - GE GAP (IRI) Compliant Gas Train", "- 7 W.C. Gas Pressure - Natural Gas",
          "- Single Speed - TEFC - Premium Efficiency", "- Left Hand Controls",
          "- Bottom Discharge on Horizontal Configuration", "- Return Orientation: End Return"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        choose("frmVeskConfiguration", {c.sections});
        // Drops whatever the section change may have shown; this test is about the letter's text,
        // not the screens' messages.
        t.takeMessages();
        printQuote();
        const Strings all = texts();
        // Takes the sentence and the paragraph after it, which must be empty. The size is asserted
        // first because sentence[1] is read next; a sentence that is not found ends the whole
        // test, leaving the later cases unrun.
        const Strings sentence = From(all, c.sentence, 2);
        ASSERT_EQ(sentence.size(), 2u);
        EXPECT_EQ(sentence[1], "");
        // The search text carries the tab that starts a feature line in the letter, while the
        // lines returned are compared without it.
        Strings lines = listFrom("\t" + c.lines.front());
        // Cuts off what follows the return orientation line, 11 lines down for a unit of both
        // sections. The minimum keeps resize from padding a short list with empty strings, so a
        // missing line shows up as a shorter list.
        lines.resize(std::min(lines.size(), c.lines.size()));
        EXPECT_EQ(lines, c.lines);
    }
}

// Every chosen option has its line, in the factory's order, texts exactly as the factory words them.
TEST_F(VeskQuoteLetter, EveryChosenOptionHasItsLine) {
    choose("frmVeskEngineering", {"optCM248", "optSoftStart", "chkPowerMonitor", "optInletHighRegOther"});
    choose("frmVeskConfiguration", {"chkExtFanMotor", "optRHControls"});
    choose("frmVeskAirflow", {"optFilterPleat", "optHoodPaintML", "chkReturnSleeve", "optDamperLL", "opt1Head2Pos"});
    // Of the boxes filled here, this count becomes "(Qty 2)" on the extra filters line, and the
    // cage ladder's 30 further down becomes "(30 FT)".
    setText("frmVeskAirflow", "txtExtraFilters", "2");
    choose("frmVeskHousing",
           {"optUnitCurb", "optUnitCurbFull", "optUnitCurbShpHed", "chkInsulOAFilter", "optVibeCurb", "chkPlatFilter",
            "optCageLadder", "opt84Leg", "optEvap550", "optEpoxy", "chkCooler", "optCoilSection"});
    setText("frmVeskHousing", "txtLadderwCage", "30");
    choose("frmVeskControls", {"optSRC", "chkPressureControl", "optCP1", "chkHumidistat", "chkRoomStat",
                               "chk120VDuplexBT", "chkRM7800", "optSOOOther"});
    // A count of zero must print nothing: the expected list has no contact closure line, while the
    // smoke detectors' 2 gives "(Qty 2)".
    setText("frmVeskControls", "txtContactClosure", "0");
    setText("frmVeskControls", "txtSmokeFact", "2");
    ModelSlot& unit = p.ModelData[1];
    // -9 is the consult-factory marker of the pricing tests, not an amount.
    unit[184] = -9;
    // The leg counts are read from the slot, not from a screen: 8 here gives "(Qty 8)" on the 84"
    // legs, and the 2 in the next item gives "(Qty 2)" on the additional legs.
    unit[349] = 8;
    unit[351] = 2;
    // Held as text and printed in front of three lines: the OA filter section, the painted hood
    // and the insulation filter section.
    unit[389] = "12";
    t.takeMessages();
    printQuote();
    // Nothing is trimmed here, unlike in the section test: the list must match from the first
    // feature line to its end, so an added, missing or reordered line fails. A new option line in
    // the letter needs its place here too.
    EXPECT_EQ(listFrom("\t- Burner/Blower section with SWSI-BIAF blower wheel"),
              (Strings{"- Burner/Blower section with SWSI-BIAF blower wheel",
                       "- 7.5 hp blower motor",
                       "- Variable Outside Air from 100% to 20% (AM)",
                       "- Fan and Burner Sections",
                       "- High Velocity Damper",
                       "- External Fan Motor with Belt Guard",
                       "- 460/3 Volt",
                       "- Outdoor Installation - GE GAP (IRI) Compliant Gas Train",
                       "- 7 W.C. Gas Pressure - Natural Gas",
                       "- CM 248-Massachusettes Code",
                       "- Single Speed - TEFC - Premium Efficiency",
                       "- Soft Start Motor Kit Add",
                       "- Three-Phase Power Monitor",
                       "- High Gas Pressure Regulator (by Others)",
                       "- Right Hand Controls",
                       "- Bottom Discharge on Horizontal Configuration",
                       "- Return Orientation: End Return",
                       "- 12 OA Filter Section with Pleated Filters",
                       "- Extra Set(s) Filters (Qty 2)",
                       "- 12 Painted Hood w/Moisture Limiters",
                       "- Return Air Sleeves",
                       "- Low Leak Inlet Damper",
                       "- One Way Head with 2-Position Horizontal Blades",
                       "- Curb - Full Perimeter - Ship Ahead",
                       "- 12 Insulation Filter Section",
                       "- Curb Mounted Vibration Isolation",
                       "- Service Platform for Filter Section",
                       "- Ladder w/Cage (30 FT)",
                       "- Legs 84\" High (Qty 8)",
                       "- Additional Legs 114\" High (Qty 2)",
                       "- Evap Cooling Max airflow 550 fpm (ECM12) (Includes leaving transition)",
                       "- Epoxy Special Color Paint (exterior and interior)",
                       "- Bearing Cooler",
                       "- Coil Section (Coil not included) (Includes entering and leaving transition)",
                       "- Standard Room Control Remote",
                       "- Pressure Control",
                       "- Evap Control Package #1 (Basic)",
                       "- Control Ctrl-Humidistat",
                       "- Control Ctrl-Room Stat",
                       "- 120V GFCI Service Outlet plus Control Cabinet Light (Power by Tolvern)",
                       "- Honeywell RM7800 Flame Relay w/Self-Check UV Scanner",
                       "- Smoke Detector Fact Installed (Qty 2)",
                       "- Special Sequence of Operations"}));
}

// An older file's count written with a leading zero stands in its box as written; the letter prints the
// count, never the zero.
TEST_F(VeskQuoteLetter, ACountOfAnOlderFilePrintsAsANumber) {
    const struct {
        const char* window;
        const char* box;
        const char* line;
    } cases[] = {
        {"frmVeskAirflow", "txtExtraFilters", "- Extra Set(s) Filters (Qty 3)"},
        {"frmVeskControls", "txtContactClosure", "- Contact Closure for Each Stage of Cooling (Qty 3)"},
        {"frmVeskControls", "txtControlModule", "- Control Module (Qty 3)"},
        {"frmVeskControls", "txtControlRelay", "- Control Relay (Qty 3)"},
        {"frmVeskControls", "txtInterlockMod", "- Interlocking Module (Qty 3)"},
        {"frmVeskControls", "txtInterlockRelay", "- Interlocking Relay (Qty 3)"},
        {"frmVeskControls", "txtLight", "- Light w/Timer, Incandescent (Qty 3)"},
        {"frmVeskControls", "txtServiceManual", "- Service Manual, Basic (Qty 3)"},
        {"frmVeskControls", "txtServiceManualExp", "- Service Manual, Expanded (Qty 3)"},
        {"frmVeskControls", "txtSmokeFact", "- Smoke Detector Fact Installed (Qty 3)"},
        {"frmVeskControls", "txtSmokeSL", "- Smoke Detector Shipped Loose (Qty 3)"},
    };
    // Made once for all the cases: the filter section that the extra filter sets belong to, and a
    // control package for the contact closure count.
    choose("frmVeskAirflow", {"optFilterPleat"});
    choose("frmVeskControls", {"optVEQII"});
    p.ModelData[1][389] = "12";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        setText(c.window, c.box, "03");
        t.takeMessages();
        printQuote();
        const Strings lines = listFrom("\t- Burner/Blower section with SWSI-BIAF blower wheel");
        // Looks for the one line anywhere in the list, since its place differs from case to case;
        // a failure prints the whole list.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << ::testing::PrintToString(lines);
        // Empties the box again, so that each letter holds the count of its own case alone.
        setText(c.window, c.box, "");
    }
}

// The price summary in the Vesk letter's own form: the net price straight after its label's blanks, the
// once-per-order items counted once at the multiplier, never by the quantity. The letter leaves the flag
// of the Complete Order screen's own word-processor step as it was.
TEST_F(VeskQuoteLetter, ThePriceSummaryCountsTheOncePerOrderItemsOnce) {
    ModelSlot& unit = p.ModelData[1];
    // The once-per-order items come to 1000 + 500 = 1500, or 750 at the 0.5 multiplier. The net
    // price of 5,750 is thus 5,000 for a unit plus 750, and the quotation for two is 2 x 5,000 +
    // 750 = 10,750. Counting them by the quantity would give 11,500.
    unit[327] = 1000;
    unit[329] = 500;
    unit[388] = 0;
    printQuote();
    EXPECT_EQ(From(texts(), "Total Net Price FOB Factory     $5,750", 6),
              (Strings{"Total Net Price FOB Factory     $5,750", "Quantity of Units                \t2",
                       "Freight Allowance                \t$", "Factory Authorized Start-up      \t$",
                       "Total Quotation                   \t$10,750", ""}));
    // Nothing in this test sets the flag, so finding it true would mean that printing the letter
    // had changed it.
    EXPECT_FALSE(p.QuoteLetterMade);
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern::test
