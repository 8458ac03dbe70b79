// The direct-fired check-box control options of one box each, a row an option: their boxes on the Controls
// screen, their codes in DFOptions, their grid rows, worksheet, submittal and letter lines, and their
// selection-file lines. The potentiometers, GFI receptacles and signal conditioners come in pairs of boxes
// that share one price and one line, and stand beside these in each place.
#pragma once

#include "DFItems.h"
#include "lines/shared/YesNoOptions.h"

#include <type_traits>

namespace tolvern::df {

// The runs of the catalogue, in its order; the pairs of boxes stand between them.
enum CheckRun : int {
    LightOptions,      // the lights and the kit of the digital remotes
    InterlockOptions,  // the fail-safe interlock and the freezestat, before the potentiometers
    StatOptions,       // the air and room stats to the interlocks, before the GFI receptacles
    LightingBoxOption, // before the signal conditioners
    SmokeDetectorOption,
};

inline constexpr CheckOption DFCheckOptions[] = {
    {.section = LightOptions,
     .box = "chkBurnerLLT",
     .code = "BLL",
     .item = BurnerLockoutLightItem,
     .gridLabel = "Brnr LL",
     .worksheet = "Burner Lockout Light",
     .submittal = "Burner Lockout Light",
     .letter = "- Burner Lockout Light",
     .fileChecked = "Burner Lockout Light",
     .fileUnchecked = "No Burner Lockout Light"},
    {.section = LightOptions,
     .box = "chkCloggedFL",
     .code = "CFL",
     .item = CloggedFilterLightItem,
     .gridLabel = "Clogged FL",
     .worksheet = "Clogged Filter Light",
     .submittal = "Clogged Filter Light",
     .letter = "- Clogged Filter Light",
     .fileChecked = "Clogged Filter Light",
     .fileUnchecked = "No Clogged Filter Light"},
    {.section = LightOptions,
     .box = "chkRemoteRK",
     .code = "RRK",
     .item = RemoteResetKitItem,
     .gridLabel = "Rem Reset Kit",
     .worksheet = "Remote Reset Kit",
     .submittal = "Remote Reset Kit",
     .letter = "- Remote Reset Kit",
     .fileChecked = "Remote Reset Kit",
     .fileUnchecked = "No Remote Reset Kit"},
    {.section = InterlockOptions,
     .box = "chkFailSafe",
     .code = "EI",
     .item = FailSafeItem,
     .gridLabel = "Exh Interlock",
     .worksheet = "Fail-Safe Unit/Exhaust Interlock",
     .submittal = "Fail-Safe Unit/Exhause Interlock",
     .letter = "- Fail-Safe Unit/Exhaust Interlock",
     .fileChecked = "Fail Safe Unit",
     .fileUnchecked = "No Fail Safe Unit"},
    {.section = InterlockOptions,
     .box = "chkFreezestat",
     .code = "LL",
     .item = FreezestatItem,
     .gridLabel = "Low Lmt Stat",
     .worksheet = "Low-Limit Stat (Freezestat)",
     .worksheetSecond = "  w/Bypass Timer",
     .submittal = "Low-Limit Stat (Freezestat) w/Bypass Timer",
     .letter = "- Low-Limit Stat (Freezestat) with Bypass Timer",
     .fileChecked = "Freezestat",
     .fileUnchecked = "No Freezestat"},
    {.section = StatOptions,
     .box = "chkOutsideAirStat",
     .code = "OAS",
     .item = OutsideAirStatItem,
     .gridLabel = "OA Stat",
     .worksheet = "Outside Air Stat",
     .submittal = "Outside Air Stat",
     .letter = "- Outside Air Stat",
     .fileChecked = "Outside Air Stat",
     .fileUnchecked = "No Outside Air Stat"},
    {.section = StatOptions,
     .box = "chkLowFireStart",
     .code = "PLFS",
     .item = LowFireStartItem,
     .gridLabel = "Low Fire St",
     .worksheet = "Positive Low-Fire Start",
     .submittal = "Positive Low-Fire Start",
     .letter = "- Positive Low-Fire Start",
     .fileChecked = "Low Fire Start",
     .fileUnchecked = "No Low Fire Start"},
    {.section = StatOptions,
     .box = "chkPropaneSwitchKit",
     .code = "PSK",
     .item = PropaneSwitchKitItem,
     .gridLabel = "Prop Sw Kit",
     .worksheet = "Propane Switch Kit",
     .submittal = "Propane Switch Kit",
     .letter = "- Propane Switch Kit",
     .fileChecked = "Propane Switch Kit",
     .fileUnchecked = "No Propane Switch Kit"},
    {.section = StatOptions,
     .box = "chkROS",
     .code = "ROS",
     .item = RoomOverrideItem,
     .gridLabel = "Rm Override St",
     .worksheet = "Room Override Stat",
     .worksheetSecond = "   (For use with 1014 Amplifier)",
     .submittal = "Room Override Stat",
     .submittalSecond = "  (For use with 1014 Amplifier)",
     .letter = "- Room Override Stat (For use with 1014 Amplifier)",
     .fileChecked = "ROOM OVERRIDE STAT",
     .fileUnchecked = "NO ROOM OVERRIDE STAT"},
    {.section = StatOptions,
     .box = "chkCEHeater",
     .code = "CEH",
     .item = EnclosureHeaterItem,
     .gridLabel = "Ctrl Encl Heater",
     .worksheet = "Control Enclosure Heater",
     .worksheetSecond = "  (Installed)",
     .submittal = "Control Enclosure Heater (Installed)",
     .letter = "- Control Enclosure Heater (Installed)",
     .fileChecked = "CE Heater",
     .fileUnchecked = "No CE Heater"},
    {.section = StatOptions,
     .box = "chkCDDetector",
     .code = "CDD",
     .item = CO2DetectorItem,
     .gridLabel = "Carbon Diox Det",
     .worksheet = "Carbon Dioxide Detector",
     .submittal = "Carbon Dioxide Detector",
     .letter = "- Carbon Dioxide Detector",
     .fileChecked = "CD Detector",
     .fileUnchecked = "NO CD Detector"},
    // The interlocks' prices follow the unit's configuration.
    {.section = StatOptions,
     .box = "chkCDInterlock",
     .item = CO2InterlockItem,
     .gridLabel = "Carbon Diox Interlock",
     .worksheet = "Carbon Dioxide Interlock",
     .submittal = "Carbon Dioxide Interlock",
     .letter = "- Carbon Dioxide Interlock",
     .fileChecked = "CARBON DIOXIDE INTERLOCK",
     .fileUnchecked = "NO CARBON DIOXIDE INTERLOCK"},
    {.section = StatOptions,
     .box = "chkCMDetector",
     .code = "CMD",
     .item = CODetectorItem,
     .gridLabel = "Carbon Mon Det",
     .worksheet = "Carbon Monoxide Detector",
     .submittal = "Carbon Monoxide Detector",
     .letter = "- Carbon Monoxide Detector",
     .fileChecked = "CM Detector",
     .fileUnchecked = "NO CM Detector"},
    {.section = StatOptions,
     .box = "chkCMInterlock",
     .item = COInterlockItem,
     .gridLabel = "CM Interlock",
     .worksheet = "Carbon Monoxide Interlock",
     .submittal = "Carbon Monoxide Interlock",
     .letter = "- Carbon Monoxide Interlock",
     .fileChecked = "CM INTERLOCK",
     .fileUnchecked = "NO CM INTERLOCK"},
    {.section = LightingBoxOption,
     .box = "chkLightingBox",
     .code = "LBA",
     .item = LightingBoxItem,
     .gridLabel = "Light Box Assy",
     .worksheet = "Contractor Lighting Box Assembly",
     .submittal = "Contractor Lighting Box Assembly",
     .letter = "- Contractor Lighting Box Assembly",
     .fileChecked = "LIGHTING BOX",
     .fileUnchecked = "NO LIGHTING BOX"},
    {.section = SmokeDetectorOption,
     .box = "chkSmokeDet",
     .code = "SMD",
     .item = SmokeDetectorItem,
     .gridLabel = "Smoke Det",
     .worksheet = "Smoke Detector",
     .submittal = "Smoke Detector",
     .letter = "- Smoke Detector",
     .fileChecked = "Smoke Detector",
     .fileUnchecked = "No Smoke Detector"},
};

// A place's rows of the options listed after the auxiliary relays, in the order every place lists them: the
// place's own rows of each pair of boxes between the runs they stand between. `make` gives the place's rows
// of the catalogue's runs.
template <class Make, class Rows = std::invoke_result_t<Make, Sections>>
Rows RowsAfterRelays(Make make, const Rows& potentiometers, const Rows& gfi, const Rows& signals) {
    Rows rows;
    const auto add = [&rows](const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(make(Sections{InterlockOptions}));
    add(potentiometers);
    add(make(Sections{StatOptions}));
    add(gfi);
    add(make(Sections{LightingBoxOption}));
    add(signals);
    add(make(Sections{SmokeDetectorOption}));
    return rows;
}

// A place's rows of the control options from the lights on, with its own rows of the relays after them.
template <class Make, class Rows = std::invoke_result_t<Make, Sections>>
Rows ControlRows(Make make, const Rows& relays, const Rows& potentiometers, const Rows& gfi, const Rows& signals) {
    Rows rows = make(Sections{LightOptions});
    rows.insert(rows.end(), relays.begin(), relays.end());
    const Rows after = RowsAfterRelays(make, potentiometers, gfi, signals);
    rows.insert(rows.end(), after.begin(), after.end());
    return rows;
}

} // namespace tolvern::df
