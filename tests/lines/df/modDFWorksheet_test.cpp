// The direct-fired worksheet as PRINT WKSHEET writes it, read back from the PDF: page 1's header, key
// performance and costing blocks, the item list with its rules, breaks and continuation pages, the
// supplemental items, the notes and the important-notes page.
#include "lines/df/modDFWorksheet.h"

#include "documents/DocumentTest.h"
#include "jobfile/SelectionRows.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFTotals.h"
#include "order/SupplementalItems.h"

#include <cmath>
#include <functional>
#include <set>

namespace tolvern {
namespace {

using namespace df;
using Strings = std::vector<std::string>;

// The fixture writes straight into the model data the values that selection and pricing would
// leave there, so a test can print a worksheet without running either. A test then changes just
// the screens and items it is about. Since nothing is priced here, a changed item does not move
// the list price or the total weight; a test that needs that calls TotalDFPrices itself.
class DFWorksheetTest : public test::DocumentTest {
protected:
    // The base price and the list price are both 10,000, so the costing tests start from a round
    // figure. The motor, finish and gas manifold prices are 0, which the worksheet shows as N/C.
    // The operating weight of 1250 is stored separately and is not the sum of the weights given
    // here.
    DFWorksheetTest() {
        p.UnitType = "DF";
        p.AltitudeFactor = 1;
        items({{ModelItem, "Lumo-10"},
               {StatusItem, "GOOD"},
               {ISPItem, 0.25},
               {TSPItem, 0.85},
               {MotorHPItem, 5},
               {BasePriceItem, 10000},
               {BaseWeightItem, 980},
               {MotorAddItem, 0},
               {FinishItem, 0},
               {GasManifoldItem, 0},
               {GasTrainSizeItem, 1},
               {TotalWeightItem, 1250},
               {ListPriceItem, 10000}});
        // Column 1 is the one the worksheet is printed from, the same column that later tests read
        // back as ModelData[1].
        form("frmMain").option("optSelect", 1).setValue(true);
    }
};

// The stored internal pressure of 0.25 and the supplemental 0.1 print together as .35, while the
// total prints as the stored .85, which is also .5 plus .35. The costing block runs from the list
// price down: 10,000 x 0.5 = 5,000 for one unit, x 2 = 10,000, and with 1,000, 500 and 250 added
// the invoice is 11,750.
TEST_F(DFWorksheetTest, PageOneHoldsTheHeaderKeyPerformanceAndCosting) {
    type("frmDFEngineering", "txtCFM", "6000");
    // The two boxes left empty are treated differently: the rise prints as N/A, the altitude as 0.
    type("frmDFEngineering", "txtTempRise", "");
    type("frmDFEngineering", "txtAltitude", "");
    type("frmDFEngineering", "txtESP", ".5");
    type("frmDFEngineering", "txtInletDFGas", "2");
    set("frmDFEngineering", "optInletPSI");
    set("frmDFEngineering", "optAM");
    set("frmDFEngineering", "optGasTrainFM");
    set("frmDFEngineering", "optVol5753");
    set("frmConfiguration", "optUnitVTR");
    type("frmShipping", "txtProject", "Harbour Depot");
    // This goes into the job directly and not through a box; it accounts for the step from the
    // stored 0.25 to the .35 on the page.
    p.SupplementalSP = 0.1;
    type("frmMain", "txtQty", "2");
    type("frmMain", "txtMultiplier", "0.5");
    type("frmMain", "txtGrossComm", "1,000");
    type("frmMain", "txtFreight", "500");
    type("frmMain", "txtStartup", "250");
    // The rise is empty, so no output could be worked out from the entries. The 648,000 on the
    // page can only come from this caption, which shows that the worksheet copies the label and
    // does not calculate the figure again.
    form("frmDFEngineering").label("lblBTUH").setCaption("648,000"); // as the screen shows it
    const Strings page = Page(print(), 1);

    EXPECT_EQ(page.front(), "Version 14A Page 1");
    EXPECT_TRUE(Has(page, "Project: Harbour Depot Ship Date:"));
    const int key = LineStarting(page, "Make-Up Air System Key Performance Parameters and Selection:");
    ASSERT_GE(key, 0);
    // The slice below ends at key + 10, so the page must hold that many lines, or the iterator
    // would run past the end. The slice itself is the nine lines after the heading.
    ASSERT_GE(page.size(), static_cast<std::size_t>(key + 10));
    EXPECT_EQ(
        Strings(page.begin() + key + 1, page.begin() + key + 10),
        (Strings{"Performance Specs: CFM Temp Rise Altitude ESP ISP TSP Operation",
                 "6,000 N/A 0 .5 .35 .85 Var OA 100% to 20% (AM)", "Core Unit: Model Size Orientation Location BTUH",
                 "DF Lumo-10 Upr/Side Indoor 648,000", "Motor: HP Motor Type Speed Voltage",
                 "5 ODP-HIGH Single Speed 575/3/60", "Heat Source: Gas Type Gas Pressure Insurance Gas Train Size",
                 "Natural 2 PSI FM Compliant 1 inch", "Operating Weight: 1250 lbs"}))
        << ::testing::PrintToString(page);
    // An empty altitude box prints 0 and keeps it on the screen.
    EXPECT_EQ(form("frmDFEngineering").textBox("txtAltitude").text(), "0");
    const int costing = LineStarting(page, "Representative Costing Data:");
    ASSERT_GE(costing, 0);
    // The slice runs to the end of the page, so the comparison also fails if a line is printed
    // after the invoice price.
    EXPECT_EQ(Strings(page.begin() + costing + 1, page.end()),
              (Strings{"List Price Each: $10,000", "Multiplier: 0.5", "Rep Cost: $5,000", "Quantity of Units: 2",
                       "Total Rep Cost: $10,000", "Gross Commission: $1,000", "Estimated Freight: $500",
                       "Start Up: $250", "Invoice Price: $11,750"}));
}

// What is pasted or typed into a price box reaches the costing block as the number the box shows and the
// totals count, or not at all.
TEST_F(DFWorksheetTest, TheCostingBlockPrintsWhatThePriceBoxesCount) {
    // One entry into one price box. The costing lines are those that must then be found on page 1;
    // the others in the block are not compared.
    struct Case {
        const char* box;
        // Pasting puts the text in whole, typing sends it key by key, and the two can end
        // differently: 1,5,0,0 typed as a commission counts as 1,500, but pasted it leaves the box
        // empty.
        bool paste;
        const char* input;
        Strings costing;
    };
    // Each case starts from one unit at 10,000 x 0.5, an invoice of 5,000. A quantity typed as 2.5
    // loses its point and becomes 25, so the total is 25 x 5,000 = 125,000. A freight of 1250.50
    // prints in whole dollars and gives 6,250. A refused paste leaves the invoice at 5,000.
    const Case cases[] = {
        {"txtQty", true, "1,51", {"Quantity of Units: 1", "Total Rep Cost: $5,000", "Invoice Price: $5,000"}},
        {"txtQty", true, "&H11", {"Quantity of Units: 1", "Total Rep Cost: $5,000", "Invoice Price: $5,000"}},
        {"txtQty", false, "2.5", {"Quantity of Units: 25", "Total Rep Cost: $125,000", "Invoice Price: $125,000"}},
        {"txtQty", false, "0.5", {"Quantity of Units: 5", "Total Rep Cost: $25,000", "Invoice Price: $25,000"}},
        {"txtFreight", false, "1250.50", {"Estimated Freight: $1,250", "Invoice Price: $6,250"}},
        {"txtGrossComm", false, "1,5,0,0", {"Gross Commission: $1,500", "Invoice Price: $6,500"}},
        {"txtGrossComm", true, "1,5,0,0", {"Gross Commission: $", "Invoice Price: $5,000"}},
        {"txtFreight", true, "&H10", {"Estimated Freight: $", "Invoice Price: $5,000"}},
        {"txtStartup", false, "1,500", {"Start Up: $1,500", "Invoice Price: $6,500"}},
        // The emptied multiplier is judged when the box is left.
        {"txtMultiplier", true, "0.6.5", {"Multiplier: 0.5", "Rep Cost: $5,000", "Invoice Price: $5,000"}},
    };
    for (const Case& c : cases) {
        // All five boxes are put back before each case, because the cases share one job. Otherwise
        // a freight or commission left by an earlier case would still be in the next invoice.
        for (const auto& [box, text] : {std::pair{"txtQty", "1"},
                                        {"txtMultiplier", "0.5"},
                                        {"txtGrossComm", ""},
                                        {"txtFreight", ""},
                                        {"txtStartup", ""}})
            type("frmMain", box, text);
        TextBox& box = form("frmMain").textBox(c.box);
        // The entry goes through the box's own handling of keys and pastes, which is what decides
        // whether a character counts. Setting the text directly would pass that by.
        test::PutIntoBox(p, box, c.input, c.paste);
        // The user goes on to print.
        p.userAction([&] { form("frmMain").control("cmdEliminatedModels").setFocus(); });
        const Strings page = Page(print(), 1);
        for (const std::string& line : c.costing)
            EXPECT_TRUE(Has(page, line)) << c.box << " " << c.input << ": " << line << "\n"
                                         << ::testing::PrintToString(page);
    }
}

// The rows come from ItemRows, which leaves out the empty lines, so the text comparison alone
// would not notice a missing gap. The positions checked afterwards cover the gaps.
TEST_F(DFWorksheetTest, AUnitAtTheScreensDefaultsListsSevenLinesThenControlsAndOther) {
    const auto words = print();
    // Basic Remote has no price set by the fixture and prints a bare dollar sign, whereas the
    // items set to 0 above it print N/C.
    EXPECT_EQ(ItemRows(words, 2), (Strings{"Base Unit 980 $10,000", "5 HP Motor (includes drive loss) N/C",
                                           "Horiz Disch on Horiz Config N/C", "Cabinet Finish: Unpainted Galv N/C",
                                           "Standard Gas Train N/C", "Controls:", "Basic Remote $", "Other:"}));
    // The rows stand 13 points apart from y 164, empty lines included.
    const double top = test::Find(words, "Base").yMin;
    // The first row stands 19 points below the column titles, more than the 13 between rows. Half
    // a point is allowed for the way positions are read back from the PDF.
    EXPECT_NEAR(top - test::Find(words, "Description").yMin, 19, 0.5);
    // The gas train is the fifth row of text but stands five steps below the first, not four, so
    // one empty line lies between them. Controls: is two steps further on, after another empty
    // line, and Other: comes three steps after that.
    EXPECT_NEAR(test::Find(words, "Standard").yMin - top, 5 * 13, 0.5);
    EXPECT_NEAR(test::Find(words, "Controls:").yMin - top, 7 * 13, 0.5);
    EXPECT_NEAR(test::Find(words, "Other:").yMin - top, 10 * 13, 0.5);
    // The three pages are the costing page, the item list and the important notes. A list that
    // overflows page 2 adds a fourth.
    EXPECT_EQ(PageCount(pdf()), 3);
    // The whole list of opened files is compared, so the PDF must be opened exactly once and
    // nothing else with it.
    EXPECT_EQ(t.desktop.opened, Strings{pdf().string()});
    EXPECT_TRUE(t.takeMessages().empty());
}

// Permanent filters are 2-inch ones only in the models that have them: the filter section of Lumo-05 and
// the hood of Lumo-40 and Lumo-50; every other model's are 1-inch.
TEST_F(DFWorksheetTest, TwoInchPermanentFiltersOnlyOnTheirModels) {
    set("frmAirflow", "optFiltPerm");
    set("frmAirflow", "optHoodWashable");
    // Each case checks both filter places for one model, so a rule put on the wrong place shows
    // up: Lumo-05 has 2-inch filters in the section but 1-inch in the hood, and Lumo-40 the
    // reverse. Lumo-10 stands for the models with neither.
    const struct {
        const char* model;
        const char* filter;
        const char* hood;
    } cases[] = {{"Lumo-10", "1\"", "1\""}, {"Lumo-05", "2\"", "1\""}, {"Lumo-40", "1\"", "2\""}};
    for (const auto& c : cases) {
        // Just the model name changes between cases; the two filter options stay chosen, so the
        // difference in the rows comes from the name alone.
        items({{ModelItem, c.model}});
        const Strings rows = ItemRows(print(), 2);
        // Rows are matched by how they begin, because the weight and price that follow on the same
        // line are not what is tested here.
        const auto starts = [&](const std::string& text) {
            return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(text); });
        };
        EXPECT_TRUE(starts(std::string("Filt Sect w/") + c.filter + " Perm Filters")) << c.model;
        EXPECT_TRUE(starts(std::string("Inlet Hood with ") + c.hood + " Perm Filters")) << c.model;
    }
}

