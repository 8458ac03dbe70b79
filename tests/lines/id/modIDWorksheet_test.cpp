// The indirect-fired worksheet as PRINT WKSHEET writes it, read back from the PDF: page 1's header, key
// performance and costing blocks, the item list with its rows, breaks and continuation page, the
// supplemental items, the notes and the important-notes page.
#include "lines/id/modIDWorksheet.h"

#include "documents/DocumentTest.h"
#include "documents/ItemList.h"
#include "lines/id/IDItems.h"
#include "lines/id/IDYesButtons.h"
#include "order/SupplementalItems.h"

#include <algorithm>
#include <functional>

namespace tolvern {
namespace {

using namespace id;
using Strings = std::vector<std::string>;

// Sets up one selected, priced indirect-fired unit, prints its worksheet to a PDF and compares the
// words read back with the exact lines expected. Tests change this state through screen controls,
// through the item values of the candidate and through the shared job data `p`, and then print;
// what was set earlier stays in force for later prints in the same test, so loops have to put it
// back. Text checks go by page lines and item rows, while layout checks use word positions in
// points. The last two tests replace the hand-written values with a selection priced from the
// shipped price book.
class IDWorksheetTest : public test::DocumentTest {
protected:
    // The amounts are fixtures, not the result of pricing. The total weight does agree with its
    // parts (1200 + 310 + 150 + 95 = 1755), but the list price of 10000 is deliberately unequal to
    // the sum of the prices, 17100. A costing block that showed a recomputed sum instead of the
    // stored list price would therefore fail the page 1 test.
    IDWorksheetTest() {
        p.UnitType = "ID";
        p.AltitudeFactor = 1;
        // Tests call this again with a few items only; the values not named there keep what is set
        // here, which is why the later expected rows still show 1200, 310 and 95 as weights.
        items({{ModelItem, "Oskel-35"},
               {StatusItem, "GOOD"},
               {ISPItem, 0.25},
               {TSPItem, 0.85},
               {BHPItem, 4.2},
               {MotorHPItem, 5},
               {HeatExchangerItem, 9000},
               {HeatExchangerWeightItem, 1200},
               {BlowerItem, 2100},
               {BlowerWeightItem, 310},
               {BurnerItem, 3500},
               {BurnerWeightItem, 150},
               {ManifoldItem, 1800},
               {BlowerMotorItem, 700},
               {MotorWeightItem, 95},
               {GasTrainSizeItem, 1.5},
               {TotalWeightItem, 1755},
               {ListPriceItem, 10000}});
        form("frmMain").option("optSelect", 1).setValue(true);
    }
    // A job for the navigator to select and price from the shipped price book: no column chosen yet, an
    // arrangement, the airflow, the temperature rise and the gas pressure.
    void StartFromTheBook() {
        set("frmIDConfiguration", "optUnitHHL");
        type("frmIDEngineering", "txtCFM", "6000");
        type("frmIDEngineering", "txtTempRise", "50");
        type("frmIDEngineering", "txtInletGas", "14");
    }
    // The first word `text` on `page`.
    static const test::Word& On(const std::vector<test::Word>& words, int page, const std::string& text) {
        // The page matters because words repeat: "Heat" stands on page 1 in "Heat Source:" as well
        // as in the item list on page 2. The match is on the whole word, and the result refers
        // into `words`, so the caller must keep that vector alive and not pass a temporary.
        for (const auto& w : words)
            if (w.page == page && w.text == text) return w;
        // Throwing makes the test fail with the missing word's name, and spares callers a check
        // before they read a position from the result.
        throw std::runtime_error("no word " + text);
    }
};

// Above sea level the worksheet prints the pressures as entered at the site: the selection's values divided
// by the altitude factor (.4 / .8 = .5; (.25 + .1) / .8 = .4375), the total as it stands.
TEST_F(IDWorksheetTest, PressuresAtAltitudeAreDividedByTheAltitudeFactor) {
    // With a factor of 1, as in the other tests, dividing by it would change nothing and a missing
    // division would go unnoticed.
    p.AltitudeFactor = 0.8;
    p.SupplementalSP = 0.1;
    type("frmIDEngineering", "txtCFM", "6000");
    type("frmIDEngineering", "txtTempRise", "50");
    type("frmIDEngineering", "txtAltitude", "4000");
    type("frmIDEngineering", "txtESP", ".4");
    const Strings page = Page(print(), 1);
    const int specs = LineStarting(page, "Performance Specs:");
    // LineStarting gives -1 when no line matches, so the index is checked before it is used; the
    // next check makes sure that a line of values follows the line of labels.
    ASSERT_GE(specs, 0);
    ASSERT_LT(static_cast<std::size_t>(specs + 1), page.size());
    // A result of 0 from rfind with start 0 means that the line begins with this text. The space
    // after .85 keeps a longer number such as .855 from passing, and the operation at the end of
    // the line is left open. The .4375 appears rounded to .44.
    EXPECT_EQ(page[static_cast<std::size_t>(specs) + 1].rfind("6,000 50 4000 .5 .44 .85 ", 0), 0u)
        << page[static_cast<std::size_t>(specs) + 1];
}

// Every text a user can type reaches the worksheet: Greek, Cyrillic and Polish letters print as typed; the
// characters no installed font has are left out, and one message after the worksheet names their texts.
TEST_F(IDWorksheetTest, HostileTextsPrintOrAreNamed) {
    // `typed` goes into the box on the shipping screen, and `printed` must then be found somewhere
    // within a line of page 1, so the label in front of it does not matter.
    struct Case {
        const char* box;
        std::string typed, printed;
    };
    // The last two texts hold code points from a Unicode private use plane, which have no standard
    // glyph. Leaving them out puts the spaces on either side next to each other; the line as read
    // back has just one.
    const std::vector<Case> cases = {{"txtProject", "Ωμέγα Łódź", "Ωμέγα Łódź"},
                                     {"txtCounty", "Привет Москва", "Привет Москва"},
                                     {"txtBuildingUse", "Plant \U000F0041\U000F0042 North", "Plant North"},
                                     {"txtShipToAddress1", "Dock \U000F0043 4", "Dock 4"}};
    for (const Case& c : cases)
        type("frmShipping", c.box, c.typed);
    const Strings page = Page(print(), 1);
    for (const Case& c : cases)
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                [&](const std::string& line) { return line.find(c.printed) != std::string::npos; }))
            << c.printed << ::testing::PrintToString(page);
    // Both texts are named in a single message, quoted as typed with the characters that were
    // dropped. A message for each text, or one for the Greek, Cyrillic or Polish texts, would make
    // this list differ.
    EXPECT_EQ(t.takeMessages(), Strings{"The document was made without the characters of \"Plant "
                                        "\U000F0041\U000F0042 North\" and \"Dock \U000F0043 4\" that no installed font "
                                        "can draw.\r\n\r\nThey are left out "
                                        "of the printed text."});
    // The missing characters are a notice and no reason to stop: the document is still opened, and
    // once only.
    EXPECT_EQ(t.desktop.opened.size(), 1u);
    // The document title takes the project's name too, so its non-Latin letters have to survive in
    // the PDF's metadata as well as on the page. The run of spaces after "Title:" is pdfinfo's own
    // column layout.
    EXPECT_NE(test::Output("pdfinfo " + test::Quoted(pdf())).find("Title:           Worksheet for Ωμέγα Łódź\n"),
              std::string::npos);
}

