// The indirect-fired submittal's list of the options and accessories chosen on the screens, without prices.
#include "documents/OptionRows.h"
#include "lines/id/IDYesNoOptions.h"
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
const std::vector<OptionRow> Rows = Joined({{
    {0, Eng, nullptr, "Base Unit"},
    {1, Eng, nullptr, "Adjustable Drives", nullptr, nullptr, IDAdjustableDrives},
    {1, Eng, nullptr, "Fixed Drives"},
    {2, Eng, "optDisconnectMount", "Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {2, Eng, "optDisconnectMount", "Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {2, Eng, "optDisconnectSL", "Disconnect Shipped Loose"},
    {3, Air, "optInlet", "Motorized Inlet Damper"},
    {3, Air, "optInletLow", "Low Leak Inlet Damper"},
    {4, Air, "optDisDampMtr", "Motorized Discharge Damper"},
    {4, Air, "optDisDampLow", "Motorized Low Leak Disch Damper"},
    {5, Air, "optFiltPerm", "Filt Sect w/Perm Filters"},
    {5, Air, "optFiltPleat", "Filt Sect w/30% Pleated Filters"},
    {5, Air, "optFiltPoly", "Filt Sect w/30% Poly Filters"},
    {6, Air, "chkFilterExtraPerm", "Extra Set of Filters"},
    {6, Air, "chkFilterExtraPleated", "Extra Set of Filters"},
    {6, Air, "chkFilterExtraPoly", "Extra Set of Filters"},
    {7, Air, "optDisLouvDouble", "Dbl Deflect Discharge Louvers"},
    {7, Air, "optDisLouv3way", "3-Way Discharge Plenum"},
    {7, Air, "optDisLouv4way", "4-Way Discharge Plenum"},
    {0, Air, "optHoodBird", "F/A Hood w/Birdscreen"},
    {8, Air, "optMixBoxYes", "Mixing Box"},
    {8, Air, "optMixingBoxLowLeak", "Mixing Box w/Low Leak Dmprs"},
    {0, Air, "optHeatSS", "Stainless Steel Heat Exch"},
    {0, Eng, "optLocateOut", "Weatherizing"},

    {9, Hsg, "optUnitCurb16", "16 inch Curb"},
    {9, Hsg, "optUnitCurb24", "24 inch Curb"},
    {10, Hsg, "optUnitCurbBB", "- Burner/Blower Only", nullptr, nullptr, FactoryCurb},
    {10, Hsg, nullptr, "- Full Perimeter", nullptr, nullptr, FactoryCurb},
    {11, Hsg, "optUnitCurbShpHed", "- Curb Ship Ahead", nullptr, nullptr, FactoryCurb},
    {11, Hsg, nullptr, "- Ship Curb with Unit", nullptr, nullptr, FactoryCurb},
    {0, Hsg, "optCurbByOthers", "Curb By Others", "-Curb Angle on Unit"},
    {12, Hsg, "optCurbBOBB", "- Burner/Blower Only", nullptr, nullptr, CurbByOthers},
    {12, Hsg, nullptr, "- Full Perimeter", nullptr, nullptr, CurbByOthers},
    {13, Hsg, "optPlatformBBOnly", "Serv Plat Burner/Blower Only"},
    {13, Hsg, "optPlatformAll", "Serv Plat on Entire Unit"},
    {13, Hsg, "optPlatformVertical", "Vertical Unit Serv Plat"},
    {14, Hsg, "optInsulationBBOnly", "Insulation Burner/Blower Only"},
    {14, Hsg, "optInsulationAll", "Insulation on Entire Unit"},
    {15, Hsg, "optHangNeo", "Hanger Mnt Neoprene Type"},
    {15, Hsg, "optHangSpring", "Hanger Mnt Spring Type"},
    {15, Hsg, "optPadNeo", "Pad Mnt Neoprene Type"},
    {15, Hsg, "optPadSpring", "Pad Mnt Spring Type"},
    {15, Hsg, "optPadWaffle", "Waffle Pad for Curb Isolation"},
    {0, Hsg, "optCoilHousing", "Coil Housing"},
    {0, Hsg, "optRoofPitched", "Pitched Roof"},
    {0, Hsg, "optLubeLines", "Extended Lube Lines"},
    {0, Hsg, "optVerticalMount", "Vert Mounting Stand"},
    {16, Hsg, "optPaintWhite", "Paint - White"},
    {16, Hsg, "optPaintBlue", "Paint - Blue"},
    {17, Eng, "optGasTrainIRI", "XL Compliant Gas Train"},
    {17, Eng, "optGasTrainFM", "FM Compliant Gas Train"},
}, BurnerTypeRows(18, Eng), {
    {19, Eng, "optInletHighReg", "High Gas Pressure Regulator"},
    {19, Eng, "optInletHighRegOther", "High Gas Pressure Regulator by Others"},

    {20, Ctl, "optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"},
    {20, Ctl, "optSetbackSkip", "Night Setback Mechanical w/7-Day Clock"},
    {20, Ctl, "optSetback7day", "Night Setback w/7-Day Timeclock"},
}, RemotePanelRows(21, Ctl),
    // The photohelic gauges lead the control options.
    YesNoSubmittalRows(id::IDYesNoOptions, Ctl, {id::PhotohelicOptions, id::InterlockOptions, id::MiscOptions,
                                                 id::MagnahelicLoose, id::MagnahelicInstalled, id::DetectorOptions}),
});
// clang-format on

} // namespace

std::vector<std::string> IDSubmittalOptionLines(Program& p) {
    return ChosenOptionLines(p, Rows);
}

} // namespace tolvern
