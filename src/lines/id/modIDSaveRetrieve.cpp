// The indirect-fired selection file: its rows in the order of the file, both layouts, and the steps that
// are not plain values.
#include "modIDSaveRetrieve.h"

#include "CheckIDInputs.h"
#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionStepMakers.h"
#include "jobfile/SelectionSteps.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

using K = RowKind;
using namespace rows;
constexpr const char* Main = "frmMain";

// ---- the steps that are not plain values ----

const RowStep HeatingOutput = HeatingOutputAndInput(Engineering, NumberForm::Text);
const RowStep Altitude = EmptyReadsZero(Engineering, "txtAltitude");
const FuelAndBurnerRows FuelAndBurner(Engineering);
const RowStep SequenceOfOperations = SequenceOfOperationsStep(Controls, "txtSOOText", "the Sequence of Operations box");

// A filter of a plain medium with its extra set checked is written with "with Extra Set"; the choice of
// filter clears every extra set, so the box is checked after the button is set.
struct FilterText {
    const char* text;
    const char* button;
    const char* extraSet;
};
const FilterText Filters[] = {
    {"Filters Permanent with Extra Set", "optFiltPerm", "chkFilterExtraPerm"},
    {"Filters Permanent", "optFiltPerm", nullptr},
    {"Filters Pleated with Extra Set", "optFiltPleat", "chkFilterExtraPleated"},
    {"Filters Pleated", "optFiltPleat", nullptr},
    {"Filters Poly with Extra Set", "optFiltPoly", "chkFilterExtraPoly"},
    {"Filters Poly", "optFiltPoly", nullptr},
    {"Filters High Eff Bag 60", "optFilterBag60", nullptr},
    {"Filters High Eff Bag 90", "optFilterBag90", nullptr},
    {"Filters Cartridge", "optFilterCartridge", nullptr},
    {"No Filters", "optFiltNo", nullptr},
    {"Filters Throwaway", "optFiltPerm", nullptr}, // an older program's text, read but never written
};
const RowStep FilterChoice{.write =
                               [](Program& p, SelectionFileWriter& w) {
                                   const Form& f = p.form(Airflow);
                                   for (const FilterText& filter : Filters)
                                       if (f.chosen(filter.button) && (!filter.extraSet || f.chosen(filter.extraSet)))
                                           return w.WriteText(filter.text);
                                   w.WriteText("");
                               },
                           .read =
                               [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                                   const std::string text = ReadRowValue(r);
                                   // The empty line of a job saved with no filter section chosen: none is chosen,
                                   // and the job opened is refused as none the screens make.
                                   if (text.empty())
                                       return s.push_back([&p] {
                                           for (const FilterText& filter : Filters)
                                               p.form(Airflow).option(filter.button).setValue(false);
                                       });
                                   for (const FilterText& filter : Filters)
                                       if (text == filter.text)
                                           return s.push_back([&p, filter] {
                                               Form& f = p.form(Airflow);
                                               f.option(filter.button).setValue(true);
                                               if (filter.extraSet) f.check(filter.extraSet).setValue(1);
                                           });
                                   FailChoice(r, text);
                               },
                           .controls = {{Airflow, "optFiltPerm"},
                                        {Airflow, "chkFilterExtraPerm"},
                                        {Airflow, "optFiltPleat"},
                                        {Airflow, "chkFilterExtraPleated"},
                                        {Airflow, "optFiltPoly"},
                                        {Airflow, "chkFilterExtraPoly"},
                                        {Airflow, "optFilterBag60"},
                                        {Airflow, "optFilterBag90"},
                                        {Airflow, "optFilterCartridge"},
                                        {Airflow, "optFiltNo"}},
                           .renewed = {{"Filters Throwaway", "Filters Permanent"}},
                           // A new job has "No Filters", and no click leaves the group without a button.
                           .held = {.what = "a filter section choice"}};

