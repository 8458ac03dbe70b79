// The names of the indirect-fired line's windows, as its procedures and tables name them.
#pragma once

namespace tolvern::id {

inline constexpr const char* Configuration = "frmIDConfiguration";
inline constexpr const char* Engineering = "frmIDEngineering";
inline constexpr const char* Airflow = "frmIDAirflow";
inline constexpr const char* Controls = "frmIDControls";
inline constexpr const char* Housing = "frmIDHousing";

} // namespace tolvern::id
