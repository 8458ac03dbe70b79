// The Vesk worksheet's item list from the base unit to the sleeves: the unit by its sections, the motor,
// burner and code rows, then the filter or mix-box section, extra filters, hood, louver or plenum and the
// sleeves, each with its weight and price.
#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "documents/DocumentText.h"
#include "documents/ItemList.h"
#include "modVeskDocumentValues.h"
#include "modVeskPricingItems.h"
#include "modVeskWeights.h"
#include "modVeskWorksheetParts.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// clang-format off
const std::vector<ItemRow> MotorKitRows = {
    {Engineering, {{"optCapacitor", "Capacitor (3 Phase)"}, {"optSoftStart", "Soft Start (3 Phase)"},
                   {"optVFD", "Variable Frequency Drive"}}, 0, {MotorKitItem}, Break::IfWritten},
};
const std::vector<ItemRow> CodeRows = {
    {Engineering, {{"optCM248", "CM-248-Mass Code"}, {"optMN1", "MN Code (One Valve)"},
                   {"optMN2", "MN Code (Two Valves)"}, {"optCanadian", "Canadian Code"}}, 0, {CodeOptionItem}, Break::IfWritten},
};
const std::vector<ItemRow> SleeveRows = {
    {Airflow, {{"chkDischargeSleeve", "Discharge Air Sleeves"}}, DischargeSleeveWeightItem, {DischargeSleeveItem}, Break::IfWritten},
    {Airflow, {{"chkReturnSleeve", "Return Air Sleeves"}}, ReturnSleeveWeightItem, {ReturnSleeveItem}, Break::IfWritten},
    {Airflow, {{"chkOASleeve", "Outside Air Sleeves"}}, OASleeveWeightItem, {OASleeveItem}, Break::IfWritten},
};

// An inlet of the Airflow screen named by its lines; the first is joined to the section prefix where
// `prefixed`.
struct SectionChoice {
    const char* control;
    bool prefixed;
    const char* first;
    const char* second;
};
const SectionChoice Inlets[] = {
    {"optHoodUnpainted", true, " Unpainted Hood", nullptr},
    {"optHoodUnPaintAlum", true, " Unpainted Hood", "  with Aluminum Filters"},
    {"optHoodUnpaintML", true, " Unpainted Hood", "  with Moisture Limiters"},
    {"optHoodPainted", true, " Painted Hood", nullptr},
    {"optHoodPaintAlum", true, " Painted Hood", "  with Aluminum Filters"},
    {"optHoodPaintML", true, " Painted Hood", "  with Moisture Limiters"},
    {"optLouver", false, "OA Louver", nullptr},
    {"optPlenumML", true, " Inlet Plenum", "  with Moisture Limiters"},
};
// clang-format on

// The first chosen section of a group as one row; `weightless` is the one choice without a weight.
template <std::size_t N>
void PrintSectionChoice(Document& d, const LineSlot& s, const SectionChoice (&choices)[N], int weightItem,
                        int priceItem, const char* weightless = "") {
    for (const SectionChoice& c : choices) {
        if (!s.option(Airflow, c.control)) continue;
        std::vector<std::string> lines{(c.prefixed ? VeskSectionPrefix(s) : "") + c.first};
        if (c.second) lines.emplace_back(c.second);
        const bool weighed = std::string(c.control) != weightless;
        PrintRow(d, lines, weighed ? WeightText(s, weightItem) : "", Money(s.item(priceItem)));
        return;
    }
}

void PrintFilterSection(Document& d, const LineSlot& s) {
    const VeskFilterSection* section = ChosenFilterSection(s.p.form(Airflow));
    if (!section) return;
    PrintRow(d, {VeskSectionLine(s, *section, section->worksheet), section->worksheetSecond},
             WeightText(s, FilterWeightItem), Money(s.item(FilterSectionItem)));
}

// The base unit by its sections, with the weight of the sections it has.
void PrintBaseUnit(Document& d, const LineSlot& s) {
    const auto weight = [&](int item) { return s.item(item).toDouble(); };
    std::string description, weightText;
    if (s.option(Configuration, "optFanBurner")) {
        description = "Base Unit-Fan and Brnr Sections";
        weightText = NumberText(RoundHalfEven(weight(BurnerSectionWeightItem) + weight(FanSectionWeightItem)));
    } else if (s.option(Configuration, "optFanOnly")) {
        description = "Base Unit - Fan Section Only";
        weightText = WeightText(s, FanSectionWeightItem);
    } else if (s.option(Configuration, "optBurnerOnly")) {
        description = "Base Unit-Burner Section Only";
        weightText = WeightText(s, BurnerSectionWeightItem);
    } else {
        return;
    }
    PrintRow(d, {description}, weightText, Money(s.item(BasePriceItem)));
}

} // namespace

void PrintVeskUnitItems(Document& d, const LineSlot& s) {
    PrintBaseUnit(d, s);
    if (s.item(HVDamperItem).toDouble() != 0) PrintRow(d, {"High Velocity Damper"}, "", Money(s.item(HVDamperItem)));
    // The external fan motor has no weight of its own: the base unit's sections carry the unit's weight.
    if (s.checked(Configuration, "chkExtFanMotor"))
        PrintRow(d, {"Ext Fan Motor w/Belt Guard"}, "", Money(s.item(ExtFanMotorItem)));
    if (!s.option(Configuration, "optFanOnly"))
        PrintRow(d, {"Burner"}, WeightText(s, BurnerWeightItem), Money(s.item(BurnerItem)));
    if (!s.option(Configuration, "optBurnerOnly"))
        PrintRow(d, {Trim(s.item(MotorHPItem).toText()) + " HP Motor (includes drive loss)"},
                 WeightText(s, MotorWeightItem), Money(s.item(FanMotorItem)));
    PrintItemRows(d, s, MotorKitRows, RunOn);
    PrintRow(d, {s.option(Configuration, "optRHControls") ? "Right Hand Controls" : "Left Hand Controls"});
    if (s.checked(Configuration, "chkTOA")) PrintRow(d, {"Top Outside Air"});
    PrintItemRows(d, s, CodeRows, RunOn);
    if (s.option(Engineering, "optInletHighReg"))
        PrintRow(d, {"High Gas Pressure Regulator"}, "", Money(s.item(HighPressureRegulatorItem)));
    else if (s.option(Engineering, "optInletHighRegOther"))
        DrawItemEntry(d, {{"High Gas Pressure Regulator", ""}, "", "By Others", 140, RunOn, true});
}

void PrintVeskAirflowItems(Document& d, const LineSlot& s) {
    PrintFilterSection(d, s);
    // Extra filter sets count as the pricing counts them: a leading number above 0.
    if (IsChosen(s.p.form(Airflow), "txtExtraFilters"))
        PrintRow(d, {"Extra Set(s) Filters (Qty " + CountText(s.text(Airflow, "txtExtraFilters")) + ")"}, "",
                 Money(s.item(ExtraFiltersItem)));
    // The louver has no weight.
    PrintSectionChoice(d, s, Inlets, HoodWeightItem, HoodItem, "optLouver");
    PrintItemRows(d, s, SleeveRows, RunOn);
}

} // namespace tolvern::vesk
