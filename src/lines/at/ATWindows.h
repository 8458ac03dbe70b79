// The name of the air-turnover line's one window, whose frames hold all its options, as its procedures and
// tables name it.
#pragma once

namespace tolvern::at {

inline constexpr const char* AT = "frmAT";

} // namespace tolvern::at
