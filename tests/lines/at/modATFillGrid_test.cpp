// The air-turnover Choice of Units screen as the fill leaves it: the summary of the conditions without an
// altitude row, the candidates' columns and buttons, the head rows with the rep prices, the option rows with
// their conditions and value rules, and the supplemental rows, on the fixture book.
#include "order/SupplementalItems.h"

#include "lines/at/ATItems.h"
#include "lines/shared/GridReading.h"
#include "modATPricingFixture.h"

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace at;
using test::Texts;

class ATGrid : public test::ATPricingTest {
protected:
    ATGrid() {
        type("txtCFM", "4000");
        type("txtTempRise", "20");
        type("txtInletGas", "14");
        typeInto("frmMain", "txtMultiplier", "0.5");
    }
    FlexGrid& units() { return p.form("frmMain").grid("grdXJSelect"); }
    FlexGrid& info() { return p.form("frmMain").grid("grdStaticInfo"); }
    Texts column(int c) { return test::GridColumn(units(), c); }
    Texts row(const std::string& label) { return test::GridRow(units(), label); }
    // The labels of the rows after "Burner", to the end of the grid.
    Texts labelsAfterBurner() {
        const Texts labels = column(0);
        return Texts(labels.begin() + test::GridRowOf(units(), "Burner") + 1, labels.end());
    }
    Texts summary(int c) { return test::GridColumn(info(), c); }
    void setByCode(const char* button, bool value = true) {
        p.userAction([&] { p.form("frmAT").option(button).setValue(value); });
    }
    void refill() {
        p.userAction([&] { FillATGrid(p); });
    }
};

TEST_F(ATGrid, TheSummaryShowsTheConditionsWithoutAnAltitude) {
    p.setHeating({.InputBTUH = 1234567, .GasCFH = 1234.5});
    candidate(1, "Tarvo-136");
    type("txtCFM", "12000");
    click("optVol2081");
    click("optGasLPOil");
    click("optGasTrainIRI");
    click("optInletPSI");
    fill();
    EXPECT_EQ(summary(0), (Texts{"CFM:", "Temp Rise:", "BTUH Output:", "BTUH Input:", "Capacity:", "Voltage:", "Fuel:",
                                 "Insurance:", "Gas Press:", "Motor Type:", "Blwr Mtr:", "Brnr Type:", ""}));
    const std::string output = " " + p.form("frmAT").label("lblBTUH").caption();
    EXPECT_EQ(summary(1), (Texts{" 12,000", " 20", output, " 1,234,567", " 1,235", " 208/1/60", " Combo LP/Oil", " IRI",
                                 " 14 PSI", " ODP-STD", " 1 SP", " On/Off", ""}));
    for (int r = 0; r <= 10; ++r)
        EXPECT_EQ(info().rowHeight(r), 280) << "row " << r;

    // Oil has no gas pressure; the 3:1 turndown is written without its blank.
    click("optGasOil");
    fill();
    EXPECT_EQ(info().textMatrix(8, 1), "N/A");
    click("optGasNat");
    type("txtInletGas", "14");
    click("optBurnFull31");
    click("optVol2303");
    fill();
    EXPECT_EQ(info().textMatrix(11, 1), "Full Mod 3:1");
    click("optBurnFull81");
    fill();
    EXPECT_EQ(info().textMatrix(11, 1), " Full Mod 8:1");
    click("optBurnFull101");
    fill();
    EXPECT_EQ(info().textMatrix(11, 1), " Full Mod 10:1");
    EXPECT_EQ(info().textMatrix(9, 1), " ODP-HIGH");
    EXPECT_EQ(info().textMatrix(8, 1), " 14 PSI");

    // A group with no button set leaves its row as the last fill wrote it.
    setByCode("optVol2303", false);
    refill();
    EXPECT_EQ(info().textMatrix(5, 1), " 230/3/60");
}

// One candidate: the label column and its own; its button captioned and shown.
TEST_F(ATGrid, TheHeadRowsOfOneCandidate) {
    candidate(1, "Tarvo-136");
    fill();
    EXPECT_EQ(p.GoodModelCount, 1);
    EXPECT_EQ(units().cols(), 2);
    EXPECT_EQ(p.form("frmMain").option("optSelect", 1).caption(), "Tarvo-136");
    EXPECT_TRUE(p.form("frmMain").option("optSelect", 1).visible());
    const Texts labels = column(0);
    EXPECT_EQ(Texts(labels.begin(), labels.begin() + 11),
              (Texts{"Model", "Heat Type", "ISP", "TSP", "HP", "List Price (ea)", "Rep Price (ea)", "Final Rep Price",
                     "Details:", "Base Price", "Burner"}));
    const Texts cells = column(1);
    // The base unit, the motor add (113 for 1 HP), the manifold (3101, FM) and the burner (2001).
    EXPECT_EQ(Texts(cells.begin(), cells.begin() + 11),
              (Texts{"Tarvo-136", "45-1.0", "0", "0", "1", "$6,215", "$3,108", "$3,108", "", "$1,000", "$2,001"}));
    for (int r = 0; r < units().rows(); ++r)
        EXPECT_EQ(units().rowHeight(r), 270) << "row " << r;

    // The supplemental static pressure is both the internal and the total.
    p.SupplementalSP = 1.5;
    p.ModelData[1][TSPItem] = 1.5;
    refill();
    EXPECT_EQ(row("ISP"), Texts{"1.5"});
    EXPECT_EQ(row("TSP"), Texts{"1.5"});
}

