// The direct-fired submittal as a user makes it: the job set up on the screens, Forward to Choice of
// Units, a column chosen, PRINT SUBMITTAL; the written PDF read back page by page.
#include "lines/df/modDFSubmittal.h"

#include "documents/SubmittalTest.h"
#include "jobfile/SelectionRows.h"
#include "lines/shared/ScreenSteps.h"
#include "order/SupplementalItems.h"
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

class DFSubmittal : public test::SubmittalTest {
protected:
    DFSubmittal() {
        act([&] { p.form("frmSplash").button("cmdStart").userClick(); });
        act([&] { p.form("frmMain").button("cmdDF").userClick(); });
        engineering("9000", "50", ".5");
        key("frmDFEngineering", "txtInletDFGas", "7");
    }

    void act(const std::function<void()>& action) { p.userAction(action); }
    void click(const char* form, const char* control) { t.click(form, control); }
    // Types into a box of a screen, as the user does.
    void key(const char* form, const char* box, const std::string& text) {
        act([&] { p.form(form).textBox(box).userType(text); });
    }
    void engineering(const std::string& cfm, const std::string& tempRise, const std::string& esp) {
        key("frmDFEngineering", "txtCFM", cfm);
        key("frmDFEngineering", "txtTempRise", tempRise);
        key("frmDFEngineering", "txtESP", esp);
    }

    // Forward to Choice of Units from the Engineering screen, the column of `model` chosen (the first
    // column when no model is named), then PRINT SUBMITTAL. Gives the words of the written file.
    std::vector<Word> print(const std::string& model = "") {
        t.show(2);
        t.click("frmDFEngineering", "cmdM", 9);
        EXPECT_EQ(p.ScreenNo, 7) << testing::PrintToString(t.takeMessages());
        int column = 1;
        for (int k = 1; k <= 10 && !model.empty(); ++k)
            if (p.ModelData[static_cast<std::size_t>(k)][1].toText() == model) column = k;
        EXPECT_TRUE(IsGood(p.ModelData[static_cast<std::size_t>(column)][StatusItem])) << model;
        // The grid shows the column buttons; the user's click sets one.
        act([&] { p.form("frmMain").option("optSelect", column).setValue(true); });
        t.item("frmMain", "lblMenuPrwkshtnoprice");
        return test::Words(submittal());
    }

    using Step = test::Step;
    void apply(const std::vector<Step>& steps) {
        for (const Step& s : steps)
            TakeStep(p, s);
    }
    // Describes supplemental item n (1 to 20), on the tab that shows it.
    void supplemental(int n, const std::string& description) {
        act([&] { p.form("frmSpecials").tabStrip("tsSpecials").userSelectTab(n <= 10 ? 1 : 2); });
        key("frmSpecials", DescriptionBox(n).c_str(), description);
    }
};

// The name-plate amperage and the MCA of each supply: three-phase MCA is 125 % of the amperage plus the
// control load, single-phase MCA the amperage plus the control load.
struct SupplyCase {
    const char* voltageButton;
    const char* voltage;
    const char* cfm;
    const char* esp;
    const char* model;
    const char* motorRow; // HP, enclosure, amperage, MCA
};
const SupplyCase SupplyCases[] = {
    {"optVol4603", "460/3/60", "9000", ".5", "Lumo-10", "10 ODP-HIGH 12.5 16.8"},
    {"optVol2303", "230/3/60", "9000", ".5", "Lumo-10", "10 ODP-HIGH 25.0 33.5"},
    {"optVol2083", "208/3/60", "9000", ".5", "Lumo-10", "10 ODP-HIGH 27.5 36.8"},
    {"optVol5753", "575/3/60", "9000", ".5", "Lumo-10", "10 ODP-HIGH 11.0 13.2"},
    {"optVol2301", "230/1/60", "3000", ".25", "Lumo-05", "2 ODP-STD 10.0 12.2"},
    {"optVol2081", "208/1/60", "1000", "0", "Lumo-05", "1 ODP-STD 5.5 7.9"},
};

