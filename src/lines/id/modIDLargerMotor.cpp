#include "modIDLargerMotor.h"

#include "IDWindows.h"
#include "platform/Database.h"
#include "platform/Form.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "shell/Voltages.h"

#include <algorithm>
#include <array>

namespace tolvern::id {

namespace {

constexpr std::array<double, 15> IDLadder{1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75};

bool OnLadder(const auto& ladder, double hp) {
    return std::find(ladder.begin(), ladder.end(), hp) != ladder.end();
}

// Whether the line's motor rule admits a motor at the voltage chosen: no motor of 100 HP or more at 208 or
// 230 V three-phase, and no single-phase standard ODP motor of 10 HP or more.
bool MotorAdmitted(Program& p, double hp) {
    Form& eng = p.form(Engineering);
    const auto set = [&eng](const char* name) { return eng.option(name).value(); };
    if (hp >= 100 && (set("optVol2083") || set("optVol2303"))) return false;
    const Voltage* voltage = ChosenVoltage(eng);
    if (hp >= 10 && voltage && voltage->phase == 1 && set("optMtrODPStd")) return false;
    return true;
}

} // namespace

void FillIDLargerHP(Program& p, int slot) {
    const ModelSlot& data = p.ModelData.at(slot);
    const double base = data[EspOrBaseHPItem].toDouble();
    // None when the table has no row for the model or the row no value.
    const auto maxHP = LookupNumber(p, "MaxMotorSize", "Model = " + CriteriaText(data[ModelItem].toText()), "MaxHP");
    ComboBox& list = p.form("frmMain").combo("cboLargerHP");
    if (maxHP && base >= *maxHP) {
        list.addItem(NumberText(base));
        list.setText(NumberText(base));
        return;
    }
    list.setText(NumberText(base));
    if (!maxHP || *maxHP < 3 || !OnLadder(IDLadder, *maxHP) || !OnLadder(IDLadder, base)) return;
    // The smallest models go from 1 HP straight to 3 once their maximum reaches 15.
    const bool skipSmall = *maxHP >= 15 && base == 1;
    for (double hp : IDLadder) {
        if (hp < base || hp > *maxHP) continue;
        if (skipSmall && (hp == 1.5 || hp == 2)) continue;
        // A size the voltage does not take would price a unit that cannot be built.
        if (hp != base && !MotorAdmitted(p, hp)) continue;
        list.addItem(NumberText(hp));
    }
}

} // namespace tolvern::id
