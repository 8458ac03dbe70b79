/*
 * Turns a screen's BTUH caption and inlet gas entry into the heating values kept on the Program,
 * and words the refusals for burners outside their limits. One of the two setters has to run
 * first, because RunBurnerCheck reads GasCFH and OilGPH back from the Program and hands them to
 * the refusal functions. Those functions show nothing themselves: they return text, and the check
 * shows it and raises its flag.
 */
#include "selection/BurnerRules.h"

#include "platform/Variant.h"
#include "shell/HeatingOutput.h"

namespace tolvern {

namespace {

// Brings a P.S.I. entry to the inches a W.C. entry is already in, so 2 P.S.I. is kept as 55.168.
constexpr double InchesPerPSI = 27.584;
// The lines whose burner fires its output in full reckon a P.S.I. as 28 inches.
constexpr double OutputInchesPerPSI = 28;
constexpr double BTUHPerGPH = 140000;

// One row of the chain: its condition and the message around the value it quotes.
struct CapacityRow {
    // True means the burner breaks the row. This is a plain function pointer, so a row's lambda
    // can capture nothing and judges by its arguments alone.
    bool (*holds)(const BurnerChoice&, double gasCFH, double oilGPH);
    const char* first;
    const char* second;
    bool quotesGPH = false;
};

const char* const Over2200 =
    ", which exceeds the program limits of 2,200,000.  Please correct this issue before making a selection.";
const char* const Over5600 =
    ", which exceeds the program limits of 5,600,000.  Please correct this issue before making a selection.";
// With a whole GPH this limit is first broken at 16. The rows that use it still matter after the
// 2200 gas rows: an input of 2,190,000 passes those, but divided by 140,000 it is 15.64, which
// rounds to 16 and is refused.
const char* const Over15_7 =
    ", which is above the acceptable level of 15.7.  Please correct this issue before making a selection.";
const char* const Over15_7OneBlank =
    ", which is above the acceptable level of 15.7. Please correct this issue before making a selection.";
// An input of 5,600,000, the most the gas rows let through, is exactly 40 GPH.
const char* const Between2_2And40 = ".  GPH must be between 2.2 and 40.";

// The GPH and the gas input come from one burner input, so a flow above the top of an oil row's range
// always comes with an input that a gas row before it refuses: the oil rows test the bottom alone.
// clang-format off
const CapacityRow CapacityChain[] = {
    {[](const BurnerChoice& b, double cfh, double) { return b.natural && b.onOff && cfh > 2200; },
     "You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is ", Over2200},
    {[](const BurnerChoice& b, double cfh, double) { return b.propane && b.onOff && cfh > 2200; },
     "You have selected an On/Off Burner and fuel type of propane. Your BTUH output is ", Over2200},
    {[](const BurnerChoice& b, double cfh, double) { return b.natural && cfh > 5600; },
     "You have selected a fuel type of natural gas. Your BTUH output is ", Over5600},
    {[](const BurnerChoice& b, double cfh, double) { return b.propane && cfh > 5600; },
     "You have selected a fuel type of propane. Your BTUH output is ", Over5600},
    {[](const BurnerChoice& b, double cfh, double) { return b.oil && b.onOff && cfh > 1875; },
     "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is ",
     ", which exceeds the program limits of 1,875,000.  Please correct this issue before making a selection."},
    {[](const BurnerChoice& b, double cfh, double) { return b.oil && cfh > 5000; },
     "You have selected a fuel type of oil. Your BTUH Output is ",
     ", which exceeds the program limits of 5,000,000.  Please correct this issue before making a selection."},
    {[](const BurnerChoice& b, double cfh, double) { return b.propaneOil && b.onOff && cfh > 2200; },
     "You have selected an On/Off Burner and fuel type of combination propane/oil. Your BTUH output is ", Over2200},
    {[](const BurnerChoice& b, double cfh, double) { return b.naturalOil && b.onOff && cfh > 2200; },
     "You have selected an On/Off Burner and fuel type of combination natural gas/oil. Your BTUH output is ",
     Over2200},
    {[](const BurnerChoice& b, double cfh, double) { return b.naturalOil && cfh > 5600; },
     "You have selected a fuel type of combination natural gas/oil. Your BTUH output is ", Over5600},
    {[](const BurnerChoice& b, double cfh, double) { return b.propaneOil && cfh > 5600; },
     "You have selected a fuel type of combination propane/oil. Your BTUH output is ", Over5600},
    {[](const BurnerChoice& b, double, double gph) { return b.oil && gph < 2.5; },
     "You have selected an oil burner and your GPH is ", ".  GPH must be between 2.5 and 36.", true},
    {[](const BurnerChoice& b, double, double gph) { return b.propaneOil && b.onOff && gph > 15.7; },
     "You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is ", Over15_7,
     true},
    {[](const BurnerChoice& b, double, double gph) { return b.naturalOil && b.onOff && gph > 15.7; },
     "You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH is ",
     Over15_7, true},
    {[](const BurnerChoice& b, double, double gph) { return b.propaneOil && gph < 2.2; },
     "You have selected an combination propane/oil burner and your GPH is ", Between2_2And40, true},
    {[](const BurnerChoice& b, double, double gph) { return b.naturalOil && gph < 2.2; },
     "You have selected an combination natural gas/oil burner and your GPH is ", Between2_2And40, true},
};
// clang-format on

} // namespace

bool SetBurnerHeatingValues(Program& p, const std::string& caption, const std::string& inletGas, bool inletWC) {
    const HeatingValueSet heating = HeatingValues(caption);
    // Output and input must both fit, or neither is kept: the zeros then give 0 CFH and 0 GPH,
    // while the inlet pressure is still set. For an oil burner, that 0 GPH goes on to break the
    // oil limits as well.
    const bool held = heating.readable && FitsHeatingValue(heating.output) && FitsHeatingValue(heating.input);
    const double input = held ? static_cast<double>(heating.input) : 0;
    p.setHeating({.InputBTUH = input,
                  .OutputBTUH = held ? static_cast<double>(heating.output) : 0,
                  .GasCFH = input / 1000,
                  .OilGPH = RoundHalfEven(input / BTUHPerGPH),
                  .InletGasWC = Val(inletGas) * (inletWC ? 1 : InchesPerPSI)});
    return held;
}

bool SetOutputHeatingValues(Program& p, const std::string& caption, double btuhPerCFH, const std::string& inletGas,
                            bool inletWC) {
    // The screen blanks its output when the airflow or the rise reads as 0: this unit then heats nothing, and
    // no output an earlier check left (of this line or another) stands in for it.
    const HeatingValueSet heating = HeatingValues(caption);
    const bool held = heating.readable && FitsHeatingValue(heating.output);
    const double output = held ? static_cast<double>(heating.output) : 0;
    // InputBTUH and OilGPH are left out, so they are 0 here. The divisor must not be 0; with
    // 1,000, an output of 500,000 gives 500 CFH.
    p.setHeating({.OutputBTUH = output,
                  .GasCFH = output / btuhPerCFH,
                  .InletGasWC = Val(inletGas) * (inletWC ? 1 : OutputInchesPerPSI)});
    return held;
}

std::optional<std::string> CapacityRefusal(const BurnerChoice& b, double gasCFH, double oilGPH,
                                           const std::string& output, CapacityWording wording) {
    // Row order decides the message: an on/off natural gas burner at 6,000 CFH breaks both the
    // 2200 and the 5600 row, and is told of the lower limit because that row stands first.
    for (const CapacityRow& row : CapacityChain)
        if (row.holds(b, gasCFH, oilGPH)) {
            // This compares pointers, not text, so the rows have to name Over15_7 itself; the same
            // words written out in a row would miss the swap. The propaneOil test leaves the
            // natural gas/oil row, which shares the pointer, with its two blanks.
            const bool oneBlank = wording == CapacityWording::AirTurnover && row.second == Over15_7 && b.propaneOil;
            return row.first + (row.quotesGPH ? SignedNumberText(oilGPH) : output) +
                   (oneBlank ? Over15_7OneBlank : row.second);
        }
    return std::nullopt;
}

// The limits are tested independently, so an on/off burner at 41 GPH gets both messages.
// Combination burners get none here; CapacityRefusal judges their GPH.
std::vector<std::string> OilRefusals(const BurnerChoice& b, double oilGPH, CapacityWording wording) {
    std::vector<std::string> refusals;
    if (!b.oil) return refusals;
    const std::string gph = SignedNumberText(oilGPH);
    // Exactly 2 GPH passes here but breaks the chain's oil row, which wants 2.5, so 3 is the least
    // whole GPH that passes both.
    if (oilGPH < 2 || oilGPH > 40)
        refusals.push_back("You have selected an Oil Burner and your GPH is " + gph +
                           ".  GPH must be between 2 and 40.");
    if (b.onOff && oilGPH > 13.4)
        refusals.push_back("You have selected an Oil Burner with an On/Off Burner Type, and your GPH is " + gph +
                           ", which is above " +
                           (wording == CapacityWording::AirTurnover ? "the program limits" : "the acceptable level") +
                           " of 13.4.  Please correct this issue before making a selection.");
    return refusals;
}

} // namespace tolvern