TEST_F(DFSubmittal, DataSheetShowsTheAmperageAndMCAOfEachSupply) {
    for (const SupplyCase& c : SupplyCases) {
        SCOPED_TRACE(c.voltage);
        engineering(c.cfm, "50", c.esp);
        // 208/1/60 is not offered on the screen; a selection file sets it.
        if (std::string(c.voltageButton) == "optVol2081")
            act([&] { p.form("frmDFEngineering").option(c.voltageButton).setValue(true); });
        else
            click("frmDFEngineering", c.voltageButton);
        const Strings page = Page(print(c.model), 2);
        const int motor = std::find(page.begin(), page.end(), "Amperage") - page.begin();
        ASSERT_LT(motor + 1, static_cast<int>(page.size()));
        EXPECT_EQ(page[motor + 1], c.motorRow);
        const int performance = std::find(page.begin(), page.end(), "(CFM) (in wg) (in wg) (in wg)") - page.begin();
        ASSERT_LT(performance + 1, static_cast<int>(page.size()));
        EXPECT_TRUE(page[performance + 1].ends_with(c.voltage)) << page[performance + 1];
    }
}

TEST_F(DFSubmittal, DataSheetDescribesTheUnitAndItsHeating) {
    const std::vector<Step> steps = {
        {"frmConfiguration", "optUnitVT"},      {"frmDFEngineering", "optMtrTEFCHigh"},
        {"frmDFEngineering", "optLocateOut"},   {"frmDFEngineering", "optFuelPropane"},
        {"frmDFEngineering", "optInletPSI"},    {"frmDFEngineering", "txtInletDFGas", "2"},
        {"frmDFEngineering", "optGasTrainIRI"},
    };
    apply(steps);
    engineering("12,000", "70", ".5");
    key("frmDFEngineering", "txtAltitude", "");
    key("frmMain", "txtQty", "2");
    key("frmShipping", "txtProject", "Riverside Community Recreation Centre Phase 2 Gymnasium");
    act([&] { p.form("frmShipping").textBox("txtTag").setText("MAU-1 North Gym Roof"); });
    key("frmShipping", "txtShipToAddress1", "400 Mill Road");
    // The direct-fired check works out no input, and leaves none an earlier job's check worked out: the print
    // shows the input the label stands for.
    p.setHeating({.InputBTUH = 123});
    const Strings page = Page(print("Lumo-20"), 2);
    // The band keeps the project to its line and gives the tag its two.
    EXPECT_EQ(page.at(0), "Version 14A Job Title: Riverside Community Recreation Centre Ph");
    EXPECT_EQ(page.at(1), "Make-Up Air Unit Tag: MAU-1 North Page 2");
    EXPECT_EQ(page.at(2), "Gym Roof");
    for (const char* row : {"2 Lumo-20 Outdoor", "Upr/Top Disch 1680 0", "12,000 1.75 .5 1.25 460/3/60",
                            "Direct Propane/2 PSI 70 1,134. 907.2 100%"})
        EXPECT_NE(std::find_if(page.begin(), page.end(), [&](const std::string& l) { return l.starts_with(row); }),
                  page.end())
            << row;
    EXPECT_NE(std::find(page.begin(), page.end(), "10 TEFC-HIGH 12.5 16.8"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "XL"), page.end());
    // Output 12,000 x 70 x 1.08 BTU/h, as the check left it; the burner's input at 80 % only printed.
    EXPECT_EQ(p.heating().OutputBTUH, 907200);
    EXPECT_EQ(p.heating().InputBTUH, 0);
    EXPECT_EQ(p.form("frmDFEngineering").textBox("txtAltitude").text(), "0");
}

