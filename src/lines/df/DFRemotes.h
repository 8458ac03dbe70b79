// The direct-fired remotes, a row a remote: its button on the Controls screen, its code in DFOptions, its
// grid label, worksheet, submittal and letter lines and its selection-file text. One remote is always
// chosen; its price goes into the remote item.
#pragma once

namespace tolvern::df {

enum RemoteFamily : int {
    RemotePackages, // the remotes page: the three remotes and the two BMS-ready packages
    DravexRemotes,  // the DRAVEX page
};

struct DFRemote {
    const char* button;
    RemoteFamily family;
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
    {"optBasicRemote", RemotePackages, "BR", "Basic Remote",
     "Basic Remote", nullptr, "- Basic Remote", "Basic Remote"},
    {"optStdRemote", RemotePackages, "SDCR", "Std Discharge Control Remote",
     "Standard Discharge Control Remote", nullptr, "- Standard Discharge Control Remote", "Standard Remote"},
    {"optDeluxeRemote", RemotePackages, "DRCR", "Deluxe Room Control Remote",
     "Deluxe Room Control Remote", nullptr, "- Deluxe Room Control Remote", "Deluxe Remote"},
    {"optBMSReady", RemotePackages, "BMS", nullptr,
     "BMS-Ready Control Package", nullptr, "- BMS-Ready Control Package", "BMS Ready"},
    {"optBMSAMVAV", RemotePackages, "BMSAMVAV", nullptr,
     "BMS-Ready Control Package", "  with BMS-Controlled Dampers",
     "- BMS-Ready Control Package with BMS-Controlled Dampers", "BMS Ready AM VAV"},
    {"optSprayRemote", DravexRemotes, "SCBS", "Basic II (Spray) Remote",
     "Basic II (Spray) Remote", nullptr, "- Basic II (Spray) Remote", "Spray Remote"},
    {"optCureRemote", DravexRemotes, "SCBC", "Basic II (Cure) Remote",
     "Basic II (Cure) Remote", nullptr, "- Basic II (Cure) Remote", "Cure Remote"},
    {"optDual2Remote", DravexRemotes, "D2R", "Dual #2 Remote",
     "Dual #2 Remote", nullptr, "- Dual #2 Remote", "Dual #2 Remote"},
    {"optDual1Remote", DravexRemotes, "DD1", "Digital Dual #1 Remote",
     "Digital Dual #1 Remote", nullptr, "- Digital Dual #1 Remote", "Digital Dual #1 Remote"},
    {"optDig60Remote", DravexRemotes, "D60", "Digital 60-160 Remote",
     "Digital 60-160 Remote", nullptr, "- Digital 60-160 Remote", "Digital 60-160 Remote"},
    {"optQORTRemote", DravexRemotes, "QORT", "QORT Deluxe Digital Remote",
     "QORT Deluxe Digital Remote", nullptr, "- QORT Deluxe Digital Remote", "QORT Digital Remote"},
};
// clang-format on

// A BMS-ready package: priced by the factory on the largest models and written with its voltage and signal.
constexpr bool IsBmsPackage(const DFRemote& r) {
    return r.worksheet == nullptr;
}

} // namespace tolvern::df
