#include "modVeskSelection.h"

#include "ElimVeskModels.h"
#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "modVeskPricingItems.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "selection/BurnerRules.h"
#include "selection/CandidateTable.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"
#include "shell/HeatingOutput.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tolvern::vesk {

namespace {

// A fan section alone has no burner section before its fan.
constexpr double FanOnlyISPOffset = 0.8;

// A Vesk size: its airflow band, both ends inclusive (the top as a make-up air unit apart), and its two
// ladders of chart steps.
struct VeskSize {
    const char* model;
    double lowCFM, highCFM, makeUpAirHighCFM;
    std::initializer_list<int> selectionSteps;
    std::initializer_list<int> pressureSteps;
};

// clang-format off
const VeskSize Sizes[] = {
    {"Vesk-24", 5000, 10000, 10000, {5000, 6000, 7000, 8000, 9000, 10000},
                             {5000, 6000, 7000, 8000, 9000, 10000}},
    {"Vesk-36", 10000, 25000, 25000, {10000, 12500, 15000, 17500, 20000, 22500, 25000},
                              {10000, 12500, 15000, 17500, 20000, 22500, 25000}},
    {"Vesk-40", 15000, 30000, 30000, {15000, 17500, 20000, 22500, 25000, 27500, 30000},
                              {15000, 17500, 20000, 22500, 25000, 30000}},
    {"Vesk-44", 20000, 35000, 35000, {20000, 22500, 25000, 27500, 30000, 32500, 35000},
                              {20000, 22500, 25000, 27500, 30000, 35000}},
    {"Vesk-49", 22500, 45000, 45000, {22500, 25000, 27500, 30000, 32500, 35000, 37500, 40000, 45000},
                              {22500, 25000, 27500, 30000, 32500, 35000, 37500, 40000, 42500, 45000}},
    {"Vesk-54", 30000, 50000, 50000, {30000, 32500, 35000, 37500, 40000, 45000, 50000},
                              {30000, 35000, 40000, 45000, 50000}},
    {"Vesk-60", 35000, 60000, 60000, {35000, 37500, 40000, 45000, 50000, 55000, 60000},
                              {30000, 35000, 40000, 45000, 50000, 55000, 60000}},
    {"Vesk-66", 40000, 80000, 80000, {40000, 45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000},
                              {35000, 40000, 45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000}},
    {"Vesk-73", 50000, 95000, 95000, {50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000},
                              {40000, 45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000}},
    {"Vesk-80", 60000, 120000, 120000, {60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000, 100000, 110000, 120000},
                               {60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000, 100000, 110000, 120000}},
    // The largest size moves more air as a make-up air unit.
    {"Vesk-89", 75000, 130000, 150000, {75000, 80000, 85000, 90000, 95000, 100000, 110000, 120000, 130000, 150000},
                               {75000, 80000, 85000, 90000, 95000, 100000, 110000, 120000, 130000, 150000}},
};

const ChartBracket Brackets[] = {
    {0, "HP0", "BHP0"},     {0.25, "HP25", "BHP25"},   {0.5, "HP5", "BHP5"},
    {0.75, "HP75", "BHP75"}, {1, "HP1", "BHP1"},       {1.25, "HP125", "BHP125"},
    {1.5, "HP15", "BHP15"},  {1.75, "HP175", "BHP175"}, {2, "HP2", "BHP2"},
};

// The gas-train sizes in the order the ladder tries them, with the capacity column of each.
struct GasTrainRung {
    const char* size;
    const char* column;
};
const GasTrainRung Rungs[] = {{"1", "MAX1"},   {"1.25", "MAX125"}, {"1.5", "MAX15"}, {"2", "MAX2"},
                              {"2.5", "MAX25"}, {"3", "MAX3"},      {"3V4", "MAX34"}, {"4", "MAX4"}};

// The most gas a variant fires at the inlet-pressure rows its limit covers; a row above `anyAbove` fires any.
struct FiringLimit {
    int row;
    double maxGasCFH;
};
struct GasTrainVariant {
    const char* suffix;
    const char* table;
    int item;
    std::initializer_list<FiringLimit> limits;
    double anyAbove;
};
const GasTrainVariant Variants[] = {
    {"-NP1", "SVeskNP1", GasTrainSizeNP1Item,
     {{11, 7750}, {12, 8900}, {13, 10200}, {14, 11250}, {15, 12250}, {16, 13250}}, 16},
    {"-NP2", "SVeskNP2", GasTrainSizeNP2Item,
     {{7, 7700}, {8, 8900}, {9, 10100}, {10, 11250}, {11, 12450}, {12, 13350}}, 12},
};

// The inlet-pressure rows of the P.S.I. entries a gas train is rated for; 2 P.S.I. and above share one row.
const std::pair<double, const char*> PSIRows[] = {{0.5, "14"}, {1, "28"}, {1.5, "42"}, {2, "56-140"},
                                                  {3, "56-140"}, {4, "56-140"}};
// clang-format on

constexpr double HighRowFromWC = 55;
constexpr double HighRowFromPSI = 5;
const char* const HighRow = "56-140";

const VeskSize* FindSize(std::string_view base) {
    for (const VeskSize& s : Sizes)
        if (base == s.model) return &s;
    return nullptr;
}

Form& EngineeringScreen(Program& p) {
    return p.form(Engineering);
}

bool FanOnly(Program& p) {
    return p.form(Configuration).option("optFanOnly").value();
}

// The capacity row of the inlet gas entry: its key, and the number it stands for (the first of a range).
// The entry is taken by its value, however it was typed ("07" is 7); an entry that is not a number, or a
// pressure no row is kept for, has no row and admits no gas train.
struct InletRow {
    std::string key;
    double value = 0;
};

std::optional<InletRow> FindInletRow(Program& p) {
    Form& eng = EngineeringScreen(p);
    const auto entry = ReadWholeNumber(eng.textBox("txtInletGas").text());
    if (!entry) return std::nullopt;
    if (eng.option("optInletPSI").value()) {
        if (*entry >= HighRowFromPSI) return InletRow{HighRow, Val(HighRow)};
        for (const auto& [psi, key] : PSIRows)
            if (*entry == psi) return InletRow{key, Val(key)};
        return std::nullopt;
    }
    if (*entry > HighRowFromWC) return InletRow{HighRow, Val(HighRow)};
    return InletRow{NumberText(*entry), *entry};
}

bool Admits(const GasTrainVariant& v, const std::optional<InletRow>& row, double gasCFH) {
    if (!row) return false;
    for (const FiringLimit& limit : v.limits)
        if (row->value == limit.row) return gasCFH <= limit.maxGasCFH;
    return row->value > v.anyAbove;
}

// The smallest gas train of the row that carries the firing rate; none above the largest, or without a row.
// A rung whose capacity the row leaves empty is never taken, nor is the one above it.
std::optional<std::string> GasTrainSize(Program& p, const GasTrainVariant& v, const std::optional<InletRow>& row,
                                        double gasCFH) {
    if (!row) return std::nullopt;
    const std::string criteria = "WC = '" + row->key + "'";
    std::optional<double> below;
    for (const GasTrainRung& rung : Rungs) {
        const auto most = LookupNumber(p, v.table, criteria, rung.column);
        const bool aboveRungBelow = &rung == &Rungs[0] || (below && gasCFH > *below);
        if (aboveRungBelow && most && gasCFH <= *most) return rung.size;
        below = most;
    }
    return std::nullopt;
}

// The accessories whose pressure drops the fan overcomes beyond the entered ESP: of each row the first
// alternative chosen adds its drop (a row's controls share one option group).
struct Alternative {
    std::vector<const char*> controls;
    double drop;
};
struct DropRow {
    const char* window;
    std::vector<Alternative> alternatives;
    bool checkBoxes = false;
};

// The filters of the filter section or mix box, a row of their own.
DropRow FilterDrops() {
    DropRow row{Airflow, {}};
    for (const VeskFilterSection& section : VeskFilterSections)
        if (section.pressureDrop != 0) row.alternatives.push_back({{section.button}, section.pressureDrop});
    return row;
}

// clang-format off
const DropRow Drops[] = {
    {Airflow, {{{"optHoodUnPaintAlum", "optHoodPaintAlum"}, 0.2}, {{"optHoodUnpaintML", "optHoodPaintML"}, 0.15},
                        {{"optHoodUnpainted", "optHoodPainted"}, 0.05}, {{"optLouver", "optPlenumML"}, 0.1}}},
    FilterDrops(),
    {Housing, {{{"optEvap550"}, 0.25}, {{"optEvap750"}, 0.5}}},
    {Housing, {{{"optUprightStand"}, 0.25}, {{"optUprightBase"}, 0.05}}},
    {Housing, {{{"chkBeltGuards"}, 0.25}}, true},
    {Housing, {{{"chkConeGuard"}, 0.25}}, true},
    {Airflow, {{{"optDisDampMtr"}, 0.1}}},
    {Airflow, {{{"optDamperMot", "optDamperLL"}, 0.05}}},
    {Configuration, {{{"optDischEnd"}, 0.2}}},
    {Housing, {{{"optCoilSection"}, 0.1}}},
    {Airflow, {{{"optDischPlate"}, 0.05},
                        {{"opt1Head2Pos", "opt1HeadFixed", "opt1HeadHoriz", "opt1HeadMod"}, 0.1},
                        {{"opt3Head2Pos", "opt3HeadFixed", "opt3HeadHoriz", "opt3HeadMod"}, 0.1},
                        {{"opt4Head2Pos", "opt4HeadFixed", "opt4HeadHoriz", "opt4HeadMod"}, 0.05}}},
};
// clang-format on

double AccessoryDrops(Program& p, double esp) {
    for (const DropRow& row : Drops) {
        Form& f = p.form(row.window);
        const auto chosen = [&](const char* c) {
            return row.checkBoxes ? f.check(c).value() == 1 : f.option(c).value();
        };
        for (const Alternative& a : row.alternatives)
            if (std::any_of(a.controls.begin(), a.controls.end(), chosen)) {
                esp += a.drop;
                break;
            }
    }
    return esp;
}

// The motor and brake HP of a candidate from the chart, by its airflow step and its external static
// pressure. A pressure past the chart's columns gets none (the eliminations judge it); a chart without the
// row or its values makes the model not fit.
void SetHorsepower(Program& p, int slot, double cfm) {
    auto& item = p.ModelData[slot];
    const ChartBracket* bracket = FindBracket(Brackets, item[EspOrBaseHPItem].toDouble());
    if (!bracket) return;
    const std::string base = ReadVeskDesignation(item[ModelItem].toText()).base;
    const int step = VeskSelectionStep(base, cfm);
    const std::string criteria = "Model = '" + base + "' AND CFM = " + std::to_string(step);
    const auto hp = LookupNumber(p, "SVeskCFMChart", criteria, bracket->hpColumn);
    const auto bhp = LookupNumber(p, "SVeskCFMChart", criteria, bracket->bhpColumn);
    if (!hp || !bhp) {
        EliminateModel(p, slot, "BAD", ChartMissReason("motor HP", step));
        return;
    }
    item[MotorHPItem] = *hp;
    item[BHPItem] = *bhp;
}

} // namespace

