// The direct-fired Airflow screen. Its only rules keep each horsepower list usable while its box is
// checked and allow one exhaust drive and one kind of auxiliary starter; they run alike whether the user
// or the selection-file reader checks a box. The model restrictions on it are cautions, not rules.
#include "lines/df/frmAirflow.h"

#include "lines/df/DFOptionGroups.h"
#include "lines/df/modDFColors.h"
#include "lines/df/modDFLayout.h"
#include "program/Program.h"
#include "shell/ScreenFrame.h"
#include "shell/modLayout.h"

#include <iterator>

namespace tolvern {

using namespace dfscreens;

namespace {

using R = Row;
const OptionGroup Groups[] = {
    {"fraOptA",
     4,
     105,
     30,
     4095,
     1470,
     "Outside Air Filter Sections:",
     {{R::Option, " Filter Section with 1\" Permanent Filters ", "optFiltPerm"},
      {R::Option, " Filter Section with 1\" Disposable Filters", "optFiltDisposable"},
      {R::Initial, " Filter Section Not Required ", "optFiltNo"},
      {R::Caution, "2\" Permanent Filters are used in Lumo-05."}}},
    {"fraOptA",
     0,
     105,
     1470,
     3750,
     3030,
     "Inlet Hood:",
     {{R::Option, "Inlet Hood with 1\" Permanent Filters", "optHoodWashable"},
      {R::Caution, "2\" Filters are used on Lumo-40 and Lumo-50.", nullptr, 2},
      {R::Option, "Inlet Hood with Birdscreen", "optHoodNoFilters"},
      {R::Caution, "Not available on Lumo-40 or Lumo-50. "},
      {R::Option, "Inlet Hood with Moisture Limiter", "optHoodMoistureLimiter"},
      {R::Caution, "Not available on Lumo-05."},
      {R::Option, "Inlet Hood without Filters or Birdscreen", "optHoodWOF"},
      {R::Caution, "Not available on Lumo-05 through Lumo-30. ", nullptr, 2},
      {R::Initial, "Inlet Hood Not Required ", "optHoodNo"},
      {R::Caution, "An Inlet Hood is required on outdoor units with a horizontal arrangement.", nullptr, 2}}},
    {"fraOptA",
     1,
     4320,
     45,
     3750,
     825,
     "Inlet Dampers:",
     {{R::Option, " Motorized Inlet Damper ", "optInlet"}, {R::Initial, " Inlet Damper Not Required ", "optInletNo"}}},
    {"fraOptA",
     2,
     4290,
     855,
     3855,
     1335,
     "Discharge  Dampers:",
     {{R::Option, " Motorized Discharge Damper ", "optDisDampMtr"},
      {R::Initial, " Discharge Damper Not Required ", "optDisDampNo"},
      {R::Caution, "Discharge Dampers are not available on Lumo-40 or Lumo-50.", nullptr, 2}}},
    {"fraOptA",
     3,
     4290,
     2250,
     3735,
     2835,
     "Discharge Accessories:",
     {{R::Option, "Discharge Head, Three Way", "optHead3Way"},
      {R::Option, "Discharge Head, One Way", "optHead1Way"},
      {R::Option, "Discharge Head, Splash Plate", "optHeadSplashPlate"},
      {R::Initial, "Discharge Accessory Not Required", "OptNoHeadSplashPlate"},
      {R::Caution, "Three Way not available on Lumo-40 and Lumo-50.", nullptr, 2},
      {R::Caution, "One Way not available on Lumo-05 through Lumo-30.", nullptr, 2},
      {R::Caution, "Splash Plate not available on Lumo-30. "},
      {R::Caution, "Splash Plate not available on Upright Configurations.", nullptr, 2}}},
};

const char* const ExhaustHP[] = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
const char* const StarterHP[] = {"1", "1.5", "2", "3", "5", "7.5"};

// A check box with its horsepower list beside it; the list is empty and disabled until the box is checked.
struct HorsepowerBox {
    const char* box;
    const char* caption;
    int left, top, width;
    const char* list;
    int listLeft, listTop;
};
constexpr int ListWidth = 705;
constexpr int ListHeight = 315;
const HorsepowerBox ExhaustBoxes[] = {
    {"chkVFDExhaust", "VFD for Exhaust - Select HP:", 60, 285, 3000, "cboVFDhp", 3240, 240},
    {"chkVFDExUnit", "VFD for Exhaust - Select HP:", 60, 765, 3000, "cboVFDExHP", 3240, 720},
};
const HorsepowerBox StarterBoxes[] = {
    {"chkSAuxMotorStart", "Single Starter - Select HP:", 4500, 5505, 2475, "cboSAuxMotorHP", 7035, 5445},
    {"chkDAuxMotorStart", "Dual Starters - Select HP:", 4500, 5805, 2475, "cboDAuxMotorHP", 7035, 5790},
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

void AddHorsepowerBox(Form& f, Control& container, const HorsepowerBox& h) {
    AddCheck(f, container, h.box, h.left, h.top, h.width, h.caption);
    auto& list = f.add<ComboBox>(h.list, -1, &container);
    list.move(h.listLeft, h.listTop, ListWidth, ListHeight);
    list.setFont(CaptionFont);
    list.setEnabled(false);
}

} // namespace

frmAirflow::frmAirflow(Program& p) : Form("frmAirflow"), p_(p) {
    borderStyle = 1;
    maxButton = false;

    // The unit's own drive stands below the window's visible height, behind the main frame: only the
    // selection files and the readers of the screen ever see it.
    add<CheckBox>("chkVFDUnit").move(1200, 7770, 1695, 255);
    check("chkVFDUnit").setCaption("VFD for Unit");

    auto& panel = add<Frame>("fraMainAir");
    panel.borderStyle = 0;
    panel.move(0, 840, 8296, 7500);
    for (const OptionGroup& g : Groups)
        AddOptionGroup(*this, panel, g);

    auto& exhaust = add<Frame>("Frame1", -1, &panel);
    exhaust.borderStyle = 0;
    exhaust.move(165, 4410, 4140, 1860);
    exhaust.setBackColor(Grey);
    AddHeading(*this, exhaust, 30, 0, 4080, "Exhaust Fan VFD:");
    for (const HorsepowerBox& h : ExhaustBoxes)
        AddHorsepowerBox(*this, exhaust, h);
    AddCaution(*this, exhaust, CautionLeft, 525, 2700, 1, "(Powered by Others)");
    AddCaution(*this, exhaust, CautionLeft, 1005, 2700, 1, "(Powered by Unit)");
    AddCaution(*this, exhaust, OptionLeft, 1245, 4020, 3,
               "If unit is single phase, ensure exhaust VFD is DOUBLED IN SIZE in order to act as a phase "
               "converter.");

    AddHeading(*this, panel, 4320, 5160, 3735, "Auxiliary Motor Starter:").setPoints(4275, 5400, 8055, 5400);
    for (const HorsepowerBox& h : StarterBoxes)
        AddHorsepowerBox(*this, panel, h);

    check("chkVFDExhaust").Click = [this] { chkVFDExhaust_Click(); };
    check("chkVFDExUnit").Click = [this] { chkVFDExUnit_Click(); };
    check("chkSAuxMotorStart").Click = [this] { chkSAuxMotorStart_Click(); };
    check("chkDAuxMotorStart").Click = [this] { chkDAuxMotorStart_Click(); };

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

void frmAirflow::chkVFDExhaust_Click() {
    HorsepowerBox_Click("chkVFDExhaust", "cboVFDhp", "chkVFDExUnit");
}
void frmAirflow::chkVFDExUnit_Click() {
    HorsepowerBox_Click("chkVFDExUnit", "cboVFDExHP", "chkVFDExhaust");
}
void frmAirflow::chkSAuxMotorStart_Click() {
    HorsepowerBox_Click("chkSAuxMotorStart", "cboSAuxMotorHP", "chkDAuxMotorStart");
}
void frmAirflow::chkDAuxMotorStart_Click() {
    HorsepowerBox_Click("chkDAuxMotorStart", "cboDAuxMotorHP", "chkSAuxMotorStart");
}

// A checked box offers its list starting at "1" and takes the place of its partner; an unchecked one
// empties its list and closes it. Unchecking the partner runs the partner's own rule.
void frmAirflow::HorsepowerBox_Click(const char* box, const char* list, const char* partner) {
    const bool checked = check(box).value() == 1;
    ComboBox& hp = combo(list);
    if (checked) {
        hp.setEnabled(true);
        hp.setText("1");
    } else {
        hp.setText("");
        hp.setEnabled(false);
    }
    if (checked) check(partner).setValue(0);
}

} // namespace tolvern
