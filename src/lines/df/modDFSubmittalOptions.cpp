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
    {0, Eng, nullptr, "Base Unit"},
    {1, Eng, "optUnpainted", "Unpainted Galvanized Cabinet Finish"},
    {1, Eng, "optWhitePaint", "White Paint Cabinet Finish"},
    {0, Air, "optInlet", "Motorized Inlet Damper"},
    {0, Air, "optDisDampMtr", "Motorized Discharge Damper"},
    {2, Air, "optFiltPerm", "Filter Section w/2\" Perm Filters", nullptr, nullptr, IsLumo05},
    {2, Air, "optFiltPerm", "Filter Section w/1\" Perm Filters"},
    {2, Air, "optFiltDisposable", "Filter Section with 1\" Disposable Filters"},
    {3, Air, "optHoodWashable", "Inlet Hood with 2\" Perm Filters", nullptr, nullptr, IsLumo40Or50},
    {3, Air, "optHoodWashable", "Inlet Hood with 1\" Perm Filters"},
    {3, Air, "optHoodNoFilters", "Inlet Hood with Birdscreen"},
    {3, Air, "optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
    {3, Air, "optHoodWOF", "Inlet Hood without Filters or Birdscreen"},
    {4, Air, "optHead3Way", "Discharge Head, Three Way"},
    {4, Air, "optHead1Way", "Discharge Head, One Way"},
    {4, Air, "optHeadSplashPlate", "Discharge Head, Splash Plate"},
    {0, Air, "chkVFDUnit", "VFD for Unit"},
    {5, Air, "chkVFDExhaust", "VFD for Exhaust/Pwr by Others ({} HP)", nullptr, "cboVFDhp"},
    {5, Air, "chkVFDExUnit", "VFD for Exhaust/Pwr by Unit ({} HP)", "VFD Kit for Exhaust Control", "cboVFDExHP"},
    {0, Air, "chkDAuxMotorStart", "Dual Auxiliary Motor Starters ({} HP)", nullptr, "cboDAuxMotorHP"},
    {0, Air, "chkSAuxMotorStart", "Single Auxiliary Motor Starter ({} HP)", nullptr, "cboSAuxMotorHP"},
    {0, Hsg, "optCurb", "19\" Roof Curb, Full Perimeter", "  (Burner/Blower Section)"},
    {0, Hsg, "optInsulation", "Housing Insulation on Burner/Blower Section"},
    {0, Hsg, "optDoubleWall", "Dbl Wall Liner on Burner/Blower Section"},
    {0, Hsg, "optSFrame", "Suspension Frame"},
    {0, Hsg, "optLubeLines", "Extended Grease Lines"},
    {6, Hsg, "optVertMountingStand", "Upright Mounting Stand"},
    {6, Hsg, "opt53Stand", "53\" Upright Mounting Stand"},
    {6, Hsg, "optLegs24", "24\" Legs"},
    {6, Hsg, "optLegs46", "46\" Legs"},
    {6, Hsg, "optLegs36", "36\" Legs"},
    {6, Hsg, "optLegs48", "48\" Legs"},
    {6, Hsg, "optLegs60", "60\" Legs"},
    {6, Hsg, "optLegs72", "72\" Legs"},
    {6, Hsg, "optLegs84", "84\" Legs"},
    {6, Hsg, "optLegs96", "96\" Legs"},
    {7, Eng, "optGasTrainStd", "ANSI Compliant Gas Train"},
    {7, Eng, "optGasTrainIRI", "XL Compliant Gas Train"},
    {7, Eng, "optGasTrainFM", "FM Compliant Gas Train"},
    {8, Eng, "optInletHighReg", "High Gas Pressure Regulator"},
    {8, Eng, "optInletHighRegOther", "High Gas Pressure Regulator B/Others"},
    {9, Ctl, "optBasicRemote", "Basic Remote"},
    {9, Ctl, "optStdRemote", "Standard Discharge Control Remote"},
    {9, Ctl, "optDeluxeRemote", "Deluxe Room Control Remote"},
    {9, Ctl, "optBMSReady", "BMS-Ready Control Package"},
    {9, Ctl, "optBMSAMVAV", "BMS-Ready Control Package", "  with BMS-Controlled Dampers"},
    {9, Ctl, "optSprayRemote", "Basic II (Spray) Remote"},
    {9, Ctl, "optCureRemote", "Basic II (Cure) Remote"},
    {9, Ctl, "optDual2Remote", "Dual #2 Remote"},
    {9, Ctl, "optDual1Remote", "Digital Dual #1 Remote"},
    {9, Ctl, "optDig60Remote", "Digital 60-160 Remote"},
    {9, Ctl, "optQORTRemote", "QORT Deluxe Digital Remote"},
    {0, Ctl, "chkBurnerLLT", "Burner Lockout Light"},
    {0, Ctl, "chkCloggedFL", "Clogged Filter Light"},
    {0, Ctl, "chkRemoteRK", "Remote Reset Kit"},
    {0, Ctl, "txtAuxiliaryRelay", "Auxiliary Relay (Qty {})", nullptr, "txtAuxiliaryRelay"},
    {0, Ctl, "chkFailSafe", "Fail-Safe Unit/Exhause Interlock"},
    {0, Ctl, "chkFreezestat", "Low-Limit Stat (Freezestat) w/Bypass Timer"},
    {10, Ctl, "chkPotentCE", "Manual Potientiometer (Mounted in", "  Control Enclosure, Wired)"},
    {10, Ctl, "chkPotentJB", "Manual Potientiometer (Mounted in", "  Separate 4x4 Junction Box, Not Wired)"},
    {0, Ctl, "chkOutsideAirStat", "Outside Air Stat"},
    {0, Ctl, "chkLowFireStart", "Positive Low-Fire Start"},
    {0, Ctl, "chkPropaneSwitchKit", "Propane Switch Kit"},
    {0, Ctl, "chkROS", "Room Override Stat", "  (For use with 1014 Amplifier)"},
    {0, Ctl, "chkCEHeater", "Control Enclosure Heater (Installed)"},
    {0, Ctl, "chkCDDetector", "Carbon Dioxide Detector"},
    {0, Ctl, "chkCDInterlock", "Carbon Dioxide Interlock"},
    {0, Ctl, "chkCMDetector", "Carbon Monoxide Detector"},
    {0, Ctl, "chkCMInterlock", "Carbon Monoxide Interlock"},
    {11, Ctl, "chkGFI", "GFI Receptacle-Unwired, mounted externally", "  (Powered by others)"},
    {11, Ctl, "chkGFIWired", "GFI Receptacle-Wired, mounted internally", "  (Powered by others)"},
    {0, Ctl, "chkLightingBox", "Contractor Lighting Box Assembly"},
    {12, Ctl, "chkSigCond10V", "Signal Conditioner 0-10V"},
    {12, Ctl, "chkSigCond420ma", "Signal Conditioner 4-20mA"},
    {0, Ctl, "chkSmokeDet", "Smoke Detector"},
    {0, Eng, "optCanada", "Unit Destination: Canada", nullptr, nullptr, CanadaCharged},
};
// clang-format on

} // namespace

std::vector<std::string> DFSubmittalOptionLines(Program& p) {
    return ChosenOptionLines(p, Rows);
}

} // namespace tolvern
