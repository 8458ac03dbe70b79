// The direct-fired remotes, a row a remote: its button on the Controls screen, its code in DFOptions, its
// grid label, worksheet, submittal and letter lines and its selection-file text. One remote is always
// chosen; its price goes into the remote item.
#pragma once

namespace tolvern::df {

// Each family stands on its own page of the Controls screen, in this order.
enum RemoteFamily : int {
    RemotePackages, // the remotes page: the three remotes and the two BMS-ready packages
    DravexRemotes,  // the DRAVEX page
};

// A remote's button on the Controls screen, on its family's page: its top, and the text under it (nullptr
// where the BMS choices stand there instead) of so many lines.
struct RemoteButton {
    const char* caption;
    int top;
    const char* description;
    int lines;
};

struct DFRemote {
    const char* button;
    RemoteFamily family;
    RemoteButton screen;
    const char* code;
    // The worksheet's line; nullptr for a BMS-ready package, written with its voltage and signal.
    const char* worksheet;
    // The submittal's line, with a second line or nullptr; the letter's line; the file's text.
    const char *submittal, *submittalSecond;
    const char* letter;
    const char* file;
};

// clang-format off
inline constexpr DFRemote DFRemotes[] = {
    {"optBasicRemote", RemotePackages, {"Basic Remote", 420,
      "(Constant discharge temperature; includes fan on/off switch, burner on/off switch, fan on light, burner "
      "on light and discharge temperature selector.)", 2},
     "BR", "Basic Remote",
     "Basic Remote", nullptr, "- Basic Remote", "Basic Remote"},
    {"optStdRemote", RemotePackages, {"Standard Discharge Control Remote", 1140,
      "(Constant discharge temperature; includes room thermostat, on/off/auto switch, summer/winter switch, fan "
      "on light, burner on light, clogged filter light and burner lockout light.)", 2},
     "SDCR", "Std Discharge Control Remote",
     "Standard Discharge Control Remote", nullptr, "- Standard Discharge Control Remote", "Standard Remote"},
    {"optDeluxeRemote", RemotePackages, {"Deluxe Room Control Remote", 1860,
      "(Modulating discharge temperature controlled by Selectrastat; includes programmable thermostat, "
      "on/off/auto switch, fan on light, burner on light, clogged filter light and burner lockout light.)", 2},
     "DRCR", "Deluxe Room Control Remote",
     "Deluxe Room Control Remote", nullptr, "- Deluxe Room Control Remote", "Deluxe Remote"},
    {"optBMSReady", RemotePackages, {"BMS-Ready Control Package", 2580,
      nullptr, 0},
     "BMS", nullptr,
     "BMS-Ready Control Package", nullptr, "- BMS-Ready Control Package", "BMS Ready"},
    {"optBMSAMVAV", RemotePackages, {"BMS-Ready Control Package with BMS-Controlled Dampers", 3195,
      nullptr, 0},
     "BMSAMVAV", nullptr,
     "BMS-Ready Control Package", "  with BMS-Controlled Dampers",
     "- BMS-Ready Control Package with BMS-Controlled Dampers", "BMS Ready AM VAV"},
    {"optSprayRemote", DravexRemotes, {"Basic II (Spray) Remote", 420,
      "(Includes 55-90 dial and heat/fan/lights switch and indicator.)", 1},
     "SCBS", "Basic II (Spray) Remote",
     "Basic II (Spray) Remote", nullptr, "- Basic II (Spray) Remote", "Spray Remote"},
    {"optCureRemote", DravexRemotes, {"Basic II (Cure) Remote", 945,
      "(Includes 120-170 dial and heat/fan/lights switch and indicator.)", 1},
     "SCBC", "Basic II (Cure) Remote",
     "Basic II (Cure) Remote", nullptr, "- Basic II (Cure) Remote", "Cure Remote"},
    {"optDual2Remote", DravexRemotes, {"Dual #2 Remote", 1470,
      "(Includes 55-90 and 120-170 dials, lights switch and indicator, heat/fan/dravex switch and indicator.)", 2},
     "D2R", "Dual #2 Remote",
     "Dual #2 Remote", nullptr, "- Dual #2 Remote", "Dual #2 Remote"},
    {"optDual1Remote", DravexRemotes, {"Digital Dual #1 Remote", 2190,
      "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, and heat/fan/dravex switch and "
      "indicator.)", 2},
     "DD1", "Digital Dual #1 Remote",
     "Digital Dual #1 Remote", nullptr, "- Digital Dual #1 Remote", "Digital Dual #1 Remote"},
    {"optDig60Remote", DravexRemotes, {"Digital 60-160 Remote", 2910,
      "(Includes 60-160 dial, 1 remote potentiometer, heat/fan/lights switch and indicator and 1/0/1\" w.c. "
      "magnahelic.)", 2},
     "D60", "Digital 60-160 Remote",
     "Digital 60-160 Remote", nullptr, "- Digital 60-160 Remote", "Digital 60-160 Remote"},
    {"optQORTRemote", DravexRemotes, {"QORT Deluxe Digital Remote", 3630,
      "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, adjustable timers, "
      "heat/fan/lights/dravex switch, heat/fan/lights/dravex/cool indicator and 1/0/1\" w.c. magnahelic.)", 3},
     "QORT", "QORT Deluxe Digital Remote",
     "QORT Deluxe Digital Remote", nullptr, "- QORT Deluxe Digital Remote", "QORT Digital Remote"},
};
// clang-format on

// A BMS-ready package: priced by the factory on the largest models and written with its voltage and signal.
constexpr bool IsBmsPackage(const DFRemote& r) {
    return r.worksheet == nullptr;
}

} // namespace tolvern::df
