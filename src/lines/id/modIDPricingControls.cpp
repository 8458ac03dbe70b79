// The control options of the pricing run: the remote panel by burner type, the night setback and the
// yes/no options of the Controls screen, each a row of IDControls named by its option code.
#include "lines/id/IDItems.h"
#include "lines/id/modIDPricingSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <string>

namespace tolvern::id {

namespace {

// A remote panel button and its code by the burner type set on the Engineering screen; a burner type of
// nullptr stands for any, and the rows of one button go from the most to the least particular.
struct RemotePanel {
    const char* button;
    const char* burnerType;
    const char* code;
};
const RemotePanel RemotePanels[] = {
    {"optRP81bo", nullptr, "8.1BO"},  {"optRP81SL", "optBurnOnOff", "8.1OF"}, {"optRP81SL", "optBurnHighLow", "8.1TS"},
    {"optRP81SL", nullptr, "8.1MOD"}, {"optRP85RS", "optBurnOnOff", "8.5OF"}, {"optRP85RS", "optBurnHighLow", "8.5TS"},
    {"optRP85RS", nullptr, "8.5M1"},  {"optRP85mod", nullptr, "8.5M2"},
};

// A button of the Controls screen, the code it prices and the item it prices into.
struct Priced {
    const char* button;
    const char* code;
    int item;
};
// One night setback at most.
const Priced Setbacks[] = {{"optSetbackSwitch", "9.0", NightSetbackItem},
                           {"optSetbackSkip", "9.1", NightSetbackItem},
                           {"optSetback7day", "9.2", NightSetbackItem}};
// Each yes button on its own.
const Priced YesOptions[] = {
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

double ControlPrice(const IDSlot& s, const char* code) {
    return LookupPrice(s.p, "IDControls", "Option = " + CriteriaText(code), "Price_Cntrl");
}

} // namespace

void PriceIDControlOptions(IDSlot& s) {
    for (const RemotePanel& r : RemotePanels) {
        if (!s.option("frmIDControls", r.button)) continue;
        if (r.burnerType && !s.option("frmIDEngineering", r.burnerType)) continue;
        s.set(RemotePanelItem, ControlPrice(s, r.code));
        break;
    }
    for (const Priced& o : Setbacks)
        if (s.option("frmIDControls", o.button)) {
            s.set(o.item, ControlPrice(s, o.code));
            break;
        }
    for (const Priced& o : YesOptions)
        if (s.option("frmIDControls", o.button)) s.set(o.item, ControlPrice(s, o.code));
}

} // namespace tolvern::id
