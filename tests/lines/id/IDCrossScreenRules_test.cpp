// The indirect-fired screens refuse no choice for another screen's value: no click on the Airflow, Controls
// or Housing screen looks at the Arrangement or Engineering screen, nor one there at them (each screen's
// rules keep to its own controls), so a pair the two screens do not allow together is left to the input
// check. Made with the later change on the other screen, such a job keeps both choices without a word,
// reopens as made, byte for byte, and is never priced: Choice of Units refuses it with the check's message.
#include "lines/shared/CrossScreenJob.h"
#include "selection/BurnerRules.h"

namespace tolvern {
namespace {

using test::CrossScreenJob;
using test::ScreenStep;

ScreenStep Arr(const char* control) {
    return {30, {"frmIDConfiguration", control}};
}
ScreenStep Eng(const char* control, const char* text = nullptr) {
    return {31, {"frmIDEngineering", control, text}};
}
ScreenStep Air(const char* control) {
    return {32, {"frmIDAirflow", control}};
}
ScreenStep Ctl(const char* control, int tab) {
    return {33, {"frmIDControls", control, nullptr, tab}};
}
ScreenStep Hsg(const char* control) {
    return {34, {"frmIDHousing", control}};
}

// A horizontal arrangement and the design conditions.
const test::CrossScreenLine ID{
    "cmdIF",
    test::Goldens[2],
    36,
    {Arr("optUnitHHL"), Eng("txtCFM", "10000"), Eng("txtTempRise", "50"), Eng("txtInletGas", "14")}};

const std::string HorizontalCombination = " with a Horizontal Unit Arrangement.  This combination is not available.  "
                                          "Please re-enter the arrangement screen or the Options screen to correct "
                                          "this issue.";

// clang-format off
const CrossScreenJob Jobs[] = {
    {"AVerticalPlatformThenAHorizontalArrangement",
     {Arr("optUnitVT"), Hsg("optPlatformVertical"), Arr("OptUnitHBL")},
     "You have selected Vertical Service Platform" + HorizontalCombination},
    {"AVerticalStandThenAHorizontalArrangement", {Arr("optUnitVB"), Hsg("optVerticalMount"), Arr("OptUnitHTL")},
     "You have selected Vertical Stand" + HorizontalCombination},
    {"APitchedRoofOutdoorsThenAnIndoorUnit", {Eng("optLocateOut"), Hsg("optRoofPitched"), Eng("optLocateIn")},
     "You have selected a pitched roof with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select a Pitched roof."},
    {"ACurbOutdoorsThenAnIndoorUnit", {Eng("optLocateOut"), Hsg("optUnitCurb"), Eng("optLocateIn")},
     "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {"AnEconomizerThenNoMixingBox", {Air("optMixBoxYes"), Ctl("optYesMixBoxEcon", 2), Air("optMixBoxNo")},
     "You've selected a Mixing Box Economizer Control, but you have not selected a Mixing Box.  Please re-enter the "
     "Airflow or Controls screen to correct this issue."},
    {"TheModulatingPanelThenAHighLowBurner", {Eng("optBurnFull81"), Ctl("optRP85mod", 1), Eng("optBurnHighLow")},
     ModulatingPanelHighLow},
    {"TheModulatingPanelThenAnOnOffBurner", {Eng("optBurnFull31"), Ctl("optRP85mod", 1), Eng("optBurnOnOff")},
     ModulatingPanelOnOff},
};
// clang-format on

class IDCrossScreenPair : public ::testing::TestWithParam<CrossScreenJob> {};

TEST_P(IDCrossScreenPair, IsKeptReopensAsMadeAndIsNeverPriced) {
    test::ExpectKeptAndReopened(ID, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ID, IDCrossScreenPair, ::testing::ValuesIn(Jobs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
