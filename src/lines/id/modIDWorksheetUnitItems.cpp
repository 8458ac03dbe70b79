// The indirect-fired worksheet's item list from the heat exchanger to weatherizing: the base unit, burner,
// gas train, motor and the airflow options, one row a line with its weight and price.
#include "IDItems.h"
#include "IDWindows.h"
#include "documents/ItemList.h"
#include "documents/WorksheetHeader.h"
#include "modIDDocumentValues.h"
#include "modIDWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// clang-format off
const std::vector<ItemRow> DamperRows = {
    {Airflow, {{"optInlet", "Motorized Inlet Damper"}, {"optInletLow", "Low Leak Inlet Damper"}},
     InletDamperWeightItem, {InletDamperItem}, Break::None},
    {Airflow, {{"optDisDampMtr", "Motorized Discharge Damper"}, {"optDisDampLow", "Motorized Low Leak Disch Damper", nullptr, 160}},
     DischargeDamperWeightItem, {DischargeDamperItem}, Break::Always},
};

// These rows follow the filter section, in print order. The three extra-filter boxes share one
// wording and one price item, so they form a single row. A 0 in the weight position marks a row
// that shows no weight of its own, as for the extra filters and the stainless steel exchanger.
const std::vector<ItemRow> AirflowRows = {
    {Airflow, {{"chkFilterExtraPerm", "Extra Set of Filters"}, {"chkFilterExtraPleated", "Extra Set of Filters"},
               {"chkFilterExtraPoly", "Extra Set of Filters"}},
     0, {ExtraFiltersItem}, Break::Always},
    {Airflow, {{"optDisLouvDouble", "Dbl Deflect Discharge Louvers"}, {"optDisLouv3way", "3-Way Discharge Plenum"},
               {"optDisLouv4way", "4-Way Discharge Plenum"}},
     DischargeLouverWeightItem, {DischargeLouverItem}, Break::Always},
    {Airflow, {{"optHoodBird", "F/A Hood w/Birdscreen"}}, HoodWeightItem, {InletHoodItem}, Break::Always},
    {Airflow, {{"optMixBoxYes", "Mixing Box"}, {"optMixingBoxLowLeak", "Mixing Box w/Low Leak Dmprs"}},
     MixingBoxWeightItem, {MixingBoxItem}, Break::Always},
    {Airflow, {{"optHeatSS", "Stainless Steel Heat Exch"}}, 0, {SSSecondaryItem}, Break::Always},
    {Engineering, {{"optLocateOut", "Weatherizing"}}, WeatherizeWeightItem, {WeatherizingItem}, Break::Always},
};
// clang-format on

void PrintFilterSection(Document& d, const LineSlot& s) {
    const Form& a = s.p.form(Airflow);
    const std::string filter = a.firstSetText({{"optFiltPerm", "Filt Sect w/Perm Filters"},
                                               {"optFiltPleat", "Filt Sect w/30% Pleated Filters"},
                                               {"optFiltPoly", "Filt Sect w/30% Poly Filters"}});
    const std::string bag = a.firstSetText({{"optFilterBag60", "Filt Sect w/Med Eff 60-65% Bag"},
                                            {"optFilterBag90", "Filt Sect w/High Eff 90-55% Bag"},
                                            {"optFilterCartridge", "Filt Sect w/High Eff 90-95% Cart"}});
    // A standard filter is taken before a bag or cartridge one, and only one of the two forms is
    // printed. With neither chosen no line is written, though the break check below still runs.
    if (!filter.empty()) {
        PrintLine(d, filter, WeightText(s, FilterWeightItem), Money(s.item(FilterSectionItem)));
    } else if (!bag.empty()) {
        // The factory prices the bag and cartridge filters: their pre-filter line carries the weight.
        PrintLine(d, bag);
        // For a sized high-efficiency section WeighIDUnit leaves the book's filter weight out, so
        // this shows the weight stored when the section was sized. "C/F" stands in the price
        // column in place of an amount.
        PrintLine(d, "Filters (+30% Pleated Pre-filt)", WeightText(s, FilterWeightItem), "C/F");
    }
    CheckItemListBreak(d);
}

} // namespace

