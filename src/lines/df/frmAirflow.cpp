// The direct-fired Airflow screen. Its only rules keep each horsepower list usable while its box is
// checked and allow one exhaust drive and one kind of auxiliary starter; they run alike whether the user
// or the selection-file reader checks a box. The model restrictions on it are cautions, not rules.
#include "frmAirflow.h"

#include "DFWindows.h"
#include "modDFColors.h"
#include "modDFLayout.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

#include <iterator>

namespace tolvern::df {

using namespace kit;
using namespace palette;

namespace {

using K = Kind;
const Element Panel{K::Frame, "fraMainAir", nullptr, 0, 840, 8296, 7500};
const OptionGroup Groups[] = {
    {"fraOptA",
     4,
     105,
     30,
     4095,
     1470,
     "Outside Air Filter Sections:",
     {{K::Option, " Filter Section with 1\" Permanent Filters ", "optFiltPerm"},
      {K::Option, " Filter Section with 1\" Disposable Filters", "optFiltDisposable"},
      {K::Option, " Filter Section Not Required ", "optFiltNo", 1, Set},
      {K::Caution, "2\" Permanent Filters are used in Lumo-05."}}},
    {"fraOptA",
     0,
     105,
     1470,
     3750,
     3030,
     "Inlet Hood:",
     {{K::Option, "Inlet Hood with 1\" Permanent Filters", "optHoodWashable"},
      {K::Caution, "2\" Filters are used on Lumo-40 and Lumo-50.", nullptr, 2},
      {K::Option, "Inlet Hood with Birdscreen", "optHoodNoFilters"},
      {K::Caution, "Not available on Lumo-40 or Lumo-50. "},
      {K::Option, "Inlet Hood with Moisture Limiter", "optHoodMoistureLimiter"},
      {K::Caution, "Not available on Lumo-05."},
      {K::Option, "Inlet Hood without Filters or Birdscreen", "optHoodWOF"},
      {K::Caution, "Not available on Lumo-05 through Lumo-30. ", nullptr, 2},
      {K::Option, "Inlet Hood Not Required ", "optHoodNo", 1, Set},
      {K::Caution, "An Inlet Hood is required on outdoor units with a horizontal arrangement.", nullptr, 2}}},
    {"fraOptA",
     1,
     4320,
     45,
     3750,
     825,
     "Inlet Dampers:",
     {{K::Option, " Motorized Inlet Damper ", "optInlet"},
      {K::Option, " Inlet Damper Not Required ", "optInletNo", 1, Set}}},
    {"fraOptA",
     2,
     4290,
     855,
     3855,
     1335,
     "Discharge  Dampers:",
     {{K::Option, " Motorized Discharge Damper ", "optDisDampMtr"},
      {K::Option, " Discharge Damper Not Required ", "optDisDampNo", 1, Set},
      {K::Caution, "Discharge Dampers are not available on Lumo-40 or Lumo-50.", nullptr, 2}}},
    {"fraOptA",
     3,
     4290,
     2250,
     3735,
     2835,
     "Discharge Accessories:",
     {{K::Option, "Discharge Head, Three Way", "optHead3Way"},
      {K::Option, "Discharge Head, One Way", "optHead1Way"},
      {K::Option, "Discharge Head, Splash Plate", "optHeadSplashPlate"},
      {K::Option, "Discharge Accessory Not Required", "OptNoHeadSplashPlate", 1, Set},
      {K::Caution, "Three Way not available on Lumo-40 and Lumo-50.", nullptr, 2},
      {K::Caution, "One Way not available on Lumo-05 through Lumo-30.", nullptr, 2},
      {K::Caution, "Splash Plate not available on Lumo-30. "},
      {K::Caution, "Splash Plate not available on Upright Configurations.", nullptr, 2}}},
};

const char* const ExhaustHP[] = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
const char* const StarterHP[] = {"1", "1.5", "2", "3", "5", "7.5"};

// The exhaust drives and the auxiliary starters: each check box with its horsepower list beside it, empty
// and disabled until the box is checked.
const Element Drives[] = {
    {K::Frame, "Frame1", "fraMainAir", 165, 4410, 4140, 1860},
    {K::Heading, nullptr, "Frame1", 30, 0, 4080, 240, "Exhaust Fan VFD:"},
    {K::Rule, nullptr, "Frame1", 30, 240, 4080, 0},
    {K::Check, "chkVFDExhaust", "Frame1", 60, 285, 3000, ChoiceHeight, "VFD for Exhaust - Select HP:"},
    {K::Combo, "cboVFDhp", "Frame1", 3240, 240, 705, 315, "", Disabled, 0, CaptionFont, Black},
    {K::Check, "chkVFDExUnit", "Frame1", 60, 765, 3000, ChoiceHeight, "VFD for Exhaust - Select HP:"},
    {K::Combo, "cboVFDExHP", "Frame1", 3240, 720, 705, 315, "", Disabled, 0, CaptionFont, Black},
    {K::Caution, nullptr, "Frame1", CautionLeft, 525, 2700, LineHeight, "(Powered by Others)"},
    {K::Caution, nullptr, "Frame1", CautionLeft, 1005, 2700, LineHeight, "(Powered by Unit)"},
    {K::Caution, nullptr, "Frame1", OptionLeft, 1245, 4020, 3 * LineHeight,
     "If unit is single phase, ensure exhaust VFD is DOUBLED IN SIZE in order to act as a phase converter."},
    {K::Heading, nullptr, "fraMainAir", 4320, 5160, 3735, 240, "Auxiliary Motor Starter:"},
    {K::Rule, nullptr, "fraMainAir", 4275, 5400, 3780, 0},
    {K::Check, "chkSAuxMotorStart", "fraMainAir", 4500, 5505, 2475, ChoiceHeight, "Single Starter - Select HP:"},
    {K::Combo, "cboSAuxMotorHP", "fraMainAir", 7035, 5445, 705, 315, "", Disabled, 0, CaptionFont, Black},
    {K::Check, "chkDAuxMotorStart", "fraMainAir", 4500, 5805, 2475, ChoiceHeight, "Dual Starters - Select HP:"},
    {K::Combo, "cboDAuxMotorHP", "fraMainAir", 7035, 5790, 705, 315, "", Disabled, 0, CaptionFont, Black},
};

// Each check box with its list and the partner it takes the place of.
struct HorsepowerBox {
    const char* box;
    const char* list;
    const char* partner;
};
const HorsepowerBox HorsepowerBoxes[] = {
    {"chkVFDExhaust", "cboVFDhp", "chkVFDExUnit"},
    {"chkVFDExUnit", "cboVFDExHP", "chkVFDExhaust"},
    {"chkSAuxMotorStart", "cboSAuxMotorHP", "chkDAuxMotorStart"},
    {"chkDAuxMotorStart", "cboDAuxMotorHP", "chkSAuxMotorStart"},
};

// What Load puts into each list, in the order it fills them.
struct ListEntries {
    const char* list;
    const char* const* first;
    const char* const* last;
};
const ListEntries Lists[] = {
    {"cboVFDhp", std::begin(ExhaustHP), std::end(ExhaustHP)},
    {"cboDAuxMotorHP", std::begin(StarterHP), std::end(StarterHP)},
    {"cboSAuxMotorHP", std::begin(StarterHP), std::end(StarterHP)},
    {"cboVFDExHP", std::begin(ExhaustHP), std::end(ExhaustHP)},
};

} // namespace

frmAirflow::frmAirflow(Program& p) : Form(Airflow), p_(p) {
    borderStyle = 1;
    maxButton = false;

    // The unit's own drive stands below the window's visible height, behind the main frame: only the
    // selection files and the readers of the screen ever see it.
    add<CheckBox>("chkVFDUnit").move(1200, 7770, 1695, 255);
    check("chkVFDUnit").setCaption("VFD for Unit");

    Build(*this, Panel, Groups);
    Build(*this, Drives);

    for (const HorsepowerBox& b : HorsepowerBoxes)
        check(b.box).Click += [this, b] { HorsepowerBox_Click(b.box, b.list, b.partner); };

    AddScreenFrame(p, *this, {.printItemsPrint = false, .bottomMarkerHeight = 195});
}

void frmAirflow::Load() {
    SetColorAirflow(*this);
    SetFramesAirflow(*this);
    for (const ListEntries& l : Lists) {
        ComboBox& list = combo(l.list);
        list.clear();
        for (auto entry = l.first; entry != l.last; ++entry)
            list.addItem(*entry);
        list.setText("");
    }
}

void frmAirflow::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmAirflow::ApplyRules() {
    for (const HorsepowerBox& b : HorsepowerBoxes)
        HorsepowerBoxRule(b.box, b.list, b.partner);
}

// A checked box offers its list starting at "1".
void frmAirflow::HorsepowerBox_Click(const char* box, const char* list, const char* partner) {
    HorsepowerBoxRule(box, list, partner);
    if (check(box).value() == 1) combo(list).setText("1");
}

// A checked box opens its list and takes the place of its partner; an unchecked one empties its list and
// closes it. Unchecking the partner runs the partner's own click.
void frmAirflow::HorsepowerBoxRule(const char* box, const char* list, const char* partner) {
    const bool checked = check(box).value() == 1;
    ComboBox& hp = combo(list);
    if (checked) {
        hp.setEnabled(true);
        check(partner).setValue(0);
    } else {
        hp.setText("");
        hp.setEnabled(false);
    }
}

} // namespace tolvern::df