// A price of -9 is a marker and prints C/F. What a price of 0 prints depends on the item: the
// motor shows N/C, the inlet hood and the FM gas train a bare dollar sign, and the unit VFD and
// the BMS-ready package C/F. A single rule for 0 would therefore break some of these rows.
TEST_F(DFWorksheetTest, PriceColumnRules) {
    struct Case {
        const char* name;
        // Makes the choice on the screens that brings the row onto the list. It is empty for the
        // motor and the base unit, which are listed without a choice.
        std::function<void()> choose;
        int item;
        Variant value;
        const char* row; // the row as printed
    };
    // A positive price prints with its thousands comma, as 1234 does as $1,234. The base unit row
    // also carries its weight of 980 between the text and the price.
    const Case cases[] = {
        {"motor price", [] {}, MotorAddItem, 1234, "5 HP Motor (includes drive loss) $1,234"},
        {"motor at no charge", [] {}, MotorAddItem, 0, "5 HP Motor (includes drive loss) N/C"},
        {"motor, consult factory", [] {}, MotorAddItem, -9, "5 HP Motor (includes drive loss) C/F"},
        {"unit VFD at 0", [&] { check("frmAirflow", "chkVFDUnit"); }, UnitVFDItem, 0, "VFD for Unit C/F"},
        {"inlet hood without a price", [&] { set("frmAirflow", "optHoodNoFilters"); }, InletHoodItem, -9,
         "Inlet Hood with Birdscreen C/F"},
        {"inlet hood at 0", [&] { set("frmAirflow", "optHoodNoFilters"); }, InletHoodItem, 0,
         "Inlet Hood with Birdscreen $"},
        {"XL gas train without a price", [&] { set("frmDFEngineering", "optGasTrainIRI"); }, GasManifoldItem, -9,
         "XL Compliant Gas Train C/F"},
        {"FM gas train at 0", [&] { set("frmDFEngineering", "optGasTrainFM"); }, GasManifoldItem, 0, "FM Gas Train $"},
        {"top discharge, upright", [&] { set("frmConfiguration", "optUnitVTR"); }, TopDischargeItem, 380,
         "Side Disch on Upright Config $380"},
        {"BMS-ready on a large model", [&] { set("frmControls", "optBMSReady"); }, RemoteItem, 0,
         "BMS-Ready Control Package C/F"},
        {"base unit without a price", [] {}, BasePriceItem, -9, "Base Unit 980 C/F"},
    };
    for (const Case& c : cases) {
        c.choose();
        items({{c.item, c.value}});
        const Strings rows = ItemRows(print(), 2);
        // Each case looks for its own row, so rows that an earlier case left on the list do not
        // matter.
        EXPECT_TRUE(Has(rows, c.row)) << c.name << "\n" << ::testing::PrintToString(rows);
        set("frmConfiguration", "optUnitHHL");
        set("frmDFEngineering", "optGasTrainStd");
        set("frmControls", "optBasicRemote");
        // The case's item goes back to 0 and the base price to 10,000, because the last case
        // overwrites the base price itself and the cases share one fixture.
        items({{c.item, 0}, {BasePriceItem, 10000}});
    }
}