// A one-line box of 70,000 characters, far more than its line holds: the worksheet is made whole, the box's text takes
// two lines at the smallest legible size, and the message names what did not fit, never a false "out of memory".
TEST_F(IDWorksheetTest, AOneLineTextOfSeventyThousandCharactersPrintsWhatFitsAndSaysSo) {
    std::string project;
    // The piece is 14 characters long, so 5,000 rounds give exactly 70,000.
    while (project.size() < 70000)
        project += "Harbour Depot ";
    type("frmShipping", "txtProject", project);
    const auto words = print();
    EXPECT_EQ(t.desktop.opened.size(), 1u);
    const int pages = PageCount(pdf());
    ASSERT_GE(pages, 2);
    // Index 2 is the line after the page's two heading lines. Finding the important notes on the
    // last page shows that the oversized text did not cut the document short.
    EXPECT_EQ(Page(words, pages)[2], "Important Notes:") << "every page made";
    // The project stands in the header and again in the item pages' band: each is named, the cause once.
    EXPECT_EQ(t.takeMessages(), Strings{"The document was made without the end of \"" + project.substr(0, 60) +
                                        "...\" and the end of \"Project: " + project.substr(0, 51) +
                                        "...\".\r\n\r\nA text of one line prints on at most two lines; shorten "
                                        "it to print it whole."});
}

