// The Vesk worksheet's item list from the dampers to the ladder's power monitor and gas train: dampers,
// discharge plate or head, curbs, exhaust mode, insulation, isolation, service platforms, then ladder,
// legs, stand, evaporative section, paint, fan options, coil cabinet, power monitor and gas train.
#include "VeskWindows.h"
#include "documents/ItemList.h"
#include "modVeskDocumentValues.h"
#include "modVeskPricingItems.h"
#include "modVeskWeights.h"
#include "modVeskWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// clang-format off
const std::vector<ItemRow> DamperAndHeadRows = {
    {Airflow, {{"optDamperMot", "Motorized Inlet Damper"}, {"optDamperLL", "Low Leak Inlet Damper"}}, InletDamperWeightItem, {InletDamperItem}, Break::IfWritten},
    // The factory prices the discharge damper.
    {Airflow, {{"optDisDampMtr", "Motorized Discharge Damper"}}, 0, {0, "C/F"}, Break::IfWritten},
    {Airflow, {{"optDischPlate", "Discharge Plate"},
               {"opt1HeadHoriz", "One Way Head", "  - with Manually Adj Hor Blades"},
               {"opt1Head2Pos", "One Way Head", "  - with 2 Position Hor Blades"},
               {"opt1HeadMod", "One Way Head", "  - with Modulating Hor Blades"},
               {"opt1HeadFixed", "One Way Head", "  - w/Manual Adj Hor & Vert Blades"},
               {"opt3HeadHoriz", "Three Way Head", "  - with Manually Adj Hor Blades"},
               {"opt3Head2Pos", "Three Way Head", "  - with 2 Position Hor Blades"},
               {"opt3HeadMod", "Three Way Head", "  - with Modulating Hor Blades"},
               {"opt3HeadFixed", "Three Way Head", "  - w/Manual Adj Hor & Vert Blades"},
               {"opt4HeadHoriz", "Four Way Head", "  - with Manually Adj Hor Blades"},
               {"opt4Head2Pos", "Four Way Head", "  - with 2 Position Hor Blades"},
               {"opt4HeadMod", "Four Way Head", "  - with Modulating Hor Blades"},
               {"opt4HeadFixed", "Four Way Head", "  - w/Manual Adj Hor & Vert Blades"}},
     HeadWeightItem, {DischargeHeadItem}, Break::IfWritten},
};
// The two exhaust choices are alternatives of one row and share ExhaustModeItem, so the price
// printed is whatever the pricing stored for the choice made. Neither row names a weight item. The
// table ends with the basic cabinet because PrintSectionInsulation continues directly after it.
const std::vector<ItemRow> ExhaustAndInsulationRows = {
    {Housing, {{"optExhHood", "Exhaust Mode with Hood"}, {"optExhHoodNo", "Exhaust Mode w/o Hood"}}, 0, {ExhaustModeItem}, Break::IfWritten},
    {Housing, {{"chkInsulBasic", "Insulation Basic Cabinet"}}, 0, {BasicInsulationItem}, Break::IfWritten},
};
// Kept apart from the exhaust and insulation rows because the insulation of the added section
// prints between the two tables. The platform row has to stay last, as PrintSectionPlatform adds
// the section's platform beneath it.
const std::vector<ItemRow> IsolationAndPlatformRows = {
    {Housing, {{"optVibePlatform", "Platform Mtd Vib Iso"}, {"optVibeCurb", "Curb Mtd Vib Iso"},
               {"optVibeSuspend", "Suspended Vibration Isolation"}}, 0, {VibrationIsolationItem}, Break::IfWritten},
    {Housing, {{"chkPlatBasic", "Service Platform Basic Cabinet"}}, PlatformWeightItem, {BasicPlatformItem}, Break::IfWritten},
};
// A table of a single row, since it falls between the legs and the evaporative section, which are
// both printed by functions. Stand and plenum base share one weight item and one price item.
const std::vector<ItemRow> StandRows = {
    {Housing, {{"optUprightStand", "Upright Stand with Filters"}, {"optUprightBase", "Upright Plenum Base"}}, StandWeightItem, {StandOrBaseItem}, Break::IfWritten},
};
// The order of the rows is the printed order. The coil cabinet row tests the same optCoilSection
// that PrintCurbs reads for the coil section's curb, so a renamed control must change in both
// places. The power monitor, read from the Engineering screen, stays last to stand directly above
// the gas train.
const std::vector<ItemRow> PaintFanAndCoilRows = {
    {Housing, {{"optPaintStd", "Standard Paint"}, {"optEnamel", "Enamel Paint (special color)"},
               {"optEpoxy", "Epoxy Paint (special color)"}}, 0, {PaintItem}, Break::IfWritten},
    {Housing, {{"chkSheaves", "Variable Pitch Sheaves"}}, 0, {SheavesItem}, Break::IfWritten},
    {Housing, {{"chkConeGuard", "Fan Inlet Cone Guard"}}, 0, {ConeGuardItem}, Break::IfWritten},
    {Housing, {{"chkCone", "Aluminum Cone"}}, 0, {AluminumConeItem}, Break::IfWritten},
    {Housing, {{"chkBeltGuards", "OSHA Standard Belt Guards"}}, 0, {BeltGuardsItem}, Break::IfWritten},
    {Housing, {{"chkCooler", "Bearing Cooler"}}, 0, {BearingCoolerItem}, Break::IfWritten},
    {Housing, {{"chkWheelII", "Class II Wheel"}}, 0, {ClassIIWheelItem}, Break::IfWritten},
    {Housing, {{"chkWiring", "NFPA79-1994 Wiring"}}, 0, {WiringItem}, Break::IfWritten},
    {Housing, {{"optCoilSection", "Coil Section (Coil not incl)", "  (Incl entering/leaving transition)"}}, 0, {CoilCabinetItem}, Break::IfWritten},
    {Engineering, {{"chkPowerMonitor", "Three Phase Power Monitor"}}, 0, {PowerMonitorItem}, Break::IfWritten},
};
// clang-format on