// Quantity 2, multiplier 0.5, freight 1,200, no start-up and commission 300 on a list price of 10000.
TEST_F(ATGrid, TheRepPricesOfEveryColumn) {
    candidate(1, "Tarvo-136");
    candidate(2, "Tarvo-248", "100-5.0");
    typeInto("frmMain", "txtQty", "2");
    typeInto("frmMain", "txtFreight", "1,200");
    typeInto("frmMain", "txtGrossComm", "300");
    price();
    total();
    p.ModelData[1][ListPriceItem] = 10000;
    p.ModelData[2][ListPriceItem] = 0;
    refill();
    EXPECT_EQ(row("Rep Price (ea)"), (Texts{"$5,000", "$"}));
    EXPECT_EQ(row("Final Rep Price"), (Texts{"$11,500", "$1,500"}));
    // The rep price fields rewrite rows 6 and 7.
    typeInto("frmMain", "txtQty", "3");
    EXPECT_EQ(units().textMatrix(6, 1), "$5,000");
    EXPECT_EQ(units().textMatrix(7, 1), "$16,500");
}

// Twelve "GOOD" candidates show as ten columns and ten buttons; slots 11 and 12 appear nowhere.
TEST_F(ATGrid, TwelveCandidatesGiveTenColumns) {
    for (int s = 1; s <= 12; ++s)
        candidate(s, s > 10 ? "Tarvo-248" : "Tarvo-136", s > 10 ? "100-5.0" : "45-1.0");
    fill();
    EXPECT_EQ(p.GoodModelCount, 10);
    EXPECT_EQ(units().cols(), 11);
    EXPECT_TRUE(p.form("frmMain").option("optSelect", 10).visible());
    EXPECT_EQ(row("Model"), Texts(10, "Tarvo-136"));
}

struct Rows {
    const char* what;
    std::vector<const char*> clicks;
    Texts labels;
};

// The option rows after the burner, each with its condition, in their order.
TEST_F(ATGrid, AnOptionRowForEachChoiceInItsOrder) {
    const Rows cases[] = {
        {"as the screen starts", {}, {"Manifold", "Motor Add"}},
        {"combination fuel", {"optGasLPOil"}, {"Gas Manifold", "Oil Manifold", "Motor Add"}},
        {"oil", {"optGasOil"}, {"Manifold", "Motor Add"}},
        {"standard ODP at 208/1/60", {"optVol2081", "optMtrODPStd"}, {"Manifold", "Motor Add"}},
        {"TEFC at 208/1/60", {"optVol2081", "optMtrTEFCStd"}, {"Manifold", "Motor Add"}},
        {"regulator by others", {"optInletHighRegOther"}, {"Manifold", "Motor Add", "Press Reg"}},
        {"regulator", {"optinletHighReg"}, {"Manifold", "Motor Add", "Press Reg"}},
        {"exhaust fan starts unit", {"optYesExhaustFan1A"}, {"Manifold", "Motor Add", "Exh Fan"}},
        {"both receptacles",
         {"OptYesReceptacleBO", "OptYesReceptacleWU"},
         {"Manifold", "Motor Add", "Service Recpt", "Service Recpt"}},
        {"8.5 panel", {"optRP85RS"}, {"Manifold", "Motor Add", "8.5 Rem Panel"}},
        {"every option",
         {"optGasNatOil",        "optinletHighReg",  "optDisconnectMount", "optHeatSS",          "optSetbackSkip",
          "optYesExhaustFan1B",  "optRP81bo",        "optYesRoomTherm",    "optYesUnitToggle",   "optYesPostPurge",
          "optYesPrePurge",      "optYesAlarm",      "optYesUL",           "OptYesReceptacleBO", "OptYesReceptacleWU",
          "OptYesSmokeDetector", "OptYesCODetector", "optYesCO2",          "optFilterPoly3",     "optPadSpring"},
         {"Gas Manifold",  "Oil Manifold",  "Motor Add",      "Press Reg",     "Disconnect",
          "SS Secondary",  "Night Setback", "Exh Fan",        "8.1 Rem Panel", "Room Thermostat",
          "Toggle Switch", "PostPurge",     "PrePurge",       "Alarm",         "UL Listed Ctrl Pnl",
          "Service Recpt", "Service Recpt", "Smoke Detector", "CO Detector",   "CO2 Detector",
          "Filter",        "Ext Vib"}},
    };
    for (const Rows& c : cases) {
        test::TestProgram fresh;
        Program& q = fresh.p();
        fresh.usePriceBook((std::string(test::IDFixturePriceBook) + test::ATFixtureBook).c_str());
        q.ModelData[1][ModelItem] = "Tarvo-248";
        q.ModelData[1][HeatTypeItem] = "100-5.0";
        q.ModelData[1][StatusItem] = "GOOD";
        q.ModelData[1][MotorHPItem] = 5.0;
        for (const char* b : c.clicks)
            fresh.click("frmAT", b);
        q.userAction([&] {
            PriceATUnits(q);
            TotalATPrices(q);
            FillATGrid(q);
        });
        const FlexGrid& grid = q.form("frmMain").grid("grdXJSelect");
        const Texts labels = test::GridColumn(grid, 0);
        EXPECT_EQ(Texts(labels.begin() + 11, labels.end()), c.labels) << c.what;
    }
}