// Most values differ from the screen defaults, so a field read from the wrong control would show.
TEST_F(IDWorksheetTest, PageOneHoldsTheHeaderKeyPerformanceAndCosting) {
    items({{ModelItem, "Oskel-150"}});
    type("frmIDEngineering", "txtCFM", "12500");
    type("frmIDEngineering", "txtTempRise", "70");
    type("frmIDEngineering", "txtAltitude", "");
    type("frmIDEngineering", "txtESP", ".5");
    type("frmIDEngineering", "txtInletGas", "2");
    set("frmIDEngineering", "optInletPSI");
    set("frmIDEngineering", "optGasNatOil");
    set("frmIDEngineering", "optGasTrainIRI");
    set("frmIDEngineering", "optVol5753");
    set("frmIDEngineering", "optMtrTEFCHigh");
    set("frmIDEngineering", "optLocateOut");
    set("frmIDConfiguration", "optUnitHHL");
    // The opposite hand turns the configured HHL into the HHR expected in the Core Unit line.
    check("frmIDConfiguration", "chkOppHand");
    set("frmIDHousing", "optPaintWhite");
    // The heat figure is put in the label directly, and the Core Unit line is expected to show the
    // same text, comma included.
    form("frmIDEngineering").label("lblBTUH").setCaption("945,000");
    type("frmShipping", "txtProject", "Harbour Depot");
    // The supplemental pressure is added to the internal one: .25 + .1 = .35 under ISP, undivided
    // in effect because the altitude factor is 1 here. The total stays at its stored .85.
    p.SupplementalSP = 0.1;
    type("frmMain", "txtQty", "2");
    type("frmMain", "txtMultiplier", "0.55");
    type("frmMain", "txtGrossComm", "250");
    type("frmMain", "txtFreight", "1,500");
    // A startup cost of 0 prints as a bare "$" and adds nothing to the invoice.
    type("frmMain", "txtStartup", "0");
    const auto words = print();
    const Strings page = Page(words, 1);

    EXPECT_EQ(page.front(), "Version 14A Page 1");
    EXPECT_TRUE(Has(page, "Project: Harbour Depot Ship Date:"));
    const int key = LineStarting(page, "Make-Up Air System Key Performance Parameters and Selection:");
    ASSERT_GE(key, 0);
    // The nine lines after the heading are compared, from key + 1 up to but not including key +
    // 10, so the page needs at least key + 10 lines for the iterators to stay in range.
    ASSERT_GE(page.size(), static_cast<std::size_t>(key + 10));
    EXPECT_EQ(
        Strings(page.begin() + key + 1, page.begin() + key + 10),
        (Strings{"Performance Specs: CFM Temp Rise Altitude ESP ISP TSP Operation", "12,500 70 0 .5 .35 .85 MUA",
                 "Core Unit: Model Size Orientation Location BTUH", "Oskel 150 HHR Outdoor 945,000",
                 "Motor: HP Motor Type Speed BHP Voltage", "5 TEFC-HIGH Single Speed 4.2 575/3/60",
                 "Heat Source: Gas Type Gas Pressure Insurance Gas Train Size",
                 "Combo Nat.Gas/Oil 2 PSI XL Compliant 1.5 inch", "Finish Color: White Operating Weight: 1755 lbs"}))
        << ::testing::PrintToString(page);
    // The pressure stands 30 points right of its label.
    EXPECT_NEAR(test::Find(words, "PSI").xMin - test::Find(words, "Pressure").xMin, 30, 25);
    // 54 is the offset of the content area from the page's edge, so the pressure has to begin more
    // than 250 points into the content.
    EXPECT_GT(test::Find(words, "PSI").xMin, 54 + 250);
    // An empty altitude box prints 0 and keeps it on the screen.
    EXPECT_EQ(form("frmIDEngineering").textBox("txtAltitude").text(), "0");
    const int costing = LineStarting(page, "Representative Costing Data:");
    ASSERT_GE(costing, 0);
    // The slice runs to the end of the page, so an extra line after the invoice price fails too.
    // The figures chain: 10,000 x 0.55 = 5,500 for one unit, x 2 = 11,000, then + 250 commission +
    // 1,500 freight + 0 startup = 12,750.
    EXPECT_EQ(Strings(page.begin() + costing + 1, page.end()),
              (Strings{"List Price Each: $10,000", "Multiplier: 0.55", "Rep Cost: $5,500", "Quantity of Units: 2",
                       "Total Rep Cost: $11,000", "Gross Commission: $250", "Estimated Freight: $1,500", "Start Up: $",
                       "Invoice Price: $12,750"}));
}

// Without a mixing box the result is MUA even when a gauge is chosen. With either kind of box it
// is FR without a gauge and AM with one, whichever of the two gauges it is.
TEST_F(IDWorksheetTest, OperationFollowsTheMixingBoxAndTheGauges) {
    const struct {
        const char* mixingBox;
        const char* gauge; // nullptr: none
        const char* operation;
    } cases[] = {
        {"optMixBoxNo", "optYesPhotoMtd", "MUA"},        {"optMixBoxYes", nullptr, "FR"},
        {"optMixingBoxLowLeak", nullptr, "FR"},          {"optMixBoxYes", "optYesPhotoSL", "AM"},
        {"optMixingBoxLowLeak", "optYesPhotoMtd", "AM"},
    };
    for (const auto& c : cases) {
        set("frmIDAirflow", c.mixingBox);
        set("frmIDControls", "optNoPhotoSL");
        set("frmIDControls", "optNoPhotoMtd");
        // Both gauges were put back to "No" just above; otherwise the gauge of the case before
        // would still be chosen and turn an expected FR into AM.
        if (c.gauge) set("frmIDControls", c.gauge);
        const Strings page = Page(print(), 1);
        const int specs = LineStarting(page, "Performance Specs:");
        ASSERT_GE(specs, 0);
        const std::string values = page[static_cast<std::size_t>(specs) + 1];
        // The operation is the last value of the line, so the text after the last space is taken;
        // the values before it are of no interest here.
        EXPECT_EQ(values.substr(values.rfind(' ') + 1), c.operation) << c.mixingBox << " " << values;
    }
}