// The marker must not enter the arithmetic: taken as an amount, -9 x 0.5 would go on into the
// total and the invoice. So the figures built on the list price all print C/F, while the freight
// of 500, which does not depend on it, still prints as typed.
TEST_F(DFWorksheetTest, AUnitWithoutAPriceQuotesNoAmountBuiltOnIt) {
    // The list price is set along with the base price because nothing here adds up the prices
    // again.
    items({{BasePriceItem, -9}, {ListPriceItem, -9}});
    type("frmMain", "txtMultiplier", "0.5");
    type("frmMain", "txtFreight", "500");
    const Strings page = Page(print(), 1);
    const int costing = LineStarting(page, "Representative Costing Data:");
    EXPECT_EQ(Strings(page.begin() + costing + 1, page.end()),
              (Strings{"List Price Each: C/F", "Multiplier: 0.5", "Rep Cost: C/F", "Quantity of Units: 1",
                       "Total Rep Cost: C/F", "Gross Commission: $", "Estimated Freight: $500", "Start Up: $",
                       "Invoice Price: C/F"}));
}

// The quote is what the worksheet lists: a supplemental price typed as -9 is a credit of $9 and counts, one
// typed with a thousands comma counts as the amount it shows.
TEST_F(DFWorksheetTest, TheListPriceIsWhatTheSupplementalItemsShow) {
    // For a supplemental item -9 is an ordinary amount, unlike in the model's own items, where it
    // stands for C/F. It prints as -$9 and lowers the total.
    SetSupplementalItem(p, 1, {"Spare belts", "-9", "", ""});
    SetSupplementalItem(p, 2, {"Guards", "1,500", "", "40"});
    // The totals must be worked out after both items are in place. This replaces the fixture's
    // list price and operating weight: 10,000 - 9 + 1,500 = 11,491, and 980 + 40 = 1020.
    TotalDFPrices(p);
    const auto words = print();
    const Strings rows = ItemRows(words, 2);
    EXPECT_EQ(Strings(std::find(rows.begin(), rows.end(), "Other:"), rows.end()),
              (Strings{"Other:", "Spare belts -$9", "Guards 40 $1,500"}));
    EXPECT_TRUE(Has(Page(words, 1), "List Price Each: $11,491")) << ::testing::PrintToString(Page(words, 1));
    EXPECT_TRUE(Has(Page(words, 1), "Operating Weight: 1020 lbs"));
}

