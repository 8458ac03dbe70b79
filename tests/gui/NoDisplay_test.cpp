// The program started where there is no display to open: it says in one line what it needs and what runs
// without one, and ends, whether Qt would choose the platform or it was named on purpose; a platform that
// needs no display is left to Qt, and one Qt does not have is one line too.
#include "gui/StartedProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tolvern::test {
namespace {

// The start printed the one line of a desktop session missing, naming `why`.
void ExpectTheOneLine(const Started& run, const std::string& why, const std::string& start) {
    EXPECT_EQ(run.code, 1) << start;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    for (const std::string& named :
         {std::string("needs a desktop session ") + why, std::string("tolvern-drive"), std::string("xvfb-run ")})
        EXPECT_NE(run.out.find(named), std::string::npos) << named << " in " << run.out;
}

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
    for (const auto& [environment, why] : starts)
        ExpectTheOneLine(Start(environment, ""), why, environment);
}

// A platform named on purpose that needs a display (X's "xcb", forced under Wayland, or a list Qt falls back
// through) is looked for as Qt's own choice is, and the line says which setting asked for it; so is an X
// display named on the command line.
TEST(NoDisplay, APlatformNamedThatNeedsADisplayAsksForIt) {
    const std::string x = UnservedDisplay();
    struct Named {
        std::string environment, arguments, why;
    };
    const Named starts[] = {
        {"QT_QPA_PLATFORM=xcb DISPLAY=" + x, "",
         "(no display answers at DISPLAY=" + x + ", which QT_QPA_PLATFORM=xcb asks for)"},
        {"QT_QPA_PLATFORM=xcb", "", "(DISPLAY is not set, which QT_QPA_PLATFORM=xcb asks for)"},
        {"'QT_QPA_PLATFORM=nosuchplatform;XCB:option' DISPLAY=" + x, "",
         "(no display answers at DISPLAY=" + x + ", which QT_QPA_PLATFORM=nosuchplatform;XCB:option asks for)"},
        {"DISPLAY=" + x, "-platform xcb", "(no display answers at DISPLAY=" + x + ", which -platform xcb asks for)"},
        // The X display named on the command line is the one Qt opens, DISPLAY or not.
        {"", "-display " + x, "(no display answers at -display " + x + ")"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=:0", "-display " + x,
         "(no display answers at -display " + x + ", which QT_QPA_PLATFORM=xcb asks for)"},
        // The command line comes before the setting, as Qt takes it.
        {"QT_QPA_PLATFORM=offscreen DISPLAY=" + x, "--platform xcb",
         "(no display answers at DISPLAY=" + x + ", which -platform xcb asks for)"},
    };
    for (const auto& [environment, arguments, why] : starts)
        ExpectTheOneLine(Start(environment, arguments), why, environment + " " + arguments);
}

// A socket handed over by a compositor is the Wayland display a client takes, before any named one: one
// that is no open socket is no display.
TEST(NoDisplay, AWaylandSocketHandedOverThatIsNoneSaysSo) {
    const TempFolder runtime;
    const std::string named = " XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-gone";
    struct Handed {
        std::string environment, arguments, why;
    };
    const Handed starts[] = {
        {"WAYLAND_SOCKET=99", "", "(no display answers at WAYLAND_SOCKET=99)"},
        {"WAYLAND_SOCKET=99" + named, "", "(no display answers at WAYLAND_SOCKET=99)"},
        {"WAYLAND_SOCKET=socket", "", "(no display answers at WAYLAND_SOCKET=socket)"},
        // An open descriptor that is no socket: the program's standard input, read from /dev/null.
        {"WAYLAND_SOCKET=0", "</dev/null", "(no display answers at WAYLAND_SOCKET=0)"},
    };
    for (const auto& [environment, arguments, why] : starts)
        ExpectTheOneLine(Start(environment, arguments), why, environment);
}