// The cells: an item through the money pattern, "Std" and "By Others" as fixed texts, a consult-factory
// item as "C/F" wherever it stands, the manifolds included.
TEST_F(ATGrid, TheCellsOfTheOptionRows) {
    candidate(1, "Tarvo-248", "100-5.0", 5.0);
    click("optGasNatOil");
    click("optInletHighRegOther");
    click("optYesExhaustFan1A");
    click("optDisconnectMount");
    click("optFilterPoly3");
    fill();
    EXPECT_EQ(row("Gas Manifold"), Texts{"$3,101"});
    EXPECT_EQ(row("Oil Manifold"), Texts{"$1,101"});
    EXPECT_EQ(row("Press Reg"), Texts{"By Others"});
    EXPECT_EQ(row("Exh Fan"), Texts{"Std"});
    EXPECT_EQ(row("Filter"), Texts{"$2,302"});
    EXPECT_EQ(row("HP"), Texts{"7.5"});

    p.ModelData[1][ManifoldItem] = ConsultFactory;
    p.ModelData[1][ComboOilManifoldItem] = ConsultFactory;
    p.ModelData[1][DisconnectItem] = ConsultFactory;
    p.ModelData[1][FilterSectionItem] = 0;
    refill();
    EXPECT_EQ(row("Gas Manifold"), Texts{"C/F"});
    EXPECT_EQ(row("Oil Manifold"), Texts{"C/F"});
    EXPECT_EQ(row("Disconnect"), Texts{"C/F"});
    EXPECT_EQ(row("Filter"), Texts{"$"});

    // Only a standard ODP motor on a three-phase supply has no motor add.
    setByCode("optVol4603");
    setByCode("optMtrODPStd");
    refill();
    EXPECT_EQ(row("Motor Add"), Texts{});

    // A unit without a base price has no list or rep prices.
    candidate(1, "Tarvo-236", "45-2.0");
    fill();
    EXPECT_EQ(row("Base Price"), Texts{"C/F"});
    EXPECT_EQ(row("List Price (ea)"), Texts{"C/F"});
    EXPECT_EQ(row("Rep Price (ea)"), Texts{"C/F"});
    EXPECT_EQ(row("Final Rep Price"), Texts{"C/F"});
}

// The extensions row shows only a counted quantity; the described supplemental items follow the last option
// row, in their order, and the last of them is the grid's last row.
TEST_F(ATGrid, ExtensionsAndSupplementalRows) {
    candidate(1, "Tarvo-136");
    candidate(2, "Tarvo-248", "100-5.0");
    for (const char* quantity : {"0", "abc", ""}) {
        type("txtFieldQty", quantity);
        fill();
        EXPECT_EQ(labelsAfterBurner(), (Texts{"Manifold", "Motor Add"})) << quantity;
    }
    type("txtFieldQty", "2");
    SetSupplementalItem(p, 3, {"Roof curb adapter", "1,250", "", ""});
    SetSupplementalItem(p, 5, {"", "900", "", ""});
    SetSupplementalItem(p, 7, {"Spare belts", "75", "", ""});
    fill();
    EXPECT_EQ(labelsAfterBurner(), (Texts{"Manifold", "Motor Add", "Extensions", "Roof curb adapter", "Spare belts"}));
    EXPECT_EQ(row("Extensions"), (Texts{"$501", "$2,000"}));
    EXPECT_EQ(row("Roof curb adapter"), (Texts{"$1,250", "$1,250"}));
    EXPECT_EQ(units().textMatrix(units().rows() - 1, 0), "Spare belts");
    EXPECT_EQ(value(1, ListPriceItem), 1000 + 113 + 3101 + 2001 + 501 + 1250 + 75);
}

} // namespace
} // namespace tolvern
