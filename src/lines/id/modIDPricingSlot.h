// One indirect-fired candidate while a pricing run prices it, and the steps of that run in their order:
// each step reads the option screens afresh and writes its items of the slot.
#pragma once

#include "program/Program.h"

#include <optional>
#include <string>

namespace tolvern::id {

struct IDSlot {
    Program& p;
    ModelSlot& data;
    std::string model;              // the designation, "Oskel-125"
    std::optional<double> hp;       // the blower motor (item 7); nothing when it does not read as a number
    std::string voltage;            // the voltage code, "4603"; "" when no voltage is set
    std::string highEfficiencySize; // the weight row of a sized high-efficiency filter section, else ""

    void set(int item, const Variant& value) const { data[static_cast<std::size_t>(item)] = value; }
    // An option button set, a check box checked, on an indirect-fired screen.
    bool option(const char* form, const char* name) const;
    bool checked(const char* form, const char* name) const;
    // The criteria of the model's rows: "Model = 'Oskel-125'".
    std::string modelCriteria() const;
    // The motor's key in the motor tables, "7.5"; nothing when the slot has no readable horsepower.
    std::optional<std::string> hpText() const;
};

// The steps of one slot, in the order a run takes them.
void PriceIDUnitAndMotor(IDSlot& s); // base unit, motor, drives, disconnect; sets the voltage code
void PriceIDControlOptions(IDSlot& s);
void PriceIDHousingOptions(IDSlot& s);
void PriceIDAirflowOptions(IDSlot& s); // dampers, hood, louvers, mixing box, filter section; sizes a HE filter
void WeighIDUnit(IDSlot& s);

} // namespace tolvern::id
