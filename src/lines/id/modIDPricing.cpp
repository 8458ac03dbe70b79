// The pricing run and its first steps: the base unit, then the blower motor by voltage and enclosure, the
// adjustable drives and the fused disconnect from the line's motor tables.
#include "modIDPricing.h"

#include "IDItems.h"
#include "IDWindows.h"
#include "lines/shared/BurnerPricing.h"
#include "lines/shared/MotorPricing.h"
#include "lines/shared/PricingRun.h"
#include "modIDPricingSlot.h"
#include "modIDSelection.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

namespace tolvern::id {

namespace {

// The run clears this range before the steps below read the motor horsepower, so that item must
// lie outside it.
constexpr ItemRange PricedItems{8, 350};
constexpr BurnerScreen IDBurnerScreen{Engineering, "optInletHighReg"};

} // namespace

// Both horsepower limits are the constants that IDAdjustableDrives and IDDisconnectMounted test,
// which keeps prices and documents in step.
const MotorBook IDMotorBook{.screen = Engineering,
                            .motors = "IDMotors",
                            .hpColumn = "hp",
                            .qtyColumn = nullptr,
                            .disconnects = "IDDisconnect",
                            .drivesButton = "optAdjDrYes",
                            .largestStdDrivesHP = LargestStdDrivesHP,
                            .looseDisconnectHP = LooseDisconnectHP};

std::string IDSlot::modelCriteria() const {
    return "Model = " + CriteriaText(model());
}

// A missing horsepower stays missing instead of turning into a number's text.
std::optional<std::string> IDSlot::hpText() const {
    if (!hp) return std::nullopt;
    return NumberText(*hp);
}

void PriceIDUnitAndMotor(IDSlot& s) {
    s.set(HeatExchangerItem, LookupPrice(s.p, "IDBaseUnit", s.modelCriteria(), "HeatExchanger"));
    s.set(BlowerItem, LookupPrice(s.p, "IDBaseUnit", s.modelCriteria(), "Blower"));
    // The voltage code is kept because the burner step compares it with "5753", so the motor comes
    // first.
    s.voltage = PriceBlowerMotor(s, IDMotorBook, {s.hp});
}

void PriceIDUnits(Program& p) {
    PriceLineSlots(p, IDLastSlot, PricedItems, [&](int slot) {
        IDSlot s{{p, slot}, NumberValue(p.ModelData[static_cast<std::size_t>(slot)][MotorHPItem]), "", ""};
        PriceIDUnitAndMotor(s);
        PriceIDControlOptions(s);
        PriceBurnerAndGasTrain(p, IDBurnerScreen, p.ModelData[static_cast<std::size_t>(slot)], s.voltage == "5753");
        PriceIDHousingOptions(s);
        // Must precede the weighing: a high-efficiency filter leaves its size and section weights
        // in the slot. At an airflow of 3000 it prices as KRT-04 but weighs as KRT-07.
        PriceIDAirflowOptions(s);
        WeighIDUnit(s);
    });
}

} // namespace tolvern::id
