// The indirect-fired Choice of Units screen after Forward: the summary of the conditions, the unit grid's
// head rows and their patterns, the detail rows with their value rules and conditions, the supplemental
// rows, and a larger motor chosen for one column.
#include "lines/id/modIDFillGrid.h"

#include "lines/id/IDEntries.h"
#include "lines/id/IDItems.h"
#include "lines/shared/GridReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace id;
using test::Texts;

// Built inside each test rather than used as a GoogleTest fixture, so a test that loops over cases
// can start each one on a fresh program.
struct IDGrid : test::IDEntries {
    IDGrid() {
        // Set before anything is priced, so the rep prices rest on known multipliers.
        p.CanMult = 1;
        typeMain("txtMultiplier", "0.5");
    }
    // Column 0 holds the labels and each candidate has a column from 1 on, the same number as its
    // slot in these tests. Row 0 holds the model names.
    FlexGrid& units() { return p.form("frmMain").grid("grdXJSelect"); }
    // The summary of the conditions: labels in column 0 and values in column 1.
    FlexGrid& info() { return p.form("frmMain").grid("grdStaticInfo"); }
    // A unit of three candidates (Oskel-35, Oskel-45 and Oskel-50, each with a 1 HP motor), taken Forward to
    // Choice of Units. A rise of 80 gives an oil burner enough to burn.
    void forward(const std::string& rise = "60", const std::string& esp = "") {
        enter("4,000", rise, esp);
        choiceOfUnits();
    }
    // The grid filled again from the screens and ModelData as they stand.
    void refill() {
        // Calls FillIDGrid directly, without going Forward again, so values a test has written
        // into ModelData reach the grid as they are.
        p.userAction([&] { FillIDGrid(p); });
    }
    Texts column(int c) { return test::GridColumn(units(), c); }
    // Gives -1 when no row has the label, and the first row when several have it.
    int rowOf(const std::string& label) { return test::GridRowOf(units(), label); }
    // The cells without the label, so index 0 is grid column 1. The result is empty when there is
    // no such row.
    Texts row(const std::string& label) { return test::GridRow(units(), label); }
    // The labels of the rows after "Adj. Drives", to the end of the grid.
    Texts labelsAfterDrives() {
        const Texts labels = column(0);
        // The 1 steps over "Adj. Drives" itself: in a default unit that is row 17, so the labels
        // start at row 18.
        return Texts(labels.begin() + rowOf("Adj. Drives") + 1, labels.end());
    }
    void typeMain(const std::string& box, const std::string& text) { type("frmMain", box, text); }
};

