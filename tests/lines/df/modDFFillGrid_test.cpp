// The direct-fired Choice of Units screen after Forward: the summary of the conditions, the unit grid's
// head and detail rows with their value rules, the control, destination and supplemental rows, and a
// column chosen with the rep price fields worked.
#include "lines/df/modDFFillGrid.h"

#include "lines/df/DFEntries.h"
#include "lines/df/DFItems.h"
#include "lines/shared/GridReading.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace df;
using test::Texts;

// Used as a local object in plain TEST bodies, so each test builds its own program state and works
// it through the helpers below.
struct DFGrid : test::DFEntries {
    // The rep office of the shipped price book takes the list prices undivided, at a multiplier of .5.
    DFGrid() {
        // With a divisor of 1 and a multiplier of .5 the rep price is half the list price: $16,730
        // gives $8,365.
        p.CanMult = 1;
        typeMain("txtMultiplier", "0.5");
    }
    FlexGrid& units() { return p.form("frmMain").grid("grdXJSelect"); }
    FlexGrid& info() { return p.form("frmMain").grid("grdStaticInfo"); }
    // A unit of two candidates (Lumo-10 and Lumo-10B), taken Forward to Choice of Units.
    void forward(const std::string& cfm = "8000") {
        // The airflow decides which candidates come up: 8000 gives the two named above, while
        // 38000 gives Lumo-30 and Lumo-40.
        enter(cfm);
        choiceOfUnits();
    }
    // The grid filled again from ModelData as it stands, as a larger motor or a reopened file refills it.
    void refill() {
        // Tests that overwrite ModelData call this and not choiceOfUnits, so that the values they
        // planted are the ones the grid shows.
        p.userAction([&] { FillDFGrid(p); });
    }
    // Starts with the head row, so index 0 holds the model name and index 4 the list price.
    Texts column(int c) { return test::GridColumn(units(), c); }
    // Gives -1 when no row has the label, which the tests use to prove that a row is absent.
    int rowOf(const std::string& label) { return test::GridRowOf(units(), label); }
    // Leaves the label out: one text per candidate, the first being grid column 1.
    Texts row(const std::string& label) { return test::GridRow(units(), label); }
    void typeMain(const std::string& box, const std::string& text) { type("frmMain", box, text); }
    void controlsTab(int i) {
        p.userAction([&] { p.form("frmControls").tabStrip("tsControls").userSelectTab(i); });
    }
};

