// The Vesk submittal's list of the options and accessories chosen on the screens, without prices: unit and
// airflow, housing, evaporative, paint, fan and coil, then the controls.
#include "documents/OptionRows.h"
#include "documents/PdfFrame.h"
#include "lines/vesk/modVeskDocumentValues.h"
#include "lines/vesk/modVeskSubmittal.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

const char* const Cfg = "frmVeskConfiguration";
const char* const Air = "frmVeskAirflow";
const char* const Hsg = "frmVeskHousing";
const char* const Ctl = "frmVeskControls";

// clang-format off
const std::vector<OptionRow> MixBoxRows = {
    {1, Air, "optMixBox", "Mix Box Section w/o Filters"},
    {1, Air, "optMixboxPoly", "Mix Box Section with Poly Filters"},
    {1, Air, "optMixboxPleat", "Mix Box Section with Pleated Filters"},
    {1, Air, "optMixboxAlum", "Mix Box Filter Section with Aluminum Filters"},
    {1, Air, "optMixBoxSide", "Mix Box Section w/Side Return", "  w/o Filters"},
    {1, Air, "optMixBoxSidePoly", "Mix Box Section w/Side Return", "  with Poly Filters"},
    {1, Air, "optMixBoxSidePleat", "Mix Box Section w/Side Return", "  with Pleated Filters"},
    {1, Air, "optMixBoxSideAlum", "Mix Box Section w/Side Return", "  with Aluminum Filters"},
    {0, Air, "txtExtraFilters", "Extra Set(s) Filters (Qty {})", nullptr, "txtExtraFilters"},
};
const std::vector<OptionRow> SleeveDamperAndHeadRows = {
    {0, Air, "chkDischargeSleeve", "Discharge Air Sleeves"},
    {0, Air, "chkReturnSleeve", "Return Air Sleeves"},
    {0, Air, "chkOASleeve", "Outside Air Sleeves"},
    {1, Air, "optDamperMot", "Motorized Inlet Damper"},
    {1, Air, "optDamperLL", "Low Leak Inlet Damper"},
    {0, Air, "optDisDampMtr", "Motorized Discharge Damper"},
    // Every head's line takes two lines of the list.
    {2, Air, "optDischPlate", "Discharge Plate"},
    {2, Air, "opt1HeadHoriz", "One Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Air, "opt1Head2Pos", "One Way Head with 2-Position Horizontal Blades"},
    {2, Air, "opt1HeadMod", "One Way Head with Modulating Horizontal Blades"},
    {2, Air, "opt1HeadFixed", "One Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Air, "opt3HeadHoriz", "Three Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Air, "opt3Head2Pos", "Three Way Head with 2-Position Horizontal Blades"},
    {2, Air, "opt3HeadMod", "Three Way Head with Modulating Horizontal Blades"},
    {2, Air, "opt3HeadFixed", "Three Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
    {2, Air, "opt4HeadHoriz", "Four Way Head with Manually-Adjustable Horizontal Blades"},
    {2, Air, "opt4Head2Pos", "Four Way Head with 2-Position Horizontal Blades"},
    {2, Air, "opt4HeadMod", "Four Way Head with Modulating Horizontal Blades"},
    {2, Air, "opt4HeadFixed", "Four Way Head with Manually-Adjustable Horizontal & Vertical Blades"},
};
const std::vector<OptionRow> ExhaustAndInsulationRows = {
    {1, Hsg, "optExhHood", "Exhaust Mode with Hood"},
    {1, Hsg, "optExhHoodNo", "Exhaust Mode without Hood"},
    {0, Hsg, "chkInsulBasic", "Insulation Basic Cabinet"},
};
const std::vector<OptionRow> IsolationAndPlatformRows = {
    {1, Hsg, "optVibePlatform", "Platform Mounted Vibration Isolation"},
    {1, Hsg, "optVibeCurb", "Curb Mounted Vibration Isolation"},
    {1, Hsg, "optVibeSuspend", "Suspended Vibration Isolation"},
    {0, Hsg, "chkPlatBasic", "Service Platform Basic Cabinet"},
    {2, Hsg, "chkPlatFilter", "Service Platform for Mix Box Section", nullptr, nullptr, VeskMixBoxChosen},
    {2, Hsg, "chkPlatFilter", "Service Platform for Filter Section", nullptr, nullptr, VeskFilterSectionChosen},
    {3, Hsg, "optBasicLadder", "Basic Ladder ({} FT)", nullptr, "txtBasicLadder"},
    {3, Hsg, "optCageLadder", "Ladder w/Cage ({} FT)", nullptr, "txtLadderwCage"},
};
const std::vector<OptionRow> StandRows = {
    {1, Hsg, "optUprightStand", "Upright Stand with Filters"},
    {1, Hsg, "optUprightBase", "Upright Plenum Base"},
};
const std::vector<OptionRow> PaintFanAndCoilRows = {
    {1, Hsg, "optPaintStd", "Standard Paint"},
    {1, Hsg, "optEnamel", "Enamel Special Color Paint (exterior only)"},
    {1, Hsg, "optEpoxy", "Epoxy Special Color Paint (exterior and interior)"},
    {0, Hsg, "chkSheaves", "Variable Pitch Sheaves"},
    {0, Hsg, "chkConeGuard", "Fan Inlet Cone Guard"},
    {0, Hsg, "chkCone", "Aluminum Cone"},
    {0, Hsg, "chkBeltGuards", "OSHA Standard Belt Guards"},
    {0, Hsg, "chkCooler", "Bearing Cooler"},
    {0, Hsg, "chkWheelII", "Class II Wheel"},
    {0, Hsg, "chkWiring", "NFPA79-1994 Wiring"},
    {0, Hsg, "optCoilSection", "Coil Section (Coil not included)", "  (Includes entering and leaving transition)"},
};
const std::vector<OptionRow> ControlRows = {
    {1, Ctl, "optVEQII", "VEQ II (DDC)"},
    {1, Ctl, "optVEQIV", "VEQ IV (DDC)"},
    {1, Ctl, "optDDCReady", "DDC Ready Control Interface"},
    {1, Ctl, "optBR", "Basic Remote"},
    {1, Ctl, "optSDC", "Standard Discharge Control Remote"},
    {1, Ctl, "optSRC", "Standard Room Control Remote"},
    {1, Ctl, "optDRC", "Deluxe Room Control Remote"},
    {0, Ctl, "chkLONWorks", "LONWorks adder"},
    {0, Ctl, "chkHardware", "Network Hardware"},
    {0, Ctl, "chkBACNET", "BACNET IP/Ethernet Network adder"},
    {0, Ctl, "chkSoftware", "Network Software"},
    {0, Ctl, "chkEnergyAlert", "Energy Alert System"},
    {0, Ctl, "chkHumidControl", "Humidity Control System"},
    {0, Ctl, "chkContact", "User Configurable Output Contact"},
    {0, Ctl, "chkInterface", "Third Party Interface for Activating Occupied Operation"},
    {0, Ctl, "chkRS1", "Remote Station (One per Unit)"},
    {0, Ctl, "chkRSSys", "Remote Station (One per System)"},
    {0, Ctl, "txtContactClosure", "Contact Closure for Each Stage of Cooling (Qty {})", nullptr, "txtContactClosure"},
    {0, Ctl, "chkPressureControl", "Pressure Control"},
    {0, Ctl, "chkManualDamperControl", "Manual Damper Control"},
    {0, Ctl, "chkOAStat", "Outdoor Air (Mild Weather Lockout) Stat"},
    {2, Ctl, "optCP1", "Evap Control Package #1 (Basic)"},
    {2, Ctl, "optCP2", "Evap Control Package #2 (Conductivity)"},
    {2, Ctl, "optCP3", "Evap Control Package #3 (Auto Flush)"},
    {0, Ctl, "chkViewPort", "Evap Control-View Port"},
    {0, Ctl, "chkMarineLight", "Evap Control-Marine Light w/Switch"},
    {0, Ctl, "chkHumidistat", "Evap Control-Humidistat"},
    {0, Ctl, "chkRoomStat", "Control Ctrl-Room Stat"},
    // The two outlet lines take two lines of the list each.
    {0, Ctl, "chk120VDuplexBO", "120V GFCI Service Outlet plus Control Cabinet Light (Power by Others)"},
    {0, Ctl, "chk120VDuplexBT", "120V GFCI Service Outlet plus Control Cabinet Light (Power by Tolvern)"},
    {0, Ctl, "chkPrepurgeTimer", "Prepurge Timer"},
    {0, Ctl, "chkAccessDoorInterlock", "Access Door Interlock"},
    {0, Ctl, "chkBurnerAlarmHorn", "Burner Alarm Horn"},
    {0, Ctl, "chkCircuitLights", "Circuit Check Lights"},
    {0, Ctl, "chkCODetectionFM", "CO Detection (Flush Mode)"},
    {0, Ctl, "chkCODetectionEM", "CO Detection (Exhaust Mode)"},
    {0, Ctl, "chkCO2", "CO2 Sensor"},
    {0, Ctl, "chkHeaterKit", "Control Enclosure Heater Kit (Installed)"},
    {0, Ctl, "chkDCRelay", "DC Relay (for Smoke Alarm Systems)"},
    {0, Ctl, "chkGreaseFittings", "Extended Grease Fittings"},
    {0, Ctl, "chkFilterStatus", "Filter Status Indicator"},
    {0, Ctl, "chkRM7800", "Honeywell RM7800 Flame Relay", "  w/Self-Check UV Scanner"},
    {0, Ctl, "chkChangeoverSwitch", "Natural/Propane Changeover Switch"},
    {0, Ctl, "chkFlameRelayReset", "Remote Flame Relay Reset"},
    {0, Ctl, "chkSignalConditioner", "Signal Conditioner"},
    {0, Ctl, "chkSubmittals", "Submittals by Tolvern"},
    {0, Ctl, "txtControlModule", "Control Module (Qty {})", nullptr, "txtControlModule"},
    {0, Ctl, "txtControlRelay", "Control Relay (Qty {})", nullptr, "txtControlRelay"},
    {0, Ctl, "txtInterlockMod", "Interlocking Module (Qty {})", nullptr, "txtInterlockMod"},
    {0, Ctl, "txtInterlockRelay", "Interlocking Relay (Qty {})", nullptr, "txtInterlockRelay"},
    {0, Ctl, "txtLight", "Light w/Timer, Incandescent (Qty {})", nullptr, "txtLight"},
    {0, Ctl, "txtServiceManual", "Service Manual, Basic (Qty {})", nullptr, "txtServiceManual"},
    {0, Ctl, "txtServiceManualExp", "Service Manual, Expanded (Qty {})", nullptr, "txtServiceManualExp"},
    {0, Ctl, "txtSmokeFact", "Smoke Detector Factory Installed (Qty {})", nullptr, "txtSmokeFact"},
    {0, Ctl, "txtSmokeSL", "Smoke Detector Shipped Loose (Qty {})", nullptr, "txtSmokeSL"},
};
// clang-format on

// The list as it is made: each option line in turn.
struct VeskOptionList {
    Program& p;
    LineSlot s;
    std::vector<std::string> lines{};

    void AddOptionLine(std::string text) { lines.push_back(std::move(text)); }
    void add(const std::vector<OptionRow>& rows) {
        for (std::string& line : ChosenOptionLines(p, rows))
            AddOptionLine(std::move(line));
    }
    bool set(const char* form, const char* button) const { return s.option(form, button); }
    // The first set button of a group, prefixed with the section prefix.
    void addPrefixed(std::initializer_list<std::pair<const char*, const char*>> choices) {
        const std::string words = p.form(Air).firstSetText(choices);
        if (!words.empty()) AddOptionLine(VeskSectionPrefix(s) + words);
    }
};

void AddUnitAndAirflowLines(VeskOptionList& l) {
    const std::string sections = l.p.form(Cfg).firstSetText(
        {{"optFanOnly", "Base Unit (Fan Section Only)"}, {"optBurnerOnly", "Base Unit (Burner Section Only)"}});
    l.AddOptionLine(sections.empty() ? "Base Unit" : sections);
    if (l.s.item(184).toDouble() != 0) l.AddOptionLine("w/High Velocity Damper");
    l.AddOptionLine(l.set(Cfg, "optRHControls") ? "Right Hand Controls" : "Left Hand Controls");
    l.addPrefixed({{"optFilter", " OA Filter Section without Filters"},
                   {"optFilterPoly", " OA Filter Section with Poly Filters"},
                   {"optFilterPleat", " OA Filter Section with Pleated Filters"},
                   {"optFilterAlum", " OA Filter Section with Aluminum Filters"}});
    l.add(MixBoxRows);
    if (l.set(Air, "optLouver"))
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

void AddHousingLines(VeskOptionList& l) {
    if (l.set(Hsg, "optUnitCurb")) {
        l.AddOptionLine("Curb");
        l.AddOptionLine(l.set(Hsg, "optUnitCurbBB") ? "- Burner/Blower Only" : "- Full Perimeter");
        l.AddOptionLine(l.set(Hsg, "optUnitCurbShpHed") ? "- Curb Ship Ahead" : "- Ship Curb with Unit");
    } else if (l.set(Hsg, "optCurbByOthers")) {
        l.AddOptionLine("Curb by Others");
        l.AddOptionLine(l.set(Hsg, "optCurbBOBB") ? "- Burner/Blower Only" : "- Full Perimeter");
    }
    l.add(ExhaustAndInsulationRows);
    if (l.s.checked(Hsg, "chkInsulOAFilter")) {
        if (VeskMixBoxChosen(l.p))
            l.AddOptionLine("Insulation Mix Box Section");
        else if (VeskFilterSectionChosen(l.p))
            l.AddOptionLine(VeskSectionPrefix(l.s) + " Insulation Filter Section");
    }
    l.add(IsolationAndPlatformRows);
    for (const VeskLegs& legs : VeskLegLines(l.s, "Additional"))
        l.AddOptionLine(legs.text);
    l.add(StandRows);
    const struct {
        const char* button;
        const char* airflow;
        const char* module;
    } evaporative[] = {{"optEvap550", "550", "  (ECM"}, {"optEvap750", "750", "  (ECMD"}};
    for (const auto& e : evaporative)
        if (l.set(Hsg, e.button)) {
            l.AddOptionLine(std::string("Evap Cooling Max airflow ") + e.airflow + " fpm");
            l.AddOptionLine(e.module + l.s.item(389).toText() + ")");
            l.AddOptionLine("  (Includes leaving transition)");
            break;
        }
    l.add(PaintFanAndCoilRows);
}

} // namespace

std::vector<std::string> VeskSubmittalOptionLines(Program& p) {
    VeskOptionList list{p, {p, static_cast<int>(GetSelectedSlot(p).toDouble())}};
    AddUnitAndAirflowLines(list);
    AddHousingLines(list);
    list.add(ControlRows);
    return list.lines;
}

} // namespace tolvern