// An older file's relay count written with a leading zero stands in its box as written; the worksheet prints
// the count, never the zero.
TEST_F(DFWorksheetTest, TheRelayCountOfAnOlderFilePrintsAsANumber) {
    // The text is set as a file would set it. Typed key by key, the leading zero would be dropped
    // and the case could not arise.
    p.userAction([&] { SetControlText(form("frmControls"), "txtAuxiliaryRelay", "03"); });
    // If the box changed the text to 3 by itself, the checks below would pass without testing the
    // worksheet, so the test stops here in that case.
    ASSERT_EQ(form("frmControls").text("txtAuxiliaryRelay"), "03");
    items({{AuxiliaryRelayItem, 30}});
    const Strings rows = ItemRows(print(), 2);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Auxiliary Relay (Qty 3) $30"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Auxiliary Relay (Qty 03) $30"), rows.end());
}

// A relay count of nothing (an empty box, or zeros as an older file holds them) lists no relay.
TEST_F(DFWorksheetTest, ARelayCountOfNothingListsNoRelay) {
    // The relay has a price throughout, so a missing row must come from the count and not from the
    // lack of a price.
    items({{AuxiliaryRelayItem, 30}});
    for (const char* count : {"", "0", "00"}) {
        p.userAction([&] { SetControlText(form("frmControls"), "txtAuxiliaryRelay", count); });
        const Strings rows = ItemRows(print(), 2);
        // The search is for the word alone, so a row printed with an empty or zero count in its
        // brackets would be found too.
        EXPECT_EQ(std::find_if(rows.begin(), rows.end(),
                               [](const std::string& row) { return row.find("Relay") != std::string::npos; }),
                  rows.end())
            << "'" << count << "': " << ::testing::PrintToString(rows);
    }
}

