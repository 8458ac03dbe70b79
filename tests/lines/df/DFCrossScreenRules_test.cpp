// The direct-fired screens refuse no choice for another screen's value: no click on the Airflow, Controls or
// Housing screen looks at the Arrangement or Engineering screen, nor one there at them (each screen's rules
// keep to its own controls), so a pair the two screens do not allow together is left to the input check.
// Made with the later change on the other screen, such a job keeps both choices without a word, reopens as
// made, byte for byte, and is never priced: Choice of Units refuses it with the check's message.
#include "lines/shared/CrossScreenJob.h"

namespace tolvern {
namespace {

using test::CrossScreenJob;
using test::ScreenStep;

ScreenStep Arr(const char* control) {
    return {1, {"frmConfiguration", control}};
}
ScreenStep Eng(const char* control, const char* text = nullptr) {
    return {2, {"frmDFEngineering", control, text}};
}
ScreenStep Air(const char* control) {
    return {3, {"frmAirflow", control}};
}
ScreenStep Ctl(const char* control, int tab) {
    return {4, {"frmControls", control, nullptr, tab}};
}
ScreenStep Hsg(const char* control) {
    return {5, {"frmHousing", control}};
}

const test::CrossScreenLine DF{
    "cmdDF", test::Goldens[0], 7, {Eng("txtCFM", "6000"), Eng("txtTempRise", "50"), Eng("txtInletDFGas", "14")}};

// clang-format off
const CrossScreenJob Jobs[] = {
    {"ASuspensionFrameThenAnOutdoorUnit", {Hsg("optSFrame"), Eng("optLocateOut")},
     "You have selected a Suspension Frame with an Outdoor Unit. This combination is not available. Please correct "
     "this issue before continuing."},
    {"ACurbOutdoorsThenAnIndoorUnit",
     {Eng("optLocateOut"), Hsg("optCurb"), Air("optHoodWashable"), Eng("optLocateIn")},
     "You have selected a curb with an indoor unit. This combination is not available. Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {"ASplashPlateThenAnUprightArrangement", {Air("optHeadSplashPlate"), Arr("optUnitVT")},
     "You selected a Splash Plate with an Upright Configuration. This combination is not available. Please correct "
     "before continuing."},
    {"AnInletHoodThenAnUprightArrangement", {Air("optHoodWashable"), Arr("optUnitVTR")},
     "You have selected an Upright Configuration with a Hood. This combination is not available. Please re-enter "
     "the arrangement screen or the Options screen to correct this issue."},
    {"AnUprightStandThenAHorizontalArrangement",
     {Arr("optUnitVTL"), Hsg("optVertMountingStand"), Arr("OptUnitHBL")},
     "You selected a Mounting Stand for an Upright Configuration with a Horizontal Arrangement. Please correct "
     "before continuing."},
    {"HorizontalLegsThenAnUprightArrangement", {Hsg("optLegs46"), Arr("optUnitVT")},
     "You selected 46\" Legs for a Horizontal Configuration with an Upright Arrangement. Please correct before "
     "continuing."},
    {"TheDamperPackageThenMakeUpAir", {Eng("optAM"), Ctl("optBMSAMVAV", 1), Eng("optMUA")},
     "You have selected BMS Ready Control Package with BMS-Controlled Dampers. This option is only available with the "
     "AM and VAV Configuration options. This issue must be corrected before making a selection."},
};
// clang-format on

class DFCrossScreenPair : public ::testing::TestWithParam<CrossScreenJob> {};

TEST_P(DFCrossScreenPair, IsKeptReopensAsMadeAndIsNeverPriced) {
    test::ExpectKeptAndReopened(DF, GetParam());
}

INSTANTIATE_TEST_SUITE_P(DF, DFCrossScreenPair, ::testing::ValuesIn(Jobs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
