/*
 * Sizes the indirect-fired candidates from the airflow, static pressure and altitude entered on
 * the engineering screen. FillIDModels writes the models whose airflow band fits, and
 * MakeIDSelection then takes each slot still good through internal pressure, total pressure, fan
 * speed, brake horsepower and motor, with an elimination between stages. The stages hand their
 * results on only through the slot's items in ModelData, so their order is fixed: the fan figures
 * read the stored total pressure, and the motor reads the stored brake horsepower. The OEM model
 * number, a position in the designation table, is the key for the pressure and fan lookups.
 */
#include "modIDSelection.h"

#include "ElimIDModels.h"
#include "IDWindows.h"
#include "lines/df/DFWindows.h"
#include "modPressureDrop.h"
#include "modXJFans.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/CandidateTable.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace tolvern::id {

namespace {

// The designations by OEM model number, from 1.
// clang-format off
constexpr std::array<std::string_view, 51> OEMModels = {
    "JWE-112", "JWE-115", "JWE-118", "JWE-121",
    "JWTT-112", "JWTT-115", "JWTT-212", "JWTT-118", "JWTT-215", "JWTT-218", "JWTT-221", "JWTT-224", "JWTT-230",
    "JWTT-233", "JWTT-236",
    "JWMDF-115", "JWMDF-118", "JWMDF-121", "JWMDF-124", "JWMDF-127", "JWMDF-130", "JWMDF-133", "JWMDF-136",
    "JWMDF-140",
    "JWMDF-215", "JWMDF-218", "JWMDF-221", "JWMDF-224", "JWMDF-227", "JWMDF-230", "JWMDF-233", "JWMDF-236",
    "JWMDF-240",
    "Oskel-35", "Oskel-45", "Oskel-50", "Oskel-65", "Oskel-75", "Oskel-85", "Oskel-100", "Oskel-125", "Oskel-150",
    "Oskel-175", "Oskel-200", "Oskel-225", "Oskel-250", "Oskel-275", "Oskel-300", "Oskel-350", "Oskel-400",
    "Oskel-450",
};

// The candidate bands, both ends included, in the order the slots are filled.
struct Band {
    double lowCFM, highCFM;
    std::initializer_list<const char*> models;
};
// The bands overlap, so one airflow can fill slots from several rows: 5000 gives Oskel-35, 45, 50
// and 65. The fullest range is 35000 to 37000, with eight models. FillIDModels does not check the
// slot number, so a widened band or added model must still fit within IDLastSlot.
const Band Bands[] = {
    {3500, 6000, {"Oskel-35", "Oskel-45"}},
    {4000, 8000, {"Oskel-50", "Oskel-65"}},
    {6000, 12000, {"Oskel-75", "Oskel-85", "Oskel-100"}},
    {10000, 18000, {"Oskel-125"}},
    {13000, 24000, {"Oskel-150", "Oskel-175"}},
    {21000, 37000, {"Oskel-200", "Oskel-225"}},
    {21000, 45000, {"Oskel-250", "Oskel-275"}},
    {30000, 45000, {"Oskel-300"}},
    {35000, 57000, {"Oskel-350", "Oskel-400", "Oskel-450"}},
};
// clang-format on

constexpr double MotorSizes[] = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100};
// The position of JWMDF-240 in OEMModels; it has to move with the table if a direct-fired
// designation is added or removed.
constexpr short LastDirectFiredOEM = 33;
// Belt and drive losses on top of the fan's own brake horsepower.
constexpr double DriveLosses = 1.08;

Form& EngineeringScreen(Program& p) {
    return p.form(Engineering);
}

// The drops of the direct-fired OEM models, as the direct-fired screens choose them.
double OEMInternalSP(Program& p, short oem, int cfm) {
    double sp = GetOEMBasePD(oem, cfm);
    if (p.form(df::Engineering).chosen("optFuelNat") || p.form(df::Engineering).chosen("optFuelPropane"))
        sp += GetOEMBurnerPD(oem, cfm);
    // Each of these tests asks whether the "No" button is unset, so a group with no button chosen
    // still adds its drop.
    if (!p.form(df::Airflow).chosen("optDisDampNo")) sp += GetOEMDischargeDamperPD(oem, cfm);
    if (!p.form(df::Airflow).chosen("optFiltNo")) sp += GetOEMFilterPD(oem, cfm);
    if (!p.form(df::Airflow).chosen("optInletNo")) sp += GetOEMInletDamperPD(oem, cfm);
    return sp;
}

// The fan speed and the brake horsepower at the selection's airflow, with the drive losses and the air's density, into
// the slot; both stay empty where the unit's fan has no operating point.
void SetFanFigures(Program& p, int slot, short oem, int cfm) {
    auto& item = p.ModelData[slot];
    const double tsp = item[TSPItem].toDouble();
    const short divisor = GetCFMDivisor(p, oem);
    // A divisor of 0 gives a flow of 0 instead of a division by zero.
    const double flow = divisor ? static_cast<double>(cfm) / divisor : 0;
    const auto rpm = GetFanRPM(p, oem, flow, tsp);
    const auto bhp = rpm ? GetFanBHP(p, oem, flow, tsp) : std::nullopt;
    // Speed and horsepower are stored together or not at all; MakeIDSelection takes an empty
    // RPMItem as the sign that there is no operating point.
    if (!rpm || !bhp) return;
    item[RPMItem] = *rpm;
    // With an altitude factor of 1, a fan needing 7 BHP is stored as 7.56, which moves the motor
    // from 7.5 to 10 HP.
    item[BHPItem] = p.AltitudeFactor * (DriveLosses * *bhp);
}

