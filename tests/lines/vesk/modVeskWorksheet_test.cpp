// The Vesk worksheet as PRINT WKSHEET writes it, read back from the PDF: page 1's key performance and
// costing blocks, the item list with its rows, breaks and continuation pages, the controls section and
// the notes page.
#include "lines/vesk/modVeskWorksheet.h"

#include "documents/ItemList.h"
#include "lines/vesk/VeskDocumentTest.h"
#include "order/SupplementalItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace vesk;
using Strings = std::vector<std::string>;
using test::Word;

class VeskWorksheet : public test::VeskDocumentTest {
protected:
    // The values row under the labels row that starts with `labels` on page 1.
    static std::string ValuesBelow(const Strings& page, const std::string& labels) {
        const int at = LineStarting(page, labels);
        return at < 0 || static_cast<std::size_t>(at) + 1 >= page.size() ? "(no " + labels + ")"
                                                                         : page[static_cast<std::size_t>(at) + 1];
    }
    // Every option of the Airflow and Housing screens that the screens take together on a horizontal
    // fan-and-burner unit of the make-up air configuration, with the items the pricing writes for them.
    void chooseMostOptions() {
        choose("frmVeskAirflow", {"optFilterPoly", "optHoodPaintAlum", "chkDischargeSleeve", "chkReturnSleeve",
                                  "optDamperLL", "optDisDampMtr", "opt3HeadMod"});
        type("frmVeskAirflow", "txtExtraFilters", "2");
        choose("frmVeskHousing",
               {"optUnitCurb",   "optUnitCurbFull",  "optUnitCurbShpHed", "optCoilSection", "optEvap550",
                "chkInsulBasic", "chkInsulOAFilter", "optVibePlatform",   "chkPlatBasic",   "chkPlatFilter",
                "optCageLadder", "opt48Leg",         "optEpoxy",          "chkSheaves",     "chkConeGuard",
                "chkCone",       "chkBeltGuards",    "chkCooler",         "chkWheelII",     "chkWiring"});
        type("frmVeskHousing", "txtLadderwCage", "30");
        choose("frmVeskEngineering",
               {"chkPowerMonitor", "optGasTrainFM", "optVFD", "optCM248", "optInletHighRegOther"});
        choose("frmVeskConfiguration", {"chkExtFanMotor", "chkTOA", "optRHControls"});
        items({{389, "12"}, {349, 8},   {351, 2},    {353, 4},    {383, 60},  {352, 400},  {184, 350}, {42, -9},
               {368, "-9"}, {347, 0},   {57, 2100},  {154, 310},  {17, 180},  {56, 950},   {155, 120}, {284, 300},
               {376, 40},   {285, 310}, {377, 45},   {54, 700},   {157, 35},  {175, 1600}, {278, 90},  {44, 1800},
               {159, 250},  {392, 500}, {393, 450},  {396, 70},   {391, 650}, {395, 80},   {390, 300}, {47, 1100},
               {361, 400},  {48, 900},  {46, 2500},  {160, 300},  {380, 150}, {363, 1900}, {348, 640}, {381, 96},
               {350, 180},  {382, 30},  {360, 9000}, {379, 700},  {51, 1400}, {287, 210},  {290, 95},  {288, 160},
               {292, 120},  {291, 380}, {289, 450},  {367, 3100}, {369, 275}, {344, 2400}, {346, 350}, {372, 1250}});
        t.takeMessages();
    }
};

