// The air-turnover yes/no control options, a row an option: their pairs on the screen's controls panel,
// their codes in ATControls, their grid rows, worksheet, submittal and letter lines, and their
// selection-file lines.
#pragma once

#include "lines/at/ATItems.h"
#include "lines/shared/YesNoOptions.h"

namespace tolvern::at {

// The runs of the catalogue, in its order.
enum YesNoRun : int {
    // Two rows, numbered 3 and 4, which the screen's exclusive-pair rule keeps from being taken
    // together. The first, optYesExhaustFan1A, holds nullptr and 0 where every other row of the
    // catalogue holds a code and an item, so whatever walks this run must allow for a row without
    // them. Both rows share the grid label "Exh Fan"; only their longer lines tell them apart, by
    // "Exh Starts Unit" and "Unit Starts Exh".
    InterlockOptions, // the exhaust interlocks
    // Six rows, numbered 7 to 12, with codes from "12.0" to "27.0". The "&&" in the two purge
    // captions shows as one ampersand on a Windows button, and their selection-file texts hold it
    // doubled as well, while their worksheet, submittal and letter lines hold a single one; a text
    // copied from one place to another would change what is shown or written. The thermostat and
    // alarm rows end with one text more than the other four.
    MiscOptions,      // room thermostat to the UL listed panel
    // Five rows, numbered 13 to 17, with codes such as "RBO" instead of "12.0". The two receptacle
    // rows share the grid label "Service Recpt", so the label alone does not say which was taken.
    // Button names start with "OptYes" in the first four rows and "optYes" in the CO2 row, so take
    // them from the table as spelt. The enumerators count up from 0 in the order the rows stand,
    // and a new run needs the same place in both.
    DetectorOptions,  // the service receptacles and the detectors
};

// clang-format off
inline constexpr YesNoOption ATYesNoOptions[] = {
    {InterlockOptions, {3, "optYesExhaustFan1A", " Exhaust Fan Interlock (Exhaust fan starts unit) ", "optNoExhaustFan1A", 2},
     nullptr, 0, "Exh Fan", "Exh Fan Interlock (Exh Starts Unit)", 150, "Exh Fan Interlock (Exh Starts Unit)",
     "- Exhaust Fan Interlock (Exh Sts Unit)",
     " (1.A) Exhaust Fan Interlock (Exhaust Fan Starts Unit) ", "No Exhaust Fan Interlock (Exhaust Fan Starts Unit)",
     " 1.A  Exhaust Fan Interlock (Exhaust Fan Starts Unit) "},
    {InterlockOptions, {4, "optYesExhaustFan1B", " Exhaust Fan Interlock (Unit starts exhaust) ", "optNoExhaustFan1B", 2},
     "1B", ExhaustInterlockItem, "Exh Fan", "Exh Fan Interlock (Unit Starts Exh)", 150, "Exh Fan Interlock (Unit Starts Exh)",
     "- Exhaust Fan Interlock (Unit Sts Exh)",
     " (1.B) Exhaust Fan Interlock (Unit Starts Exhaust) ", "No (1.B) Exhaust Fan Interlock (Unit Starts Exhaust)"},
    {MiscOptions, {7, "optYesRoomTherm", " Room Thermostat ", "optNoRoomTherm", 1},
     "12.0", RoomThermostatItem, "Room Thermostat", "Room Thermostat", 140, "Room Thermostat",
     "- Room Thermostat",
     "(12.) Room Thermostat", "No (12.) Room Thermostat", " (12.) Room Override Thermostat "},
    {MiscOptions, {8, "optYesUnitToggle", " Unit Mounted On/Off Toggle Switch ", "optNoUnitToggle", 1},
     "14.0", UnitToggleItem, "Toggle Switch", "Unit Mtd On/Off Toggle Sw", 140, "Unit Mtd On/Off Toggle Sw",
     "- Unit Mounted On/Off Toggle Switch",
     " (14.) Unit Mounted On/Off Toggle Switch ", "No (14.) Unit Mounted On/Off Toggle Switch"},
    {MiscOptions, {9, "optYesPostPurge", " Post-Purge Timer && Relay ", "optNoPostPurge", 1},
     "20.0", PostPurgeItem, "PostPurge", "Post-Purge Timer & Relay", 140, "Post-Purge Timer & Relay",
     "- Post-Purge Timer & Relay",
     " (20.) Post-Purge Timer && Relay ", "No (20.) Post-Purge Timer && Relay"},
    {MiscOptions, {10, "optYesPrePurge", " Pre-Purge Timer && Relay ", "optNoPrePurge", 1},
     "21.0", PrePurgeItem, "PrePurge", "Pre-Purge Timer & Relay", 140, "Pre-Purge Timer & Relay",
     "- Pre-Purge Timer & Relay",
     " (21.) Pre-Purge Timer && Relay ", "No (21.) Pre-Purge Timer && Relay"},
    {MiscOptions, {11, "optYesAlarm", " Audible Alarm       (Flame failure) ", "optNoAlarm", 1},
     "23.0", AlarmItem, "Alarm", "Audible Alarm", 140, "Audible Alarm",
     "- Audible Alarm",
     "Audible Alarm", "No Audible Alarm", " (23.) Audible Alarm"},
    {MiscOptions, {12, "optYesUL", " UL Listed Control Panel", "optNoUL", 1},
     "27.0", ULLabelItem, "UL Listed Ctrl Pnl", "UL Listed Ctrl Panel", 140, "UL Listed Ctrl Panel",
     "- UL Listed Control Panel",
     " (27.) UL Label - control panel", "No (27.) UL Label - control panel "},
    {DetectorOptions, {13, "OptYesReceptacleBO", "Service Receptacle Installed w/Power Supplied by Others", "OptNoReceptacleBO", 2},
     "RBO", ReceptacleBOItem, "Service Recpt", "Serv Recept Installed w/Power B/O", 140, "Serv Recept Installed w/Power B/O",
     "- Serv Recpt w/Power Supplied BO",
     "Receptacle Power by Others", "No Receptacle Power by Others"},
    {DetectorOptions, {14, "OptYesReceptacleWU", "Service Receptacle Installed w/7 Amp Power Source with Unit", "OptNoReceptacleWU", 2},
     "RWU", ReceptacleWUItem, "Service Recpt", "Serv Recept Installed Power by Tolvern", 140, "Serv Recept Installed Power by Tolvern",
     "- Serv Recpt Power by Tolvern",
     "Receptacle Power with Unit", "No Receptacle Power with Unit"},
    {DetectorOptions, {15, "OptYesSmokeDetector", "Smoke Detector (Ionization type, sensor tube shipped loose)", "OptNoSmokeDetector", 2},
     "SDT", SmokeDetectorItem, "Smoke Detector", "Smoke Detector Shipped Loose", 140, "Smoke Detector Shipped Loose",
     "- Smoke Detector Shipped Loose",
     "Smoke Detector", "No Smoke Detector"},
    {DetectorOptions, {16, "OptYesCODetector", "CO Detector (Shipped loose)", "OptNoCODetector", 1},
     "COD", CODetectorItem, "CO Detector", "CO Detector Shipped Loose", 140, "CO Detector Shipped Loose",
     "- CO Detector Shipped Loose",
     "CO Detector", "No CO Detector"},
    {DetectorOptions, {17, "optYesCO2", "CO2 Detector (Shipped loose)", "optNoCO2", 1},
     "CO2", CO2DetectorItem, "CO2 Detector", "CO2 Detector Shipped Loose", 140, "CO2 Detector Shipped Loose",
     "- CO2 Detector Shipped Loose",
     "CO2 Detector", "No CO2 Detector"},
};
// clang-format on

} // namespace tolvern::at
