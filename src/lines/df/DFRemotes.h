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
    const char* description = nullptr;
    int lines = 0;
};

// A row names its fields: one with a default may be left out, the others every row sets (the build warns of one
// left out).
struct DFRemote {
    const char* button;
    RemoteFamily family;
    RemoteButton screen;
    const char* code;
    // The worksheet's line; nullptr for a BMS-ready package, written with its voltage and signal.
    const char* worksheet = nullptr;
    // The submittal's line, with a second line or nullptr; the letter's line; the file's text.
    const char* submittal;
    const char* submittalSecond = nullptr;
    const char* letter;
    const char* file;
};

inline constexpr DFRemote DFRemotes[] = {
    {.button = "optBasicRemote",
     .family = RemotePackages,
     .screen = {.caption = "Basic Remote",
                .top = 420,
                .description = "(Constant discharge temperature; includes fan on/off switch, burner on/off switch, fan "
                               "on light, burner on light and discharge temperature selector.)",
                .lines = 2},
     .code = "BR",
     .worksheet = "Basic Remote",
     .submittal = "Basic Remote",
     .letter = "- Basic Remote",
     .file = "Basic Remote"},
    {.button = "optStdRemote",
     .family = RemotePackages,
     .screen = {.caption = "Standard Discharge Control Remote",
                .top = 1140,
                .description =
                    "(Constant discharge temperature; includes room thermostat, on/off/auto switch, summer/winter "
                    "switch, fan on light, burner on light, clogged filter light and burner lockout light.)",
                .lines = 2},
     .code = "SDCR",
     .worksheet = "Std Discharge Control Remote",
     .submittal = "Standard Discharge Control Remote",
     .letter = "- Standard Discharge Control Remote",
     .file = "Standard Remote"},
    {.button = "optDeluxeRemote",
     .family = RemotePackages,
     .screen =
         {.caption = "Deluxe Room Control Remote",
          .top = 1860,
          .description =
              "(Modulating discharge temperature controlled by Selectrastat; includes programmable thermostat, "
              "on/off/auto switch, fan on light, burner on light, clogged filter light and burner lockout light.)",
          .lines = 2},
     .code = "DRCR",
     .worksheet = "Deluxe Room Control Remote",
     .submittal = "Deluxe Room Control Remote",
     .letter = "- Deluxe Room Control Remote",
     .file = "Deluxe Remote"},
    {.button = "optBMSReady",
     .family = RemotePackages,
     .screen = {.caption = "BMS-Ready Control Package", .top = 2580},
     .code = "BMS",
     .submittal = "BMS-Ready Control Package",
     .letter = "- BMS-Ready Control Package",
     .file = "BMS Ready"},
    {.button = "optBMSAMVAV",
     .family = RemotePackages,
     .screen = {.caption = "BMS-Ready Control Package with BMS-Controlled Dampers", .top = 3195},
     .code = "BMSAMVAV",
     .submittal = "BMS-Ready Control Package",
     .submittalSecond = "  with BMS-Controlled Dampers",
     .letter = "- BMS-Ready Control Package with BMS-Controlled Dampers",
     .file = "BMS Ready AM VAV"},
    {.button = "optSprayRemote",
     .family = DravexRemotes,
     .screen = {.caption = "Basic II (Spray) Remote",
                .top = 420,
                .description = "(Includes 55-90 dial and heat/fan/lights switch and indicator.)",
                .lines = 1},
     .code = "SCBS",
     .worksheet = "Basic II (Spray) Remote",
     .submittal = "Basic II (Spray) Remote",
     .letter = "- Basic II (Spray) Remote",
     .file = "Spray Remote"},
    {.button = "optCureRemote",
     .family = DravexRemotes,
     .screen = {.caption = "Basic II (Cure) Remote",
                .top = 945,
                .description = "(Includes 120-170 dial and heat/fan/lights switch and indicator.)",
                .lines = 1},
     .code = "SCBC",
     .worksheet = "Basic II (Cure) Remote",
     .submittal = "Basic II (Cure) Remote",
     .letter = "- Basic II (Cure) Remote",
     .file = "Cure Remote"},
    {.button = "optDual2Remote",
     .family = DravexRemotes,
     .screen =
         {.caption = "Dual #2 Remote",
          .top = 1470,
          .description =
              "(Includes 55-90 and 120-170 dials, lights switch and indicator, heat/fan/dravex switch and indicator.)",
          .lines = 2},
     .code = "D2R",
     .worksheet = "Dual #2 Remote",
     .submittal = "Dual #2 Remote",
     .letter = "- Dual #2 Remote",
     .file = "Dual #2 Remote"},
    {.button = "optDual1Remote",
     .family = DravexRemotes,
     .screen = {.caption = "Digital Dual #1 Remote",
                .top = 2190,
                .description = "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, and heat/fan/dravex "
                               "switch and indicator.)",
                .lines = 2},
     .code = "DD1",
     .worksheet = "Digital Dual #1 Remote",
     .submittal = "Digital Dual #1 Remote",
     .letter = "- Digital Dual #1 Remote",
     .file = "Digital Dual #1 Remote"},
    {.button = "optDig60Remote",
     .family = DravexRemotes,
     .screen = {.caption = "Digital 60-160 Remote",
                .top = 2910,
                .description = "(Includes 60-160 dial, 1 remote potentiometer, heat/fan/lights switch and indicator "
                               "and 1/0/1\" w.c. magnahelic.)",
                .lines = 2},
     .code = "D60",
     .worksheet = "Digital 60-160 Remote",
     .submittal = "Digital 60-160 Remote",
     .letter = "- Digital 60-160 Remote",
     .file = "Digital 60-160 Remote"},
    {.button = "optQORTRemote",
     .family = DravexRemotes,
     .screen =
         {.caption = "QORT Deluxe Digital Remote",
          .top = 3630,
          .description =
              "(Includes 60-90/80-180 combination dial, 2 remote potentiometers, adjustable timers, "
              "heat/fan/lights/dravex switch, heat/fan/lights/dravex/cool indicator and 1/0/1\" w.c. magnahelic.)",
          .lines = 3},
     .code = "QORT",
     .worksheet = "QORT Deluxe Digital Remote",
     .submittal = "QORT Deluxe Digital Remote",
     .letter = "- QORT Deluxe Digital Remote",
     .file = "QORT Digital Remote"},
};

// A BMS-ready package: priced by the factory on the largest models and written with its voltage and signal.
constexpr bool IsBmsPackage(const DFRemote& r) {
    return r.worksheet == nullptr;
}

} // namespace tolvern::df