void PrintIDUnitItems(Document& d, const LineSlot& s) {
    Program& p = s.p;
    const Form& e = p.form(Engineering);
    // The heat exchanger, blower, burner and gas train lines are printed without a check between
    // them, so a column break can only come after all four.
    PrintLine(d, "Heat Exchanger", WeightText(s, HeatExchangerWeightItem), Money(s.item(HeatExchangerItem)));
    PrintLine(d, "Blower", WeightText(s, BlowerWeightItem), Money(s.item(BlowerItem)));
    const std::string burner = BurnerItemText(e);
    // The burner description gets a width of 180 instead of the usual 140.
    PrintLine(d, burner, WeightText(s, BurnerWeightItem), Money(s.item(BurnerItem)), 180);
    // The gas train takes its line even when no insurance is chosen.
    PrintLine(d, ManifoldText(e, s.option(Engineering, "optGasOil") ? "Oil" : "Gas"), "", Money(s.item(ManifoldItem)));
    CheckItemListBreak(d);
    // A combination burner has two manifolds. The line above is labelled "Gas" for it, since only
    // "optGasOil" turns that label to "Oil", and the oil side follows here with its own price
    // item.
    if (s.option(Engineering, "optGasLPOil") || s.option(Engineering, "optGasNatOil")) {
        PrintLine(d, ManifoldText(e, "Oil"), "", Money(s.item(ComboOilManifoldItem)));
        CheckItemListBreak(d);
    }
    if (s.option(Engineering, "optInletHighReg")) {
        PrintLine(d, "High Gas Pressure Regulator", "", Money(s.item(HighPressureRegulatorItem)));
        CheckItemListBreak(d);
    } else if (s.option(Engineering, "optInletHighRegOther")) {
        // A regulator supplied by others is listed without a price.
        PrintLine(d, "High Gas Press Reg by Others");
        CheckItemListBreak(d);
    }
    PrintLine(d, "Orientation " + GetIDArrangement(p).toText());
    const double hp = s.item(MotorHPItem).toDouble();
    PrintLine(d, s.item(MotorHPItem).toText() + " HP Motor (includes drive loss)", WeightText(s, MotorWeightItem),
              Money(s.item(BlowerMotorItem)));
    // Up to LargestStdDrivesHP the adjustable drives are listed as "Std" whether or not their
    // button is set. Above it they appear only when chosen, with their price; otherwise no drives
    // line is printed.
    const bool stdDrives = hp <= LargestStdDrivesHP;
    if (stdDrives || s.option(Engineering, "optAdjDrYes"))
        PrintLine(d, "Adjustable Drives", "", stdDrives ? "Std" : Money(s.item(AdjustableDrivesItem)));
    // The unit's own motor decides whether its disconnect can be mounted, as its price does.
    const bool mounted = IDDisconnectMounted(s);
    // Either button brings the line, but the wording follows the motor test above, so a disconnect
    // chosen as mounted can still print as "Disconnect Shipped Loose".
    if (s.option(Engineering, "optDisconnectMount") || s.option(Engineering, "optDisconnectSL"))
        PrintLine(d, mounted ? "Disconnect Mounted" : "Disconnect Shipped Loose", "", Money(s.item(DisconnectItem)));
    // The filter section is printed by its own function between the two tables because a bag or
    // cartridge filter takes two lines, with the weight on the second. The three calls must keep
    // this order for the list to run from dampers through filters to weatherizing.
    PrintItemRows(d, s, DamperRows, RunOn);
    PrintFilterSection(d, s);
    PrintItemRows(d, s, AirflowRows, RunOn);
}

} // namespace tolvern::id
