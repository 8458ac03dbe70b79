/*
 * Builds the list of candidate models for the entered airflow and narrows it in stages. Models are
 * first taken by airflow band, then each one still good gets its static pressures, and the
 * elimination by pressure follows. Only the survivors get a motor from the chart, and the
 * elimination by options comes last. The stages share the slots of ModelData: a struck slot stays
 * in its place and later stages pass it over by its status.
 */
#include "modDFSelection.h"

#include "DFModels.h"
#include "DFWindows.h"
#include "ElimDFModels.h"
#include "ElimDFModelsByOptions.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "selection/CandidateTable.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"

#include <string>

namespace tolvern::df {

namespace {

// These three drops are the same for each model and airflow, unlike the filter and hood drops,
// which come from the model's own data.
constexpr double InletDamperDrop = 0.1;
constexpr double DischargeDamperDrop = 0.1;
constexpr double MoistureLimiterDrop = 0.04;

Form& EngineeringScreen(Program& p) {
    return p.form(Engineering);
}

// The internal static pressure at the selection's airflow: the bare unit's, then each accessory drop that
// applies.
double InternalStaticPressure(Program& p, const DFModel& m, int cfm) {
    Form& airflow = p.form(Airflow);
    // An airflow exactly at the threshold still takes the low figures.
    const bool high = cfm > m.dropThreshold;
    double isp = m.baseISP;
    // The test is for the "no filters" button, so the filter drop also counts while no filter
    // button is set.
    if (!airflow.option("optFiltNo").value()) isp += high ? m.filterHigh : m.filterLow;
    if (airflow.option("optHoodWashable").value()) isp += high ? m.hoodHigh : m.hoodLow;
    if (airflow.option("optInlet").value()) isp += InletDamperDrop;
    if (airflow.option("optDisDampMtr").value()) isp += DischargeDamperDrop;
    if (airflow.option("optHoodMoistureLimiter").value()) isp += MoistureLimiterDrop;
    return isp;
}

// The blower motor HP from the chart at the selection's airflow. A model the chart has no row or value for does not
// fit: it is struck out with its reason rather than given another row's motor.
void SetMotorHP(Program& p, int slot, const DFModel& m, int cfm) {
    const ChartBracket* bracket = FindBracket(DFChartBrackets(), p.ModelData[slot][EspOrBaseHPItem].toDouble());
    if (!bracket) return;
    const int step = ChartStep(m.steps, cfm);
    // The chart is searched by its step, not by the entered airflow, which need not have a row of
    // its own.
    const std::string criteria = "Model = '" + std::string(m.name) + "' AND CFM = " + std::to_string(step);
    if (const auto hp = LookupNumber(p, "DFSelection", criteria, bracket->hpColumn)) {
        p.ModelData[slot][MotorHPItem] = *hp;
        return;
    }
    EliminateModel(p, slot, "BAD", ChartMissReason("motor HP", step));
}

} // namespace

void FillDFModels(Program& p) {
    const double cfm = ReadDesignValue(EngineeringScreen(p), "txtCFM").number();
    int slot = 1;
    for (const DFModel& m : DFModels()) {
        // Both ends of the band belong to it: an airflow equal to lowCFM or highCFM keeps the
        // model. Skipped models use no slot, so the candidates stand without gaps from slot 1.
        if (cfm < m.lowCFM || cfm > m.highCFM) continue;
        p.ModelData[slot][ModelItem] = std::string(m.name);
        p.ModelData[slot][StatusItem] = GoodStatus;
        ++slot;
    }
}

void MakeDFSelection(Program& p) {
    StartSelection(p, FillDFModels, ElimDFModelsByMBH);
    const int cfm = ReadDesignValue(EngineeringScreen(p), "txtCFM").whole();
    const std::string esp = EngineeringScreen(p).textBox("txtESP").text();
    for (int slot = 1; slot <= DFLastSlot; ++slot) {
        if (!IsGood(p.ModelData[slot][StatusItem])) continue;
        auto& item = p.ModelData[slot];
        item[ISPItem] = InternalStaticPressure(p, *FindDFModel(item[ModelItem].toText()), cfm);
        item[EspOrBaseHPItem] = Val(esp);
        item[TSPItem] = TotalStaticPressure(p, item[ISPItem].toDouble(), Val(esp),
                                            EngineeringScreen(p).textBox("txtAltitude").text());
    }
    ElimDFModelsByESP(p);
    // A second loop is needed because the elimination just before may have struck slots that were
    // good in the first.
    for (int slot = 1; slot <= DFLastSlot; ++slot)
        if (IsGood(p.ModelData[slot][StatusItem]))
            SetMotorHP(p, slot, *FindDFModel(p.ModelData[slot][ModelItem].toText()), cfm);
    ElimDFModelsByOptions(p);
}

} // namespace tolvern::df
