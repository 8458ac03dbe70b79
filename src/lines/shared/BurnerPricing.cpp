// The band tables of the burners and manifolds and the look-ups they key. A band holds the values above
// the previous band's bound up to its own; the first band also takes everything below, the last
// everything above, so every firing rate finds a band.
#include "lines/shared/BurnerPricing.h"

#include "lines/shared/GasTrainItems.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <vector>

namespace tolvern {

namespace {

struct Band {
    double upTo; // the last band's bound is not used
    const char* text;
};
using Bands = std::vector<Band>;

// clang-format off
const Bands GasBurners = {{700, "300-700"}, {1075, "701-1075"}, {1260, "1076-1260"}, {2200, "1261-2200"},
    {2500, "2201-2500"}, {3080, "2501-3080"}, {4200, "3081-4200"}, {4718, "4201-4718"}, {5250, "4719-5250"},
    {0, "5251-5600"}};
const Bands OilBurners = {{625, "300-625"}, {938, "626-938"}, {1250, "939-1250"}, {1875, "1251-1875"},
    {2500, "1876-2500"}, {3125, "2501-3125"}, {0, "3126-5000"}};
const Bands ComboBurners = {{980, "300-980"}, {1260, "981-1260"}, {2200, "1261-2200"}, {2500, "2201-2500"},
    {3080, "2501-3080"}, {4200, "3081-4200"}, {4718, "4201-4718"}, {5250, "4719-5250"}, {0, "5251-5600"}};
const Bands NaturalGasManifolds = {{400, "300-400"}, {938, "401-938"}, {1000, "939-1000"}, {1250, "1001-1250"},
    {1875, "1251-1875"}, {2500, "1876-2500"}, {3125, "2501-3125"}, {5000, "3126-5000"}, {0, "5001-5600"}};
const Bands LPManifolds = {{260, "195-260"}, {609, "261-609"}, {650, "610-650"}, {812, "651-812"},
    {1218, "813-1218"}, {1625, "1219-1625"}, {2031, "1626-2031"}, {3250, "2032-3250"}, {0, "3251-3640"}};
const Bands OilManifolds = {{4.5, "2.5-4.5"}, {6.7, "4.6-6.7"}, {8.9, "6.8-8.9"}, {13.4, "9.0-13.4"},
    {17.9, "13.5-17.9"}, {22, "18.0-22.0"}, {0, "22.1-36.0"}};
const Bands ComboOilManifolds = {{7, "2.2-7.0"}, {9.7, "7.1-9.7"}, {15.7, "9.8-15.7"}, {17.8, "15.8-17.8"},
    {22, "17.9-22.0"}, {30, "22.1-30.0"}, {33.7, "30.1-33.7"}, {37.5, "33.8-37.5"}, {0, "37.6-40.0"}};
// clang-format on

std::string BandText(const Bands& bands, double value) {
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        if (value <= bands[i].upTo) return bands[i].text;
    return bands.back().text;
}

// The burner-type codes: the first set button of the fuel's set names the code.
struct BurnerType {
    const char* button;
    const char* code;
};
const std::vector<BurnerType> GasTypes = {{"optBurnOnOff", "ONOFF"},
                                          {"optBurnHighLow", "HILOWOFF"},
                                          {"optBurnFull31", "MOD31"},
                                          {"optBurnFull81", "MOD81"},
                                          {"optBurnFull101", "MOD101"}};
const std::vector<BurnerType> OilTypes = {
    {"optBurnOnOff", "ONOFF"}, {"optBurnHighLow", "HILOWOFF"}, {"optBurnFullMod", "MOD"}};

class Pricer {
public:
    Pricer(Program& p, const BurnerScreen& screen, ModelSlot& slot, bool at575)
        : p_(p), form_(p.form(screen.form)), screen_(screen), slot_(slot), at575_(at575) {}

