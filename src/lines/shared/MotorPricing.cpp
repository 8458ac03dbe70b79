#include "lines/shared/MotorPricing.h"

#include "platform/Database.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"

#include <string>

namespace tolvern {

const MotorSupply MotorSupplies[6] = {
    {"optVol2081", "2081", "optMtrODPStd", "1ODP-Std", "1TEFC-Std"},
    {"optVol2083", "2083", "optMtrODPHigh", "3ODP-Hi", "3TEFC-Hi"},
    {"optVol2301", "2301", "optMtrODPStd", "1ODP-Std", "1TEFC-Std"},
    {"optVol2303", "2303", "optMtrODPHigh", "3ODP-Hi", "3TEFC-Hi"},
    {"optVol4603", "4603", "optMtrODPHigh", "3ODP-Hi", "3TEFC-Hi"},
    {"optVol5753", "5753", nullptr, "5753TEFC-Hi", "5753TEFC-Hi"},
};

namespace {

void PriceMotor(const LineSlot& s, const MotorBook& book, const MotorSupply* supply, const BlowerMotors& motors) {
    if (!motors.hp || !supply) {
        s.set(BlowerMotorItem, ConsultFactory);
        return;
    }
    const bool odp = supply->odpButton && s.option(book.screen, supply->odpButton);
    std::string criteria = std::string(book.hpColumn) + " = " + CriteriaText(NumberText(*motors.hp));
    if (book.qtyColumn) criteria += " AND " + std::string(book.qtyColumn) + " = " + NumberText(motors.count);
    s.set(BlowerMotorItem, LookupPrice(s.p, book.motors, criteria, odp ? supply->odpColumn : supply->otherColumn));
    if (book.drivesButton && s.option(book.screen, book.drivesButton) && *motors.hp > book.largestStdDrivesHP)
        s.set(AdjustableDrivesItem, LookupPrice(s.p, book.motors, criteria, "Adj Drives"));
}

// Each slot is priced from its own motor: a large motor's disconnect ships loose on its own slot, and the
// screen keeps the user's choice for the other candidates.
void PriceDisconnect(const LineSlot& s, const MotorBook& book, const std::string& voltage, const BlowerMotors& motors) {
    if (s.option(book.screen, "optDisconnectNo")) return;
    if (!motors.hp) {
        s.set(DisconnectItem, ConsultFactory);
        return;
    }
    const bool mounted = s.option(book.screen, "optDisconnectMount") &&
                         (book.looseDisconnectHP == 0 || *motors.hp < book.looseDisconnectHP);
    const std::string count = book.qtyColumn ? std::to_string(motors.count) + "Mtr" : "";
    s.set(DisconnectItem,
          LookupPrice(s.p, book.disconnects, "VoltageHP = " + CriteriaText(voltage + "HP" + NumberText(*motors.hp)),
                      count + (mounted ? "FusedPriceMounted" : "FusedPriceSL")));
}

} // namespace

std::string PriceBlowerMotor(const LineSlot& s, const MotorBook& book, const BlowerMotors& motors) {
    const MotorSupply* supply = nullptr;
    for (const MotorSupply& v : book.supplies)
        if (s.option(book.screen, v.button)) {
            supply = &v;
            break;
        }
    const std::string voltage = supply ? supply->code : "";
    PriceMotor(s, book, supply, motors);
    PriceDisconnect(s, book, voltage, motors);
    return voltage;
}

} // namespace tolvern