// The factory curb with its form and shipping, or the curb by others with its form; then, under a full
// perimeter curb, the curbs of the added sections as the housing pricing prices them.
void PrintCurbs(Document& d, const LineSlot& s) {
    if (s.option(Housing, "optUnitCurb")) {
        // Any factory curb without optUnitCurbBB is worded as full perimeter, while the section
        // curbs further down test optUnitCurbFull itself.
        const char* form = s.option(Housing, "optUnitCurbBB") ? "- Burner/Blower Only" : "- Full Perimeter";
        DrawItemEntry(d, {{"Curb", form}, WeightText(s, CurbWeightItem), Money(s.item(CurbItem)), 140, RunOn}, false);
        // Shipping ahead is priced on a line of its own, apart from the curb's price; shipping
        // with the unit is only stated, with no price.
        if (s.option(Housing, "optUnitCurbShpHed"))
            PrintRow(d, {"- Curb Ship Ahead"}, "", Money(s.item(CurbShipAheadItem)));
        else
            PrintRow(d, {"- Ship Curb with Unit"});
    }
    // A separate test with its own form button, optCurbBOBB; the row carries neither weight nor
    // price.
    if (s.option(Housing, "optCurbByOthers"))
        PrintRow(d, {"Curb by Others", s.option(Housing, "optCurbBOBB") ? "- Burner/Blower Only" : "- Full Perimeter"});
    if (!s.option(Housing, "optUnitCurbFull")) return;
    // Coil and plenum are read ahead of the rows because each is used twice: for its own curb and
    // to let the filter section's curb print. With a filter section and a plenum but no coil, the
    // filter and plenum curbs both print; with the filter section alone, neither does.
    const bool coil = s.option(Housing, "optCoilSection");
    const bool plenum = s.option(Airflow, "optPlenumML");
    if (coil) PrintRow(d, {"Curb - Coil Section"}, "", Money(s.item(CurbCoilItem)));
    // The mix box and filter section curbs read the same weight and price items.
    if (VeskMixBoxChosen(s))
        PrintRow(d, {"Curb - Mix Box Section"}, WeightText(s, SectionCurbWeightItem), Money(s.item(CurbSectionItem)));
    // The filter section's curb is priced only beside a coil or plenum section's curb, as the grid shows it.
    if (VeskFilterSectionChosen(s) && (coil || plenum))
        PrintRow(d, {"Curb - Filter Section"}, WeightText(s, SectionCurbWeightItem), Money(s.item(CurbSectionItem)));
    if (plenum)
        PrintRow(d, {"Curb - Plenum Section"}, WeightText(s, PlenumCurbWeightItem), Money(s.item(CurbPlenumItem)));
    // Tested by the absence of optEvapNo, not by the two size buttons PrintEvaporativeSection
    // looks for, so a further size would get its curb here without a change but would need an
    // entry there.
    if (!s.option(Housing, "optEvapNo"))
        PrintRow(d, {"Curb - Evap Section"}, WeightText(s, EvapCurbWeightItem), Money(s.item(CurbEvapItem)));
    if (s.checked(Configuration, "chkExtFanMotor"))
        PrintRow(d, {"Curb - Exhaust Fan Motor Section"}, "", Money(s.item(CurbMotorItem)));
}