// A control can take more than one line; the price then stands on the first and the lines below
// carry text alone. The BMS-ready package takes three lines, with its damper and signal choices
// below it.
TEST_F(DFWorksheetTest, ControlRowsWithTheirLinesAndExclusions) {
    set("frmControls", "optBMSAMVAV");
    set("frmControls", "optBMSD24VAC");
    set("frmControls", "optBMSDSigCond10V");
    // The relays typed key by key: a leading zero goes nowhere, so the line prints the count priced.
    p.userAction([&] {
        // The strip is turned to its tab before the typing, in the order a user works.
        form("frmControls").tabStrip("tsControls").userSelectTab(3);
        form("frmControls").textBox("txtAuxiliaryRelay").userType("03");
    });
    check("frmControls", "chkPotentJB");
    check("frmControls", "chkROS");
    set("frmDFEngineering", "optCanada");
    items({{RemoteItem, 2260},
           {AuxiliaryRelayItem, 30},
           {PotentiometerItem, 240},
           {RoomOverrideItem, 85},
           {CanadianItem, 150}});
    const Strings rows = ItemRows(print(), 2);
    const auto controls = std::find(rows.begin(), rows.end(), "Controls:");
    ASSERT_NE(controls, rows.end());
    // The rows are compared from Controls: to the end of the list. Other: closes it with nothing
    // below, because this unit has no supplemental items.
    EXPECT_EQ(Strings(controls, rows.end()),
              (Strings{"Controls:", "BMS-Ready Control Package $2,260", "with BMS-Controlled Dampers",
                       "- 24V AC; 0-10V Signal", "Auxiliary Relay (Qty 3) $30", "Manual Potientiometer (Mounted $240",
                       "in Sep 4x4 Junct Box, Not Wired)", "Room Override Stat $85", "(For use with 1014 Amplifier)",
                       "Unit Destination: Canada $150", "Other:"}));
}

