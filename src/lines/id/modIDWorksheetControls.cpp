// The indirect-fired worksheet's item list from the curb to the control options: the housing rows, an
// empty line, "Controls:" and one row a chosen control option, the remote panel in two or four lines.
#include "IDItems.h"
#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "documents/ItemList.h"
#include "modIDWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// clang-format off
const std::vector<ItemRow> HousingRows = {
    {Housing, {{"optPlatformBBOnly", "Serv Plat Burner/Blower Only"}, {"optPlatformAll", "Serv Plat on Entire Unit"},
               {"optPlatformVertical", "Vertical Unit Serv Plat"}},
     ServicePlatformWeightItem, {ServicePlatformItem}, Break::Always},
    {Housing, {{"optInsulationBBOnly", "Insulation Burner/Blower Only"}, {"optInsulationAll", "Insulation on Entire Unit"}},
     0, {InsulationItem}, Break::IfWritten},
    {Housing, {{"optHangNeo", "Hanger Mnt Neoprene Type"}, {"optHangSpring", "Hanger Mnt Spring Type"},
               {"optPadNeo", "Pad Mnt Neoprene Type"}, {"optPadSpring", "Pad Mnt Spring Type", nullptr, 140, true},
               {"optPadWaffle", "Waffle Pad for Curb Isolation"}},
     0, {VibrationIsolationItem}, Break::IfWritten},
    // The coil housing weighs in the operating weight, so its line shows that weight.
    {Housing, {{"optCoilHousing", "Coil Housing"}}, CoilSectionWeightItem, {0, "CF"}, Break::IfWritten},
    {Housing, {{"optRoofPitched", "Pitched Roof"}}, 0, {PitchedRoofItem}, Break::IfWritten},
    {Housing, {{"optLubeLines", "Extended Lube Lines"}}, 0, {LubeLinesItem}, Break::IfWritten},
    {Housing, {{"optVerticalMount", "Vert Mounting Stand"}}, MountingStandWeightItem, {MountingStandItem}, Break::IfWritten},
    {Housing, {{"optPaintWhite", "Paint - White"}, {"optPaintBlue", "Paint - Blue"}}, 0, {0, "Std"}, Break::IfWritten},
};

const std::vector<ItemRow> SetbackRows = {
    {Controls, {{"optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"}, {"optSetbackSkip", "Night Setback Mechanical w/7-day Clock"},
                {"optSetback7day", "Night Setback w/7-Day Timeclock"}},
     0, {NightSetbackItem}, Break::IfWritten},
};

// clang-format on

// The photohelic gauges lead the control options.
const std::vector<ItemRow> ControlRows = YesNoWorksheetRows(
    IDYesNoOptions, Controls,
    {PhotohelicOptions, InterlockOptions, MiscOptions, MagnahelicLoose, MagnahelicInstalled, DetectorOptions});

// A factory curb: its height with weight and price, its extent, and how it ships.
void PrintFactoryCurb(Document& d, const LineSlot& s, const char* button, const char* title) {
    if (s.option(Housing, button)) {
        PrintLine(d, title, WeightText(s, CurbWeightItem), Money(s.item(CurbItem)));
        PrintLine(d, s.option(Housing, "optUnitCurbBB") ? "- Burner/Blower Only" : "- Full Perimeter");
        if (s.option(Housing, "optUnitCurbShpHed"))
            PrintLine(d, "- Curb Ship Ahead", "", Money(s.item(CurbShipAheadItem)));
        else
            PrintLine(d, "- Ship Curb with Unit");
    }
    CheckItemListBreak(d);
}

// A curb by others: the curb angle on the unit, with a weight and price only where they are not 0.
void PrintCurbByOthers(Document& d, const LineSlot& s) {
    if (s.option(Housing, "optCurbByOthers")) {
        const bool weighed = s.item(CurbWeightItem).toDouble() != 0;
        const bool priced = s.item(CurbItem).toDouble() != 0;
        PrintLine(d, "Curb By Others", weighed ? WeightText(s, CurbWeightItem) : "",
                  priced ? Money(s.item(CurbItem)) : "");
        PrintLine(d, "- Curb Angle on Unit");
        PrintLine(d, s.option(Housing, "optCurbBOBB") ? "- Burner/Blower Only" : "- Full Perimeter");
    }
    CheckItemListBreak(d);
}

} // namespace

void PrintIDHousingAndControlItems(Document& d, const LineSlot& s) {
    PrintFactoryCurb(d, s, "optUnitCurb16", "16 inch Curb");
    PrintFactoryCurb(d, s, "optUnitCurb24", "24 inch Curb");
    PrintCurbByOthers(d, s);
    PrintItemRows(d, s, HousingRows, RunOn);
    PrintEmptyItemLine(d);
    PrintItemListHeading(d, "Controls:");
    PrintItemRows(d, s, SetbackRows, RunOn);
    // The four-line panel counts three lines of the column, as the office has always had it.
    PrintRemotePanel(d, s, Controls, RemotePanelItem, RunOn, 3);
    PrintItemRows(d, s, ControlRows, RunOn);
}

} // namespace tolvern::id
