// The pricing run and its first steps: the chart step of the airflow, the blower motor horsepower, the
// base unit price, then the unit's drive, motor add, opposite-hand controls and finish.
#include "modDFPricing.h"

#include "DFItems.h"
#include "DFModels.h"
#include "DFWindows.h"
#include "lines/shared/PricingRun.h"
#include "modDFSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/Voltages.h"

#include <algorithm>
#include <vector>

namespace tolvern::df {

namespace {

constexpr ItemRange PricedItems{8, ModelItems - 1};

struct Named {
    const char* control;
    const char* text;
};
const Named Configurations[] = {{"optMUA", "MUA"}, {"optFR", "FR"},         {"optAM", "AM"},
                                {"optVAV", "VAV"}, {"optSprayBooth", "SC"}, {"optSprayBooth2Pos", "SC2"}};

// The motor add of the smaller models: the first row whose voltage and motor type hold names the column.
struct MotorColumn {
    std::vector<std::string> voltages;
    const char* motorType; // nullptr: any
    const char* column;    // nullptr: the book has no column for the motor the unit carries
};
const MotorColumn MotorColumns[] = {
    {{"460/3/60", "230/3/60", "208/3/60"}, "optMtrTEFCHigh", "3TEFC-Hi"},
    {{"575/3/60"}, "optMtrODPHigh", "5753ODP-HI"},
    {{"575/3/60"}, "optMtrTEFCHigh", "5753TEFC-Hi"},
    {{"230/1/60"}, "optMtrODPStd", "1ODP-Std"},
    {{"208/1/60"}, nullptr, "1ODP-Std"},
    {{"230/1/60"}, "optMtrTEFCStd", nullptr},
};

bool VoltageSet(const DFSlot& s, const char* control) {
    return s.option(Engineering, control);
}

void PriceBlowerMotor(DFSlot& s) {
    const ChartBracket* bracket = FindBracket(DFChartBrackets(), s.item(EspOrBaseHPItem).toDouble());
    if (!bracket) return;
    const auto hp =
        LookupNumber(s.p, "DFSelection", "Model = " + CriteriaText(s.model()) + " AND CFM = " + NumberText(s.step),
                     bracket->hpColumn);
    // A chart without the row gives no horsepower: the prices that hang on it show as consult factory.
    s.set(MotorHPItem, hp ? Variant(*hp) : Variant());
}

void PriceBase(DFSlot& s) {
    const bool horizontal = s.option(Configuration, "optUnitHHL") || s.option(Configuration, "OptUnitHBL") ||
                            s.option(Configuration, "OptUnitHTL");
    const char* column = horizontal ? "HPrice" : "VPrice";
    const std::string key = CriteriaText(s.model() + "-" + s.configuration());
    if (s.large()) {
        s.set(BasePriceItem,
              LookupPrice(s.p, "DFBaseUnit", "Model = " + key + " AND CFM = " + NumberText(s.step), column));
        return;
    }
    const auto hp = s.motorHP();
    if (!hp) {
        s.set(BasePriceItem, ConsultFactory);
        return;
    }
    std::string volt = "NA";
    if (s.configuration() == "VAV" && (VoltageSet(s, "optVol2083") || VoltageSet(s, "optVol2303"))) volt = "208/230";
    if (s.configuration() == "VAV" && VoltageSet(s, "optVol4603")) volt = "460";
    s.set(BasePriceItem, LookupPrice(s.p, "DFBaseUnit",
                                     "Model = " + key + " AND HP = " + NumberText(*hp) +
                                         " AND CFM = " + NumberText(s.step) + " AND VOLT = " + CriteriaText(volt),
                                     column));
}

void PriceVAVDrive(DFSlot& s) {
    s.set(VAVDriveItem, 0);
    if (!s.large() || !s.option(Engineering, "optVAV")) return;
    // The unit includes its drive whatever its supply and motor: a drive the book does not list (a 575 volt
    // supply, a motor without a drive size) is consult factory, never free.
    const char* supply = VoltageSet(s, "optVol4603")                                  ? "460"
                         : VoltageSet(s, "optVol2083") || VoltageSet(s, "optVol2303") ? "208/230"
                                                                                      : nullptr;
    const auto hp = s.motorHP();
    s.set(VAVDriveItem, supply && hp ? s.optionPrice("VFD" + NumberText(*hp) + "-" + supply) : ConsultFactory);
}

void PriceMotorAdd(DFSlot& s) {
    const char* table = s.large() ? "DFMotors700" : "DFMotors40to410";
    const char* column = nullptr;
    if (s.large()) {
        column = s.option(Engineering, "optMtrODPHigh")    ? "3ODP-Hi"
                 : s.option(Engineering, "optMtrTEFCHigh") ? "3TEFC-Hi"
                                                           : nullptr;
    } else {
        for (const MotorColumn& row : MotorColumns) {
            const bool voltage = std::find(row.voltages.begin(), row.voltages.end(), s.voltage) != row.voltages.end();
            if (voltage && (!row.motorType || s.option(Engineering, row.motorType))) {
                // A motor unlike the base unit's that the book prices nowhere is never quoted free.
                if (!row.column) return s.set(MotorAddItem, ConsultFactory);
                column = row.column;
                break;
            }
        }
    }
    if (!column) return;
    const auto hp = s.motorHP();
    if (!hp) {
        s.set(MotorAddItem, ConsultFactory);
        return;
    }
    const std::string criteria = s.large() ? "HP = " + NumberText(*hp) + " AND VOLT = " + CriteriaText(s.voltage)
                                           : "HP = " + NumberText(*hp) + " AND CFM = " + NumberText(s.step) +
                                                 " AND MODEL = " + CriteriaText(s.model());
    s.set(MotorAddItem, LookupPrice(s.p, table, criteria, column));
}

} // namespace

std::optional<double> DFSlot::motorHP() const {
    const Variant& hp = item(MotorHPItem);
    if (hp.isNumber()) return hp.toDouble();
    if (hp.isText()) return ReadWholeNumber(hp.toText());
    return std::nullopt;
}

std::string DFSlot::configuration() const {
    for (const Named& c : Configurations)
        if (option(Engineering, c.control)) return c.text;
    return "";
}

double DFSlot::optionPrice(std::string_view code) const {
    return LookupPrice(p, "DFOptions", "Model = " + CriteriaText(model()) + " AND OPTION = " + CriteriaText(code),
                       "PRICE");
}

void PriceDFBaseUnit(DFSlot& s) {
    const DFModel* model = FindDFModel(s.model());
    s.step = model ? ChartStep(model->steps, s.airflow) : 0;
    PriceBlowerMotor(s);
    PriceBase(s);
}

void PriceDFMotorAndFinish(DFSlot& s) {
    PriceVAVDrive(s);
    const Voltage* voltage = ChosenVoltage(s.p.form(Engineering));
    s.voltage = voltage ? voltage->text : "";
    PriceMotorAdd(s);
    if (s.checked(Configuration, "chkOppHand")) s.set(OppositeHandItem, s.optionPrice("OHC"));
    s.set(FinishItem, s.optionPrice(s.option(Engineering, "optWhitePaint") ? "PAINTWHITE" : "NOPAINT"));
}

void PriceDFUnits(Program& p) {
    const double airflow = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    PriceLineSlots(p, DFLastSlot, PricedItems, [&](int slot) {
        DFSlot s{{p, slot}, airflow, 0, ""};
        PriceDFBaseUnit(s);
        PriceDFMotorAndFinish(s);
        PriceDFGasManifold(s);
        PriceDFAirflowOptions(s);
        PriceDFControlOptions(s);
        WeighDFUnit(s);
    });
}

} // namespace tolvern::df