// The options, checks and twelve supplemental items are chosen for their number, to fill more than
// the 50 lines that page 2 holds. A change that drops rows from the list may need more items here
// for the overflow to happen.
TEST_F(DFWorksheetTest, ALongListBreaksIntoTheRightColumnAndAContinuationPage) {
    for (const char* option : {"optInlet", "optDisDampMtr", "optFiltPerm", "optHoodWashable", "optHead3Way"})
        set("frmAirflow", option);
    for (const char* box : {"chkVFDUnit", "chkVFDExUnit", "chkDAuxMotorStart", "chkSAuxMotorStart"})
        check("frmAirflow", box);
    for (const char* option : {"optCurb", "optInsulation", "optSFrame", "optServPlat", "optLubeLines", "optLegs60"})
        set("frmHousing", option);
    set("frmDFEngineering", "optInletHighReg");
    for (const char* box : {"chkFailSafe", "chkFreezestat", "chkOutsideAirStat", "chkLowFireStart", "chkCEHeater",
                            "chkCDDetector", "chkCDInterlock", "chkCMDetector", "chkCMInterlock", "chkGFIWired",
                            "chkLightingBox", "chkSigCond420ma", "chkSmokeDet"})
        check("frmControls", box);
    // Each price is 100 times the item's number, so a row names its own place: the last must read
    // Extra 12 at $1,200.
    for (int n = 1; n <= 12; ++n)
        SetSupplementalItem(p, n, {"Extra " + std::to_string(n), std::to_string(100 * n), "", ""});
    type("frmShipping", "txtNotes", "Crane on site.");

    type("frmShipping", "txtProject", "Harbour Depot Expansion");
    type("frmShipping", "txtTag", "MUA-1");
    type("frmMain", "txtMultiplier", "0.52");
    type("frmDFEngineering", "txtCFM", "6000");
    const auto words = print();
    ASSERT_EQ(PageCount(pdf()), 4);
    // Page 2 holds two columns of 25 lines; the list goes on at the top of page 3.
    const Strings page2 = Page(words, 2), page3 = Page(words, 3), page4 = Page(words, 4);
    // The column titles are printed twice on the one line, once for each column of the page.
    EXPECT_EQ(page2[5], "Description Weight Price Description Weight Price");
    EXPECT_EQ(page3[0], "Version 14A Page 3");
    EXPECT_EQ(page4[0], "Version 14A Page 4");
    EXPECT_EQ(page4[2], "Important Notes:");
    EXPECT_TRUE(Has(page3, "Notes: Crane on site."));
    EXPECT_FALSE(Has(page2, "Notes: Crane on site."));

    // Each column of page 2 runs down to its 25th line (a row of two or three lines may take it to 27).
    std::set<long> left, right;
    // The window takes in the item rows and leaves out the titles above and what stands lower on
    // the page; x 255 divides the columns. Both bounds are shifted by 54. Rounding the height
    // makes the words of one row a single entry in the set.
    for (const auto& w : words)
        if (w.page == 2 && w.yMin > 54 + 160 && w.yMin < 54 + 520)
            (w.xMin < 54 + 255 ? left : right).insert(std::lround(w.yMin));
    // The first and last entries are read next, which an empty set does not have.
    ASSERT_FALSE(left.empty() || right.empty());
    EXPECT_EQ(*left.begin(), *right.begin());
    for (const auto* column : {&left, &right}) {
        // 25 lines span 24 steps of 13 points, 312 in all; a last row of three lines reaches 26
        // steps, 338. The one point either way allows for rounding.
        EXPECT_GE(*column->rbegin() - *column->begin(), 24 * 13 - 1);
        EXPECT_LE(*column->rbegin() - *column->begin(), 26 * 13 + 1);
    }
    EXPECT_LT(test::Find(words, "Controls:").page, 3);
    // Counting the word over the whole document shows that no supplemental item is lost or printed
    // twice where the list breaks.
    const int extras = static_cast<int>(
        std::count_if(words.begin(), words.end(), [](const test::Word& w) { return w.text == "Extra"; }));
    EXPECT_EQ(extras, 12);
    const Strings rest = ItemRows(words, 3);
    EXPECT_EQ(rest.back(), "Extra 12 $1,200");
}

