// The pricing run and its first steps: the base unit, the blower motor by voltage and enclosure, the
// adjustable drives and the fused disconnect.
#include "lines/id/modIDPricing.h"

#include "lines/id/IDItems.h"
#include "lines/id/modIDPricingSlot.h"
#include "lines/shared/BurnerPricing.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "shell/Voltages.h"

#include <string_view>

namespace tolvern {

namespace id {

namespace {

constexpr int FirstSlot = 1;
constexpr int LastSlot = 10;
constexpr int FirstPricedItem = 8;
constexpr int LastPricedItem = 350;

// The motor column each supply prices: the single-phase supplies by standard enclosure, the three-phase
// ones by premium enclosure, 575/3/60 by its one TEFC motor.
struct Supply {
    const char* odpButton; // nullptr: one motor whatever the enclosure
    const char* odpColumn;
    const char* otherColumn;
};
const Supply SinglePhase{"optMtrODPStd", "1ODP-Std", "1TEFC-Std"};
const Supply ThreePhase{"optMtrODPHigh", "3ODP-Hi", "3TEFC-Hi"};
const Supply TEFCOnly575{nullptr, "5753TEFC-Hi", "5753TEFC-Hi"};

const Supply& SupplyOf(const Voltage& v) {
    if (std::string_view(v.code) == "5753") return TEFCOnly575;
    return v.phase == 1 ? SinglePhase : ThreePhase;
}

void PriceMotor(IDSlot& s, const Supply* supply) {
    const auto hp = s.hpText();
    if (!hp || !supply) {
        s.set(BlowerMotorItem, ConsultFactory);
        return;
    }
    const bool odp = supply->odpButton && s.option("frmIDEngineering", supply->odpButton);
    const std::string criteria = "hp = " + CriteriaText(*hp);
    s.set(BlowerMotorItem, LookupPrice(s.p, "IDMotors", criteria, odp ? supply->odpColumn : supply->otherColumn));
    if (s.option("frmIDEngineering", "optAdjDrYes") && *s.hp > LargestStdDrivesHP)
        s.set(AdjustableDrivesItem, LookupPrice(s.p, "IDMotors", criteria, "Adj Drives"));
}

// Each slot is priced from its own motor: a large motor's disconnect ships loose on its own slot, and the
// screen keeps the user's choice for the other candidates.
void PriceDisconnect(IDSlot& s) {
    if (s.option("frmIDEngineering", "optDisconnectNo")) return;
    const auto hp = s.hpText();
    if (!hp) {
        s.set(DisconnectItem, ConsultFactory);
        return;
    }
    const bool mounted = s.option("frmIDEngineering", "optDisconnectMount") && *s.hp < LooseDisconnectHP;
    s.set(DisconnectItem, LookupPrice(s.p, "IDDisconnect", "VoltageHP = " + CriteriaText(s.voltage + "HP" + *hp),
                                      mounted ? "FusedPriceMounted" : "FusedPriceSL"));
}

} // namespace

bool IDSlot::option(const char* form, const char* name) const {
    return p.form(form).option(name).value();
}

bool IDSlot::checked(const char* form, const char* name) const {
    return p.form(form).check(name).value() == 1;
}

std::string IDSlot::modelCriteria() const {
    return "Model = " + CriteriaText(model);
}

std::optional<std::string> IDSlot::hpText() const {
    if (!hp) return std::nullopt;
    return NumberText(*hp);
}

void PriceIDUnitAndMotor(IDSlot& s) {
    s.set(HeatExchangerItem, LookupPrice(s.p, "IDBaseUnit", s.modelCriteria(), "HeatExchanger"));
    s.set(BlowerItem, LookupPrice(s.p, "IDBaseUnit", s.modelCriteria(), "Blower"));
    const Voltage* voltage = ChosenVoltage(s.p.form("frmIDEngineering"));
    s.voltage = voltage ? voltage->code : "";
    PriceMotor(s, voltage ? &SupplyOf(*voltage) : nullptr);
    PriceDisconnect(s);
}

} // namespace id

void PriceIDUnits(Program& p) {
    using namespace id;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot)
        for (int i = FirstPricedItem; i <= LastPricedItem; ++i)
            p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] = 0;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        ModelSlot& data = p.ModelData[static_cast<std::size_t>(slot)];
        if (!IsGood(data[StatusItem])) continue;
        IDSlot s{p, data, data[ModelItem].toText(), NumberValue(data[MotorHPItem]), "", ""};
        PriceIDUnitAndMotor(s);
        PriceIDControlOptions(s);
        PriceBurnerAndGasTrain(p, IDBurnerScreen, data, s.voltage == "5753");
        PriceIDHousingOptions(s);
        PriceIDAirflowOptions(s);
        WeighIDUnit(s);
    }
}

} // namespace tolvern
