// The indirect-fired submittal of a chosen column: the job on the screens, the unit in its ModelData
// slot, PRINT SUBMITTAL from the menu panel; the written PDF read back page by page. And a whole job from
// the price book to both documents, its altitude typed with and without the thousands comma.
#include "lines/id/modIDSubmittal.h"

#include "documents/SubmittalTest.h"
#include "lines/id/IDEntries.h"
#include "lines/id/IDYesButtons.h"
#include "order/SupplementalItems.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using test::Word;

class IDSubmittal : public test::SubmittalTest {
protected:
    IDSubmittal() {
        p.UnitType = "ID";
        p.AltitudeFactor = 1;
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Oskel-35";
        unit[ISPItem] = .7;
        unit[TSPItem] = 1.2;
        unit[RPMItem] = 1150;
        unit[BHPItem] = 7.456;
        unit[MotorHPItem] = 10;
        unit[TotalWeightItem] = 2150;
        type("frmIDEngineering", "txtCFM", "15000");
        type("frmIDEngineering", "txtESP", ".5");
        type("frmIDEngineering", "txtTempRise", "54");
        type("frmIDEngineering", "txtInletGas", "7");
        type("frmIDEngineering", "txtAltitude", "500");
        form("frmIDEngineering").label("lblBTUH").setCaption("874,800");
        set("frmIDConfiguration", "OptUnitHBL");
        for (const char* button : {"optVol4603", "optGasNat", "optInletWC", "optGasTrainFM", "optBurnOnOff",
                                   "optMtrODPHigh", "optLocateIn", "optAdjDrNo", "optDisconnectNo"})
            set("frmIDEngineering", button);
        form("frmMain").option("optSelect", 1).setValue(true);
    }

    // Sets an option button, or ticks a check box, as a user's click does, on the tab of the Controls
    // screen that shows it: the remote panels, the yes/no options, the sequence of operations.
    void set(const char* window, const std::string& control) {
        p.userAction([&] {
            if (std::string(window) == "frmIDControls")
                form(window)
                    .tabStrip("tsControls")
                    .userSelectTab(control.starts_with("optRP")    ? 1
                                   : control.starts_with("optSOO") ? 3
                                                                   : 2);
            form(window).control(control).userClick();
        });
    }
};

