/*
 * Supplies what the shared worksheet printer needs to print a Vesk candidate: one function for the
 * key performance block and one for the item list, handed over together in a constant record. Both
 * read the candidate through the same LineSlot and draw on the same Document, so the order of the
 * calls is the order on the page. The values come partly from the slot's priced items and partly
 * from the current state of the screens, so slot and screens must describe the same unit when
 * printing starts.
 */
#include "modVeskWorksheet.h"

#include "VeskWindows.h"
#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/Submittal.h"
#include "documents/Worksheet.h"
#include "documents/WorksheetPage1.h"
#include "modVeskDocumentValues.h"
#include "modVeskPricingItems.h"
#include "modVeskWorksheetParts.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern::vesk {

// Takes the lines by value so that they can be moved into the entry; callers hand over
// temporaries. The controls section prints its hand-built lines through this function too, which
// keeps its entries laid out like the others.
void PrintRow(Document& d, std::vector<std::string> lines, const std::string& weight, const std::string& price,
              bool priceOnLast) {
    DrawItemEntry(d, {std::move(lines), weight, price, 140, RunOn, priceOnLast});
}

namespace {

// The value of the parameter labelled `label`, which the shared airflow row gives.
std::string& ValueOf(std::vector<KeyParameter>& parameters, const std::string& label) {
    // The label must be in the list, spelled exactly, because the search result is dereferenced at
    // once. The reference points into the vector and stays good only until the vector grows, so
    // use it before anything is inserted.
    return std::find_if(parameters.begin(), parameters.end(), [&](const KeyParameter& k) { return k.label == label; })
        ->value;
}

// "2 inch", "3V4 inch": the gas-train size of the model's variant.
std::string GasTrainSize(const LineSlot& s) {
    // Only the variant "NP1" reads the first item; every other variant text reads the NP2 item.
    const int item = VeskBurnerVariant(s.model()) == "NP1" ? GasTrainSizeNP1Item : GasTrainSizeNP2Item;
    return Trim(s.item(item).toText()) + " inch";
}

void DrawVeskKeyPerformance(Document& d, const LineSlot& s) {
    Program& p = s.p;
    const Form& c = p.form(Configuration);
    const Form& e = p.form(Engineering);
    const bool fanOnly = s.option(Configuration, "optFanOnly");
    const bool burnerOnly = s.option(Configuration, "optBurnerOnly");
    // The argument is worked out before the lambda chooses, so the burner values, GasTrainSize
    // included, are also computed for a fan-only unit and then dropped.
    auto unlessFanOnly = [&](const std::string& value) { return fanOnly ? std::string("N/A") : value; };
    auto unlessBurnerOnly = [&](const std::string& value) { return burnerOnly ? std::string("N/A") : value; };

    // The shared airflow cells come first, two of them are overwritten in place, and the Vesk
    // cells are appended last.
    std::vector<KeyParameter> parameters = AirflowParameters(s, Engineering);
    // The selection's pressures stand as the Vesk selection worked them: the ESP with the accessories and
    // the supplemental items in it.
    ValueOf(parameters, "ESP") = FormattedItem(s.item(EspOrBaseHPItem), "#.##");
    ValueOf(parameters, "ISP") = FormattedItem(s.item(ISPItem), "#.##");
    const std::string motorType = e.firstSetText({{"optMtrODPStd", "ODP-STD"},
                                                  {"optMtrODPHigh", "ODP-HIGH"},
                                                  {"optMtrTEFCStd", "TEFC-STD"},
                                                  {"optMtrTEFCHigh", "TEFC-HIGH"}});
    const std::string tempRise = e.textBox("txtTempRise").text();
    // Anything but optHor counts as upright: optHor with optDischEnd gives "Hor/End", and an
    // upright unit with optDischBottom gives "Upr/Bot".
    const std::string orientation =
        std::string(s.option(Configuration, "optHor") ? "Hor" : "Upr") + c.firstSetText({{"optDischBottom", "/Bot"},
                                                                                         {"optDischEnd", "/End"},
                                                                                         {"optDischLeft", "/Left"},
                                                                                         {"optDischRight", "/Right"},
                                                                                         {"optDischUp", "/Up"}});
    // Rows lie 26 apart: 390, 416, 442, 468. Within a row the first and fourth numbers lead to the
    // next cell: 130 + 40 = 170, 170 + 80 = 250, up to 400 + 104 = 504, the right edge. When one
    // cell is widened, move its neighbours too.
    parameters.insert(parameters.end(),
                      {
                          {185, 390, 70, 70, "Temp Rise", tempRise.empty() ? "N/A" : tempRise},
                          {430, 390, 60, 74, "Operation",
                           e.firstSetText({{"optMUA", "100% OA (MUA)"},
                                           {"optFR", "Fixed 80%/20% (FR)"},
                                           {"optAM", "Var OA 100% to 20% (AM)"},
                                           {"optVAV", "Var Disch Air Vol (VAV)"}})},
                          {130, 416, 40, 40, "Model", p.UnitType},
                          {170, 416, 40, 80, "Size", VeskBaseModel(s.model())},
                          {250, 416, 70, 70, "Orientation", orientation},
                          {320, 416, 60, 80, "Location", s.option(Engineering, "optLocateIn") ? "Indoor" : "Outdoor"},
                          {400, 416, 40, 104, "BTUH", unlessFanOnly(e.label("lblBTUH").caption())},
                          {130, 442, 40, 40, "HP", unlessBurnerOnly(Trim(s.item(MotorHPItem).toText()))},
                          {170, 442, 70, 80, "Motor Type", motorType.empty() ? "N/A" : motorType},
                          // The speed keeps clear of the burner type beside it.
                          {250, 442, 40, 65, "Speed", unlessBurnerOnly("Single Speed")},
                          {320, 442, 100, 110, "Burner Type", unlessFanOnly(VeskBurnerVariant(s.model()))},
                          {430, 442, 70, 74, "Voltage", GetVeskVoltageText(p).toText()},
                          {130, 468, 60, 70, "Gas Type",
                           unlessFanOnly(e.firstSetText({{"optFuelNat", "Natural"}, {"optFuelLP", "Propane"}}))},
                          {200, 468, 80, 100, "Gas Pressure",
                           unlessFanOnly(e.textBox("txtInletGas").text() +
                                         (s.option(Engineering, "optInletPSI") ? " PSI" : " W.C."))},
                          {300, 468, 80, 100, "Insurance",
                           unlessFanOnly(e.firstSetText({{"optGasTrainFM", "FM Compliant"},
                                                         {"optGasTrainIRI", "IRI Compliant"},
                                                         {"optGasTrainStd", "ANSI Compliant"}}))},
                          {400, 468, 100, 104, "Gas Train Size", unlessFanOnly(GasTrainSize(s))},
                      });
    DrawKeyPerformance(d, parameters);
    // Stands one row step below the last cells, 468 + 26 = 494, and ends at the same right edge,
    // 504. The weight is the sum TotalVeskPrices left in the slot, so the totals must be worked
    // before printing.
    DrawTextLine(d, "Operating Weight: " + s.item(TotalWeightItem).toText() + " lbs", 330, 494, 504 - 330, 15);
}

void PrintVeskItems(Document& d, const LineSlot& s) {
    PrintVeskUnitItems(d, s);
    PrintVeskAirflowItems(d, s);
    PrintVeskHousingItems(d, s);
    PrintVeskAccessoryItems(d, s);
    // The blank line and the heading belong to this function; PrintVeskControlItems draws neither,
    // so they appear even when no control is chosen.
    PrintEmptyItemLine(d);
    PrintItemListHeading(d, "Controls:");
    PrintVeskControlItems(d, s);
}

const WorksheetLine VeskWorksheet{DrawVeskKeyPerformance, PrintVeskItems};

} // namespace

void PrintVeskWorksheet(Program& p, int slot) {
    PrintWorksheet(p, slot, VeskWorksheet);
}

} // namespace tolvern::vesk
