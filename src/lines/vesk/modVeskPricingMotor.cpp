// The motor, burner and gas-train steps of the pricing run: the fan motor by voltage and enclosure, the
// motor kit and the NFPA79 wiring from the motor's row, the burner at its capacity step, the burner code
// option and the insurance gas train by the slot's gas-train size.
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "platform/Database.h"
#include "shell/Voltages.h"

#include <string>
#include <string_view>

namespace tolvern::vesk {

namespace {

// The motor columns of the three-phase supplies the book lists, by enclosure; premium efficiency only.
struct MotorColumns {
    const char* voltage;
    const char* odp;
    const char* tefc;
};
const MotorColumns Motors[] = {
    {"2083", "2083ODP-HI", "2083TEFC-HI"},
    {"2303", "2303ODP-HI", "2303TEFC-HI"},
    {"4603", "4603ODP-HI", "4603TEFC-HI"},
};

// A motor kit's columns on the 460 and 230 volt three-phase supplies; the book has no kit for another.
struct Kit {
    const char* button;
    const char* at460;
    const char* at230;
};
const Kit Kits[] = {
    {"optCapacitor", "CAP460", "CAP230"},
    {"optSoftStart", "SOFT460", "SOFT230"},
    {"optVFD", "VFD460", "VFD230"},
};

struct WiringColumn {
    const char* voltage;
    const char* column;
};
const WiringColumn Wiring[] = {
    {"4603", "WIRING460"}, {"2303", "WIRING230"}, {"2083", "WIRING208"}, {"2301", "WIRING230"}};

struct CodeOption {
    const char* button;
    const char* column; // nullptr: the CM 248 code, whose column goes by the gas-train size
};
const CodeOption CodeOptions[] = {
    {"optCM248", nullptr}, {"optMN1", "MNCODEPRICE1"}, {"optMN2", "MNCODEPRICE2"}, {"optCanadian", "CANADAPRICE"}};

// The CM 248 code's second price level, from this burner step up; nullptr for a size that takes the first.
struct CM248Size {
    const char* size;
    double secondLevelFrom; // 0: always the first level
};
const CM248Size CM248Sizes[] = {{"1", 1000}, {"1.25", 1000}, {"1.5", 0}, {"2", 0}, {"2.5", 5000}, {"3", 0}, {"3V4", 0}};

struct Named {
    const char* control;
    const char* column;
};
const Named GasTrains[] = {{"optGasTrainStd", "ANSI"}, {"optGasTrainFM", "FM"}, {"optGasTrainIRI", "IRI"}};

// The motor's key in the motor table, "7.5" or ".75", as every number key is written.
std::string HorsepowerKey(const VeskSlot& s) {
    const Variant& hp = s.item(MotorHPItem);
    return hp.isNumber() ? NumberText(hp.toDouble()) : Trim(hp.toText());
}

// The slot's gas-train size: the -NP1 variant's, else the -NP2 variant's.
std::string GasTrainSize(const VeskSlot& s) {
    return Trim(s.item(s.np1() ? GasTrainSizeNP1Item : GasTrainSizeNP2Item).toText());
}

const char* MotorColumn(const VeskSlot& s, std::string_view voltage) {
    const bool odp = s.option(Engineering, "optMtrODPHigh");
    if (!odp && !s.option(Engineering, "optMtrTEFCHigh")) return nullptr;
    for (const MotorColumns& m : Motors)
        if (voltage == m.voltage) return odp ? m.odp : m.tefc;
    return nullptr;
}

void PriceMotorAndKit(const VeskSlot& s, const std::string& motorRow, std::string_view voltage) {
    // A unit with a fan section carries its motor: one the book has no column for is consult factory.
    const char* column = MotorColumn(s, voltage);
    s.set(FanMotorItem, column ? s.price("SVeskMotors", motorRow, {column}) : ConsultFactory);
    for (const Kit& k : Kits) {
        if (!s.option(Engineering, k.button)) continue;
        const char* kit = voltage == "4603" ? k.at460 : voltage == "2303" ? k.at230 : nullptr;
        s.set(MotorKitItem, kit ? s.price("SVeskMotors", motorRow, {kit}) : ConsultFactory);
        return;
    }
}

void PriceWiring(const VeskSlot& s, const std::string& motorRow, std::string_view voltage) {
    if (!s.checked(Housing, "chkWiring")) return;
    for (const WiringColumn& w : Wiring)
        if (voltage == w.voltage) return s.set(WiringItem, s.price("SVeskMotors", motorRow, {w.column}));
    s.set(WiringItem, ConsultFactory);
}

// The CM 248 code by size; nothing for a size the book gives no level for (the largest, or none).
const char* CM248Column(const std::string& size, double gasCFH) {
    for (const CM248Size& c : CM248Sizes)
        if (size == c.size)
            return c.secondLevelFrom != 0 && gasCFH >= c.secondLevelFrom ? "CM248PRICE2" : "CM248PRICE1";
    return nullptr;
}

void PriceCodeOption(const VeskSlot& s, const std::string& sizeRow, const std::string& size) {
    for (const CodeOption& c : CodeOptions) {
        if (!s.option(Engineering, c.button)) continue;
        const char* column = c.column ? c.column : CM248Column(size, s.p.heating().GasCFH);
        s.set(CodeOptionItem, column ? s.price("SVeskGasManPrice", sizeRow, {column}) : ConsultFactory);
        return;
    }
}

void PriceGasTrain(const VeskSlot& s, const std::string& sizeRow) {
    for (const Named& g : GasTrains)
        if (s.option(Engineering, g.control))
            return s.set(GasTrainItem, s.price("SVeskGasManPrice", sizeRow, {g.column}));
}

} // namespace

void PriceVeskMotorAndBurner(const VeskSlot& s) {
    const Voltage* v = ChosenVoltage(s.p.form(Engineering));
    const std::string_view voltage = v ? v->code : "";
    const std::string motorRow = "HP = " + CriteriaText(HorsepowerKey(s));
    // A burner section alone has no fan motor to price; its wiring still goes by the motor's row.
    if (!s.burnerOnly()) PriceMotorAndKit(s, motorRow, voltage);
    PriceWiring(s, motorRow, voltage);
    // A fan section alone has no burner, code option or gas train.
    if (s.fanOnly()) {
        s.set(GasTrainItem, 0);
        return;
    }
    s.set(BurnerItem, s.price("SVeskBurner", "CFH = " + CriteriaText(NumberText(s.p.heating().GasCFH)),
                              {s.np1() ? "Price1" : "Price2"}));
    const std::string size = GasTrainSize(s);
    const std::string sizeRow = "GTSIZE = " + CriteriaText(size);
    PriceCodeOption(s, sizeRow, size);
    PriceGasTrain(s, sizeRow);
}

} // namespace tolvern::vesk