    void run() {
        if (set("optGasNat") || set("optGasLP")) {
            price(BurnerItem, "BurnerGas", "CAPACITY", BandText(GasBurners, p_.heating().GasCFH), burnerType(GasTypes));
            gasManifold("ManifoldGas", GasTypes);
        } else if (set("optGasOil")) {
            price(BurnerItem, "BurnerOil", "CAPACITY", BandText(OilBurners, p_.heating().GasCFH), burnerType(OilTypes));
            price(ManifoldItem, "ManifoldOil", "GPH", BandText(OilManifolds, p_.heating().OilGPH),
                  manifoldType(OilTypes) + gasTrain());
        } else if (set("optGasNatOil") || set("optGasLPOil")) {
            price(BurnerItem, "BurnerCombo", "Capacity", BandText(ComboBurners, p_.heating().GasCFH),
                  burnerType(OilTypes));
            gasManifold("ManifoldComboGas", OilTypes);
            price(ComboOilManifoldItem, "ManifoldComboOil", "GPH", BandText(ComboOilManifolds, p_.heating().OilGPH),
                  manifoldType(OilTypes) + gasTrain());
        }
    }

private:
    bool set(const char* button) const { return form_.chosen(button); }

    // The criteria pieces after the band: " AND FMORXL = 'FM'", " AND BTYPE = 'MOD31'".
    std::string gasTrain() const { return " AND FMORXL = " + CriteriaText(set("optGasTrainFM") ? "FM" : "XL"); }
    std::string typeClause(const std::vector<BurnerType>& types, const char* prefix) const {
        for (const BurnerType& t : types)
            if (set(t.button)) return " AND BTYPE = " + CriteriaText(std::string(prefix) + t.code);
        return "";
    }
    // Only the burners are listed apart at 575/3/60; the manifolds serve every supply.
    std::string burnerType(const std::vector<BurnerType>& types) const {
        return typeClause(types, at575_ ? "575-" : "");
    }
    std::string manifoldType(const std::vector<BurnerType>& types) const { return typeClause(types, ""); }

    // The band first ("CAPACITY = '701-1075'"), the other pieces after it.
    void price(int item, const char* table, const char* column, const std::string& band, const std::string& rest) {
        criteria_ = std::string(column) + " = " + CriteriaText(band) + rest;
        slot_[static_cast<std::size_t>(item)] = LookupPrice(p_, table, criteria_, "PRICE");
    }

    // The gas manifold by the natural-gas or LP band, its gas-train size, and the regulator of that size.
    void gasManifold(const char* table, const std::vector<BurnerType>& types) {
        const bool natural = set("optGasNat") || set("optGasNatOil");
        const std::string band =
            natural ? BandText(NaturalGasManifolds, p_.heating().GasCFH) : BandText(LPManifolds, p_.heating().GasCFH);
        price(ManifoldItem, table, natural ? "GASCAPACITY" : "LPCAPACITY", band, gasTrain() + manifoldType(types));
        const auto size = LookupField(p_, table, criteria_, "GTSIZE");
        const bool sized = size && (size->isNumber() || (size->isText() && !size->toText().empty()));
        if (sized) slot_[GasTrainSizeItem] = *size;
        if (!set(screen_.highRegulator)) return;
        // Without a gas-train size there is no regulator row to price: the factory is to be consulted.
        slot_[HighPressureRegulatorItem] =
            sized ? LookupPrice(p_, "PressureRegulators", "GTSIZE = " + CriteriaText(size->toText()), "PRICE") : -9;
    }

    Program& p_;
    Form& form_;
    const BurnerScreen& screen_;
    ModelSlot& slot_;
    bool at575_;
    std::string criteria_; // of the last look-up, for the manifold's gas-train size
};

} // namespace

void PriceBurnerAndGasTrain(Program& p, const BurnerScreen& screen, ModelSlot& slot, bool at575) {
    Pricer(p, screen, slot, at575).run();
}

} // namespace tolvern
