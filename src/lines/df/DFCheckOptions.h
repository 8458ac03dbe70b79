// The direct-fired check-box control options of one box each, a row an option: their boxes on the Controls
// screen, their codes in DFOptions, their grid rows, worksheet, submittal and letter lines, and their
// selection-file lines. The potentiometers, GFI receptacles and signal conditioners come in pairs of boxes
// that share one price and one line, and stand beside these in each place.
#pragma once

#include "lines/df/DFItems.h"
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

// clang-format off
inline constexpr CheckOption DFCheckOptions[] = {
    {LightOptions, "chkBurnerLLT", "BLL", BurnerLockoutLightItem, "Brnr LL",
     "Burner Lockout Light", nullptr, "Burner Lockout Light", nullptr, "- Burner Lockout Light",
     "Burner Lockout Light", "No Burner Lockout Light"},
    {LightOptions, "chkCloggedFL", "CFL", CloggedFilterLightItem, "Clogged FL",
     "Clogged Filter Light", nullptr, "Clogged Filter Light", nullptr, "- Clogged Filter Light",
     "Clogged Filter Light", "No Clogged Filter Light"},
    {LightOptions, "chkRemoteRK", "RRK", RemoteResetKitItem, "Rem Reset Kit",
     "Remote Reset Kit", nullptr, "Remote Reset Kit", nullptr, "- Remote Reset Kit",
     "Remote Reset Kit", "No Remote Reset Kit"},
    {InterlockOptions, "chkFailSafe", "EI", FailSafeItem, "Exh Interlock",
     "Fail-Safe Unit/Exhaust Interlock", nullptr, "Fail-Safe Unit/Exhause Interlock", nullptr,
     "- Fail-Safe Unit/Exhaust Interlock",
     "Fail Safe Unit", "No Fail Safe Unit"},
    {InterlockOptions, "chkFreezestat", "LL", FreezestatItem, "Low Lmt Stat",
     "Low-Limit Stat (Freezestat)", "  w/Bypass Timer", "Low-Limit Stat (Freezestat) w/Bypass Timer", nullptr,
     "- Low-Limit Stat (Freezestat) with Bypass Timer",
     "Freezestat", "No Freezestat"},
    {StatOptions, "chkOutsideAirStat", "OAS", OutsideAirStatItem, "OA Stat",
     "Outside Air Stat", nullptr, "Outside Air Stat", nullptr, "- Outside Air Stat",
     "Outside Air Stat", "No Outside Air Stat"},
    {StatOptions, "chkLowFireStart", "PLFS", LowFireStartItem, "Low Fire St",
     "Positive Low-Fire Start", nullptr, "Positive Low-Fire Start", nullptr, "- Positive Low-Fire Start",
     "Low Fire Start", "No Low Fire Start"},
    {StatOptions, "chkPropaneSwitchKit", "PSK", PropaneSwitchKitItem, "Prop Sw Kit",
     "Propane Switch Kit", nullptr, "Propane Switch Kit", nullptr, "- Propane Switch Kit",
     "Propane Switch Kit", "No Propane Switch Kit"},
    {StatOptions, "chkROS", "ROS", RoomOverrideItem, "Rm Override St",
     "Room Override Stat", "   (For use with 1014 Amplifier)", "Room Override Stat", "  (For use with 1014 Amplifier)",
     "- Room Override Stat (For use with 1014 Amplifier)",
     "ROOM OVERRIDE STAT", "NO ROOM OVERRIDE STAT"},
    {StatOptions, "chkCEHeater", "CEH", EnclosureHeaterItem, "Ctrl Encl Heater",
     "Control Enclosure Heater", "  (Installed)", "Control Enclosure Heater (Installed)", nullptr,
     "- Control Enclosure Heater (Installed)",
     "CE Heater", "No CE Heater"},
    {StatOptions, "chkCDDetector", "CDD", CO2DetectorItem, "Carbon Diox Det",
     "Carbon Dioxide Detector", nullptr, "Carbon Dioxide Detector", nullptr, "- Carbon Dioxide Detector",
     "CD Detector", "NO CD Detector"},
    // The interlocks' prices follow the unit's configuration.
    {StatOptions, "chkCDInterlock", nullptr, CO2InterlockItem, "Carbon Diox Interlock",
     "Carbon Dioxide Interlock", nullptr, "Carbon Dioxide Interlock", nullptr, "- Carbon Dioxide Interlock",
     "CARBON DIOXIDE INTERLOCK", "NO CARBON DIOXIDE INTERLOCK"},
    {StatOptions, "chkCMDetector", "CMD", CODetectorItem, "Carbon Mon Det",
     "Carbon Monoxide Detector", nullptr, "Carbon Monoxide Detector", nullptr, "- Carbon Monoxide Detector",
     "CM Detector", "NO CM Detector"},
    {StatOptions, "chkCMInterlock", nullptr, COInterlockItem, "CM Interlock",
     "Carbon Monoxide Interlock", nullptr, "Carbon Monoxide Interlock", nullptr, "- Carbon Monoxide Interlock",
     "CM INTERLOCK", "NO CM INTERLOCK"},
    {LightingBoxOption, "chkLightingBox", "LBA", LightingBoxItem, "Light Box Assy",
     "Contractor Lighting Box Assembly", nullptr, "Contractor Lighting Box Assembly", nullptr,
     "- Contractor Lighting Box Assembly",
     "LIGHTING BOX", "NO LIGHTING BOX"},
    {SmokeDetectorOption, "chkSmokeDet", "SMD", SmokeDetectorItem, "Smoke Det",
     "Smoke Detector", nullptr, "Smoke Detector", nullptr, "- Smoke Detector",
     "Smoke Detector", "No Smoke Detector"},
};
// clang-format on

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
