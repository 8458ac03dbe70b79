// The direct-fired selection file: its rows in the order of the file, and the steps that are not plain values.
#include "modDFSaveRetrieve.h"

#include "CheckDFInputs.h"
#include "DFCheckOptions.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionSteps.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <utility>

namespace tolvern::df {

namespace {

using K = RowKind;
using namespace rows;
constexpr const char* Shipping = "frmShipping";
constexpr const char* Main = "frmMain";

// ---- rows that the steps below write and read among their own values ----

const SelectionRow InsulationRow = Either(Housing, "optInsulation", "Insulation", "optInsulationNo", "No Insulation");
// Walls handles this row and the one above as a pair. The two stay separate values in the file,
// with the insulation first.
const SelectionRow DoubleWallRow = Either(Housing, "optDoubleWall", "Double Wall", "optDoubleWallNo", "No Double Wall");
// Used for writing only. The VFDUnit step compares the saved value with these two texts itself, so
// a change to either text has to be made in its reader and its renewed pair as well.
const SelectionRow VFDUnitRow = Check(Airflow, "chkVFDUnit", "VFD Unit", "No VFD Unit");
// The first letters of each text matter beyond the file: BMSChoice tells the two frames apart by
// whether a text begins with "BMSD". A new voltage for that frame needs the same beginning, or it
// is left out when the frame is open.
const SelectionRow BMSVoltageRow = Choice(Controls,
                                          {{"BMS 24VAC", "optBMS24VAC"},
                                           {"BMS 24VDC", "optBMS24VDC"},
                                           {"BMS 120V", "optBMS120V"},
                                           {"BMSD 24VAC", "optBMSD24VAC"},
                                           {"BMSD 24VDC", "optBMSD24VDC"},
                                           {"BMSD 120V", "optBMSD120V"}},
                                          "NO BMS V");
// The texts follow the same rule as the voltages: "BMSD" at the very start marks the second frame.
const SelectionRow BMSSignalRow = Choice(Controls,
                                         {{"BMS SIGNAL COND 10V", "optBMSSigCond10V"},
                                          {"BMS SIGNAL COND 420ma", "optBMSSigCond420ma"},
                                          {"BMSD SIGNAL COND 10V", "optBMSDSigCond10V"},
                                          {"BMSD SIGNAL COND 420ma", "optBMSDSigCond420ma"}},
                                         "NO BMS SIGNAL COND");

// A one-box control option's row, its texts from the catalogue.
SelectionRow ControlBox(const char* box) {
    // The submittal's option list draws on the same catalogue, so an edit to an entry there can
    // reach both the saved file and the printed document.
    return CheckFileRow(DFCheckOptions, Controls, box);
}

// The one remote: the BMS-ready packages first, then the others in the catalogue's order, and last the text
// of an older program for none, read as the first package.
SelectionRow RemoteRow() {
    SelectionRow row = Choice(Controls, {}, "");
    // Two passes over the catalogue, the first taking the packages and the second the rest. Each
    // pass keeps the catalogue's own order, so the options are grouped without sorting the shared
    // table.
    for (const bool packages : {true, false})
        for (const DFRemote& r : DFRemotes)
            if (IsBmsPackage(r) == packages) row.options.push_back({r.file, r.button});
    row.options.push_back({"No Remote", "optBMSReady"});
    return row;
}

// Serves option buttons and check boxes alike: BMSChoice asks it about a button, Horsepower about
// boxes.
bool Set(Program& p, const char* window, const char* control) {
    return p.form(window).chosen(control);
}

// Reads text boxes and drop-down lists by name. The relay count comes from the first kind, the
// horsepower from the second.
std::string Text(Program& p, const char* window, const char* control) {
    return p.form(window).text(control);
}

// ---- the steps that are not plain values ----

const RowStep Altitude = EmptyReadsZero(Engineering, "txtAltitude");
// Objects at this scope are initialised in the order they are written. A step therefore has to
// stay above Rows, which takes it through StepRow, and a row used by a step has to stay above that
// step.
const RowStep HeatingOutput = HeatingOutputLine(Engineering);
const RowStep Motor = StandardMotor(Engineering);

// The box's own text when it begins with a number above 0, else the text for none.
const RowStep AuxiliaryRelay{
    .write =
        [](Program& p, SelectionFileWriter& w) {
            const std::string relays = Text(p, Controls, "txtAuxiliaryRelay");
            // The text is written whole, not as the number found in it: "3" is saved as "3". A box
            // holding "0" is saved as the text for none and so comes back empty, not as "0".
            w.WriteText(Val(relays) > 0 ? relays : "No Auxiliary Relay");
        },
    .read =
        [](Program& p, SelectionFileReader& r, StagedSettings& s) {
            std::string relays = ReadRowValue(r);
            // The text for none is turned into an empty box before the check below, which would
            // otherwise be given words where it expects a count.
            if (relays == "No Auxiliary Relay") relays.clear();
            // The check runs while the file is being read and not inside the staged setting, so
            // the value is judged before the box is touched.
            CheckNumber(r, relays, NumberKind::Count);
            s.push_back([&p, relays] { p.form(Controls).textBox("txtAuxiliaryRelay").setText(relays); });
        },
    .controls = {{Controls, "txtAuxiliaryRelay"}},
    .textBox = {Controls, "txtAuxiliaryRelay"}};

// A double wall includes its insulation, and the screen refuses insulation over a double wall: the double
// wall is set first, so the file's insulation choice meets the file's double wall, not the screen's.
const RowStep Walls{.write =
                        [](Program& p, SelectionFileWriter& w) {
                            // The order here fixes the order of the two values in the file, and
                            // the reader has to take them in the same order. Only the settings are
                            // turned round on reading, not the values.
                            WriteRow(p, w, InsulationRow);
                            WriteRow(p, w, DoubleWallRow);
                        },
                    .read =
                        [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                            // The insulation value comes first in the file but has to be applied
                            // second, so its settings wait in a list of their own while the double
                            // wall's go straight into the shared one.
                            StagedSettings insulation;
                            ReadRow(p, r, InsulationRow, insulation);
                            ReadRow(p, r, DoubleWallRow, s);
                            // The shared list now holds the double wall's settings followed by the
                            // insulation's. For a file with "Insulation" and "No Double Wall", the
                            // double wall is cleared first, and the insulation is then chosen on a
                            // screen that no longer shows an earlier double wall.
                            for (auto& set : insulation)
                                s.push_back(std::move(set));
                        },
                    .controls = {{Housing, "optInsulation"},
                                 {Housing, "optInsulationNo"},
                                 {Housing, "optDoubleWall"},
                                 {Housing, "optDoubleWallNo"}}};

// Lists the window and control of each option of a row, for a step that stands in for that row. An
// option without a control is not skipped, so the row passed in has to name one for each option,
// as both BMS rows do.
std::vector<std::pair<const char*, const char*>> OptionControls(const SelectionRow& row) {
    std::vector<std::pair<const char*, const char*>> controls;
    for (const RowOption& o : row.options)
        controls.emplace_back(row.window, o.control);
    return controls;
}

// The BMS frames: the one the chosen remote opened is written, so a BMSD voltage or signal is kept (the
// other frame always has a button set and would hide it).
RowStep BMSChoice(const SelectionRow& row) {
    // The two functions of the step keep a reference to the row and run long after this call has
    // returned. The argument must therefore be an object that lives as long as the program, such
    // as the constants above, and never a temporary.
    return {.write =
                [&row](Program& p, SelectionFileWriter& w) {
                    // This remote is the one that opens the BMSD frame. With another remote chosen
                    // the full row is written, with the buttons of both frames among its options.
                    if (!Set(p, Controls, "optBMSAMVAV")) {
                        WriteRow(p, w, row);
                        return;
                    }
                    // The options are removed from a copy. The row itself is still needed whole,
                    // by the reader and by the next save made with another remote.
                    SelectionRow open = row;
                    // Position 0 is the test, not mere presence: "BMSD 24VAC" gives 0 and stays,
                    // while "BMS 24VAC" gives no position at all and is removed. Three of the six
                    // voltages and two of the four signals are left.
                    std::erase_if(open.options,
                                  [](const RowOption& o) { return std::string_view(o.text).find("BMSD") != 0; });
                    WriteRow(p, w, open);
                },
            .read = [&row](Program& p, SelectionFileReader& r, StagedSettings& s) { ReadRow(p, r, row, s); },
            .controls = OptionControls(row)};
}
const RowStep BMSVoltage = BMSChoice(BMSVoltageRow);
const RowStep BMSSignal = BMSChoice(BMSSignalRow);

// The unit VFD is no longer sold: a saved one is dropped, and the user is told.
const RowStep VFDUnit{.write = [](Program& p, SelectionFileWriter& w) { WriteRow(p, w, VFDUnitRow); },
                      .read =
                          [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                              // The value is read and checked at once, but the screen and the
                              // message wait for the staged setting. A text that is neither of the
                              // two known ones is refused here, before the setting is staged.
                              const std::string vfd = ReadRowValue(r);
                              if (vfd != "VFD Unit" && vfd != "No VFD Unit") FailChoice(r, vfd);
                              s.push_back([&p, dropped = vfd == "VFD Unit"] {
                                  // The box is cleared for both texts, so a tick left from the
                                  // selection on the screen before does not survive the opening of
                                  // a file that says "No VFD Unit". The message appears only when
                                  // the file itself had the drive.
                                  p.form(Airflow).check("chkVFDUnit").setValue(0);
                                  if (dropped) p.MsgBox(VFDUnitMessage);
                              });
                          },
                      .controls = {{Airflow, "chkVFDUnit"}},
                      .renewed = {{"VFD Unit", "No VFD Unit"}}};

// Names the lists only. The check boxes beside them are the controls of rows of their own in the
// table.
std::vector<std::pair<const char*, const char*>>
ListControls(const std::vector<std::pair<const char*, const char*>>& boxes) {
    std::vector<std::pair<const char*, const char*>> controls;
    for (const auto& [box, list] : boxes)
        controls.emplace_back(Airflow, list);
    return controls;
}

// A horsepower list beside its check box: the list of the first checked box is written, else `none`; on
// reading it goes to the list of the box the file checked, and is dropped when it checked none.
RowStep Horsepower(std::vector<std::pair<const char*, const char*>> boxes, const char* none) {
    // The pairs are captured by value in both functions, because the parameter is gone once the
    // step has been built.
    return {.write =
                [boxes, none](Program& p, SelectionFileWriter& w) {
                    // The order of the pairs decides when more than one box is checked: the first
                    // one's list is written and the loop ends there. The text for none is reached
                    // only when no box is checked.
                    for (const auto& [box, list] : boxes)
                        if (Set(p, Airflow, box)) return w.WriteText(Text(p, Airflow, list));
                    w.WriteText(none);
                },
            .read =
                [boxes](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    // The value is taken from the file now, as the setting is created, which keeps
                    // the reader in step with the rows. The boxes are looked at later, when the
                    // setting runs, because their own staged settings must have been applied by
                    // then. The row of the boxes therefore has to stand before this step in Rows.
                    s.push_back([&p, boxes, hp = ReadRowValue(r)] {
                        Form& f = p.form(Airflow);
                        // For a file with "VFD EX UNIT" and then "5", chkVFDExhaust is clear and
                        // passed over, chkVFDExUnit is checked, and "5" goes into cboVFDExHP.
                        for (const auto& [box, list] : boxes)
                            if (f.check(box).value() == 1) return f.combo(list).setText(hp);
                    });
                },
            .controls = ListControls(boxes)};
}
// Two boxes share this one value of the file. The row before it tells which of them the horsepower
// belongs to.
const RowStep ExhaustHorsepower = Horsepower({{"chkVFDExhaust", "cboVFDhp"}, {"chkVFDExUnit", "cboVFDExHP"}}, "");
// The "N/A" saved for an unchecked starter needs no test on reading: with the box clear, no list
// is found for it and the text goes nowhere.
const RowStep SingleStarterHorsepower = Horsepower({{"chkSAuxMotorStart", "cboSAuxMotorHP"}}, "N/A");
const RowStep DualStarterHorsepower = Horsepower({{"chkDAuxMotorStart", "cboDAuxMotorHP"}}, "N/A");

// The shared step is given this line's own function for the heating values. Its row is the last in
// the table, so its part of the file is read after the other rows.
const RowStep HeatingValues = HeatingValuesStep(SetDFHeatingValues);

// clang-format off
const SelectionRow Rows[] = {
    UnitType(),
    Fixed("NEW"),
    Item(ModelItem),
    Number(Main, "txtQty", NumberKind::Count),
    Choice(Configuration, {{"HHL", "optUnitHHL"}, {"HBL", "OptUnitHBL"}, {"HTL", "OptUnitHTL"},
        {"VT", "optUnitVT"}, {"VTL", "optUnitVTL"}, {"VTR", "optUnitVTR"}}, "no arrangement selected"),
    AirflowBox(Engineering, "txtCFM"),
    RiseBox(Engineering, "txtTempRise", MaxTempRise),
    Box(Engineering, "txtESP"),
    StepRow(Altitude),
    NumberItem(TSPItem),
    StepRow(HeatingOutput),
    Item(GasTrainSizeItem),
    Box(Engineering, "txtInletDFGas"),
    Either(Engineering, "optInletWC", "WC", "optInletPSI", "PSI"),
    Item(MotorHPItem),
    Choice(Engineering, VoltageOptions(false), "No Voltage Selected"),
    PriceAndCustomerRows(),
    TextBefore(Shipping, "txtNotes", {{"Propane Fuel", nullptr}, {"Natural Gas Fuel", nullptr}}, "the Notes box"),
    Choice(Engineering, {{"Propane Fuel", "optFuelPropane"}, {"Natural Gas Fuel", "optFuelNat"}}, "NA"),
    Choice(Engineering, {{"Std Gas Train", "optGasTrainStd"}, {"FM Gas Train", "optGasTrainFM"},
        {"IRI Gas Train", "optGasTrainIRI"}}, "Gas Train N/A"),
    Choice(Engineering, {{"High Gas Pressure Regulator", "optInletHighReg"},
        {"High Gas Pressure Regulator by Others", "optInletHighRegOther"},
        {"No High Gas Pressure Regulator", "optInletHighRegNo"}}, ""),
    StepRow(Motor),
    Either(Engineering, "optLocateIn", "Indoor", "optLocateOut", "Outdoor"),
    ChoiceElse(Airflow, {{"Motorized Inlet Damper", "optInlet"}, {"No Inlet Damper", "optInletNo"}}, "", "optInletNo"),
    ChoiceElse(Airflow, {{"Motorized Discharge Damper", "optDisDampMtr"},
        {"No Discharge Damper", "optDisDampNo"}}, "", "optDisDampNo"),
    Choice(Airflow, {{"Hood with Washable Filters", "optHoodWashable"},
        {"Hood without Filters", "optHoodNoFilters"},
        {"Hood without Filters with Moisture Limiter", "optHoodMoistureLimiter"},
        {"Hood without Filters or Birdscreen", "optHoodWOF"}, {"No Hood", "optHoodNo"}}, ""),
    Choice(Airflow, {{"Filters Permanent", "optFiltPerm"}, {"Filters Disposable", "optFiltDisposable"},
        {"No Filters", "optFiltNo"}}, ""),
    ChoiceElse(Airflow, {{"Discharge Head One Way", "optHead1Way"},
        {"Discharge Head Three Way", "optHead3Way"}, {"Discharge Head Splash Plate", "optHeadSplashPlate"}},
        "No Head Splash Plate", "OptNoHeadSplashPlate"),
    RemoteRow(),
    StepRow(AuxiliaryRelay),
    ControlBox("chkFailSafe"),
    ControlBox("chkFreezestat"),
    ControlBox("chkOutsideAirStat"),
    ControlBox("chkLowFireStart"),
    ControlBox("chkPropaneSwitchKit"),
    ControlBox("chkCEHeater"),
    Either(Engineering, "optCanada", "Canada Destination", "optUS", "US Destination"),
    Either(Housing, "optCurb", "Curb", "optCurbNo", "No Curb"),
    StepRow(Walls),
    Either(Housing, "optLubeLines", "Lube Lines", "optLubeLinesNo", "No Lube Lines"),
    Either(Housing, "optSFrame", "Suspension Frame", "optSFrameNo", "No Suspension Frame"),
    Either(Housing, "optServPlat", "Service Platform", "optServPlatNo", "No Service Platform"),
    ChoiceElse(Housing, {{"Vertical Mounting Stand", "optVertMountingStand"}, {"Stand 53", "opt53Stand"},
        {"Legs 46", "optLegs46"}, {"Legs 24", "optLegs24"}, {"Legs 36", "optLegs36"}, {"Legs 48", "optLegs48"},
        {"Legs 60", "optLegs60"}, {"Legs 72", "optLegs72"}, {"Legs 84", "optLegs84"}, {"Legs 96", "optLegs96"},
        {"No Stand", "optStandNo"}}, "", "optStandNo"),
    ChosenColumn(),
    SupplementalItems(),
    Fixed(""),
    Fixed(""),
    Fixed(";;;"),
    OrderRows(),
    ChosenColumnNumber(),
    Choice(Engineering, {{"AM", "optAM"}, {"FR", "optFR"}, {"MUA", "optMUA"}, {"VAV", "optVAV"},
        {"SC", "optSprayBooth"}, {"SC2", "optSprayBooth2Pos"}}, ""),
    ControlBox("chkCDDetector"),
    ControlBox("chkCMDetector"),
    Check(Controls, "chkGFI", "GFI", "NO GFI"),
    Choice(Controls, {{"Signal Conditioner 0-10V", "chkSigCond10V"},
        {"Signal Conditioner 4-20mA", "chkSigCond420ma"}, {"Signal Conditioner", "chkSigCond10V"}},
        "NO Signal Conditioner"),
    ControlBox("chkSmokeDet"),
    Either(Engineering, "optUnpainted", "Unpainted", "optWhitePaint", "White Paint"),
    ControlBox("chkLightingBox"),
    ControlBox("chkCDInterlock"),
    Choice(Controls, {{"POTENTIOMETER CE", "chkPotentCE"}, {"POTENTIOMETER JB", "chkPotentJB"}}, "NO POTENTIOMETER"),
    ControlBox("chkROS"),
    StepRow(BMSVoltage),
    StepRow(BMSSignal),
    Choice(Airflow, {{"VFD Exhaust", "chkVFDExhaust"}, {"VFD EX UNIT", "chkVFDExUnit"}}, "NO VFD Exhaust"),
    StepRow(VFDUnit),
    StepRow(ExhaustHorsepower),
    Check(Airflow, "chkSAuxMotorStart", "SINGLE AUX MOTOR STARTER", "NO SINGLE AUX MOTOR STARTER"),
    StepRow(SingleStarterHorsepower),
    Check(Airflow, "chkDAuxMotorStart", "DUAL AUX MOTOR STARTER", "NO DUAL AUX MOTOR STARTER"),
    StepRow(DualStarterHorsepower),
    Check(Controls, "chkGFIWired", "GFI WIRED", "NO GFI WIRED"),
    ControlBox("chkCMInterlock"),
    Check(Configuration, "chkOppHand", "OPPOSITE HAND", "NO OPPOSITE HAND"),
    ControlBox("chkBurnerLLT"),
    ControlBox("chkCloggedFL"),
    ControlBox("chkRemoteRK"),
    StepRow(HeatingValues),
};
// clang-format on

} // namespace

// The order of Rows is the format of the file, for saving and opening alike. A row inserted, moved
// or removed in the middle would set the later values of files already saved against the wrong
// rows.
SelectionRows DFSelectionRows() {
    return Rows;
}

} // namespace tolvern::df
