// The air-turnover worksheet as PRINT WKSHEET writes it, read back from the PDF: page 1's key performance
// and costing blocks, the item list with its rows, prices and breaks, the supplemental items, the notes and
// the important-notes page.
#include "lines/at/modATWorksheet.h"

#include "documents/DocumentTest.h"
#include "lines/at/ATHousingLines.h"
#include "lines/at/ATItems.h"
#include "order/SupplementalItems.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

using namespace at;

class ATWorksheetTest : public test::DocumentTest {
protected:
    // The words of one column (1 left, 2 right) of an item-list page.
    static std::vector<test::Word> Column(const std::vector<test::Word>& words, int page, int column) {
        std::vector<test::Word> on;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on),
                     [&](const test::Word& w) { return w.page == page && (w.xMin < RightColumn) == (column == 1); });
        return on;
    }
    static constexpr double RightColumn = 54 + 255;

    ATWorksheetTest() {
        p.UnitType = "AT";
        items({{ModelItem, "Tarvo-136"},
               {StatusItem, "GOOD"},
               {TSPItem, 0.25},
               {MotorHPItem, 5},
               {HeatTypeItem, "45-1.0"},
               {BasePriceItem, 8000},
               {BaseWeightItem, 900},
               {BlowerMotorItem, 600},
               {ManifoldItem, 1200},
               {BurnerItem, 2500},
               {GasTrainSizeItem, 0.75},
               {TotalWeightItem, 1100},
               {ListPriceItem, 12300}});
        form("frmMain").option("optSelect", 1).setValue(true);
        type("frmAT", "txtCFM", "6000");
        type("frmAT", "txtTempRise", "70");
        type("frmAT", "txtInletGas", "7");
    }
};

TEST_F(ATWorksheetTest, PageOneHoldsTheKeyPerformanceAndCosting) {
    p.SupplementalSP = 0.25;
    set("frmAT", "optVol2301");
    set("frmAT", "optMtrTEFCStd");
    set("frmAT", "optGasLPOil");
    set("frmAT", "optInletPSI");
    set("frmAT", "optGasTrainIRI");
    type("frmMain", "txtQty", "2");
    type("frmMain", "txtMultiplier", "0.5");
    type("frmMain", "txtGrossComm", "300");
    type("frmMain", "txtFreight", "1,200");
    type("frmMain", "txtStartup", "");
    const auto words = print();
    const Strings page = Page(words, 1);

    EXPECT_EQ(page.front(), "Version 14A Page 1");
    const int key = LineStarting(page, "Make-Up Air System Key Performance Parameters and Selection:");
    ASSERT_GE(key, 0);
    ASSERT_GE(page.size(), static_cast<std::size_t>(key + 10));
    EXPECT_EQ(Strings(page.begin() + key + 1, page.begin() + key + 10),
              (Strings{"Performance Specs: CFM Temp Rise ISP TSP Operation", "6,000 70 .25 .25 100% RA",
                       "Core Unit: Model Size Heat Type BTUH", "Tarvo 136 45-1.0 453,600",
                       "Motor: HP Motor Type Speed Voltage", "5 TEFC-STD Single Speed 230/1/60",
                       "Heat Source: Gas Type Gas Pressure Insurance Gas Train Size",
                       "Combo LP Gas/Oil 7 PSI XL Compliant .75 inch", "Operating Weight: 1100 lbs"}))
        << ::testing::PrintToString(page);
    const int costing = LineStarting(page, "Representative Costing Data:");
    ASSERT_GE(costing, 0);
    EXPECT_EQ(Strings(page.begin() + costing + 1, page.end()),
              (Strings{"List Price Each: $12,300", "Multiplier: 0.5", "Rep Cost: $6,150", "Quantity of Units: 2",
                       "Total Rep Cost: $12,300", "Gross Commission: $300", "Estimated Freight: $1,200", "Start Up: $",
                       "Invoice Price: $13,800"}));
}

