// The direct-fired worksheet's item list from the base unit to the gas train: one row a line with its
// description, its weight where it has one, and its price by the row's rule.
#include "documents/ItemList.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

constexpr const char* Configuration = "frmConfiguration";
constexpr const char* Engineering = "frmDFEngineering";
constexpr const char* Airflow = "frmAirflow";
constexpr const char* Housing = "frmHousing";

// What the price column shows: the amount ("C/F" for the consult-factory marker), with 0 read as no
// charge or as consult factory where the row says so, or a fixed text.
enum class Rule { Money, NoChargeAtZero, ConsultAtZero, Fixed };

struct Price {
    Rule rule;
    int item = 0;
    const char* fixed = "";
};

std::string PriceText(const LineSlot& s, const Price& price) {
    if (price.rule == Rule::Fixed) return price.fixed;
    const Variant& amount = s.item(price.item);
    if (amount.toDouble() == 0 && price.rule == Rule::NoChargeAtZero) return "N/C";
    if (amount.toDouble() == 0 && price.rule == Rule::ConsultAtZero) return "C/F";
    return Money(amount);
}

// One row of the list, drawn when its button is set or its box checked. Rows of one group (not 0) exclude
// each other: the first that holds draws.
struct Row {
    int group;
    const char* form;
    const char* control;
    const char* description;
    int weightItem; // 0: no weight
    Price price;
    bool check;           // the break check follows the row
    const char* models{}; // the row holds only for these models (a list such as "Lumo-40 Lumo-50")
};

bool Holds(const LineSlot& s, const Row& r) {
    if (r.models && std::string(r.models).find(s.model()) == std::string::npos) return false;
    if (std::string(r.control).rfind("chk", 0) == 0) return s.checked(r.form, r.control);
    return s.option(r.form, r.control);
}

// One row's line: description, weight and price, then the cursor moves over the lines it took.
void Line(const LineSlot& s, const std::string& description, int weightItem, const std::string& price, bool check) {
    const std::string weight = weightItem == 0 ? "" : s.item(weightItem).toText();
    AdvanceItemLines(s.p, DrawItemLine(s.p, description, weight, price));
    if (check) CheckItemListBreak(s.p);
}

void DrawRows(const LineSlot& s, const std::vector<Row>& rows) {
    int drawnGroup = 0;
    for (const Row& r : rows) {
        if (r.group != 0 && r.group == drawnGroup) continue;
        if (!Holds(s, r)) continue;
        drawnGroup = r.group;
        Line(s, r.description, r.weightItem, PriceText(s, r.price), r.check);
    }
}

const Price NoCharge{Rule::Fixed, 0, "N/C"};

// clang-format off
const std::vector<Row> ArrangementRows = {
    {0, Configuration, "chkOppHand", "Opposite Hand Controls", 0, {Rule::Money, OppositeHandItem}, false},
    {5, Configuration, "OptUnitHTL", "Top Disch on Horiz Config", 0, {Rule::Money, TopDischargeItem}, false},
    {5, Configuration, "OptUnitHBL", "Bottom Disch on Horiz Config", 0, NoCharge, false},
    {5, Configuration, "optUnitHHL", "Horiz Disch on Horiz Config", 0, NoCharge, false},
    {5, Configuration, "optUnitVTL", "Side Disch on Upright Config", 0, NoCharge, false},
    {5, Configuration, "optUnitVTR", "Side Disch on Upright Config", 0, {Rule::Money, TopDischargeItem}, false},
    {5, Configuration, "optUnitVT", "Top Disch on Upright Config", 0, NoCharge, false},
};

const std::vector<Row> AirflowRows = {
    {0, Airflow, "optInlet", "Motorized Inlet Damper", InletDamperWeightItem, {Rule::Money, InletDamperItem}, false},
    {0, Airflow, "optDisDampMtr", "Motorized Discharge Damper", DischargeDamperWeightItem, {Rule::Money, DischargeDamperItem}, false},
    {9, Airflow, "optFiltPerm", "Filt Sect w/2\" Perm Filters", FilterWeightItem, {Rule::Money, FilterSectionItem}, false, "Lumo-05"},
    {9, Airflow, "optFiltPerm", "Filt Sect w/1\" Perm Filters", FilterWeightItem, {Rule::Money, FilterSectionItem}, false},
    {9, Airflow, "optFiltDisposable", "Filt Sect w/1\" Disposable Filters", FilterWeightItem, {Rule::Money, FilterSectionItem}, false},
    {10, Airflow, "optHoodWashable", "Inlet Hood with 2\" Perm Filters", HoodWeightItem, {Rule::Money, InletHoodItem}, false, "Lumo-40 Lumo-50"},
    {10, Airflow, "optHoodWashable", "Inlet Hood with 1\" Perm Filters", HoodWeightItem, {Rule::Money, InletHoodItem}, false},
    {10, Airflow, "optHoodNoFilters", "Inlet Hood with Birdscreen", HoodWeightItem, {Rule::Money, InletHoodItem}, false},
    {10, Airflow, "optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter", HoodWeightItem, {Rule::Money, InletHoodItem}, false},
    {10, Airflow, "optHoodWOF", "Inlet Hood w/o Fltr or Birdscreen", HoodWeightItem, {Rule::Money, InletHoodItem}, false},
    {11, Airflow, "optHead3Way", "Discharge Head, Three Way", HeadWeightItem, {Rule::Money, DischargeHeadItem}, false},
    {11, Airflow, "optHead1Way", "Discharge Head, One Way", HeadWeightItem, {Rule::Money, DischargeHeadItem}, false},
    {11, Airflow, "optHeadSplashPlate", "Discharge Head, Splash Plate", HeadWeightItem, {Rule::Money, DischargeHeadItem}, false},
    {0, Airflow, "chkVFDUnit", "VFD for Unit", 0, {Rule::ConsultAtZero, UnitVFDItem}, false},
};

