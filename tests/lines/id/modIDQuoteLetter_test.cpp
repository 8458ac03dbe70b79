// The indirect-fired quotation letter of a chosen column: the job on the screens, the unit in its
// ModelData slot, PRINT QUOTE from the menu panel; the written .docx read back paragraph by paragraph.
#include "lines/id/modIDQuoteLetter.h"

#include "documents/QuoteLetterFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern::test {
namespace {

// The leading tab is part of the paragraph as the letter holds it, so unitLines() can compare with
// == to find where the feature list starts. Lists read through features() have lost that tab and
// are compared with Features.substr(1) instead.
const std::string Features = "\t- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels";

// The fixture fills slot 1 and the screens by hand, so a letter can be printed without running a
// selection. Each test changes only what it is about, and the expected lines of the others rest on
// these defaults.
struct IDQuoteLetterTest : QuoteLetterFixture {
    IDQuoteLetterTest() {
        p.UnitType = "ID";
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Oskel-35";
        unit[TSPItem] = 1.25;
        // Three decimals on purpose: the letter has to round 7.456 to the 7.46 BHP the tests
        // expect.
        unit[BHPItem] = 7.456;
        unit[MotorHPItem] = 15;
        p.setHeating({.InputBTUH = 1093500});
        setText("frmIDEngineering", "txtCFM", "15000");
        setText("frmIDEngineering", "txtInletGas", "7");
        // Nothing here works out the output, so it is put on the label by hand to agree with the
        // input set above: 1,093,500 x 0.8 = 874,800. Change one and the other has to follow.
        p.form("frmIDEngineering").label("lblBTUH").setCaption("874,800");
        set("frmIDConfiguration", "OptUnitHBL");
        // One choice for each group the feature lines draw on. optAdjDrNo and optDisconnectNo are
        // the choices that add no words at 15 hp, so a test that wants a drive or disconnect text
        // has to choose it itself.
        for (const char* button : {"optVol4603", "optGasNat", "optInletWC", "optGasTrainFM", "optBurnOnOff",
                                   "optMtrODPHigh", "optLocateIn", "optAdjDrNo", "optDisconnectNo"})
            set("frmIDEngineering", button);
        setText("frmShipping", "txtCustContact", "Pat Quill");
        setText("frmShipping", "txtProject", "Harbour Depot");
    }