// A unit whose fan cannot reach the airflow against its pressure is struck out rather than sized on
// figures it cannot reach.
void EliminateWithoutFanPoint(Program& p, int slot, int cfm) {
    EliminateModel(p, slot, "BAD",
                   " was eliminated because its fan has no operating point at SCFM = " +
                       Format(static_cast<double>(cfm), "###,###") +
                       ". Please Contact Factory for a customized selection.");
}

} // namespace

short OEMModelNumber(std::string_view designation) {
    // The match is exact, and the number is the index plus one: "Oskel-35" at index 33 gives 34.
    // Reordering the table would therefore change the keys of the curves.
    for (std::size_t i = 0; i < OEMModels.size(); ++i)
        if (OEMModels[i] == designation) return static_cast<short>(i + 1);
    return 0;
}

Variant IsOEMDirectFired(short oemModel) {
    if (oemModel < 1 || oemModel > static_cast<short>(OEMModels.size())) return Variant();
    return Variant(oemModel <= LastDirectFiredOEM);
}

double GetInternalSP(Program& p, short oemModel, int cfm) {
    const Variant direct = IsOEMDirectFired(oemModel);
    // An unknown model number gives Empty, not a Bool, and so takes the indirect-fired path below.
    if (direct.isBool() && direct.toBool()) return OEMInternalSP(p, oemModel, cfm);
    Form& airflow = p.form(Airflow);
    const auto set = [&](const char* button) { return airflow.chosen(button); };
    // Options left out enter as Empty terms, and the sum counts on those reading as zero. Damper,
    // louver, filter and inlet count unless their "No" button is set, while the birdscreen hood
    // and the mixing box count only when chosen.
    const Variant terms[] = {
        GetIDBasePD(oemModel, cfm),
        GetIDFixedPD(oemModel, cfm),
        set("optDisDampNo") ? Variant() : GetIDDischargeDamperPD(oemModel, cfm),
        set("optDisLouvNo") ? Variant() : GetIDDischargeLouverPD(oemModel, cfm),
        set("optFiltNo") ? Variant() : GetIDFilterPD(p, oemModel, cfm),
        set("optInletNo") ? Variant() : GetIDInletDamperPD(oemModel, cfm),
        set("optHoodBird") ? GetIDHoodBirdscreenPD(oemModel, cfm) : Variant(),
        set("optMixBoxYes") || set("optMixingBoxLowLeak") ? GetIDMixingBoxPD(oemModel, cfm) : Variant(),
    };
    double sp = 0;
    for (const Variant& term : terms)
        sp += term.toDouble();
    return sp;
}

void SetIDMotorHP(Program& p, int slot) {
    auto& item = p.ModelData[slot];
    const double bhp = item[BHPItem].toDouble();
    // The sizes must stay in ascending order, because the first one that is large enough wins: 5
    // BHP takes 5 HP and 5.4 takes 7.5. Above 100 nothing matches, and MotorHPItem keeps what it
    // held.
    for (double size : MotorSizes)
        if (bhp <= size) {
            item[MotorHPItem] = size;
            break;
        }
    item[EspOrBaseHPItem] = item[MotorHPItem];
}

void FillIDModels(Program& p) {
    const double cfm = ReadDesignValue(EngineeringScreen(p), "txtCFM").number();
    int slot = 1;
    for (const Band& band : Bands) {
        // Only an airflow outside the band is skipped, so exactly 6000 still matches the first
        // three bands.
        if (cfm < band.lowCFM || cfm > band.highCFM) continue;
        for (const char* model : band.models) {
            p.ModelData[slot][ModelItem] = std::string(model);
            p.ModelData[slot][StatusItem] = GoodStatus;
            ++slot;
        }
    }
}

void MakeIDSelection(Program& p) {
    StartSelection(p, FillIDModels, ElimIDModelsByMBH);
    Form& eng = EngineeringScreen(p);
    const int cfm = ReadDesignValue(eng, "txtCFM").whole();
    const double esp = Val(eng.textBox("txtESP").text());
    for (int slot = 1; slot <= IDLastSlot; ++slot) {
        auto& item = p.ModelData[slot];
        if (!IsGood(item[StatusItem])) continue;
        const short oem = OEMModelNumber(item[ModelItem].toText());
        item[ISPItem] = GetInternalSP(p, oem, cfm);
        const double tsp = TotalStaticPressure(p, item[ISPItem].toDouble(), esp, eng.textBox("txtAltitude").text());
        // A pressure that is not finite strikes the unit out before it can be stored or reach the
        // fan lookup.
        if (!std::isfinite(tsp)) {
            EliminateWithoutFanPoint(p, slot, cfm);
            continue;
        }
        item[TSPItem] = tsp;
        SetFanFigures(p, slot, oem, cfm);
    }
    // Runs once every slot has its pressure and fan figures, and before motors are sized; the loop
    // below checks the status again because this step can strike units out.
    ElimIDModelsByTSP(p);
    for (int slot = 1; slot <= IDLastSlot; ++slot) {
        if (!IsGood(p.ModelData[slot][StatusItem])) continue;
        if (p.ModelData[slot][RPMItem].isEmpty())
            EliminateWithoutFanPoint(p, slot, cfm);
        else
            SetIDMotorHP(p, slot);
    }
    // Has to come last, since it judges the motors that the loop above has just stored.
    ElimIDModelsByMotor(p);
}

} // namespace tolvern::id