TEST(FillIDGrid, ADefaultUnitShowsItsConditionsAndEveryCandidate) {
    IDGrid g;
    g.forward();
    EXPECT_EQ(g.p.GoodModelCount, 3);
    // No conditional row is chosen: "Adj. Drives" is followed at once by the housing rows, of which the
    // paint is always there.
    EXPECT_EQ(g.column(0), (Texts{"Model", "ESP", "ISP", "TSP", "RPM", "BHP", "HP", "List Price (ea)", "Rep Price (ea)",
                                  "Final Rep Price", "", "Details:", "Heat Exch", "Blower", "Burner", "Manifold",
                                  "Motor", "Adj. Drives", "Paint"}));
    EXPECT_EQ(g.units().textMatrix(0, 1), "Oskel-35");
    EXPECT_EQ(g.units().textMatrix(0, 3), "Oskel-50");
    EXPECT_EQ(g.row("HP"), (Texts{"1", "1", "1"}));
    EXPECT_EQ(g.row("Adj. Drives"), (Texts{"Std", "Std", "Std"}));
    EXPECT_EQ(g.row("Paint"), (Texts{"Std", "Std", "Std"}));
    // The label column and three candidates.
    EXPECT_EQ(g.units().cols(), 4);
    EXPECT_EQ(g.units().colWidth(0), 1400);
    EXPECT_EQ(g.units().colWidth(3), 1200);
    for (int r = 0; r < g.units().rows(); ++r)
        EXPECT_EQ(g.units().rowHeight(r), 270) << "row " << r;

    Form& main = g.p.form("frmMain");
    // An option button has the same index as the grid column it chooses, and those past the last
    // candidate are hidden.
    EXPECT_EQ(main.option("optSelect", 3).caption(), "Oskel-50");
    EXPECT_TRUE(main.option("optSelect", 3).visible());
    EXPECT_FALSE(main.option("optSelect", 4).visible());

    const Texts labels = {
        "Arrangement:", "CFM:",       "Temp Rise:", "Altitude:",   "BTUH Output:", "BTUH Input:", "Voltage:",
        "Fuel:",        "Insurance:", "Gas Press:", "Motor Type:", "Blwr Mtr:",    "Location:"};
    // Each value starts with a blank. The output is 4,000 CFM x 60 degrees x 1.08 = 259,200, and
    // the input is that divided by 0.8, which is 324,000.
    const Texts values = {" HHL",         " 4,000", " 60",      " 0 Ft",     " 259,200", " 324,000", " 460/3/60",
                          " Natural Gas", " FM",    " 14 w.c.", " ODP-HIGH", " 1 SP",    " Indoor"};
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(g.info().textMatrix(r, 0), labels[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_EQ(g.info().textMatrix(r, 1), values[static_cast<std::size_t>(r)]) << "row " << r;
    }
    EXPECT_EQ(g.p.form("frmIDEngineering").textBox("txtAltitude").text(), "0") << "an empty altitude becomes 0";
    EXPECT_EQ(g.info().colWidth(0), 1200);
    int rows = 0;
    for (int r = 0; r < g.info().rows(); ++r)
        rows += g.info().rowHeight(r);
    // Adds 15 for the top edge and 15 for the bottom one to the summed row heights.
    EXPECT_LE(rows + 2 * 15, g.info().height()) << "every row shows whole inside the grid's one-pixel border";
}

// The grid has ten columns at most: a standing candidate past slot 10 is never counted.
TEST(FillIDGrid, TenCandidatesAtMost) {
    IDGrid g;
    g.forward();
    for (int slot = 1; slot <= 12; ++slot) {
        // Copying the whole slot carries its status along, so all twelve slots stand as good
        // candidates.
        g.p.ModelData[slot] = g.p.ModelData[1];
        // A name of its own for each slot lets the last column show which slot it came from.
        g.p.ModelData[slot][ModelItem] = "Oskel-" + std::to_string(slot);
    }
    g.refill();
    EXPECT_EQ(g.p.GoodModelCount, 10);
    // Ten candidates and the label column.
    EXPECT_EQ(g.units().cols(), 11);
    EXPECT_EQ(g.units().textMatrix(0, 10), "Oskel-10");
    EXPECT_EQ(g.p.form("frmMain").option("optSelect", 10).caption(), "Oskel-10");
    EXPECT_TRUE(g.p.form("frmMain").option("optSelect", 10).visible());
}

TEST(FillIDGrid, SummaryOfTheOppositeHandAndOfOil) {
    IDGrid g;
    g.click("frmIDConfiguration", "chkOppHand");
    g.click("frmIDEngineering", "optGasOil");
    g.click("frmIDEngineering", "optLocateOut");
    // The higher rise is needed because this unit burns oil; see forward().
    g.forward("80");
    EXPECT_EQ(g.info().textMatrix(0, 1), " HHR");
    EXPECT_EQ(g.info().textMatrix(7, 1), " Oil");
    EXPECT_EQ(g.info().textMatrix(9, 1), " N/A");
    EXPECT_EQ(g.info().textMatrix(12, 1), " Outdoor");
    // Oil alone has a single manifold row, in the same place as for gas.
    EXPECT_EQ(g.rowOf("Manifold"), 15);
    EXPECT_EQ(g.rowOf("Press Reg"), -1) << "oil clears both regulator options";
}

TEST(FillIDGrid, HeadRowsTakeTheirPatternsAndTheRepPriceFields) {
    IDGrid g;
    g.forward("60", "1.0");
    // These values are written by hand after pricing, so the expected texts do not depend on the
    // price book.
    ModelSlot& first = g.p.ModelData[1];
    first[ISPItem] = 0.5;
    first[TSPItem] = 1.75;
    first[BHPItem] = 3.456;
    first[MotorHPItem] = 7.5;
    first[ListPriceItem] = 12345;
    // The consult-factory marker, put in the second slot so that a priced column and an unpriced
    // one are checked in the same grid.
    g.p.ModelData[2][ListPriceItem] = -9;
    g.p.SupplementalSP = 0.25;
    g.typeMain("txtMultiplier", "0.55");
    g.typeMain("txtQty", "2");
    g.typeMain("txtFreight", "1,500");
    g.refill();
    // ISP is 0.5 plus the supplemental 0.25, shown as ".75", and a whole ESP keeps its point as
    // "1.". The rep price is 12,345 x 0.55 = 6,789.75, shown as $6,790. The final price is two of
    // them plus 1,500 freight, 15,079.50, shown as $15,080.
    const Texts head = g.column(1);
    EXPECT_EQ(Texts(head.begin(), head.begin() + 10),
              (Texts{"Oskel-35", "1.", ".75", "1.75", g.p.ModelData[1][RPMItem].toText(), "3.46", "7.5", "$12,345",
                     "$6,790", "$15,080"}));
    // A unit the factory prices has no list, rep or final rep price to show.
    EXPECT_EQ(g.units().textMatrix(7, 2), "C/F");
    EXPECT_EQ(g.units().textMatrix(8, 2), "C/F");
    EXPECT_EQ(g.units().textMatrix(9, 2), "C/F");
}

// Above sea level both parts of the total pressure are corrected as the total is, so they add up to it.
TEST(FillIDGrid, ThePressuresAtAltitudeAddUpToTheTotal) {
    IDGrid g;
    g.eng("txtAltitude", "2000");
    g.type("frmSpecials", "txtAdd01", "Roof hood");
    // A supplemental item with a pressure of its own, so the correction is checked with that part
    // in the sum as well.
    g.type("frmSpecials", "txtAddSP01", ".25");
    g.forward("60", ".5");
    EXPECT_TRUE(g.messages().empty());
    // The factor must lie strictly between 0 and 1; at 1 there would be no correction to see.
    ASSERT_GT(g.p.AltitudeFactor, 0);
    ASSERT_LT(g.p.AltitudeFactor, 1);
    // Without a candidate the loop below would check nothing and still pass.
    ASSERT_GT(g.p.GoodModelCount, 0);
    EXPECT_EQ(g.info().textMatrix(3, 1), " 2000 Ft");
    for (int c = 1; c <= g.p.GoodModelCount; ++c) {
        const double esp = Val(g.units().textMatrix(1, c)), isp = Val(g.units().textMatrix(2, c));
        // The entered .5 must show as more than .5, which proves that the ESP shown is the
        // corrected one.
        EXPECT_GT(esp, .5);
        // The cells hold rounded values, so the sum may differ from the total by one hundredth;
        // the extra .001 absorbs floating-point error.
        EXPECT_NEAR(esp + isp, Val(g.units().textMatrix(3, c)), 0.011) << "column " << c;
    }
}

TEST(FillIDGrid, ValueRulesOfTheDetailRows) {
    IDGrid g;
    g.forward();
    // Chosen after Forward: the options open the rows under test, while the prices in them come
    // from the cases below.
    g.click("frmIDEngineering", "optLocateOut");
    g.click("frmIDAirflow", "optFiltPerm");
    g.click("frmIDHousing", "optRoofPitched");
    g.click("frmIDHousing", "optCurbByOthers");
    g.click("frmIDHousing", "optCoilHousing");
    struct Case {
        const char* label;
        // The index in the model slot that the row reads.
        int item;
        Variant value;
        // The "Adj. Drives" row depends on the motor as well as on its price, so each case sets
        // one.
        double motorHP;
        const char* text;
    };
    // The same value reads differently from row to row. Zero is "$" for a manifold, "Std" for a
    // filter, "N/A" for drives at 15 HP and blank for a curb by others. Drives at 10 HP are "Std"
    // even with a price of 450. The marker -9 gives "C/F" in the rows tried with it, except for
    // the paint, which stays "Std". The coil housing shows "Consult Fact" although its case puts
    // 640 in the curb's item.
    const Case cases[] = {
        {"Heat Exch", HeatExchangerItem, 12345.5, 1, "$12,346"},
        {"Heat Exch", HeatExchangerItem, 0, 1, "$"},
        {"Heat Exch", HeatExchangerItem, -9, 1, "C/F"},
        {"Manifold", ManifoldItem, -9, 1, "C/F"},
        {"Manifold", ManifoldItem, 0, 1, "$"},
        {"Adj. Drives", AdjustableDrivesItem, 450, 10, "Std"},
        {"Adj. Drives", AdjustableDrivesItem, 0, 15, "N/A"},
        {"Adj. Drives", AdjustableDrivesItem, 450, 15, "$450"},
        {"Adj. Drives", AdjustableDrivesItem, -9, 15, "C/F"},
        {"Weatherizing", WeatherizingItem, -9, 1, "C/F"},
        {"Weatherizing", WeatherizingItem, 0, 1, "$"},
        {"Filter", FilterSectionItem, -9, 1, "C/F"},
        {"Filter", FilterSectionItem, 0, 1, "Std"},
        {"Filter", FilterSectionItem, 1234, 1, "$1,234"},
        {"Pitched Roof", PitchedRoofItem, -9, 1, "C/F"},
        {"Pitched Roof", PitchedRoofItem, 0, 1, "$"},
        {"Paint", 51, -9, 1, "Std"},
        {"Paint", 51, Variant(), 1, "Std"},
        {"Paint", 51, 300, 1, "$300"},
        {"Curb By Others", CurbItem, 0, 1, ""},
        {"Curb By Others", CurbItem, Variant(), 1, ""},
        {"Curb By Others", CurbItem, 640, 1, "$640"},
        {"Coil Housing", CurbItem, 640, 1, "Consult Fact"},
    };
    // Values from earlier cases stay in the slot; each case overwrites the item it checks and the
    // motor, then reads its own row.
    for (const Case& c : cases) {
        g.p.ModelData[1][c.item] = c.value;
        g.p.ModelData[1][MotorHPItem] = c.motorHP;
        g.refill();
        const Texts cells = g.row(c.label);
        // One cell for each candidate. An absent row would give none, and the test stops here
        // before it reads cell 0.
        ASSERT_EQ(cells.size(), 3u) << c.label;
        EXPECT_EQ(cells[0], c.text) << c.label << " " << c.value.toText();
    }
}

TEST(FillIDGrid, ManifoldAndRegulatorRowsOfEachFuel) {
    struct Case {
        const char* fuel;
        const char* regulator;
        Texts rows; // from row 15 to "Motor"
    };
    // A fuel pair that includes oil splits the manifold into a gas row and an oil row. The
    // regulator row follows for the unit's own regulator and for one by others, but not when it is
    // declined.
    const Case cases[] = {
        {"optGasNat", "optInletHighRegNo", {"Manifold", "Motor"}},
        {"optGasLPOil", "optInletHighRegNo", {"Gas Manifold", "Oil Manifold", "Motor"}},
        {"optGasNatOil", "optInletHighReg", {"Gas Manifold", "Oil Manifold", "Press Reg", "Motor"}},
        {"optGasLP", "optInletHighReg", {"Manifold", "Press Reg", "Motor"}},
        {"optGasNat", "optInletHighRegOther", {"Manifold", "Press Reg", "Motor"}},
    };
    for (const Case& c : cases) {
        // A new program for each case, so that no fuel or regulator is left over from the one
        // before.
        IDGrid g;
        g.click("frmIDEngineering", c.fuel);
        g.click("frmIDEngineering", c.regulator);
        // The rise of 80 is for the cases that burn oil; the cases with gas alone take it too.
        g.forward("80");
        ASSERT_EQ(g.p.GoodModelCount, 3) << c.fuel;
        const Texts labels = g.column(0);
        // The slice runs up to and including "Motor", so an extra row between the manifold and the
        // motor would fail the test.
        EXPECT_EQ(Texts(labels.begin() + 15, labels.begin() + 15 + static_cast<long>(c.rows.size())), c.rows)
            << c.fuel << " " << c.regulator;
        // The regulator by others has no price; the unit's own has its price from the book.
        const Texts regulator = g.row("Press Reg");
        // Compared as a std::string, because the field is a plain character pointer and == on two
        // of those would compare addresses.
        if (c.regulator == std::string("optInletHighRegOther")) {
            EXPECT_EQ(regulator, (Texts{"By Others", "By Others", "By Others"}));
        } else if (!regulator.empty()) {
            EXPECT_EQ(regulator[0].front(), '$') << c.fuel;
            // A zero price shows as a lone "$", so more than one character means that a real price
            // was found.
            EXPECT_GT(regulator[0].size(), 1u) << c.fuel;
        }
    }
}

TEST(FillIDGrid, OptionRowsFollowOneAnotherInTheirOrder) {
    IDGrid g;
    g.forward();
    // The order of the curb's clicks matters: optUnitCurb comes before its height and its
    // shipping, which are closed until then and are set to their first choices by that click.
    for (const auto& [window, control] :
         std::vector<std::pair<std::string, std::string>>{{"frmIDEngineering", "optDisconnectMount"},
                                                          {"frmIDAirflow", "optFiltPleat"},
                                                          {"frmIDAirflow", "chkFilterExtraPleated"},
                                                          {"frmIDAirflow", "optMixingBoxLowLeak"},
                                                          {"frmIDControls", "optYesExhaustFan1A"},
                                                          {"frmIDControls", "optYesExhaustFan1B"},
                                                          {"frmIDControls", "optRP85mod"},
                                                          {"frmIDControls", "optYesMagnahelicInstalled"},
                                                          {"frmIDControls", "OptYesMagnahelicSL"},
                                                          {"frmIDControls", "OptYesReceptacleBO"},
                                                          {"frmIDControls", "OptYesReceptacleWU"},
                                                          {"frmIDHousing", "optUnitCurb"},
                                                          {"frmIDHousing", "optUnitCurb24"},
                                                          {"frmIDHousing", "optUnitCurbShpHed"},
                                                          {"frmIDHousing", "optLubeLines"}})
        g.click(window, control);
    // Four different prices, because the two gauges share a label, as do the two receptacles, and
    // the price alone tells their rows apart.
    ModelSlot& first = g.p.ModelData[1];
    first[MagnahelicInstalledItem] = 120;
    first[MagnahelicSLItem] = 95;
    first[ReceptacleBOItem] = 60;
    first[ReceptacleWUItem] = 85;
    g.refill();
    EXPECT_EQ(g.labelsAfterDrives(),
              (Texts{"Disconnect", "Filter", "Extra Filt", "Mixing Box", "Exh Fan", "8.5 Rem Panel", "Mag Gauge",
                     "Mag Gauge", "Service Recpt", "Service Recpt", "Curb", "Curb Shp Ahd", "Paint", "Lube Lines"}));
    // The label occurs twice and rowOf gives the first, so the second gauge is read from the row
    // below it.
    const int gauge = g.rowOf("Mag Gauge");
    EXPECT_EQ(g.units().textMatrix(gauge, 1), "$120") << "the installed gauge first";
    EXPECT_EQ(g.units().textMatrix(gauge + 1, 1), "$95");
    const int receptacle = g.rowOf("Service Recpt");
    EXPECT_EQ(g.units().textMatrix(receptacle, 1), "$60") << "power by others first";
    EXPECT_EQ(g.units().textMatrix(receptacle + 1, 1), "$85");
    g.click("frmIDControls", "optYesExhaustFan1A");
    g.refill();
    EXPECT_EQ(g.row("Exh Fan"), (Texts{"Std", "Std", "Std"})) << "the unit started by the exhaust";
}

TEST(FillIDGrid, SupplementalItemsWithADescriptionHaveARow) {
    IDGrid g;
    g.type("frmSpecials", "txtAdd03", "Spare belts");
    // Items are paired by the two digits at the end of the box names: txtAdd03 holds the
    // description and txtAddPr03 the price.
    g.type("frmSpecials", "txtAddPr03", "1500");
    g.type("frmSpecials", "txtAdd07", "Start-up visit");
    g.type("frmSpecials", "txtAddPr08", "900"); // no description: no item
    g.type("frmSpecials", "txtAdd09", " ");
    g.type("frmSpecials", "txtAddPr09", "250");
    g.forward();
    // The rows follow the numbers of the items, after the paint. Item 8 has a price but no
    // description, so it gets no row.
    EXPECT_EQ(g.labelsAfterDrives(), (Texts{"Paint", "Spare belts", "Start-up visit", " "}));
    // A supplemental price is the same for each candidate, so it repeats across the columns.
    EXPECT_EQ(g.row("Spare belts"), (Texts{"$1,500", "$1,500", "$1,500"}));
    // A description without a price keeps its row, with blank cells rather than "$".
    EXPECT_EQ(g.row("Start-up visit"), (Texts{"", "", ""}));
    EXPECT_EQ(g.row(" "), (Texts{"$250", "$250", "$250"})) << "a description of blanks is a description";
}

// A larger motor for one column re-prices the line and refills the grid: that column shows the motor with
// its price, every other column stays as it was, and the chosen column stays highlighted.
TEST(FillIDGrid, ALargerMotorRepricesItsColumnOnly) {
    IDGrid g;
    g.forward();
    Form& main = g.p.form("frmMain");
    // Choosing a column is what fills the list of larger motors for that candidate.
    g.t.click("frmMain", "optSelect", 2);
    ComboBox& list = main.combo("cboLargerHP");
    EXPECT_EQ(list.list(), (Texts{"1", "1.5", "2", "3", "5"})) << "Oskel-45 takes up to 5 HP";
    EXPECT_EQ(list.text(), "1");
    // Copies of the columns taken before the change, to compare with afterwards.
    const Texts first = g.column(1), second = g.column(2), third = g.column(3);

    const Texts motor = g.row("Motor"), listPrice = g.row("List Price (ea)");
    g.p.userAction([&] { list.userChoose("3"); });
    EXPECT_EQ(g.row("HP"), (Texts{"1", "3", "1"}));
    // Index 1 is grid column 2, the chosen one, since row() leaves the label out.
    EXPECT_NE(g.row("Motor")[1], motor[1]);
    EXPECT_NE(g.row("List Price (ea)")[1], listPrice[1]);
    // The whole column is compared, so a change to any row of a neighbour would be found.
    EXPECT_EQ(g.column(1), first);
    EXPECT_EQ(g.column(3), third);
    EXPECT_NE(g.column(2), second);
    EXPECT_EQ(g.p.SelectedSlot, 2);
    // Refilling the grid must not lose the selection, so the highlight is checked after the new
    // prices are in.
    EXPECT_EQ(g.units().col(), 2);
    EXPECT_EQ(g.units().colSel(), 2);
    EXPECT_EQ(g.units().rowSel(), g.units().rows() - 1) << "the whole column is highlighted";

    // Another column keeps its own motor; the first keeps the larger one it was given.
    g.t.click("frmMain", "optSelect", 3);
    // The list follows the chosen column, so it goes back to 1 HP here while column 2 keeps its 3
    // HP.
    EXPECT_EQ(list.text(), "1");
    EXPECT_EQ(g.row("HP"), (Texts{"1", "3", "1"}));
}

// The list offers only the motors the voltage takes: a single-phase standard ODP motor stops below 10 HP.
TEST(FillIDGrid, TheLargerMotorsTheVoltageTakes) {
    struct Case {
        const char* voltage;
        const char* motor;
        Texts entries;
    };
    // The four cases share a model, so the lists differ by supply and motor type alone. On 208 and
    // 230 volts, single phase, the standard ODP motor ends at 7.5, while the standard TEFC motor
    // on 208 volts goes on to 15.
    const Case cases[] = {
        {"optVol4603", "optMtrODPHigh", {"1", "3", "5", "7.5", "10", "15"}},
        {"optVol2081", "optMtrODPStd", {"1", "3", "5", "7.5"}},
        {"optVol2301", "optMtrODPStd", {"1", "3", "5", "7.5"}},
        {"optVol2081", "optMtrTEFCStd", {"1", "3", "5", "7.5", "10", "15"}},
    };
    for (const Case& c : cases) {
        IDGrid g;
        g.forward();
        g.click("frmIDEngineering", c.voltage);
        g.click("frmIDEngineering", c.motor);
        // The name is replaced in slot 1 to get a model with motors on both sides of the 10 HP
        // limit; Oskel-45 stops at 5 and could not show it.
        g.p.ModelData[1][ModelItem] = "Oskel-100";
        // Must come after the voltage, the motor type and the model name are in place, because
        // choosing the column builds the list from them.
        g.t.click("frmMain", "optSelect", 1);
        EXPECT_EQ(g.p.form("frmMain").combo("cboLargerHP").list(), c.entries) << c.voltage << " " << c.motor;
    }
}

} // namespace
} // namespace tolvern