// The older curb lines: each names its choice while it is set, or is empty ("(Curb Info)", the later detail
// lines' none, reads alike); the 16-inch curb is the factory curb. A detail is set only where the curb chosen
// has it open, as a click would, so a detail beside no curb is not written back and the file is refused at
// its line.
struct OlderCurbText {
    const char* text;
    const char* buttons[2];
};
const OlderCurbText OlderCurbTexts[] = {
    {"Curb 16 Inch", {"optUnitCurb", "optUnitCurb16"}}, {"Curb Burner/Blower Only", {"optUnitCurbBB"}},
    {"Curb Full Perimeter", {"optUnitCurbFull"}},       {"Curb Ship Ahead", {"optUnitCurbShpHed"}},
    {"Curb Ship with Unit", {"optUnitCurbShpUnt"}},
};
const RowStep OlderCurb{.write =
                            [](Program& p, SelectionFileWriter& w) {
                                const Form& f = p.form(Housing);
                                for (const OlderCurbText& line : OlderCurbTexts) {
                                    bool set = true;
                                    for (const char* button : line.buttons)
                                        if (button) set = set && f.chosen(button);
                                    w.WriteText(set ? line.text : "");
                                }
                            },
                        .read =
                            [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                                for (const OlderCurbText& line : OlderCurbTexts) {
                                    if (const std::string text = ReadRowValue(r); text != line.text) {
                                        if (!text.empty() && text != "(Curb Info)") FailChoice(r, text);
                                        continue;
                                    }
                                    s.push_back([&p, line] {
                                        Form& f = p.form(Housing);
                                        for (const char* button : line.buttons)
                                            if (button && f.control(button).enabled()) f.option(button).setValue(true);
                                    });
                                }
                            },
                        .controls = {{Housing, "optUnitCurb"},
                                     {Housing, "optUnitCurb16"},
                                     {Housing, "optUnitCurbBB"},
                                     {Housing, "optUnitCurbFull"},
                                     {Housing, "optUnitCurbShpHed"},
                                     {Housing, "optUnitCurbShpUnt"}},
                        .renewed = {{"(Curb Info)", ""}}};

// What the older layout does not hold: the later control options are not chosen, the sequence is the
// standard one, the lube lines are not extended and the curb does not ship with the unit's address. The
// saved larger motor was another job's.
const RowStep OlderDefaults{.write = nullptr, .read = [](Program& p, SelectionFileReader&, StagedSettings& s) {
                                s.push_back([&p] {
                                    for (const char* button : YesNoNoButtons(
                                             IDYesNoOptions, {MagnahelicLoose, MagnahelicInstalled, DetectorOptions}))
                                        p.form(Controls).option(button).setValue(true);
                                    p.form(Controls).option("optSOOStandard").setValue(true);
                                    p.form(Housing).option("optLubeLinesNo").setValue(true);
                                    p.form("frmShipping").check("chkCurbShipSame").setValue(0);
                                    p.SavedLargerHP.clear();
                                    p.SavedLargerHPModel.clear();
                                });
                            }};

// A curb detail: its choice's text, or "(Curb Info)", which leaves the pair as the curb's choice set it. The
// detail is set only where the curb chosen has it open, as a click would: one of another kind of curb (a
// factory curb's details beside "No Curb") is left unset, so the job opened does not write it and the file
// is refused at its line.
RowStep CurbInfo(const char* text, const char* option) {
    const SelectionRow row = Choice(Housing, {{text, option}}, "(Curb Info)");
    return {.write = [row](Program& p, SelectionFileWriter& w) { WriteRow(p, w, row); },
            .read =
                [text, option](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    const std::string value = ReadRowValue(r);
                    if (value == "(Curb Info)") return;
                    if (value != text) FailChoice(r, value);
                    s.push_back([&p, option] {
                        Form& f = p.form(Housing);
                        if (f.control(option).enabled()) f.option(option).setValue(true);
                    });
                },
            .controls = {{Housing, option}}};
}

const RowStep HeatingValues = HeatingValuesStep(SetIDHeatingValues);
// The yes/no control options: the interlocks and the burner thermostat before the remote panel, the gauges and
// the controls to the economizer after it, and the later options in the later values.
const std::vector<SelectionRow> InterlockRows = YesNoFileRows(IDYesNoOptions, Controls, {InterlockOptions});
const std::vector<SelectionRow> ControlOptionRows =
    YesNoFileRows(IDYesNoOptions, Controls, {PhotohelicOptions, MiscOptions});
