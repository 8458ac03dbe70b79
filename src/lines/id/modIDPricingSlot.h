// One indirect-fired candidate while a pricing run prices it, and the steps of that run in their order:
// each step reads the option screens afresh and writes its items of the slot.
#pragma once

#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/MotorPricing.h"
#include "program/LineSlot.h"
#include "program/Program.h"

#include <optional>
#include <string>

namespace tolvern::id {

struct IDSlot : LineSlot {
    std::optional<double> hp;       // the blower motor (item 7); nothing when it does not read as a number
    std::string voltage;            // the voltage code, "4603"; "" when no voltage is set
    std::string highEfficiencySize; // the weight row of a sized high-efficiency filter section, else ""

    // The criteria of the model's rows: "Model = 'Oskel-125'".
    std::string modelCriteria() const;
    // The motor's key in the motor tables, "7.5"; nothing when the slot has no readable horsepower.
    std::optional<std::string> hpText() const;
};

// The line's motor and control choices and the tables that price them.
extern const MotorBook IDMotorBook;
extern const ControlBook IDControlBook;

// The steps of one slot, in the order a run takes them.
void PriceIDUnitAndMotor(IDSlot& s); // base unit, motor, drives, disconnect; sets the voltage code
void PriceIDControlOptions(IDSlot& s);
void PriceIDHousingOptions(IDSlot& s);
void PriceIDAirflowOptions(IDSlot& s); // dampers, hood, louvers, mixing box, filter section; sizes a HE filter
void WeighIDUnit(IDSlot& s);

} // namespace tolvern::id
