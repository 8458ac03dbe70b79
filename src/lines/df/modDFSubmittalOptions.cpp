// The direct-fired submittal's list of the options and accessories chosen on the screens, without prices.
#include "documents/OptionRows.h"
#include "documents/PdfFrame.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFSubmittalPages.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

const Variant& UnitItem(Program& p, int item) {
    return SelectedSlotData(p)[static_cast<std::size_t>(item)];
}
bool IsLumo05(Program& p) {
    return UnitItem(p, ModelItem).toText() == "Lumo-05";
}
bool IsLumo40Or50(Program& p) {
    const std::string model = UnitItem(p, ModelItem).toText();
    return model == "Lumo-40" || model == "Lumo-50";
}
// The MUA and VAV units carry no Canada destination charge, and so no Canada line.
bool CanadaCharged(Program& p) {
    return UnitItem(p, df::CanadianItem).toDouble() != 0;
}

const char* const Eng = "frmDFEngineering";
const char* const Air = "frmAirflow";
const char* const Hsg = "frmHousing";
const char* const Ctl = "frmControls";

// clang-format off
const std::vector<OptionRow> Rows = {
    {New,  Eng, nullptr, "Base Unit"},
    {New,  Eng, "optUnpainted", "Unpainted Galvanized Cabinet Finish"},
    {Else, Eng, "optWhitePaint", "White Paint Cabinet Finish"},
    {New,  Air, "optInlet", "Motorized Inlet Damper"},
    {New,  Air, "optDisDampMtr", "Motorized Discharge Damper"},
    {New,  Air, "optFiltPerm", "Filter Section w/2\" Perm Filters", nullptr, nullptr, IsLumo05},
    {Else, Air, "optFiltPerm", "Filter Section w/1\" Perm Filters"},
    {Else, Air, "optFiltDisposable", "Filter Section with 1\" Disposable Filters"},
    {New,  Air, "optHoodWashable", "Inlet Hood with 2\" Perm Filters", nullptr, nullptr, IsLumo40Or50},
    {Else, Air, "optHoodWashable", "Inlet Hood with 1\" Perm Filters"},
    {Else, Air, "optHoodNoFilters", "Inlet Hood with Birdscreen"},
    {Else, Air, "optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
    {Else, Air, "optHoodWOF", "Inlet Hood without Filters or Birdscreen"},
    {New,  Air, "optHead3Way", "Discharge Head, Three Way"},
    {Else, Air, "optHead1Way", "Discharge Head, One Way"},
    {Else, Air, "optHeadSplashPlate", "Discharge Head, Splash Plate"},
    {New,  Air, "chkVFDUnit", "VFD for Unit"},
    {New,  Air, "chkVFDExhaust", "VFD for Exhaust/Pwr by Others ({} HP)", nullptr, "cboVFDhp"},
    {Else, Air, "chkVFDExUnit", "VFD for Exhaust/Pwr by Unit ({} HP)", "VFD Kit for Exhaust Control", "cboVFDExHP"},
    {New,  Air, "chkDAuxMotorStart", "Dual Auxiliary Motor Starters ({} HP)", nullptr, "cboDAuxMotorHP"},
    {New,  Air, "chkSAuxMotorStart", "Single Auxiliary Motor Starter ({} HP)", nullptr, "cboSAuxMotorHP"},
    {New,  Hsg, "optCurb", "19\" Roof Curb, Full Perimeter", "  (Burner/Blower Section)"},
    {New,  Hsg, "optInsulation", "Housing Insulation on Burner/Blower Section"},
    {New,  Hsg, "optDoubleWall", "Dbl Wall Liner on Burner/Blower Section"},
    {New,  Hsg, "optSFrame", "Suspension Frame"},
    {New,  Hsg, "optLubeLines", "Extended Grease Lines"},
    {New,  Hsg, "optVertMountingStand", "Upright Mounting Stand"},
    {Else, Hsg, "opt53Stand", "53\" Upright Mounting Stand"},
    {Else, Hsg, "optLegs24", "24\" Legs"},
    {Else, Hsg, "optLegs46", "46\" Legs"},
    {Else, Hsg, "optLegs36", "36\" Legs"},
    {Else, Hsg, "optLegs48", "48\" Legs"},
    {Else, Hsg, "optLegs60", "60\" Legs"},
    {Else, Hsg, "optLegs72", "72\" Legs"},
    {Else, Hsg, "optLegs84", "84\" Legs"},
    {Else, Hsg, "optLegs96", "96\" Legs"},
    {New,  Eng, "optGasTrainStd", "ANSI Compliant Gas Train"},
    {Else, Eng, "optGasTrainIRI", "XL Compliant Gas Train"},
    {Else, Eng, "optGasTrainFM", "FM Compliant Gas Train"},
    {New,  Eng, "optInletHighReg", "High Gas Pressure Regulator"},
    {Else, Eng, "optInletHighRegOther", "High Gas Pressure Regulator B/Others"},
    {New,  Ctl, "optBasicRemote", "Basic Remote"},
    {Else, Ctl, "optStdRemote", "Standard Discharge Control Remote"},
    {Else, Ctl, "optDeluxeRemote", "Deluxe Room Control Remote"},
    {Else, Ctl, "optBMSReady", "BMS-Ready Control Package"},
    {Else, Ctl, "optBMSAMVAV", "BMS-Ready Control Package", "  with BMS-Controlled Dampers"},
    {Else, Ctl, "optSprayRemote", "Basic II (Spray) Remote"},
    {Else, Ctl, "optCureRemote", "Basic II (Cure) Remote"},
    {Else, Ctl, "optDual2Remote", "Dual #2 Remote"},
    {Else, Ctl, "optDual1Remote", "Digital Dual #1 Remote"},
    {Else, Ctl, "optDig60Remote", "Digital 60-160 Remote"},
    {Else, Ctl, "optQORTRemote", "QORT Deluxe Digital Remote"},
    {New,  Ctl, "chkBurnerLLT", "Burner Lockout Light"},
    {New,  Ctl, "chkCloggedFL", "Clogged Filter Light"},
    {New,  Ctl, "chkRemoteRK", "Remote Reset Kit"},
    {New,  Ctl, "txtAuxiliaryRelay", "Auxiliary Relay (Qty {})", nullptr, "txtAuxiliaryRelay"},
    {New,  Ctl, "chkFailSafe", "Fail-Safe Unit/Exhause Interlock"},
    {New,  Ctl, "chkFreezestat", "Low-Limit Stat (Freezestat) w/Bypass Timer"},
    {New,  Ctl, "chkPotentCE", "Manual Potientiometer (Mounted in", "  Control Enclosure, Wired)"},
    {Else, Ctl, "chkPotentJB", "Manual Potientiometer (Mounted in", "  Separate 4x4 Junction Box, Not Wired)"},
    {New,  Ctl, "chkOutsideAirStat", "Outside Air Stat"},
    {New,  Ctl, "chkLowFireStart", "Positive Low-Fire Start"},
    {New,  Ctl, "chkPropaneSwitchKit", "Propane Switch Kit"},
    {New,  Ctl, "chkROS", "Room Override Stat", "  (For use with 1014 Amplifier)"},
    {New,  Ctl, "chkCEHeater", "Control Enclosure Heater (Installed)"},
    {New,  Ctl, "chkCDDetector", "Carbon Dioxide Detector"},
    {New,  Ctl, "chkCDInterlock", "Carbon Dioxide Interlock"},
    {New,  Ctl, "chkCMDetector", "Carbon Monoxide Detector"},
    {New,  Ctl, "chkCMInterlock", "Carbon Monoxide Interlock"},
    {New,  Ctl, "chkGFI", "GFI Receptacle-Unwired, mounted externally", "  (Powered by others)"},
    {Else, Ctl, "chkGFIWired", "GFI Receptacle-Wired, mounted internally", "  (Powered by others)"},
    {New,  Ctl, "chkLightingBox", "Contractor Lighting Box Assembly"},
    {New,  Ctl, "chkSigCond10V", "Signal Conditioner 0-10V"},
    {Else, Ctl, "chkSigCond420ma", "Signal Conditioner 4-20mA"},
    {New,  Ctl, "chkSmokeDet", "Smoke Detector"},
    {New,  Eng, "optCanada", "Unit Destination: Canada", nullptr, nullptr, CanadaCharged},
};
// clang-format on

} // namespace

std::vector<std::string> DFSubmittalOptionLines(Program& p) {
    return ChosenOptionLines(p, Rows);
}

} // namespace tolvern
