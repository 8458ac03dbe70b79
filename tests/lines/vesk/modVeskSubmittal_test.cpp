// The Vesk submittal of a chosen column: the data sheet's cells for each section choice and supply, the
// options list in the factory's order and over a following page, read back from the written PDF.
#include "lines/vesk/modVeskSubmittal.h"

#include "jobfile/SelectionRows.h"
#include "lines/vesk/VeskDocumentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <string_view>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Word;

// Each test sets the forms as a user would leave them, prints the submittal once per case and
// works on the words read back with their page and position. Sheet narrows these to the data sheet
// and turns them into lines, and ValuesBelow then picks the line of values under a line of
// headings. The options list shares page 2 with the data sheet, so the tests read it separately
// through ListOnPage or ListOverTwoPages.
class VeskSubmittal : public test::VeskDocumentTest {
protected:
    // The rows of the data sheet: the left part of page 2, below the band.
    static Strings Sheet(const std::vector<Word>& words) {
        std::vector<Word> on;
        // A word belongs to the sheet by its left edge and its top alone: xMin under 329 and yMin
        // over 119, with yMin growing down the page. A word that starts at 320 and runs past 329
        // is therefore kept whole.
        std::copy_if(words.begin(), words.end(), std::back_inserter(on),
                     [&](const Word& w) { return w.page == 2 && w.xMin < 54 + 275 && w.yMin > 54 + 65; });
        // The words are filtered before Page makes lines of them, so a line of the options list at
        // the same height cannot become part of a row of the sheet.
        return Page(on, 2);
    }
    // The headings are matched at the end of a line, so a caller names only the last ones and
    // ignores what stands to their left. The first line that matches wins, so the headings given
    // must be enough to tell one row from another.
    static std::string ValuesBelow(const Strings& page, const std::string& headings) {
        const auto at =
            std::find_if(page.begin(), page.end(), [&](const std::string& l) { return l.ends_with(headings); });
        // Headings that are missing, or that stand on the last line with nothing below, give a
        // text such as "(no Amperage)". The comparison then fails with the heading's name instead
        // of reading past the end.
        return at == page.end() || at + 1 == page.end() ? "(no " + headings + ")" : *(at + 1);
    }
};

