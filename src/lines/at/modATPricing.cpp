// The air-turnover pricing run. The model and heat module key the base unit, housing option and weight
// rows; the blower motors are keyed by horsepower and count, the disconnect by supply and horsepower, the
// control options by code, the filter section by model, sides and filter type.
#include "modATPricing.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "lines/shared/BurnerPricing.h"
#include "lines/shared/PricingRun.h"
#include "platform/Database.h"
#include "program/LineSlot.h"
#include "program/ProductLookup.h"
#include "program/Program.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace tolvern::at {

namespace {

constexpr ItemRange PricedItems{9, 350};
constexpr BurnerScreen ATBurnerScreen{AT, "optinletHighReg"};

// Each yes button on its own.
const std::vector<ControlOption> YesOptions = YesNoPrices(ATYesNoOptions);

struct ATSlot : LineSlot {
    // The rows of the model and heat module: "Model = 'Tarvo-136' AND HeatType = '45-1.0'".
    std::string unitCriteria() const {
        return "Model = " + CriteriaText(model()) + " AND HeatType = " + CriteriaText(item(HeatTypeItem).toText());
    }
};

// Units of the 100 sizes ("Tarvo-136") carry one blower motor, the others two.
int MotorCount(const std::string& model) {
    for (char c : model)
        if (std::isdigit(static_cast<unsigned char>(c))) return c == '1' ? 1 : 2;
    return 2;
}

// A filter section needs the larger motor its base-unit row names; a row without one keeps the motor the
// selection gave.
void PriceBaseUnit(const ATSlot& s) {
    s.set(BasePriceItem, LookupPrice(s.p, "ATBaseUnit", s.unitCriteria(), "PRICE"));
    if (NoFilterSection(s.p.form(AT))) return;
    if (const auto larger = LookupNumber(s.p, "ATBaseUnit", s.unitCriteria(), "LargerHP")) s.set(MotorHPItem, *larger);
}

// The extensions are priced together: the book's price times their number, divided and rounded once. A
// book price that is a marker (consult factory, no charge) stays one whatever the number.
double ExtensionsPrice(const ATSlot& s, double quantity) {
    const auto book = LookupNumber(s.p, "ATOptions", s.unitCriteria(), FieldExtensions.priceColumn);
    if (!book) return ConsultFactory;
    if (*book == ConsultFactory || *book == 0) return *book;
    return RoundHalfEven(*book * quantity / s.p.CanMult);
}

// The choice of the run priced by a column of ATOptions; a standard choice prices nothing.
void PriceHousingRun(const ATSlot& s, HousingRun run) {
    const HousingChoice* chosen = ChosenHousing(s.p.form(AT), run);
    if (chosen && chosen->priceColumn)
        s.set(chosen->item, LookupPrice(s.p, "ATOptions", s.unitCriteria(), chosen->priceColumn));
}

void PriceHousingOptions(const ATSlot& s) {
    PriceHousingRun(s, VibrationIsolation);
    // The check lets through only a whole number of extensions.
    const double quantity = Val(s.text(AT, FieldExtensions.box));
    if (quantity != 0) s.set(FieldExtensions.item, ExtensionsPrice(s, quantity));
    PriceHousingRun(s, HeatExchanger);
}

void PriceFilterSection(const ATSlot& s) {
    if (NoFilterSection(s.p.form(AT))) return;
    // A section whose sides are not chosen takes filters on four sides, of polyester.
    const HousingChoice* filter = ChosenHousing(s.p.form(AT), FilterSection);
    const std::string sides = filter ? std::to_string(filter->sides) : "4";
    const char* type = filter ? filter->filterType : "POLY";
    s.set(FilterSectionItem, LookupPrice(s.p, "ATFilters",
                                         "MODEL = " + CriteriaText(s.model()) + " AND QTYSIDES = " +
                                             CriteriaText(sides) + " AND FILTERTYPE = " + CriteriaText(type),
                                         "PRICE"));
}

} // namespace

const MotorBook ATMotorBook{.screen = AT,
                            .motors = "ATMotors",
                            .hpColumn = "HP",
                            .qtyColumn = "QtyMotors",
                            .disconnects = "ATDisconnect",
                            .drivesButton = nullptr,
                            .largestStdDrivesHP = 0,
                            .looseDisconnectHP = 0};

const ControlBook ATControlBook{.table = "ATControls",
                                .controls = AT,
                                .engineering = AT,
                                .remotePanels = RemotePanels,
                                .setbacks = NightSetbacks,
                                .yesOptions = YesOptions};

void PriceATUnits(Program& p) {
    PriceLineSlots(p, GridColumns, PricedItems, [&](int slot) {
        const ATSlot s{{p, slot}};
        PriceBaseUnit(s);
        const std::optional<double> hp = NumberValue(s.item(MotorHPItem));
        const std::string voltage = PriceBlowerMotor(s, ATMotorBook, {hp, MotorCount(s.model())});
        PriceControlOptions(s, ATControlBook);
        PriceBurnerAndGasTrain(p, ATBurnerScreen, p.ModelData[static_cast<std::size_t>(slot)], voltage == "5753");
        PriceHousingOptions(s);
        PriceFilterSection(s);
        s.set(BaseWeightItem, LookupWeight(p, "ATWeights", s.unitCriteria(), "BaseWeight"));
    });
}

} // namespace tolvern::at
