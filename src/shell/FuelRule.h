// The fuel rule that the engineering screens with a burner share: the fuel decides which burner types can
// be chosen and whether the inlet gas pressure, its unit and the high-pressure regulator apply. A set
// control the fuel does not allow moves to one it does. Each screen names its own controls.
#pragma once

#include <array>

namespace tolvern {

class Form;

// The burner and inlet gas controls of one screen.
struct FuelControls {
    const char* onOff = "optBurnOnOff";
    const char* fullModulating = "optBurnFullMod";
    std::array<const char*, 3> turndowns{"optBurnFull31", "optBurnFull81", "optBurnFull101"};
    const char* inletPressure = "txtInletGas";
    const char* inchesWC = "optInletWC";
    const char* psi = "optInletPSI";
    const char* regulator = "optInletHighReg";
    const char* regulatorByOthers = "optInletHighRegOther";
    const char* noRegulator = "optInletHighRegNo";
};

// A fuel button: whether the burner fires oil (the plain Full Modulating burner) or gas only (the turndown
// burners), and whether gas reaches the unit through the inlet.
struct Fuel {
    const char* button;
    bool oilBurner;
    bool gasInlet;
};
inline constexpr Fuel Fuels[] = {
    {"optGasLP", false, true},   {"optGasNat", false, true},   {"optGasOil", true, false},
    {"optGasLPOil", true, true}, {"optGasNatOil", true, true},
};

// Applies the rule of `fuel` to the screen's controls.
void ApplyFuelRule(Form& f, const Fuel& fuel, const FuelControls& controls);

// Each fuel button of the screen applies its rule when it is set, by the user or by code.
void WireFuelRule(Form& f, const FuelControls& controls);

// Applies the rule of the fuel button that is set, as its click would; nothing when none is.
void ApplySetFuelRule(Form& f, const FuelControls& controls);

} // namespace tolvern