// Page 1 for each section choice: a fan-only unit has no burner values, a burner-only unit no motor.
TEST_F(VeskWorksheet, KeyPerformanceFollowsTheUnitsSections) {
    const struct {
        const char* sections;
        const char* core;
        const char* motor;
        const char* heat;
    } cases[] = {
        {"optFanBurner", "Vesk Vesk-24 Hor/End Indoor 680,400", "7.5 ODP-STD Single Speed NP1 460/3/60",
         "Natural 7 W.C. ANSI Compliant 3V4 inch"},
        {"optFanOnly", "Vesk Vesk-24 Hor/End Indoor N/A", "7.5 ODP-STD Single Speed N/A 460/3/60", "N/A N/A N/A N/A"},
        {"optBurnerOnly", "Vesk Vesk-24 Hor/End Indoor 680,400", "N/A ODP-STD N/A NP1 460/3/60",
         "Natural 7 W.C. ANSI Compliant 3V4 inch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        choose("frmVeskConfiguration", {c.sections});
        t.takeMessages();
        const Strings page = Page(printWorksheet(), 1);
        EXPECT_EQ(ValuesBelow(page, "Performance Specs:"), "9,000 70 500 .75 .5 1.25 100% OA (MUA)");
        EXPECT_EQ(ValuesBelow(page, "Core Unit:"), c.core);
        EXPECT_EQ(ValuesBelow(page, "Motor:"), c.motor);
        EXPECT_EQ(ValuesBelow(page, "Heat Source:"), c.heat);
        EXPECT_TRUE(Has(page, "Operating Weight: 2315 lbs"));
    }
}

// Empty boxes and unset groups: "N/A" for the temperature rise, "0" for the altitude (left in its box),
// nothing for the voltage and the fuel; the NP2 variant's gas train is item 375.
TEST_F(VeskWorksheet, EmptyChoicesPrintAsTheyStand) {
    type("frmVeskEngineering", "txtTempRise", "");
    type("frmVeskEngineering", "txtAltitude", "");
    items({{ModelItem, "Vesk-36-NP2"}});
    for (const char* button : {"optVol4603", "optFuelNat"})
        form("frmVeskEngineering").option(button).setValue(false);
    const Strings page = Page(printWorksheet(), 1);
    EXPECT_EQ(ValuesBelow(page, "Performance Specs:"), "9,000 N/A 0 .75 .5 1.25 100% OA (MUA)");
    EXPECT_EQ(ValuesBelow(page, "Motor:"), "7.5 ODP-STD Single Speed NP2");
    EXPECT_EQ(ValuesBelow(page, "Heat Source:"), "7 W.C. ANSI Compliant 2 inch");
    EXPECT_EQ(form("frmVeskEngineering").textBox("txtAltitude").text(), "0");
}

// The network hardware, software and system remote station are bought once per order: in every amount
// they count once, at the multiplier, never times the quantity; empty boxes print a lone "$".
TEST_F(VeskWorksheet, CostingDataCountsTheOncePerOrderItemsOnce) {
    items({{ListPriceItem, 10000}, {327, 1000}, {329, 500}, {388, 0}});
    type("frmMain", "txtMultiplier", "0.5");
    type("frmMain", "txtQty", "2");
    const Strings page = Page(printWorksheet(), 1);
    const int at = LineStarting(page, "List Price Each:");
    ASSERT_GE(at, 0);
    const Strings costing(page.begin() + at, page.begin() + at + 9);
    EXPECT_EQ(costing, (Strings{"List Price Each: $11,500", "Multiplier: 0.5", "Rep Cost: $5,750",
                                "Quantity of Units: 2", "Total Rep Cost: $10,750", "Gross Commission: $",
                                "Estimated Freight: $", "Start Up: $", "Invoice Price: $10,750"}));
}

// Every row of the item list in its order, with its weight and price: two columns on page 2, a row of two
// or three lines kept whole in its column, the rest on page 3; the consult-factory marker prints "C/F"
// (the FM gas train's and the wiring's -9 too), the filter section's platform at 0 "C/F", the external fan
// motor without a weight of its own.
TEST_F(VeskWorksheet, EveryChosenOptionHasItsRow) {
    chooseMostOptions();
    const std::vector<Word> words = printWorksheet();
    EXPECT_EQ(ItemRows(words, 2),
              (Strings{"Base Unit-Fan and Brnr Sections 2100 $8,000 Curb - Coil Section $500",
                       "High Velocity Damper $350 Curb - Filter Section 70 $450",
                       "Ext Fan Motor w/Belt Guard $1,250 Curb - Evap Section 80 $650",
                       "Burner 75 $1,500 Curb - Exhaust Fan Motor Section $300",
                       "7.5 HP Motor (includes drive loss) 140 $900 Insulation Basic Cabinet $1,100",
                       "Variable Frequency Drive $2,400 12 Insulation Filter Section $400",
                       "Right Hand Controls Platform Mtd Vib Iso $900",
                       "Top Outside Air Service Platform Basic Cabinet 300 $2,500",
                       "CM-248-Mass Code $350 Serv Plat Filter Section 150 C/F",
                       "High Gas Pressure Regulator Ladder w/Cage (30 FT) $1,900",
                       "By Others Legs 48\" High (Qty 8) 96 $640",
                       "12 OA Filter Section 310 $2,100 Addl Legs 84\" High (Qty 2) 30 $180",
                       "with Poly Filters Legs for Mix Box Section (Qty 4) 60 $400",
                       "Extra Set(s) Filters (Qty 2) $180 Evap Cooling Max airflow 550 fpm 700 $9,000",
                       "12 Painted Hood 120 $950 (ECM12)",
                       "with Aluminum Filters (Includes leaving transition)",
                       "Discharge Air Sleeves 40 $300 Epoxy Paint (special color) $1,400",
                       "Return Air Sleeves 45 $310 Variable Pitch Sheaves $210",
                       "Low Leak Inlet Damper 35 $700 Fan Inlet Cone Guard $95",
                       "Motorized Discharge Damper C/F Aluminum Cone $160",
                       "Three Way Head 90 $1,600 OSHA Standard Belt Guards $120",
                       "- with Modulating Hor Blades Bearing Cooler $380",
                       "Curb 250 $1,800 Class II Wheel $450",
                       "- Full Perimeter NFPA79-1994 Wiring C/F",
                       "- Curb Ship Ahead $ Coil Section (Coil not incl) $3,100",
                       "(Incl entering/leaving transition)"}));
    EXPECT_EQ(ItemRows(words, 3),
              (Strings{"Three Phase Power Monitor $275", "FM Gas Train C/F", "Controls:", "VEQ II (DDC) $", "Other:"}));
    const Strings page3 = Page(words, 3);
    EXPECT_TRUE(page3.at(0).ends_with("Page 3")) << page3.at(0);
    EXPECT_TRUE(Page(words, 4).at(0).ends_with("Page 4"));
    EXPECT_EQ(Page(words, 4).at(2), "Important Notes:");
}

// Without an evaporative section the added sections carry the base model's name; the louver is listed
// without a weight; 60-inch legs have their added legs priced.
TEST_F(VeskWorksheet, SectionsOfThePlainUnitLouverAnd60InchLegs) {
    choose("frmVeskEngineering", {"optFR"});
    choose("frmVeskAirflow", {"optFilterPoly", "optLouver"});
    choose("frmVeskHousing", {"opt60Leg"});
    items({{57, 2100},
           {154, 310},
           {56, 950},
           {155, 120},
           {349, 4},
           {351, 2},
           {348, 640},
           {381, 96},
           {350, 180},
           {382, 30}});
    const Strings rows = ItemRows(printWorksheet(), 2);
    for (const char* row : {"Vesk-24 OA Filter Section 310 $2,100", "OA Louver $950", "Legs 60\" High (Qty 4) 96 $640",
                            "Addl Legs 96\" High (Qty 2) 30 $180"})
        EXPECT_TRUE(Has(rows, row)) << row << " in " << ::testing::PrintToString(rows);
}

// What a price cell shows for an amount, no charge (0), the consult-factory marker (-9, also as text) and
// an item the pricing never wrote: never "-$9", and "N/C" only for a standard gas train at 0.
TEST_F(VeskWorksheet, PriceCellsAtZeroConsultFactoryAndEmpty) {
    const struct {
        const char* row;
        int item;
        Variant amount;
        const char* cell;
    } cases[] = {
        {"7.5 HP Motor (includes drive loss) 140", 12, -9, "C/F"},
        {"7.5 HP Motor (includes drive loss) 140", 12, Variant(), "$"},
        {"7.5 HP Motor (includes drive loss) 140", 12, 0, "$"},
        {"Standard Gas Train", 42, 0, "N/C"},
        {"Standard Gas Train", 42, Variant(), "N/C"},
        {"Standard Gas Train", 42, -9, "C/F"},
        {"Standard Gas Train", 42, 1250, "$1,250"},
        {"Burner 75", 345, "-9", "C/F"},
        {"Base Unit-Fan and Brnr Sections 2100", BasePriceItem, -9, "C/F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.amount.toText());
        items({{c.item, c.amount}});
        const Strings rows = ItemRows(printWorksheet(), 2);
        EXPECT_TRUE(Has(rows, std::string(c.row) + " " + c.cell)) << ::testing::PrintToString(rows);
    }
}

// The controls section lists every chosen option in the factory's order, whatever the screen's layout:
// the quantity rows repeat the box as typed, the service outlet takes three lines and the smoke detectors
// two, with the price on their first and last line.
TEST_F(VeskWorksheet, ControlsSectionListsEveryChosenOption) {
    choose("frmVeskControls", {"optDRC", "chkPressureControl", "chkOAStat", "optCP2", "chkRoomStat", "chk120VDuplexBT",
                               "chkSubmittals", "chkRM7800"});
    type("frmVeskControls", "txtControlRelay", "2");
    type("frmVeskControls", "txtSmokeSL", "3");
    type("frmVeskControls", "txtLight", "0");
    t.takeMessages();
    items({{371, 2600},
           {323, 410},
           {325, 150},
           {370, 3300},
           {322, 85},
           {293, 240},
           {317, 500},
           {305, 700},
           {301, 90},
           {316, 450}});
    const Strings rows = ItemRows(printWorksheet(), 2);
    const int at = LineStarting(rows, "Controls:");
    ASSERT_GE(at, 0);
    EXPECT_EQ(Strings(rows.begin() + at, rows.end()),
              (Strings{"Controls:", "Deluxe Room Ctrl Remote $2,600", "Pressure Control $410", "Outdoor Air Stat $150",
                       "Evap Control Pkg #2 (Conductivity) $3,300", "Evap Ctrl-Room Stat $85", "120V Duplex GFCI $240",
                       "Serv. Outlet w/Cab Light", "(Powered by Tolvern)", "Honeywell RM7800 Flame Relay $700",
                       "Submittals by Tolvern $500", "Control Relay (Qty 2) $90", "Smoke Detector",
                       "Shipped Loose (Qty 3) $450", "Other:"}));
}

// A row of several lines is drawn whole in the column it starts in: begun as the 25th line it makes the
// column 26 or 27 lines long, and the next row heads the right column.
TEST_F(VeskWorksheet, ARowOfSeveralLinesStaysInItsColumn) {
    const struct {
        const char* box;
        const char* quantityBox;
        const char* lastWord; // on the row's last line
        const char* nextWord; // of the row after it
    } cases[] = {{"chk120VDuplexBO", "", "Others)", "CO2"}, {"", "txtSmokeFact", "Installed", "Loose"}};
    form("frmVeskControls").option("optVEQII").setValue(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastWord);
        for (const char* box : {"chk120VDuplexBO", "chkCO2"})
            form("frmVeskControls").check(box).setValue(0);
        if (*c.box) choose("frmVeskControls", {c.box, "chkCO2"});
        if (*c.quantityBox) {
            type("frmVeskControls", c.quantityBox, "1");
            type("frmVeskControls", "txtSmokeSL", "1");
        }
        Document& d = newDocument();
        StartItemsPage(d);
        for (int n = 1; n < 25; ++n)
            DrawItemEntry(d, {{"Line " + std::to_string(n)}});
        PrintVeskControlItems(d, LineSlot{p, 1});
        const std::vector<Word> words = save();
        auto x = [&](const std::string& text) {
            for (const Word& w : words)
                if (w.text == text) return w.xMin;
            return -1.0;
        };
        constexpr double RightColumn = 54 + 255;
        EXPECT_GT(x(c.lastWord), 0);
        EXPECT_LT(x(c.lastWord), RightColumn) << "the row's last line stays in the left column";
        EXPECT_GT(x(c.nextWord), RightColumn) << "the next row heads the right column";
    }
}

// A long list goes on over continuation pages, each titled with its real number; the notes box stands on
// the last of them and the important notes on the page after it.
TEST_F(VeskWorksheet, ALongListGoesOnOverTwoContinuationPages) {
    chooseMostOptions();
    for (int n = 1; n <= SupplementalItemCount; ++n)
        type("frmSpecials", ("txtAdd" + std::string(n < 10 ? "0" : "") + std::to_string(n)).c_str(),
             "Special item " + std::to_string(n));
    type("frmShipping", "txtNotes", "Deliver to dock 4.");
    const std::vector<Word> words = printWorksheet();
    ASSERT_EQ(PageCount(pdf()), 5);
    for (int page = 2; page <= 5; ++page)
        EXPECT_TRUE(Page(words, page).at(0).ends_with("Page " + std::to_string(page))) << page;
    EXPECT_TRUE(Has(ItemRows(words, 4), "Special item 20"));
    EXPECT_TRUE(Has(Page(words, 4), "Notes: Deliver to dock 4."));
    EXPECT_EQ(Page(words, 5).at(2), "Important Notes:");
}

// Without the page-header picture and the important-notes file each Vesk PDF is still made and opened,
// without those parts, and one message says what was missing.
TEST_F(VeskWorksheet, MissingPictureAndNotesLeaveThosePartsOutWithOneMessage) {
    std::filesystem::remove(p.dataFolder() / "Tolvern page header.jpg");
    std::filesystem::remove(p.dataFolder() / "TOLVERN-QN-OP.TXT");
    const std::vector<Word> worksheet = printWorksheet();
    EXPECT_EQ(Page(worksheet, 3).at(2), "Important Notes:");
    const Strings worksheetMessages = t.takeMessages();
    ASSERT_EQ(worksheetMessages.size(), 1u);
    EXPECT_NE(worksheetMessages[0].find("Tolvern page header.jpg"), std::string::npos) << worksheetMessages[0];
    EXPECT_NE(worksheetMessages[0].find("TOLVERN-QN-OP.TXT"), std::string::npos) << worksheetMessages[0];
    printSubmittal();
    EXPECT_EQ(t.takeMessages().size(), 1u);
    EXPECT_EQ(t.desktop.opened, (Strings{pdf().string(), submittal().string()}));
}

// A header picture cut short, as a failed copy leaves it, is not printed broken: the worksheet and the
// submittal are made without it, and the message after each names the picture and why.
TEST_F(VeskWorksheet, AHeaderPictureCutShortIsLeftOutOfBothDocumentsAndNamed) {
    const std::filesystem::path picture = p.dataFolder() / "Tolvern page header.jpg";
    test::WriteBytes(picture, test::Bytes(picture).substr(0, 3000));
    const std::string message = "The document was made without the page header picture.\r\n\r\nThe picture \"" +
                                picture.string() + "\" could not be read: it is damaged (Premature end of JPEG file).";
    const std::vector<Word> worksheet = printWorksheet();
    EXPECT_EQ(Page(worksheet, 3).at(2), "Important Notes:");
    EXPECT_EQ(t.takeMessages(), Strings{message});
    const std::vector<Word> submittalWords = printSubmittal();
    EXPECT_EQ(PageCount(submittal()), 3);
    EXPECT_EQ(Page(submittalWords, 3).at(2), "Important Notes:");
    EXPECT_EQ(t.takeMessages(), Strings{message});
    EXPECT_EQ(t.desktop.opened, (Strings{pdf().string(), submittal().string()}));
    for (const auto& file : {pdf(), submittal()})
        EXPECT_EQ(test::Output("pdfimages -list " + test::Quoted(file)).find("jpeg"), std::string::npos) << file;
}

} // namespace
} // namespace tolvern
