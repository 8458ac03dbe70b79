#include "modATLargerMotor.h"

#include "ATHousingOptions.h"
#include "ATWindows.h"
#include "platform/Form.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/Voltages.h"

#include <algorithm>
#include <array>

namespace tolvern::at {

namespace {

constexpr std::array<double, 7> ATLadder{1, 2, 3, 5, 7.5, 10, 15};
// Single-phase supplies take no blower motor of this size or larger.
constexpr double SinglePhaseLargestMotor = 10;

// Whether the line's motor rule admits a motor at the voltage chosen: a larger motor the supply cannot
// take would price a unit that cannot be built.
bool MotorAdmitted(const Form& at, double hp) {
    const Voltage* voltage = ChosenVoltage(at);
    return !(voltage && voltage->phase == 1 && hp >= SinglePhaseLargestMotor);
}

} // namespace

void FillATLargerHP(Program& p, int slot) {
    const ModelSlot& data = p.ModelData.at(slot);
    const double base = data[EspOrBaseHPItem].toDouble();
    const Form& at = p.form(AT);
    const bool noFilter = NoFilterSection(at);
    ComboBox& list = p.form("frmMain").combo("cboLargerHP");
    if (noFilter) {
        list.addItem(NumberText(base));
        list.setText(NumberText(base));
    }
    const auto step = std::find(ATLadder.begin(), ATLadder.end(), base);
    if (step != ATLadder.end() && step + 1 != ATLadder.end() && MotorAdmitted(at, *(step + 1)))
        list.addItem(NumberText(*(step + 1)));
    // With a filter section the pricing chooses the motor itself, so the list shows the one in use.
    if (!noFilter) list.setText(NumberText(data[MotorHPItem].toDouble()));
}

} // namespace tolvern::at
