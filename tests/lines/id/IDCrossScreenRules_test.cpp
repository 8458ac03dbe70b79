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

constexpr const char* Arr = "frmIDConfiguration";
constexpr const char* Eng = "frmIDEngineering";
constexpr const char* Air = "frmIDAirflow";
constexpr const char* Ctl = "frmIDControls";
constexpr const char* Hsg = "frmIDHousing";

const test::CrossScreenLine ID{"cmdIF", test::Goldens[2], 36};

// A horizontal arrangement and the design conditions a unit needs before any pair.
std::vector<ScreenStep> WithEntries(std::vector<ScreenStep> steps) {
    std::vector<ScreenStep> all = {{30, Arr, "optUnitHHL"},
                                   {31, Eng, "txtCFM", "10000"},
                                   {31, Eng, "txtTempRise", "50"},
                                   {31, Eng, "txtInletGas", "14"}};
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

const char* const HorizontalCombination = " with a Horizontal Unit Arrangement.  This combination is not available.  "
                                          "Please re-enter the arrangement screen or the Options screen to correct "
                                          "this issue.";

// clang-format off
const CrossScreenJob Jobs[] = {
    {"AVerticalPlatformThenAHorizontalArrangement",
     WithEntries({{30, Arr, "optUnitVT"}, {34, Hsg, "optPlatformVertical"}, {30, Arr, "OptUnitHBL"}}),
     std::string("You have selected Vertical Service Platform") + HorizontalCombination},
    {"AVerticalStandThenAHorizontalArrangement",
     WithEntries({{30, Arr, "optUnitVB"}, {34, Hsg, "optVerticalMount"}, {30, Arr, "OptUnitHTL"}}),
     std::string("You have selected Vertical Stand") + HorizontalCombination},
    {"APitchedRoofOutdoorsThenAnIndoorUnit",
     WithEntries({{31, Eng, "optLocateOut"}, {34, Hsg, "optRoofPitched"}, {31, Eng, "optLocateIn"}}),
     "You have selected a pitched roof with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select a Pitched roof."},
    {"ACurbOutdoorsThenAnIndoorUnit",
     WithEntries({{31, Eng, "optLocateOut"}, {34, Hsg, "optUnitCurb"}, {31, Eng, "optLocateIn"}}),
     "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {"AnEconomizerThenNoMixingBox",
     WithEntries({{32, Air, "optMixBoxYes"}, {33, Ctl, "optYesMixBoxEcon", nullptr, 2}, {32, Air, "optMixBoxNo"}}),
     "You've selected a Mixing Box Economizer Control, but you have not selected a Mixing Box.  Please re-enter the "
     "Airflow or Controls screen to correct this issue."},
    {"TheModulatingPanelThenAHighLowBurner",
     WithEntries({{31, Eng, "optBurnFull81"}, {33, Ctl, "optRP85mod", nullptr, 1}, {31, Eng, "optBurnHighLow"}}),
     ModulatingPanelHighLow},
    {"TheModulatingPanelThenAnOnOffBurner",
     WithEntries({{31, Eng, "optBurnFull31"}, {33, Ctl, "optRP85mod", nullptr, 1}, {31, Eng, "optBurnOnOff"}}),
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
