// The air-turnover quotation letter of a chosen column: the job on the AT screen, the unit in its ModelData
// slot, PRINT QUOTE from the menu panel; the written .docx read back paragraph by paragraph.
#include "lines/at/modATQuoteLetter.h"

#include "documents/QuoteLetterFixture.h"
#include "lines/at/ATHousingLines.h"
#include "lines/at/ATItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern::test {
namespace {

using Strings = std::vector<std::string>;

const std::string OutsidePanel = "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel "
                                 "mounted outside the heated space; sensor shipped loose for field mounting.)";
const std::string Features = "\t- Heat exchanger/blower section - Belt-driven propeller blade fans";

struct ATQuoteLetterTest : QuoteLetterFixture {
    ATQuoteLetterTest() {
        p.UnitType = "AT";
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Tarvo-136";
        unit[MotorHPItem] = 5;
        unit[at::HeatTypeItem] = "45-1.0";
        p.setHeating({.InputBTUH = 567000, .OilGPH = 4});
        setText("frmAT", "txtCFM", "6000");
        setText("frmAT", "txtTempRise", "70");
        setText("frmAT", "txtInletGas", "7");
        setText("frmShipping", "txtCustContact", "Pat Quill");
        setText("frmShipping", "txtProject", "Harbour Depot");
        priceFields("1", "1", "", "", "");
    }