TEST_F(ATWorksheetTest, AUnitAtTheScreensDefaultsListsItsUnitThenControlsAndOther) {
    const auto words = print();
    EXPECT_EQ(ItemRows(words, 2), (Strings{"Base Unit 900 $8,000", "On/Off Burner $2,500", "FM Gas Manifold $1,200",
                                           "5 HP Motor (includes drive loss) $600", "Controls:", "Other:"}));
    // One empty line before each heading.
    EXPECT_NEAR(test::Find(words, "Controls:").yMin - test::Find(words, "(includes").yMin, 2 * 13, 0.5);
    EXPECT_EQ(PageCount(pdf()), 3);
    const Strings notes = Page(words, 3);
    EXPECT_EQ(notes.front(), "Version 14A Page 3");
    EXPECT_TRUE(Has(notes, "Important Notes:"));
}

// Every entry of the list with its price rule: the consult-factory marker prints "C/F" wherever it stands,
// manifolds included; 0 prints "$" alone, but a motor price of 0 leaves its line without one; a regulator by
// others has no price; the interlock in which the exhaust fan starts the unit is standard.
TEST_F(ATWorksheetTest, EveryEntryWithItsPriceRule) {
    set("frmAT", "optGasNatOil");
    set("frmAT", "optBurnFull81");
    set("frmAT", "optGasTrainIRI");
    set("frmAT", "optInletHighRegOther");
    set("frmAT", "optDisconnectSL");
    set("frmAT", "optFilterPoly3");
    set("frmAT", "optHeatSS");
    set("frmAT", "optPadSpring");
    type("frmAT", "txtFieldQty", "2");
    set("frmAT", "optSetbackSkip");
    set("frmAT", "optRP81bo");
    set("frmAT", "optYesExhaustFan1A");
    set("frmAT", "optYesAlarm");
    set("frmAT", "optYesCO2");
    items({{ManifoldItem, ConsultFactory},
           {ComboOilManifoldItem, ConsultFactory},
           {BlowerMotorItem, 0},
           {DisconnectItem, 0},
           {FilterSectionItem, 1450},
           {SSSecondaryItem, ConsultFactory},
           {VibrationIsolationItem, 210},
           {FieldExtensionsItem, 300},
           {NightSetbackItem, 95},
           {RemotePanelItem, 1800},
           {AlarmItem, 40},
           {CO2DetectorItem, 520}});
    EXPECT_EQ(ItemRows(print(), 2),
              (Strings{"Base Unit 900 $8,000", "Full Mod Burner (8:1) $2,500", "XL Gas Manifold C/F",
                       "XL Oil Manifold C/F", "High Gas Press Reg by Others", "5 HP Motor (includes drive loss)",
                       "Disconnect Shipped Loose $", "Filter Poly 3 Sides $1,450", "Stainless Steel Heat Exch C/F",
                       "Pad Mnt Spring Type $210", "Qty 2 Field Assembled Ext. $300", "Controls:",
                       "Night Setback Mechanical w/7-Day Clock $95", "8.1 Remote Panel Discharge Temp Control",
                       "with Temp Control By Others $1,800", "Exh Fan Interlock (Exh Starts Unit) Std",
                       "Audible Alarm $40", "CO2 Detector Shipped Loose $520", "Other:"}));
}

// A unit the book has no price for: its list price and every amount built on it quote "C/F", as its base
// unit line does; the amounts of the order alone keep their figures.
TEST_F(ATWorksheetTest, AUnitWithoutAPriceQuotesConsultFactory) {
    items({{BasePriceItem, ConsultFactory}, {ListPriceItem, ConsultFactory}});
    type("frmMain", "txtMultiplier", "0.5");
    type("frmMain", "txtFreight", "400");
    const auto words = print();
    EXPECT_EQ(ItemRows(words, 2).front(), "Base Unit 900 C/F");
    const Strings page = Page(words, 1);
    const int costing = LineStarting(page, "Representative Costing Data:");
    ASSERT_GE(costing, 0);
    EXPECT_EQ(Strings(page.begin() + costing + 1, page.end()),
              (Strings{"List Price Each: C/F", "Multiplier: 0.5", "Rep Cost: C/F", "Quantity of Units: 1",
                       "Total Rep Cost: C/F", "Gross Commission: $", "Estimated Freight: $400", "Start Up: $",
                       "Invoice Price: C/F"}));
}