// The name-plate amperage and MCA of the motor on each supply; none without a supply.
TEST_F(VeskSubmittal, DataSheetShowsTheAmperageAndMCAOfEachSupply) {
    // The last two figures of a row are the amperage and the MCA: 10 HP on optVol4603 gives 12.5
    // and 16.8, and on optVol2083 27.5 and 36.8. Without a supply the row must end after the motor
    // type, since the whole line is compared.
    const struct {
        const char* button;
        double hp;
        const char* motor;
    } cases[] = {
        {"optVol4603", 10, "10 6.12 ODP-STD 12.5 16.8"},
        {"optVol2083", 10, "10 6.12 ODP-STD 27.5 36.8"},
        {"optVol5753", 10, "10 6.12 ODP-STD 11.0 13.2"},
        {"optVol2301", 2, "2 6.12 ODP-STD 10.0 12.2"},
        {nullptr, 10, "10 6.12 ODP-STD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motor);
        // All four buttons are written on every pass, so the supply of the case before does not
        // stay set. For the nullptr case the && stops before a string is made from the null
        // pointer, and every button becomes false.
        for (const char* button : {"optVol4603", "optVol2083", "optVol5753", "optVol2301"})
            form("frmVeskEngineering").option(button).setValue(c.button && std::string(c.button) == button);
        choose("frmVeskEngineering", {"optMtrODPStd"});
        items({{MotorHPItem, c.hp}});
        EXPECT_EQ(ValuesBelow(Sheet(printSubmittal()), "Amperage"), c.motor);
    }
}

// The cells of each section choice: a fan-only unit has no burner cells, a burner-only unit no motor
// cells; a direct-fired burner's input and output are one figure ("480." for 480,000 BTUH). The print
// leaves the program's heating values as it found them.
TEST_F(VeskSubmittal, DataSheetCellsFollowTheUnitsSections) {
    form("frmVeskEngineering").label("lblBTUH").setCaption("480,000");
    // The emptied altitude must print as elevation 0, and the box itself is expected to hold "0"
    // after the prints.
    type("frmVeskEngineering", "txtAltitude", "");
    // The values 2 and 1 differ from each other and from the 480 the sheet shows, so a print that
    // left its own figures behind, or swapped the two, would show in the last checks.
    p.setHeating({.InputBTUH = 2, .OutputBTUH = 1});
    // The heading row itself depends on the sections: with a burner it ends in "Efficiency",
    // without one already in "Pressure". Looking for the right ending thus also checks that the
    // burner's headings are there or gone.
    const struct {
        const char* sections;
        bool motor;
        const char* heatingHeadings;
        const char* heating;
    } cases[] = {
        {"optFanBurner", true, "Efficiency", "Direct Natural/7 w.c. 70 480. 480. 100%"},
        {"optFanOnly", true, "Pressure", "Direct Natural/7 w.c."},
        {"optBurnerOnly", false, "Efficiency", "Direct Natural/7 w.c. 70 480. 480. 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        choose("frmVeskConfiguration", {c.sections});
        t.takeMessages();
        const Strings sheet = Sheet(printSubmittal());
        EXPECT_EQ(ValuesBelow(sheet, "Qty Model Orientation Location"), "1 Vesk-24-NP1 Horizontal Indoor");
        EXPECT_EQ(ValuesBelow(sheet, "Arrangement Approx. Weight (lb) Elevation (ft)"), "End/Bottom 2315 0");
        // The supply has no unit in the line above it, so the line of values holds five entries
        // under four units.
        EXPECT_EQ(ValuesBelow(sheet, "(CFM) (in wg) (in wg) (in wg)"), "9,000 1.25 .75 .5 460/3/60");
        EXPECT_EQ(Has(sheet, "Motor Specs:"), c.motor);
        // rfind from position 0 finds the text only at the very start, so this is a prefix test:
        // the row may go on after the expected cells. A missing heading gives "(no ...)", which
        // fails it too.
        EXPECT_EQ(ValuesBelow(sheet, c.heatingHeadings).rfind(c.heating, 0), 0u)
            << ValuesBelow(sheet, c.heatingHeadings);
    }
    // These checks come after all three prints, so a change made by any one of them and not undone
    // is caught.
    EXPECT_EQ(form("frmVeskEngineering").textBox("txtAltitude").text(), "0");
    EXPECT_EQ(p.heating().OutputBTUH, 1);
    EXPECT_EQ(p.heating().InputBTUH, 2);
}

// The options list in the factory's order, with the section prefix of the evaporative module, and a head
// or a service outlet taking two lines of the list.
TEST_F(VeskSubmittal, OptionsListFollowsTheFactorysOrder) {
    choose("frmVeskAirflow", {"optFilterPleat", "optHoodUnpaintML", "chkDischargeSleeve", "optDamperMot",
                              "optDisDampMtr", "opt3HeadMod"});
    type("frmVeskAirflow", "txtExtraFilters", "2");
    choose("frmVeskHousing",
           {"optUnitCurb", "optUnitCurbBB", "optUnitCurbShpUnt", "optEvap750", "chkInsulOAFilter", "optVibePlatform",
            "chkPlatFilter", "optBasicLadder", "opt72Leg", "optEnamel", "chkWheelII", "chkSheaves", "optCoilSection"});
    // The ladder is chosen but its length is left blank, so its line must still be listed, with a
    // gap where the number would stand: "Basic Ladder ( FT)".
    type("frmVeskHousing", "txtBasicLadder", "");
    choose("frmVeskConfiguration", {"optRHControls"});
    choose("frmVeskControls",
           {"optVEQII", "chkHardware", "chkSoftware", "optCP2", "chkRoomStat", "chk120VDuplexBO", "chkRM7800"});
    type("frmVeskControls", "txtContactClosure", "3");
    type("frmVeskControls", "txtControlModule", "2");
    type("frmSpecials", "txtAdd03", "Roof curb adapter");
    // Item 389 is the size put before the filter section, the hood and the insulation filter
    // section, and inside "(ECMD12)". Items 349 and 351 are the counts of the legs and the
    // additional legs, printed as Qty 4 and Qty 2.
    items({{389, "12"}, {349, 4}, {351, 2}, {184, 350}});
    t.takeMessages();
    const std::vector<Word> words = printSubmittal();
    // The whole list is compared, so a missing, extra or misplaced line fails. An entry that wraps
    // stands here as two strings, as with "Contact Closure for Each Stage of Cooling" and its
    // "(Qty 3)".
    EXPECT_EQ(ListOnPage(words, 2), (Strings{"Selected Options and Accessories",
                                             "Base Unit",
                                             "w/High Velocity Damper",
                                             "Right Hand Controls",
                                             "12 OA Filter Section with Pleated Filters",
                                             "Extra Set(s) Filters (Qty 2)",
                                             "12 Unpainted Hood w/Moisture Limiters",
                                             "Discharge Air Sleeves",
                                             "Motorized Inlet Damper",
                                             "Motorized Discharge Damper",
                                             "Three Way Head with Modulating Horizontal",
                                             "Blades",
                                             "Curb",
                                             "- Burner/Blower Only",
                                             "- Ship Curb with Unit",
                                             "12 Insulation Filter Section",
                                             "Platform Mounted Vibration Isolation",
                                             "Service Platform for Filter Section",
                                             "Basic Ladder ( FT)",
                                             "Legs 72\" High (Qty 4)",
                                             "Additional Legs 102\" High (Qty 2)",
                                             "Evap Cooling Max airflow 750 fpm",
                                             "(ECMD12)",
                                             "(Includes leaving transition)",
                                             "Enamel Special Color Paint (exterior only)",
                                             "Variable Pitch Sheaves",
                                             "Class II Wheel",
                                             "Coil Section (Coil not included)",
                                             "(Includes entering and leaving transition)",
                                             "VEQ II (DDC)",
                                             "Network Hardware",
                                             "Network Software",
                                             "Contact Closure for Each Stage of Cooling",
                                             "(Qty 3)",
                                             "Evap Control Package #2 (Conductivity)",
                                             "Control Ctrl-Room Stat",
                                             "120V GFCI Service Outlet plus Control",
                                             "Cabinet Light (Power by Others)",
                                             "Honeywell RM7800 Flame Relay",
                                             "w/Self-Check UV Scanner",
                                             "Control Module (Qty 2)",
                                             "Roof curb adapter"}));
    // A head's line moves the list 18 points, as two lines.
    auto top = [&](const std::string& text) {
        // The match is on a single whole word with its case, and the first one on page 2 counts.
        // "Three" opens the head's line, and "Curb" is the line after the head's two.
        for (const Word& w : words)
            if (w.page == 2 && w.text == text) return w.yMin;
        // A word not found gives -1. Should both be missing, the difference is 0 and not 18, so
        // the check below still fails.
        return -1.0;
    };
    EXPECT_NEAR(top("Curb") - top("Three"), 18, 0.5);
}

// A list longer than the data sheet goes on to a following page under its continued heading, and the
// important notes follow on the page after it.
TEST_F(VeskSubmittal, ALongListGoesOnToAFollowingPage) {
    // The list is made long with 33 check boxes here, nine counts of 1 and twenty special items
    // below, 62 settings in all.
    choose("frmVeskControls", {"chkLONWorks",
                               "chkHardware",
                               "chkBACNET",
                               "chkSoftware",
                               "chkEnergyAlert",
                               "chkHumidControl",
                               "chkContact",
                               "chkInterface",
                               "chkRS1",
                               "chkRSSys",
                               "chkPressureControl",
                               "chkManualDamperControl",
                               "chkOAStat",
                               "chkViewPort",
                               "chkMarineLight",
                               "chkHumidistat",
                               "chkRoomStat",
                               "chkPrepurgeTimer",
                               "chkAccessDoorInterlock",
                               "chkBurnerAlarmHorn",
                               "chkCircuitLights",
                               "chkCODetectionFM",
                               "chkCODetectionEM",
                               "chkCO2",
                               "chkHeaterKit",
                               "chkDCRelay",
                               "chkGreaseFittings",
                               "chkFilterStatus",
                               "chkRM7800",
                               "chkChangeoverSwitch",
                               "chkFlameRelayReset",
                               "chkSignalConditioner",
                               "chkSubmittals"});
    for (const char* box : {"txtControlModule", "txtControlRelay", "txtInterlockMod", "txtInterlockRelay", "txtLight",
                            "txtServiceManual", "txtServiceManualExp", "txtSmokeFact", "txtSmokeSL"})
        type("frmVeskControls", box, "1");
    // The box names carry two digits, so numbers below 10 get a zero: 7 gives txtAdd07 and 12
    // gives txtAdd12. The text typed has no such zero.
    for (int n = 1; n <= 20; ++n)
        type("frmSpecials", ("txtAdd" + std::string(n < 10 ? "0" : "") + std::to_string(n)).c_str(),
             "Special " + std::to_string(n));
    t.takeMessages();
    const std::vector<Word> words = printSubmittal();

    const Strings list = ListOverTwoPages(words);
    // This must stop the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(list.empty());
    // The last special item closing the list shows that the list was carried through to its end
    // and not cut at the page break.
    EXPECT_EQ(list.back(), "Special 20");
    // The data sheet is page 2 and the list runs on to page 3, which leaves page 4 for the notes.
    EXPECT_EQ(PageCount(submittal()), 4);
    // The notes' heading is the third line of its page. at() throws if the page has fewer lines,
    // so a short page fails the test rather than reading out of range.
    EXPECT_EQ(Page(words, 4).at(2), "Important Notes:");
}

// An older file's count written with a leading zero stands in its box as written; the worksheet and the
// submittal print the count, never the zero. A box holding "0" or "00" counts nothing: neither document has
// its line.
TEST_F(VeskSubmittal, ACountOfAnOlderFilePrintsAsANumber) {
    // The two documents word some lines differently, such as "Contact Closure (Qty 3)" and
    // "Contact Closure for Each Stage of Cooling (Qty 3)", so each has its own column. The rows
    // that count nothing leave out the quantity, so the line would be found whatever count it was
    // printed with.
    const struct {
        const char* window;
        const char* box;
        const char* typed;
        const char* worksheet; // the line printed; for a count of nothing, the start of the line not printed
        const char* submittal;
    } cases[] = {
        {"frmVeskAirflow", "txtExtraFilters", "03", "Extra Set(s) Filters (Qty 3)", "Extra Set(s) Filters (Qty 3)"},
        {"frmVeskControls", "txtContactClosure", "03", "Contact Closure (Qty 3)",
         "Contact Closure for Each Stage of Cooling (Qty 3)"},
        {"frmVeskControls", "txtControlModule", "03", "Control Module (Qty 3)", "Control Module (Qty 3)"},
        {"frmVeskControls", "txtControlRelay", "03", "Control Relay (Qty 3)", "Control Relay (Qty 3)"},
        {"frmVeskControls", "txtInterlockMod", "03", "Interlocking Module (Qty 3)", "Interlocking Module (Qty 3)"},
        {"frmVeskControls", "txtInterlockRelay", "03", "Interlocking Relay (Qty 3)", "Interlocking Relay (Qty 3)"},
        {"frmVeskControls", "txtLight", "03", "Light w/Timer (Qty 3)", "Light w/Timer, Incandescent (Qty 3)"},
        {"frmVeskControls", "txtServiceManual", "03", "Service Manual, Basic (Qty 3)", "Service Manual, Basic (Qty 3)"},
        {"frmVeskControls", "txtServiceManualExp", "03", "Service Manual, Expanded (Qty 3)",
         "Service Manual, Expanded (Qty 3)"},
        {"frmVeskControls", "txtSmokeFact", "03", "Factory Installed (Qty 3)",
         "Smoke Detector Factory Installed (Qty 3)"},
        {"frmVeskControls", "txtSmokeSL", "03", "Shipped Loose (Qty 3)", "Smoke Detector Shipped Loose (Qty 3)"},
        {"frmVeskAirflow", "txtExtraFilters", "0", "Extra Set(s) Filters", "Extra Set(s) Filters"},
        {"frmVeskAirflow", "txtExtraFilters", "00", "Extra Set(s) Filters", "Extra Set(s) Filters"},
        {"frmVeskControls", "txtControlModule", "00", "Control Module", "Control Module"},
        {"frmVeskControls", "txtSmokeSL", "0", "Shipped Loose", "Smoke Detector Shipped Loose"},
        {"frmVeskControls", "txtLight", "00", "Light w/Timer", "Light w/Timer"},
    };
    // Joining the lines with a space lets an entry that wraps be found as one text: the
    // submittal's contact closure has its "(Qty 3)" on a line of its own.
    auto joined = [](const Strings& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + " ";
        return text;
    };
    // These choices are made once and stay for all cases; only the count box under test changes
    // from pass to pass.
    choose("frmVeskAirflow", {"optFilterPleat"});
    choose("frmVeskControls", {"optVEQII"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        p.userAction([&] { SetControlText(form(c.window), c.box, c.typed); });
        // The box must still hold "03" before anything is printed. Otherwise a printed 3 could
        // come from the box having dropped the zero, and the documents' own handling would go
        // untested.
        ASSERT_EQ(form(c.window).text(c.box), c.typed);
        t.takeMessages();
        // A text counts when it has any character other than '0': "03" has its 3 at index 1, while
        // "0" and "00" have none.
        const bool counts = std::string_view(c.typed).find_first_not_of('0') != std::string_view::npos;
        const std::string worksheet = joined(ItemRows(printWorksheet(), 2));
        // The comparison with counts works both ways: the line must be there for "03" and must be
        // absent for "0" and "00".
        EXPECT_EQ(worksheet.find(c.worksheet) != std::string::npos, counts) << worksheet;
        const std::string submittal = joined(ListOnPage(printSubmittal(), 2));
        EXPECT_EQ(submittal.find(c.submittal) != std::string::npos, counts) << submittal;
        // "Qty 0" catches a printed zero and also a count that kept its leading zero, such as "Qty
        // 03"; "(Qty )" catches a line printed with its number left out.
        for (const std::string* printed : {&worksheet, &submittal})
            for (const char* noCount : {"Qty 0", "(Qty )"})
                EXPECT_EQ(printed->find(noCount), std::string::npos) << *printed;
        // The box is emptied so that its line does not stay in the documents printed for the
        // following cases.
        p.userAction([&] { SetControlText(form(c.window), c.box, ""); });
    }
}

} // namespace
} // namespace tolvern
