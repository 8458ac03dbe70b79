// The indirect-fired yes/no control options, a row an option: their pairs on the Controls screen (the
// left column holds the interlocks and the photohelic gauges), their codes in IDControls, their grid rows,
// worksheet, submittal and letter lines, and their selection-file lines.
#pragma once

#include "lines/id/IDItems.h"
#include "lines/shared/YesNoOptions.h"

namespace tolvern::id {

// The runs of the catalogue, in its order.
enum YesNoRun : int {
    // Three rows. The enumerators count up from 0 in the order the runs stand in the table below,
    // so a run put in between would shift the numbers of the later ones. The row of
    // optYesExhaustFan1A has a null code and item 0, while the other rows of the table name both;
    // code that walks this run has to test for that before it uses the code as text or the item as
    // a place to read. Its neighbour has the code "1B" and ExhaustInterlockItem, though both share
    // the short label "Exh Fan".
    InterlockOptions,    // the exhaust interlocks and the burner thermostat
    // Two rows, with the codes PPGSL and PPGMTD and the items 78 and 79. The number that opens a
    // button pair is not the row's place in the table: here it is 26 and then 29, in the fourth
    // and fifth rows, and the next run starts at 5. A row therefore has to be found by its run,
    // code or button name, not by using that number as an index.
    PhotohelicOptions,   // the photohelic gauges
    // Nine rows, the longest run. The texts of a row cannot be derived from one another: the
    // economizer's "yes" line has no number while its "no" line reads "(30.)" after two blanks,
    // and the purge timers double the ampersand in the caption and in the last two lines but not
    // in the texts between. The room thermostat and the UL label also end with one more text, the
    // numbered form of their name, which the other rows leave at its default. Change such a string
    // by itself, not by pattern.
    MiscOptions,         // room thermostat to the economizer control
    // One row, kept in a run apart from the installed gauge, so that code working by run can take
    // either gauge without the other. Both rows have the short label "Mag Gauge"; what tells them
    // apart is the code, MSL here against MAI, and the item, 62 against 63.
    MagnahelicLoose,     // the gauge shipped loose
    // One row. Its two buttons are spelled differently, optYesMagnahelicInstalled but
    // optNoMagnehelicInstalled, so the name of one cannot be made from the other by swapping "Yes"
    // for "No". Both have to be used exactly as the row gives them wherever the screen's buttons
    // are looked up by name.
    MagnahelicInstalled, // the gauge installed
    // Five rows, the last run, so a run added after it leaves the existing numbers as they are.
    // The two receptacles share the short label "Service Recpt" and differ by code, RBO and RWU.
    // Button names here begin with "Opt" except for the CO2 pair, which begins with "opt"; a
    // comparison of names that minds case has to keep that difference.
    DetectorOptions,     // the service receptacles and the detectors
};

// clang-format off
inline constexpr YesNoOption IDYesNoOptions[] = {
    {InterlockOptions, {2, "optYesExhaustFan1A", " Exhaust Fan Interlock (Exhaust starts unit) ", "optNoExhaustFan1A", 2},
     nullptr, 0, "Exh Fan", "Exh Fan Interlock (Exh Sts Unit)", 150, "Exh Fan Interlock (Exh Starts Unit)",
     "- Exhaust Fan Interlock (Exh Sts Unit)",
     "(1.A) Exhaust Fan Interlock (Exhaust Starts Unit)", "No (1.A) Exhaust Fan Interlock (Exhaust Fan Starts Unit)"},
    {InterlockOptions, {3, "optYesExhaustFan1B", " Exhaust Fan Interlock (Unit starts exhaust) ", "optNoExhaustFan1B", 2},
     "1B", ExhaustInterlockItem, "Exh Fan", "Exh Fan Interlock (Unit Sts Exh)", 150, "Exh Fan Interlock (Unit Starts Exh)",
     "- Exhaust Fan Interlock (Unit Sts Exh)",
     "(1.B) Exhaust Fan Interlock (Unit Starts Exhaust)", "No (1.B) Exhaust Fan Interlock (Unit Starts Exhaust)"},
    {InterlockOptions, {4, "optYesBurnTherm", " Burner On/Off Outdoor Thermostat", "optNoBurnTherm", 1},
     "3.0", BurnerThermostatItem, "Brn On/Off", "Brnr On/Off Outdoor Therm", 140, "Brnr On/Off Outdoor Therm",
     "- Brnr On/Off Outdoor Therm",
     "(3.) Burner On/Off Outdoor Thermostat", "No (3.) Burner On/Off Outdoor Thermostat"},
    {PhotohelicOptions, {26, "optYesPhotoSL", "Photohelic Pressure Gauge Shipped Loose", "optNoPhotoSL", 2},
     "PPGSL", PhotohelicSLItem, "Photohelic PG SL", "Photohelic Pressure Gauge Shipped Loose", 140,
     "Photohelic Pressure Gauge Shipped Loose", "- Photohelic Pressure Gauge Shipped Loose",
     "Photohelic SL", "No Photohelic SL"},
    {PhotohelicOptions, {29, "optYesPhotoMtd", "Photohelic Pressure Gauge Mounted in NEMA Enclosure", "optNoPhotoMtd", 2},
     "PPGMTD", PhotohelicMountedItem, "Photohelic PG Mtd", "Photohelic Pressure Gauge Mounted in NEMA Enclosure", 140,
     "Photohelic Pressure Gauge Mounted in NEMA Enclosure", "- Photohelic Pressure Gauge Mounted in NEMA Enclosure",
     "Photohelic Mtd", "No Photohelic Mtd"},
    {MiscOptions, {5, "optYesRoomOverrideTherm", " Room Thermostat ", "optNoRoomOverrideTherm", 1},
     "12.0", RoomThermostatItem, "Room Therm", "Room Override Thermostat", 140, "Room Override Thermostat",
     "- Room Thermostat",
     "Room Thermostat", "No Room Thermostat", "(12.) Room Override Thermostat"},
    {MiscOptions, {6, "optYesUnitToggle", " Unit Mounted On/Off Toggle Switch ", "optNoUnitToggle", 1},
     "14.0", UnitToggleItem, "Toggle Sw", "Unit Mtd On/Off Toggle Sw", 140, "Unit Mtd On/Off Toggle Sw",
     "- Unit Mounted On/Off Toggle Switch",
     "(14.) Unit Mounted On/Off Toggle Switch", "No (14.) Unit Mounted On/Off Toggle Switch"},
    {MiscOptions, {7, "optYesLowLimit", " Low Limit Control w/ Thermostat, Timer && Relay ", "optNoLowLimit", 2},
     "18.0", LowLimitItem, "Low Limit", "Low Limit Ctrl", 140, "Low Limit Ctrl",
     "- Low Limit Ctrl",
     "(18.) Low Limit Control w/ Thermostat, Timer && Relay", "No (18.) Low Limit Control w/ Thermostat, Timer && Relay"},
    {MiscOptions, {8, "optYesPostPurge", " Post-Purge Timer && Relay ", "optNoPostPurge", 1},
     "20.0", PostPurgeItem, "PostPurge", "Post-Purge Timer & Relay", 140, "Post-Purge Timer & Relay",
     "- Post-Purge Timer & Relay",
     "(20.) Post-Purge Timer && Relay", "No (20.) Post-Purge Timer && Relay"},
    {MiscOptions, {9, "optYesPrePurge", " Pre-Purge Timer && Relay ", "optNoPrePurge", 1},
     "21.0", PrePurgeItem, "PrePurge", "Pre-Purge Timer & Relay", 140, "Pre-Purge Timer & Relay",
     "- Pre-Purge Timer & Relay",
     "(21.) Pre-Purge Timer && Relay", "No (21.) Pre-Purge Timer && Relay"},
    {MiscOptions, {10, "optYesClogSwitch", " Clogged Filter Switch w/ Remote Panel Light ", "optNoClogSwitch", 2},
     "22.0", CloggedFilterItem, "Cl Filt Sw", "Clogged Filt Switch w/Light", 140, "Clogged Filt Switch w/Remote Panel Light",
     "- Clogged Filter Switch w/Remote Panel Light",
     "(22.) Clogged Filter Switch w/ Remote Panel Light", "No (22.) Clogged Filter Switch w/ Remote Panel Light"},
    {MiscOptions, {11, "optYesAlarm", " Audible Alarm (Flame failure) ", "optNoAlarm", 1},
     "23.0", AlarmItem, "Alarm", "Audible Alarm", 140, "Audible Alarm",
     "- Audible Alarm",
     "(23.) Audible Alarm (Flame Failure)", "No (23.) Audible Alarm (Flame Failure)"},
    {MiscOptions, {1, "optYesUL", " UL Label - control panel", "optNoUL", 1},
     "27.0", ULLabelItem, "UL Listed Ctrl Pnl", "UL Listed Ctrl Panel", 140, "UL Listed Ctrl Panel",
     "- UL Label - Control Panel",
     "UL Label - control panel", "No  (27.) UL Label - control panel", "(27.) UL Label - control panel"},
    {MiscOptions, {14, "optYesMixBoxEcon", " Mixing Box Economizer Control", "optNoMixBoxEcon", 1},
     "30", EconomizerItem, "Mixing Ctrl", "Mixing Box Econ Ctrl", 140, "Mixing Box Econ Ctrl",
     "- Mixing Box Economizer Control",
     "Mixing Box Economizer Control", "No  (30.) Mixing Box Economizer Control"},
    {MagnahelicLoose, {19, "OptYesMagnahelicSL", " Magnahelic Filter Gauge Shipped Loose (Pitot tubes installed)", "OptNoMagnahelicSL", 2},
     "MSL", MagnahelicSLItem, "Mag Gauge", "Magnahelic Filt Gauge S/L", 140, "Magnahelic Filt Gauge S/L",
     "- Magnahelic Filter Gauge Shipped Loose (Pitot Tubes Installed)",
     "Magnahelic Filter Gauge Shipped Loose", "No Magnahelic Filter Gauge Shipped Loose"},
    {MagnahelicInstalled, {20, "optYesMagnahelicInstalled", " Magnahelic Filter Gauge (Gauge and Pitot tubes installed)", "optNoMagnehelicInstalled", 2},
     "MAI", MagnahelicInstalledItem, "Mag Gauge", "Magnahelic Filt Gauge Installed", 140, "Magnahelic Filt Gauge Installed",
     "- Magnahelic Filter Gauge (Gauge and Pitot Tubes Installed)",
     "Magnahelic Filter Gauge Installed", "No Magnahelic Filter Gauge Installed"},
    {DetectorOptions, {21, "OptYesReceptacleBO", "Service Receptacle Installed w/Power Supplied by Others", "OptNoReceptacleBO", 2},
     "RBO", ReceptacleBOItem, "Service Recpt", "Serv Recept Installed w/Power B/O", 140, "Serv Recept Installed w/Power B/O",
     "- Service Receptacle Installed with Power Supplied by Others",
     "Receptacle Power by Others", "No Receptacle Power by Others"},
    {DetectorOptions, {22, "OptYesReceptacleWU", "Service Receptacle Installed w/7 Amp Power Source with Unit", "OptNoReceptacleWU", 2},
     "RWU", ReceptacleWUItem, "Service Recpt", "Serv Recept Installed Power by Tolvern", 140, "Serv Recept Installed Power by Tolvern",
     "- Service Receptacle Installed with Power by Tolvern Engineering LLC",
     "Receptacle Power with Unit", "No Receptacle Power with Unit"},
    {DetectorOptions, {23, "OptYesSmokeDetector", "Smoke Detector (Ionization Type, Sensor Tube shipped loose)", "OptNoSmokeDetector", 2},
     "SDT", SmokeDetectorItem, "Smoke Detector", "Smoke Detector Shipped Loose", 140, "Smoke Detector Shipped Loose",
     "- Smoke Detector (Ionization type, Sensor Tube Shipped Loose)",
     "Smoke Detector", "No Smoke Detector"},
    {DetectorOptions, {24, "OptYesCODetector", "CO Detector (Shipped loose)", "OptNoCODetector", 1},
     "COD", CODetectorItem, "CO Detector", "CO Detector Shipped Loose", 140, "CO Detector Shipped Loose",
     "- CO Detector Shipped Loose",
     "CO Detector", "No CO Detector"},
    {DetectorOptions, {25, "optYesCO2", "CO2 Detector (Shipped loose)", "optNoCO2", 1},
     "CO2", CO2DetectorItem, "CO2 Detector", "CO2 Detector Shipped Loose", 140, "CO2 Detector Shipped Loose",
     "- CO2 Detector Shipped Loose",
     "CO2 Detector", "No CO2 Detector"},
};
// clang-format on

} // namespace tolvern::id