// The cover's blocks keep to their room: the job title to two lines above "Job Site:", the site to five
// above "Date:". What does not fit is named after the document is made, from its first line left out.
TEST_F(DFSubmittal, TheCoverKeepsItsBlocksApartAndNamesWhatItLeavesOut) {
    struct Case {
        std::string project, shipTo, repName;
        std::string named;  // the part the message names; empty for none
        Strings shown = {}; // the block's lines as the cover shows them, above the next heading
    };
    const std::string six = "Northumberland Consolidated Agricultural Cooperative Distribution Warehouses";
    const std::string rep = "Northwind Mechanical Sales";
    // Words too wide to share a line: the forty characters the project box takes fill three lines.
    const std::string two = "WWWWWWWWWWWWWW WWWWWWWWWWWWWW";
    const std::string wide = two + " WWWWWWWWWW";
    const std::vector<Case> cases = {
        {"Gym", "Harbor Foods Plant 2", rep, ""},
        {"Gym", six, rep, ""},
        // Two lines of title and five of site fill their rooms.
        {two, "Harbor Foods Plant 2", rep, "", {"Job Title: WWWWWWWWWWWWWW", "WWWWWWWWWWWWWW"}},
        {"Gym",
         wide,
         rep,
         "",
         {"Job Site: WWWWWWWWWWWWWW", "WWWWWWWWWWWWWW", "WWWWWWWWWW", "400 Mill Road", "Springfield, ON K0A 1B0"}},
        {"Gym", six + " " + six, rep, R"(the lines of "Job Site:" from "Springfield, ON  K0A 1B0" on)"},
        {"Gym", six + " " + six + " " + six, rep,
         R"(the lines of "Job Site:" from "Cooperative Distribution Warehouses" on)"},
        // The band of the data pages cuts that title too, and says so.
        {wide,
         "Harbor Foods Plant 2",
         rep,
         R"(the lines of "Job Title:" from "WWWWWWWWWW" on and the lines of "Job Title:" in the band of the data )"
         R"(pages from "WWWWWWWWWW" on)",
         {"Job Title: WWWWWWWWWWWWWW", "WWWWWWWWWWWWWW"}},
        {"Gym", "Harbor Foods Plant 2", six + " " + six + " " + six,
         R"(the lines of "Submitted By:" from "Millbrook, OH  43001" on)"},
    };
    const auto type = [&](int tab, const char* box, const std::string& text) {
        act([&] { p.form("frmShipping").tabStrip("tsShipping").userSelectTab(tab); });
        act([&] { p.form("frmShipping").textBox(box).userType(text); });
    };
    type(3, "txtShipToAddress1", "400 Mill Road");
    type(3, "txtShipToCity", "Springfield");
    type(3, "txtShipToState", "ON");
    type(3, "txtShipToZipCode", "K0A 1B0");
    type(1, "txtRepContact", "Pat Lee");
    print();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        type(1, "txtProject", c.project);
        act([&] { p.form("frmShipping").tabStrip("tsShipping").userSelectTab(3); });
        act([&] { p.form("frmShipping").combo("cboShipTo").userType(c.shipTo); });
        p.RepName = c.repName;
        t.takeMessages();
        t.item("frmMain", "lblMenuPrwkshtnoprice");
        const auto words = test::Words(submittal());
        std::vector<Word> cover;
        std::copy_if(words.begin(), words.end(), std::back_inserter(cover), [](const Word& w) { return w.page == 1; });
        const Word& site = test::Find(cover, "Site:");
        const Word& date = test::Find(cover, "Date:");
        const Word& by = test::Find(cover, "Submitted");
        for (const Word& w : cover) {
            if (w.xMin < 54 + 90 - 1 || w.yMin < 54 + 115) continue; // the headings and the band
            // Each block ends above the next heading (the rep block in its 100 points).
            const double bottom = w.yMin < site.yMin - 1   ? site.yMin
                                  : w.yMin < date.yMin - 1 ? date.yMin
                                  : w.yMin > by.yMin - 1   ? by.yMin + 100
                                                           : 1000;
            EXPECT_LT(w.yMax, bottom) << w.text;
        }
        const Strings lines = Page(words, 1);
        if (!c.shown.empty()) {
            const int first = LineStarting(lines, c.shown.front());
            ASSERT_GE(first, 0) << ::testing::PrintToString(lines);
            const auto from = lines.begin() + first;
            EXPECT_EQ(Strings(from, from + std::min<std::ptrdiff_t>(lines.end() - from, std::ssize(c.shown))), c.shown);
        }
        const bool addressShown = std::find(lines.begin(), lines.end(), "400 Mill Road") != lines.end();
        const Strings messages = t.takeMessages();
        if (c.named.empty()) {
            EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
            EXPECT_TRUE(addressShown) << ::testing::PrintToString(lines);
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with("The document was made without " + c.named + ".")) << messages[0];
        EXPECT_NE(messages[0].find("shorten its text to print it whole"), std::string::npos) << messages[0];
        EXPECT_TRUE(addressShown || messages[0].find("Job Site:") != std::string::npos);
    }
}

