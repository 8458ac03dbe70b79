// The direct-fired worksheet's item list from the base unit to the gas train: one row a line with its
// description, its weight where it has one, and its price by the row's rule.
#include "DFItems.h"
#include "DFWindows.h"
#include "documents/ItemList.h"
#include "modDFWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

// The direct-fired list gives a description its column's room alone.
constexpr bool RunOn = false;

// Draws an entry of one line. Callers pass 0 as weightItem for a row that has no weight of its
// own, so only the base unit gives a real item here; the other weighted rows come from the tables.
void Line(Document& d, const LineSlot& s, const std::string& description, int weightItem, const ItemPrice& price) {
    DrawItemEntry(d, {{description}, WeightText(s, weightItem), PriceText(s, price)}, false);
}

// A fixed text in place of a price: item 0 names no price item, so an arrangement such as bottom
// discharge prints "N/C" without a slot value behind it.
constexpr ItemPrice NoCharge{0, "N/C"};
constexpr PriceRule ConsultAtZero = PriceRule::ConsultAtZero;

// clang-format off
// The arrangement buttons and the regulator buttons are each one group of the screen: one of them is set.
const std::vector<ItemRow> ArrangementRows = {
    {Configuration, {{"chkOppHand", "Opposite Hand Controls"}}, 0, {OppositeHandItem}, Break::None},
    {Configuration, {{"OptUnitHTL", "Top Disch on Horiz Config"}}, 0, {TopDischargeItem}, Break::None},
    {Configuration, {{"OptUnitHBL", "Bottom Disch on Horiz Config"}}, 0, NoCharge, Break::None},
    {Configuration, {{"optUnitHHL", "Horiz Disch on Horiz Config"}}, 0, NoCharge, Break::None},
    {Configuration, {{"optUnitVTL", "Side Disch on Upright Config"}}, 0, NoCharge, Break::None},
    {Configuration, {{"optUnitVTR", "Side Disch on Upright Config"}}, 0, {TopDischargeItem}, Break::None},
    {Configuration, {{"optUnitVT", "Top Disch on Upright Config"}}, 0, NoCharge, Break::None},
};

// The entries inside one row are alternatives that share its weight and price items, so a filter
// section is one row whatever its kind. Where a button stands twice, the entry with extra
// conditions comes first and the plain one after it as the fallback; keep that order when adding a
// variant.
const std::vector<ItemRow> AirflowRows = {
    {Airflow, {{"optInlet", "Motorized Inlet Damper"}}, InletDamperWeightItem, {InletDamperItem}, Break::None},
    {Airflow, {{"optDisDampMtr", "Motorized Discharge Damper"}}, DischargeDamperWeightItem, {DischargeDamperItem}, Break::None},
    {Airflow, {{"optFiltPerm", "Filt Sect w/2\" Perm Filters", nullptr, 140, false, "Lumo-05"},
               {"optFiltPerm", "Filt Sect w/1\" Perm Filters"},
               {"optFiltDisposable", "Filt Sect w/1\" Disposable Filters"}},
     FilterWeightItem, {FilterSectionItem}, Break::None},
    {Airflow, {{"optHoodWashable", "Inlet Hood with 2\" Perm Filters", nullptr, 140, false, "Lumo-40 Lumo-50"},
               {"optHoodWashable", "Inlet Hood with 1\" Perm Filters"},
               {"optHoodNoFilters", "Inlet Hood with Birdscreen"},
               {"optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
               {"optHoodWOF", "Inlet Hood w/o Fltr or Birdscreen"}},
     HoodWeightItem, {InletHoodItem}, Break::None},
    {Airflow, {{"optHead3Way", "Discharge Head, Three Way"}, {"optHead1Way", "Discharge Head, One Way"},
               {"optHeadSplashPlate", "Discharge Head, Splash Plate"}},
     HeadWeightItem, {DischargeHeadItem}, Break::None},
    {Airflow, {{"chkVFDUnit", "VFD for Unit"}}, 0, {UnitVFDItem, "", ConsultAtZero}, Break::None},
};

// The ten stand and leg buttons share StandWeightItem and StandItem. WeighDFUnit fills that weight
// from its own list of the same buttons, for example a fixed 130 for opt53Stand, so a stand added
// here needs an entry there too, or its weight stays at 0.
const std::vector<ItemRow> HousingRows = {
    {Housing, {{"optCurb", "19 inch Curb"}}, 0, {CurbItem}, Break::None},
    {Housing, {{"optInsulation", "Housing Insulation"}}, 0, {InsulationItem}, Break::IfWritten},
    {Housing, {{"optDoubleWall", "Dbl Wall Liner (includes Insulation)"}}, 0, {DoubleWallItem}, Break::IfWritten},
    {Housing, {{"optSFrame", "Suspension Frame"}}, SuspensionWeightItem, {SuspensionFrameItem}, Break::IfWritten},
    {Housing, {{"optServPlat", "Service Platform"}}, 0, {ServicePlatformItem}, Break::IfWritten},
    {Housing, {{"optLubeLines", "Extended Lube Lines"}}, 0, {GreaseLinesItem}, Break::IfWritten},
    {Housing, {{"optVertMountingStand", "Upright Mounting Stand"}, {"opt53Stand", "53\" Upright Mounting Stand"},
               {"optLegs46", "46\" Legs"}, {"optLegs24", "24\" Legs, Set of 4"}, {"optLegs36", "36\" Legs, Set of 4"},
               {"optLegs48", "48\" Legs, Set of 4"}, {"optLegs60", "60\" Legs, Set of 4"}, {"optLegs72", "72\" Legs, Set of 4"},
               {"optLegs84", "84\" Legs, Set of 4"}, {"optLegs96", "96\" Legs, Set of 4"}},
     StandWeightItem, {StandItem}, Break::IfWritten},
};

// Two rows rather than two entries of one row, because the prices differ in kind: the first reads
// a price item, the second prints a fixed text and has no item.
const std::vector<ItemRow> RegulatorRows = {
    {Engineering, {{"optInletHighReg", "High Gas Pressure Regulator"}}, 0, {HighPressureRegulatorItem}, Break::IfWritten},
    {Engineering, {{"optInletHighRegOther", "High Gas Pressure Regulator"}}, 0, {0, "B/Others"}, Break::IfWritten},
};
// clang-format on

// The exhaust VFD rows: the horsepower line follows the first line and is counted with it.
void ExhaustVFD(Document& d, const LineSlot& s) {
    // Worked out once because both power sources charge the same item for the drive itself; only
    // the second line of the entry differs between them.
    const std::string kit = PriceText(s, {ExhaustVFDItem, "", ConsultAtZero});
    auto twoLines = [&](const std::string& second) { DrawItemEntry(d, {{"VFD for Exhaust", second}, "", kit}, false); };
    // Power by others is tested first, so with both boxes checked only this entry prints. Each
    // case takes its horsepower from its own combo box.
    if (s.checked(Airflow, "chkVFDExhaust")) {
        twoLines("  Powered by Others (" + s.text(Airflow, "cboVFDhp") + " HP)");
    } else if (s.checked(Airflow, "chkVFDExUnit")) {
        twoLines("  Powered by Unit (" + s.text(Airflow, "cboVFDExHP") + " HP)");
        // The unit-powered drive carries a second charge. It has its own price item, which
        // DFTotalItems also lists, so it needs its own row for the printed prices to account for
        // the list price.
        Line(d, s, "VFD Kit for Exh Ctrl", 0, {ExhaustVFDByUnitItem, "", ConsultAtZero});
    }
}

} // namespace

