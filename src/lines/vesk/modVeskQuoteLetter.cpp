/*
 * Writes the body of the Word quotation letter for one slot: a sentence naming the unit, then a
 * list of what it is equipped with. WriteVeskQuoteLetter hands a callback to WriteQuoteLetter, and
 * the helpers it calls type one after another into the same WordSelection, so the order of the
 * calls is the order of the letter. Lines of fixed wording come from the option tables through
 * TypeRows, while lines that combine several controls or slot values are composed in the helpers.
 * Choices are read from the screens as they stand when the letter is written, but model,
 * horsepower, static pressure and evaporative size come from the slot's items.
 */
#include "modVeskQuoteLetter.h"

#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "documents/OptionRows.h"
#include "documents/QuoteLetter.h"
#include "modVeskDocumentValues.h"
#include "modVeskPricingItems.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/Voltages.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// The Vesk letter is typed left-aligned in Arial 12 from its head on, its address block ends its city line
// with one empty line after it, and it does not count as a letter made for the quotation document.
const QuoteLetterStyle VeskLetter{false, 2, "Arial", 12};

// clang-format off
const std::vector<OptionRow> EngineeringRows = {
    {1, Engineering, "optCM248", "- CM 248-Massachusettes Code"},
    {1, Engineering, "optMN1", "- Minnesota Code (One Valve)"},
    {1, Engineering, "optMN2", "- Minnesota Code (Two Valves)"},
    {1, Engineering, "optCanadian", "- Canadian Burner Option"},
};
// In these tables the leading number ties alternatives together: here 1 marks the three motor kits
// and 2 the two regulator choices, while 0 marks a row that stands by itself. A number has meaning
// only inside its own table, because each table is evaluated separately. The kit buttons are the
// ones PriceMotorAndKit prices, so a kit added there needs a row here as well.
const std::vector<OptionRow> MotorKitRows = {
    {1, Engineering, "optCapacitor", "- Capacitor Motor Kit Add"},
    {1, Engineering, "optSoftStart", "- Soft Start Motor Kit Add"},
    {1, Engineering, "optVFD", "- Variable Frequency Drive Motor Kit Add"},
    {0, Engineering, "chkPowerMonitor", "- Three-Phase Power Monitor"},
    {2, Engineering, "optInletHighReg", "- High Gas Pressure Regulator"},
    {2, Engineering, "optInletHighRegOther", "- High Gas Pressure Regulator (by Others)"},
};
// Typed right after the discharge line, so that both air orientations stand together at the end of
// the unit's description.
const std::vector<OptionRow> ReturnRows = {
    {1, Configuration, "optReturnBottom", "- Return Orientation: Bottom Return"},
    {1, Configuration, "optReturnLeft", "- Return Orientation: Left Return"},
    {1, Configuration, "optReturnRight", "- Return Orientation: Right Return"},
    {1, Configuration, "optReturnEnd", "- Return Orientation: End Return"},
};
// The text box appears twice: as the control that decides whether the row counts, and as the
// source of the quantity put in place of the braces. An entry of 2 gives "- Extra Set(s) Filters
// (Qty 2)".
const std::vector<OptionRow> ExtraFilterRows = {
    {0, Airflow, "txtExtraFilters", "- Extra Set(s) Filters (Qty {})", nullptr, "txtExtraFilters"},
};
// The inlet dampers share number 1, and the discharge plate and all the heads share number 2,
// since a unit has one discharge fitting. The motorized discharge damper is an option button too,
// but has no alternative here and so carries 0.
const std::vector<OptionRow> SleeveDamperAndHeadRows = {
    {0, Airflow, "chkDischargeSleeve", "- Discharge Air Sleeves"},
    {0, Airflow, "chkReturnSleeve", "- Return Air Sleeves"},
    {0, Airflow, "chkOASleeve", "- Outside Air Sleeves"},
    {1, Airflow, "optDamperMot", "- Motorized Inlet Damper"},
    {1, Airflow, "optDamperLL", "- Low Leak Inlet Damper"},
    {0, Airflow, "optDisDampMtr", "- Motorized Discharge Damper"},
    {2, Airflow, "optDischPlate", "- Discharge Plate"},
    {2, Airflow, "opt1HeadHoriz", "- One Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt1Head2Pos", "- One Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt1HeadMod", "- One Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt1HeadFixed", "- One Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Airflow, "opt3HeadHoriz", "- Three Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt3Head2Pos", "- Three Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt3HeadMod", "- Three Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt3HeadFixed", "- Three Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Airflow, "opt4HeadHoriz", "- Four Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt4Head2Pos", "- Four Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt4HeadMod", "- Four Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt4HeadFixed", "- Four Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
};
// Only the basic cabinet's insulation can be a fixed row. The section's insulation is worded by
// the kind of section and the evaporative module, so TypeHousingLines composes it straight after
// this table.
const std::vector<OptionRow> ExhaustRows = {
    {1, Housing, "optExhHood", "- Exhaust Mode with Hood"},
    {1, Housing, "optExhHoodNo", "- Exhaust Mode without Hood"},
    {0, Housing, "chkInsulBasic", "- Insulation Basic Cabinet"},
};
// One check box, chkPlatFilter, serves both kinds of section, so it has two rows, and the
// predicate at the end of each picks the wording that fits the chosen section. The ladder rows
// take the button from one control and the length from another: optBasicLadder with 12 in
// txtBasicLadder reads "- Basic Ladder (12 FT)".
const std::vector<OptionRow> IsolationPlatformAndLadderRows = {
    {1, Housing, "optVibePlatform", "- Platform Mounted Vibration Isolation"},
    {1, Housing, "optVibeCurb", "- Curb Mounted Vibration Isolation"},
    {1, Housing, "optVibeSuspend", "- Suspended Vibration Isolation"},
    {0, Housing, "chkPlatBasic", "- Service Platform Basic Cabinet"},
    {2, Housing, "chkPlatFilter", "- Service Platform for Mix Box Section", nullptr, nullptr, VeskMixBoxChosen},
    {2, Housing, "chkPlatFilter", "- Service Platform for Filter Section", nullptr, nullptr, VeskFilterSectionChosen},
    {3, Housing, "optBasicLadder", "- Basic Ladder ({} FT)", nullptr, "txtBasicLadder"},
    {3, Housing, "optCageLadder", "- Ladder w/Cage ({} FT)", nullptr, "txtLadderwCage"},
};
// Kept apart from the previous table because the leg lines, which are built from the slot, are
// typed between the two.
const std::vector<OptionRow> StandRows = {
    {1, Housing, "optUprightStand", "- Upright Stand with Filters"},
    {1, Housing, "optUprightBase", "- Upright Plenum Base"},
};
// The closing part of the list, drawn from both the Housing and the Controls screens; the row
// order is the order in the letter. The GFCI outlet has two rows because the letter says who
// supplies the power, although pricing keeps a single DuplexOutletItem for either source. Number 1
// groups the paints, 2 the control packages, 3 the evaporative control packages and 4 the
// sequences of operations.
const std::vector<OptionRow> PaintFanCoilAndControlRows = {
    {1, Housing, "optPaintStd", "- Standard Paint"},
    {1, Housing, "optEnamel", "- Enamel Special Color Paint (exterior only)"},
    {1, Housing, "optEpoxy", "- Epoxy Special Color Paint (exterior and interior)"},
    {0, Housing, "chkSheaves", "- Variable Pitch Sheaves"},
    {0, Housing, "chkConeGuard", "- Fan Inlet Cone Guard"},
    {0, Housing, "chkCone", "- Aluminum Cone"},
    {0, Housing, "chkBeltGuards", "- OSHA Standard Belt Guards"},
    {0, Housing, "chkCooler", "- Bearing Cooler"},
    {0, Housing, "chkWheelII", "- Class II Wheel"},
    {0, Housing, "chkWiring", "- NFPA79-1994 Wiring"},
    {0, Housing, "optCoilSection", "- Coil Section (Coil not included) (Includes entering and leaving transition)"},
    {2, Controls, "optVEQII", "- VEQ II (DDC)"},
    {2, Controls, "optVEQIV", "- VEQ IV (DDC)"},
    {2, Controls, "optDDCReady", "- DDC Ready Control Interface"},
    {2, Controls, "optBR", "- Basic Remote"},
    {2, Controls, "optSDC", "- Standard Discharge Control Remote"},
    {2, Controls, "optSRC", "- Standard Room Control Remote"},
    {2, Controls, "optDRC", "- Deluxe Room Control Remote"},
    {0, Controls, "chkLONWorks", "- LONWorks adder"},
    {0, Controls, "chkHardware", "- Network Hardware"},
    {0, Controls, "chkBACNET", "- BACNET IP/Ethernet Network adder"},
    {0, Controls, "chkSoftware", "- Network Software"},
    {0, Controls, "chkEnergyAlert", "- Energy Alert System"},
    {0, Controls, "chkHumidControl", "- Humidity Control System"},
    {0, Controls, "chkContact", "- User Configurable Output Contact"},
    {0, Controls, "chkInterface", "- Third Party Interface for Activating Occupied Operation"},
    {0, Controls, "chkRS1", "- Remote Station (One per Unit)"},
    {0, Controls, "chkRSSys", "- Remote Station (One per System)"},
    {0, Controls, "txtContactClosure", "- Contact Closure for Each Stage of Cooling (Qty {})", nullptr, "txtContactClosure"},
    {0, Controls, "chkPressureControl", "- Pressure Control"},
    {0, Controls, "chkManualDamperControl", "- Manual Damper Control"},
    {0, Controls, "chkOAStat", "- Outdoor Air (Mild Weather Lockout) Stat"},
    {3, Controls, "optCP1", "- Evap Control Package #1 (Basic)"},
    {3, Controls, "optCP2", "- Evap Control Package #2 (Conductivity)"},
    {3, Controls, "optCP3", "- Evap Control Package #3 (Auto Flush)"},
    {0, Controls, "chkViewPort", "- Evap Control-View Port"},
    {0, Controls, "chkMarineLight", "- Evap Control-Marine Light w/Switch"},
    {0, Controls, "chkHumidistat", "- Control Ctrl-Humidistat"},
    {0, Controls, "chkRoomStat", "- Control Ctrl-Room Stat"},
    {0, Controls, "chk120VDuplexBO", "- 120V GFCI Service Outlet plus Control Cabinet Light (Power by Others)"},
    {0, Controls, "chk120VDuplexBT", "- 120V GFCI Service Outlet plus Control Cabinet Light (Power by Tolvern)"},
    {0, Controls, "chkPrepurgeTimer", "- Prepurge Timer"},
    {0, Controls, "chkAccessDoorInterlock", "- Access Door Interlock"},
    {0, Controls, "chkBurnerAlarmHorn", "- Burner Alarm Horn"},
    {0, Controls, "chkCircuitLights", "- Circuit Check Lights"},
    {0, Controls, "chkCODetectionFM", "- CO Detection (Flush Mode)"},
    {0, Controls, "chkCODetectionEM", "- CO Detection (Exhaust Mode)"},
    {0, Controls, "chkCO2", "- CO2 Sensor"},
    {0, Controls, "chkHeaterKit", "- Control Enclosure Heater Kit (Installed)"},
    {0, Controls, "chkDCRelay", "- DC Relay (for Smoke Alarm Systems)"},
    {0, Controls, "chkGreaseFittings", "- Extended Grease Fittings"},
    {0, Controls, "chkFilterStatus", "- Filter Status Indicator"},
    {0, Controls, "chkRM7800", "- Honeywell RM7800 Flame Relay w/Self-Check UV Scanner"},
    {0, Controls, "chkChangeoverSwitch", "- Natural/Propane Changeover Switch"},
    {0, Controls, "chkFlameRelayReset", "- Remote Flame Relay Reset"},
    {0, Controls, "chkSignalConditioner", "- Signal Conditioner"},
    {0, Controls, "chkSubmittals", "- Submittals by Tolvern"},
    {0, Controls, "txtControlModule", "- Control Module (Qty {})", nullptr, "txtControlModule"},
    {0, Controls, "txtControlRelay", "- Control Relay (Qty {})", nullptr, "txtControlRelay"},
    {0, Controls, "txtInterlockMod", "- Interlocking Module (Qty {})", nullptr, "txtInterlockMod"},
    {0, Controls, "txtInterlockRelay", "- Interlocking Relay (Qty {})", nullptr, "txtInterlockRelay"},
    {0, Controls, "txtLight", "- Light w/Timer, Incandescent (Qty {})", nullptr, "txtLight"},
    {0, Controls, "txtServiceManual", "- Service Manual, Basic (Qty {})", nullptr, "txtServiceManual"},
    {0, Controls, "txtServiceManualExp", "- Service Manual, Expanded (Qty {})", nullptr, "txtServiceManualExp"},
    {0, Controls, "txtSmokeFact", "- Smoke Detector Fact Installed (Qty {})", nullptr, "txtSmokeFact"},
    {0, Controls, "txtSmokeSL", "- Smoke Detector Shipped Loose (Qty {})", nullptr, "txtSmokeSL"},
    {4, Controls, "optSOOStandard", "- Standard Sequence of Operations"},
    {4, Controls, "optSOOOther", "- Special Sequence of Operations"},
};
// clang-format on

void TypeRows(const LineSlot& u, WordSelection& s, const std::vector<OptionRow>& rows) {
    // The lines arrive with their wording finished, so a table with nothing chosen adds no text
    // and no empty paragraph.
    for (const std::string& line : ChosenOptionLines(u, rows))
        TypeListLine(s, line);
}

// The sentence is assembled from optional parts, each ending in a blank so that any of them can be
// left out without joining two words. A burner-only unit states its capacity but no airflow, a
// fan-only unit its airflow but no capacity, and a fan and burner unit both.
void TypeUnitSentence(const LineSlot& u, WordSelection& s) {
    Program& p = u.p;
    const Form& eng = p.form(Engineering);
    const bool fanOnly = u.option(Configuration, "optFanOnly");
    const bool burnerOnly = u.option(Configuration, "optBurnerOnly");
    std::string sentence = "(" + p.form("frmMain").textBox("txtQty").text() + ") Tolvern Engineering LLC model " +
                           u.model() + " direct-fired " +
                           (burnerOnly ? "burner-only "
                            : fanOnly  ? "fan-only "
                                       : "") +
                           "unit ";
    // Airflow and static pressure need a fan section, so a unit with none of the three section
    // buttons set gets neither. The airflow is the design value entered on the screen, while the
    // static pressure is the slot's own, trimmed as text and then shown with at most two decimals.
    if (!burnerOnly && (fanOnly || u.option(Configuration, "optFanBurner")))
        sentence += "capable of " + ReadDesignValue(eng, "txtCFM").shown() + " CFM at " +
                    Format(Variant(Trim(u.item(TSPItem).toText())), "#.##") + " TSP ";
    // This tests only for fan-only, so the capacity is also stated when no section button is set.
    // The figure is the caption shown on the engineering screen, not a value of the slot.
    if (!fanOnly) sentence += "with a capacity of " + eng.label("lblBTUH").caption() + " BTUH ";
    s.TypeText(sentence + "complete with:");
    // The first paragraph mark ends the sentence, and the second leaves an empty line before the
    // list.
    TypeParagraphs(s, 2);
}

// The unit by its sections, its operation, voltage, installation, code, motor and control side.
void TypeUnitLines(const LineSlot& u, WordSelection& s) {
    Program& p = u.p;
    const Form& c = p.form(Configuration);
    const Form& eng = p.form(Engineering);
    const std::string hp = Trim(u.item(MotorHPItem).toText());
    // The burner-only button is left out on purpose of meaning: for it the text stays empty, and
    // the test below then drops both the blower line and the motor horsepower line.
    const std::string blower =
        c.firstSetText({{"optFanOnly", "- Blower section with SWSI-BIAF blower wheel"},
                        {"optFanBurner", "- Burner/Blower section with SWSI-BIAF blower wheel"}});
    if (!blower.empty()) {
        TypeListLine(s, blower);
        TypeListLine(s, "- " + hp + " hp blower motor");
    }
    // These are the same four operations that the leg pricing tells apart as MUA, FR, AM and VAV.
    const std::string operation = eng.firstSetText({{"optMUA", "- 100% Outside Air (MUA)"},
                                                    {"optFR", "- Fixed 80%/20% Recirculation (FR)"},
                                                    {"optAM", "- Variable Outside Air from 100% to 20% (AM)"},
                                                    {"optVAV", "- Variable Discharge Air Volume (VAV)"}});
    // Without an operation the line stays, empty.
    if (operation.empty())
        s.TypeParagraph();
    else
        TypeListLine(s, operation);
    const std::string sections = c.firstSetText({{"optFanBurner", "- Fan and Burner Sections"},
                                                 {"optFanOnly", "- Fan Section Only"},
                                                 {"optBurnerOnly", "- Burner Section Only"}});
    if (!sections.empty()) TypeListLine(s, sections);
    // This line goes by the slot's price item and not by a control: a price of 0 means no damper
    // is listed.
    if (u.item(HVDamperItem).toDouble() != 0) TypeListLine(s, "- High Velocity Damper");
    if (u.checked(Configuration, "chkExtFanMotor")) TypeListLine(s, "- External Fan Motor with Belt Guard");
    // ChosenVoltage gives a null pointer when no voltage is chosen, so it is tested before it is
    // dereferenced.
    const Voltage* voltage = ChosenVoltage(eng);
    TypeListLine(s, "- " + (voltage ? VoltageAndPhase(*voltage) : std::string()) + " Volt");
    // Outdoor is the fallback: it is typed whenever the indoor button is not set, even if neither
    // is.
    const std::string location = u.option(Engineering, "optLocateIn") ? "Indoor" : "Outdoor";
    // Gas train, gas pressure and fuel belong to the burner, so only units with a burner section
    // get those two lines. A fan-only unit names its location alone, and without any section
    // button no installation line is typed.
    if (u.option(Configuration, "optFanBurner") || u.option(Configuration, "optBurnerOnly")) {
        TypeListLine(s, "- " + location + " Installation - " +
                            eng.firstSetText({{"optGasTrainFM", "FM Compliant"},
                                              {"optGasTrainIRI", "GE GAP (IRI) Compliant"},
                                              {"optGasTrainStd", "ANSI Compliant"}}) +
                            " Gas Train");
        // The pressure is typed as entered, and its unit is W.C. unless PSI is set. An entry of 5
        // with PSI and natural gas reads "- 5 PSI Gas Pressure - Natural Gas".
        TypeListLine(s, "- " + eng.textBox("txtInletGas").text() + " " +
                            (u.option(Engineering, "optInletPSI") ? "PSI" : "W.C.") + " Gas Pressure - " +
                            eng.firstSetText({{"optFuelNat", "Natural Gas"}, {"optFuelLP", "Propane"}}));
    } else if (u.option(Configuration, "optFanOnly")) {
        TypeListLine(s, "- " + location + " Installation ");
    }
    TypeRows(u, s, EngineeringRows);
    // The letter can name standard-efficiency motors, but the motor pricing has columns for
    // premium efficiency only, so a fan motor of standard efficiency is priced as consult factory.
    const std::string motorType = eng.firstSetText({{"optMtrODPHigh", "ODP - Premium Efficiency"},
                                                    {"optMtrODPStd", "ODP - Std Efficiency"},
                                                    {"optMtrTEFCStd", "TEFC - Std Efficiency"},
                                                    {"optMtrTEFCHigh", "TEFC - Premium Efficiency"}});
    TypeListLine(s, "- Single Speed - " + (motorType.empty() ? std::string("N/A") : motorType));
    TypeRows(u, s, MotorKitRows);
    // Left hand is the fallback when the right-hand button is not set; the configuration below
    // falls back to upright in the same way.
    TypeListLine(s, u.option(Configuration, "optRHControls") ? "- Right Hand Controls" : "- Left Hand Controls");
    const std::string configuration =
        u.option(Configuration, "optHor") ? "Horizontal Configuration" : "Upright Configuration";
    // Each text ends in "on " because the configuration is appended to it, as in "- End Discharge
    // on Horizontal Configuration". A new discharge text must end the same way.
    const std::string discharge = c.firstSetText({{"optDischBottom", "- Bottom Discharge on "},
                                                  {"optDischEnd", "- End Discharge on "},
                                                  {"optDischLeft", "- Left Discharge on "},
                                                  {"optDischRight", "- Right Discharge on "},
                                                  {"optDischUp", "- Up Discharge on "}});
    if (discharge.empty()) {
        // Without a discharge the configuration stands at the margin.
        s.TypeText("- " + configuration);
        // TypeText leaves the line open, so it is closed here; otherwise the return orientation
        // would run on in the same line.
        s.TypeParagraph();
    } else {
        TypeListLine(s, discharge + configuration);
    }
    TypeRows(u, s, ReturnRows);
}

// The airflow sections, hood, louver or plenum, sleeves, dampers and discharge.
void TypeAirflowLines(const LineSlot& u, WordSelection& s) {
    Program& p = u.p;
    const Form& a = p.form(Airflow);
    // The pointer is null when neither a filter section nor a mix box is chosen, and the line is
    // then left out.
    if (const VeskFilterSection* section = ChosenFilterSection(a))
        TypeListLine(s, "- " + VeskSectionLine(u, *section, section->letter));
    TypeRows(u, s, ExtraFilterRows);
    // The hood texts start with a blank because the section prefix is put directly in front of
    // them.
    const std::string hood = a.firstSetText({{"optHoodUnpainted", " Unpainted Hood"},
                                             {"optHoodUnPaintAlum", " Unpainted Hood w/Aluminum Filters"},
                                             {"optHoodUnpaintML", " Unpainted Hood w/Moisture Limiters"},
                                             {"optHoodPainted", " Painted Hood"},
                                             {"optHoodPaintAlum", " Painted Hood w/Aluminum Filters"},
                                             {"optHoodPaintML", " Painted Hood w/Moisture Limiters"}});
    // At most one of hood, louver and plenum is typed, with the hood tested first; they also share
    // one price item, HoodItem. The louver line takes no section prefix.
    if (!hood.empty())
        TypeListLine(s, "- " + VeskSectionPrefix(u) + hood);
    else if (u.option(Airflow, "optLouver"))
        TypeListLine(s, "- OA Louver");
    else if (u.option(Airflow, "optPlenumML"))
        TypeListLine(s, "- " + VeskSectionPrefix(u) + " Inlet Plenum w/Moisture Limiters");
    TypeRows(u, s, SleeveDamperAndHeadRows);
}

// The housing: curb, exhaust, insulation, isolation, platforms, ladder, legs, stand and evaporative section.
void TypeHousingLines(const LineSlot& u, WordSelection& s) {
    // Words the extent of a curb from the button that limits it to the burner and blower; when
    // that button is not set the curb is full perimeter. It returns a std::string so that a
    // literal can be joined to it with +, which two plain character pointers would not allow.
    const auto form = [&](const char* bb) {
        return std::string(u.option(Housing, bb) ? " - Burner/Blower Only" : " - Full Perimeter");
    };
    // With optUnitCurbBB set and ship ahead not set, the line reads "- Curb - Burner/Blower Only -
    // Ship w/Unit".
    if (u.option(Housing, "optUnitCurb"))
        TypeListLine(s, "- Curb" + form("optUnitCurbBB") +
                            (u.option(Housing, "optUnitCurbShpHed") ? " - Ship Ahead" : " - Ship w/Unit"));
    // A curb by others has its own button for the extent and no shipping note, since it is not
    // shipped with the unit.
    if (u.option(Housing, "optCurbByOthers")) TypeListLine(s, "- Curb By Others" + form("optCurbBOBB"));
    TypeRows(u, s, ExhaustRows);
    // The check box alone types nothing: it needs a mix box or a filter section to name. When an
    // evaporative module is chosen, the filter section's line is led by the module's size from the
    // slot, which must therefore be written before the letter.
    if (u.checked(Housing, "chkInsulOAFilter")) {
        if (VeskMixBoxChosen(u))
            TypeListLine(s, "- Insulation Mix Box Section");
        else if (VeskFilterSectionChosen(u))
            TypeListLine(s, u.option(Housing, "optEvapNo")
                                ? "- Insulation Filter Section"
                                : "- " + u.item(VeskECMSizeItem).toText() + " Insulation Filter Section");
    }
    TypeRows(u, s, IsolationPlatformAndLadderRows);
    // The leg texts come ready-made, one for each group of legs, and only the leading dash is
    // added here.
    for (const VeskLegs& legs : VeskLegLines(u, "Additional"))
        TypeListLine(s, "- " + legs.text);
    TypeRows(u, s, StandRows);
    // Both texts stop inside an open bracket. The next step adds the module's size and the closing
    // bracket, so neither text can be typed by itself.
    const std::string evaporative =
        u.p.form(Housing).firstSetText({{"optEvap550", "- Evap Cooling Max airflow 550 fpm (ECM"},
                                        {"optEvap750", "- Evap Cooling Max airflow 750 fpm (ECMD"}});
    if (!evaporative.empty())
        TypeListLine(s, evaporative + u.item(VeskECMSizeItem).toText() + ") (Includes leaving transition)");
}

} // namespace

// The slot must already hold its selection and prices, because the model, horsepower, static
// pressure, damper price and module size are read from it. The callback captures u by reference,
// so it may run only while this function is active. It ignores the ModelSlot it is given, since u
// already names the same slot.
void WriteVeskQuoteLetter(Program& p, int slot) {
    const LineSlot u{p, slot};
    WriteQuoteLetter(
        p, slot,
        [&](WordSelection& s, const ModelSlot&) {
            // The sentence comes first because its closing "complete with:" introduces everything
            // typed after it.
            TypeUnitSentence(u, s);
            TypeUnitLines(u, s);
            TypeAirflowLines(u, s);
            TypeHousingLines(u, s);
            TypeRows(u, s, PaintFanCoilAndControlRows);
        },
        VeskLetter);
}

} // namespace tolvern::vesk