// The name-plate amperage and MCA of each supply; a single-phase MCA is worked from the doubled amperage,
// so it never falls below the amperage.
TEST_F(IDSubmittal, DataSheetShowsTheAmperageAndMCAOfEachSupply) {
    const struct {
        const char* button;
        const char* voltage;
        double hp;
        const char* electrical; // amperage, MCA
    } cases[] = {
        {"optVol4603", "460/3/60", 10, "12.5 16.8"}, {"optVol2303", "230/3/60", 10, "25.0 33.5"},
        {"optVol2083", "208/3/60", 2, "5.5 9.3"},    {"optVol5753", "575/3/60", 10, "11.0 13.2"},
        {"optVol2301", "230/1/60", 1, "5.0 7.2"},    {"optVol2081", "208/1/60", 1, "5.5 7.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voltage);
        set("frmIDEngineering", c.button);
        p.ModelData[1][MotorHPItem] = c.hp;
        const Strings page = Sheet(print());
        const std::string motor = ValuesBelow(page, "Amperage");
        EXPECT_TRUE(motor.starts_with(Trim(NumberText(c.hp)) + " 7.46 1150 ")) << motor;
        EXPECT_TRUE(motor.ends_with(c.electrical)) << motor;
        EXPECT_TRUE(ValuesBelow(page, "(CFM) (in wg) (in wg) (in wg)").ends_with(c.voltage));
    }
}

TEST_F(IDSubmittal, DataSheetDescribesTheUnitAndItsHeating) {
    type("frmIDEngineering", "txtAltitude", "");
    form("frmIDEngineering").label("lblBTUH").setCaption("250,000");
    p.ModelData[1][TSPItem] = .45;
    type("frmMain", "txtQty", "2");
    type("frmShipping", "txtProject", "Harbour Depot");
    type("frmShipping", "txtTag", "MAU-3");
    set("frmIDConfiguration", "optUnitVBL");
    set("frmIDEngineering", "optLocateOut");
    set("frmIDEngineering", "optGasOil");
    type("frmIDEngineering", "txtInletGas", "7");
    set("frmIDEngineering", "optGasTrainIRI");
    // What the last check left: the print shows the label's values and leaves these as it found them.
    p.setHeating({.InputBTUH = 108000, .OutputBTUH = 86400});
    const std::vector<Word> words = print();
    EXPECT_EQ(Page(words, 2).at(0), "Version 14A Job Title: Harbour Depot");
    EXPECT_EQ(Page(words, 2).at(1), "Indirect-Fired Make-Up Air Unit Tag: MAU-3 Page 2");
    const Strings page = Sheet(words);
    EXPECT_EQ(ValuesBelow(page, "Qty Model Discharge Location"), "2 Oskel-35 VBL Outdoor");
    EXPECT_EQ(ValuesBelow(page, "Arrangement Approx. Weight (lb) Elevation (ft)"), "Vertical 2150 0");
    EXPECT_EQ(ValuesBelow(page, "(CFM) (in wg) (in wg) (in wg)"), "15,000 .45 .5 .7 460/3/60");
    EXPECT_EQ(ValuesBelow(page, "Amperage"), "10 7.46 1150 ODP-HIGH 12.5 16.8");
    // Output from the heating label, input at 80 % efficiency; the pattern keeps its point.
    EXPECT_EQ(ValuesBelow(page, "Efficiency"), "XL");
    EXPECT_EQ(ValuesBelow(page, "XL"), "Indirect Oil 54 312.5 250. 80%");
    EXPECT_EQ(Page(words, 2).at(2), "Description: Oskel- Standard Construction Features");
    // The oil burner's inlet pressure is in P.S.I. on the screen.
    EXPECT_EQ(ValuesBelow(page, "Indirect Oil 54 312.5 250. 80%"), "7 PSI Compliant");
    EXPECT_EQ(p.heating().OutputBTUH, 86400);
    EXPECT_EQ(p.heating().InputBTUH, 108000);
    EXPECT_EQ(form("frmIDEngineering").textBox("txtAltitude").text(), "0");
    EXPECT_TRUE(Has(Page(words, 1), "Job Title: Harbour Depot"));
}

TEST_F(IDSubmittal, DischargeAndArrangementFollowTheArrangementScreen) {
    const struct {
        const char* button;
        bool oppositeHand;
        const char* code;
        const char* row;
    } cases[] = {
        {"optUnitHHL", true, "HHR", "Horizontal"},
        {"OptUnitHBL", false, "HBL", "Horizontal"},
        {"optUnitVTL", true, "VTL", "Vertical"},
        {"optUnitVB", false, "VB", "Vertical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        set("frmIDConfiguration", c.button);
        form("frmIDConfiguration").check("chkOppHand").setValue(c.oppositeHand ? 1 : 0);
        const Strings page = Sheet(print());
        EXPECT_EQ(ValuesBelow(page, "Qty Model Discharge Location"), std::string("1 Oskel-35 ") + c.code + " Indoor");
        EXPECT_TRUE(ValuesBelow(page, "Arrangement Approx. Weight (lb) Elevation (ft)").starts_with(c.row));
    }
}

TEST_F(IDSubmittal, AUnitWithNoOptionsListsItsStandardChoices) {
    p.ModelData[1][MotorHPItem] = 15;
    const auto words = print();
    EXPECT_EQ(ListOnPage(words, 2), (Strings{"Selected Options and Accessories", "Base Unit", "Fixed Drives",
                                             "Paint - Blue", "FM Compliant Gas Train", "On/Off Burner Type"}));
    std::vector<double> tops;
    for (const char* first : {"Base", "Fixed", "Paint", "FM", "On/Off"})
        for (const Word& w : words)
            if (w.page == 2 && w.text == first && w.xMin > ListLeft - 1) tops.push_back(w.yMin);
    ASSERT_EQ(tops.size(), 5u);
    for (std::size_t i = 1; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], 9, 0.1);
    EXPECT_EQ(PageCount(submittal()), 3);
}

TEST_F(IDSubmittal, ARichlyOptionedUnitsListGoesOnToTheNextPageWithoutPrices) {
    const std::pair<const char*, const char*> choices[] = {
        {"frmIDEngineering", "optDisconnectSL"},
        {"frmIDEngineering", "optLocateOut"},
        {"frmIDEngineering", "optBurnFull81"},
        {"frmIDEngineering", "optGasTrainIRI"},
        {"frmIDAirflow", "optInlet"},
        {"frmIDAirflow", "optDisDampMtr"},
        {"frmIDAirflow", "optFiltPerm"},
        {"frmIDAirflow", "chkFilterExtraPerm"},
        {"frmIDAirflow", "optDisLouvDouble"},
        {"frmIDAirflow", "optHoodBird"},
        {"frmIDAirflow", "optMixBoxYes"},
        {"frmIDAirflow", "optHeatSS"},
        {"frmIDHousing", "optUnitCurb"},
        {"frmIDHousing", "optPlatformAll"},
        {"frmIDHousing", "optInsulationAll"},
        {"frmIDHousing", "optPadWaffle"},
        {"frmIDHousing", "optCoilHousing"},
        {"frmIDHousing", "optRoofPitched"},
        {"frmIDHousing", "optLubeLines"},
        {"frmIDHousing", "optVerticalMount"},
        {"frmIDControls", "optSetbackSkip"},
        {"frmIDControls", "optRP81SL"},
        {"frmIDControls", "optYesExhaustFan1B"},
        {"frmIDControls", "optYesBurnTherm"},
    };
    for (const auto& [window, control] : choices)
        set(window, control);
    for (const char* control : test::IDYesButtonRun)
        set("frmIDControls", control);
    Strings expected = {"Base Unit",
                        "Adjustable Drives",
                        "Disconnect Shipped Loose",
                        "Motorized Inlet Damper",
                        "Motorized Discharge Damper",
                        "Filt Sect w/Perm Filters",
                        "Extra Set of Filters",
                        "Dbl Deflect Discharge Louvers",
                        "F/A Hood w/Birdscreen",
                        "Mixing Box",
                        "Stainless Steel Heat Exch",
                        "Weatherizing",
                        "16 inch Curb",
                        "- Burner/Blower Only",
                        "- Ship Curb with Unit",
                        "Serv Plat on Entire Unit",
                        "Insulation on Entire Unit",
                        "Waffle Pad for Curb Isolation",
                        "Coil Housing",
                        "Pitched Roof",
                        "Extended Lube Lines",
                        "Vert Mounting Stand",
                        "Paint - Blue",
                        "XL Compliant Gas Train",
                        "Full Modulating Burner Type",
                        "(8:1 Turndown)",
                        "Night Setback Mechanical w/7-Day Clock",
                        "8.1 Remote Panel Discharge Temp Control",
                        "with Duct Sensor Shipped Loose",
                        "Exh Fan Interlock (Unit Starts Exh)",
                        "Brnr On/Off Outdoor Therm",
                        "Room Override Thermostat",
                        "Unit Mtd On/Off Toggle Sw",
                        "Low Limit Ctrl",
                        "Post-Purge Timer & Relay",
                        "Pre-Purge Timer & Relay",
                        "Clogged Filt Switch w/Remote Panel Light",
                        "Audible Alarm",
                        "UL Listed Ctrl Panel",
                        "Mixing Box Econ Ctrl",
                        "Magnahelic Filt Gauge S/L",
                        "Magnahelic Filt Gauge Installed",
                        "Serv Recept Installed w/Power B/O",
                        "Serv Recept Installed Power by Tolvern",
                        "Smoke Detector Shipped Loose",
                        "CO Detector Shipped Loose",
                        "CO2 Detector Shipped Loose"};
    // Described supplemental items close the list in their order; an empty one leaves no gap.
    for (int n = 1; n <= 20; ++n) {
        if (n == 7) continue;
        const std::string description = "Spare part " + std::to_string(n);
        type("frmSpecials", DescriptionBox(n).c_str(), description);
        expected.push_back(description);
    }
    const auto words = print();

    EXPECT_EQ(ListOverTwoPages(words), expected);

    EXPECT_EQ(Layout().find('$'), std::string::npos);
    EXPECT_EQ(PageCount(submittal()), 4);
    EXPECT_EQ(Page(words, 3).at(1), "Indirect-Fired Make-Up Air Unit Tag: Page 3");
    EXPECT_EQ(Page(words, 4).at(0), "Version 14A Page 4");
    EXPECT_EQ(Page(words, 4).at(2), "Important Notes:");
    for (const Word& w : words)
        EXPECT_LE(w.yMax, 792 - 54 + 1) << w.text << " on page " << w.page;
    EXPECT_EQ(t.desktop.opened, Strings{submittal().string()});
}

// The whole path: a unit configured on the screens, selected and priced from the shipped price book by the
// navigator, its column checked, PRINT SUBMITTAL: the sheet shows what the selection and pricing wrote.
TEST_F(IDSubmittal, ASelectedUnitsSheetShowsWhatTheSelectionWrote) {
    ASSERT_NO_FATAL_FAILURE(selectFromNoCandidates(36, [&] {
        set("frmIDConfiguration", "optUnitHHL");
        type("frmIDEngineering", "txtCFM", "6000");
        type("frmIDEngineering", "txtTempRise", "50");
        type("frmIDEngineering", "txtInletGas", "14");
    }));
    ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
    form("frmMain").option("optSelect", 1).setValue(true);
    const Strings page = Sheet(print());
    const ModelSlot& unit = p.ModelData[1];
    EXPECT_EQ(ValuesBelow(page, "Qty Model Discharge Location"), "1 " + unit[ModelItem].toText() + " HHL Indoor");
    EXPECT_EQ(ValuesBelow(page, "Arrangement Approx. Weight (lb) Elevation (ft)"),
              "Horizontal " + unit[TotalWeightItem].toText() + " 500");
    EXPECT_GT(unit[TotalWeightItem].toDouble(), 0);
    EXPECT_TRUE(ValuesBelow(page, "Amperage").starts_with(unit[MotorHPItem].toText() + " "))
        << ValuesBelow(page, "Amperage");
    // 6,000 CFM x 50 x 1.08 BTU/h of output, the input at 80 %.
    EXPECT_EQ(p.heating().OutputBTUH, 324000);
    EXPECT_EQ(p.heating().InputBTUH, 405000);
    EXPECT_EQ(ValuesBelow(page, "Efficiency"), "FM");
    EXPECT_EQ(ValuesBelow(page, "FM"), "Indirect Natural Gas 50 405. 324. 80%");
    EXPECT_EQ(Layout().find('$'), std::string::npos);
}

// From the size at which a disconnect cannot be mounted, the list names it shipped loose, as the pricing
// and the worksheet do; a smaller motor's stays mounted.
TEST_F(IDSubmittal, ALargeMotorsDisconnectIsListedShippedLoose) {
    set("frmIDEngineering", "optDisconnectMount");
    for (const auto& [hp, line] : {std::pair{15.0, "Disconnect Mounted"}, std::pair{20.0, "Disconnect Shipped Loose"},
                                   std::pair{25.0, "Disconnect Shipped Loose"}}) {
        SCOPED_TRACE(hp);
        p.ModelData[1][MotorHPItem] = hp;
        EXPECT_EQ(ListOnPage(print(), 2),
                  (Strings{"Selected Options and Accessories", "Base Unit", "Fixed Drives", line, "Paint - Blue",
                           "FM Compliant Gas Train", "On/Off Burner Type"}));
    }
}

// Each choice writes its rows where the list puts them; the rows between are those of the standard unit.
struct RowCase {
    std::vector<std::pair<const char*, const char*>> choices;
    Strings rows; // after "Base Unit" and "Adjustable Drives"
};
class IDSubmittalRows : public IDSubmittal, public testing::WithParamInterface<RowCase> {};

TEST_P(IDSubmittalRows, EachChoiceWritesItsRowsInTheirPlace) {
    for (const auto& [window, control] : GetParam().choices)
        set(window, control);
    Strings expected = {"Selected Options and Accessories", "Base Unit", "Adjustable Drives"};
    expected.insert(expected.end(), GetParam().rows.begin(), GetParam().rows.end());
    EXPECT_EQ(ListOnPage(print(), 2), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, IDSubmittalRows,
    testing::Values(
        // A factory curb's extent and shipping lines follow its height, defaults included.
        RowCase{{{"frmIDHousing", "optUnitCurb"}, {"frmIDHousing", "optUnitCurbFull"}},
                {"16 inch Curb", "- Full Perimeter", "- Ship Curb with Unit", "Paint - Blue", "FM Compliant Gas Train",
                 "On/Off Burner Type"}},
        RowCase{{{"frmIDHousing", "optUnitCurb"},
                 {"frmIDHousing", "optUnitCurb24"},
                 {"frmIDHousing", "optUnitCurbShpHed"},
                 {"frmIDHousing", "optPaintWhite"}},
                {"24 inch Curb", "- Burner/Blower Only", "- Curb Ship Ahead", "Paint - White", "FM Compliant Gas Train",
                 "On/Off Burner Type"}},
        RowCase{{{"frmIDHousing", "optCurbByOthers"}, {"frmIDHousing", "optCurbBOFull"}},
                {"Curb By Others", "-Curb Angle on Unit", "- Full Perimeter", "Paint - Blue", "FM Compliant Gas Train",
                 "On/Off Burner Type"}},
        RowCase{{{"frmIDEngineering", "optBurnFull31"}},
                {"Paint - Blue", "FM Compliant Gas Train", "Full Modulating Burner Type", "(3:1 Turndown)"}},
        RowCase{
            {{"frmIDControls", "optRP85mod"}, {"frmIDControls", "optYesPhotoMtd"}, {"frmIDControls", "optYesPhotoSL"}},
            {"Paint - Blue", "FM Compliant Gas Train", "On/Off Burner Type", "8.5 Remote Panel Room Temp Control",
             "with Room Sensor (Remote panel mounted", "Outside the Heated Space) Sensor Shipped", "Loose",
             "Photohelic Pressure Gauge Shipped Loose", "Photohelic Pressure Gauge Mounted in", "NEMA Enclosure"}},
        RowCase{{{"frmIDAirflow", "optInletLow"},
                 {"frmIDAirflow", "optDisDampLow"},
                 {"frmIDAirflow", "optFiltPoly"},
                 {"frmIDAirflow", "chkFilterExtraPoly"},
                 {"frmIDEngineering", "optLocateOut"}},
                {"Low Leak Inlet Damper", "Motorized Low Leak Disch Damper", "Filt Sect w/30% Poly Filters",
                 "Extra Set of Filters", "Weatherizing", "Paint - Blue", "FM Compliant Gas Train",
                 "On/Off Burner Type"}}));

// What a user sees of an indirect-fired job from the shipped price book, `cfm` at `esp` in. ESP and
// `altitude` ft, taken Forward to Choice of Units: the messages, the grids' cells, and the worksheet and
// submittal of the first column, word by word.
std::string WhatTheJobShows(const char* cfm, const char* esp, const std::string& altitude) {
    test::IDEntries job;
    job.p.CanMult = 1;
    job.type("frmMain", "txtMultiplier", "0.5");
    job.enter(cfm, "50", esp);
    job.eng("txtAltitude", altitude);
    job.choiceOfUnits();
    std::string seen;
    for (const std::string& m : job.messages())
        seen += m + "\n";
    for (const char* name : {"grdStaticInfo", "grdXJSelect"}) {
        const FlexGrid& grid = job.p.form("frmMain").grid(name);
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                seen += grid.textMatrix(r, c) + (c + 1 < grid.cols() ? "|" : "\n");
    }
    if (job.p.GoodModelCount == 0) return seen;
    job.p.userAction([&] { job.p.form("frmMain").option("optSelect", 1).userClick(); });
    for (const auto& [item, pdf] :
         {std::pair{"lblMenuPrwksht", WorksheetPdf}, {"lblMenuPrwkshtnoprice", SubmittalPdf}}) {
        job.t.item("frmMain", item);
        for (const Word& w : test::Words(job.t.program->folder() / pdf))
            seen += w.text + " ";
    }
    return seen;
}

// An altitude typed with its thousands comma is the altitude the documents print: "6,000" ft quotes the
// job "6000" quotes, the same candidates, motors and prices on the grid and the same worksheet and
// submittal, where the thinner air calls for a larger motor and where it leaves no model.
TEST(IDAltitude, TypedWithItsThousandsCommaItQuotesTheSameJob) {
    // The altitude itself is printed as typed.
    auto asPlain = [](std::string text) {
        for (std::size_t at; (at = text.find("6,000")) != std::string::npos;)
            text.replace(at, 5, "6000");
        return text;
    };
    const struct {
        const char* cfm;
        const char* esp;
        const char* seen; // what the job at 6,000 ft shows
    } jobs[] = {
        // Oskel-125 alone, with a 7.5 HP motor; at 6 ft Oskel-150 and -175 stand too, and -125 takes 10 HP.
        {"14000", ".8", "Model|Oskel-125\n"},
        // No model; at 6 ft Oskel-35 and -45 would be quoted.
        {"6000", "1.4", "No Tolvern Models have met your Criteria."},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(std::string(job.cfm) + " CFM at " + job.esp);
        const std::string plain = WhatTheJobShows(job.cfm, job.esp, "6000");
        EXPECT_NE(plain.find(job.seen), std::string::npos) << plain;
        EXPECT_EQ(asPlain(WhatTheJobShows(job.cfm, job.esp, "6,000")), asPlain(plain));
    }
}

} // namespace
} // namespace tolvern