TEST_F(DFSubmittal, TheDefaultUnitListsItsStandardChoicesBesideTheDataSheet) {
    const auto words = print();
    EXPECT_EQ(ListOnPage(words, 2),
              (Strings{"Selected Options and Accessories", "Base Unit", "Unpainted Galvanized Cabinet Finish",
                       "ANSI Compliant Gas Train", "Basic Remote"}));
    std::vector<double> tops;
    for (const char* first : {"Base", "Unpainted", "ANSI", "Basic"})
        for (const Word& w : words)
            if (w.page == 2 && w.text == first && w.xMin > ListLeft - 1) tops.push_back(w.yMin);
    ASSERT_EQ(tops.size(), 4u);
    for (std::size_t i = 1; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], 9, 0.1);
    EXPECT_EQ(PageCount(submittal()), 3);
}

TEST_F(DFSubmittal, ARichlyOptionedUnitsListGoesOnToTheNextPage) {
    apply({
        {"frmDFEngineering", "optWhitePaint"},
        {"frmDFEngineering", "optGasTrainFM"},
        {"frmDFEngineering", "optLocateOut"},
        {"frmDFEngineering", "optCanada"},
        {"frmAirflow", "optInlet"},
        {"frmAirflow", "optDisDampMtr"},
        {"frmAirflow", "optFiltPerm"},
        {"frmAirflow", "optHoodWashable"},
        {"frmAirflow", "optHead3Way"},
        {"frmAirflow", "chkVFDExUnit"},
        {"frmAirflow", "cboVFDExHP", "5"},
        {"frmAirflow", "chkDAuxMotorStart"},
        {"frmAirflow", "cboDAuxMotorHP", "2"},
        {"frmHousing", "optCurb"},
        {"frmHousing", "optInsulation"},
        {"frmHousing", "optLubeLines"},
        {"frmHousing", "optLegs46"},
        {"frmControls", "optQORTRemote", nullptr, 2},
        {"frmControls", "chkBurnerLLT", nullptr, 2},
        {"frmControls", "chkCloggedFL", nullptr, 2},
        {"frmControls", "chkRemoteRK", nullptr, 2},
        {"frmControls", "txtAuxiliaryRelay", "03", 3},
    });
    for (const char* box :
         {"chkFailSafe", "chkFreezestat", "chkPotentCE", "chkOutsideAirStat", "chkLowFireStart", "chkPropaneSwitchKit",
          "chkROS", "chkCEHeater", "chkCDDetector", "chkCDInterlock", "chkCMDetector", "chkCMInterlock", "chkGFIWired",
          "chkLightingBox", "chkSigCond420ma", "chkSmokeDet"})
        apply({{"frmControls", box, nullptr, 3}});
    Strings expected = {
        "Base Unit",
        "White Paint Cabinet Finish",
        "Motorized Inlet Damper",
        "Motorized Discharge Damper",
        "Filter Section w/1\" Perm Filters",
        "Inlet Hood with 1\" Perm Filters",
        "Discharge Head, Three Way",
        "VFD for Exhaust/Pwr by Unit (5 HP)",
        "VFD Kit for Exhaust Control",
        "Dual Auxiliary Motor Starters (2 HP)",
        "19\" Roof Curb, Full Perimeter",
        "(Burner/Blower Section)",
        "Housing Insulation on Burner/Blower Section",
        "Extended Grease Lines",
        "46\" Legs",
        "FM Compliant Gas Train",
        "QORT Deluxe Digital Remote",
        "Burner Lockout Light",
        "Clogged Filter Light",
        "Remote Reset Kit",
        "Auxiliary Relay (Qty 3)",
        "Fail-Safe Unit/Exhause Interlock",
        "Low-Limit Stat (Freezestat) w/Bypass Timer",
        "Manual Potientiometer (Mounted in",
        "Control Enclosure, Wired)",
        "Outside Air Stat",
        "Positive Low-Fire Start",
        "Propane Switch Kit",
        "Room Override Stat",
        "(For use with 1014 Amplifier)",
        "Control Enclosure Heater (Installed)",
        "Carbon Dioxide Detector",
        "Carbon Dioxide Interlock",
        "Carbon Monoxide Detector",
        "Carbon Monoxide Interlock",
        "GFI Receptacle-Wired, mounted internally",
        "(Powered by others)",
        "Contractor Lighting Box Assembly",
        "Signal Conditioner 4-20mA",
        "Smoke Detector",
        // A make-up air unit bound for Canada carries no destination charge, so no Canada line.
    };
    for (int n = 1; n <= 20; ++n) {
        const std::string description = "Spare belt set " + std::to_string(n);
        supplemental(n, description);
        expected.push_back(description);
    }
    const auto words = print("Lumo-10");

    EXPECT_EQ(ListOverTwoPages(words), expected);
    EXPECT_EQ(Layout().find('$'), std::string::npos);

    // Every page carries its number; the notes come last, and nothing runs off a page.
    EXPECT_EQ(PageCount(submittal()), 4);
    EXPECT_EQ(Page(words, 3).at(1), "Make-Up Air Unit Tag: Page 3");
    EXPECT_EQ(Page(words, 4).at(0), "Version 14A Page 4");
    EXPECT_EQ(Page(words, 4).at(2), "Important Notes:");
    for (const Word& w : words) {
        EXPECT_LE(w.yMax, 792 - 54 + 1) << w.text << " on page " << w.page;
        EXPECT_LE(w.xMax, 612) << w.text << " on page " << w.page;
    }
}

