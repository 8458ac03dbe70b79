// The yes buttons of the indirect-fired controls screen from the room override thermostat to the CO2
// detector, in the order of the screen: the run that every test setting all the control options clicks.
#pragma once

namespace tolvern::test {

inline constexpr const char* IDYesButtonRun[] = {"optYesRoomOverrideTherm",
                                                 "optYesUnitToggle",
                                                 "optYesLowLimit",
                                                 "optYesPostPurge",
                                                 "optYesPrePurge",
                                                 "optYesClogSwitch",
                                                 "optYesAlarm",
                                                 "optYesUL",
                                                 "optYesMixBoxEcon",
                                                 "OptYesMagnahelicSL",
                                                 "optYesMagnahelicInstalled",
                                                 "OptYesReceptacleBO",
                                                 "OptYesReceptacleWU",
                                                 "OptYesSmokeDetector",
                                                 "OptYesCODetector",
                                                 "optYesCO2"};

} // namespace tolvern::test
