// The air-turnover screen refuses no choice on one of its frames for another frame's value: its rules keep
// to the engineering frame (the voltage's motors, the fuel's burners and inlet controls) and to the control
// options (the two interlocks), so the modulating remote panel beside a burner that does not modulate is
// left to the input check. Made with the burner changed after the panel, such a job keeps both without a
// word, reopens as made, byte for byte, and is never priced: Choice of Units refuses it with the check's
// message.
#include "lines/shared/CrossScreenJob.h"
#include "selection/BurnerRules.h"

namespace tolvern {
namespace {

using test::CrossScreenJob;
using test::ScreenStep;

constexpr const char* AT = "frmAT";

const test::CrossScreenLine Line{"cmdAT", test::Goldens[5], 54};

// The design conditions a unit needs before any pair.
std::vector<ScreenStep> WithEntries(std::vector<ScreenStep> steps) {
    std::vector<ScreenStep> all = {
        {50, AT, "txtCFM", "10000"}, {50, AT, "txtTempRise", "20"}, {50, AT, "txtInletGas", "14"}};
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// clang-format off
const CrossScreenJob Jobs[] = {
    {"TheModulatingPanelThenAHighLowBurner",
     WithEntries({{50, AT, "optBurnFull81"}, {51, AT, "optRP85mod"}, {50, AT, "optBurnHighLow"}}),
     ModulatingPanelHighLow},
    {"TheModulatingPanelThenAnOnOffBurner",
     WithEntries({{50, AT, "optBurnFull101"}, {51, AT, "optRP85mod"}, {50, AT, "optBurnOnOff"}}),
     ModulatingPanelOnOff},
    // A gas moves the oil burner's Full Modulating to On/Off on the engineering frame, and leaves the panel.
    {"TheModulatingPanelWithOilThenAGas",
     WithEntries({{50, AT, "optGasOil"}, {50, AT, "optBurnFullMod"}, {51, AT, "optRP85mod"}, {50, AT, "optGasLP"},
                  {50, AT, "txtInletGas", "14"}}),
     ModulatingPanelOnOff},
};
// clang-format on

class ATCrossFramePair : public ::testing::TestWithParam<CrossScreenJob> {};

TEST_P(ATCrossFramePair, IsKeptReopensAsMadeAndIsNeverPriced) {
    test::ExpectKeptAndReopened(Line, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AT, ATCrossFramePair, ::testing::ValuesIn(Jobs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
