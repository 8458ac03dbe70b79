// One Vesk candidate while a pricing run prices it, the price rules its steps share, and those steps in the
// order a run takes them. Each step reads the Vesk screens afresh and writes its items of the slot.
#pragma once

#include "VeskWindows.h"
#include "modVeskSelection.h"
#include "program/LineSlot.h"
#include "program/Program.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tolvern::vesk {

struct VeskSlot : LineSlot {
    double airflow; // the entered CFM, commas removed

    // The designation without its gas-train suffix: "Vesk-24" of "Vesk-24-NP1"; the housing, airflow and
    // weight rows are keyed by it.
    std::string baseModel() const;
    // "Model = 'Vesk-24'"; of another designation, such as the evaporative module's size.
    std::string modelCriteria() const { return criteriaOf(baseModel()); }
    static std::string criteriaOf(const std::string& model);
    bool np1() const;
    bool horizontal() const { return option(Configuration, "optHor"); }
    bool fanOnly() const { return option(Configuration, "optFanOnly"); }
    bool burnerOnly() const { return option(Configuration, "optBurnerOnly"); }
    // The cabinet configuration set on the engineering screen, "MUA", "FR", "AM", "VAV"; "" when none is.
    std::string configuration() const;

    // The fields of one row added as the book holds them; the consult-factory marker when a field is
    // missing or not a number, so that no part of a sum is ever taken for free.
    double book(const char* table, const std::string& criteria, const std::vector<const char*>& fields) const;
    // That sum by the price rule: divided by CanMult, rounded half to even.
    double price(const char* table, const std::string& criteria, const std::vector<const char*>& fields) const;
    // n pieces of a book price: multiplied first, then divided and rounded once.
    double times(double n, double bookPrice) const;
};

// Prices that are parts of one item, each rounded by itself: consult factory as soon as one part is.
double SumOfParts(std::initializer_list<double> parts);

// Whether the airflow screen's filter-section choice is an OA filter section, or a mix box; set from the
// screen before any slot is priced, so that every candidate reads the same sections.
void SettleVeskSections(Program& p);

// The steps of one slot.
void PriceVeskBaseUnit(const VeskSlot& s);       // CFM step, horsepower, base unit, external fan motor
void PriceVeskMotorAndBurner(const VeskSlot& s); // motor, kit, burner, wiring, code option, gas train
void PriceVeskAirflowOptions(const VeskSlot& s); // sections, filters, hood, sleeves, head, inlet damper
void PriceVeskHousingSlot(const VeskSlot& s);    // the housing options of one slot
void PriceVeskLegs(const VeskSlot& s, const std::string& criteria);
void PriceVeskCabinetOptions(const VeskSlot& s); // insulation, exhaust, ladder, coil cabinet, isolation
void PriceVeskEvaporativeSection(const VeskSlot& s);
// The evaporative module's size of the slot's section, from its key row; "" when no section is chosen
// or the book has no row for it.
std::string VeskECMSize(const VeskSlot& s);

} // namespace tolvern::vesk
