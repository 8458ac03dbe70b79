// The control options of the pricing run: the remote panel by burner type, the night setback and the
// yes/no options of the Controls screen, each a row of IDControls named by its option code.
#include "lines/id/IDItems.h"
#include "lines/id/modIDPricingSlot.h"
#include "lines/shared/ControlOptionPricing.h"

namespace tolvern::id {

namespace {

// Each yes button on its own.
const ControlOption YesOptions[] = {
    {"optYesExhaustFan1B", "1B", ExhaustInterlockItem},
    {"optYesBurnTherm", "3.0", BurnerThermostatItem},
    {"optYesRoomOverrideTherm", "12.0", RoomThermostatItem},
    {"optYesUnitToggle", "14.0", UnitToggleItem},
    {"optYesLowLimit", "18.0", LowLimitItem},
    {"optYesPostPurge", "20.0", PostPurgeItem},
    {"optYesPrePurge", "21.0", PrePurgeItem},
    {"optYesClogSwitch", "22.0", CloggedFilterItem},
    {"optYesAlarm", "23.0", AlarmItem},
    {"optYesUL", "27.0", ULLabelItem},
    {"optYesMixBoxEcon", "30", EconomizerItem},
    {"OptYesMagnahelicSL", "MSL", MagnahelicSLItem},
    {"optYesMagnahelicInstalled", "MAI", MagnahelicInstalledItem},
    {"OptYesReceptacleBO", "RBO", ReceptacleBOItem},
    {"OptYesReceptacleWU", "RWU", ReceptacleWUItem},
    {"OptYesSmokeDetector", "SDT", SmokeDetectorItem},
    {"OptYesCODetector", "COD", CODetectorItem},
    {"optYesCO2", "CO2", CO2DetectorItem},
    {"optYesPhotoSL", "PPGSL", PhotohelicSLItem},
    {"optYesPhotoMtd", "PPGMTD", PhotohelicMountedItem},
};

} // namespace

const ControlBook IDControlBook{.table = "IDControls",
                                .controls = "frmIDControls",
                                .engineering = "frmIDEngineering",
                                .remotePanels = RemotePanels,
                                .setbacks = NightSetbacks,
                                .yesOptions = YesOptions};

void PriceIDControlOptions(IDSlot& s) {
    PriceControlOptions(s, IDControlBook);
}

} // namespace tolvern::id