    // Sets an option button as a user's click does.
    void set(const char* control) {
        p.userAction([&] { p.form("frmAT").control(control).userClick(); });
    }
    void printQuote() { t.item("frmMain", "lblMenuQuote"); }
    // The paragraphs from the unit sentence to the features.
    Strings unitSentence() {
        const Strings all = texts();
        const auto at = std::find_if(all.begin(), all.end(), [](const std::string& s) { return s.starts_with("(1)"); });
        return at == all.end() ? Strings{} : Strings(at, std::min(at + 3, all.end()));
    }
};

TEST_F(ATQuoteLetterTest, TheLetterOfAGasUnitAtTheScreensDefaults) {
    printQuote();
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(p.QuoteLetterMade);
    EXPECT_EQ(unitSentence(),
              (Strings{"(1)\tTolvern Engineering LLC model Tarvo-136-45-1.0 Air Turnover unit capable of ",
                       "\t567,000 BTUH Input, and complete with:", ""}));
    EXPECT_EQ(listFrom(Features),
              (Strings{"- Heat exchanger/blower section - Belt-driven propeller blade fans",
                       "- 1 - 5 HP blower motor(s)", "- On/Off Burner Type", "- Indoor Installation",
                       "- FM Compliant Gas Train - 7 W.C. Gas Pressure - Natural Gas",
                       "- 1-5 HP Motor(s) - 460/3/60 - ODP - Premium Efficiency"}));
    // The shared closing follows.
    EXPECT_EQ(From(texts(), "Total Net Price FOB Factory     \t$10,000", 1).size(), 1u);
}

// An oil burner: the oil flow after the input, and a fuel line with the flow in place of the gas train.
TEST_F(ATQuoteLetterTest, TheLetterOfAnOilUnit) {
    set("optGasOil");
    printQuote();
    EXPECT_EQ(unitSentence()[1], "\t567,000 BTUH Input, 4 GPH, and complete with:");
    const Strings features = listFrom(Features);
    ASSERT_EQ(features.size(), 6u);
    // The pressure box is emptied by the oil burner, so only its unit stands.
    EXPECT_EQ(features[4], "-  4 GPH -  W.C. Gas Pressure - Oil");
}

// A two-motor unit on a single-phase supply with every option chosen: the motor count in both motor lines,
// the supply voltage in the second, and one line a chosen option in the letter's order.
TEST_F(ATQuoteLetterTest, ATwoMotorUnitWithEveryOption) {
    p.ModelData[1][ModelItem] = "Tarvo-254";
    p.ModelData[1][MotorHPItem] = 7.5;
    for (const char* b : {"optVol2081",
                          "optMtrTEFCStd",
                          "optGasLPOil",
                          "optInletPSI",
                          "optBurnFullMod",
                          "optGasTrainIRI",
                          "optInletHighRegOther",
                          "optDisconnectMount",
                          "optHeatSS",
                          "optSetbackSkip",
                          "optYesExhaustFan1B",
                          "optRP85mod",
                          "optYesRoomTherm",
                          "optYesUnitToggle",
                          "optYesPostPurge",
                          "optYesPrePurge",
                          "optYesAlarm",
                          "optYesUL",
                          "OptYesReceptacleBO",
                          "OptYesReceptacleWU",
                          "OptYesSmokeDetector",
                          "OptYesCODetector",
                          "optYesCO2",
                          "optFilterPoly4",
                          "optPadNeo"})
        set(b);
    setText("frmAT", "txtFieldQty", "2");
    printQuote();
    EXPECT_EQ(unitSentence()[0], "(1)\tTolvern Engineering LLC model Tarvo-254-45-1.0 Air Turnover unit capable of ");
    EXPECT_EQ(unitSentence()[1], "\t567,000 BTUH Input, and complete with:");
    EXPECT_EQ(listFrom(Features), (Strings{"- Heat exchanger/blower section - Belt-driven propeller blade fans",
                                           "- 2 - 7.5 HP blower motor(s)",
                                           "- Full Modulating Burner Type",
                                           "- Indoor Installation",
                                           "- XL Compliant Gas Train - 7 PSI Gas Pressure - Combo LP Gas/Oil",
                                           "- 2-7.5 HP Motor(s) - 208/1/60 - TEFC - Std Efficiency",
                                           "- High Gas Pressure Regulator (by others)",
                                           "- Disconnect Mounted",
                                           "- SS Secondary Heat Exchanger",
                                           "- Night Setback with 7-Day Mech TimeClk",
                                           "- Exhaust Fan Interlock (Unit Sts Exh)",
                                           OutsidePanel,
                                           "- Room Thermostat",
                                           "- Unit Mounted On/Off Toggle Switch",
                                           "- Post-Purge Timer & Relay",
                                           "- Pre-Purge Timer & Relay",
                                           "- Audible Alarm",
                                           "- UL Listed Control Panel",
                                           "- Serv Recpt w/Power Supplied BO",
                                           "- Serv Recpt Power by Tolvern",
                                           "- Smoke Detector Shipped Loose",
                                           "- CO Detector Shipped Loose",
                                           "- CO2 Detector Shipped Loose",
                                           "- Filter Section Poly 4 Sides",
                                           "- Pad Mnt Neoprene Type",
                                           "- Field Extensions, Qty 2"}));
}

// The field extensions follow the quantity's value: 0, none or a text that is no number lists none.
TEST_F(ATQuoteLetterTest, TheFieldExtensionsFollowTheQuantitysValue) {
    for (const auto& [typed, line] :
         {std::pair{"0", ""}, {"", ""}, {"12", "- Field Extensions, Qty 12"}, {"03", "- Field Extensions, Qty 3"}}) {
        setText("frmAT", "txtFieldQty", typed);
        printQuote();
        const Strings features = listFrom(Features);
        EXPECT_EQ(features.back(), *line ? line : "- 1-5 HP Motor(s) - 460/3/60 - ODP - Premium Efficiency")
            << "'" << typed << "'";
    }
}

// Each housing choice lists its own line after the motors; a standard choice lists none.
TEST_F(ATQuoteLetterTest, EachHousingChoiceListsItsOwnLine) {
    const std::string motors = "- 1-5 HP Motor(s) - 460/3/60 - ODP - Premium Efficiency";
    for (const HousingLines& c : ATHousingLines) {
        SCOPED_TRACE(c.button);
        for (const char* standard : StandardHousing)
            set(standard);
        set(c.button);
        printQuote();
        const Strings features = listFrom(Features);
        const auto after = std::find(features.begin(), features.end(), motors);
        ASSERT_NE(after, features.end());
        EXPECT_EQ(Strings(after + 1, features.end()), c.letter ? Strings{c.letter} : Strings{});
    }
}

} // namespace
} // namespace tolvern::test