TEST_F(IDWorksheetTest, AUnitAtTheScreensDefaultsListsItsUnitThenPaintControlsAndOther) {
    const auto words = print();
    // The rows compared contain no entry for empty lines. The two gaps around "Controls:" show
    // only in the positions checked below.
    EXPECT_EQ(ItemRows(words, 2),
              (Strings{"Heat Exchanger 1200 $9,000", "Blower 310 $2,100", "On/Off Burner 150 $3,500",
                       "FM Gas Manifold $1,800", "Orientation", "5 HP Motor (includes drive loss) 95 $700",
                       "Adjustable Drives Std", "Paint - Blue Std", "Controls:", "Other:"}));
    // The rows stand 13 points apart from y 164, empty lines included.
    const double top = On(words, 2, "Heat").yMin;
    EXPECT_NEAR(top - On(words, 2, "Description").yMin, 19, 0.5);
    // Counting from "Heat" as 0, Paint is row 7. An empty line follows it, so "Controls:" is row
    // 9, and another puts "Other:" at row 11.
    EXPECT_NEAR(On(words, 2, "Paint").yMin - top, 7 * 13, 0.5);
    EXPECT_NEAR(On(words, 2, "Controls:").yMin - top, 9 * 13, 0.5);
    EXPECT_NEAR(On(words, 2, "Other:").yMin - top, 11 * 13, 0.5);
    // The shortest worksheet has three pages: the first page, one item page and the important
    // notes.
    EXPECT_EQ(PageCount(pdf()), 3);
    EXPECT_EQ(t.desktop.opened, Strings{pdf().string()});
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(IDWorksheetTest, UnitAndAirflowRowsInTheirOrder) {
    set("frmIDEngineering", "optGasLPOil");
    set("frmIDEngineering", "optGasTrainIRI");
    set("frmIDEngineering", "optBurnFull101");
    set("frmIDEngineering", "optInletHighReg");
    set("frmIDEngineering", "optDisconnectSL");
    set("frmIDEngineering", "optAdjDrYes");
    set("frmIDEngineering", "optLocateOut");
    set("frmIDConfiguration", "optUnitVTL");
    // The row expected below still reads VTL with the opposite hand checked, whereas HHL with the
    // same box checked prints as HHR on page 1.
    check("frmIDConfiguration", "chkOppHand");
    set("frmIDAirflow", "optInletLow");
    set("frmIDAirflow", "optDisDampLow");
    set("frmIDAirflow", "optFilterBag90");
    check("frmIDAirflow", "chkFilterExtraPleated");
    set("frmIDAirflow", "optDisLouv4way");
    set("frmIDAirflow", "optHoodBird");
    set("frmIDAirflow", "optMixingBoxLowLeak");
    set("frmIDAirflow", "optHeatSS");
    // The values cover the forms a row can take: a price of 0 prints a bare "$", -9 prints "C/F",
    // and a weight of 90.5 keeps its decimal. The 15 HP motor is above the limit up to which the
    // adjustable drives print as "Std", so their 520 is shown.
    items({{MotorHPItem, 15},
           {ComboOilManifoldItem, 900},
           {HighPressureRegulatorItem, 410},
           {AdjustableDrivesItem, 520},
           {DisconnectItem, 0},
           {InletDamperItem, 640},
           {InletDamperWeightItem, 60},
           {DischargeDamperItem, 700},
           {DischargeDamperWeightItem, 65},
           {FilterSectionItem, -9},
           {FilterWeightItem, 140},
           {ExtraFiltersItem, 180},
           {DischargeLouverItem, 1234},
           {DischargeLouverWeightItem, 90.5},
           {InletHoodItem, 300},
           {HoodWeightItem, 45},
           {MixingBoxItem, 2000},
           {MixingBoxWeightItem, 400},
           {SSSecondaryItem, 1500},
           {WeatherizingItem, 800},
           {WeatherizeWeightItem, 120}});
    const Strings rows = ItemRows(print(), 2);
    // A description too long for its row goes on in the next one, and weight and price stand on
    // its last line: the filter section's 140 and C/F follow "Filters (+30% Pleated Pre-filt)".
    const Strings expected = {"Heat Exchanger 1200 $9,000",
                              "Blower 310 $2,100",
                              "Full Mod Burner (10:1) 150 $3,500",
                              "XL Gas Manifold $1,800",
                              "XL Oil Manifold $900",
                              "High Gas Pressure Regulator $410",
                              "Orientation VTL",
                              "15 HP Motor (includes drive loss) 95 $700",
                              "Adjustable Drives $520",
                              "Disconnect Shipped Loose $",
                              "Low Leak Inlet Damper 60 $640",
                              "Motorized Low Leak Disch Damper 65 $700",
                              "Filt Sect w/High Eff 90-55% Bag",
                              "Filters (+30% Pleated Pre-filt) 140 C/F",
                              "Extra Set of Filters $180",
                              "4-Way Discharge Plenum 90.5 $1,234",
                              "F/A Hood w/Birdscreen 45 $300",
                              "Mixing Box w/Low Leak Dmprs 400 $2,000",
                              "Stainless Steel Heat Exch $1,500",
                              "Weatherizing 120 $800",
                              "Paint - Blue Std"};
    ASSERT_GE(rows.size(), expected.size());
    // Only the start of the list is compared, up to the paint row; the control rows that follow
    // are left to other tests. The size check above keeps the end iterator inside the rows.
    EXPECT_EQ(Strings(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(IDWorksheetTest, PriceColumnRules) {
    // One case is a choice on the screens, one item value and the row that must result. An `item`
    // of 0 means that no value is written, for rows whose price column is fixed text such as "CF"
    // or "Std".
    struct Case {
        const char* name;
        std::function<void()> choose;
        int item;
        Variant value;
        const char* row; // the row as printed
    };
    const Case cases[] = {
        {"price at 0", [] {}, BlowerItem, 0, "Blower 310 $"},
        {"consult factory in a plain row", [] {}, BlowerItem, -9, "Blower 310 C/F"},
        {"gas manifold without a price", [] {}, ManifoldItem, -9, "FM Gas Manifold C/F"},
        {"oil manifold of a combination burner without a price", [&] { set("frmIDEngineering", "optGasNatOil"); },
         ComboOilManifoldItem, -9, "FM Oil Manifold C/F"},
        {"pure oil", [&] { set("frmIDEngineering", "optGasOil"); }, ManifoldItem, 1100, "FM Oil Manifold $1,100"},
        {"weatherizing without a price", [&] { set("frmIDEngineering", "optLocateOut"); }, WeatherizingItem, -9,
         "Weatherizing C/F"},
        {"pitched roof without a price", [&] { set("frmIDHousing", "optRoofPitched"); }, PitchedRoofItem, -9,
         "Pitched Roof C/F"},
        {"pitched roof at 0", [&] { set("frmIDHousing", "optRoofPitched"); }, PitchedRoofItem, 0, "Pitched Roof $"},
        {"drives standard to 10 HP", [&] { set("frmIDEngineering", "optAdjDrYes"); }, MotorHPItem, 10,
         "Adjustable Drives Std"},
        {"regulator by others", [&] { set("frmIDEngineering", "optInletHighRegOther"); }, HighPressureRegulatorItem,
         410, "High Gas Press Reg by Others"},
        {"mounted disconnect", [&] { set("frmIDEngineering", "optDisconnectMount"); }, DisconnectItem, 470,
         "Disconnect Mounted $470"},
        {"the disconnect of a 20 HP motor ships loose, as it is priced",
         [&] {
             set("frmIDEngineering", "optDisconnectMount");
             // A case holds just one item, so the motor size this row also depends on is written
             // along with the choice. At the fixture's 5 HP the same button gives "Disconnect
             // Mounted", as the case before shows.
             items({{MotorHPItem, 20}});
         },
         DisconnectItem, 590, "Disconnect Shipped Loose $590"},
        {"coil housing", [&] { set("frmIDHousing", "optCoilHousing"); }, 0, 0, "Coil Housing CF"},
        {"exhaust starts unit", [&] { set("frmIDControls", "optYesExhaustFan1A"); }, 0, 0,
         "Exh Fan Interlock (Exh Sts Unit) Std"},
    };
    for (const Case& c : cases) {
        c.choose();
        // The value is written after the choice and before the print, so the printed row reflects
        // both.
        if (c.item != 0) items({{c.item, c.value}});
        const Strings rows = ItemRows(print(), 2);
        EXPECT_TRUE(Has(rows, c.row)) << c.name << "\n" << ::testing::PrintToString(rows);
        set("frmIDEngineering", "optGasNat");
        set("frmIDEngineering", "optLocateIn");
        set("frmIDEngineering", "optInletHighRegNo");
        set("frmIDEngineering", "optAdjDrNo");
        set("frmIDEngineering", "optDisconnectNo");
        set("frmIDHousing", "optRoofStd");
        set("frmIDHousing", "optCoilHousingNo");
        set("frmIDControls", "optNoExhaustFan1A");
        // Only these three items need restoring, because their rows print in every case. The other
        // items changed here, such as the oil manifold or the pitched roof, have rows that
        // disappear once their option is put back above, so a leftover -9 does not reach a later
        // case.
        items({{BlowerItem, 2100}, {ManifoldItem, 1800}, {MotorHPItem, 5}});
    }
    // Above 10 HP the drives are a price of their own, and only when chosen.
    items({{MotorHPItem, 15}, {AdjustableDrivesItem, 520}});
    // The loop ended with the drives set to "No", so at 15 HP the row must be gone altogether,
    // although a price of 520 is stored. At 10 HP or less it stays and reads "Std".
    EXPECT_EQ(LineStarting(ItemRows(print(), 2), "Adjustable Drives"), -1);
}

TEST_F(IDWorksheetTest, CurbsAndTheFourLineRemotePanelKeepTheirPitchAndCount) {
    set("frmIDHousing", "optUnitCurb");
    set("frmIDHousing", "optUnitCurbShpHed");
    set("frmIDControls", "optRP85mod");
    // Shipping the curb ahead has a price of its own, printed on a sub-row and not added to the
    // curb's 1,600.
    items({{CurbItem, 1600}, {CurbWeightItem, 350}, {CurbShipAheadItem, 250}, {RemotePanelItem, 2400}});
    auto words = print();
    Strings rows = ItemRows(words, 2);
    const int curb = LineStarting(rows, "16 inch Curb");
    ASSERT_GE(curb, 0);
    EXPECT_EQ(Strings(rows.begin() + curb, rows.begin() + curb + 3),
              (Strings{"16 inch Curb 350 $1,600", "- Burner/Blower Only", "- Curb Ship Ahead $250"}));
    const int panel = LineStarting(rows, "8.5 Remote Panel");
    ASSERT_GE(panel, 0);
    // The panel's description takes four rows and its price stands on the last. Comparing to the
    // end of the list also shows that no other control row comes between the panel and "Other:".
    EXPECT_EQ(Strings(rows.begin() + panel, rows.end()),
              (Strings{"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
                       "Outside the Heated Space;", "Sensor Shipped Loose) $2,400", "Other:"}));
    const double first = test::Find(words, "8.5").yMin;
    // The price is on the fourth line, three steps of 13 points below the first. One empty line
    // follows, so "Other:" is five steps down.
    EXPECT_NEAR(test::Find(words, "$2,400").yMin - first, 3 * 13, 0.5);
    EXPECT_NEAR(test::Find(words, "Other:").yMin - first, 5 * 13, 0.5);

    // A curb by others prints its weight and price only where they are not 0.
    set("frmIDHousing", "optCurbByOthers");
    set("frmIDHousing", "optCurbBOFull");
    // This row departs from the rule that a price of 0 prints a bare "$": with both values at 0
    // the line ends after its description.
    items({{CurbItem, 0}, {CurbWeightItem, 0}});
    rows = ItemRows(print(), 2);
    const int others = LineStarting(rows, "Curb By Others");
    ASSERT_GE(others, 0);
    EXPECT_EQ(Strings(rows.begin() + others, rows.begin() + others + 3),
              (Strings{"Curb By Others", "- Curb Angle on Unit", "- Full Perimeter"}));
    // The same choice with values that are not 0 prints both, so the blank columns above come from
    // the values and not from the option.
    items({{CurbItem, 480}, {CurbWeightItem, 90}});
    EXPECT_TRUE(Has(ItemRows(print(), 2), "Curb By Others 90 $480"));
}

TEST_F(IDWorksheetTest, TheSpringPadTakesNoBreakSoTheNextLineStaysInItsColumn) {
    // 24 lines before the isolation row: the unit, both manifolds, every airflow row, a curb, a platform
    // and insulation.
    set("frmIDEngineering", "optGasNatOil");
    set("frmIDEngineering", "optDisconnectMount");
    set("frmIDEngineering", "optLocateOut");
    for (const char* option : {"optInlet", "optDisDampMtr", "optFilterBag60", "optDisLouvDouble", "optHoodBird",
                               "optMixBoxYes", "optHeatSS"})
        set("frmIDAirflow", option);
    check("frmIDAirflow", "chkFilterExtraPerm");
    for (const char* option : {"optUnitCurb", "optPlatformAll", "optInsulationAll"})
        set("frmIDHousing", option);
    // Both pads put the isolation row at the same place, as the 25th line. After the neoprene pad
    // the column breaks and Paint opens the right one; after the spring pad there is no break and
    // Paint follows directly below.
    for (const auto& [pad, column] : {std::pair{"optPadSpring", 1}, {"optPadNeo", 2}}) {
        set("frmIDHousing", pad);
        const auto words = print();
        const test::Word& paint = On(words, 2, "Paint");
        // The content area starts at 54 and its right column at about 255 within it, so a word's
        // left edge tells which column it is in.
        EXPECT_EQ(paint.xMin < 54 + 255 ? 1 : 2, column) << pad;
        if (column == 1) {
            // With 24 lines before it, the isolation row is 24 steps below "Heat" and Paint is 25.
            // In the right column this distance would mean nothing, since the count starts again
            // at the top.
            EXPECT_NEAR(paint.yMin - On(words, 2, "Heat").yMin, 25 * 13, 0.5) << pad;
        }
    }
}

// Every housing and control option chosen, and twelve supplemental items: the list fills both columns of
// page 2 and goes on at the top of page 3, with the notes box under the last of it and the important notes
// after it.
TEST_F(IDWorksheetTest, ALongListBreaksIntoTheRightColumnAndAContinuationPage) {
    set("frmIDEngineering", "optDisconnectMount");
    set("frmIDAirflow", "optInlet");
    set("frmIDAirflow", "optDisDampMtr");
    set("frmIDAirflow", "optFiltPleat");
    set("frmIDAirflow", "optHoodBird");
    set("frmIDAirflow", "optMixBoxYes");
    set("frmIDHousing", "optUnitCurb");
    set("frmIDHousing", "optUnitCurb24");
    for (const char* option : {"optPlatformAll", "optInsulationAll", "optPadSpring", "optCoilHousing", "optRoofPitched",
                               "optLubeLines", "optVerticalMount"})
        set("frmIDHousing", option);
    set("frmIDControls", "optSetback7day");
    set("frmIDControls", "optRP81SL");
    for (const char* option : {"optYesPhotoSL", "optYesExhaustFan1B", "optYesBurnTherm", "optYesRoomOverrideTherm",
                               "optYesUnitToggle", "optYesLowLimit", "optYesPostPurge", "optYesPrePurge",
                               "optYesClogSwitch", "optYesAlarm", "optYesUL", "optYesMixBoxEcon", "OptYesMagnahelicSL",
                               "OptYesReceptacleWU", "OptYesSmokeDetector", "OptYesCODetector", "optYesCO2"})
        set("frmIDControls", option);
    set("frmIDControls", "optSOOOther");
    type("frmIDControls", "txtSOOText", "Runs with the kitchen hood.");
    // The prices run from 100 to 1,200 and the names are numbered, so a row that was lost,
    // repeated or out of order at a break can be told from its neighbours.
    for (int n = 1; n <= 12; ++n)
        SetSupplementalItem(p, n, {"Extra " + std::to_string(n), std::to_string(100 * n), "", ""});
    type("frmShipping", "txtNotes", "Crane on site.");
    type("frmShipping", "txtProject", "Harbour Depot Expansion");
    type("frmShipping", "txtTag", "MUA-1");
    const auto words = print();
    // Page 1, two item pages and the important notes.
    ASSERT_EQ(PageCount(pdf()), 4);
    const Strings page2 = Page(words, 2), page3 = Page(words, 3), page4 = Page(words, 4);
    // Page 2 carries the column headings twice, once for each of its two columns.
    EXPECT_EQ(page2[5], "Description Weight Price Description Weight Price");
    EXPECT_EQ(page3[0], "Version 14A Page 3");
    EXPECT_TRUE(Has(page3, "Project: Harbour Depot Expansion"));
    EXPECT_TRUE(Has(page3, "Description Weight Price"));
    EXPECT_EQ(page4[0], "Version 14A Page 4");
    EXPECT_EQ(page4[2], "Important Notes:");
    // The notes stand on the last item page, with the sequence of operation the user wrote.
    const int notes = LineStarting(page3, "Notes: Crane on site.");
    ASSERT_GE(notes, 0);
    // The user's own sequence of operation appears because "Other" is chosen for it; its label
    // prints right under the notes.
    EXPECT_EQ(page3[static_cast<std::size_t>(notes + 1)], "Sequence of Operation: Runs with the kitchen hood.");
    // The notes box belongs to the last item page alone, so page 2 must not have one when the list
    // goes on.
    EXPECT_EQ(LineStarting(page2, "Notes:"), -1);

    // Every word of the item list lies inside the item box (y 130 to 520 of the content area).
    for (const auto& w : words)
        if ((w.page == 2 || w.page == 3) && w.yMin > 54 + 130 && w.yMin < 54 + 540) {
            // The words are picked down to 540 although the box ends at 520, so that a row which
            // slipped just below the border is still looked at and fails here. The limit of 522
            // leaves two points for the text's own height.
            EXPECT_LT(w.yMax, 54 + 522) << w.text << " on page " << w.page;
            EXPECT_LT(w.xMax, 54 + 504) << w.text << " on page " << w.page;
        }
    const int extras = static_cast<int>(
        std::count_if(words.begin(), words.end(), [](const test::Word& w) { return w.text == "Extra"; }));
    // The words of all pages are counted, so an item dropped at a break gives fewer than 12 and
    // one printed on both sides of it gives more.
    EXPECT_EQ(extras, 12);
    EXPECT_EQ(ItemRows(words, 3).back(), "Extra 12 $1,200");
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(IDWorksheetTest, TheNotesBoxAndTheImportantNotesPage) {
    // The Canadian multiplier is what the currency named in the first important note is expected
    // to follow.
    p.CanMult = 0.75;
    set("frmIDControls", "optSOOOther");
    const auto words = print();
    const Strings page2 = Page(words, 2);
    const int notes = LineStarting(page2, "Notes:");
    ASSERT_GE(notes, 0);
    // Both labels print even when no text was entered, and nothing may follow them on the page.
    EXPECT_EQ(Strings(page2.begin() + notes, page2.end()), (Strings{"Notes:", "Sequence of Operation:"}));
    const Strings last = Page(words, 3);
    ASSERT_GE(last.size(), 4u);
    EXPECT_EQ(Strings(last.begin() + 2, last.begin() + 4),
              (Strings{"Important Notes:", "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant."}));
}

// The whole path: a unit configured on the screens, selected and priced from the shipped price book by
// the navigator, its column checked, and PRINT WKSHEET; what the worksheet lists is what the pricing wrote.
TEST_F(IDWorksheetTest, APricedSelectionPrintsWhatThePricingWrote) {
    // A fatal failure inside the helper leaves only the helper; this wrapper ends the test as
    // well, so it does not go on to print a unit that was not selected.
    ASSERT_NO_FATAL_FAILURE(selectFromNoCandidates(36, [&] {
        StartFromTheBook();
        set("frmIDEngineering", "optLocateOut");
        set("frmIDAirflow", "optFiltPerm");
        set("frmIDAirflow", "optHoodBird");
        set("frmIDHousing", "optRoofPitched");
        set("frmIDControls", "optYesAlarm");
    }));
    // A candidate that was not accepted would make every comparison below fail for the same
    // reason, so the test stops here.
    ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
    form("frmMain").option("optSelect", 1).setValue(true);
    const auto words = print();
    const Strings rows = ItemRows(words, 2);
    // The expected amounts are built from what the pricing stored, not written out as numbers, so
    // a change of prices in the book does not break the test while a mismatch between pricing and
    // worksheet does.
    auto money = [&](int item) { return Money(p.ModelData[1][static_cast<std::size_t>(item)]); };
    auto weight = [&](int item) { return p.ModelData[1][static_cast<std::size_t>(item)].toText(); };
    for (const std::string& row :
         {"Heat Exchanger " + weight(HeatExchangerWeightItem) + " " + money(HeatExchangerItem),
          "Blower " + weight(BlowerWeightItem) + " " + money(BlowerItem), "FM Gas Manifold " + money(ManifoldItem),
          "Filt Sect w/Perm Filters " + weight(FilterWeightItem) + " " + money(FilterSectionItem),
          "F/A Hood w/Birdscreen " + weight(HoodWeightItem) + " " + money(InletHoodItem),
          "Weatherizing " + weight(WeatherizeWeightItem) + " " + money(WeatherizingItem),
          "Pitched Roof " + money(PitchedRoofItem), "Audible Alarm " + money(AlarmItem)})
        EXPECT_TRUE(Has(rows, row)) << row << "\n" << ::testing::PrintToString(rows);
    const Strings page1 = Page(words, 1);
    EXPECT_TRUE(Has(page1, "Finish Color: Blue Operating Weight: " + weight(TotalWeightItem) + " lbs"));
    // The shipped price book prices the unit, so the list shows the book's amounts.
    EXPECT_GT(p.ModelData[1][HeatExchangerItem].toDouble(), 0);
    // Without these two checks, a unit that was never priced could still pass, since both sides of
    // each comparison would show the same empty amounts.
    EXPECT_GT(p.ModelData[1][ListPriceItem].toDouble(), 0);
    EXPECT_TRUE(Has(page1, "List Price Each: " + Format(p.ModelData[1][ListPriceItem], "$###,###,###")));
    EXPECT_TRUE(t.takeMessages().empty());
}

// A unit with nearly every option, priced from the shipped price book: the amounts of the item list add
// up to the list price on page 1, so no priced item is missing from the list and none listed is left out
// of the price. Items the factory prices show "C/F" and count in neither.
TEST_F(IDWorksheetTest, ARichlyOptionedUnitsItemPricesAddUpToItsListPrice) {
    ASSERT_NO_FATAL_FAILURE(selectFromNoCandidates(36, [&] {
        StartFromTheBook();
        for (const char* button : {"optLocateOut", "optGasNatOil", "optBurnHighLow", "optInletHighReg", "optAdjDrYes",
                                   "optDisconnectMount", "optMtrTEFCHigh"})
            set("frmIDEngineering", button);
        for (const char* button : {"optInlet", "optDisDampLow", "optFiltPleat", "optDisLouvDouble", "optHoodBird",
                                   "optMixBoxYes", "optHeatSS"})
            set("frmIDAirflow", button);
        check("frmIDAirflow", "chkFilterExtraPleated");
        for (const char* button :
             {"optUnitCurb", "optUnitCurb24", "optUnitCurbFull", "optUnitCurbShpHed", "optPlatformAll",
              "optInsulationAll", "optPadWaffle", "optCoilHousing", "optRoofPitched", "optLubeLines", "optPaintWhite"})
            set("frmIDHousing", button);
        for (const char* button : {"optSetback7day", "optRP85RS", "optYesPhotoSL", "optYesPhotoMtd",
                                   "optYesExhaustFan1B", "optYesBurnTherm"})
            set("frmIDControls", button);
        for (const char* button : test::IDYesButtonRun)
            set("frmIDControls", button);
        // The supplemental item is typed with a comma and has to count in the list price like any
        // other row, or the two sums differ by 1,500.
        SetSupplementalItem(p, 1, {"Spare belts", "1,500", "", ""});
    }));
    ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
    form("frmMain").option("optSelect", 1).setValue(true);
    const auto words = print();
    // The important notes take the last page, whose number depends on how long the list became, so
    // it is found from the words themselves.
    const int last = std::max_element(words.begin(), words.end(), [](const test::Word& a, const test::Word& b) {
                         return a.page < b.page;
                     })->page;
    double listed = 0;
    int amounts = 0;
    for (const auto& w : words)
        if (w.page > 1 && w.page < last && w.text.starts_with("$")) {
            // Page 1 is skipped because its costing block would count the list price again, and
            // the last page because it lists no items. "$1,500" loses its sign and comma and adds
            // 1500; "C/F" does not start with "$" and is passed over.
            listed += ValNoCommas(w.text.substr(1));
            ++amounts;
        }
    // This shows that the rows were really read and the options really listed, so the sums below
    // compare a full list.
    EXPECT_GT(amounts, 40);
    // Whole amounts add up exactly in a double, so the comparison allows no tolerance and a
    // difference of a single dollar fails.
    EXPECT_EQ(listed, p.ModelData[1][ListPriceItem].toDouble());
    EXPECT_TRUE(Has(Page(words, 1), "List Price Each: " + Format(p.ModelData[1][ListPriceItem], "$###,###,###")));
}

} // namespace
} // namespace tolvern