// A platform that needs a device the machine lacks, whatever display is set beside it: one line naming the
// setting, never Qt's abort (eglfs without a DRM device), nor a start with no screen (linuxfb without a frame
// buffer).
TEST(NoDisplay, APlatformWhoseDeviceIsMissingIsOneLine) {
    if (std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/fb0"))
        GTEST_SKIP() << "this machine has a display device";
    const std::string x = UnservedDisplay();
    const std::pair<std::string, std::string> starts[] = {
        {"QT_QPA_PLATFORM=eglfs DISPLAY=" + x, "the platform QT_QPA_PLATFORM=eglfs names cannot start here"},
        {"QT_QPA_PLATFORM=linuxfb DISPLAY=" + x, "the platform QT_QPA_PLATFORM=linuxfb names finds no screen"},
        {"DISPLAY=" + x, "the platform -platform linuxfb names finds no screen"},
    };
    for (const auto& [environment, why] : starts) {
        const std::string arguments = environment.starts_with("QT_") ? "" : "-platform linuxfb";
        const Started run = Start(environment, arguments);
        EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        for (const std::string& named : {why, std::string("tolvern-drive"), std::string("xvfb-run ")})
            EXPECT_NE(run.out.find(named), std::string::npos) << named << " in " << run.out;
    }
}

// A list that goes on past a platform that cannot start, to a display that does not answer: the one line
// names the list as the user named it.
TEST(NoDisplay, AListGoneOnPastAPlatformIsNamedAsGiven) {
    if (std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/fb0"))
        GTEST_SKIP() << "this machine has a display device";
    const std::string x = UnservedDisplay();
    ExpectTheOneLine(Start("'QT_QPA_PLATFORM=eglfs;xcb' DISPLAY=" + x, ""),
                     "(no display answers at DISPLAY=" + x + ", which QT_QPA_PLATFORM=eglfs;xcb asks for)",
                     "eglfs;xcb");
    ExpectTheOneLine(Start("", "-platform 'eglfs;xcb'"), "(DISPLAY is not set, which -platform eglfs;xcb asks for)",
                     "-platform eglfs;xcb");
}

// A platform Qt does not have: one line naming it, how it was named and the platforms Qt has, whatever
// display is set beside it.
TEST(NoDisplay, APlatformQtDoesNotHaveIsOneLine) {
    const std::pair<std::string, std::string> starts[] = {
        {"QT_QPA_PLATFORM=nosuchplatform", ""},
        {"", "-platform nosuchplatform"},
        {"", "--platform nosuchplatform"},
        {"DISPLAY=" + UnservedDisplay() + " QT_QPA_PLATFORM=nosuchplatform", ""}};
    for (const auto& [environment, arguments] : starts) {
        const Started run = Start(environment, arguments);
        EXPECT_EQ(run.code, 1) << environment << arguments;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        const std::string namedBy = environment.empty() ? "-platform nosuchplatform" : "QT_QPA_PLATFORM=nosuchplatform";
        for (const std::string& named :
             {"Qt has no platform nosuchplatform (" + namedBy + ")", std::string("offscreen")})
            EXPECT_NE(run.out.find(named), std::string::npos) << named << " in " << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
}

// A platform that needs no display is Qt's to open, whatever display is set beside it: the program runs.
TEST(NoDisplay, APlatformWithoutADisplayIsLeftToQt) {
    for (const std::string& environment :
         {"QT_QPA_PLATFORM=offscreen DISPLAY=" + UnservedDisplay(), std::string("'QT_QPA_PLATFORM=xcb;offscreen'")}) {
        const Started run = Start(environment, "", 3);
        EXPECT_EQ(run.code, 124) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
}

// A unit line refused as it registers stops the start: the refusal in one line, exit code 1, on a platform
// that shows no message box.
TEST(NoDisplay, ARefusedRegistrationEndsTheStartWithItsMessage) {
    const Started run = Start("QT_QPA_PLATFORM=offscreen", "", 10, TOLVERN_REFUSED);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("tolvern: The unit line DF (registered at src/lines/df/")) << run.out;
    EXPECT_TRUE(run.out.ends_with(") cannot be registered: the unit type DF is registered already.\n")) << run.out;
}

} // namespace
} // namespace tolvern::test
