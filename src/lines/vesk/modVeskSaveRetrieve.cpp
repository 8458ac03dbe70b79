// The Vesk selection file: its rows in the order of the file, and the steps that are not plain values.
#include "modVeskSaveRetrieve.h"

#include "ApplyVeskSections.h"
#include "CheckVeskInputs.h"
#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionStepMakers.h"
#include "jobfile/SelectionSteps.h"
#include "modVeskPricingItems.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"
#include "shell/modCompact.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace tolvern::vesk {

namespace {

using K = RowKind;
using namespace rows;
constexpr const char* Main = "frmMain";

// ---- the steps that are not plain values ----

// The sections the file names are applied to the engineering screen before its values are set: its
// fields of a missing section are off and empty, and showing it later changes nothing the file set.
const RowStep SectionsApplied{.write = nullptr, .read = [](Program& p, SelectionFileReader&, StagedSettings& s) {
                                  // Takes no line from the file: the reader parameter is unused
                                  // and there is no write function, so this row marks a point in
                                  // the order and nothing else. The call is queued in `s` instead
                                  // of being made here, so it keeps its place among the settings
                                  // queued by the rows around it. The lambda holds a reference to
                                  // `p`, which must outlive the queue.
                                  s.push_back([&p] { ApplyVeskSections(p); });
                              }};

// The heating output shown, then the burner input it stands for. Read back, the screen works the output out
// of the file's airflow and rise, and the heating values are worked from it; a blank output leaves none (the
// opened job starts without them).
const RowStep HeatingOutput = HeatingOutputAndInput(Engineering, NumberForm::Text);
// The write side is the shared step's own; the read side wraps it. `HeatingOutput` has to be
// defined above this one, because its `write` is copied while this constant is being initialised.
const RowStep HeatingOutputAndValues{.write = HeatingOutput.write,
                                     .read =
                                         [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                                             // Called first so that anything the shared step
                                             // queues stands ahead of the lambda below, which
                                             // depends on the label `lblBTUH` being up to date.
                                             HeatingOutput.read(p, r, s);
                                             // Queued because the caption is not to be looked at
                                             // while the lines are still being read: the text must
                                             // be fetched when the queue reaches this point, after
                                             // the settings queued before it.
                                             s.push_back([&p] {
                                                 const std::string caption = p.form(Engineering).text("lblBTUH");
                                                 // An empty caption and one made of spaces both give
                                                 // npos, so "" and "   " end here and `setHeating` is
                                                 // not called. A caption with any other character
                                                 // goes on to `HeatingValues`.
                                                 if (caption.find_first_not_of(' ') == std::string::npos) return;
                                                 // Input and output come from the same caption in one
                                                 // call, so the pair handed to the program belongs
                                                 // together; setting one without the other would
                                                 // break that.
                                                 const HeatingValueSet values = HeatingValues(caption);
                                                 p.setHeating({.InputBTUH = static_cast<double>(values.input),
                                                               .OutputBTUH = static_cast<double>(values.output)});
                                             });
                                         },
                                     .controls = {{Engineering, "lblBTUH"}},
                                     .heatingOutput = true};

// The gas-train size of the checked column's variant; read and passed over.
const RowStep GasTrainSize{.write =
                               [](Program& p, SelectionFileWriter& w) {
                                   // The checked column's number is used directly as an index into
                                   // `ModelData`, so a column has to be checked when this row is
                                   // written.
                                   const auto& slot = p.ModelData[static_cast<std::size_t>(CheckedSlot(p))];
                                   // The suffix decides which of the two gas-train items is taken.
                                   // A model text such as "X-NP1" takes `GasTrainSizeNP1Item`;
                                   // every other text, an empty one included, takes
                                   // `GasTrainSizeNP2Item`.
                                   const bool np1 = slot[ModelItem].toText().ends_with("-NP1");
                                   const Variant& size = slot[np1 ? GasTrainSizeNP1Item : GasTrainSizeNP2Item];
                                   // Reading discards this text but must still take its line with
                                   // `ReadLine`. Without that, the inlet gas row that follows
                                   // would receive the gas-train size and each later row would be
                                   // one line off.
                                   w.WriteText(size.toText());
                               },
                           .read = [](Program&, SelectionFileReader& r, StagedSettings&) { r.ReadLine(); },
                           .fromColumn = true};

// Whether a factory curb is chosen; the curb itself comes back from the closing lines.
const RowStep CurbChosen{
    .write = [](Program& p,
                SelectionFileWriter& w) { w.WriteText(p.form(Housing).chosen("optUnitCurb") ? "Curb" : "No Curb"); },
    .read = [](Program&, SelectionFileReader& r, StagedSettings&) { r.ReadLine(); }};

const RowStep Altitude = EmptyReadsZero(Engineering, "txtAltitude");

// The sections of the unit as the file's arrangement line chose them: a fan-only unit has no burner fields, a
// burner-only one no motor type (a unit of no cabinet choice has both, as the screens keep it).
bool BurnerSection(Program& p) {
    // Looks at the configuration screen at each call, so the answer follows the cabinet choice of
    // that moment and not the one in force when the table was built. The rule is handed over as a
    // function for the same reason.
    return !p.form(Configuration).chosen("optFanOnly");
}
// The counterpart for the motor type. With `optBurnerOnly` chosen this is false while
// `BurnerSection` is true; with `optFanBurner` chosen both are true.
bool FanSection(Program& p) {
    return !p.form(Configuration).chosen("optBurnerOnly");
}

// The rows of the file, built once: a line's step is kept beside the row that points at it.
class Table {
public:
    // Has to be spelled out, since declaring the other constructors takes away the implicit
    // default one that `Rows` uses to start an empty table.
    Table() = default;
    // A copy would have its own steps, but its rows would still point at the steps of the table it
    // was copied from and would dangle once that one was gone.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    // A move keeps the steps where the rows point.
    Table(Table&&) = default;
    Table& operator=(Table&&) = delete;
    void row(SelectionRow r) { rows_.push_back(std::move(r)); }
    // The step is stored first and the row is made from the stored one, not from the parameter,
    // which dies at the end of the call. `renew` and `hold` rely on this too: they change the
    // stored step after its row exists, and the row sees the change because it points there.
    void step(RowStep s) {
        steps_.push_back(std::move(s));
        rows_.push_back(StepRow(steps_.back()));
    }
    // A group that takes its own texts only; its none-text sets `neutral`, or clears the group.
    void keep(const char* window, std::vector<RowOption> options, const char* noneText, const char* neutral = nullptr) {
        // A null `noneText` means the group is given no text for having nothing chosen, as with
        // the paint and inlet damper groups. A null `neutral` means there is no button to fall
        // back on, so the none-text clears the group.
        step(ChoiceStep({.window = window, .options = std::move(options), .noneText = noneText, .neutral = neutral}));
    }
    // Both states have a text of their own, so an unchecked box still fills its line. The two
    // texts are part of the file format: changing either one changes how files already saved are
    // understood.
    void flag(const char* window, const char* box, const char* checked, const char* unchecked) {
        step(FlagStep(window, box, checked, unchecked));
    }
    // The texts the last step renews on purpose.
    void renew(std::vector<RenewedText> texts) { steps_.back().renewed = std::move(texts); }
    // The last step's group always holds a button (where `held` says).
    void hold(HeldChoice held) { steps_.back().held = held; }
    // A curb detail: its text sets its button, "(Curb Info)" leaves the pair as the curb's choice set it.
    void detail(const char* option, const char* text) { row(Check(Housing, option, text, "(Curb Info)")); }
    // The rows point into this table's steps, so they may be used no longer than the table lives.
    // `Rows` meets this by keeping its table in a static.
    SelectionRows rows() const { return rows_; }

private:
    // A deque and not a vector, because adding at its end leaves references to the elements
    // already there valid. A vector would move its steps when it grew, and the rows made earlier
    // would point at freed memory.
    std::deque<RowStep> steps_;
    // Holds the plain rows and the rows that point at steps in one sequence, which is the order of
    // the file. `step` adds to both containers, `row` to this one alone.
    std::vector<SelectionRow> rows_;
};

// These rows open the file. Here and in the functions below, the order of the calls is the file
// format: inserting, dropping or swapping a call makes later lines of existing files land on the
// wrong controls.
void Header(Table& t) {
    t.row(UnitType());
    t.row(Fixed("NEW"));
    t.row(Item(ModelItem));
    t.row(Number(Main, "txtQty", NumberKind::Count));
}

void Arrangement(Table& t) {
    const char* w = Configuration;
    // No neutral button is given, so the none-text empties the group: "Upright Orientation" sets
    // `optVert`, while "No Orientation Selected" leaves neither button set.
    t.keep(w, {{"Horizontal Orientation", "optHor"}, {"Upright Orientation", "optVert"}}, "No Orientation Selected");
    t.keep(w,
           {{"Bottom Return", "optReturnBottom"},
            {"Left Return", "optReturnLeft"},
            {"Right Return", "optReturnRight"},
            {"End Return", "optReturnEnd"},
            {"No Return", "optNoReturn"}},
           "No Return Orientation Selected");
    t.keep(w, {{"Right Hand Controls", "optRHControls"}, {"Left Hand Controls", "optLHControls"}},
           "No Control Orientation Selected");
    // This choice is the one `BurnerSection` and `FanSection` test, and the one the sections are
    // applied from, so it has to come before the engineering rows.
    t.keep(w,
           {{"Fan and Burner Sections (Cabinet)", "optFanBurner"},
            {"Fan Section Only (Cabinet)", "optFanOnly"},
            {"Burner Section Only (Cabinet)", "optBurnerOnly"}},
           "No Cabinet Option Selected");
    // Must stay after the cabinet choice and before `EngineeringLines`. Earlier, the file's
    // sections would not be known yet; later, switching off a missing section could empty fields
    // the file had already filled.
    t.step(SectionsApplied);
    t.flag(w, "chkExtFanMotor", "External Fan Motor with Belt Guard (Cabinet)",
           "No External Fan Motor with Belt Guard");
    t.keep(w,
           {{"Bottom Discharge", "optDischBottom"},
            {"End Discharge", "optDischEnd"},
            {"Left Discharge", "optDischLeft"},
            {"Right Discharge", "optDischRight"},
            {"Up Discharge", "optDischUp"}},
           "No Discharge Orientation Selected");
}

void EngineeringLines(Table& t) {
    const char* w = Engineering;
    t.row(AirflowBox(w, "txtCFM"));
    t.row(RiseBox(w, "txtTempRise", MaxRiseNatural));
    t.row(Box(w, "txtESP"));
    t.step(Altitude);
    t.row(NumberItem(TSPItem));
    // Stands after airflow and rise because the output is worked out from those two; ahead of them
    // it would be worked from values that are not the file's.
    t.step(HeatingOutputAndValues);
    t.step(GasTrainSize);
    t.row(Box(w, "txtInletGas"));
    // A two-way group told by one option and its none-text: "WC" sets `optInletWC`, "PSI" sets
    // `optInletPSI` as the neutral button. The indoor and outdoor choice below is built the same
    // way.
    t.keep(w, {{"WC", "optInletWC"}}, "PSI", "optInletPSI");
    t.row(NumberItem(RPMItem));
    t.row(NumberItem(BHPItem));
    t.row(Item(MotorHPItem));
    // A new job has 460/3/60, natural gas, the ANSI gas train, no regulator and the ODP premium motor; only a
    // section the unit lacks empties a group, and no click empties the voltage.
    t.keep(w, VoltageOptions(true), "No Voltage Selected");
    // No `when` is given, so this holds whichever sections the unit has, unlike the burner groups
    // below. `hold` acts on the step added last and so must directly follow its `keep`.
    t.hold({.what = "a voltage"});
    t.keep(w, {{"Gas LP", "optFuelLP"}, {"Gas Natural", "optFuelNat"}}, "NA");
    // On a fan-only unit `BurnerSection` is false, so the group may be empty and its "NA" is a
    // proper value there. The gas train and the regulator follow the same rule.
    t.hold({.what = "a fuel type", .when = BurnerSection});
    t.keep(w,
           {{"FM Gas Train", "optGasTrainFM"},
            {"ANSI (Std) Gas Train", "optGasTrainStd"},
            {"IRI Gas Train", "optGasTrainIRI"}},
           "NA");
    t.hold({.what = "a gas train", .when = BurnerSection});
    t.keep(w,
           {{"High Gas Pressure Regulator", "optInletHighReg"},
            {"High Gas Pressure Regulator by Others", "optInletHighRegOther"},
            {"No High Gas Pressure Regulator", "optInletHighRegNo"}},
           "NA");
    t.hold({.what = "a high pressure regulator choice", .when = BurnerSection});
    // Takes `FanSection` as its condition, the mirror of the burner groups: on a burner-only unit
    // the motor type may be "NA".
    t.step(StandardMotor(w, "NA", FanSection));
    t.keep(w, {{"Indoor", "optLocateIn"}}, "Outdoor", "optLocateOut");
    t.keep(w, {{"MUA", "optMUA"}, {"FR", "optFR"}, {"AM", "optAM"}, {"VAV", "optVAV"}}, nullptr);
    // Here "NA" does not clear the group but sets `optNoMotorKitAdds`, the button that stands for
    // no addition.
    t.keep(w, {{"Capacitor", "optCapacitor"}, {"Soft Start", "optSoftStart"}, {"VFD", "optVFD"}}, "NA",
           "optNoMotorKitAdds");
    t.flag(w, "chkPowerMonitor", "Three Phase Power Monitor", "NA");
    t.keep(w,
           {{"CM248 MA Code", "optCM248"},
            {"One Valve MN Code", "optMN1"},
            {"Two Valve MN Code", "optMN2"},
            {"Canadian Code", "optCanadian"}},
           "NA", "optBurnerNo");
}

// A mix box the file's configuration does not take is dropped.
std::vector<RenewedText> MixBoxesDropped() {
    std::vector<RenewedText> dropped;
    // Pairs the file text of each section that is not an OA filter with "NA", the none-text of the
    // section group. OA filter sections get no pair, so their texts are not among those renewed on
    // purpose.
    for (const VeskFilterSection& section : VeskFilterSections)
        if (section.kind != SectionKind::OAFilter) dropped.push_back({section.file, "NA"});
    return dropped;
}

// Built from the same table as `MixBoxesDropped`, so a section added to `VeskFilterSections` gets
// its option, and if it is a mix box its renewal as well, without a change here. The `file` text
// is what stands in saved files and must stay as it is.
std::vector<RowOption> SectionChoices() {
    std::vector<RowOption> choices;
    for (const VeskFilterSection& section : VeskFilterSections)
        choices.push_back({section.file, section.button});
    return choices;
}

void AirflowLines(Table& t) {
    const char* w = Airflow;
    // "No Inlet Damper" is an ordinary option with its own button, so the group needs no
    // none-text. The discharge damper next to it reaches its "no" button through the none-text and
    // neutral pair instead.
    t.keep(w,
           {{"Motorized Inlet Damper", "optDamperMot"},
            {"Low Leak Inlet Damper", "optDamperLL"},
            {"No Inlet Damper", "optDamperNo"}},
           nullptr);
    t.keep(w, {{"Motorized Discharge Damper", "optDisDampMtr"}}, "No Discharge Damper", "optDisDampNo");
    t.keep(w,
           {{"Unpainted Hood", "optHoodUnpainted"},
            {"Unpainted Hood with Aluminum Filters", "optHoodUnPaintAlum"},
            {"Unpainted Hood with Moisture Limiters", "optHoodUnpaintML"},
            {"Painted Hood", "optHoodPainted"},
            {"Painted Hood with Aluminum Filters", "optHoodPaintAlum"},
            {"Painted Hood with Moisture Limiters", "optHoodPaintML"},
            {"OA Louver", "optLouver"},
            {"Inlet Plenum with Moisture Limiters", "optPlenumML"}},
           "NA", "optHoodNo");
    t.keep(w, SectionChoices(), "NA", "optFiltNo");
    // Must come right after the section group, because `renew` writes to the last step stored. Its
    // "NA" matches that group's none-text, so a dropped mix box ends on `optFiltNo`.
    t.renew(MixBoxesDropped());
    t.row(ClosableNumber(w, "txtExtraFilters", NumberKind::Count));
    t.keep(w,
           {{"One Way Head Horizontal", "opt1HeadHoriz"},
            {"One Way Head 2 Position", "opt1Head2Pos"},
            {"One Way Head Modulating", "opt1HeadMod"},
            {"One Way Head Fixed", "opt1HeadFixed"},
            {"Three Way Head Horizontal", "opt3HeadHoriz"},
            {"Three Way Head 2 Position", "opt3Head2Pos"},
            {"Three Way Head Modulating", "opt3HeadMod"},
            {"Three Way Head Fixed", "opt3HeadFixed"},
            {"Four Way Head Horizontal", "opt4HeadHoriz"},
            {"Four Way Head 2 Position", "opt4Head2Pos"},
            {"Four Way Head Modulating", "opt4HeadMod"},
            {"Four Way Head Fixed", "opt4HeadFixed"},
            {"Discharge Plate", "optDischPlate"}},
           "NA", "optHeadPlateNo");
    // The three sleeves are separate boxes with a line each, so they can be chosen in any
    // combination, unlike the one-of-many groups above.
    t.flag(w, "chkDischargeSleeve", "Discharge Air Sleeve", "No Discharge Air Sleeve");
    t.flag(w, "chkReturnSleeve", "Return Air Sleeve", "No Return Air Sleeve");
    t.flag(w, "chkOASleeve", "OA Sleeve", "No OA Sleeve");
}

void ControlsLines(Table& t) {
    const char* w = Controls;
    // One control package across the DDC and the other remotes: a new job has VEQ II, and each click sets one.
    t.keep(w, {{"VEQ II", "optVEQII"}, {"VEQ IV", "optVEQIV"}, {"DDC Ready", "optDDCReady"}}, "No DDC Control Package");
    t.flag(w, "chkLONWorks", "LONWorks", "No LONWorks");
    t.flag(w, "chkHardware", "Hardware", "No Hardware");
    t.flag(w, "chkBACNET", "BACNET", "No BACNET");
    t.flag(w, "chkSoftware", "Software", "No Software");
    t.flag(w, "chkEnergyAlert", "Energy Alert", "No Energy Alert");
    t.flag(w, "chkHumidControl", "Humidity Control", "No Humidity Control");
    t.flag(w, "chkContact", "User Configurable Contact", "No User Configurable Contact");
    t.flag(w, "chkInterface", "Third Party Interface", "No Third Party Interface");
    t.flag(w, "chkRS1", "RS (One per Unit)", "No RS (One per Unit)");
    t.flag(w, "chkRSSys", "RS (One per System)", "No RS (One per System)");
    t.row(Number(w, "txtContactClosure", NumberKind::Count));
    // The second line of the one control package. With `optBR` chosen, the DDC line reads "No DDC
    // Control Package" and this one "Basic Remote"; with `optVEQII` chosen, they read "VEQ II" and
    // "No non-DDC Remote".
    t.keep(w,
           {{"Basic Remote", "optBR"},
            {"Standard Discharge Control Remote", "optSDC"},
            {"Standard Room Control Remote", "optSRC"},
            {"Deluxe Discharge Control Remote", "optDRC"}},
           "No non-DDC Remote");
    // Placed on the second of the two lines, since an empty group on one line is normal when the
    // other names the package. `with` names a button from the DDC line to tie the two together.
    t.hold({.what = "a control package", .with = "optVEQII"});
    t.flag(w, "chkPressureControl", "Pressure Control", "No Pressure Control");
    t.flag(w, "chkManualDamperControl", "Manual Damper Control", "No Manual Damper Control");
    t.flag(w, "chkOAStat", "OA Stat", "No OA Stat");
    t.keep(w, {{"Control Package #1", "optCP1"}, {"Control Package #2", "optCP2"}, {"Control Package #3", "optCP3"}},
           "No Control Package", "optEvapControlNo");
    // An evaporative cooling section the file's configuration does not take is dropped with its package and
    // its options.
    t.renew({{"Control Package #1", "No Control Package"},
             {"Control Package #2", "No Control Package"},
             {"Control Package #3", "No Control Package"}});
    t.flag(w, "chkViewPort", "View Port", "No View Port");
    // Each `renew` has to follow its own flag at once: moved below the marine light, it would
    // attach to that box, which has no renewal.
    t.renew({{"View Port", "No View Port"}});
    t.flag(w, "chkMarineLight", "Marine Light", "No Marine Light");
    t.flag(w, "chkHumidistat", "Humidistat", "No Humidistat");
    t.renew({{"Humidistat", "No Humidistat"}});
    t.flag(w, "chkRoomStat", "Room Stat", "No Room Stat");
    t.step(SequenceOfOperationsStep(w, "txtSOOText", "the Sequence of Operations box"));
    t.flag(w, "chk120VDuplexBO", "120V Duplex by Others", "No 120V Duplex by Others");
    t.flag(w, "chk120VDuplexBT", "120V Duplex by Tolvern", "No 120V Duplex by Tolvern");
    t.flag(w, "chkPrepurgeTimer", "Prepurge Timer", "No Prepurge Timer");
    t.flag(w, "chkAccessDoorInterlock", "Access Door Interlock", "No Access Door Interlock");
    t.flag(w, "chkBurnerAlarmHorn", "Burner Alarm Horn", "No Burner Alarm Horn");
    t.flag(w, "chkCircuitLights", "Circuit Check Lights", "No Circuit Check Lights");
    t.flag(w, "chkCODetectionFM", "CO Flush Mode", "No CO Flush Mode");
    t.flag(w, "chkCODetectionEM", "CO Exhaust Mode", "No CO Exhaust Mode");
    t.flag(w, "chkCO2", "CO Sensor", "No CO Sensor");
    t.flag(w, "chkHeaterKit", "Heater Kit", "No Heater Kit");
    t.row(Number(w, "txtControlModule", NumberKind::Count));
    t.row(Number(w, "txtControlRelay", NumberKind::Count));
    t.flag(w, "chkDCRelay", "DC Relay", "No DC Relay");
    t.flag(w, "chkGreaseFittings", "Grease Fittings", "No Grease Fittings");
    t.flag(w, "chkFilterStatus", "Filter Status Indicator", "No Filter Status Indicator");
    t.flag(w, "chkRM7800", "RM7800 Flame Relay", "No Room7800 Flame Relay");
    t.row(Number(w, "txtInterlockMod", NumberKind::Count));
    t.row(Number(w, "txtInterlockRelay", NumberKind::Count));
    t.row(Number(w, "txtLight", NumberKind::Count));
    t.flag(w, "chkChangeoverSwitch", "Changeover Switch", "No Changeover Switch");
    t.flag(w, "chkFlameRelayReset", "Flame Relay Reset", "No Flame Relay Reset");
    t.row(Number(w, "txtServiceManual", NumberKind::Count));
    t.row(Number(w, "txtServiceManualExp", NumberKind::Count));
    t.flag(w, "chkSignalConditioner", "Signal Conditioner", "No Signal Conditioner");
    t.row(Number(w, "txtSmokeFact", NumberKind::Count));
    t.row(Number(w, "txtSmokeSL", NumberKind::Count));
    t.flag(w, "chkSubmittals", "Submittals", "No Submittals");
}

void HousingLines(Table& t) {
    const char* w = Housing;
    // Fills a line at this place in the file, but the text is passed over on reading. The curb
    // buttons are set by the curb group among the closing rows.
    t.step(CurbChosen);
    t.keep(w, {{"Exhaust Mode with Hood", "optExhHood"}, {"Exhaust Mode without Hood", "optExhHoodNo"}},
           "No Exhaust Mode", "optExhNo");
    t.flag(w, "chkInsulBasic", "Insulation Basic Cabinet", "No Insulation Basic Cabinet");
    t.flag(w, "chkInsulOAFilter", "Insulation OA Filter Section", "No Insulation OA Filter Section");
    t.keep(w,
           {{"Vibration Isolation Platform", "optVibePlatform"},
            {"Vibration Isolation Curb", "optVibeCurb"},
            {"Vibration Isolation Suspended", "optVibeSuspend"}},
           "No Vibration Isolation", "optVibeNo");
    t.flag(w, "chkPlatBasic", "Service Platform Basic Cabinet", "No Service Platform Basic Cabinet");
    t.flag(w, "chkPlatFilter", "Service Platform OA Filter", "No Service Platform OA Filter");
    t.keep(w, {{"Basic Ladder", "optBasicLadder"}, {"Ladder with Cage", "optCageLadder"}}, "No Ladder", "optLadderNo");
    // Both ladder lengths have their own row whichever ladder is chosen, because the table is the
    // same for every job and its rows cannot depend on a choice.
    t.row(Number(w, "txtBasicLadder", NumberKind::Feet));
    t.row(Number(w, "txtLadderwCage", NumberKind::Feet));
    t.keep(w,
           {{"Legs 36", "opt36Leg"},
            {"Legs 48", "opt48Leg"},
            {"Legs 60", "opt60Leg"},
            {"Legs 72", "opt72Leg"},
            {"Legs 84", "opt84Leg"},
            {"Legs 96", "opt96Leg"},
            {"Upright Stand", "optUprightStand"},
            {"Upright Base", "optUprightBase"}},
           "No Stand", "optStandNo");
    t.keep(w, {{"Evap Cooling 550 fpm", "optEvap550"}, {"Evap Cooling 750 fpm", "optEvap750"}}, "No Evap Cooling",
           "optEvapNo");
    // A section the file's configuration does not take is dropped.
    t.renew({{"Evap Cooling 550 fpm", "No Evap Cooling"}, {"Evap Cooling 750 fpm", "No Evap Cooling"}});
    t.keep(w, {{"Paint Standard", "optPaintStd"}, {"Paint Enamel", "optEnamel"}, {"Paint Epoxy", "optEpoxy"}}, nullptr);
    t.flag(w, "chkSheaves", "Sheaves", "No Sheaves");
    t.flag(w, "chkConeGuard", "Cone Guard", "No Cone Guard");
    t.flag(w, "chkCone", "Aluminum Cone", "No Aluminum Cone");
    t.flag(w, "chkBeltGuards", "Belt Guards", "No Belt Guards");
    t.flag(w, "chkCooler", "Bearing Cooler", "No Bearing Cooler");
    t.flag(w, "chkWheelII", "Wheel", "No Wheel");
    t.flag(w, "chkWiring", "Wiring", "No Wiring");
    t.keep(w, {{"Coil Cabinet", "optCoilSection"}}, "No Coil Cabinet", "optCoilCabNo");
}

void OrderAndClosingLines(Table& t) {
    t.step(SupplementalItemsAsWritten());
    t.row(PriceAndCustomerRows());
    t.row(TextBlock("frmShipping", "txtNotes", "the Notes box"));
    t.row(OrderRows());
    t.row(ChosenColumnNumber());
    t.step(LargerMotor);
    // A configuration screen box whose row stands here among the closing lines, apart from the
    // rest of that screen in `Arrangement`. Its place in the file is what counts, not its screen.
    t.flag(Configuration, "chkTOA", "TOA", "NO TOA");
    // Has to come before the six detail rows, which refine the state this choice leaves behind. It
    // has no none-text, as "No Curb" is a button of its own.
    t.keep(Housing,
           {{"No Curb", "optCurbNo"}, {"Curb By Others", "optCurbByOthers"}, {"Factory Supplied Curb", "optUnitCurb"}},
           nullptr);
    // For a curb by others with full perimeter, this row holds "(Curb Info)" and changes nothing,
    // the next one sets `optCurbBOFull`, and the four factory curb rows hold "(Curb Info)" again.
    t.detail("optCurbBOBB", "Curb By Others Burner/Blower");
    t.detail("optCurbBOFull", "Curb By Others Full Perimeter");
    t.detail("optUnitCurbBB", "Factory Supplied Curb Burner/Blower");
    t.detail("optUnitCurbFull", "Factory Supplied Curb Full Perimeter");
    t.detail("optUnitCurbShpHed", "Curb Ship Ahead");
    t.detail("optUnitCurbShpUnt", "Curb Ship with Unit");
}

const Table& Rows() {
    // The lambda runs once, at the first call, and every later call gets the same table. Being
    // static, it keeps the steps alive for as long as the rows handed out may be used.
    static const Table table = [] {
        Table t;
        // The seven calls lay the file out from top to bottom. `Arrangement` must precede
        // `EngineeringLines`, and `HousingLines` the closing rows, for the reasons given at their
        // steps.
        Header(t);
        Arrangement(t);
        EngineeringLines(t);
        AirflowLines(t);
        ControlsLines(t);
        HousingLines(t);
        OrderAndClosingLines(t);
        // Copying is deleted, so the table leaves by move or is built in place; either way the
        // deque's elements stay where they are and the rows' pointers hold.
        return t;
    }();
    return table;
}

} // namespace

SelectionRows VeskSelectionRows() {
    // The first call builds the table; the steps behind the returned rows belong to the static
    // table, so the caller has nothing to free.
    return Rows().rows();
}

} // namespace tolvern::vesk
