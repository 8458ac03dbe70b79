#include "lines/at/modATLargerMotor.h"

#include "platform/Form.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <algorithm>
#include <array>

namespace tolvern {

namespace {

constexpr std::array<double, 7> ATLadder{1, 2, 3, 5, 7.5, 10, 15};

} // namespace

void FillATLargerHP(Program& p, int slot) {
    const ModelSlot& data = p.ModelData.at(slot);
    const double base = data[EspOrBaseHPItem].toDouble();
    const bool noFilter = p.form("frmAT").option("optFilterNo").value();
    ComboBox& list = p.form("frmMain").combo("cboLargerHP");
    if (noFilter) {
        list.addItem(NumberText(base));
        list.setText(NumberText(base));
    }
    const auto step = std::find(ATLadder.begin(), ATLadder.end(), base);
    if (step != ATLadder.end() && step + 1 != ATLadder.end()) list.addItem(NumberText(*(step + 1)));
    // With a filter section the pricing chooses the motor itself, so the list shows the one in use.
    if (!noFilter) list.setText(NumberText(data[MotorHPItem].toDouble()));
}

} // namespace tolvern
