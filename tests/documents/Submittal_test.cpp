// The data-sheet cells every line's submittal shares: the values a line gives ("N/A" where it has none of
// its own) and the electrical values of one or two blower motors.
#include "documents/Submittal.h"

#include "DocumentTest.h"
#include "program/ModelItems.h"

#include <algorithm>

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

} // namespace
} // namespace tolvern