// An oil burner lists its oil manifold; with no insurance chosen the manifold keeps its line with the
// price alone, and the gas-train size of oil prints as 0 inch.
TEST_F(ATWorksheetTest, AnOilUnitAndAGasTrainWithoutInsurance) {
    set("frmAT", "optGasOil");
    items({{GasTrainSizeItem, 0}});
    EXPECT_EQ(ItemRows(print(), 2)[2], "FM Oil Manifold $1,200");
    EXPECT_TRUE(Has(Page(print(), 1), "Oil W.C. FM Compliant 0 inch")) << ::testing::PrintToString(Page(print(), 1));
    form("frmAT").option("optGasTrainFM").setValue(false);
    const auto words = print();
    const Strings rows = ItemRows(words, 2);
    EXPECT_EQ(Strings(rows.begin() + 1, rows.begin() + 4),
              (Strings{"On/Off Burner $2,500", "$1,200", "5 HP Motor (includes drive loss) $600"}));
}

// The extensions follow the quantity's value, as their price does: an empty box or "0" lists none, and a
// quantity with a leading zero prints as the count.
TEST_F(ATWorksheetTest, TheFieldExtensionsFollowTheQuantitysValue) {
    items({{FieldExtensionsItem, 300}});
    for (const auto& [typed, printed] :
         {std::pair<const char*, const char*>{"", nullptr}, {"0", nullptr}, {"00", nullptr}, {"2", "2"}, {"02", "2"}}) {
        type("frmAT", "txtFieldQty", typed);
        const Strings rows = ItemRows(print(), 2);
        EXPECT_EQ(LineStarting(rows, "Qty ") >= 0, printed != nullptr) << "'" << typed << "'";
        if (printed) {
            EXPECT_GE(LineStarting(rows, std::string("Qty ") + printed + " Field Assembled Ext. $300"), 0);
        }
    }
}

// A combination fuel, every housing and control option but the first interlock and twenty supplemental
// items: the four-line remote panel counts its four lines, so the column breaks after the alarm; the right
// column goes on to a continuation page, and the notes page after it is page 4.
TEST_F(ATWorksheetTest, TheFourLinePanelCountsItsLinesAndTheListBreaksOnToAContinuationPage) {
    set("frmAT", "optGasLPOil");
    for (const char* option :
         {"optInletHighReg", "optDisconnectMount", "optFilterPleat4", "optHeatSS", "optPadNeo", "optSetbackSwitch",
          "optRP85mod", "optYesExhaustFan1B", "optYesRoomTherm", "optYesUnitToggle", "optYesPostPurge",
          "optYesPrePurge", "optYesAlarm", "optYesUL", "OptYesReceptacleBO", "OptYesReceptacleWU",
          "OptYesSmokeDetector", "OptYesCODetector", "optYesCO2"})
        set("frmAT", option);
    type("frmAT", "txtFieldQty", "1");
    items({{RemotePanelItem, 2400}});
    for (int n = 1; n <= SupplementalItemCount; ++n)
        SetSupplementalItem(p, n, {"Extra " + std::to_string(n), std::to_string(10 * n), "", "5"});
    type("frmShipping", "txtNotes", "Crane on site.");
    const auto words = print();
    ASSERT_EQ(PageCount(pdf()), 4);

    const Strings left = ItemRows(Column(words, 2, 1), 2);
    const int panel = LineStarting(left, "8.5 Remote Panel Room Temp Control");
    ASSERT_GE(panel, 0);
    // Four lines drawn and counted: the column ends three entries later, with the UL panel as its 25th line.
    EXPECT_EQ(
        Strings(left.begin() + panel, left.end()),
        (Strings{"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
                 "Outside the Heated Space;", "Sensor Shipped Loose) $2,400", "Exh Fan Interlock (Unit Starts Exh) $",
                 "Room Thermostat $", "Unit Mtd On/Off Toggle Sw $", "Post-Purge Timer & Relay $",
                 "Pre-Purge Timer & Relay $", "Audible Alarm $", "UL Listed Ctrl Panel $"}));
    EXPECT_NEAR(test::Find(words, "UL").yMin - test::Find(words, "Base").yMin, 24 * 13, 0.5);
    const Strings right = ItemRows(Column(words, 2, 2), 2);
    ASSERT_EQ(right.size(), 24u); // 25 lines, the empty one before "Other:" among them
    EXPECT_EQ(right.front(), "Serv Recept Installed w/Power B/O $");
    EXPECT_EQ(Strings(right.begin() + 5, right.begin() + 8), (Strings{"Other:", "Extra 1 5 $10", "Extra 2 5 $20"}));
    EXPECT_EQ(right.back(), "Extra 18 5 $180");

    const Strings page3 = Page(words, 3);
    EXPECT_EQ(page3.front(), "Version 14A Page 3");
    EXPECT_EQ(ItemRows(words, 3), (Strings{"Extra 19 5 $190", "Extra 20 5 $200"}));
    EXPECT_TRUE(Has(page3, "Notes: Crane on site."));
    const Strings notes = Page(words, 4);
    EXPECT_EQ(notes.front(), "Version 14A Page 4");
    EXPECT_TRUE(Has(notes, "Important Notes:"));
}