const std::vector<SelectionRow> LaterControlOptions =
    YesNoFileRows(IDYesNoOptions, Controls, {MagnahelicLoose, MagnahelicInstalled, DetectorOptions});

// clang-format off
const RowStep CurbDetails[] = {
    CurbInfo("Curb By Others Burner/Blower", "optCurbBOBB"),
    CurbInfo("Curb By Others Full Perimeter", "optCurbBOFull"),
    CurbInfo("Factory Supplied Curb Burner/Blower", "optUnitCurbBB"),
    CurbInfo("Factory Supplied Curb Full Perimeter", "optUnitCurbFull"),
    CurbInfo("16 in High", "optUnitCurb16"),
    CurbInfo("24 in High", "optUnitCurb24"),
    CurbInfo("Curb Ship Ahead", "optUnitCurbShpHed"),
    CurbInfo("Curb Ship with Unit", "optUnitCurbShpUnt"),
};
const SelectionRow CurbBlock[] = {
    Choice(Housing, {{"No Curb", "optCurbNo"}, {"Curb By Others", "optCurbByOthers"},
        {"Factory Supplied Curb", "optUnitCurb"}}, ""),
    StepRow(CurbDetails[0]), StepRow(CurbDetails[1]), StepRow(CurbDetails[2]), StepRow(CurbDetails[3]),
    StepRow(CurbDetails[4]), StepRow(CurbDetails[5]), StepRow(CurbDetails[6]), StepRow(CurbDetails[7]),
};
const SelectionRow OlderCurbBlock[] = {StepRow(OlderCurb)};

const SelectionRow LaterValues[] = {
    SupplementalItems(),
    Group(LaterControlOptions),
    StepRow(SequenceOfOperations),
    Either(Housing, "optLubeLines", "Lube Lines", "optLubeLinesNo", "No Lube Lines"),
    Choice(Housing, {{"Painted Unit White", "optPaintWhite"}, {"Painted Unit Blue", "optPaintBlue"}}, ""),
    OrderRows(),
    ChosenColumnNumber(),
    StepRow(LargerMotor),
};
const SelectionRow OlderLaterValues[] = {
    SupplementalItems(10),
    StepRow(OlderDefaults),
};

