// The indirect-fired submittal's list of the options and accessories chosen on the screens, without prices.
#include "documents/OptionRows.h"
#include "lines/id/modIDDocumentValues.h"
#include "lines/id/modIDSubmittalPages.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

const char* const Eng = "frmIDEngineering";
const char* const Air = "frmIDAirflow";
const char* const Hsg = "frmIDHousing";
const char* const Ctl = "frmIDControls";

// The extent and shipping lines belong to a factory curb of either height.
bool FactoryCurb(Program& p) {
    const Form& h = p.form(Hsg);
    return h.option("optUnitCurb16").value() || h.option("optUnitCurb24").value();
}
bool CurbByOthers(Program& p) {
    return p.form(Hsg).option("optCurbByOthers").value();
}

// clang-format off
const std::vector<OptionRow> Rows = {
    {New,  Eng, nullptr, "Base Unit"},
    {New,  Eng, nullptr, "Adjustable Drives", nullptr, nullptr, IDAdjustableDrives},
    {Else, Eng, nullptr, "Fixed Drives"},
    {New,  Eng, "optDisconnectMount", "Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {Else, Eng, "optDisconnectMount", "Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {Else, Eng, "optDisconnectSL", "Disconnect Shipped Loose"},
    {New,  Air, "optInlet", "Motorized Inlet Damper"},
    {Else, Air, "optInletLow", "Low Leak Inlet Damper"},
    {New,  Air, "optDisDampMtr", "Motorized Discharge Damper"},
    {Else, Air, "optDisDampLow", "Motorized Low Leak Disch Damper"},
    {New,  Air, "optFiltPerm", "Filt Sect w/Perm Filters"},
    {Else, Air, "optFiltPleat", "Filt Sect w/30% Pleated Filters"},
    {Else, Air, "optFiltPoly", "Filt Sect w/30% Poly Filters"},
    {New,  Air, "chkFilterExtraPerm", "Extra Set of Filters"},
    {Else, Air, "chkFilterExtraPleated", "Extra Set of Filters"},
    {Else, Air, "chkFilterExtraPoly", "Extra Set of Filters"},
    {New,  Air, "optDisLouvDouble", "Dbl Deflect Discharge Louvers"},
    {Else, Air, "optDisLouv3way", "3-Way Discharge Plenum"},
    {Else, Air, "optDisLouv4way", "4-Way Discharge Plenum"},
    {New,  Air, "optHoodBird", "F/A Hood w/Birdscreen"},
    {New,  Air, "optMixBoxYes", "Mixing Box"},
    {Else, Air, "optMixingBoxLowLeak", "Mixing Box w/Low Leak Dmprs"},
    {New,  Air, "optHeatSS", "Stainless Steel Heat Exch"},
    {New,  Eng, "optLocateOut", "Weatherizing"},

    {New,  Hsg, "optUnitCurb16", "16 inch Curb"},
    {Else, Hsg, "optUnitCurb24", "24 inch Curb"},
    {New,  Hsg, "optUnitCurbBB", "- Burner/Blower Only", nullptr, nullptr, FactoryCurb},
    {Else, Hsg, nullptr, "- Full Perimeter", nullptr, nullptr, FactoryCurb},
    {New,  Hsg, "optUnitCurbShpHed", "- Curb Ship Ahead", nullptr, nullptr, FactoryCurb},
    {Else, Hsg, nullptr, "- Ship Curb with Unit", nullptr, nullptr, FactoryCurb},
    {New,  Hsg, "optCurbByOthers", "Curb By Others", "-Curb Angle on Unit"},
    {New,  Hsg, "optCurbBOBB", "- Burner/Blower Only", nullptr, nullptr, CurbByOthers},
    {Else, Hsg, nullptr, "- Full Perimeter", nullptr, nullptr, CurbByOthers},
    {New,  Hsg, "optPlatformBBOnly", "Serv Plat Burner/Blower Only"},
    {Else, Hsg, "optPlatformAll", "Serv Plat on Entire Unit"},
    {Else, Hsg, "optPlatformVertical", "Vertical Unit Serv Plat"},
    {New,  Hsg, "optInsulationBBOnly", "Insulation Burner/Blower Only"},
    {Else, Hsg, "optInsulationAll", "Insulation on Entire Unit"},
    {New,  Hsg, "optHangNeo", "Hanger Mnt Neoprene Type"},
    {Else, Hsg, "optHangSpring", "Hanger Mnt Spring Type"},
    {Else, Hsg, "optPadNeo", "Pad Mnt Neoprene Type"},
    {Else, Hsg, "optPadSpring", "Pad Mnt Spring Type"},
    {Else, Hsg, "optPadWaffle", "Waffle Pad for Curb Isolation"},
    {New,  Hsg, "optCoilHousing", "Coil Housing"},
    {New,  Hsg, "optRoofPitched", "Pitched Roof"},
    {New,  Hsg, "optLubeLines", "Extended Lube Lines"},
    {New,  Hsg, "optVerticalMount", "Vert Mounting Stand"},
    {New,  Hsg, "optPaintWhite", "Paint - White"},
    {Else, Hsg, "optPaintBlue", "Paint - Blue"},
    {New,  Eng, "optGasTrainIRI", "XL Compliant Gas Train"},
    {Else, Eng, "optGasTrainFM", "FM Compliant Gas Train"},
    {New,  Eng, "optBurnOnOff", "On/Off Burner Type"},
    {Else, Eng, "optBurnHighLow", "High/Low/Off Burner Type"},
    {Else, Eng, "optBurnFullMod", "Full Modulating Burner Type"},
    {Else, Eng, "optBurnFull31", "Full Modulating Burner Type", "(3:1 Turndown)"},
    {Else, Eng, "optBurnFull81", "Full Modulating Burner Type", "(8:1 Turndown)"},
    {Else, Eng, "optBurnFull101", "Full Modulating Burner Type", "(10:1 Turndown)"},
    {New,  Eng, "optInletHighReg", "High Gas Pressure Regulator"},
    {Else, Eng, "optInletHighRegOther", "High Gas Pressure Regulator by Others"},

    {New,  Ctl, "optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"},
    {Else, Ctl, "optSetbackSkip", "Night Setback Mechanical w/7-Day Clock"},
    {Else, Ctl, "optSetback7day", "Night Setback w/7-Day Timeclock"},
    {New,  Ctl, "optRP81bo", "8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"},
    {Else, Ctl, "optRP81SL", "8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"},
    {Else, Ctl, "optRP85RS", "8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"},
    {Else, Ctl, "optRP85mod", "8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
     nullptr, nullptr, "Outside the Heated Space) Sensor Shipped Loose"},
    {New,  Ctl, "optYesPhotoSL", "Photohelic Pressure Gauge Shipped Loose"},
    {New,  Ctl, "optYesPhotoMtd", "Photohelic Pressure Gauge Mounted in NEMA Enclosure"},
    {New,  Ctl, "optYesExhaustFan1A", "Exh Fan Interlock (Exh Starts Unit)"},
    {New,  Ctl, "optYesExhaustFan1B", "Exh Fan Interlock (Unit Starts Exh)"},
    {New,  Ctl, "optYesBurnTherm", "Brnr On/Off Outdoor Therm"},
    {New,  Ctl, "optYesRoomOverrideTherm", "Room Override Thermostat"},
    {New,  Ctl, "optYesUnitToggle", "Unit Mtd On/Off Toggle Sw"},
    {New,  Ctl, "optYesLowLimit", "Low Limit Ctrl"},
    {New,  Ctl, "optYesPostPurge", "Post-Purge Timer & Relay"},
    {New,  Ctl, "optYesPrePurge", "Pre-Purge Timer & Relay"},
    {New,  Ctl, "optYesClogSwitch", "Clogged Filt Switch w/Remote Panel Light"},
    {New,  Ctl, "optYesAlarm", "Audible Alarm"},
    {New,  Ctl, "optYesUL", "UL Listed Ctrl Panel"},
    {New,  Ctl, "optYesMixBoxEcon", "Mixing Box Econ Ctrl"},
    {New,  Ctl, "OptYesMagnahelicSL", "Magnahelic Filt Gauge S/L"},
    {New,  Ctl, "optYesMagnahelicInstalled", "Magnahelic Filt Gauge Installed"},
    {New,  Ctl, "OptYesReceptacleBO", "Serv Recept Installed w/Power B/O"},
    {New,  Ctl, "OptYesReceptacleWU", "Serv Recept Installed Power by Tolvern"},
    {New,  Ctl, "OptYesSmokeDetector", "Smoke Detector Shipped Loose"},
    {New,  Ctl, "OptYesCODetector", "CO Detector Shipped Loose"},
    {New,  Ctl, "optYesCO2", "CO2 Detector Shipped Loose"},
};
// clang-format on

} // namespace

std::vector<std::string> IDSubmittalOptionLines(Program& p) {
    return ChosenOptionLines(p, Rows);
}

} // namespace tolvern