    // Sets an option button, or ticks a check box, as a user's click does, on the tab of the Controls
    // screen that shows it.
    void set(const char* window, const std::string& control) {
        p.userAction([&] {
            // Only the Controls screen needs a tab brought forward first. The prefixes are matched
            // with their case: optRP85mod goes to tab 1, optSOOOther to tab 3, and all other
            // names, such as optYesPhotoSL or OptYesReceptacleBO, to tab 2. A control placed on
            // another tab needs its own prefix here.
            if (std::string(window) == "frmIDControls")
                p.form(window)
                    .tabStrip("tsControls")
                    .userSelectTab(control.starts_with("optRP")    ? 1
                                   : control.starts_with("optSOO") ? 3
                                                                   : 2);
            p.form(window).control(control).userClick();
        });
    }
    // The letter reflects the screens and slot 1 as they stand at this click, so every change must
    // come before it. Tests that loop over cases print again in each round before reading the
    // paragraphs.
    void printQuote() { t.item("frmMain", "lblMenuQuote"); }
    // The paragraphs from the unit sentence to the empty line after the option lines.
    std::vector<std::string> unitLines() {
        std::vector<std::string> lines;
        const std::vector<std::string> all = texts();
        auto at = std::find_if(all.begin(), all.end(), [](const std::string& s) { return s.starts_with("(1)"); });
        // Without a unit sentence the result is empty, which is why most callers assert the size
        // before they index into it.
        if (at == all.end()) return lines;
        // An empty paragraph also stands between the unit sentence and the features, so the first
        // empty one cannot end the block. Only after Features has been seen does an empty
        // paragraph stop the loop, and it is left out of the result. If Features never comes, the
        // lines run on to the end of the letter.
        for (bool afterFeatures = false; at != all.end(); ++at) {
            if (*at == Features) afterFeatures = true;
            if (afterFeatures && at->empty()) break;
            lines.push_back(*at);
        }
        return lines;
    }
    // The feature and option lines, without their tabs.
    std::vector<std::string> features() { return listFrom(Features); }
};

TEST_F(IDQuoteLetterTest, TheLetterOfAGasUnitAtItsDefaults) {
    priceFields("1", "1", "", "", "");
    printQuote();
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(p.QuoteLetterMade);
    EXPECT_EQ(From(texts(), "To: \tPat Quill", 2), (std::vector<std::string>{"To: \tPat Quill", "\t"}));
    // The whole block is compared, so a line too many fails as well as one missing: the choices
    // set to No must leave no trace.
    EXPECT_EQ(unitLines(),
              (std::vector<std::string>{
                  "(1)\tTolvern Engineering LLC model Oskel-35-HBL indirect-fired make-up air unit capable of ",
                  "\t15,000 CFM at 1.25 TSP with a capacity of 874,800 BTUH Output, ",
                  "\t1,093,500 BTUH Input, and complete with:",
                  "",
                  Features,
                  "\t- 15 hp blower motor",
                  "\t- 7.46 BHP - 460/3/60 Volt",
                  "\t- On/Off Burner Type",
                  "\t- Indoor Installation - FM Compliant Gas Train",
                  "\t- 7 W.C. Fuel Pressure - Natural Gas",
                  "\t- Single Speed - ODP - Premium Efficiency",
                  "\t- Standard Sequence of Operations",
                  "\t- Blue Paint",
              }));
    // The shared closing follows: the price summary of the column.
    const std::vector<std::string> all = texts();
    // Searched for anywhere in the letter, but the paragraph must match whole, with its padding
    // spaces and the tab before the amount.
    EXPECT_NE(std::find(all.begin(), all.end(), "Total Net Price FOB Factory     \t$10,000"), all.end());
}

// The whole path: the unit selected and priced from the shipped price book by the navigator, its column
// chosen, PRINT QUOTE: the letter states the selection's figures and the column's price.
TEST_F(IDQuoteLetterTest, ASelectedUnitsLetterStatesWhatTheSelectionAndPricingWrote) {
    // Fresh empty slots take the place of the fixture's, so its hand-written model and pressures
    // cannot pass for the selection's results.
    p.ModelData = std::vector<ModelSlot>(ModelSlots);
    // The column is unchecked while the selection runs and checked again once the candidates are
    // there, as a user would choose it.
    p.form("frmMain").option("optSelect", 1).setValue(false);
    set("frmIDConfiguration", "optUnitHHL");
    // Airflow and rise fix the heating figures expected below: 6,000 CFM x 50 degrees x 1.08 =
    // 324,000 BTUH output, and 324,000 / 0.8 = 405,000 BTUH input.
    setText("frmIDEngineering", "txtCFM", "6000");
    setText("frmIDEngineering", "txtTempRise", "50");
    setText("frmIDEngineering", "txtESP", ".5");
    setText("frmIDEngineering", "txtInletGas", "14");
    t.show(36);
    // If the navigator stops on an earlier screen there are no candidates to quote, so the test
    // ends here and prints the messages that tell why.
    ASSERT_EQ(p.ScreenNo, 36) << ::testing::PrintToString(t.takeMessages());
    p.form("frmMain").option("optSelect", 1).setValue(true);
    priceFields("1", "1", "", "", "");
    printQuote();
    // Taken only now because the assignment to ModelData above replaces the slots; a reference
    // from before it would dangle.
    const ModelSlot& unit = p.ModelData[1];
    const std::vector<std::string> lines = unitLines();
    ASSERT_GT(lines.size(), 3u);
    // Model, pressure and price are read back from the slot because the selection and the price
    // book decide them, while the airflow and heating figures are fixed by the inputs and written
    // out.
    EXPECT_EQ(lines[0], "(1)\tTolvern Engineering LLC model " + unit[ModelItem].toText() +
                            "-HHL indirect-fired make-up air unit capable of ");
    EXPECT_EQ(lines[1],
              "\t6,000 CFM at " + Format(unit[TSPItem], "#.##") + " TSP with a capacity of 324,000 BTUH Output, ");
    EXPECT_EQ(lines[2], "\t405,000 BTUH Input, and complete with:");
    const std::vector<std::string> all = texts();
    const std::string price = "Total Net Price FOB Factory     \t" + Format(unit[ListPriceItem], "$###,###,###");
    // Guards the comparison below: with nothing priced, the letter and the slot could agree on an
    // empty amount.
    EXPECT_GT(unit[ListPriceItem].toDouble(), 0);
    EXPECT_NE(std::find(all.begin(), all.end(), price), all.end()) << price;
}

TEST_F(IDQuoteLetterTest, AnOilBurnerStatesItsFlowInsteadOfItsGasTrain) {
    set("frmIDEngineering", "optGasOil");
    // The input is given again because members not named in the initializer take their defaults.
    p.setHeating({.InputBTUH = 1093500, .OilGPH = 8});
    printQuote();
    const std::vector<std::string> lines = unitLines();
    ASSERT_GT(lines.size(), 8u);
    // The flow shows twice, here after the input and again in the installation line in place of
    // the gas train. The fuel pressure line drops out, which leaves eight feature lines where the
    // gas unit has nine.
    EXPECT_EQ(lines[2], "\t1,093,500 BTUH Input, 8 GPH, and complete with:");
    EXPECT_EQ(features(), (std::vector<std::string>{
                              Features.substr(1),
                              "- 15 hp blower motor",
                              "- 7.46 BHP - 460/3/60 Volt",
                              "- On/Off Burner Type",
                              "- Indoor Installation - Oil  8 GPH",
                              "- Single Speed - ODP - Premium Efficiency",
                              "- Standard Sequence of Operations",
                              "- Blue Paint",
                          }));
}

TEST_F(IDQuoteLetterTest, TheMotorLineNamesAdjustableDrivesUpToTenHorsepowerOrWhenChosen) {
    // 10 hp is the last size that gets adjustable drives even with optAdjDrNo chosen; at 15 hp the
    // choice decides.
    const struct {
        double hp;
        bool adjustable;
        const char* line;
    } cases[] = {
        {10, false, "- 10 hp blower motor with adjustable drives"},
        {15, true, "- 15 hp blower motor with adjustable drives"},
        {15, false, "- 15 hp blower motor"},
        {7.5, false, "- 7.5 hp blower motor with adjustable drives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        p.ModelData[1][MotorHPItem] = c.hp;
        set("frmIDEngineering", c.adjustable ? "optAdjDrYes" : "optAdjDrNo");
        printQuote();
        const std::vector<std::string> lines = features();
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(lines[1], c.line);
    }
}

// From the size at which a disconnect cannot be mounted, the letter names it shipped loose, as the
// pricing and the worksheet do; a smaller motor's stays mounted.
TEST_F(IDQuoteLetterTest, ALargeMotorsDisconnectIsNamedShippedLoose) {
    set("frmIDEngineering", "optDisconnectMount");
    // 15 hp is the largest size tested as mounted and 20 hp the smallest tested as shipped loose,
    // though the same button stays chosen throughout.
    for (const auto& [hp, line] :
         {std::pair{15.0, "- Disconnect Mounted"}, std::pair{20.0, "- Disconnect Shipped Loose"},
          std::pair{25.0, "- Disconnect Shipped Loose"}}) {
        SCOPED_TRACE(hp);
        p.ModelData[1][MotorHPItem] = hp;
        printQuote();
        const std::vector<std::string> lines = features();
        ASSERT_GT(lines.size(), 7u);
        EXPECT_EQ(lines[7], line);
    }
}

// The letter names every option the quote charges for, the extended lube lines among them.
TEST_F(IDQuoteLetterTest, EveryPricedChoiceIsNamed) {
    set("frmIDHousing", "optRoofPitched");
    set("frmIDHousing", "optLubeLines");
    printQuote();
    const std::vector<std::string> lines = features();
    // Skips the seven lines up to and including the motor's speed line. The min keeps the iterator
    // within a list that came out too short, so the comparison fails cleanly instead of reading
    // past the end.
    const std::vector<std::string> options(lines.begin() + std::min<std::size_t>(lines.size(), 7), lines.end());
    EXPECT_EQ(options, (std::vector<std::string>{"- Standard Sequence of Operations", "- Pitched Roof",
                                                 "- Extended Lube Lines", "- Blue Paint"}));
}

TEST_F(IDQuoteLetterTest, TheModelDesignationCarriesTheArrangementCode) {
    // Opposite hand turns the final L of HTL into R, while VT has no hand letter and stays as it
    // is with the box checked.
    const struct {
        const char* button;
        bool oppositeHand;
        const char* designation;
    } cases[] = {
        {"OptUnitHTL", true, "Oskel-35-HTR"},
        {"optUnitVT", true, "Oskel-35-VT"},
        {"optUnitHHL", false, "Oskel-35-HHL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        set("frmIDConfiguration", c.button);
        // Set in every round, to 0 as well, since the box keeps the value of the round before.
        p.form("frmIDConfiguration").check("chkOppHand").setValue(c.oppositeHand ? 1 : 0);
        printQuote();
        // at(0) throws when no unit sentence was found, which fails the test rather than reading
        // an empty vector.
        EXPECT_EQ(unitLines().at(0), std::string("(1)\tTolvern Engineering LLC model ") + c.designation +
                                         " indirect-fired make-up air unit capable of ");
    }
}

TEST_F(IDQuoteLetterTest, EveryChosenOptionHasItsLineInTheScreensOrder) {
    // Choices and lines do not pair one to one: the cartridge filter gives two lines, the two curb
    // buttons share one, and both photohelic choices, like both receptacles, stand side by side.
    const std::pair<const char*, const char*> choices[] = {
        {"frmIDEngineering", "optDisconnectMount"},
        {"frmIDEngineering", "optLocateOut"},
        {"frmIDAirflow", "optInletLow"},
        {"frmIDAirflow", "optDisDampLow"},
        {"frmIDAirflow", "optHeatSS"},
        {"frmIDAirflow", "optHoodBird"},
        {"frmIDAirflow", "optFilterCartridge"},
        {"frmIDAirflow", "optDisLouv4way"},
        {"frmIDAirflow", "optMixingBoxLowLeak"},
        {"frmIDControls", "optSetback7day"},
        {"frmIDControls", "optYesExhaustFan1B"},
        {"frmIDControls", "optRP85mod"},
        {"frmIDControls", "optYesPhotoSL"},
        {"frmIDControls", "optYesPhotoMtd"},
        {"frmIDControls", "OptYesReceptacleBO"},
        {"frmIDControls", "OptYesReceptacleWU"},
        {"frmIDControls", "optSOOOther"},
        {"frmIDHousing", "optUnitCurb"},
        {"frmIDHousing", "optUnitCurbFull"},
        {"frmIDHousing", "optPlatformVertical"},
        {"frmIDHousing", "optPadSpring"},
        {"frmIDHousing", "optCoilHousing"},
        {"frmIDHousing", "optPaintWhite"},
    };
    for (const auto& [window, control] : choices)
        set(window, control);
    printQuote();
    const std::vector<std::string> lines = features();
    // Skips six lines, not seven, so the motor's speed line is compared too.
    const std::vector<std::string> options(lines.begin() + std::min<std::size_t>(lines.size(), 6), lines.end());
    EXPECT_EQ(options, (std::vector<std::string>{
                           "- Single Speed - ODP - Premium Efficiency",
                           "- Disconnect Mounted",
                           "- Weatherizing",
                           "- Low-Leak Inlet Damper",
                           "- Motorized Low-Leak Discharge Damper",
                           "- SS Secondary Heat Exchanger",
                           "- Fresh Air Hood with Birdscreen",
                           "- Filter Section with Medium Efficiency 90-95% Cartridge Filters",
                           "  (Includes 30% Pleated Pre-filter)",
                           "- 4-Way Discharge Plenum",
                           "- Mixing Box with Low Leak Dampers",
                           "- Night Setback with 7-Day Electronic TimeClk",
                           "- Exhaust Fan Interlock (Unit Sts Exh)",
                           "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted "
                           "outside the heated space; sensor shipped loose for field mounting.)",
                           "- Photohelic Pressure Gauge Shipped Loose",
                           "- Photohelic Pressure Gauge Mounted in NEMA Enclosure",
                           "- Service Receptacle Installed with Power Supplied by Others",
                           "- Service Receptacle Installed with Power by Tolvern Engineering LLC",
                           "- Special Sequence of Operations",
                           "- 16 inch Curb - Full Perimeter - Ship w/Unit",
                           "- Vertical Service Platform",
                           "- Pad Mnt Spring Type",
                           "- Coil Housing ONLY",
                           "- White Paint",
                       }));
}

TEST_F(IDQuoteLetterTest, EachCurbIsNamedWithItsExtentAndShipping) {
    // Details not clicked show their defaults: 16 inch, Burner/Blower Only and Ship w/Unit. The
    // second case clicks no extent although the first chose the full perimeter, so it relies on
    // optCurbNo at the end of each round to clear the details. An angle-only curb states neither
    // height nor shipping.
    const struct {
        std::vector<const char*> buttons;
        const char* line;
    } cases[] = {
        {{"optUnitCurb", "optUnitCurbFull"}, "- 16 inch Curb - Full Perimeter - Ship w/Unit"},
        {{"optUnitCurb", "optUnitCurb24", "optUnitCurbShpHed"}, "- 24 inch Curb - Burner/Blower Only - Ship Ahead"},
        {{"optCurbByOthers"}, "- Angle Only Curb - Burner/Blower Only"},
        {{"optCurbByOthers", "optCurbBOFull"}, "- Angle Only Curb - Full Perimeter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        for (const char* button : c.buttons)
            set("frmIDHousing", button);
        printQuote();
        const std::vector<std::string> lines = features();
        // With fewer than two lines the unsigned subtraction below would wrap around.
        ASSERT_GE(lines.size(), 2u);
        // The curb is second to last because the paint line closes the list.
        EXPECT_EQ(lines[lines.size() - 2], c.line);
        set("frmIDHousing", "optCurbNo");
    }
}

} // namespace
} // namespace tolvern::test
