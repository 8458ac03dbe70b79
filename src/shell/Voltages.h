// The six supply voltages of the engineering screens: the button, the text the grids and documents show,
// the code the price book keys the motors by, and the phase. Every reading of the chosen voltage goes
// through this one table.
#pragma once

#include <string>

namespace tolvern {

class Form;

struct Voltage {
    const char* button;
    const char* text; // "208/3/60"
    const char* code; // "2083"
    int phase;
};

inline constexpr Voltage Voltages[] = {
    {"optVol2083", "208/3/60", "2083", 3}, {"optVol2303", "230/3/60", "2303", 3}, {"optVol4603", "460/3/60", "4603", 3},
    {"optVol2081", "208/1/60", "2081", 1}, {"optVol2301", "230/1/60", "2301", 1}, {"optVol5753", "575/3/60", "5753", 3},
};

// The voltage set on an engineering screen; nullptr when none of the six is (an opened file may leave the
// group empty).
const Voltage* ChosenVoltage(const Form& engineering);

// The voltage and phase without the frequency ("208/1" of "208/1/60"), as the letters print it.
std::string VoltageAndPhase(const Voltage& v);

} // namespace tolvern
