#include "shell/FuelRule.h"

#include "platform/Form.h"

namespace tolvern {

// The turndown burners fire gas only and the plain Full Modulating burner oil: a modulating choice moves to
// Full Modulating with an oil-burning fuel and back to On/Off with a gas. Without a gas inlet the pressure,
// its unit and the regulator do not apply; with one, a group left empty takes P.S.I. and no regulator.
void ApplyFuelRule(Form& f, const Fuel& fuel, const FuelControls& c) {
    OptionButton& fullMod = f.option(c.fullModulating);
    if (fuel.oilBurner) {
        fullMod.setEnabled(true);
        for (const char* name : c.turndowns) {
            if (f.option(name).value()) fullMod.setValue(true);
            f.option(name).setEnabled(false);
        }
    } else {
        fullMod.setEnabled(false);
        for (const char* name : c.turndowns)
            f.option(name).setEnabled(true);
        if (fullMod.value()) f.option(c.onOff).setValue(true);
    }

    const std::array<const char*, 5> inletChoices{c.regulator, c.noRegulator, c.regulatorByOthers, c.psi, c.inchesWC};
    TextBox& pressure = f.textBox(c.inletPressure);
    if (fuel.gasInlet) {
        pressure.setEnabled(true);
        for (const char* name : inletChoices)
            f.option(name).setEnabled(true);
        if (!f.option(c.inchesWC).value()) f.option(c.psi).setValue(true);
        if (!f.option(c.regulator).value() && !f.option(c.regulatorByOthers).value())
            f.option(c.noRegulator).setValue(true);
    } else {
        pressure.setText("");
        pressure.setEnabled(false);
        for (const char* name : inletChoices) {
            f.option(name).setValue(false);
            f.option(name).setEnabled(false);
        }
    }
}

void WireFuelRule(Form& f, const FuelControls& controls) {
    for (const Fuel& fuel : Fuels)
        f.option(fuel.button).Click += [&f, fuel, controls] { ApplyFuelRule(f, fuel, controls); };
}

void ApplySetFuelRule(Form& f, const FuelControls& controls) {
    for (const Fuel& fuel : Fuels)
        if (f.option(fuel.button).value()) return ApplyFuelRule(f, fuel, controls);
}

} // namespace tolvern
