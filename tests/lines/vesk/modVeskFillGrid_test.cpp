// The Vesk Choice of Units screen: the summary of the conditions, the head rows with the items sold once
// per order, the detail rows with their conditions and cell kinds, the supplemental rows, ten columns at
// most, and the rep prices the price fields recompute.
#include "lines/vesk/modVeskFillGrid.h"

#include "lines/shared/GridReading.h"
#include "order/SupplementalItems.h"

#include "VeskSlotFixture.h"
#include "lines/vesk/VeskState.h"

#include <string>

namespace tolvern {
namespace {

using namespace vesk;
using test::Texts;

constexpr const char* Cfg = "frmVeskConfiguration";
constexpr const char* Eng = "frmVeskEngineering";
constexpr const char* Air = "frmVeskAirflow";
constexpr const char* Ctl = "frmVeskControls";
constexpr const char* Hsg = "frmVeskHousing";

constexpr int NetworkHardwareItem = 327, NetworkSoftwareItem = 329, SystemRemoteStationItem = 388;

struct VeskGrid : test::VeskSlots {
    VeskGrid() {
        set(Cfg, "optHor");
        set(Cfg, "optFanBurner");
        set(Eng, "optMUA");
        set(Eng, "optVol4603");
        set(Eng, "optFuelNat");
        set(Eng, "optGasTrainStd");
        set(Eng, "optInletWC");
        set(Eng, "optInletHighRegNo");
        set(Eng, "optLocateOut");
        type(Eng, "txtCFM", "12000");
        type(Eng, "txtTempRise", "70");
        type(Eng, "txtInletGas", "7");
        type("frmMain", "txtMultiplier", "0.5");
    }
    // A candidate as the pricing and the totals leave it.
    void priced(int slot, const char* model, std::initializer_list<std::pair<int, Variant>> items = {}) {
        candidate(slot, model,
                  {{EspOrBaseHPItem, 1.25},
                   {ISPItem, 0.6},
                   {TSPItem, 1.85},
                   {MotorHPItem, 7.5},
                   {BasePriceItem, 20000},
                   {12, 1200},
                   {345, 3450},
                   {42, 420},
                   {ListPriceItem, 25070}});
        candidate(slot, model, items);
    }
    void fill() {
        p.userAction([&] { FillVeskGrid(p); });
    }
    FlexGrid& units() { return p.form("frmMain").grid("grdXJSelect"); }
    FlexGrid& info() { return p.form("frmMain").grid("grdStaticInfo"); }
    Texts column(int c) { return test::GridColumn(units(), c); }
    Texts row(const std::string& label) { return test::GridRow(units(), label); }
    // The labels after "Base Unit", to the end of the grid.
    Texts details() {
        const Texts labels = column(0);
        return Texts(labels.begin() + 11, labels.end());
    }
};

TEST(FillVeskGrid, AFanAndBurnerUnitAtItsLoadOptions) {
    VeskGrid g;
    g.priced(1, "Vesk-54-NP1");
    g.priced(2, "Vesk-54-NP2", {{BasePriceItem, 21000}, {ListPriceItem, 26070}});
    g.fill();

    EXPECT_EQ(g.p.GoodModelCount, 2);
    EXPECT_EQ(g.units().cols(), 3);
    // The control package the screen starts with is chosen, and shows.
    EXPECT_EQ(g.column(0),
              (Texts{"Model", "ISP", "ESP", "TSP", "HP", "List Price(ea)", "Rep Price(ea)", "Final Rep Price", "",
                     "Details:", "Base Unit", "Burner", "Motor", "Gas Train", "VEQ II"}));
    EXPECT_EQ(g.column(1), (Texts{"Vesk-54-NP1", ".6", "1.25", "1.85", "7.5", "$25,070", "$12,535", "$12,535", "", "",
                                  "$20,000", "$3,450", "$1,200", "$420", "$"}));
    EXPECT_EQ(g.row("Base Unit"), (Texts{"$20,000", "$21,000"}));
    EXPECT_EQ(g.units().colWidth(0), 1400);
    EXPECT_EQ(g.units().colWidth(2), 1200);
    for (int r = 0; r < g.units().rows(); ++r)
        EXPECT_EQ(g.units().rowHeight(r), 270) << "row " << r;
    Form& main = g.p.form("frmMain");
    EXPECT_EQ(main.option("optSelect", 2).caption(), "Vesk-54-NP2");
    EXPECT_TRUE(main.option("optSelect", 2).visible());

    const Texts labels = {"R/A Option:", "CFM:",       "Temp Rise:", "Altitude:",   "BTUH:",     "Voltage:", "Fuel:",
                          "Gas Train:",  "Gas Press:", "",           "Motor Type:", "Blwr Mtr:", "Location:"};
    const std::string btuh = " " + g.p.form(Eng).label("lblBTUH").caption();
    const Texts values = {" MUA",  " 12,000", " 70", " 0 Ft",     btuh,         " 460/3/60", " Natural",
                          " ANSI", " 7 w.c.", "",    " ODP-PREM", " Single SP", " Outdoor"};
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(g.info().textMatrix(r, 0), labels[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_EQ(g.info().textMatrix(r, 1), values[static_cast<std::size_t>(r)]) << "row " << r;
    }
    EXPECT_EQ(g.p.form(Eng).textBox("txtAltitude").text(), "0");
}

// Another line's summary leaves nothing behind in a row the Vesk summary does not write.
TEST(FillVeskGrid, TheSummaryIsEmptiedFirst) {
    VeskGrid g;
    g.info().setTextMatrix(9, 0, "Insurance:");
    g.info().setTextMatrix(9, 1, " FM");
    g.p.form(Eng).option("optMUA").setValue(false);
    g.priced(1, "Vesk-54-NP1");
    g.fill();
    EXPECT_EQ(g.info().textMatrix(9, 0), "");
    EXPECT_EQ(g.info().textMatrix(9, 1), "");
    EXPECT_EQ(g.info().textMatrix(0, 0), "R/A Option:");
    EXPECT_EQ(g.info().textMatrix(0, 1), "");
}

TEST(FillVeskGrid, FanOnlyAndBurnerOnlyUnits) {
    VeskGrid fan;
    fan.set(Cfg, "optFanOnly");
    fan.priced(1, "Vesk-54");
    fan.fill();
    EXPECT_EQ(fan.details(), (Texts{"Motor", "VEQ II"}));
    for (int r : {2, 4, 6, 7, 8})
        EXPECT_EQ(fan.info().textMatrix(r, 1), " N/A") << "row " << r;
    EXPECT_EQ(fan.info().textMatrix(11, 1), " Single SP");

    VeskGrid burner;
    burner.set(Cfg, "optBurnerOnly");
    burner.priced(1, "Vesk-54-NP1");
    burner.fill();
    EXPECT_EQ(burner.details(), (Texts{"Burner", "Gas Train", "VEQ II"}));
    EXPECT_EQ(burner.info().textMatrix(11, 1), " N/A");
    EXPECT_EQ(burner.info().textMatrix(2, 1), " 70");
}

// Each cell kind at 0, at the marker and unwritten, in three columns: no cell prints the marker as an
// amount, as no charge or as no price.
TEST(FillVeskGrid, CellKindsAtZeroTheMarkerAndEmpty) {
    VeskGrid g;
    g.p.lineState<VeskState>().VeskHVDamperAdded = true;
    g.set(Air, "optFilter");
    g.check(Hsg, "chkPlatFilter");
    g.check(Hsg, "chkWiring");
    g.set(Hsg, "opt72Leg");
    g.set(Ctl, "optVEQII");
    g.check(Ctl, "chkHardware");
    g.set(Air, "optDisDampMtr");
    g.set(Hsg, "optCurbByOthers");
    const int items[] = {184, 12, 42, 57, 347, 368, 350, 327, 348};
    g.priced(1, "Vesk-54-NP1");
    g.priced(2, "Vesk-54-NP2");
    g.priced(3, "Vesk-60-NP1");
    for (int i : items) {
        g.p.ModelData[1][static_cast<std::size_t>(i)] = 0;
        g.p.ModelData[2][static_cast<std::size_t>(i)] = ConsultFactory;
        g.p.ModelData[3][static_cast<std::size_t>(i)] = Variant();
    }
    g.p.ModelData[2][368] = "-9";
    g.p.ModelData[2][351] = 2; // added legs at 72 inches: counted, not priced
    g.fill();
    struct Case {
        const char* label;
        Texts cells;
    };
    const Case cases[] = {
        {"HV Damper", {"NA", "C/F", "NA"}},
        {"Motor", {"$", "C/F", "$"}},
        {"Gas Train", {"N/C", "C/F", "N/C"}},
        {"Filter Sect", {"$", "C/F", "$"}},
        {"Plat Filter", {"C/F", "C/F", "C/F"}},
        {"Wiring", {"$", "C/F", "$"}},
        {"Legs", {"$", "C/F", "$"}},
        {"Addl Legs", {"CF", "C/F", "CF"}},
        {"Hardware", {"$", "C/F", "$"}},
        {"Disch Damper", {"C/F", "C/F", "C/F"}},
        {"Curb By Others", {"NC", "NC", "NC"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.row(c.label), c.cells) << c.label;
}

TEST(FillVeskGrid, OptionRowsFollowTheirChoicesInTableOrder) {
    VeskGrid g;
    // A mix box needs a return-air cabinet.
    g.set(Eng, "optAM");
    g.set(Eng, "optCanadian");
    g.set(Eng, "optSoftStart");
    g.check(Cfg, "chkExtFanMotor");
    g.set(Eng, "optInletHighRegOther");
    g.set(Air, "optMixboxPleat");
    g.type(Air, "txtExtraFilters", "2");
    g.set(Air, "optPlenumML");
    g.set(Air, "optDischPlate");
    g.check(Air, "chkReturnSleeve");
    g.set(Hsg, "optUnitCurb");
    g.set(Hsg, "optUnitCurbFull");
    g.set(Hsg, "optCoilSection");
    g.check(Hsg, "chkInsulOAFilter");
    g.check(Hsg, "chkPlatFilter");
    g.set(Hsg, "opt48Leg");
    g.set(Hsg, "optEpoxy");
    g.check(Hsg, "chkCooler");
    g.set(Ctl, "optSRC");
    g.check(Ctl, "chk120VDuplexBO");
    g.type(Ctl, "txtLight", "2");
    g.type(Ctl, "txtSmokeSL", "0");
    g.check(Ctl, "chkHeaterKit");
    g.priced(1, "Vesk-54-NP1");
    g.fill();
    EXPECT_EQ(g.details(),
              (Texts{"Burner",       "Canadian",   "Motor",         "Soft Start",   "Ext Fan Motor",  "Gas Train",
                     "Press Reg",    "Mix Box",    "Extra Filters", "Inlet Plenum", "Disch Plate",    "R/A Sleeve",
                     "Curb",         "Curb-Coil",  "Curb-Mixbox",   "Curb-Plenum",  "Curb-Fan Motor", "Insul Mix Box",
                     "Plat Mix Box", "Legs",       "Addl Legs",     "Legs Mix Box", "Legs Coil",      "Legs Plenum",
                     "Paint",        "Brg Cooler", "Coil Cab",      "Remote",       "120V Outlet",    "Light(s)",
                     "Htr Kit"}));
    EXPECT_EQ(g.row("Press Reg"), (Texts{"By Others"}));
}

// The insulation rows of the added section show that section's insulation, apart from the cabinet's.
TEST(FillVeskGrid, TheSectionInsulationRowsShowTheSectionsOwnPrice) {
    for (const auto& [section, label] :
         {std::pair{"optFilterPleat", "Insul Filt"}, {"optMixboxPleat", "Insul Mix Box"}}) {
        VeskGrid g;
        g.set(Eng, "optAM");
        g.set(Air, section);
        g.check(Hsg, "chkInsulBasic");
        g.check(Hsg, "chkInsulOAFilter");
        g.priced(1, "Vesk-54-NP1", {{47, 1900}, {361, 620}});
        g.fill();
        EXPECT_EQ(g.row("Insul Cab"), (Texts{"$1,900"})) << section;
        EXPECT_EQ(g.row(label), (Texts{"$620"})) << section;
    }
}

// The filter section's curb part shows where the coil cabinet's or the plenum's is priced beside it; a
// burner and blower curb shows no added section's part.
TEST(FillVeskGrid, CurbParts) {
    struct Case {
        const char* form;
        const char* section;
        const char* curb;
        Texts rows;
    };
    const Case cases[] = {
        {Hsg, "optCoilSection", "optUnitCurbFull", {"Curb", "Curb-Coil", "Curb-Filter", "Curb-Evap"}},
        {Air, "optPlenumML", "optUnitCurbFull", {"Curb", "Curb-Filter", "Curb-Plenum", "Curb-Evap"}},
        {Hsg, "optCoilCabNo", "optUnitCurbFull", {"Curb", "Curb-Evap"}},
        {Hsg, "optCoilSection", "optUnitCurbBB", {"Curb"}},
    };
    for (const Case& c : cases) {
        VeskGrid g;
        g.set(Air, "optFilterPoly");
        g.set(Hsg, "optEvap550");
        g.set(Hsg, "optUnitCurb");
        g.set(Hsg, c.curb);
        g.set(c.form, c.section);
        g.priced(1, "Vesk-54-NP1");
        g.fill();
        Texts curbRows;
        for (const std::string& label : g.details())
            if (label.starts_with("Curb")) curbRows.push_back(label);
        EXPECT_EQ(curbRows, c.rows) << c.section << " " << c.curb;
    }
}

// Described supplemental items close the grid, each price as typed in every column.
TEST(FillVeskGrid, SupplementalRowsCloseTheGrid) {
    VeskGrid g;
    g.p.form(Ctl).option("optVEQII").setValue(false);
    SetSupplementalItem(g.p, 3, {"Roof adapter", "1,250", "", ""});
    SetSupplementalItem(g.p, 4, {"", "900", "", ""});
    SetSupplementalItem(g.p, 7, {"Crate", "", "", ""});
    g.priced(1, "Vesk-54-NP1");
    g.priced(2, "Vesk-54-NP2");
    g.fill();
    EXPECT_EQ(g.details(), (Texts{"Burner", "Motor", "Gas Train", "Roof adapter", "Crate"}));
    EXPECT_EQ(g.row("Roof adapter"), (Texts{"$1,250", "$1,250"}));
    EXPECT_EQ(g.row("Crate"), (Texts{"", ""}));
    EXPECT_EQ(g.units().rows(), 16);
}

// Ten columns at most: candidates in slots 11 and 12 have neither a column nor a button.
TEST(FillVeskGrid, TwelveCandidatesShowTen) {
    VeskGrid g;
    const char* const models[] = {"Vesk-24-NP1", "Vesk-24-NP2", "Vesk-36-NP1", "Vesk-36-NP2",
                                  "Vesk-40-NP1", "Vesk-40-NP2", "Vesk-44-NP1", "Vesk-44-NP2",
                                  "Vesk-49-NP1", "Vesk-49-NP2", "Vesk-54-NP1", "Vesk-54-NP2"};
    for (int s = 1; s <= 12; ++s)
        g.priced(s, models[s - 1]);
    g.fill();
    EXPECT_EQ(g.p.GoodModelCount, 10);
    EXPECT_EQ(g.units().cols(), 11);
    EXPECT_EQ(g.units().textMatrix(0, 10), "Vesk-49-NP2");
    Form& main = g.p.form("frmMain");
    EXPECT_EQ(main.option("optSelect", 10).caption(), "Vesk-49-NP2");
    EXPECT_TRUE(main.option("optSelect", 10).visible());
}

// The items sold once per order count in each unit's list and rep price and once in the final rep price;
// one at the marker counts nothing, and a unit without a list price shows "C/F".
TEST(FillVeskGrid, PriceRowsAddTheOncePerOrderItemsOnce) {
    struct Case {
        Variant hardware, software, list;
        Texts prices;
    };
    const Case cases[] = {
        {1000, Variant(), 10000, {"$11,000", "$5,500", "$10,500"}},
        {ConsultFactory, 0, 10000, {"$10,000", "$5,000", "$10,000"}},
        {1000, 500, ConsultFactory, {"C/F", "C/F", "C/F"}},
    };
    for (const Case& c : cases) {
        VeskGrid g;
        g.type("frmMain", "txtQty", "2");
        g.priced(1, "Vesk-54-NP1",
                 {{ListPriceItem, c.list}, {NetworkHardwareItem, c.hardware}, {NetworkSoftwareItem, c.software}});
        g.fill();
        const Texts prices = {g.units().textMatrix(5, 1), g.units().textMatrix(6, 1), g.units().textMatrix(7, 1)};
        EXPECT_EQ(prices, c.prices) << c.hardware.toText() << " " << c.list.toText();
    }
}

// A price field the user changes rewrites the rep price rows with the once-per-order items once.
TEST(FillVeskGrid, PriceFieldsRecomputeTheRepPrices) {
    VeskGrid g;
    g.priced(1, "Vesk-54-NP1",
             {{ListPriceItem, 10000},
              {NetworkHardwareItem, 1000},
              {NetworkSoftwareItem, 500},
              {SystemRemoteStationItem, 0}});
    g.priced(2, "Vesk-60-NP1", {{ListPriceItem, 12000}});
    g.fill();
    test::PutIntoBox(g.p, g.p.form("frmMain").textBox("txtQty"), "2", true);
    EXPECT_EQ(g.row("Rep Price(ea)"), (Texts{"$5,750", "$6,000"}));
    EXPECT_EQ(g.row("Final Rep Price"), (Texts{"$10,750", "$12,000"}));
    test::PutIntoBox(g.p, g.p.form("frmMain").textBox("txtFreight"), "1,500", true);
    EXPECT_EQ(g.row("Final Rep Price"), (Texts{"$12,250", "$13,500"}));
    // The list price row is the fill's own.
    EXPECT_EQ(g.row("List Price(ea)"), (Texts{"$11,500", "$12,000"}));
}

} // namespace
} // namespace tolvern