TEST(FillDFGrid, ADefaultUnitShowsItsConditionsAndEveryCandidate) {
    DFGrid g;
    g.forward();
    EXPECT_EQ(g.p.GoodModelCount, 2);
    // Fixes the order of a plain unit's rows. An option row inserted further up moves the later
    // ones down, as the option-row test shows.
    EXPECT_EQ(g.column(0), (Texts{"Model", "ISP", "TSP", "HP", "List Price(ea)", "Rep Price(ea)", "Final Rep Price", "",
                                  "Details:", "Base Unit", "Arrangement", "Gas Train", "Motor Add", "Unpainted Galv",
                                  "Remote", "US Dest"}));
    // The pressures keep their decimal point even when whole ("1."), while the horsepower does not
    // ("5"). The "Remote" cell is a bare "$" where its neighbours read "N/C", because the rows
    // follow different value rules.
    EXPECT_EQ(g.column(1), (Texts{"Lumo-10", "1.", "1.", "5", "$16,730", "$8,365", "$8,365", "", "", "$16,730", "N/C",
                                  "N/C", "N/C", "N/C", "$", "N/C"}));
    EXPECT_EQ(g.units().textMatrix(0, 2), "Lumo-10B");
    // One label column and two candidates.
    EXPECT_EQ(g.units().cols(), 3);
    EXPECT_EQ(g.units().colWidth(0), 1400);
    EXPECT_EQ(g.units().colWidth(1), 1200);
    EXPECT_EQ(g.units().colWidth(2), 1200);
    for (int r = 0; r < g.units().rows(); ++r)
        EXPECT_EQ(g.units().rowHeight(r), 270) << "row " << r;

    Form& main = g.p.form("frmMain");
    // The indexes of optSelect start at 1 and match the grid columns. Buttons beyond the number of
    // candidates stay hidden, so number 3 does not show here.
    EXPECT_EQ(main.option("optSelect", 1).caption(), "Lumo-10");
    EXPECT_EQ(main.option("optSelect", 2).caption(), "Lumo-10B");
    EXPECT_TRUE(main.option("optSelect", 2).visible());
    EXPECT_FALSE(main.option("optSelect", 3).visible());

    const Texts labels = {"R/A Option:", "CFM:",       "Temp Rise:", "Altitude:",   "BTUH:",     "Voltage:", "Fuel:",
                          "Gas Train:",  "Gas Press:", "",           "Motor Type:", "Blwr Mtr:", "Location:"};
    // Values carry a blank in front that the comparison requires; row 9 is a spacer, empty in both
    // columns.
    const Texts values = {" MUA",  " 8,000",   " 50", " 0 Ft",     " 432,000",   " 460/3/60", " Natural",
                          " ANSI", " 14 w.c.", "",    " ODP-PREM", " Single SP", " Indoor"};
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(g.info().textMatrix(r, 0), labels[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_EQ(g.info().textMatrix(r, 1), values[static_cast<std::size_t>(r)]) << "row " << r;
    }
    EXPECT_EQ(g.p.form("frmDFEngineering").textBox("txtAltitude").text(), "0") << "an empty altitude becomes 0";
    EXPECT_EQ(g.info().colWidth(0), 1200);
    EXPECT_EQ(g.info().colWidth(1), 1000);
    int rows = 0;
    // The row heights are added up, and 15 units for each of the top and bottom borders come on
    // top, so a taller or an added row fails here before it is cut off on screen.
    for (int r = 0; r < g.info().rows(); ++r)
        rows += g.info().rowHeight(r);
    EXPECT_LE(rows + 2 * 15, g.info().height()) << "every row shows whole inside the grid's one-pixel border";
}

TEST(FillDFGrid, ValueRules) {
    struct Case {
        // An empty Variant stands for an item that was never filled; under the rules tried with
        // it, it shows the same text as 0.
        Variant item;
        ValueRule rule;
        const char* text;
    };
    using R = ValueRule;
    // The rules differ mainly in what 0 becomes: "$", "N/C", "C/F" or "N/A". A -9 reads "C/F"
    // under each rule it is tried with, ZeroOrNineNC included. Amounts are rounded to whole
    // dollars with halves going up, so 1234.5 gives "$1,235".
    const Case cases[] = {
        {1234.5, R::Plain, "$1,235"},
        {0, R::Plain, "$"},
        {-9, R::Plain, "C/F"},
        {Variant(), R::Plain, "$"},
        {0, R::ZeroNC, "N/C"},
        {Variant(), R::ZeroNC, "N/C"},
        {-9, R::ZeroNC, "C/F"},
        {0, R::ZeroNCNineCF, "N/C"},
        {-9, R::ZeroNCNineCF, "C/F"},
        {0, R::ZeroOrNineNC, "N/C"},
        {-9, R::ZeroOrNineNC, "C/F"},
        {450, R::ZeroOrNineNC, "$450"},
        {0, R::ZeroCF, "C/F"},
        {1400, R::ZeroCF, "$1,400"},
        {0, R::ZeroNA, "N/A"},
        {-9, R::ZeroNA, "C/F"},
        {Variant(7), R::Fixed, "By Others"},
    };
    // "By Others" is passed with every case, so a rule other than Fixed that wrongly used the
    // fixed text would be caught.
    for (const Case& c : cases)
        EXPECT_EQ(CellText(c.item, c.rule, "By Others"), c.text)
            << c.item.toText() << " rule " << static_cast<int>(c.rule);
}

TEST(FillDFGrid, HeadRowsTakeTheirPatterns) {
    DFGrid g;
    g.forward();
    // A reference, so the writes below land in ModelData itself. It is taken after forward, which
    // fills the slots.
    ModelSlot& first = g.p.ModelData[1];
    first[ISPItem] = 0.5;
    first[TSPItem] = 2;
    first[MotorHPItem] = 7.5;
    first[MotorAddItem] = 0;
    g.p.ModelData[2][MotorAddItem] = -9;
    g.p.ModelData[2][ListPriceItem] = -9;
    g.p.ModelData[2][BasePriceItem] = -9;
    // Added to the internal pressure when it is shown: 0.5 + 0.25 gives ".75", without a leading
    // zero. The total pressure of 2 stays "2.", so the supplement is not added there.
    g.p.SupplementalSP = 0.25;
    g.refill();
    EXPECT_EQ(g.column(1)[1], ".75");
    EXPECT_EQ(g.column(1)[2], "2.");
    EXPECT_EQ(g.column(1)[3], "7.5");
    EXPECT_EQ(g.row("Motor Add"), (Texts{"N/C", "C/F"}));
    // A unit without its own price has no list, rep or final rep price to show.
    EXPECT_EQ(g.column(2)[4], "C/F");
    EXPECT_EQ(g.column(2)[5], "C/F");
    EXPECT_EQ(g.column(2)[6], "C/F");
    // The -9 was planted in the second slot alone, so the first candidate keeps its price.
    EXPECT_EQ(g.row("Base Unit"), (Texts{"$16,730", "C/F"}));
}

TEST(FillDFGrid, OptionRowsFollowOneAnotherInTheirOrder) {
    DFGrid g;
    // Each chosen option inserts a row. VAV takes row 10, where Arrangement stands on a plain
    // unit, and Press Reg takes 13, so Motor Add ends two rows lower, at 14 instead of 12.
    g.click("frmDFEngineering", "optVAV");
    g.click("frmDFEngineering", "optInletHighReg");
    g.forward();
    for (const auto& [label, row] : std::vector<std::pair<std::string, int>>{
             {"VAV", 10}, {"Arrangement", 11}, {"Gas Train", 12}, {"Press Reg", 13}, {"Motor Add", 14}})
        EXPECT_EQ(g.rowOf(label), row) << label;
    // Checks only that the regulator is not left to others; the amount itself is not pinned here.
    EXPECT_NE(g.row("Press Reg"), (Texts{"By Others", "By Others"}));

    g.click("frmDFEngineering", "optInletHighRegOther");
    g.click("frmDFEngineering", "optWhitePaint");
    // Going to Choice of Units again must replace the old rows: the paint row changes its label
    // instead of appearing a second time.
    g.choiceOfUnits();
    EXPECT_EQ(g.row("Press Reg"), (Texts{"By Others", "By Others"}));
    EXPECT_EQ(g.rowOf("Unpainted Galv"), -1);
    EXPECT_NE(g.rowOf("White Paint"), -1);
}

TEST(FillDFGrid, TheBMSPackageOfTheLargestModelsIsConsultFactory) {
    DFGrid g;
    g.click("frmControls", "optBMSReady");
    g.forward("38000");
    EXPECT_EQ(g.units().textMatrix(0, 1), "Lumo-30");
    EXPECT_EQ(g.units().textMatrix(0, 2), "Lumo-40");
    const Texts bms = g.row("BMS Ready");
    // Guards the indexing of bms below.
    ASSERT_EQ(bms.size(), 2u);
    // Looks at the first character only, so the test survives a price change while still telling a
    // price from "C/F".
    EXPECT_EQ(bms[0].front(), '$');
    EXPECT_EQ(bms[1], "C/F");
    EXPECT_EQ(g.rowOf("Remote"), -1) << "one remote row only";
}

TEST(FillDFGrid, ControlOptionsAndTheDestination) {
    DFGrid g;
    g.controlsTab(3);
    g.click("frmControls", "chkPotentCE");
    g.type("frmControls", "txtAuxiliaryRelay", "2");
    g.click("frmDFEngineering", "optCanada");
    g.forward();
    // Were the row missing, rowOf would give -1 and the next check would read row 0, "Model", and
    // fail.
    const int potentiometer = g.rowOf("Potentiometer");
    EXPECT_EQ(g.units().textMatrix(potentiometer + 1, 0), "Canada Dest") << "the destination comes last";
    EXPECT_LT(g.rowOf("Aux Relay(s)"), potentiometer);
    EXPECT_EQ(g.row("Canada Dest"), (Texts{"N/C", "N/C"})) << "an MUA unit has no Canada price";
    // No row follows the destination when there are no supplemental items.
    EXPECT_EQ(g.units().rows(), g.rowOf("Canada Dest") + 1);

    g.type("frmControls", "txtAuxiliaryRelay", "0");
    g.click("frmDFEngineering", "optUS");
    g.choiceOfUnits();
    EXPECT_EQ(g.rowOf("Aux Relay(s)"), -1) << "a count of none";
    EXPECT_NE(g.rowOf("US Dest"), -1);
}

// A filter section or discharge damper the price book has no price for is consult-factory, as the worksheet
// prints it and the list price leaves it out: never "Std".
TEST(FillDFGrid, AFilterOrDischargeDamperWithoutAPriceIsConsultFactory) {
    DFGrid g;
    g.click("frmAirflow", "optFiltDisposable");
    g.click("frmAirflow", "optDisDampMtr");
    g.forward();
    for (const char* label : {"Filter", "Disch Damper"}) {
        // First proves that both rows exist and carry a price, so the "C/F" further down can come
        // only from the planted -9.
        const Texts priced = g.row(label);
        ASSERT_EQ(priced.size(), 2u) << label;
        EXPECT_EQ(priced[0].front(), '$') << label;
    }
    // The braces build a list that copies its elements. std::ref makes those copies references, so
    // the loop changes ModelData and not duplicates.
    for (ModelSlot& slot : {std::ref(g.p.ModelData[1]), std::ref(g.p.ModelData[2])}) {
        slot[FilterSectionItem] = -9;
        slot[DischargeDamperItem] = -9;
    }
    g.refill();
    EXPECT_EQ(g.row("Filter"), (Texts{"C/F", "C/F"}));
    EXPECT_EQ(g.row("Disch Damper"), (Texts{"C/F", "C/F"}));
}

TEST(FillDFGrid, SupplementalItemsWithADescriptionHaveARow) {
    DFGrid g;
    // Description and price boxes pair up by their number: txtAdd02 goes with txtAddPr02.
    g.type("frmSpecials", "txtAdd02", "Spare belts");
    g.type("frmSpecials", "txtAddPr02", "1500");
    g.type("frmSpecials", "txtAdd05", "Start-up visit");
    g.type("frmSpecials", "txtAddPr07", "900"); // no description: no item
    g.type("frmSpecials", "txtAdd09", " ");
    g.type("frmSpecials", "txtAddPr09", "250");
    g.forward();
    const int dest = g.rowOf("US Dest");
    // Three items count (02, 05 and 09), so the rows are the destination's index plus one, plus
    // three. Item 07 has a price alone and adds none.
    EXPECT_EQ(g.units().rows(), dest + 4);
    EXPECT_EQ(g.units().textMatrix(dest + 1, 0), "Spare belts");
    EXPECT_EQ(g.row("Spare belts"), (Texts{"$1,500", "$1,500"}));
    // An item without a price leaves its cells empty, unlike the bare "$" of the Plain rule.
    EXPECT_EQ(g.row("Start-up visit"), (Texts{"", ""}));
    EXPECT_EQ(g.row(" "), (Texts{"$250", "$250"})) << "a description of blanks is a description";
}

TEST(FillDFGrid, AChosenColumnAndTheRepPriceFields) {
    DFGrid g;
    g.forward();
    g.t.click("frmMain", "optSelect", 2);
    EXPECT_EQ(g.p.SelectedSlot, 2);
    // Kept across the refill and the second Forward, so the test relies on the grid being the same
    // object, refilled in place.
    FlexGrid& units = g.units();
    EXPECT_EQ(units.row(), 0);
    EXPECT_EQ(units.col(), 2);
    EXPECT_EQ(units.colSel(), 2);
    EXPECT_EQ(units.rowSel(), units.rows() - 1) << "the whole column is highlighted";

    // Quantity multiplies the unit price, whereas freight, startup and commission are added once.
    // For the second column that is 2 x 9,065 + 1,850 = 19,980.
    g.typeMain("txtQty", "2");
    g.typeMain("txtFreight", "1,500");
    g.typeMain("txtStartup", "250");
    g.typeMain("txtGrossComm", "100");
    // 2 x (0.5 x 16,730) + 1,500 + 250 + 100
    EXPECT_EQ(g.row("Rep Price(ea)"), (Texts{"$8,365", "$9,065"}));
    EXPECT_EQ(g.row("Final Rep Price"), (Texts{"$18,580", "$19,980"}));
    g.refill();
    EXPECT_EQ(g.row("Final Rep Price"), (Texts{"$18,580", "$19,980"})) << "the fill reads the fields as they stand";

    // An empty multiplier counts as 0: the unit price shows as a bare "$", and only the additions
    // 1,500 + 250 + 100 = 1,850 remain.
    g.typeMain("txtMultiplier", "");
    EXPECT_EQ(g.row("Rep Price(ea)"), (Texts{"$", "$"}));
    EXPECT_EQ(g.row("Final Rep Price"), (Texts{"$1,850", "$1,850"}));

    // Forward again: the new grid has no column chosen, so none shows highlighted.
    g.p.ScreenNo = 6;
    g.choiceOfUnits();
    EXPECT_EQ(g.p.form("frmMain").option("optSelect", 2).value(), false);
    // The selection has shrunk to a single cell, its far corner equal to its start.
    EXPECT_EQ(units.rowSel(), units.row());
    EXPECT_EQ(units.colSel(), units.col());
}

} // namespace
} // namespace tolvern
