// The indirect-fired submittal's list of the options and accessories chosen on the screens, without prices.
#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "documents/OptionRows.h"
#include "modIDDocumentValues.h"
#include "modIDSubmittalPages.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// The extent and shipping lines belong to a factory curb of either height.
bool FactoryCurb(const LineSlot& u) {
    // Guards the rows of groups 10 and 11. Their second rows, "- Full Perimeter" and "- Ship Curb
    // with Unit", name no button, so without this condition they would have nothing to tie them to
    // a curb and could be listed for a unit that has none.
    const Form& h = u.p.form(Housing);
    // Either height is enough, because the extent and shipping wording is the same for both. A
    // further curb height would need its button here as well as a row in group 9, or its extent
    // and shipping lines would be missing.
    return h.option("optUnitCurb16").value() || h.option("optUnitCurb24").value();
}
// Guards group 12 in the same way. It is kept apart from FactoryCurb because the extent of a curb
// by others is read from its own button, "optCurbBOBB", and because no shipping line belongs to
// it: such a unit lists "Curb By Others", the curb angle and the extent.
bool CurbByOthers(const LineSlot& u) {
    return u.p.form(Housing).option("optCurbByOthers").value();
}

// clang-format off
const std::vector<OptionRow> Rows = Joined({{
    {0, Engineering, nullptr, "Base Unit"},
    {1, Engineering, nullptr, "Adjustable Drives", nullptr, nullptr, IDAdjustableDrives},
    {1, Engineering, nullptr, "Fixed Drives"},
    {2, Engineering, "optDisconnectMount", "Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {2, Engineering, "optDisconnectMount", "Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {2, Engineering, "optDisconnectSL", "Disconnect Shipped Loose"},
    {3, Airflow, "optInlet", "Motorized Inlet Damper"},
    {3, Airflow, "optInletLow", "Low Leak Inlet Damper"},
    {4, Airflow, "optDisDampMtr", "Motorized Discharge Damper"},
    {4, Airflow, "optDisDampLow", "Motorized Low Leak Disch Damper"},
    {5, Airflow, "optFiltPerm", "Filt Sect w/Perm Filters"},
    {5, Airflow, "optFiltPleat", "Filt Sect w/30% Pleated Filters"},
    {5, Airflow, "optFiltPoly", "Filt Sect w/30% Poly Filters"},
    {6, Airflow, "chkFilterExtraPerm", "Extra Set of Filters"},
    {6, Airflow, "chkFilterExtraPleated", "Extra Set of Filters"},
    {6, Airflow, "chkFilterExtraPoly", "Extra Set of Filters"},
    {7, Airflow, "optDisLouvDouble", "Dbl Deflect Discharge Louvers"},
    {7, Airflow, "optDisLouv3way", "3-Way Discharge Plenum"},
    {7, Airflow, "optDisLouv4way", "4-Way Discharge Plenum"},
    {0, Airflow, "optHoodBird", "F/A Hood w/Birdscreen"},
    {8, Airflow, "optMixBoxYes", "Mixing Box"},
    {8, Airflow, "optMixingBoxLowLeak", "Mixing Box w/Low Leak Dmprs"},
    {0, Airflow, "optHeatSS", "Stainless Steel Heat Exch"},
    {0, Engineering, "optLocateOut", "Weatherizing"},

    {9, Housing, "optUnitCurb16", "16 inch Curb"},
    {9, Housing, "optUnitCurb24", "24 inch Curb"},
    {10, Housing, "optUnitCurbBB", "- Burner/Blower Only", nullptr, nullptr, FactoryCurb},
    {10, Housing, nullptr, "- Full Perimeter", nullptr, nullptr, FactoryCurb},
    {11, Housing, "optUnitCurbShpHed", "- Curb Ship Ahead", nullptr, nullptr, FactoryCurb},
    {11, Housing, nullptr, "- Ship Curb with Unit", nullptr, nullptr, FactoryCurb},
    {0, Housing, "optCurbByOthers", "Curb By Others", "-Curb Angle on Unit"},
    {12, Housing, "optCurbBOBB", "- Burner/Blower Only", nullptr, nullptr, CurbByOthers},
    {12, Housing, nullptr, "- Full Perimeter", nullptr, nullptr, CurbByOthers},
    {13, Housing, "optPlatformBBOnly", "Serv Plat Burner/Blower Only"},
    {13, Housing, "optPlatformAll", "Serv Plat on Entire Unit"},
    {13, Housing, "optPlatformVertical", "Vertical Unit Serv Plat"},
    {14, Housing, "optInsulationBBOnly", "Insulation Burner/Blower Only"},
    {14, Housing, "optInsulationAll", "Insulation on Entire Unit"},
    {15, Housing, "optHangNeo", "Hanger Mnt Neoprene Type"},
    {15, Housing, "optHangSpring", "Hanger Mnt Spring Type"},
    {15, Housing, "optPadNeo", "Pad Mnt Neoprene Type"},
    {15, Housing, "optPadSpring", "Pad Mnt Spring Type"},
    {15, Housing, "optPadWaffle", "Waffle Pad for Curb Isolation"},
    {0, Housing, "optCoilHousing", "Coil Housing"},
    {0, Housing, "optRoofPitched", "Pitched Roof"},
    {0, Housing, "optLubeLines", "Extended Lube Lines"},
    {0, Housing, "optVerticalMount", "Vert Mounting Stand"},
    {16, Housing, "optPaintWhite", "Paint - White"},
    {16, Housing, "optPaintBlue", "Paint - Blue"},
    {17, Engineering, "optGasTrainIRI", "XL Compliant Gas Train"},
    {17, Engineering, "optGasTrainFM", "FM Compliant Gas Train"},
}, BurnerTypeRows(18, Engineering), {
    {19, Engineering, "optInletHighReg", "High Gas Pressure Regulator"},
    {19, Engineering, "optInletHighRegOther", "High Gas Pressure Regulator by Others"},

    {20, Controls, "optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"},
    {20, Controls, "optSetbackSkip", "Night Setback Mechanical w/7-Day Clock"},
    {20, Controls, "optSetback7day", "Night Setback w/7-Day Timeclock"},
}, RemotePanelRows(21, Controls),
    // The photohelic gauges lead the control options.
    YesNoSubmittalRows(IDYesNoOptions, Controls, {PhotohelicOptions, InterlockOptions, MiscOptions,
                                                 MagnahelicLoose, MagnahelicInstalled, DetectorOptions}),
});
// clang-format on

} // namespace

// The list comes wholly from the Rows table, whose order is the order of the printed lines. A new
// option therefore needs a row at the place where it should appear, and a group number of its own
// unless it is an alternative to its neighbours.
std::vector<std::string> IDSubmittalOptionLines(const LineSlot& s) {
    // Rows sharing a number other than 0 are alternatives, with the more specific one first and
    // the fallback after it; rows numbered 0 stand alone. A mounted disconnect on a motor too
    // large for it fails the IDDisconnectMounted condition and falls to the next row of group 2,
    // "Disconnect Shipped Loose". A 24 inch curb with neither the burner/blower nor the ship-ahead
    // button set gives "24 inch Curb", "- Full Perimeter" and "- Ship Curb with Unit".
    return ChosenOptionLines(s, Rows);
}

} // namespace tolvern::id
