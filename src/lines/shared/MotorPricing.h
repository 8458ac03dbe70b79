// The blower motor, adjustable drive and disconnect prices of an indirect-fired or air-turnover candidate:
// the motor column by voltage and enclosure, the drives of a motor larger than the standard drives serve,
// and the fused disconnect mounted or shipped loose, each from the line's own tables.
#pragma once

#include "program/LineSlot.h"

#include <optional>
#include <string>

namespace tolvern {

constexpr int BlowerMotorItem = 12;      // the blower motor, or the motors of a two-motor unit
constexpr int DisconnectItem = 13;       // the fused motor disconnect
constexpr int AdjustableDrivesItem = 14; // drives beyond the standard ones

// Where a line keeps its motor choices and prices.
struct MotorBook {
    const char* screen;        // the window of the voltage, enclosure, drives and disconnect buttons
    const char* motors;        // the motor table, one row per horsepower ...
    const char* hpColumn;      // ... in this column
    const char* qtyColumn;     // and motor count in this one, nullptr when a row serves any count; with it the
                               // disconnect's columns begin with the count: "1MtrFusedPriceSL", "2Mtr..."
    const char* disconnects;   // keyed VoltageHP: the voltage code, "HP" and the horsepower, "4603HP7.5"
    const char* drivesButton;  // the adjustable drives' yes button; nullptr when the line has none
    double largestStdDrivesHP; // drives of a motor up to this size come standard, unpriced
    double looseDisconnectHP;  // from this size a mounted disconnect is priced shipped loose; 0: any size mounts
};

// The blower motor of one candidate: its horsepower (item 7; nothing when it does not read as a number)
// and how many motors the unit carries (the count the motor and disconnect rows are keyed by).
struct BlowerMotors {
    std::optional<double> hp;
    int count = 1;
};

// Prices the motor, the drives and the disconnect of a "GOOD" slot: the motor column by the set voltage's
// phase and the enclosure buttons (single phase by standard enclosure, three phase by premium, 575/3/60 by
// its one TEFC motor). A slot without a horsepower, or a motor without a voltage, is consult factory.
// Returns the code of the set voltage, "" when none is set.
std::string PriceBlowerMotor(const LineSlot& s, const MotorBook& book, const BlowerMotors& motors);

} // namespace tolvern
