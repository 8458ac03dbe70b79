// The start's reading of the command line and the environment: the platforms named, what they ask of the
// desktop, and the line said when no display asked for answers.
#include "gui/PlatformStart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvern::platform_start {
namespace {

using Arguments = std::vector<std::string>;

// The platforms named on purpose: "-platform" (either spelling, the last given) before QT_QPA_PLATFORM, the
// list split at ';', the names in small letters without their options, each entry kept as given; a start
// gone on down a list names it as the user did.
TEST(PlatformStart, ThePlatformsNamedAreReadAsQtReadsThem) {
    struct Case {
        Arguments arguments;
        Environment environment;
        std::optional<NamedPlatforms> named;
    };
    const Case cases[] = {
        {{"tolvern"}, {}, std::nullopt},
        {{"tolvern"}, {{"QT_QPA_PLATFORM", ""}}, std::nullopt},
        // An option without its value is no option, as Qt reads it.
        {{"tolvern", "-platform"}, {}, std::nullopt},
        {{"tolvern", "-platform", "xcb"}, {}, NamedPlatforms{{"xcb"}, {"xcb"}, "-platform xcb", true}},
        {{"tolvern", "--platform", "XCB:option;wayland"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         NamedPlatforms{{"xcb", "wayland"}, {"XCB:option", "wayland"}, "-platform XCB:option;wayland", true}},
        {{"tolvern", "-platform", "xcb", "-platform", "offscreen"},
         {},
         NamedPlatforms{{"offscreen"}, {"offscreen"}, "-platform offscreen", true}},
        {{"tolvern"},
         {{"QT_QPA_PLATFORM", "eglfs;;xcb"}},
         NamedPlatforms{{"eglfs", "xcb"}, {"eglfs", "xcb"}, "QT_QPA_PLATFORM=eglfs;;xcb", false}},
        {{"tolvern"},
         {{"QT_QPA_PLATFORM", "xcb"}, {"TOLVERN_PLATFORMS_NAMED", "QT_QPA_PLATFORM=eglfs;xcb"}},
         NamedPlatforms{{"xcb"}, {"xcb"}, "QT_QPA_PLATFORM=eglfs;xcb", false}},
    };
    for (const auto& [arguments, environment, expected] : cases) {
        const std::optional<NamedPlatforms> named = PlatformsNamed(arguments, environment);
        const std::string start = arguments.back() + (environment.empty() ? "" : " " + environment.begin()->second);
        ASSERT_EQ(named.has_value(), expected.has_value()) << start;
        if (!named) continue;
        EXPECT_EQ(named->names, expected->names) << start;
        EXPECT_EQ(named->entries, expected->entries) << start;
        EXPECT_EQ(named->namedBy, expected->namedBy) << start;
        EXPECT_EQ(named->byOption, expected->byOption) << start;
    }
}

// What the platforms named ask for: an X server for "xcb", a compositor for "wayland" and its forms, nothing
// when one needs no display, either for Qt's own choice; names Qt has no platform for are passed over, and
// when Qt has none of those named the line says so, naming the ones it has.
TEST(PlatformStart, WhatIsAskedFollowsThePlatformsQtHas) {
    const std::vector<std::string> has = {"eglfs", "offscreen", "wayland", "wayland-egl", "xcb"};
    struct Case {
        Arguments arguments;
        std::string platforms; // QT_QPA_PLATFORM, unset when empty
        std::vector<std::string> offered;
        bool x, wayland;
        std::string line; // the line of no platform Qt has, or empty
    };
    const Case cases[] = {
        {{"tolvern"}, "", has, true, true, ""},
        {{"tolvern"}, "xcb", has, true, false, ""},
        {{"tolvern"}, "wayland-egl", has, false, true, ""},
        {{"tolvern"}, "nosuchplatform;XCB", has, true, false, ""},
        {{"tolvern"}, "xcb;wayland", has, true, true, ""},
        {{"tolvern"}, "xcb;offscreen", has, false, false, ""},
        {{"tolvern", "-platform", "eglfs"}, "xcb", has, false, false, ""},
        {{"tolvern"},
         "nosuchplatform",
         has,
         false,
         false,
         "tolvern: Qt has no platform nosuchplatform (QT_QPA_PLATFORM=nosuchplatform); name one it has: eglfs, "
         "offscreen, wayland, wayland-egl, xcb"},
        {{"tolvern"},
         ";",
         has,
         false,
         false,
         "tolvern: Qt has no platform of that name (QT_QPA_PLATFORM=;); name one it has: eglfs, offscreen, wayland, "
         "wayland-egl, xcb"},
        {{"tolvern", "-platform", "xcb;wayland"},
         "",
         {},
         false,
         false,
         "tolvern: Qt has no platform xcb or wayland (-platform xcb;wayland); it has none"},
    };
    for (const auto& [arguments, platforms, offered, x, wayland, line] : cases) {
        const Environment environment = platforms.empty() ? Environment{} : Environment{{"QT_QPA_PLATFORM", platforms}};
        const auto what = WhatIsAsked(arguments, environment, [&offered = offered] { return offered; });
        if (!line.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(what)) << platforms;
            EXPECT_EQ(std::get<std::string>(what), line);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Asked>(what)) << platforms << ": " << std::get<std::string>(what);
        EXPECT_EQ(std::get<Asked>(what).x, x) << platforms;
        EXPECT_EQ(std::get<Asked>(what).wayland, wayland) << platforms;
    }
}

// The X display named on the command line is the one asked for; the platforms Qt has are looked for only
// when platforms are named, as that look reads every plugin's description.
TEST(PlatformStart, WhatIsAskedNamesTheDisplayOfTheCommandLine) {
    int looked = 0;
    const auto offered = [&looked] {
        ++looked;
        return std::vector<std::string>{"xcb"};
    };
    const auto own = WhatIsAsked({"tolvern", "-display", ":5"}, {{"DISPLAY", ":0"}}, offered);
    EXPECT_EQ(std::get<Asked>(own).display, ":5");
    EXPECT_EQ(std::get<Asked>(own).namedBy, "");
    EXPECT_EQ(looked, 0);
    const auto named = WhatIsAsked({"tolvern", "--display", ":6"}, {{"QT_QPA_PLATFORM", "xcb"}}, offered);
    EXPECT_EQ(std::get<Asked>(named).display, ":6");
    EXPECT_EQ(std::get<Asked>(named).namedBy, "QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(looked, 1);
}

// The line of no desktop session: nothing when a display asked for answers; else what each display did,
// named by its setting, and what runs without one; a display that refused the user says so without that
// advice.
TEST(PlatformStart, NoDesktopSessionNamesWhatEachDisplayDid) {
    const std::string advice = "; without one, INSTEAD";
    const Asked either{true, true, "", std::nullopt};
    const Asked x{true, false, "QT_QPA_PLATFORM=xcb", std::nullopt};
    const Asked xNamed{true, false, "QT_QPA_PLATFORM=xcb", ":5.-1"};
    struct Case {
        Asked asked;
        Replies replies;
        Environment environment;
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {either, {Reply::Answers, "0", Reply::None}, {{"DISPLAY", ":5"}}, std::nullopt},
        {either, {Reply::None, "0", Reply::Answers}, {{"WAYLAND_DISPLAY", "w"}}, std::nullopt},
        {either,
         {},
         {},
         "tolvern: the program needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)" + advice},
        {either,
         {},
         {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "w"}},
         "tolvern: the program needs a desktop session (no display answers at DISPLAY=:5 or WAYLAND_DISPLAY=w)" +
             advice},
        {either,
         {},
         {{"WAYLAND_SOCKET", "9"}, {"WAYLAND_DISPLAY", "w"}},
         "tolvern: the program needs a desktop session (no display answers at WAYLAND_SOCKET=9)" + advice},
        {x,
         {},
         {},
         "tolvern: the program needs a desktop session (DISPLAY is not set, which QT_QPA_PLATFORM=xcb asks for)" +
             advice},
        {either,
         {Reply::Silent, "0", Reply::None},
         {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "w"}},
         "tolvern: the program needs a desktop session (the display at DISPLAY=:5 took the connection and gave no "
         "answer in 5 seconds, and no display answers at WAYLAND_DISPLAY=w)" +
             advice},
        {either,
         {Reply::None, "0", Reply::Silent},
         {{"WAYLAND_DISPLAY", "w"}},
         "tolvern: the program needs a desktop session (the display at WAYLAND_DISPLAY=w took the connection and "
         "gave no answer in 5 seconds, and DISPLAY is not set)" +
             advice},
        {xNamed,
         {Reply::NoScreen, "-1", Reply::None},
         {{"DISPLAY", ":0"}},
         "tolvern: the program needs a desktop session (the display at -display :5.-1 has no screen -1, which "
         "QT_QPA_PLATFORM=xcb asks for)" +
             advice},
        {either,
         {Reply::Refused, "0", Reply::None},
         {{"DISPLAY", ":5"}},
         "tolvern: the display at DISPLAY=:5 refused the connection (not authorised; see XAUTHORITY), and "
         "WAYLAND_DISPLAY is not set"},
        {x,
         {Reply::Refused, "0", Reply::None},
         {{"DISPLAY", ":5"}},
         "tolvern: the display at DISPLAY=:5 refused the connection (not authorised; see XAUTHORITY), which "
         "QT_QPA_PLATFORM=xcb asks for"},
    };
    for (const auto& [asked, replies, environment, line] : cases)
        EXPECT_EQ(NoDesktopSession(asked, replies, environment, "INSTEAD"), line);
}

// What runs without a desktop session is named as the program was started, to be typed as it stands.
TEST(PlatformStart, WhatRunsWithoutIsNamedAsTheProgramWasStarted) {
    EXPECT_EQ(
        WhatRunsWithout("build/bin/tolvern"),
        "play a script with build/bin/tolvern-drive or start it on a virtual display: xvfb-run build/bin/tolvern");
}

} // namespace
} // namespace tolvern::platform_start