const std::vector<Row> HousingRows = {
    {0, Housing, "optCurb", "19 inch Curb", 0, {Rule::Money, CurbItem}, false},
    {0, Housing, "optInsulation", "Housing Insulation", 0, {Rule::Money, InsulationItem}, true},
    {0, Housing, "optDoubleWall", "Dbl Wall Liner (includes Insulation)", 0, {Rule::Money, DoubleWallItem}, true},
    {0, Housing, "optSFrame", "Suspension Frame", SuspensionWeightItem, {Rule::Money, SuspensionFrameItem}, true},
    {0, Housing, "optServPlat", "Service Platform", 0, {Rule::Money, ServicePlatformItem}, true},
    {0, Housing, "optLubeLines", "Extended Lube Lines", 0, {Rule::Money, GreaseLinesItem}, true},
    {22, Housing, "optVertMountingStand", "Upright Mounting Stand", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "opt53Stand", "53\" Upright Mounting Stand", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs46", "46\" Legs", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs24", "24\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs36", "36\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs48", "48\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs60", "60\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs72", "72\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs84", "84\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
    {22, Housing, "optLegs96", "96\" Legs, Set of 4", StandWeightItem, {Rule::Money, StandItem}, true},
};

const std::vector<Row> RegulatorRows = {
    {25, Engineering, "optInletHighReg", "High Gas Pressure Regulator", 0, {Rule::Money, HighPressureRegulatorItem}, true},
    {25, Engineering, "optInletHighRegOther", "High Gas Pressure Regulator", 0, {Rule::Fixed, 0, "B/Others"}, true},
};
// clang-format on

// The exhaust VFD rows: the horsepower line follows the first line and is counted with it.
void ExhaustVFD(const LineSlot& s) {
    const std::string kit = PriceText(s, {Rule::ConsultAtZero, ExhaustVFDItem});
    auto twoLines = [&](const std::string& second) {
        const int first = DrawItemLine(s.p, "VFD for Exhaust", "", kit);
        s.p.ItemLineY += 13 * first;
        const int next = DrawItemLine(s.p, second);
        s.p.ItemLineY += 13 * next;
        s.p.ItemLineCount += first + next;
    };
    if (s.checked(Airflow, "chkVFDExhaust")) {
        twoLines("  Powered by Others (" + s.text(Airflow, "cboVFDhp") + " HP)");
    } else if (s.checked(Airflow, "chkVFDExUnit")) {
        twoLines("  Powered by Unit (" + s.text(Airflow, "cboVFDExHP") + " HP)");
        Line(s, "VFD Kit for Exh Ctrl", 0, PriceText(s, {Rule::ConsultAtZero, ExhaustVFDByUnitItem}), false);
    }
}

} // namespace

void PrintDFUnitItems(const LineSlot& s) {
    Line(s, "Base Unit", BaseWeightItem, PriceText(s, {Rule::Money, BasePriceItem}), false);
    if (s.item(VAVDriveItem).toDouble() != 0) Line(s, "VFD", 0, PriceText(s, {Rule::Money, VAVDriveItem}), false);
    Line(s, s.item(MotorHPItem).toText() + " HP Motor (includes drive loss)", 0,
         PriceText(s, {Rule::NoChargeAtZero, MotorAddItem}), false);
    DrawRows(s, ArrangementRows);
    Line(s, s.option(Engineering, "optWhitePaint") ? "Cabinet Finish: White Paint" : "Cabinet Finish: Unpainted Galv",
         0, PriceText(s, {Rule::NoChargeAtZero, FinishItem}), false);
    DrawRows(s, AirflowRows);
    ExhaustVFD(s);
    if (s.checked(Airflow, "chkDAuxMotorStart"))
        Line(s, "Dual Aux Motor Starters (" + s.text(Airflow, "cboDAuxMotorHP") + " HP)", 0,
             PriceText(s, {Rule::ConsultAtZero, DualStarterItem}), false);
    if (s.checked(Airflow, "chkSAuxMotorStart"))
        Line(s, "Sgl Aux Motor Starter (" + s.text(Airflow, "cboSAuxMotorHP") + " HP)", 0,
             PriceText(s, {Rule::ConsultAtZero, SingleStarterItem}), false);
    DrawRows(s, HousingRows);
    PrintEmptyItemLine(s.p);

    // The gas train takes its line even when no gas train is chosen.
    const std::pair<const char*, std::pair<const char*, Rule>> gasTrains[] = {
        {"optGasTrainStd", {"Standard Gas Train", Rule::NoChargeAtZero}},
        {"optGasTrainIRI", {"XL Compliant Gas Train", Rule::Money}},
        {"optGasTrainFM", {"FM Gas Train", Rule::Money}},
    };
    int lines = 1;
    for (const auto& [button, row] : gasTrains) {
        if (!s.option(Engineering, button)) continue;
        lines = DrawItemLine(s.p, row.first, "", PriceText(s, {row.second, GasManifoldItem}));
        break;
    }
    AdvanceItemLines(s.p, lines);
    CheckItemListBreak(s.p);

    DrawRows(s, RegulatorRows);
    PrintEmptyItemLine(s.p);
}

} // namespace tolvern::df
