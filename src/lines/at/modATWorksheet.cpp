#include "modATWorksheet.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "documents/DocumentText.h"
#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/Submittal.h"
#include "documents/Worksheet.h"
#include "documents/WorksheetPage1.h"
#include "modATDocumentValues.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"

#include <string>
#include <vector>

namespace tolvern::at {

namespace {

// The longer descriptions run on to the price column, so that they keep to their one line.
constexpr bool RunOn = true;

// clang-format off
const std::vector<ItemRow> RegulatorRows = {
    {AT, {{"optInletHighReg", "High Gas Press Reg"}}, 0, {HighPressureRegulatorItem}, Break::IfWritten},
    {AT, {{"optInletHighRegOther", "High Gas Press Reg by Others"}}, 0, {}, Break::IfWritten},
};

const std::vector<ItemRow> HousingRows = {
    {AT, {{"optDisconnectMount", "Disconnect Mounted"}, {"optDisconnectSL", "Disconnect Shipped Loose"}},
     0, {DisconnectItem}, Break::IfWritten},
    HousingWorksheetRow(FilterSection),
    HousingWorksheetRow(HeatExchanger),
    HousingWorksheetRow(VibrationIsolation),
};

const std::vector<ItemRow> SetbackRows = {
    {AT, {{"optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"}, {"optSetbackSkip", "Night Setback Mechanical w/7-Day Clock"},
          {"optSetback7day", "Night Setback w/7-Day Timeclock"}},
     0, {NightSetbackItem}, Break::IfWritten},
};

// clang-format on

const std::vector<ItemRow> ControlRows =
    YesNoWorksheetRows(ATYesNoOptions, AT, {InterlockOptions, MiscOptions, DetectorOptions});

// What follows the series word and its hyphen: "136" of "Tarvo-136".
std::string Size(const std::string& model) {
    const auto hyphen = model.find('-');
    return hyphen == std::string::npos ? model : model.substr(hyphen + 1);
}

void DrawATKeyPerformance(Document& d, const LineSlot& s) {
    Program& p = s.p;
    const Form& e = p.form(AT);
    std::vector<KeyParameter> parameters = {
        {130, 390, 45, 60, "CFM", ReadDesignValue(e, "txtCFM").shown()},
        {190, 390, 70, 70, "Temp Rise", e.textBox("txtTempRise").text()},
        {360, 390, 40, 40, "ISP", Format(p.SupplementalSP, "##.##")},
        {400, 390, 40, 30, "TSP", Format(s.item(TSPItem), "#.##")},
        {430, 390, 60, 74, "Operation", "100% RA"},
        {130, 416, 40, 55, "Model", "Tarvo"},
        {185, 416, 40, 45, "Size", Size(s.model())},
        {230, 416, 70, 170, "Heat Type", s.item(HeatTypeItem).toText()},
        {400, 416, 40, 60, "BTUH", e.label("lblBTUH").caption()},
        {130, 442, 40, 40, "HP", s.item(MotorHPItem).toText()},
        {170, 442, 70, 80, "Motor Type", EnclosureCode(e)},
        {250, 442, 40, 180, "Speed", "Single Speed"},
        {430, 442, 70, 74, "Voltage", GetATVoltageText(p).toText()},
    };
    const std::vector<KeyParameter> heatSource = HeatSourceParameters(s, AT);
    parameters.insert(parameters.end(), heatSource.begin(), heatSource.end());
    DrawKeyPerformance(d, parameters);
    DrawTextLine(d, "Operating Weight: " + s.item(TotalWeightItem).toText() + " lbs", 300, 494, 504 - 300, 15);
}

// One entry of the list in the line's style, then the break check.
void PrintLine(Document& d, const std::string& description, const std::string& weight, const std::string& price,
               float width = 140) {
    DrawItemEntry(d, {{description}, weight, price, width, RunOn});
}

// The base unit, burner, gas train and motor, then the housing options and the field extensions.
void PrintATUnitItems(Document& d, const LineSlot& s) {
    const Form& e = s.p.form(AT);
    PrintLine(d, "Base Unit", WeightText(s, BaseWeightItem), Money(s.item(BasePriceItem)));
    const std::string burner = BurnerItemText(e);
    PrintLine(d, burner, "", Money(s.item(BurnerItem)), 180);
    // The gas train takes its line even when no insurance is chosen.
    PrintLine(d, ManifoldText(e, s.option(AT, "optGasOil") ? "Oil" : "Gas"), "", Money(s.item(ManifoldItem)));
    if (s.option(AT, "optGasLPOil") || s.option(AT, "optGasNatOil"))
        PrintLine(d, ManifoldText(e, "Oil"), "", Money(s.item(ComboOilManifoldItem)));
    PrintItemRows(d, s, RegulatorRows, RunOn);
    // The Other voltage prices no motor: its line then stands without a price.
    const Variant& motor = s.item(BlowerMotorItem);
    PrintLine(d, s.item(MotorHPItem).toText() + " HP Motor (includes drive loss)", "",
              motor.toDouble() == 0 ? "" : Money(motor));
    PrintItemRows(d, s, HousingRows, RunOn);
    // The extensions are listed as they are priced: by the quantity the box reads as.
    const std::string quantity = s.text(AT, FieldExtensions.box);
    if (Val(quantity) > 0)
        PrintLine(d, WithQuantity(FieldExtensions.worksheet, CountText(quantity)), "",
                  Money(s.item(FieldExtensions.item)), FieldExtensions.worksheetWidth);
}

void PrintATControlItems(Document& d, const LineSlot& s) {
    PrintEmptyItemLine(d);
    PrintItemListHeading(d, "Controls:");
    PrintItemRows(d, s, SetbackRows, RunOn);
    // The four-line panel counts every line it draws, so the column never runs past its box.
    PrintRemotePanel(d, s, AT, RemotePanelItem, RunOn, 4);
    PrintItemRows(d, s, ControlRows, RunOn);
}

void PrintATItems(Document& d, const LineSlot& s) {
    PrintATUnitItems(d, s);
    PrintATControlItems(d, s);
}

const WorksheetLine ATWorksheet{DrawATKeyPerformance, PrintATItems};

} // namespace

void PrintATWorksheet(Program& p, int slot) {
    PrintWorksheet(p, slot, ATWorksheet);
}

} // namespace tolvern::at
