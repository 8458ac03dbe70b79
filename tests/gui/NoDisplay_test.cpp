// The program started where there is no display to open: it says in one line what it needs and what runs
// without one, and ends, unless a platform was named on purpose, which Qt is left to open.
#include "gui/StartedProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern::test {
namespace {

// No display named, or only displays that do not answer (a DISPLAY left from an ended session, a Wayland
// socket gone): the same one line, naming what was asked.
TEST(NoDisplay, TheProgramSaysItNeedsADesktopSessionInOneLine) {
    const TempFolder runtime; // a Wayland runtime folder without a compositor's socket
    const std::string x = UnservedDisplay();
    const std::string wayland = "XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-gone";
    const std::pair<std::string, std::string> starts[] = {
        {"", "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"DISPLAY=" + x, "(no display answers at DISPLAY=" + x + ")"},
        {wayland, "(no display answers at WAYLAND_DISPLAY=wayland-gone)"},
        // No runtime folder to look for the socket in.
        {"XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-gone", "(no display answers at WAYLAND_DISPLAY=wayland-gone)"},
        {"DISPLAY=" + x + " " + wayland, "(no display answers at DISPLAY=" + x + " or WAYLAND_DISPLAY=wayland-gone)"},
    };
    for (const auto& [environment, why] : starts) {
        const Started run = Start(environment, "");
        EXPECT_EQ(run.code, 1) << environment;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        for (const std::string& named :
             {std::string("needs a desktop session ") + why, std::string("tolvern-drive"), std::string("xvfb-run ")})
            EXPECT_NE(run.out.find(named), std::string::npos) << named << " in " << run.out;
    }
}

// A platform that does not exist shows that the choice reaches Qt: it reports the plugin, the program
// says nothing of a desktop session, whatever display is set beside it.
TEST(NoDisplay, APlatformNamedOnPurposeIsLeftToQt) {
    const std::pair<std::string, std::string> starts[] = {
        {"QT_QPA_PLATFORM=nosuchplatform", ""},
        {"", "-platform nosuchplatform"},
        {"", "--platform nosuchplatform"},
        {"DISPLAY=" + UnservedDisplay() + " QT_QPA_PLATFORM=nosuchplatform", ""}};
    for (const auto& [environment, arguments] : starts) {
        const Started run = Start(environment, arguments);
        EXPECT_NE(run.code, 0) << environment << arguments;
        EXPECT_NE(run.out.find("nosuchplatform"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
}

} // namespace
} // namespace tolvern::test