void SetVeskHeatingValues(Program& p) {
    if (FanOnly(p)) {
        // A fan section alone heats nothing.
        p.setHeating({});
        return;
    }
    Form& eng = EngineeringScreen(p);
    // The check has refused an output the program cannot hold; a file opened without the check fires none.
    SetOutputHeatingValues(p, eng.label("lblBTUH").caption(), VeskBTUHPerCFH(eng.chosen("optFuelNat")),
                           eng.textBox("txtInletGas").text(), eng.chosen("optInletWC"));
    // The selection and pricing reckon the burner's input as its output.
    JobHeating values = p.heating();
    values.InputBTUH = values.OutputBTUH;
    p.setHeating(values);
}

VeskDesignation ReadVeskDesignation(std::string_view designation) {
    for (const GasTrainVariant& v : Variants)
        if (designation.ends_with(v.suffix))
            return {std::string(designation.substr(0, designation.size() - 4)), std::string(v.suffix + 1)};
    return {std::string(designation), ""};
}

int VeskSelectionStep(std::string_view base, double cfm) {
    const VeskSize* s = FindSize(base);
    return s ? ChartStep(s->selectionSteps, cfm) : 0;
}

int VeskPressureStep(std::string_view base, double cfm) {
    const VeskSize* s = FindSize(base);
    return s ? ChartStep(s->pressureSteps, cfm) : 0;
}

