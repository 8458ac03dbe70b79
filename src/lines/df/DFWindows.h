// The names of the direct-fired line's windows, as its procedures and tables name them.
#pragma once

namespace tolvern::df {

inline constexpr const char* Configuration = "frmConfiguration";
inline constexpr const char* Engineering = "frmDFEngineering";
inline constexpr const char* Airflow = "frmAirflow";
inline constexpr const char* Controls = "frmControls";
inline constexpr const char* Housing = "frmHousing";

} // namespace tolvern::df
