// What every line's submittal shares: the data-sheet cells with the values a line gives ("N/A" where it has
// none of its own), the electrical values of one or two blower motors, and the band of the data pages.
#include "documents/Submittal.h"

#include "DocumentTest.h"
#include "SubmittalTest.h"
#include "program/ModelItems.h"

#include <algorithm>
#include <map>

namespace tolvern {
namespace {

struct ElectricalCase {
    const char* voltage;
    double hp;
    int motors;
    const char *amperage, *mca;
};

class ElectricalValuesTest : public ::testing::TestWithParam<ElectricalCase> {};

TEST_P(ElectricalValuesTest, AmperageAndMCAOfTheMotors) {
    const ElectricalCase& c = GetParam();
    const Electrical e = ElectricalValues(c.voltage, c.hp, c.motors);
    EXPECT_EQ(e.amperage, c.amperage);
    EXPECT_EQ(e.mca, c.mca);
}

INSTANTIATE_TEST_SUITE_P(Supplies, ElectricalValuesTest,
                         ::testing::Values(ElectricalCase{"460/3/60", 10, 1, "12.5", "16.8"},
                                           ElectricalCase{"208/3/60", 2, 1, "5.5", "9.3"},
                                           ElectricalCase{"575/3/60", 10, 1, "11.0", "13.2"},
                                           ElectricalCase{"230/1/60", 2, 1, "10.0", "12.2"},
                                           // Two motors double the amperage before the MCA is worked from it.
                                           ElectricalCase{"460/3/60", 10, 2, "25.0", "32.4"},
                                           // Single phase too: the MCA never falls below the amperage.
                                           ElectricalCase{"230/1/60", 5, 2, "50.0", "52.2"},
                                           ElectricalCase{"208/1/60", 5, 2, "55.0", "57.4"},
                                           // A supply without a rule prints nothing.
                                           ElectricalCase{"", 10, 2, "", ""}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.voltage) + "_" +
                                                std::to_string(static_cast<int>(info.param.hp)) + "HP_" +
                                                std::to_string(info.param.motors) + "Motors";
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name.front() == '_' ? "NoSupply" + name : "V" + name;
                         });

class SheetCellsTest : public test::DocumentTest {
protected:
    SheetCellsTest() {
        p.AltitudeFactor = 1;
        items({{ModelItem, "Unit-236"}, {MotorHPItem, 10}, {BHPItem, 7.5}, {RPMItem, 900}, {TotalWeightItem, 2100}});
        type("frmDFEngineering", "txtCFM", "8000");
        type("frmDFEngineering", "txtESP", ".5");
    }
    static std::string Value(const std::vector<SheetCell>& cells, const std::string& label) {
        const auto c = std::find_if(cells.begin(), cells.end(), [&](const SheetCell& x) { return x.label == label; });
        return c == cells.end() ? "(no cell)" : c->value;
    }
};

TEST_F(SheetCellsTest, ALineWithoutValuesOfItsOwnPrintsNAAndTwoMotorsDoubleTheAmperage) {
    Form& eng = form("frmDFEngineering");
    const SheetValues values{"N/A", "N/A", "N/A", "N/A", "460/3/60", "ODP-STD", 2};
    const std::vector<SheetCell> cells = CommonSheetCells(p, eng, p.ModelData[1], values);
    const std::pair<const char*, const char*> expected[] = {
        {"Elevation (ft)", "N/A"},
        {"External SP\r\n(in wg)", "N/A"},
        {"BHP", "N/A"},
        {"RPM", "N/A"},
        {"HP", "10"},
        {"Voltage", "460/3/60"},
        {"Enclosure", "ODP-STD"},
        {"Name Plate\r\nAmperage", "25.0"},
        {"MCA", "32.4"},
        {"Volume\r\n(CFM)", "8,000"},
    };
    for (const auto& [label, value] : expected)
        EXPECT_EQ(Value(cells, label), value) << label;
}

TEST_F(SheetCellsTest, TheEngineeringScreenGivesTheValuesOfALineWithAFanOfItsOwn) {
    Form& eng = form("frmDFEngineering");
    const SheetValues values = EngineeringSheetValues(p, eng, p.ModelData[1], "208/3/60", "TEFC-STD");
    EXPECT_EQ(values.elevation, "0");
    EXPECT_EQ(eng.textBox("txtAltitude").text(), "0");
    EXPECT_EQ(values.esp, ".5");
    EXPECT_EQ(values.bhp, "7.5");
    EXPECT_EQ(values.rpm, "900");
    EXPECT_EQ(values.motors, 1);
    const std::vector<SheetCell> cells = CommonSheetCells(p, eng, p.ModelData[1], values);
    EXPECT_EQ(Value(cells, "Name Plate\r\nAmperage"), "27.5");
    EXPECT_EQ(Value(cells, "MCA"), "36.8");
}

// The band of every line's data pages keeps its texts to their room, however wide the forty characters the
// project and tag boxes take: the job title to its line above the rule, the tag to its two lines below it,
// in smaller print down to 5 points; what still does not fit is left out and named.
class SubmittalBandTest : public test::SubmittalTest {
protected:
    // The band's texts on page 2 right of the line's title: above the rule and below it, up to "Page 2".
    static std::pair<Strings, Strings> Band(const std::vector<test::Word>& words) {
        std::vector<test::Word> title, tag;
        for (const test::Word& w : words) {
            // A word's box is its font's height, a little taller than the letters' pitch.
            const bool above = (w.yMin + w.yMax) / 2 < Rule;
            if (w.page != 2 || w.xMin < TextLeft - 1 || (!above && w.xMin > PageLeft - 1) || w.yMin > BandBottom)
                continue;
            (above ? title : tag).push_back(w);
            EXPECT_LT(w.yMax, above ? Rule + 0.5 : BandBottom + 1) << w.text;
            EXPECT_LT(w.xMax, above ? TextLeft + 200 : TextLeft + 100) << w.text;
        }
        return {TextLines(title), TextLines(tag)};
    }
    static constexpr double TextLeft = 54 + 300, PageLeft = 54 + 420, Rule = 54 + 50;
};

TEST_F(SubmittalBandTest, EveryLinesBandKeepsItsTextsInTheirLines) {
    const std::string wide = "WWWWWWWWWWWWWW WWWWWWWWWWWWWW WWWWWWWWWW";
    struct Case {
        std::string project, tag;
        Strings title, tagLines; // as the band prints them
        std::string named;       // the band's part the message names; empty for none
    };
    const std::vector<Case> cases = {
        {"Riverside Community Recreation Centre Ph",
         "MAU-1 North Gym Roof",
         {"Job Title: Riverside Community Recreation Centre Ph"},
         {"Unit Tag: MAU-1 North", "Gym Roof"},
         ""},
        {wide,
         "MMMMMMMMMMMMMM MMMMMMMMMMMMMM MMMMMMMMMM",
         {"Job Title: WWWWWWWWWWWWWW WWWWWWWWWWWWWW"},
         {"Unit Tag: MMMMMMMMMMMMMM", "MMMMMMMMMMMMMM", "MMMMMMMMMM"},
         R"(the lines of "Job Title:" in the band of the data pages from "WWWWWWWWWW" on)"},
        // One word too wide for the room beside the label: what fits of it stands beside the label.
        {std::string(40, 'W'),
         "MAU-1",
         {"Job Title: " + std::string(37, 'W')},
         {"Unit Tag: MAU-1"},
         R"(the lines of "Job Title:" in the band of the data pages from "WWW" on)"},
    };
    // Whether the line's band names the job: the air-turnover one has no room for it. The four lines hold both
    // bands; a line added later is held to its own.
    const std::map<std::string, bool> jobInBand = {{"DF", true}, {"ID", true}, {"AT", false}, {"Vesk", true}};
    for (const UnitLine& line : p.lines()) {
        if (!jobInBand.contains(line.unitType)) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(line.unitType + " " + c.project);
            type("frmShipping", "txtProject", c.project);
            type("frmShipping", "txtTag", c.tag);
            line.printSubmittal(1);
            const auto [title, tag] = Band(test::Words(submittal()));
            const bool titled = jobInBand.at(line.unitType);
            EXPECT_EQ(title, titled ? c.title : Strings{});
            EXPECT_EQ(tag, c.tagLines);
            const Strings messages = t.takeMessages();
            const bool named = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
                return m.find("in the band of the data pages") != std::string::npos;
            });
            ASSERT_EQ(named, titled && !c.named.empty()) << ::testing::PrintToString(messages);
            if (!named) continue;
            EXPECT_NE(messages.back().find(" " + c.named), std::string::npos) << messages.back();
            EXPECT_NE(messages.back().find("\r\nThe band of the data pages prints only what fits its lines in print "
                                           "of 5 points or more; shorten the text to print it whole."),
                      std::string::npos)
                << messages.back();
        }
    }
}

} // namespace
} // namespace tolvern
