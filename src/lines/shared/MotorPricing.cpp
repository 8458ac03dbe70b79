/*
 * Prices a candidate's blower motor, adjustable drives and disconnect by looking up rows in the
 * line's own tables, the column picked from the buttons set on the screen. PriceBlowerMotor finds
 * the voltage once, then gives the motor step its enclosure columns and the disconnect step its
 * code. Each step writes its own items of the slot and reads none that the other wrote.
 */
#include "lines/shared/MotorPricing.h"

#include "platform/Database.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "shell/Voltages.h"

#include <string>
#include <string_view>

namespace tolvern {

namespace {

// The motor column a supply prices by the enclosure chosen.
struct Enclosure {
    const char* odpButton; // nullptr: one motor whatever the enclosure
    const char* odpColumn;
    const char* otherColumn;
};
const Enclosure SinglePhase{"optMtrODPStd", "1ODP-Std", "1TEFC-Std"};
const Enclosure ThreePhase{"optMtrODPHigh", "3ODP-Hi", "3TEFC-Hi"};
const Enclosure TEFCOnly575{nullptr, "5753TEFC-Hi", "5753TEFC-Hi"};

// The code is tested before the phase, because a 575 V three-phase supply would otherwise take the
// ThreePhase columns.
const Enclosure& EnclosureOf(const Voltage& v) {
    if (std::string_view(v.code) == "5753") return TEFCOnly575;
    return v.phase == 1 ? SinglePhase : ThreePhase;
}

void PriceMotor(const LineSlot& s, const MotorBook& book, const Enclosure* enclosure, const BlowerMotors& motors) {
    if (!motors.hp || !enclosure) {
        s.set(BlowerMotorItem, ConsultFactory);
        return;
    }
    // A null odpButton ends the test before the screen is asked, so the 5753 supply falls through
    // to otherColumn.
    const bool odp = enclosure->odpButton && s.option(book.screen, enclosure->odpButton);
    std::string criteria = std::string(book.hpColumn) + " = " + CriteriaText(NumberText(*motors.hp));
    if (book.qtyColumn) criteria += " AND " + std::string(book.qtyColumn) + " = " + NumberText(motors.count);
    s.set(BlowerMotorItem,
          LookupPrice(s.p, book.motors, criteria, odp ? enclosure->odpColumn : enclosure->otherColumn));
    // The limit itself is still standard: with a limit of 10, a 10 HP motor writes nothing here
    // and a 15 HP motor is priced.
    if (book.drivesButton && s.option(book.screen, book.drivesButton) && *motors.hp > book.largestStdDrivesHP)
        s.set(AdjustableDrivesItem, LookupPrice(s.p, book.motors, criteria, "Adj Drives"));
}

// Each slot is priced from its own motor: a large motor's disconnect ships loose on its own slot, and the
// screen keeps the user's choice for the other candidates.
void PriceDisconnect(const LineSlot& s, const MotorBook& book, const std::string& voltage, const BlowerMotors& motors) {
    // Nothing is written without a disconnect, so the item keeps what the run cleared it to or
    // left in it.
    if (s.option(book.screen, "optDisconnectNo")) return;
    if (!motors.hp) {
        s.set(DisconnectItem, ConsultFactory);
        return;
    }
    const bool mounted = s.option(book.screen, "optDisconnectMount") &&
                         (book.looseDisconnectHP == 0 || *motors.hp < book.looseDisconnectHP);
    // Two 7.5 HP motors at 4603, mounted, read column 2MtrFusedPriceMounted of row 4603HP7.5;
    // without a count column the name starts at FusedPrice.
    const std::string count = book.qtyColumn ? std::to_string(motors.count) + "Mtr" : "";
    s.set(DisconnectItem,
          LookupPrice(s.p, book.disconnects, "VoltageHP = " + CriteriaText(voltage + "HP" + NumberText(*motors.hp)),
                      count + (mounted ? "FusedPriceMounted" : "FusedPriceSL")));
}

} // namespace

std::string PriceBlowerMotor(const LineSlot& s, const MotorBook& book, const BlowerMotors& motors) {
    const Voltage* voltage = ChosenVoltage(s.p.form(book.screen));
    const std::string code = voltage ? voltage->code : "";
    PriceMotor(s, book, voltage ? &EnclosureOf(*voltage) : nullptr, motors);
    PriceDisconnect(s, book, code, motors);
    return code;
}

} // namespace tolvern