TEST_F(DFWorksheetTest, TheImportantNotesPageNamesTheCurrency) {
    for (const auto& [mult, sentence] :
         {std::pair{1.0, "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant."},
          {1.25, "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant."}}) {
        // The multiplier alone decides the currency named: 1 gives U.S. dollars, 1.25 Canadian.
        p.CanMult = mult;
        const Strings last = Page(print(), 3);
        // The lines from the third to the fifth are read below, so the page must have at least
        // five.
        ASSERT_GE(last.size(), 5u);
        EXPECT_EQ(
            Strings(last.begin() + 2, last.begin() + 5),
            (Strings{"Important Notes:", sentence,
                     "1. Quotation validity: Prices quoted are firm for 30 days from the quotation date. Orders"}));
    }
}

// The whole path: a unit configured on the screens, selected and priced from the shipped price book by
// the navigator, its column checked, and PRINT WKSHEET; what the worksheet lists is what the pricing wrote.
TEST_F(DFWorksheetTest, APricedSelectionPrintsWhatThePricingWrote) {
    ASSERT_NO_FATAL_FAILURE(selectFromNoCandidates(7, [&] {
        set("frmConfiguration", "OptUnitHBL");
        type("frmDFEngineering", "txtCFM", "6000");
        type("frmDFEngineering", "txtTempRise", "60");
        type("frmDFEngineering", "txtESP", ".5");
        type("frmDFEngineering", "txtInletDFGas", "7");
        set("frmDFEngineering", "optLocateOut");
        set("frmAirflow", "optFiltDisposable");
        set("frmAirflow", "optHoodNoFilters");
        set("frmHousing", "optCurb");
    }));
    // The rows expected below depend on this model, the 1-inch filter among them, so another
    // choice by the selection stops the test here with a clear reason.
    ASSERT_EQ(p.ModelData[1][ModelItem], Variant("Lumo-10"));
    // The constructor chose this column too, but the selection has run since then.
    form("frmMain").option("optSelect", 1).setValue(true);
    const auto words = print();
    const Strings rows = ItemRows(words, 2);
    // The expected amounts are formatted from the stored prices and not written out, so a new
    // price book does not break the test. What is checked is that the worksheet and the pricing
    // agree.
    auto money = [&](int item) { return Format(p.ModelData[1][static_cast<std::size_t>(item)], "$###,###"); };
    EXPECT_EQ(rows.front(), "Base Unit " + p.ModelData[1][BaseWeightItem].toText() + " " + money(BasePriceItem));
    EXPECT_TRUE(Has(rows, "Bottom Disch on Horiz Config N/C")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(Has(rows, "Filt Sect w/1\" Disposable Filters " + p.ModelData[1][FilterWeightItem].toText() + " " +
                              money(FilterSectionItem)));
    EXPECT_TRUE(Has(rows, "Inlet Hood with Birdscreen " + p.ModelData[1][HoodWeightItem].toText() + " " +
                              money(InletHoodItem)));
    // The curb row goes from its text straight to the price, with no weight between them.
    EXPECT_TRUE(Has(rows, "19 inch Curb " + money(CurbItem)));
    const Strings page1 = Page(words, 1);
    EXPECT_TRUE(Has(page1, "List Price Each: " + Format(p.ModelData[1][ListPriceItem], "$###,###,###")));
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern
