// The Vesk submittal's list of the options and accessories chosen on the screens, without prices: unit and
// airflow, housing, evaporative, paint, fan and coil, then the controls.
#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "documents/OptionRows.h"
#include "modVeskDocumentValues.h"
#include "modVeskPricingItems.h"
#include "modVeskSubmittal.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// clang-format off
const std::vector<OptionRow> ExtraFilterRows = {
    {0, Airflow, "txtExtraFilters", "Extra Set(s) Filters (Qty {})", nullptr, "txtExtraFilters"},
};
// Rows sharing a non-zero first number are alternatives of one choice: the two inlet dampers have
// 1, the discharge plate and the heads 2. Rows with 0 stand on their own. The damper, plate and
// head controls are also named in the pressure-drop table of the selection, so a renamed or added
// control has to be changed in both places.
const std::vector<OptionRow> SleeveDamperAndHeadRows = {
    {0, Airflow, "chkDischargeSleeve", "Discharge Air Sleeves"},
    {0, Airflow, "chkReturnSleeve", "Return Air Sleeves"},
    {0, Airflow, "chkOASleeve", "Outside Air Sleeves"},
    {1, Airflow, "optDamperMot", "Motorized Inlet Damper"},
    {1, Airflow, "optDamperLL", "Low Leak Inlet Damper"},
    {0, Airflow, "optDisDampMtr", "Motorized Discharge Damper"},
    // Every head's line takes two lines of the list.
    {2, Airflow, "optDischPlate", "Discharge Plate"},
    {2, Airflow, "opt1HeadHoriz", "One Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt1Head2Pos", "One Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt1HeadMod", "One Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt1HeadFixed", "One Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Airflow, "opt3HeadHoriz", "Three Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt3Head2Pos", "Three Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt3HeadMod", "Three Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt3HeadFixed", "Three Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Airflow, "opt4HeadHoriz", "Four Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Airflow, "opt4Head2Pos", "Four Way Head with 2-Position Horizontal Blades"},
    {2, Airflow, "opt4HeadMod", "Four Way Head with Modulating Horizontal Blades"},
    {2, Airflow, "opt4HeadFixed", "Four Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
};
// Only the insulation of the basic cabinet is a plain row. That of the mix box or filter section
// changes its wording with the section, so AddHousingLines adds it right after this table.
const std::vector<OptionRow> ExhaustAndInsulationRows = {
    {1, Housing, "optExhHood", "Exhaust Mode with Hood"},
    {1, Housing, "optExhHoodNo", "Exhaust Mode without Hood"},
    {0, Housing, "chkInsulBasic", "Insulation Basic Cabinet"},
};
// The filter platform has one check box but two rows, and the condition at the end of each picks
// the wording for a mix box or a filter section. In the ladder rows "{}" is the place of the
// length from the text box named last, so 12 feet of basic ladder reads "Basic Ladder (12 FT)".
const std::vector<OptionRow> IsolationAndPlatformRows = {
    {1, Housing, "optVibePlatform", "Platform Mounted Vibration Isolation"},
    {1, Housing, "optVibeCurb", "Curb Mounted Vibration Isolation"},
    {1, Housing, "optVibeSuspend", "Suspended Vibration Isolation"},
    {0, Housing, "chkPlatBasic", "Service Platform Basic Cabinet"},
    {2, Housing, "chkPlatFilter", "Service Platform for Mix Box Section", nullptr, nullptr, VeskMixBoxChosen},
    {2, Housing, "chkPlatFilter", "Service Platform for Filter Section", nullptr, nullptr, VeskFilterSectionChosen},
    {3, Housing, "optBasicLadder", "Basic Ladder ({} FT)", nullptr, "txtBasicLadder"},
    {3, Housing, "optCageLadder", "Ladder w/Cage ({} FT)", nullptr, "txtLadderwCage"},
};
// Kept apart from the platform rows because the lines for the additional legs are listed between
// the two.
const std::vector<OptionRow> StandRows = {
    {1, Housing, "optUprightStand", "Upright Stand with Filters"},
    {1, Housing, "optUprightBase", "Upright Plenum Base"},
};
// The coil row has a second text for a line of its own; its two leading spaces indent it under the
// first, as in the evaporative cooler's lines.
const std::vector<OptionRow> PaintFanAndCoilRows = {
    {1, Housing, "optPaintStd", "Standard Paint"},
    {1, Housing, "optEnamel", "Enamel Special Color Paint (exterior only)"},
    {1, Housing, "optEpoxy", "Epoxy Special Color Paint (exterior and interior)"},
    {0, Housing, "chkSheaves", "Variable Pitch Sheaves"},
    {0, Housing, "chkConeGuard", "Fan Inlet Cone Guard"},
    {0, Housing, "chkCone", "Aluminum Cone"},
    {0, Housing, "chkBeltGuards", "OSHA Standard Belt Guards"},
    {0, Housing, "chkCooler", "Bearing Cooler"},
    {0, Housing, "chkWheelII", "Class II Wheel"},
    {0, Housing, "chkWiring", "NFPA79-1994 Wiring"},
    {0, Housing, "optCoilSection", "Coil Section (Coil not included)", "  (Includes entering and leaving transition)"},
};
// The remote and DDC choices share group 1 and the evaporative control packages group 2. A
// quantity row names its text box twice: first as the control that decides whether the option is
// chosen, then as the source of the number put in place of "{}".
const std::vector<OptionRow> ControlRows = {
    {1, Controls, "optVEQII", "VEQ II (DDC)"},
    {1, Controls, "optVEQIV", "VEQ IV (DDC)"},
    {1, Controls, "optDDCReady", "DDC Ready Control Interface"},
    {1, Controls, "optBR", "Basic Remote"},
    {1, Controls, "optSDC", "Standard Discharge Control Remote"},
    {1, Controls, "optSRC", "Standard Room Control Remote"},
    {1, Controls, "optDRC", "Deluxe Room Control Remote"},
    {0, Controls, "chkLONWorks", "LONWorks adder"},
    {0, Controls, "chkHardware", "Network Hardware"},
    {0, Controls, "chkBACNET", "BACNET IP/Ethernet Network adder"},
    {0, Controls, "chkSoftware", "Network Software"},
    {0, Controls, "chkEnergyAlert", "Energy Alert System"},
    {0, Controls, "chkHumidControl", "Humidity Control System"},
    {0, Controls, "chkContact", "User Configurable Output Contact"},
    {0, Controls, "chkInterface", "Third Party Interface for Activating Occupied Operation"},
    {0, Controls, "chkRS1", "Remote Station (One per Unit)"},
    {0, Controls, "chkRSSys", "Remote Station (One per System)"},
    {0, Controls, "txtContactClosure", "Contact Closure for Each Stage of Cooling (Qty {})", nullptr, "txtContactClosure"},
    {0, Controls, "chkPressureControl", "Pressure Control"},
    {0, Controls, "chkManualDamperControl", "Manual Damper Control"},
    {0, Controls, "chkOAStat", "Outdoor Air (Mild Weather Lockout) Stat"},
    {2, Controls, "optCP1", "Evap Control Package #1 (Basic)"},
    {2, Controls, "optCP2", "Evap Control Package #2 (Conductivity)"},
    {2, Controls, "optCP3", "Evap Control Package #3 (Auto Flush)"},
    {0, Controls, "chkViewPort", "Evap Control-View Port"},
    {0, Controls, "chkMarineLight", "Evap Control-Marine Light w/Switch"},
    {0, Controls, "chkHumidistat", "Evap Control-Humidistat"},
    {0, Controls, "chkRoomStat", "Control Ctrl-Room Stat"},
    // The two outlet lines take two lines of the list each.
    {0, Controls, "chk120VDuplexBO", "120V GFCI Service Outlet plus Control Cabinet Light (Power by Others)"},
    {0, Controls, "chk120VDuplexBT", "120V GFCI Service Outlet plus Control Cabinet Light (Power by Tolvern)"},
    {0, Controls, "chkPrepurgeTimer", "Prepurge Timer"},
    {0, Controls, "chkAccessDoorInterlock", "Access Door Interlock"},
    {0, Controls, "chkBurnerAlarmHorn", "Burner Alarm Horn"},
    {0, Controls, "chkCircuitLights", "Circuit Check Lights"},
    {0, Controls, "chkCODetectionFM", "CO Detection (Flush Mode)"},
    {0, Controls, "chkCODetectionEM", "CO Detection (Exhaust Mode)"},
    {0, Controls, "chkCO2", "CO2 Sensor"},
    {0, Controls, "chkHeaterKit", "Control Enclosure Heater Kit (Installed)"},
    {0, Controls, "chkDCRelay", "DC Relay (for Smoke Alarm Systems)"},
    {0, Controls, "chkGreaseFittings", "Extended Grease Fittings"},
    {0, Controls, "chkFilterStatus", "Filter Status Indicator"},
    {0, Controls, "chkRM7800", "Honeywell RM7800 Flame Relay", "  w/Self-Check UV Scanner"},
    {0, Controls, "chkChangeoverSwitch", "Natural/Propane Changeover Switch"},
    {0, Controls, "chkFlameRelayReset", "Remote Flame Relay Reset"},
    {0, Controls, "chkSignalConditioner", "Signal Conditioner"},
    {0, Controls, "chkSubmittals", "Submittals by Tolvern"},
    {0, Controls, "txtControlModule", "Control Module (Qty {})", nullptr, "txtControlModule"},
    {0, Controls, "txtControlRelay", "Control Relay (Qty {})", nullptr, "txtControlRelay"},
    {0, Controls, "txtInterlockMod", "Interlocking Module (Qty {})", nullptr, "txtInterlockMod"},
    {0, Controls, "txtInterlockRelay", "Interlocking Relay (Qty {})", nullptr, "txtInterlockRelay"},
    {0, Controls, "txtLight", "Light w/Timer, Incandescent (Qty {})", nullptr, "txtLight"},
    {0, Controls, "txtServiceManual", "Service Manual, Basic (Qty {})", nullptr, "txtServiceManual"},
    {0, Controls, "txtServiceManualExp", "Service Manual, Expanded (Qty {})", nullptr, "txtServiceManualExp"},
    {0, Controls, "txtSmokeFact", "Smoke Detector Factory Installed (Qty {})", nullptr, "txtSmokeFact"},
    {0, Controls, "txtSmokeSL", "Smoke Detector Shipped Loose (Qty {})", nullptr, "txtSmokeSL"},
};
// clang-format on

// The list as it is made: each option line in turn.
struct VeskOptionList {
    // The same program the slot refers to, held directly for reading whole forms.
    Program& p;
    // A copy of the slot, handed to the helpers that judge options by slot.
    LineSlot s;
    // Has a default so that the list can be started from the program and the slot alone. Its order
    // is the printed order, since lines are only ever appended.
    std::vector<std::string> lines{};

    void AddOptionLine(std::string text) { lines.push_back(std::move(text)); }
    // Appends the lines ChosenOptionLines gives for one table, in the order it returns them. The
    // returned list is a temporary that lives until the loop ends, so its strings can be moved
    // out.
    void add(const std::vector<OptionRow>& rows) {
        for (std::string& line : ChosenOptionLines(s, rows))
            AddOptionLine(std::move(line));
    }
    // Tests one button of a named form, for the lines whose wording or place a table row cannot
    // express.
    bool set(const char* form, const char* button) const { return s.option(form, button); }
    // The first set button of a group, prefixed with the section prefix.
    void addPrefixed(std::initializer_list<std::pair<const char*, const char*>> choices) {
        // The choices begin with a space because the prefix is joined to them directly. With no
        // button set the text is empty and no line is added, so a prefix never stands alone.
        const std::string words = p.form(Airflow).firstSetText(choices);
        if (!words.empty()) AddOptionLine(VeskSectionPrefix(s) + words);
    }
};

// Lists the base unit, its damper and control side, the filters, the air inlet, then sleeves,
// dampers and heads. The calls run in the printed order, so moving one moves its lines.
void AddUnitAndAirflowLines(VeskOptionList& l) {
    // With neither button set the unit has both its sections, and the line reads just "Base Unit".
    const std::string sections = l.p.form(Configuration)
                                     .firstSetText({{"optFanOnly", "Base Unit (Fan Section Only)"},
                                                    {"optBurnerOnly", "Base Unit (Burner Section Only)"}});
    l.AddOptionLine(sections.empty() ? "Base Unit" : sections);
    // The damper comes from the slot's item, not from a button, and any number but 0 means it is
    // fitted. Its "w/" wording continues the base unit line, so it has to follow directly.
    if (l.s.item(HVDamperItem).toDouble() != 0) l.AddOptionLine("w/High Velocity Damper");
    // One of the two sides is listed every time: left is what remains whenever the right-hand
    // button is not set.
    l.AddOptionLine(l.set(Configuration, "optRHControls") ? "Right Hand Controls" : "Left Hand Controls");
    // A null section means that no filter section or mix box is chosen, and both of its lines are
    // left out.
    if (const VeskFilterSection* section = ChosenFilterSection(l.p.form(Airflow))) {
        l.AddOptionLine(VeskSectionLine(l.s, *section, section->submittal));
        // The second text is optional; a section that has none leaves the pointer null.
        if (section->submittalSecond) l.AddOptionLine(section->submittalSecond);
    }
    l.add(ExtraFilterRows);
    // The louver is tested first and is listed without the section prefix. Only when it is not set
    // are the hoods and the inlet plenum looked at, so at most one air inlet is listed.
    if (l.set(Airflow, "optLouver"))
        l.AddOptionLine("OA Louver");
    else
        l.addPrefixed({{"optHoodUnpainted", " Unpainted Hood"},
                       {"optHoodUnPaintAlum", " Unpainted Hood w/Aluminum Filters"},
                       {"optHoodUnpaintML", " Unpainted Hood w/Moisture Limiters"},
                       {"optHoodPainted", " Painted Hood"},
                       {"optHoodPaintAlum", " Painted Hood w/Aluminum Filters"},
                       {"optHoodPaintML", " Painted Hood w/Moisture Limiters"},
                       {"optPlenumML", " Inlet Plenum w/Moisture Limiters"}});
    l.add(SleeveDamperAndHeadRows);
}

// Lists the curb, exhaust and insulation, platforms and ladders, legs, stands, evaporative cooler,
// then paint, fan and coil. Tables alternate with hand-made lines because those depend on more
// than one control or on the slot's items.
void AddHousingLines(VeskOptionList& l) {
    // A curb supplied with the unit gives three lines, one by others only two, as it has no
    // shipping line. Each detail has a default when its button is not set: with only the
    // "optUnitCurbBB" detail set, the lines are "Curb", "- Burner/Blower Only" and "- Ship Curb
    // with Unit".
    if (l.set(Housing, "optUnitCurb")) {
        l.AddOptionLine("Curb");
        l.AddOptionLine(l.set(Housing, "optUnitCurbBB") ? "- Burner/Blower Only" : "- Full Perimeter");
        l.AddOptionLine(l.set(Housing, "optUnitCurbShpHed") ? "- Curb Ship Ahead" : "- Ship Curb with Unit");
    } else if (l.set(Housing, "optCurbByOthers")) {
        l.AddOptionLine("Curb by Others");
        // The extent of a curb by others has its own button, separate from that of the supplied
        // curb.
        l.AddOptionLine(l.set(Housing, "optCurbBOBB") ? "- Burner/Blower Only" : "- Full Perimeter");
    }
    l.add(ExhaustAndInsulationRows);
    // One check box covers either section. The mix box is tested first, and when neither section
    // is chosen the checked box adds no line.
    if (l.s.checked(Housing, "chkInsulOAFilter")) {
        if (VeskMixBoxChosen(l.s))
            l.AddOptionLine("Insulation Mix Box Section");
        else if (VeskFilterSectionChosen(l.s))
            l.AddOptionLine(VeskSectionPrefix(l.s) + " Insulation Filter Section");
    }
    l.add(IsolationAndPlatformRows);
    // Only the text of each leg entry is used here.
    for (const VeskLegs& legs : VeskLegLines(l.s, "Additional"))
        l.AddOptionLine(legs.text);
    l.add(StandRows);
    // The module text opens a parenthesis that is closed once the size is added: with a size item
    // of 12 the line is "  (ECM12)" for the 550 cooler and "  (ECMD12)" for the 750.
    const struct {
        const char* button;
        const char* airflow;
        const char* module;
    } evaporative[] = {{"optEvap550", "550", "  (ECM"}, {"optEvap750", "750", "  (ECMD"}};
    for (const auto& e : evaporative)
        if (l.set(Housing, e.button)) {
            l.AddOptionLine(std::string("Evap Cooling Max airflow ") + e.airflow + " fpm");
            l.AddOptionLine(e.module + l.s.item(VeskECMSizeItem).toText() + ")");
            l.AddOptionLine("  (Includes leaving transition)");
            // The unit has one cooler at most, so the first button found set ends the search after
            // its three lines.
            break;
        }
    l.add(PaintFanAndCoilRows);
}

} // namespace

// Builds a new list on every call from the screens and slot as they stand then. The controls come
// last and need nothing but their table, so they have no function of their own.
std::vector<std::string> VeskSubmittalOptionLines(const LineSlot& s) {
    VeskOptionList list{s.p, s};
    AddUnitAndAirflowLines(list);
    AddHousingLines(list);
    list.add(ControlRows);
    return list.lines;
}

} // namespace tolvern::vesk
