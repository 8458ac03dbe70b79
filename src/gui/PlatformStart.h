// The start of Qt's platform on the desktop the command line and the environment name: whether the display
// the platform needs answers, one line of what is wrong instead of Qt's own words or a start that waits for
// good, and a list of platforms gone on down past one that gives up.
#pragma once

#include <QApplication>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolvern {

// Qt's application on its platform, with a screen to show the program on; nothing when the platform cannot
// start here, which the start has said in one line on the terminal. `argc` outlives the application.
std::unique_ptr<QApplication> StartPlatform(int& argc, char** argv);

// The parts of the start that are worked from the command line and the environment alone.
namespace platform_start {

// The environment variables set, by name.
using Environment = std::map<std::string, std::string>;

// The platforms named on purpose, as Qt tries them: "-platform" before QT_QPA_PLATFORM, a list split at
// ';', each name before its ':' options and in small letters.
struct NamedPlatforms {
    std::vector<std::string> names;
    std::vector<std::string> entries; // each as given, its options with it
    std::string namedBy;              // as the user gave it, for the message
    bool byOption = false;            // "-platform", not QT_QPA_PLATFORM
};
std::optional<NamedPlatforms> PlatformsNamed(const std::vector<std::string>& arguments, const Environment& environment);

// The displays the platforms to be tried ask for: an X server for "xcb", a Wayland compositor for "wayland"
// and its forms ("wayland-egl"). Qt's own choice, with no platform named, takes either.
struct Asked {
    bool x = false, wayland = false;
    std::string namedBy;                // empty for Qt's own choice
    std::optional<std::string> display; // the X display named by "-display", before DISPLAY
};

// What the platforms named on purpose ask of the desktop, given the platforms Qt has (`offered`, asked only
// when platforms are named); when Qt has none of those named, the text of the line that says so.
std::variant<Asked, std::string> WhatIsAsked(const std::vector<std::string>& arguments, const Environment& environment,
                                             const std::function<std::vector<std::string>()>& offered);

// What a display did with the connection: answered it, was not there to take it, took it and said nothing
// within the wait, refused it (a server that does not authorise the user), or answered without the screen
// it was named with.
enum class Reply { Answers, None, Silent, Refused, NoScreen };

// How long a display that took the connection is waited for.
constexpr int AnswerWaitSeconds = 5;

// How the displays asked for replied: the X display with the screen it was named with, as written.
struct Replies {
    Reply x = Reply::None;
    std::string screen;
    Reply wayland = Reply::None;
};

// The line that says there is no desktop session to open, or nothing when a display asked for answers.
// `instead` is what runs without one.
std::optional<std::string> NoDesktopSession(const Asked& asked, const Replies& replies, const Environment& environment,
                                            const std::string& instead);

// What a user without a desktop session can do instead, with the programs named as the user started this
// one (`argv0`), so that it can be typed as it stands.
std::string WhatRunsWithout(const std::string& argv0);

} // namespace platform_start
} // namespace tolvern