std::span<const ChartBracket> VeskChartBrackets() {
    return Brackets;
}

void FillVeskModels(Program& p) {
    Form& eng = EngineeringScreen(p);
    const double cfm = ReadDesignValue(eng, "txtCFM").number();
    const std::optional<InletRow> row = FindInletRow(p);
    SetVeskHeatingValues(p);
    const bool fanOnly = FanOnly(p);
    // The gas-train size depends on the row alone, never on the model: one per variant serves every size.
    std::array<std::optional<std::string>, 2> trains;
    if (!fanOnly)
        for (std::size_t i = 0; i < trains.size(); ++i)
            trains[i] = GasTrainSize(p, Variants[i], row, p.heating().GasCFH);

    const bool makeUpAir = eng.option("optMUA").value();
    int slot = 1;
    for (const VeskSize& s : Sizes) {
        if (cfm < s.lowCFM || cfm > (makeUpAir ? s.makeUpAirHighCFM : s.highCFM)) continue;
        if (fanOnly) {
            auto& item = p.ModelData[slot++];
            item[ModelItem] = std::string(s.model);
            item[StatusItem] = GoodStatus;
            item[GasTrainSizeNP1Item] = "N/A";
            continue;
        }
        for (std::size_t i = 0; i < trains.size(); ++i) {
            const GasTrainVariant& v = Variants[i];
            if (!Admits(v, row, p.heating().GasCFH)) continue;
            auto& item = p.ModelData[slot++];
            item[ModelItem] = s.model + std::string(v.suffix);
            item[StatusItem] = GoodStatus;
            if (trains[i]) item[v.item] = *trains[i];
        }
    }
}

