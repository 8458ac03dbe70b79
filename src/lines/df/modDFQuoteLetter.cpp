// The direct-fired quotation letter: its address block, unit sentence and feature lines, typed between
// the shared head and closing of the quotation letters.
#include "modDFQuoteLetter.h"

#include "DFCheckOptions.h"
#include "DFItems.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "documents/DocumentText.h"
#include "documents/QuoteLetter.h"
#include "platform/Form.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/Voltages.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvern::df {

namespace {

// One alternative of a feature line: typed when its option button is set or its check box checked
// (always when it names no control) and, when it names models, only on those. A combo's text and " HP)"
// follow the text when it names one; a second line follows when it has one.
struct Choice {
    // A null control holds on every screen state, so such a choice must come last in its feature:
    // nothing after it could be reached.
    const char* control;
    // When a combo is named the text must end in an open bracket, because " HP)" closes it.
    const char* text;
    // Full model names, compared exactly; an empty list admits every model.
    std::vector<std::string_view> models = {};
    // Looked up on the feature's own form, like the control.
    const char* combo = nullptr;
    const char* second = nullptr;
};
// A feature line of one screen: the first of its alternatives that holds is typed, or nothing.
struct Feature {
    // All alternatives are read from this one form, so controls of two screens cannot share a
    // feature.
    const char* form;
    // Order is priority. A choice limited to some models must stand before the general choice for
    // the same control, or the general text would be typed for those models too.
    std::vector<Choice> choices;
};

// Kept out of UnitOptions because its line goes between the motor horsepower and the voltage.
const Feature Operation{Engineering,
                        {{"optMUA", "- 100% Outside Air (MUA)"},
                         {"optFR", "- Fixed 80%/20% Recirculation (FR)"},
                         {"optAM", "- Variable Outside Air from 100% to 20% (AM)"},
                         {"optVAV", "- Variable Discharge Air Volume (VAV)"},
                         {"optSprayBooth", "- Spray Booth Unit with Profile Damper (SC)"},
                         {"optSprayBooth2Pos", "- Spray Booth Unit with 2-Position Bypass Damper (SC2)"}}};

// The parts of the engineering lines that always print: the text of the option set in each group.
using Group = std::vector<std::pair<const char*, const char*>>;
// The wording is the letter's own: optGasTrainIRI reads "XL Compliant" here, while the manifold
// price codes call the same option IRI.
const Group GasTrains{
    {"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}, {"optGasTrainStd", "ANSI Compliant"}};
const Group Fuels{{"optFuelNat", "Natural Gas"}, {"optFuelPropane", "Propane"}};
const Group Motors{{"optMtrODPHigh", "ODP - Premium Efficiency"},
                   {"optMtrODPStd", "ODP - Std Efficiency"},
                   {"optMtrTEFCStd", "TEFC - Std Efficiency"},
                   {"optMtrTEFCHigh", "TEFC - Premium Efficiency"}};

// Array order is the order of the lines in the letter. Options that may appear together need
// separate entries, as the two dampers have; options inside one entry exclude each other. White
// paint has no control, so it is typed whenever optUnpainted is not set. The permanent filter,
// washable hood and mounting stand each list a model-specific size first: optVertMountingStand
// gives 30" on a Lumo-05 and falls through to 72" on any other model.
const Feature UnitOptions[] = {
    {Engineering,
     {{"optInletHighReg", "- High Gas Pressure Regulator"},
      {"optInletHighRegOther", "- High Gas Pressure Regulator (by Others)"}}},
    {Configuration, {{"chkOppHand", "- Opposite Hand Controls"}}},
    {Configuration,
     {{"OptUnitHTL", "- Top Discharge on Horizontal Configuration"},
      {"OptUnitHBL", "- Bottom Discharge on Horizontal Configuration"},
      {"optUnitHHL", "- Horizontal Discharge on Horizontal Configuration"},
      {"optUnitVTL", "- Side Discharge on Upright Configuration"},
      {"optUnitVTR", "- Side Discharge on Upright Configuration"},
      {"optUnitVT", "- Top Discharge on Upright Configuration"}}},
    {Engineering,
     {{"optUnpainted", "- Cabinet Finish: Unpainted Galvanized"}, {nullptr, "- Cabinet Finish: White Paint"}}},
    {Airflow, {{"optInlet", "- Motorized Inlet Damper"}}},
    {Airflow, {{"optDisDampMtr", "- Motorized Discharge Damper"}}},
    {Airflow,
     {{"optFiltPerm", "- Filter Section with 2\" Permanent Filters", {"Lumo-05"}},
      {"optFiltPerm", "- Filter Section with 1\" Permanent Filters"},
      {"optFiltDisposable", "- Filter Section with 1\" Disposable Filters"}}},
    {Airflow,
     {{"optHoodWashable", "- Inlet Hood with 2\" Permanent Filters", {"Lumo-40", "Lumo-50"}},
      {"optHoodWashable", "- Inlet Hood with 1\" Permanent Filters"},
      {"optHoodNoFilters", "- Inlet Hood with Birdscreen"},
      {"optHoodMoistureLimiter", "- Inlet Hood with Moisture Limiter"},
      {"optHoodWOF", "- Inlet Hood without Filters or Birdscreen"}}},
    {Airflow,
     {{"optHead3Way", "- Discharge Head, Three Way"},
      {"optHead1Way", "- Discharge Head, One Way"},
      {"optHeadSplashPlate", "- Discharge Head, Splash Plate"}}},
    {Airflow, {{"chkVFDUnit", "- VFD for Unit"}}},
    {Airflow,
     {{"chkVFDExhaust", "- VFD for Exhaust/Powered by Others (", {}, "cboVFDhp"},
      {"chkVFDExUnit", "- VFD for Exhaust/Powered by Unit (", {}, "cboVFDExHP", "- VFD Kit for Exhaust Control"}}},
    {Airflow, {{"chkDAuxMotorStart", "- Dual Auxiliary Motor Starters (", {}, "cboDAuxMotorHP"}}},
    {Airflow, {{"chkSAuxMotorStart", "- Single Auxiliary Motor Starter (", {}, "cboSAuxMotorHP"}}},
    {Housing, {{"optCurb", "- 19\" Roof Curb, Full Perimeter (Burner/Blower Section)"}}},
    {Housing, {{"optInsulation", "- Housing Insulation on Burner/Blower Section"}}},
    {Housing, {{"optDoubleWall", "- Double Wall Liner on Burner/Blower Section (includes Insulation)"}}},
    {Housing, {{"optLubeLines", "- Extended Grease Lines"}}},
    {Housing, {{"optSFrame", "- Suspension Frame"}}},
    {Housing, {{"optServPlat", "- Service Platform"}}},
    {Housing,
     {{"optVertMountingStand", "- 30\" Mounting Stand", {"Lumo-05"}},
      {"optVertMountingStand", "- 72\" Mounting Stand"},
      {"opt53Stand", "- 53\" Mounting Stand"},
      {"optLegs46", "- 46\" Legs"},
      {"optLegs24", "- 24\" Legs, Set of 4"},
      {"optLegs36", "- 36\" Legs, Set of 4"},
      {"optLegs48", "- 48\" Legs, Set of 4"},
      {"optLegs60", "- 60\" Legs, Set of 4"},
      {"optLegs72", "- 72\" Legs, Set of 4"},
      {"optLegs84", "- 84\" Legs, Set of 4"},
      {"optLegs96", "- 96\" Legs, Set of 4"}}},
};

// The catalogue's lines of the control options, each its own feature.
std::vector<Feature> ControlFeatures(Sections runs) {
    // Each row becomes a feature with a single choice, so every chosen control gets its own line
    // instead of the first one suppressing the rest. The features keep the catalogue's text
    // pointers and not copies, so those strings must outlive them.
    std::vector<Feature> features;
    for (const OptionRow& row : CheckLetterRows(DFCheckOptions, Controls, runs))
        features.push_back({row.form, {{row.control, row.line}}});
    return features;
}

// The pairs of boxes share a line.
const std::vector<Feature> PotentiometerFeature = {
    {Controls,
     {{"chkPotentCE", "- Manual Potientiometer (Mounted in Control Enclosure, Wired)"},
      {"chkPotentJB", "- Manual Potientiometer (Mounted in 4x4 Junction Box, Not Wired)"}}}};
// With both boxes checked only the unwired receptacle is typed, as it stands first.
const std::vector<Feature> GFIFeature = {
    {Controls,
     {{"chkGFI", "- GFI Receptacle - Unwired, mounted externally (Powered by others)"},
      {"chkGFIWired", "- GFI Receptacle - Wired, mounted internally (Powered by others)"}}}};
const std::vector<Feature> SignalFeature = {
    {Controls, {{"chkSigCond10V", "- Signal Conditioner 0-10V"}, {"chkSigCond420ma", "- Signal Conditioner 4-20mA"}}}};

// Up to the auxiliary relays: the unit's options, the remotes, then the lights of the digital remotes.
const std::vector<Feature> Options = [] {
    // Options is built once, at start-up, by copying UnitOptions, which must therefore stay
    // defined above it: objects at this level of a file are initialised in the order of their
    // definitions. The same holds for the three pair features that ControlLines takes.
    std::vector<Feature> features(std::begin(UnitOptions), std::end(UnitOptions));
    // A feature line for each page of remotes.
    for (const RemoteFamily family : {RemotePackages, DravexRemotes}) {
        // One feature per family means at most one remote of each family is typed, the first
        // chosen in catalogue order, while a remote from each of the two families can appear in
        // the same letter.
        Feature remotes{Controls, {}};
        for (const DFRemote& r : DFRemotes)
            if (r.family == family) remotes.choices.push_back({r.button, r.letter});
        features.push_back(remotes);
    }
    // The lights stay separate features, so several can print, and they come last to follow the
    // remotes.
    const std::vector<Feature> lights = ControlFeatures({LightOptions});
    features.insert(features.end(), lights.begin(), lights.end());
    return features;
}();
// After the auxiliary relays.
const std::vector<Feature> ControlLines =
    RowsAfterRelays(ControlFeatures, PotentiometerFeature, GFIFeature, SignalFeature);

// True when the choice has no model list or names this model. The 2" filter text lists only
// Lumo-05, so a Lumo-10 fails here and TypeFeature goes on to the 1" text.
bool ForModel(const Choice& c, const std::string& model) {
    if (c.models.empty()) return true;
    for (std::string_view m : c.models)
        if (m == model) return true;
    return false;
}

// Walks the choices in order and types the first that passes both the screen and the model test;
// when none passes, the letter gets no line and no gap for the feature.
void TypeFeature(Program& p, WordSelection& s, const Feature& feature, const std::string& model) {
    const Form& f = p.form(feature.form);
    for (const Choice& c : feature.choices) {
        // The null test must come first, so that a choice without a control never reaches the form
        // look-up.
        if ((c.control && !f.chosen(c.control)) || !ForModel(c, model)) continue;
        // With 5 in cboVFDExHP, the text "- VFD for Exhaust/Powered by Unit (" becomes "- VFD for
        // Exhaust/Powered by Unit (5 HP)".
        TypeListLine(s, c.combo ? c.text + f.combo(c.combo).text() + " HP)" : std::string(c.text));
        if (c.second) TypeListLine(s, c.second);
        // Stopping here is what makes the choices exclusive; without it a Lumo-05 would list both
        // filter sizes.
        return;
    }
}

// Quantity, airflow and heat capacity are read from the screens as they stand, but the model and
// TSP from the candidate's slot, so both must belong to the same selection.
void TypeUnitSentence(Program& p, WordSelection& s, const ModelSlot& unit) {
    const Form& engineering = p.form(Engineering);
    s.TypeText("(" + p.form("frmMain").textBox("txtQty").text() + ") ");
    s.TypeText("Tolvern Engineering LLC model " + unit[ModelItem].toText());
    s.TypeText(" direct-fired make-up air unit capable of ");
    s.TypeParagraph();
    // The sentence runs on from the line above; the five spaces indent its second half.
    s.TypeText(std::string(5, ' ') + ReadDesignValue(engineering, "txtCFM").shown() + " CFM at " +
               Format(Variant(Trim(unit[TSPItem].toText())), "#.##") + " TSP with a capacity of " +
               engineering.label("lblBTUH").caption() + " BTUH complete with:");
    TypeParagraphs(s, 2);
}

// Types the list in a fixed order: the lines every letter has, then Options, the relay count,
// ControlLines and the destination. The model is read once, since TypeFeature needs it for each
// model-limited choice.
void TypeFeatures(Program& p, WordSelection& s, const ModelSlot& unit) {
    const std::string model = unit[ModelItem].toText();
    const Form& engineering = p.form(Engineering);
    TypeListLine(s, "- Burner/blower section with DWDI-FC centrifugal blower wheels");
    TypeListLine(s, "- " + unit[MotorHPItem].toText() + " hp blower motor");
    TypeFeature(p, s, Operation, model);
    // The pointer can be null when no voltage is chosen; the line is then typed without one.
    const Voltage* voltage = ChosenVoltage(engineering);
    TypeListLine(s, "- " + (voltage ? VoltageAndPhase(*voltage) : std::string()) + " Volt");
    // Anything but optLocateIn counts as outdoor, for example "- Outdoor Installation - FM
    // Compliant Gas Train".
    TypeListLine(s, std::string("- ") + (engineering.option("optLocateIn").value() ? "Indoor" : "Outdoor") +
                        " Installation - " + engineering.firstSetText(GasTrains) + " Gas Train");
    // The pressure is typed as entered, with no conversion; only the unit follows the option. An
    // entry of 14 without optInletPSI gives "14 W.C. Gas Pressure".
    TypeListLine(s, "- " + engineering.textBox("txtInletDFGas").text() + " " +
                        (engineering.option("optInletPSI").value() ? "PSI" : "W.C.") + " Gas Pressure - " +
                        engineering.firstSetText(Fuels));
    TypeListLine(s, "- Single Speed - " + engineering.firstSetText(Motors));
    for (const Feature& feature : Options)
        TypeFeature(p, s, feature, model);

    // The relays carry a quantity, which a Feature cannot express, so they are typed by hand
    // between the two lists. A blank or zero entry gives no line.
    const std::string& relays = p.form(Controls).textBox("txtAuxiliaryRelay").text();
    if (Val(relays) > 0) TypeListLine(s, "- Auxiliary Relay (Qty " + CountText(relays) + ")");
    for (const Feature& feature : ControlLines)
        TypeFeature(p, s, feature, model);
    // The destination has no price on the configurations that never need it, and then no line.
    if (engineering.option("optCanada").value() && unit[CanadianItem].toDouble() != 0)
        TypeListLine(s, "- Unit Destination: Canada");
}

} // namespace

// The shared writer calls back with the Word selection and the slot's items, and the sentence must
// be typed before the features because it ends in "complete with:". The slot must already be
// priced, as the motor horsepower comes from its items.
void WriteDFQuoteLetter(Program& p, int slot) {
    WriteQuoteLetter(p, slot, [&p](WordSelection& s, const ModelSlot& unit) {
        TypeUnitSentence(p, s, unit);
        TypeFeatures(p, s, unit);
    });
}

} // namespace tolvern::df
