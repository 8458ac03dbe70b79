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

ScreenStep Eng(const char* control, const char* text = nullptr) {
    return {50, {"frmAT", control, text}};
}
ScreenStep Ctl(const char* control) {
    return {51, {"frmAT", control}};
}

const test::CrossScreenLine AT{
    "cmdAT", test::Goldens[5], 54, {Eng("txtCFM", "10000"), Eng("txtTempRise", "20"), Eng("txtInletGas", "14")}};

// clang-format off
const CrossScreenJob Jobs[] = {
    {"TheModulatingPanelThenAHighLowBurner", {Eng("optBurnFull81"), Ctl("optRP85mod"), Eng("optBurnHighLow")},
     ModulatingPanelHighLow},
    {"TheModulatingPanelThenAnOnOffBurner", {Eng("optBurnFull101"), Ctl("optRP85mod"), Eng("optBurnOnOff")},
     ModulatingPanelOnOff},
    // A gas moves the oil burner's Full Modulating to On/Off on the engineering frame, and leaves the panel.
    {"TheModulatingPanelWithOilThenAGas",
     {Eng("optGasOil"), Eng("optBurnFullMod"), Ctl("optRP85mod"), Eng("optGasLP"), Eng("txtInletGas", "14")},
     ModulatingPanelOnOff},
};
// clang-format on

class ATCrossFramePair : public ::testing::TestWithParam<CrossScreenJob> {};

TEST_P(ATCrossFramePair, IsKeptReopensAsMadeAndIsNeverPriced) {
    test::ExpectKeptAndReopened(AT, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AT, ATCrossFramePair, ::testing::ValuesIn(Jobs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
