// The option rows of the direct-fired unit grid: one table, a row a line, in the order the grid lists
// them, and the value rules that turn a candidate's price items into the cells' texts.
#include "lines/df/DFItems.h"
#include "lines/df/modDFFillGrid.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"

namespace tolvern::df {

namespace {

using R = ValueRule;

// When a row is added: always, an option button set or not set, a check box checked (either of two), or
// a box whose leading number is above 0.
enum class If { Always, Set, NotSet, Checked, Counted };

struct GridRow {
    const char* label;
    If when;
    const char* form = "";
    const char* control = "";
    const char* orControl = "";
    int item = 0;
    ValueRule rule = R::Plain;
    const char* text = "";
    // Rows of one nonzero group stand in for one another: the first whose condition holds is the only
    // one added.
    int group = 0;
};

constexpr const char* Eng = "frmDFEngineering";
constexpr const char* Air = "frmAirflow";
constexpr const char* Hsg = "frmHousing";
constexpr const char* Ctl = "frmControls";

// clang-format off
const GridRow Rows[] = {
    {"VAV",            If::Set,     Eng, "optVAV", "", VAVDriveItem, R::ZeroNA},
    {"Arrangement",    If::Always,  "", "", "", TopDischargeItem, R::ZeroOrNineNC},
    {"Gas Train",      If::Always,  "", "", "", GasManifoldItem, R::ZeroNC},
    {"Press Reg",      If::Set,     Eng, "optInletHighReg", "", HighPressureRegulatorItem, R::Plain, "", 1},
    {"Press Reg",      If::Set,     Eng, "optInletHighRegOther", "", 0, R::Fixed, "By Others", 1},
    {"Motor Add",      If::Always,  "", "", "", MotorAddItem, R::ZeroNCNineCF},
    {"Opp Hand Ctrls", If::Checked, "frmConfiguration", "chkOppHand", "", OppositeHandItem},
    {"Unpainted Galv", If::Set,     Eng, "optUnpainted", "", FinishItem, R::ZeroNC, "", 2},
    {"White Paint",    If::Always,  "", "", "", FinishItem, R::ZeroNC, "", 2},
    {"Filter",         If::NotSet,  Air, "optFiltNo", "", FilterSectionItem, R::NineStd},
    {"Hood",           If::NotSet,  Air, "optHoodNo", "", InletHoodItem},
    {"Inlet Damper",   If::NotSet,  Air, "optInletNo", "", InletDamperItem},
    {"Disch Damper",   If::NotSet,  Air, "optDisDampNo", "", DischargeDamperItem, R::NineStd},
    {"Disch Head",     If::NotSet,  Air, "OptNoHeadSplashPlate", "", DischargeHeadItem},
    {"VFD Unit",       If::Checked, Air, "chkVFDUnit", "", UnitVFDItem, R::ZeroCF},
    {"VFD Exh",        If::Checked, Air, "chkVFDExUnit", "chkVFDExhaust", ExhaustVFDItem, R::ZeroCF},
    {"VFD Kit",        If::Checked, Air, "chkVFDExUnit", "", ExhaustVFDByUnitItem, R::ZeroCF},
    {"Aux Mtr St",     If::Checked, Air, "chkDAuxMotorStart", "", DualStarterItem, R::ZeroCF},
    {"Aux Mtr St",     If::Checked, Air, "chkSAuxMotorStart", "", SingleStarterItem, R::ZeroCF},
    {"Curb",           If::Set,     Hsg, "optCurb", "", CurbItem},
    {"Insul",          If::NotSet,  Hsg, "optInsulationNo", "", InsulationItem},
    {"Dbl Wall",       If::Set,     Hsg, "optDoubleWall", "", DoubleWallItem},
    {"Grease Lines",   If::Set,     Hsg, "optLubeLines", "", GreaseLinesItem},
    {"Susp Frame",     If::Set,     Hsg, "optSFrame", "", SuspensionFrameItem},
    {"Serv Plat",      If::Set,     Hsg, "optServPlat", "", ServicePlatformItem},
    {"Stand",          If::NotSet,  Hsg, "optStandNo", "", StandItem},
    // The remote of the controls screen, in two groups.
    {"Remote",    If::Set, Ctl, "optBasicRemote", "", RemoteItem, R::Plain, "", 3},
    {"Remote",    If::Set, Ctl, "optStdRemote", "", RemoteItem, R::Plain, "", 3},
    {"Remote",    If::Set, Ctl, "optDeluxeRemote", "", RemoteItem, R::Plain, "", 3},
    {"BMS Ready", If::Set, Ctl, "optBMSReady", "optBMSAMVAV", RemoteItem, R::ZeroCF, "", 3},
    {"Remote",    If::Set, Ctl, "optSprayRemote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optCureRemote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDual2Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDual1Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDig60Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optQORTRemote", "", RemoteItem, R::Plain, "", 4},
    // The control options.
    {"Brnr LL",               If::Checked, Ctl, "chkBurnerLLT", "", BurnerLockoutLightItem},
    {"Clogged FL",            If::Checked, Ctl, "chkCloggedFL", "", CloggedFilterLightItem},
    {"Rem Reset Kit",         If::Checked, Ctl, "chkRemoteRK", "", RemoteResetKitItem},
    {"Aux Relay(s)",          If::Counted, Ctl, "txtAuxiliaryRelay", "", AuxiliaryRelayItem},
    {"Exh Interlock",         If::Checked, Ctl, "chkFailSafe", "", FailSafeItem},
    {"Low Lmt Stat",          If::Checked, Ctl, "chkFreezestat", "", FreezestatItem},
    {"Potentiometer",         If::Checked, Ctl, "chkPotentJB", "chkPotentCE", PotentiometerItem},
    {"OA Stat",               If::Checked, Ctl, "chkOutsideAirStat", "", OutsideAirStatItem},
    {"Low Fire St",           If::Checked, Ctl, "chkLowFireStart", "", LowFireStartItem},
    {"Prop Sw Kit",           If::Checked, Ctl, "chkPropaneSwitchKit", "", PropaneSwitchKitItem},
    {"Rm Override St",        If::Checked, Ctl, "chkROS", "", RoomOverrideItem},
    {"Ctrl Encl Heater",      If::Checked, Ctl, "chkCEHeater", "", EnclosureHeaterItem},
    {"Carbon Diox Det",       If::Checked, Ctl, "chkCDDetector", "", CO2DetectorItem},
    {"Carbon Diox Interlock", If::Checked, Ctl, "chkCDInterlock", "", CO2InterlockItem},
    {"Carbon Mon Det",        If::Checked, Ctl, "chkCMDetector", "", CODetectorItem},
    {"CM Interlock",          If::Checked, Ctl, "chkCMInterlock", "", COInterlockItem},
    {"GFI Receptacle",        If::Checked, Ctl, "chkGFI", "chkGFIWired", GFIItem},
    {"Light Box Assy",        If::Checked, Ctl, "chkLightingBox", "", LightingBoxItem},
    {"Signal Cond",           If::Checked, Ctl, "chkSigCond10V", "chkSigCond420ma", SignalConditionerItem},
    {"Smoke Det",             If::Checked, Ctl, "chkSmokeDet", "", SmokeDetectorItem},
    // The destination, always one of the two.
    {"Canada Dest", If::Set,    Eng, "optCanada", "", CanadianItem, R::ZeroNC, "", 5},
    {"US Dest",     If::Always, "", "", "", CanadianItem, R::ZeroNC, "", 5},
};
// clang-format on

bool Holds(Program& p, const GridRow& row) {
    if (row.when == If::Always) return true;
    Form& f = p.form(row.form);
    const auto holds = [&](const char* control) {
        switch (row.when) {
        case If::Set:
            return f.option(control).value();
        case If::NotSet:
            return !f.option(control).value();
        case If::Checked:
            return f.check(control).value() == 1;
        case If::Counted:
            return Val(f.textBox(control).text()) > 0;
        case If::Always:
            break;
        }
        return true;
    };
    return holds(row.control) || (*row.orControl != '\0' && holds(row.orControl));
}

// The amount pattern of every money cell; the consult-factory marker is no amount.
std::string Money(const Variant& amount) {
    const std::optional<double> n = NumberValue(amount);
    if (n && *n == ConsultFactory) return "C/F";
    return Format(amount, "$###,###");
}

} // namespace

std::string CellText(const Variant& item, ValueRule rule, const char* fixedText) {
    const double v = item.toDouble();
    switch (rule) {
    case R::Fixed:
        return fixedText;
    case R::ZeroNC:
    case R::ZeroNCNineCF:
    case R::ZeroOrNineNC:
        if (v == 0) return "N/C";
        break;
    case R::NineStd:
        if (v == ConsultFactory) return "Std";
        break;
    case R::ZeroCF:
        if (v == 0) return "C/F";
        break;
    case R::ZeroNA:
        if (v == 0) return "N/A";
        break;
    case R::Plain:
        break;
    }
    return Money(item.isEmpty() ? Variant(0) : item);
}

int FillDFDetailRows(Program& p) {
    FlexGrid& grid = p.form("frmMain").grid("grdXJSelect");
    int row = 9;
    int addedGroup = 0;
    for (const GridRow& r : Rows) {
        if (r.group != 0 && r.group == addedGroup) continue;
        if (!Holds(p, r)) continue;
        addedGroup = r.group;
        ++row;
        grid.setTextMatrix(row, 0, r.label);
        for (int c = 1; c <= p.GoodModelCount; ++c)
            grid.setTextMatrix(row, c, CellText(p.ModelData[c][r.item], r.rule, r.text));
    }
    // The supplemental items, each as typed on its screen and the same in every column.
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem s = ReadSupplementalItem(p, n);
        if (!s.described()) continue;
        ++row;
        grid.setTextMatrix(row, 0, s.description);
        const std::string price = s.listPrice.empty() ? "" : Money(Variant(s.listPrice));
        for (int c = 1; c <= p.GoodModelCount; ++c)
            grid.setTextMatrix(row, c, price);
    }
    return row;
}

} // namespace tolvern::df
