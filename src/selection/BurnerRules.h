// The burner rules that the indirect-fired and air-turnover checks share: the capacity chain, of which the
// first row the burner breaks refuses it, and the refusals both checks word alike.
#pragma once

#include <optional>
#include <string>

namespace tolvern {

// The fuel and burner buttons a check reads from its own engineering screen.
struct BurnerChoice {
    bool natural = false, propane = false, oil = false, naturalOil = false, propaneOil = false, onOff = false;
};

// The message of the first capacity row that the burner breaks, or nothing. The gas rows judge the input
// (`gasCFH`, thousands of BTU/h) and quote the heating `output` as the screen shows it; the oil rows judge
// and quote the whole `oilGPH`.
std::optional<std::string> CapacityRefusal(const BurnerChoice& b, double gasCFH, double oilGPH,
                                           const std::string& output);

// Oil outside the 2 to 40 GPH a burner fires, quoting the whole GPH.
std::string OilGPHRefusal(double oilGPH);

inline constexpr const char* TempRiseMissing = "You must enter a Temperature Rise before making a selection.";
inline constexpr const char* CFMMissing = "You must enter CFM before making a selection.";
inline constexpr const char* RegulatorAbove28WC =
    "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
    "Engineering screen to select one before making a selection.";
inline constexpr const char* RegulatorAbove1PSI =
    "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
    "Engineering screen to select one before making a selection.";
inline constexpr const char* ModulatingPanelHighLow =
    "You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. Please "
    "correct this issue before making a selection.";
inline constexpr const char* ModulatingPanelOnOff =
    "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
    "correct this issue before making a selection.";

} // namespace tolvern
