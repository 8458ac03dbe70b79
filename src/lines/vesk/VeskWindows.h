// The names of the Vesk line's windows, as its procedures and tables name them.
#pragma once

namespace tolvern::vesk {

inline constexpr const char* Configuration = "frmVeskConfiguration";
inline constexpr const char* Engineering = "frmVeskEngineering";
inline constexpr const char* Airflow = "frmVeskAirflow";
inline constexpr const char* Controls = "frmVeskControls";
inline constexpr const char* Housing = "frmVeskHousing";

} // namespace tolvern::vesk