void ComputeVeskStaticPressure(Program& p) {
    Form& eng = EngineeringScreen(p);
    const double cfm = ReadDesignValue(eng, "txtCFM").number();
    const bool fanOnly = FanOnly(p);
    for (int slot = 1; slot <= VeskLastSlot; ++slot) {
        auto& item = p.ModelData[slot];
        if (!IsGood(item[StatusItem])) continue;
        const std::string base = ReadVeskDesignation(item[ModelItem].toText()).base;
        const std::string criteria = "Model = '" + base + "' AND CFM = " + std::to_string(VeskPressureStep(base, cfm));
        const auto sp = LookupNumber(p, "SVeskCFMChart", criteria, "SP");
        const double isp = sp ? *sp - (fanOnly ? FanOnlyISPOffset : 0) : 0;
        const double esp = AccessoryDrops(p, Val(eng.textBox("txtESP").text()));
        const double tsp = TotalStaticPressure(p, isp, esp, eng.textBox("txtAltitude").text());
        item[EspOrBaseHPItem] = esp + p.SupplementalSP;
        // Without the chart's pressure, or at an altitude past where the air thins to nothing, there is no
        // total to show.
        item[ISPItem] = sp ? Variant(isp) : Variant();
        item[TSPItem] = sp && p.AltitudeFactor > 0 ? Variant(tsp) : Variant();
    }
}

void MakeVeskSelection(Program& p) {
    if (FanOnly(p)) EngineeringScreen(p).textBox("txtInletGas").setText("");
    StartSelection(p, FillVeskModels, ElimVeskModelsByESP);
    const double cfm = ReadDesignValue(EngineeringScreen(p), "txtCFM").number();
    for (int slot = 1; slot <= VeskLastSlot; ++slot)
        if (IsGood(p.ModelData[slot][StatusItem])) SetHorsepower(p, slot, cfm);
    ElimVeskModelsByOptions(p);
}

} // namespace tolvern::vesk
