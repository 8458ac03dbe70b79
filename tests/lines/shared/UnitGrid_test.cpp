// The option rows of the Choice of Units grid as a table: a row whose condition mixes "set" and "not set"
// tests (a motor adder for a single-phase supply or any motor but the standard open one).
#include "lines/shared/UnitGrid.h"

#include "lines/shared/GridReading.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

constexpr int MotorAddItem = 12;

// clang-format off
const GridRow MotorAddRows[] = {
    {"Motor Add", {"frmDFEngineering", {{If::Set, "optVol2081"}, {If::Set, "optVol2301"}, {If::NotSet, "optMtrODPStd"}}},
     MotorAddItem},
};
// clang-format on

struct MotorCase {
    const char* voltage;
    const char* motor;
    bool added;
};

class MixedConditionRow : public ::testing::TestWithParam<MotorCase> {
protected:
    test::TestProgram t;
    Program& p = t.p();
};

TEST_P(MixedConditionRow, TheRowIsAddedWhenAnyTestHolds) {
    const MotorCase& c = GetParam();
    Form& eng = p.form("frmDFEngineering");
    eng.option(c.voltage).setValue(true);
    eng.option(c.motor).setValue(true);
    p.ModelData[1][MotorAddItem] = 350;
    p.GoodModelCount = 1;
    FlexGrid& units = p.form("frmMain").grid("grdXJSelect");
    SetUpUnitGrid(p, units);
    CloseUnitGrid(units, FillGridRows(p, units, MotorAddRows, 0));
    EXPECT_EQ(test::GridRow(units, "Motor Add"), c.added ? test::Texts{"$350"} : test::Texts{})
        << c.voltage << " " << c.motor;
}

INSTANTIATE_TEST_SUITE_P(
    Motors, MixedConditionRow,
    ::testing::Values(MotorCase{"optVol4603", "optMtrODPStd", false}, MotorCase{"optVol2081", "optMtrODPStd", true},
                      MotorCase{"optVol2301", "optMtrODPStd", true}, MotorCase{"optVol4603", "optMtrTEFCStd", true},
                      MotorCase{"optVol2083", "optMtrODPHigh", true}),
    [](const auto& info) { return std::string(info.param.voltage + 3) + "_" + (info.param.motor + 3); });

} // namespace
} // namespace tolvern
