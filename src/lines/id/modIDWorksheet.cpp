/*
 * Supplies the indirect-fired parts of the worksheet to the shared worksheet printer: the key
 * performance box, the item list and the sequence-of-operation text. PrintIDWorksheet passes these
 * three functions on with the slot. They read the unit's figures from the slot's stored items and
 * the choices from the screens, so the selection and the totals must already have been run.
 */
#include "modIDWorksheet.h"

#include "IDItems.h"
#include "IDWindows.h"
#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/Worksheet.h"
#include "documents/WorksheetPage1.h"
#include "modIDDocumentValues.h"
#include "modIDWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::id {

// Since no break is checked here, callers print the lines that belong together and then call
// CheckItemListBreak themselves.
void PrintLine(Document& d, const std::string& description, const std::string& weight, const std::string& price,
               float width) {
    DrawItemEntry(d, {{description}, weight, price, width, RunOn}, false);
}

namespace {

// What follows the series word and its hyphen: "35" of "Oskel-35".
std::string Size(const std::string& model) {
    // Cuts at the first hyphen; a designation without one is returned whole.
    const auto hyphen = model.find('-');
    return hyphen == std::string::npos ? model : model.substr(hyphen + 1);
}

std::string Operation(const LineSlot& s) {
    // The missing mixing box is tested first, so such a unit prints "MUA" even when a photohelic
    // gauge is chosen. The gauge only decides between "AM" and "FR" for the rest.
    if (s.option(Airflow, "optMixBoxNo")) return "MUA";
    const bool gauge = s.option(Controls, "optYesPhotoMtd") || s.option(Controls, "optYesPhotoSL");
    return gauge ? "AM" : "FR";
}

void DrawIDKeyPerformance(Document& d, const LineSlot& s) {
    Program& p = s.p;
    const Form& e = p.form(Engineering);
    std::vector<KeyParameter> parameters = AirflowParameters(s, Engineering);
    parameters.insert(parameters.end(),
                      {
                          {180, 390, 70, 70, "Temp Rise", e.textBox("txtTempRise").text()},
                          {430, 390, 60, 74, "Operation", Operation(s)},
                          {130, 416, 40, 40, "Model", "Oskel"},
                          {185, 416, 40, 45, "Size", Size(s.model())},
                          {230, 416, 70, 70, "Orientation", GetIDArrangement(p).toText()},
                          {320, 416, 60, 80, "Location", s.option(Engineering, "optLocateIn") ? "Indoor" : "Outdoor"},
                          {400, 416, 40, 60, "BTUH", e.label("lblBTUH").caption()},
                          {130, 442, 40, 40, "HP", s.item(MotorHPItem).toText()},
                          {170, 442, 70, 70, "Motor Type",
                           e.firstSetText({{"optMtrODPHigh", "ODP-HIGH"},
                                           {"optMtrTEFCHigh", "TEFC-HIGH"},
                                           {"optMtrODPStd", "ODP-STD"},
                                           {"optMtrTEFCStd", "TEFC-STD"}})},
                          {250, 442, 40, 100, "Speed", "Single Speed"},
                          {360, 442, 40, 60, "BHP", Format(s.item(BHPItem), "###.##")},
                          {430, 442, 70, 74, "Voltage", GetIDVoltageText(p).toText()},
                      });
    // Added to the same list so that one call draws the whole box.
    const std::vector<KeyParameter> heatSource = HeatSourceParameters(s, Engineering);
    parameters.insert(parameters.end(), heatSource.begin(), heatSource.end());
    DrawKeyPerformance(d, parameters);
    // A row of values alone below the box's four rows.
    const std::string finish = p.form(Housing).firstSetText(
        {{"optPaintWhite", "Finish Color: White"}, {"optPaintBlue", "Finish Color: Blue"}});
    // The finish is empty when neither paint is chosen, and the weight beside it keeps its place
    // because both positions are fixed.
    DrawTextLine(d, finish, 15, 494, 285, 15);
    // The weight is the total that TotalIDPrices stored, which is 0 for a slot that is not good.
    // Its width is written as the right edge, 504, less the left edge, 300.
    DrawTextLine(d, "Operating Weight: " + s.item(TotalWeightItem).toText() + " lbs", 300, 494, 504 - 300, 15);
}

// "Notes: " and the order's notes, with the sequence of operation the user wrote when it is not standard.
std::string SequenceOfOperation(const LineSlot& s) {
    // The text opens with a line break so that it starts on a line of its own after the notes.
    if (!s.option(Controls, "optSOOOther")) return "";
    return "\r\nSequence of Operation: " + s.text(Controls, "txtSOOText");
}

// Both halves print at the same running cursor, so the order of the calls is the order on the
// page.
void PrintIDItems(Document& d, const LineSlot& s) {
    PrintIDUnitItems(d, s);
    PrintIDHousingAndControlItems(d, s);
}

const WorksheetLine IDWorksheet{DrawIDKeyPerformance, PrintIDItems, SequenceOfOperation};

} // namespace

void PrintIDWorksheet(Program& p, int slot) {
    PrintWorksheet(p, slot, IDWorksheet);
}

} // namespace tolvern::id