// The insulation and the service platform of the OA filter or mix-box section the Airflow screen has.
void PrintSectionInsulation(Document& d, const LineSlot& s) {
    if (!s.checked(Housing, "chkInsulOAFilter")) return;
    // One check box serves both kinds of section. The mix box is tested first and excludes the
    // filter section, so at most one row prints, and none when the unit has neither.
    if (VeskMixBoxChosen(s))
        PrintRow(d, {"Insulation Mix Box Section"}, "", Money(s.item(SectionInsulationItem)));
    else if (VeskFilterSectionChosen(s))
        PrintRow(d, {VeskSectionPrefix(s) + " Insulation Filter Section"}, "", Money(s.item(SectionInsulationItem)));
}
void PrintSectionPlatform(Document& d, const LineSlot& s) {
    if (!s.checked(Housing, "chkPlatFilter")) return;
    // The mix box platform prints its stored price through Money; the filter section's goes
    // through a price rule that treats zero as a case of its own.
    if (VeskMixBoxChosen(s))
        PrintRow(d, {"Serv Plat Mix Box Section"}, WeightText(s, SectionPlatformWeightItem),
                 Money(s.item(SectionPlatformItem)));
    else if (VeskFilterSectionChosen(s))
        // Beside a coil cabinet or an evaporative section the factory prices the filter section's platform.
        PrintRow(d, {"Serv Plat Filter Section"}, WeightText(s, SectionPlatformWeightItem),
                 PriceText(s, {SectionPlatformItem, "", PriceRule::ConsultAtZero}));
}

// Both ladders take their price from LadderItem, and the length is only quoted from the box of the
// chosen kind: 12 in txtBasicLadder prints "Basic Ladder (12 FT)".
void PrintLadder(Document& d, const LineSlot& s) {
    if (s.option(Housing, "optBasicLadder"))
        PrintRow(d, {"Basic Ladder (" + s.text(Housing, "txtBasicLadder") + " FT)"}, "", Money(s.item(LadderItem)));
    else if (s.option(Housing, "optCageLadder"))
        PrintRow(d, {"Ladder w/Cage (" + s.text(Housing, "txtLadderwCage") + " FT)"}, "", Money(s.item(LadderItem)));
}

void PrintLegs(Document& d, const LineSlot& s) {
    // Each entry VeskLegLines returns becomes one row. A price item of 0 means the legs have no
    // stored price, and "C/F" prints in its place.
    for (const VeskLegs& legs : VeskLegLines(s, "Addl"))
        PrintRow(d, {legs.text}, WeightText(s, legs.weightItem),
                 legs.priceItem ? Money(s.item(legs.priceItem)) : std::string("C/F"));
}

void PrintEvaporativeSection(Document& d, const LineSlot& s) {
    const struct {
        const char* button;
        const char* airflow;
        const char* module;
    } sections[] = {{"optEvap550", "550", "  (ECM"}, {"optEvap750", "750", "  (ECMD"}};
    // The module text in the table opens a parenthesis that is closed after the size: a size of 12
    // gives "(ECM12)" for the 550 button and "(ECMD12)" for the 750. The first button found set
    // ends the search, so one section prints at most.
    for (const auto& e : sections) {
        if (!s.option(Housing, e.button)) continue;
        PrintRow(d,
                 {std::string("Evap Cooling Max airflow ") + e.airflow + " fpm",
                  e.module + s.item(VeskECMSizeItem).toText() + ")", "  (Includes leaving transition)"},
                 WeightText(s, EvapWeightItem), Money(s.item(VeskEvapPriceItem)));
        return;
    }
}

// The gas train of a unit with a burner: a standard one at no charge unless priced; a burner without a
// gas-train choice leaves its line empty.
void PrintGasTrain(Document& d, const LineSlot& s) {
    if (s.option(Configuration, "optFanOnly")) return;
    // All three gas trains read GasTrainItem; only the standard one has a rule for a zero price.
    if (s.option(Engineering, "optGasTrainStd"))
        PrintRow(d, {"Standard Gas Train"}, "", PriceText(s, {GasTrainItem, "", PriceRule::NoChargeAtZero}));
    else if (s.option(Engineering, "optGasTrainIRI"))
        PrintRow(d, {"IRI Gas Train"}, "", Money(s.item(GasTrainItem)));
    else if (s.option(Engineering, "optGasTrainFM"))
        PrintRow(d, {"FM Gas Train"}, "", Money(s.item(GasTrainItem)));
    else
        PrintEmptyItemLine(d);
}

} // namespace

// Tables and functions alternate because a table row tests controls of one screen, while curbs and
// section rows combine several. The calls run in printed order, so moving one moves its lines on
// the worksheet.
void PrintVeskHousingItems(Document& d, const LineSlot& s) {
    PrintItemRows(d, s, DamperAndHeadRows, RunOn);
    PrintCurbs(d, s);
    PrintItemRows(d, s, ExhaustAndInsulationRows, RunOn);
    PrintSectionInsulation(d, s);
    PrintItemRows(d, s, IsolationAndPlatformRows, RunOn);
    PrintSectionPlatform(d, s);
}

// Continues the list in the same way, with the gas train last; its empty line, where one is
// printed, therefore closes this stretch.
void PrintVeskAccessoryItems(Document& d, const LineSlot& s) {
    PrintLadder(d, s);
    PrintLegs(d, s);
    PrintItemRows(d, s, StandRows, RunOn);
    PrintEvaporativeSection(d, s);
    PrintItemRows(d, s, PaintFanAndCoilRows, RunOn);
    PrintGasTrain(d, s);
}

} // namespace tolvern::vesk
