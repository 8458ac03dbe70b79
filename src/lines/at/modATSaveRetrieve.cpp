// The air-turnover selection file: its rows in the order of the file, both layouts, and the steps that
// are not plain values.
#include "modATSaveRetrieve.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "CheckATInputs.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionSteps.h"
#include "modATSelection.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/modCompact.h"

#include <string>
#include <vector>

namespace tolvern::at {

namespace {

using K = RowKind;
using namespace rows;
constexpr const char* Main = "frmMain";

// ---- the steps that are not plain values ----

// The checked column's model and heat module joined ("Tarvo-136-45-1.0"); "-" when no column is checked.
// Read and passed over.
const RowStep ModelAndHeatType{.write =
                                   [](Program& p, SelectionFileWriter& w) {
                                       const ModelSlot& slot = p.ModelData[static_cast<std::size_t>(CheckedSlot(p))];
                                       w.WriteText(slot[ModelItem].toText() + "-" + slot[HeatTypeItem].toText());
                                   },
                               .read = [](Program&, SelectionFileReader& r, StagedSettings&) { ReadRowValue(r); },
                               .fromColumn = true};

const SelectionRow VoltageChoice = VoltageRow(AT);

// One of the six voltages. The screen always holds one, and nothing prices a voltage of the customer's own,
// so any other text (no voltage, or "voltage;price") is refused: the job is never priced at a voltage the
// file does not name.
void ReadVoltage(Program& p, SelectionFileReader& r, StagedSettings& s) {
    const std::string value = ReadRowValue(r);
    for (const RowOption& o : VoltageChoice.options)
        if (value == o.text) return s.push_back([&p, button = o.control] { p.form(AT).option(button).setValue(true); });
    FailChoice(r, value);
}

const RowStep VoltageStep{.write = [](Program& p, SelectionFileWriter& w) { WriteRow(p, w, VoltageChoice); },
                          .read = ReadVoltage,
                          .controls = {{AT, "optVol2083"},
                                       {AT, "optVol2303"},
                                       {AT, "optVol4603"},
                                       {AT, "optVol2081"},
                                       {AT, "optVol2301"},
                                       {AT, "optVol5753"}},
                          .choices = VoltageChoice.options};

// The line an older program gave its 8.5 remote panel: now always "NOT USED", which sets nothing. The older
// panel text still sets the room-sensor panel; any other text is refused.
constexpr const char* NotUsedText = "NOT USED";
constexpr const char* OlderRoomSensorPanel =
    " (8.5) Remote Panel w/Summer /off/Winter Switch , 3 operating lights and Room Thermostat.";
const RowStep NotUsed{.write = [](Program&, SelectionFileWriter& w) { w.WriteText(NotUsedText); },
                      .read =
                          [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                              const std::string text = ReadRowValue(r);
                              if (text == OlderRoomSensorPanel)
                                  return s.push_back([&p] { p.form(AT).option("optRP85RS").setValue(true); });
                              if (text != NotUsedText) FailChoice(r, text);
                          },
                      .renewed = {{OlderRoomSensorPanel, NotUsedText}}};

// The older layout has no remote-panel line: the panel is none, unless its 8.5 line names one.
const RowStep OlderRemotePanel{.write = nullptr, .read = [](Program& p, SelectionFileReader&, StagedSettings& s) {
                                   s.push_back([&p] { p.form(AT).option("optRPno").setValue(true); });
                               }};

// The older layout holds no receptacles or detectors: none is chosen.
const RowStep OlderDetectors{.write = nullptr, .read = [](Program& p, SelectionFileReader&, StagedSettings& s) {
                                 s.push_back([&p] {
                                     for (const char* button : YesNoNoButtons(ATYesNoOptions, {DetectorOptions}))
                                         p.form(AT).option(button).setValue(true);
                                 });
                             }};

const RowStep HeatingOutput = HeatingOutputAndInput(AT, NumberForm::Bare);
const FuelAndBurnerRows FuelAndBurner(AT);
const RowStep HeatingValues = HeatingValuesStep(SetATHeatingValues);
// The yes/no control options: the interlocks before the remote panel, the controls to the UL listed panel
// after it, and the receptacles and detectors in the later values.
const std::vector<SelectionRow> InterlockRows = YesNoFileRows(ATYesNoOptions, AT, {InterlockOptions});
const std::vector<SelectionRow> ControlOptionRows = YesNoFileRows(ATYesNoOptions, AT, {MiscOptions});
const std::vector<SelectionRow> Detectors = YesNoFileRows(ATYesNoOptions, AT, {DetectorOptions});

// The checked column as the file holds it twice.
const SelectionRow ChosenSlot = ChosenColumnNumber();

// clang-format off
const SelectionRow RemotePanel[] = {
    {.kind = K::Choice, .window = AT, .control = "optRPno",
     .options = {{"Remote Panel 8.1 by Others", "optRP81bo"}, {"Remote Panel 8.1 Shipped Loose", "optRP81SL"},
                 {"Remote Panel 8.5 Room Sensor", "optRP85RS"}, {"Remote Panel 8.5 Modulating", "optRP85mod"},
                 {" (8.1) Remote Panel w/ Summer/ off/ Winter Switch && 3 operating lights (series 90 Honeywell only) ",
                  "optRP81SL"}},
     .elseText = "No  Remote Panel",
     // The older 8.5 panel stood on the line after it, which its reader takes as this panel.
     .renewed = {{"No  Remote Panel", "Remote Panel 8.5 Room Sensor"}}},
};
const SelectionRow OlderRemotePanelRows[] = {StepRow(OlderRemotePanel)};

const SelectionRow LaterValues[] = {
    SupplementalItems(),
    Group(Detectors),
    OrderRows(),
    ChosenSlot,
    StepRow(LargerMotor),
};
const SelectionRow OlderLaterValues[] = {
    SupplementalItems(10),
    StepRow(OlderDetectors),
};

const SelectionRow Rows[] = {
    UnitType(),
    LayoutTag("V2.0", "NEW", {OlderNoStartup}),
    StepRow(ModelAndHeatType),
    Number(Main, "txtQty", NumberKind::Count),
    AirflowBox(AT, "txtCFM"),
    RiseBox(AT, "txtTempRise", MaxTempRise),
    Fixed(""),
    NumberItem(TSPItem),
    StepRow(HeatingOutput),
    Item(GasTrainSizeItem),
    Box(AT, "txtInletGas"),
    Either(AT, "optInletWC", "WC", "optInletPSI", "PSI"),
    Fixed(""),
    Fixed(""),
    Fixed(""),
    StepRow(VoltageStep),
    PriceAndCustomerRows(),
    FuelAndBurner.group(),
    Choice(AT, {{"Disconnect Mounted", "optDisconnectMount"},
        {"Disconnect Shipped Loose", "optDisconnectSL"}, {"Disconnect None", "optDisconnectNo"}}, ""),
    HousingFileRow(HeatExchanger),
    NightSetbackRow(AT),
    Group(InterlockRows),
    Layouts(RemotePanel, OlderRemotePanelRows),
    StepRow(NotUsed),
    Group(ControlOptionRows),
    HousingFileRow(VibrationIsolation),
    ExtensionsFileRow(),
    ChosenSlot,
    Layouts(LaterValues, OlderLaterValues),
    HousingFileRow(FilterSection),
    StepRow(HeatingValues),
};
// clang-format on

} // namespace

SelectionRows ATSelectionRows() {
    return Rows;
}

} // namespace tolvern::at