// Walks the list from top to bottom, mixing fixed rows, table rows and rows whose text is built
// from the screens. The order of the calls is the order on paper. Base unit, motor and finish are
// drawn whatever was chosen.
void PrintDFUnitItems(Document& d, const LineSlot& s) {
    Line(d, s, "Base Unit", BaseWeightItem, {BasePriceItem});
    // The price decides here, not a button: a zero VAVDriveItem leaves the row out altogether,
    // where the rows below with a rule for zero still print.
    if (s.item(VAVDriveItem).toDouble() != 0) Line(d, s, "VFD", 0, {VAVDriveItem});
    // The horsepower is the slot's own, so it can differ from column to column. The price is only
    // the addition for the motor, and an addition of zero is shown as no charge.
    Line(d, s, s.item(MotorHPItem).toText() + " HP Motor (includes drive loss)", 0,
         {MotorAddItem, "", PriceRule::NoChargeAtZero});
    PrintItemRows(d, s, ArrangementRows, RunOn);
    // Unpainted galvanized is the fallback: it prints whenever the white paint button is not set,
    // even if no finish button is.
    Line(d, s,
         s.option(Engineering, "optWhitePaint") ? "Cabinet Finish: White Paint" : "Cabinet Finish: Unpainted Galv", 0,
         {FinishItem, "", PriceRule::NoChargeAtZero});
    PrintItemRows(d, s, AirflowRows, RunOn);
    ExhaustVFD(d, s);
    if (s.checked(Airflow, "chkDAuxMotorStart"))
        Line(d, s, "Dual Aux Motor Starters (" + s.text(Airflow, "cboDAuxMotorHP") + " HP)", 0,
             {DualStarterItem, "", ConsultAtZero});
    // Tested apart from the dual starter, so a unit with both boxes checked gets both rows, each
    // with its own horsepower and price item.
    if (s.checked(Airflow, "chkSAuxMotorStart"))
        Line(d, s, "Sgl Aux Motor Starter (" + s.text(Airflow, "cboSAuxMotorHP") + " HP)", 0,
             {SingleStarterItem, "", ConsultAtZero});
    PrintItemRows(d, s, HousingRows, RunOn);
    PrintEmptyItemLine(d);

    // The gas train takes its line even when no gas train is chosen.
    const std::pair<const char*, std::pair<const char*, PriceRule>> gasTrains[] = {
        {"optGasTrainStd", {"Standard Gas Train", PriceRule::NoChargeAtZero}},
        {"optGasTrainIRI", {"XL Compliant Gas Train", PriceRule::Money}},
        {"optGasTrainFM", {"FM Gas Train", PriceRule::Money}},
    };
    // Starts as an entry with one empty description, which is what gets drawn when none of the
    // three buttons is set.
    ItemEntry gasTrain{{""}};
    // The first set button wins. All three read GasManifoldItem and differ only in the rule for
    // zero: the standard train shows no charge, while the other two print the amount as money.
    for (const auto& [button, row] : gasTrains) {
        if (!s.option(Engineering, button)) continue;
        gasTrain = {{row.first}, "", PriceText(s, {GasManifoldItem, "", row.second})};
        break;
    }
    DrawItemEntry(d, gasTrain);

    PrintItemRows(d, s, RegulatorRows, RunOn);
    PrintEmptyItemLine(d);
}

} // namespace tolvern::df
