// The air-turnover submittal of a chosen column: the job on the AT screen, the unit in its ModelData slot,
// PRINT SUBMITTAL from the menu panel; the written PDF read back page by page.
#include "lines/at/modATSubmittal.h"

#include "documents/SubmittalTest.h"
#include "lines/at/ATHousingLines.h"
#include "lines/at/ATItems.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Word;

class ATSubmittal : public test::SubmittalTest {
protected:
    ATSubmittal() {
        p.UnitType = "AT";
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Tarvo-136";
        unit[StatusItem] = "GOOD";
        unit[TSPItem] = .25;
        unit[MotorHPItem] = 5;
        unit[at::HeatTypeItem] = "45-1.0";
        unit[TotalWeightItem] = 1100;
        type("frmAT", "txtCFM", "6000");
        type("frmAT", "txtTempRise", "70");
        type("frmAT", "txtInletGas", "7");
        form("frmMain").option("optSelect", 1).setValue(true);
    }
};

// The name-plate amperage and MCA of one motor or two, on each supply; two motors double the amperage
// before the MCA is worked from it, the single-phase one included.
TEST_F(ATSubmittal, DataSheetShowsTheAmperageAndMCAOfOneOrTwoMotors) {
    const struct {
        const char* model;
        const char* button;
        const char* voltage;
        double hp;
        const char* electrical; // amperage, MCA
    } cases[] = {
        {"Tarvo-236", "optVol4603", "460/3/60", 10, "25.0 32.4"},
        {"Tarvo-236", "optVol2301", "230/1/60", 5, "50.0 52.2"},
        {"Tarvo-136", "optVol2083", "208/3/60", 2, "5.5 9.3"},
        {"Tarvo-154", "optVol5753", "575/3/60", 10, "11.0 13.2"},
        {"Tarvo-136", "optVol2301", "230/1/60", 5, "25.0 27.2"},
        {"Tarvo-272", "optVol2081", "208/1/60", 1, "11.0 13.4"},
        {"Tarvo-136", "optVol2303", "230/3/60", 10, "25.0 33.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.voltage);
        p.ModelData[1][ModelItem] = c.model;
        p.ModelData[1][MotorHPItem] = c.hp;
        set("frmAT", c.button);
        const Strings page = Sheet(print());
        const std::string motor = ValuesBelow(page, "Amperage");
        EXPECT_TRUE(motor.starts_with(Trim(NumberText(c.hp)) + " N/A N/A ")) << motor;
        EXPECT_TRUE(motor.ends_with(c.electrical)) << motor;
        EXPECT_TRUE(ValuesBelow(page, "(CFM) (in wg) (in wg)").ends_with(c.voltage));
    }
}

// Without one of the six voltages (an opened file may leave the group empty) the amperage has no rule: the
// voltage, amperage and MCA cells stay empty rather than print a current of nought.
TEST_F(ATSubmittal, WithoutAVoltageTheElectricalCellsStayEmpty) {
    form("frmAT").option("optVol4603").setValue(false);
    const Strings page = Sheet(print());
    EXPECT_EQ(ValuesBelow(page, "Amperage"), "5 N/A N/A ODP-HIGH");
    EXPECT_EQ(ValuesBelow(page, "(CFM) (in wg) (in wg)"), "6,000 .25 .");
}

TEST_F(ATSubmittal, DataSheetDescribesTheUnitAndItsHeating) {
    p.SupplementalSP = .25;
    p.ModelData[1][TSPItem] = .5;
    type("frmMain", "txtQty", "2");
    type("frmShipping", "txtProject", "Harbour Depot");
    type("frmShipping", "txtTag", "AT-3");
    set("frmAT", "optMtrTEFCHigh");
    set("frmAT", "optGasTrainIRI");
    // What the last check left: the print shows the label's values and leaves these as it found them.
    p.setHeating({.InputBTUH = 108000, .OutputBTUH = 86400});
    auto words = print();
    // The data sheet's band names no job; the cover does.
    EXPECT_EQ(Page(words, 2).at(0), "Version 14A");
    EXPECT_TRUE(Has(Page(words, 1), "Job Title: Harbour Depot"));
    EXPECT_EQ(Page(words, 2).at(1), "Air Turnover Unit Tag: AT-3 Page 2");
    EXPECT_EQ(Page(words, 2).at(2), "Description: Tarvo Standard Construction Features");
    Strings page = Sheet(words);
    EXPECT_EQ(ValuesBelow(page, "Qty Model Discharge Location"), "2 Tarvo-136 N/A Indoor");
    EXPECT_EQ(ValuesBelow(page, "Arrangement Approx. Weight (lb) Elevation (ft)"), "N/A 1100 N/A");
    EXPECT_EQ(ValuesBelow(page, "(CFM) (in wg) (in wg)"), "6,000 .5 .25 460/3/60");
    EXPECT_EQ(ValuesBelow(page, "Amperage"), "5 N/A N/A TEFC-HIGH 6.3 9.0");
    // Output from the heating label, input at 80 % efficiency; the pattern keeps its point.
    EXPECT_TRUE(Has(page, "Heating Gas Type/ Temp. Input Output Burner Insurance")) << ::testing::PrintToString(page);
    EXPECT_EQ(ValuesBelow(page, "XL"), "Indirect Natural Gas 70 567. 453.6 80%");
    EXPECT_EQ(ValuesBelow(page, "Indirect Natural Gas 70 567. 453.6 80%"), "7 w.c. Compliant");
    EXPECT_EQ(p.heating().OutputBTUH, 86400);
    EXPECT_EQ(p.heating().InputBTUH, 108000);
    const std::string layout = Layout();
    EXPECT_NE(layout.find("Unit is constructed of galvanized rolled steel formed"), std::string::npos);

    // An oil burner's cell is headed "Heat Source"; its pressure, emptied by the fuel, is in P.S.I.
    set("frmAT", "optGasOil");
    page = Sheet(print());
    EXPECT_TRUE(Has(page, "Heating Heat Source Temp. Input Output Burner Insurance")) << ::testing::PrintToString(page);
    EXPECT_EQ(ValuesBelow(page, "XL"), "Indirect Oil 70 567. 453.6 80%");
    EXPECT_EQ(ValuesBelow(page, "Indirect Oil 70 567. 453.6 80%"), "PSI Compliant");
}

// Every option of the screen in the list's order, the burner's turndown and the remote panel's further lines
// under their first, then the described supplemental items without a gap for an empty one.
TEST_F(ATSubmittal, TheOptionsListInItsOrderEndsWithTheSupplementalItems) {
    for (const char* b :
         {"optDisconnectSL", "optFilterPleat3",      "optHeatSS",          "optPadSpring",        "optGasNatOil",
          "optBurnFull101",  "optInletHighRegOther", "optSetback7day",     "optRP85mod",          "optYesExhaustFan1A",
          "optYesRoomTherm", "optYesUnitToggle",     "optYesPostPurge",    "optYesPrePurge",      "optYesAlarm",
          "optYesUL",        "OptYesReceptacleBO",   "OptYesReceptacleWU", "OptYesSmokeDetector", "OptYesCODetector",
          "optYesCO2"})
        set("frmAT", b);
    type("frmAT", "txtFieldQty", "2");
    SetSupplementalItem(p, 1, {"Spare belts", "150", "", ""});
    SetSupplementalItem(p, 3, {"Roof hatch", "", "", ""});
    const auto words = print();
    EXPECT_EQ(ListOnPage(words, 2), (Strings{"Selected Options and Accessories",
                                             "Base Unit",
                                             "Disconnect Shipped Loose",
                                             "Filter Pleated 3 Sides",
                                             "Stainless Steel Heat Exch",
                                             "Pad Mnt Spring Type",
                                             "Qty 2 Field Assembled Ext.",
                                             "Full Modulating Burner Type",
                                             "(10:1 Turndown)",
                                             "High Gas Pressure Regulator by Others",
                                             "Night Setback w/7-Day Timeclock",
                                             "8.5 Remote Panel Room Temp Control",
                                             "with Room Sensor (Remote panel mounted",
                                             "Outside the Heated Space) Sensor Shipped",
                                             "Loose",
                                             "Exh Fan Interlock (Exh Starts Unit)",
                                             "Room Thermostat",
                                             "Unit Mtd On/Off Toggle Sw",
                                             "Post-Purge Timer & Relay",
                                             "Pre-Purge Timer & Relay",
                                             "Audible Alarm",
                                             "UL Listed Ctrl Panel",
                                             "Serv Recept Installed w/Power B/O",
                                             "Serv Recept Installed Power by Tolvern",
                                             "Smoke Detector Shipped Loose",
                                             "CO Detector Shipped Loose",
                                             "CO2 Detector Shipped Loose",
                                             "Spare belts",
                                             "Roof hatch"}));
    EXPECT_EQ(PageCount(submittal()), 3);
    EXPECT_EQ(Layout().find('$'), std::string::npos) << "no price";
    // An extension quantity of 0 or none lists no extension; one with a leading zero lists the count.
    for (const char* quantity : {"0", ""}) {
        type("frmAT", "txtFieldQty", quantity);
        EXPECT_EQ(LineStarting(ListOnPage(print(), 2), "Qty "), -1) << quantity;
    }
    type("frmAT", "txtFieldQty", "03");
    const Strings list = ListOnPage(print(), 2);
    EXPECT_NE(std::find(list.begin(), list.end(), "Qty 3 Field Assembled Ext."), list.end())
        << ::testing::PrintToString(list);
}

// Each housing choice lists its own line after the base unit; a standard choice lists none.
TEST_F(ATSubmittal, EachHousingChoiceListsItsOwnLine) {
    for (const test::HousingLines& c : test::ATHousingLines) {
        SCOPED_TRACE(c.button);
        for (const char* standard : test::StandardHousing)
            set("frmAT", standard);
        set("frmAT", c.button);
        Strings expected{"Selected Options and Accessories", "Base Unit", "On/Off Burner Type"};
        if (c.submittal) expected.insert(expected.begin() + 2, c.submittal);
        EXPECT_EQ(ListOnPage(print(), 2), expected);
    }
}

} // namespace
} // namespace tolvern
