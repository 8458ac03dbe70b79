// The control-option prices of an indirect-fired or air-turnover candidate: the remote panel by the burner
// type, the night setback and the yes options of the line's controls, each the row of the line's controls
// table named by its option code.
#pragma once

#include "program/LineSlot.h"

#include <span>

namespace tolvern {

constexpr int RemotePanelItem = 20;
constexpr int NightSetbackItem = 21;
// The yes options both lines price alike, each in the same item.
constexpr int ExhaustInterlockItem = 24;
constexpr int RoomThermostatItem = 26;
constexpr int UnitToggleItem = 27;
constexpr int PostPurgeItem = 29;
constexpr int PrePurgeItem = 30;
constexpr int AlarmItem = 32;
constexpr int ULLabelItem = 34;
constexpr int ReceptacleBOItem = 64;
constexpr int ReceptacleWUItem = 65;
constexpr int SmokeDetectorItem = 66;
constexpr int CODetectorItem = 67;
constexpr int CO2DetectorItem = 68;

// A remote panel button and its code by the burner type set on the line's engineering window; a burner type
// of nullptr stands for any, and the rows of one button go from the most to the least particular.
struct RemotePanel {
    const char* button;
    const char* burnerType;
    const char* code;
};
// The panels of both lines: 8.1 and 8.5 by burner type, 8.1BO and 8.5M2 whatever the burner.
extern const RemotePanel RemotePanels[8];

// A button of the controls, the code it prices and the item it prices into.
struct ControlOption {
    const char* button;
    const char* code;
    int item;
};
// The night setbacks of both lines, 9.0 to 9.2: one at most.
extern const ControlOption NightSetbacks[3];

// Where a line keeps its control choices and their prices.
struct ControlBook {
    const char* table;                         // one row per option code, the price in Price_Cntrl
    const char* controls;                      // the window of the remote panel, setback and yes buttons
    const char* engineering;                   // the window of the burner type buttons
    std::span<const RemotePanel> remotePanels; // the first that holds prices RemotePanelItem
    std::span<const ControlOption> setbacks;   // the first set prices its item
    std::span<const ControlOption> yesOptions; // each set one prices its item
};

// Prices the control options of a "GOOD" slot; a choice that is not set leaves its item as it is.
void PriceControlOptions(const LineSlot& s, const ControlBook& book);

} // namespace tolvern