const SelectionRow Rows[] = {
    UnitType(),
    LayoutTag("V2.0", "NEW", {OlderNoStartup}),
    Item(ModelItem),
    Number(Main, "txtQty", NumberKind::Count),
    Choice(Configuration, {{"HHL", "optUnitHHL"}, {"HBL", "OptUnitHBL"}, {"HTL", "OptUnitHTL"},
        {"VT", "optUnitVT"}, {"VB", "optUnitVB"}, {"VBL", "optUnitVBL"}, {"VBR", "optUnitVBR"}, {"VTL", "optUnitVTL"},
        {"VTR", "optUnitVTR"}}, "no arrangement selected"),
    AirflowBox(Engineering, "txtCFM"),
    RiseBox(Engineering, "txtTempRise", MaxTempRise),
    Box(Engineering, "txtESP"),
    StepRow(Altitude),
    NumberItem(TSPItem),
    StepRow(HeatingOutput),
    ItemAsText(GasTrainSizeItem),
    Box(Engineering, "txtInletGas"),
    Either(Engineering, "optInletWC", "WC", "optInletPSI", "PSI"),
    NumberItem(RPMItem),
    NumberItem(BHPItem),
    Item(MotorHPItem),
    VoltageRow(Engineering),
    PriceAndCustomerRows(),
    FuelAndBurner.group(),
    Either(Engineering, "optAdjDrYes", "Adjustable Drives", "optAdjDrNo", "No Adjustable Drives"),
    Choice(Engineering, {{"Disconnect Mounted", "optDisconnectMount"},
        {"Disconnect Fused", "optDisconnectSL"}, {"Disconnect None", "optDisconnectNo"}}, ""),
    Either(Engineering, "optLocateIn", "Indoor", "optLocateOut", "Outdoor"),
    Choice(Airflow, {{"Motorized Inlet Damper", "optInlet"}, {"Low Leak Inlet Damper", "optInletLow"},
        {"No Inlet Damper", "optInletNo"}}, ""),
    Choice(Airflow, {{"Motorized Discharge Damper", "optDisDampMtr"},
        {"Low Leak Discharge Damper", "optDisDampLow"}, {"No Discharge Damper", "optDisDampNo"}}, ""),
    Either(Airflow, "optHeatCRS", "Sec Heat Exch CRS", "optHeatSS", "Sec Heat Exch SS"),
    Either(Airflow, "optHoodBird", "Hood with Birdscreen", "optHoodNo", "No Hood"),
    StepRow(FilterChoice),
    Choice(Airflow, {{"Double Deflection Louvers", "optDisLouvDouble"},
        {"4 Way Discharge Plenum Louvers", "optDisLouv4way"}, {"3 Way Discharge Plenum Louvers", "optDisLouv3way"},
        {"No Discharge Louver", "optDisLouvNo"}}, ""),
    ChoiceElse(Airflow, {{"Mixing Box", "optMixBoxYes"},
        {"Mixing Box Low Leak Dampers", "optMixingBoxLowLeak"}}, "No Mixing Box", "optMixBoxNo"),
    NightSetbackRow(Controls),
    Group(InterlockRows),
    ChoiceElse(Controls, {{"Remote Panel 8.1 by Others", "optRP81bo"},
        {"Remote Panel 8.1 Shipped Loose", "optRP81SL"}, {"Remote Panel 8.5 Room Sensor", "optRP85RS"},
        {"Remote Panel 8.5 Modulating", "optRP85mod"},
        {"(8.1) Remote Panel w/ Summer/Off/Winter Switch, and 3 operating lights", "optRP81SL"},
        {"(8.5) Remote Panel w/ Summer/Off/Winter Switch, 3 operating lights, and Room Thermostat", "optRP85RS"}},
        "No  Remote Panel", "optRPno"),
    Group(ControlOptionRows),
    Layouts(CurbBlock, OlderCurbBlock),
    Choice(Housing, {{"Service Platform", "optPlatformBBOnly"},
        {"Service Platform Entire Unit", "optPlatformAll"}, {"Service Platform Vertical", "optPlatformVertical"},
        {"No Service Platform", "optPlatformNo"}, {"Service Platform and 1 Addl Section", "optPlatformAll"},
        {"Service Platform and 2 Addl Sections", "optPlatformAll"}}, ""),
    Choice(Housing, {{"Hanger Mount Neoprene Type", "optHangNeo"},
        {"Hanger Mount Spring Type", "optHangSpring"}, {"Pad Mount Neoprene Type", "optPadNeo"},
        {"Pad Mount Spring Type", "optPadSpring"}, {"Waffle Pad", "optPadWaffle"},
        {"No External Vibration Isolation", "optExtVibeIsolationNo"}}, ""),
    Choice(Housing, {{"Insulation on Burner/Blower Section", "optInsulationBBOnly"},
        {"Insulation Entire Unit", "optInsulationAll"}, {"No Insulation", "optInsulationNo"},
        {"Insulation on Burner/Blower and 1 Addl Section", "optInsulationAll"},
        {"Insulation on Burner/Blower and 2 Addl Sections", "optInsulationAll"},
        {"Insulation on Burner/Blower and 3 Addl Sections", "optInsulationAll"}}, ""),
    Either(Housing, "optRoofStd", "Standard Roofing", "optRoofPitched", "Pitched Roof"),
    Either(Housing, "optCoilHousing", "Coil Housing", "optCoilHousingNo", "No Coil Housing"),
    Fixed(""),
    Either(Housing, "optVerticalMount", "Vertical Mounting", "optVerticalMountNo", "No Vertical Mounting"),
    ChosenColumnNumber(),
    Layouts(LaterValues, OlderLaterValues),
    Check(Configuration, "chkOppHand", "OPPOSITE HAND", "NO OPPOSITE HAND"),
    StepRow(HeatingValues),
};
// clang-format on

} // namespace

SelectionRows IDSelectionRows() {
    return Rows;
}

} // namespace tolvern::id