// An older file's relay count written with a leading zero stands in its box as written; the submittal
// prints the count, never the zero.
TEST_F(DFSubmittal, TheRelayCountOfAnOlderFilePrintsAsANumber) {
    act([&] { SetControlText(p.form("frmControls"), "txtAuxiliaryRelay", "03"); });
    ASSERT_EQ(p.form("frmControls").textBox("txtAuxiliaryRelay").text(), "03");
    const Strings list = ListOnPage(print(), 2);
    EXPECT_NE(std::find(list.begin(), list.end(), "Auxiliary Relay (Qty 3)"), list.end())
        << ::testing::PrintToString(list);
    EXPECT_EQ(std::find(list.begin(), list.end(), "Auxiliary Relay (Qty 03)"), list.end());
}

TEST_F(DFSubmittal, ShowsNoPriceButEveryChosenItem) {
    apply({{"frmDFEngineering", "optAM"},
           {"frmDFEngineering", "optCanada"},
           {"frmAirflow", "optInlet"},
           {"frmControls", "optBMSAMVAV", nullptr, 1}});
    supplemental(3, "Freight crate");
    supplemental(17, "Spare filters");
    const auto words = print();
    EXPECT_EQ(ListOnPage(words, 2),
              (Strings{"Selected Options and Accessories", "Base Unit", "Unpainted Galvanized Cabinet Finish",
                       "Motorized Inlet Damper", "ANSI Compliant Gas Train", "BMS-Ready Control Package",
                       "with BMS-Controlled Dampers", "Unit Destination: Canada", "Freight crate", "Spare filters"}));
    const std::string text = Layout();
    EXPECT_EQ(text.find('$'), std::string::npos) << text;
}

TEST_F(DFSubmittal, AFileThatCannotBeWrittenIsNamedAndNothingOpens) {
    fs::create_directory(submittal()); // a folder in the file's place: no viewer holds it, yet it cannot be written
    t.show(2);
    t.click("frmDFEngineering", "cmdM", 9);
    t.takeMessages();
    act([&] { p.form("frmMain").option("optSelect", 1).setValue(true); });
    t.item("frmMain", "lblMenuPrwkshtnoprice");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(submittal().string()), std::string::npos) << messages[0];
    EXPECT_TRUE(t.desktop.opened.empty());
    EXPECT_FALSE(p.ended());
}

TEST_F(DFSubmittal, AMissingHeaderPictureOrNotesFileLeavesOnlyThatPartOut) {
    fs::remove(p.dataFolder() / "Tolvern page header.jpg");
    fs::remove(p.dataFolder() / "TOLVERN-QN-OP.TXT");
    const auto words = print();
    EXPECT_EQ(PageCount(submittal()), 3);
    EXPECT_EQ(Page(words, 2).at(1), "Make-Up Air Unit Tag: Page 2");
    EXPECT_EQ(Page(words, 3).back(), "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant.");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].starts_with("The document was made without the page header picture and the important notes."))
        << messages[0];
    EXPECT_EQ(t.desktop.opened, Strings{submittal().string()});
}

} // namespace
} // namespace tolvern