// The three prints of the Complete Order screen's menu panel reach the line's documents: each writes its file
// and hands it to the desktop.
TEST_F(ATWorksheetTest, TheCompleteOrderScreenPrintsTheLinesDocuments) {
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"})
        t.item("frmShipping", label);
    EXPECT_TRUE(t.takeMessages().empty());
    ASSERT_EQ(t.desktop.opened.size(), 3u);
    EXPECT_EQ(std::filesystem::path(t.desktop.opened[0]).filename(), WorksheetPdf);
    EXPECT_EQ(std::filesystem::path(t.desktop.opened[1]).filename(), SubmittalPdf);
    EXPECT_EQ(std::filesystem::path(t.desktop.opened[2]).extension(), ".docx");
}

// A job selected and priced from the shipped price book: every price the worksheet lists adds up to the list
// price its costing block quotes, supplemental items included.
TEST_F(ATWorksheetTest, ThePricesListedAddUpToTheListPrice) {
    selectFromNoCandidates(54, [&] {
        type("frmAT", "txtCFM", "12,000");
        type("frmAT", "txtTempRise", "40");
        type("frmAT", "txtInletGas", "14");
        for (const char* option : {"optGasNatOil", "optInletHighReg", "optDisconnectMount", "optFilterPleat2",
                                   "optHeatSS", "optPadSpring", "optSetback7day", "optRP81SL", "optYesExhaustFan1B",
                                   "optYesAlarm", "optYesUL", "OptYesSmokeDetector", "optYesCO2"})
            set("frmAT", option);
        type("frmAT", "txtFieldQty", "2");
        SetSupplementalItem(p, 1, {"Spare belts", "1,500", "", ""});
        SetSupplementalItem(p, 2, {"Start-up visit", "900", "", "12"});
    });
    form("frmMain").option("optSelect", 1).setValue(true);
    const auto words = print();
    double listed = 0;
    for (const test::Word& w : words)
        if (w.page == 2 && w.text.starts_with('$')) listed += ValNoCommas(w.text.substr(1));
    const Strings page1 = Page(words, 1);
    const int listPrice = LineStarting(page1, "List Price Each: $");
    ASSERT_GE(listPrice, 0);
    EXPECT_GT(listed, 0);
    EXPECT_EQ(page1[static_cast<std::size_t>(listPrice)], "List Price Each: " + Format(listed, "$###,###,###"));
    EXPECT_EQ(p.ModelData[1][ListPriceItem].toDouble(), listed);
}

// Each housing choice lists its own line between the motor and the controls, with its run's price; a
// standard choice lists none.
TEST_F(ATWorksheetTest, EachHousingChoiceListsItsOwnLineWithItsPrice) {
    items({{FilterSectionItem, 1450}, {SSSecondaryItem, 980}, {VibrationIsolationItem, 210}});
    const auto price = [](const std::string& button) {
        return button.starts_with("optFilter") ? " $1,450" : button.starts_with("optHeat") ? " $980" : " $210";
    };
    for (const test::HousingLines& c : test::ATHousingLines) {
        SCOPED_TRACE(c.button);
        for (const char* standard : test::StandardHousing)
            set("frmAT", standard);
        set("frmAT", c.button);
        const Strings rows = ItemRows(print(), 2);
        const auto motor = std::find(rows.begin(), rows.end(), "5 HP Motor (includes drive loss) $600");
        const auto controls = std::find(rows.begin(), rows.end(), "Controls:");
        ASSERT_TRUE(motor != rows.end() && controls > motor);
        EXPECT_EQ(Strings(motor + 1, controls),
                  c.worksheet ? Strings{std::string(c.worksheet) + price(c.button)} : Strings{});
    }
}

} // namespace
} // namespace tolvern
