// The program started with a display that answers, X or Wayland, and no platform named goes on to Qt
// instead of saying it needs a desktop session; one that takes the connection and never answers, or refuses
// the user, is one line.
#include "gui/StartedProgram.h"

#include <gtest/gtest.h>

#include <QImage>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace tolvern::test {
namespace {

// A server the test started, stopped when the test ends.
struct Server {
    Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        kill(pid, SIGCONT); // a server the test stopped ends only once it runs again
        waitpid(pid, nullptr, 0);
    }
    pid_t pid = 0;
};

// A Wayland runtime folder of the test's own, whose socket "wayland-test" a client looks for.
struct WaylandRuntime {
    std::string environment() const {
        return "XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-test";
    }
    TempFolder runtime;
};

// An X server of the test's own on a display number free: Xvfb picks it and writes it once it serves.
// Given a file of keys (`-auth`), it serves only the clients that show one. Over `tcp` it serves a host's
// name as well ("127.0.0.1:1"), else only its local socket.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& keys = {}, bool tcp = false) {
        int ready[2];
        if (pipe(ready) != 0) return;
        std::vector<std::string> arguments{"Xvfb", "-displayfd", std::to_string(ready[1]),
                                           tcp ? "-listen" : "-nolisten", "tcp"};
        if (!keys.empty()) arguments.insert(arguments.end(), {"-auth", keys.string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawnp(&server_.pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        for (char c; spawned && read(ready[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }
    // Stopped as a server stops when it hangs: it still takes connections, and answers none.
    void stop() const { kill(server_.pid, SIGSTOP); }
    std::string name; // empty when the server did not start

private:
    Server server_;
};

// A Wayland compositor of the test's own, with no screen but its memory (weston's headless back end), on a
// socket in a runtime folder of its own.
class Compositor : public WaylandRuntime {
public:
    Compositor() {
        std::string program = "weston", backend = "--backend=headless-backend.so", socket = "--socket=wayland-test",
                    noConfig = "--no-config";
        char* argv[] = {program.data(), backend.data(), socket.data(), noConfig.data(), nullptr};
        std::vector<std::string> variables{"XDG_RUNTIME_DIR=" + runtime.path().string()};
        for (char** v = environ; *v != nullptr; ++v)
            if (!std::string_view(*v).starts_with("XDG_RUNTIME_DIR=") &&
                !std::string_view(*v).starts_with("WAYLAND_") && !std::string_view(*v).starts_with("DISPLAY="))
                variables.emplace_back(*v);
        std::vector<char*> env;
        for (std::string& v : variables)
            env.push_back(v.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawnp(&server_.pid, "weston", &actions, nullptr, argv, env.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // Serving once its socket is there; a compositor that ended is none.
        for (int i = 0; spawned && i < 200 && !serving; ++i) {
            if (waitpid(server_.pid, nullptr, WNOHANG) == server_.pid) {
                server_.pid = 0;
                break;
            }
            serving = std::filesystem::exists(runtime.path() / "wayland-test");
            if (!serving) usleep(50'000);
        }
    }
    bool serving = false;

private:
    Server server_;
};

// Under a real compositor with no X server, whatever X display is set beside it, the program opens its
// windows on Wayland and waits for the user until stopped; played to the main menu on Qt's Wayland platform,
// the view shows it there. Where Qt has no Wayland platform, the start is one line saying so.
TEST(DisplayReached, AWaylandCompositorShowsTheProgramToItsMainMenu) {
    const Compositor wayland;
    ASSERT_TRUE(wayland.serving) << "weston did not start";
    for (const std::string& environment :
         {wayland.environment(), "DISPLAY=" + UnservedDisplay() + " " + wayland.environment()}) {
        const Started run = Start(environment, "", 5);
        if (run.code == 1) {
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
            EXPECT_NE(run.out.find("tolvern: Qt has no Wayland platform for the display at WAYLAND_DISPLAY="),
                      std::string::npos)
                << run.out;
            return;
        }
        EXPECT_EQ(run.code, 124) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find("tolvern:"), std::string::npos) << run.out;
    }

    const TempFolder shots;
    const std::filesystem::path script = shots.path() / "menu.drive";
    std::ofstream(script) << "start\nclick frmSplash.cmdStart\nshow ScreenNo\n";
    const Started menu =
        Start(wayland.environment() + " QT_QPA_PLATFORM=wayland",
              "'" + (shots.path() / "shown").string() + "' '" + script.string() + "'", 30, "tolvern-shots");
    EXPECT_EQ(menu.code, 0) << menu.out;
    EXPECT_NE(menu.out.find("ScreenNo = 0"), std::string::npos) << menu.out;
    const QImage shown(QString::fromStdString((shots.path() / "shown" / "frmMain.png").string()));
    EXPECT_GT(shown.width(), 400) << "the main menu shown on the compositor";
    EXPECT_FALSE(std::filesystem::exists(shots.path() / "shown" / "frmSplash.png"))
        << "the conditions, accepted, are gone";
}

// A Wayland compositor's socket as a client finds it: a socket that takes connections, in the runtime folder.
class WaylandSocket : public WaylandRuntime {
public:
    WaylandSocket() : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (runtime.path() / "wayland-test").string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        listening = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0;
    }
    ~WaylandSocket() { close(fd_); }
    WaylandSocket(const WaylandSocket&) = delete;
    WaylandSocket& operator=(const WaylandSocket&) = delete;
    bool listening = false;

private:
    int fd_;
};

// On an X server that answers, Qt opens its windows and the program waits for the user until stopped,
// whatever Wayland display is set beside it, with X's platform named too, or the display named on the
// command line.
TEST(DisplayReached, AnXServerThatAnswersOpensTheProgram) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const TempFolder runtime;
    const std::string goneWayland = " XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-gone";
    for (const std::string& environment : {"DISPLAY=" + x.name, "DISPLAY=" + x.name + goneWayland,
                                           "QT_QPA_PLATFORM=xcb DISPLAY=" + x.name + goneWayland}) {
        const Started run = Start(environment, "", 3);
        EXPECT_EQ(run.code, 124) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
    // Named on the command line, without DISPLAY.
    const Started run = Start("", "-display " + x.name, 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
}

// What Qt says while its platform starts is held until the start is sure, then said as Qt says it: a start
// without a runtime folder keeps Qt's word of it.
TEST(DisplayReached, QtsWordsOnTheWayAreSaidOnceTheProgramStarts) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const Started run = Start("-u XDG_RUNTIME_DIR DISPLAY=" + x.name, "", 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_NE(run.out.find("XDG_RUNTIME_DIR not set"), std::string::npos) << run.out;
}

// With no font to draw with, the windows show every letter as a box and no document can be printed: the
// start says so on the terminal, in one line naming the setting, and goes on.
TEST(DisplayReached, AStartWithoutFontsSaysSoInOneLine) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const TempFolder fonts; // the runtime folder too, as Qt wants it: the user's alone
    std::filesystem::permissions(fonts.path(), std::filesystem::perms::owner_all);
    const std::filesystem::path config = fonts.path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (fonts.path() / "cache").string()
                          << "</cachedir></fontconfig>\n";
    const Started run = Start("XDG_RUNTIME_DIR='" + fonts.path().string() + "' FONTCONFIG_FILE='" + config.string() +
                                  "' DISPLAY=" + x.name,
                              "", 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    EXPECT_EQ(run.out, "tolvern: fontconfig finds no font (FONTCONFIG_FILE=" + config.string() +
                           "), so the windows show every letter as a box, and no worksheet or submittal can be "
                           "printed until fontconfig finds Liberation Sans (Debian's fonts-liberation2)\n");
}

// A list of platforms goes on past one that gives up at its start for want of a device, to the X server
// named after it, however the list is named.
TEST(DisplayReached, AListGoesOnPastAPlatformThatCannotStart) {
    if (std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/fb0"))
        GTEST_SKIP() << "this machine has a display device";
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const std::pair<std::string, std::string> starts[] = {
        {"'QT_QPA_PLATFORM=eglfs;xcb' DISPLAY=" + x.name, ""},
        {"'QT_QPA_PLATFORM=linuxfb;eglfs;xcb' DISPLAY=" + x.name, ""},
        {"DISPLAY=" + x.name, "-platform 'eglfs;xcb'"},
    };
    for (const auto& [environment, arguments] : starts) {
        const Started run = Start(environment, arguments, 3);
        EXPECT_EQ(run.code, 124) << environment << arguments << ": " << run.out;
        EXPECT_EQ(run.out.find("tolvern:"), std::string::npos) << run.out;
    }
}

// An X server that answers, named with a screen it lacks, or with a number the X library cannot take as
// written (it reads ":0.-1" as screen -1, on which Qt crashes, and ":0.4294967296" as screen 0): the one line
// names the setting and the screen as written, never Qt's words of a plugin that reinstalling might mend.
TEST(DisplayReached, AScreenTheXServerLacksIsOneLineNamingTheSetting) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    struct Screen {
        std::string environment, arguments, why;
    };
    std::vector<Screen> starts = {
        {"QT_QPA_PLATFORM=xcb DISPLAY=" + x.name + ".7", "",
         "(the display at DISPLAY=" + x.name + ".7 has no screen 7, which QT_QPA_PLATFORM=xcb asks for)"},
        {"", "-display " + x.name + ".-1", "(the display at -display " + x.name + ".-1 has no screen -1, and "},
    };
    for (const std::string screen : {"7", "-1", "4294967295", "2147483648", "99999999999", "4294967296"})
        starts.push_back({"DISPLAY=" + x.name + "." + screen, "",
                          "(the display at DISPLAY=" + x.name + "." + screen + " has no screen " + screen +
                              ", and WAYLAND_DISPLAY is not set)"});
    for (const auto& [environment, arguments, why] : starts) {
        const Started run = Start(environment, arguments, 10);
        EXPECT_EQ(run.code, 1) << environment << arguments << ": " << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        EXPECT_NE(run.out.find("needs a desktop session " + why), std::string::npos) << run.out;
    }
}

// A display named by a host with dots in it: the screen is what follows the dot after the display number, not
// the host's first dot, so "127.0.0.1:N.7" names screen 7, which the server lacks, and "127.0.0.1:N.0" its
// one screen.
TEST(DisplayReached, ADottedHostReadsTheScreenAfterItsDisplayNumber) {
    const VirtualDisplay x({}, true);
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const std::string display = "127.0.0.1" + x.name;
    const Started lacking = Start("DISPLAY=" + display + ".7", "", 10);
    EXPECT_EQ(lacking.code, 1) << lacking.out;
    EXPECT_EQ(lacking.out.find('\n'), lacking.out.size() - 1) << lacking.out;
    EXPECT_NE(lacking.out.find("needs a desktop session (the display at DISPLAY=" + display +
                               ".7 has no screen 7, and WAYLAND_DISPLAY is not set)"),
              std::string::npos)
        << lacking.out;
    for (const std::string& shown : {display + ".0", display}) {
        const Started run = Start("DISPLAY=" + shown, "", 3);
        EXPECT_EQ(run.code, 124) << shown << ": " << run.out;
        EXPECT_EQ(run.out.find("tolvern:"), std::string::npos) << run.out;
    }
}

// A TCP port of an X display that takes connections and never answers: the port of the first display number
// free from 5900 on, far from the unserved displays of the tests beside it, which the X library looks for on
// TCP too when they have no socket.
class SilentListener {
public:
    SilentListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        for (int number = 5900; number < 6000 && display.empty(); ++number) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
            if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0)
                display = "127.0.0.1:" + std::to_string(number);
        }
    }
    ~SilentListener() { close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    std::string display; // empty when no port was free

private:
    int fd_;
};

// A display that takes the connection and never answers (a stopped X server, a TCP port that says nothing, a
// Wayland socket that takes connections and answers none) is waited for a few seconds only: one line naming
// the setting, exit code 1, never a start that waits for good.
TEST(DisplayReached, ADisplayThatNeverAnswersIsOneLineAfterAFewSeconds) {
    const VirtualDisplay stopped;
    ASSERT_FALSE(stopped.name.empty()) << "Xvfb did not start";
    stopped.stop();
    const SilentListener tcp;
    ASSERT_FALSE(tcp.display.empty()) << "no TCP port free";
    const WaylandSocket wayland;
    ASSERT_TRUE(wayland.listening);
    const std::string unserved = UnservedDisplay();
    const std::pair<std::string, std::string> starts[] = {
        {"DISPLAY=" + stopped.name,
         "(the display at DISPLAY=" + stopped.name + " took the connection and gave no answer"},
        {"DISPLAY=" + tcp.display,
         "(the display at DISPLAY=" + tcp.display + " took the connection and gave no answer"},
        {wayland.environment(), "(the display at WAYLAND_DISPLAY=wayland-test took the connection and gave no answer"},
        // Whatever X display is set beside it.
        {"DISPLAY=" + unserved + " " + wayland.environment(),
         "(the display at WAYLAND_DISPLAY=wayland-test took the connection and gave no answer in 5 seconds, and no "
         "display answers at DISPLAY=" +
             unserved + ")"},
    };
    for (const auto& [environment, why] : starts) {
        const Started run = Start(environment, "", 60);
        EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        EXPECT_NE(run.out.find("tolvern: the program needs a desktop session " + why), std::string::npos) << run.out;
    }
}

// A file of X keys with one key, as xauth writes it: the server that reads it takes only clients that show it.
void WriteKeys(const std::filesystem::path& file) {
    const auto field = [](const std::string& text) {
        return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)} + text;
    };
    std::ofstream(file, std::ios::binary) << std::string{'\x01', '\x00'} << field("tolvern") << field("0")
                                          << field("MIT-MAGIC-COOKIE-1") << field("0123456789abcdef");
}

// An X server that does not authorise the user (no key for it, as after su or sudo from a desktop) refuses
// the connection: one line saying so and where to look, without the advice of a virtual display, and never
// the X library's own words beside it.
TEST(DisplayReached, AnXServerThatRefusesTheUserSaysSoInOneLine) {
    const TempFolder keys;
    WriteKeys(keys.path() / "keys");
    const VirtualDisplay x(keys.path() / "keys");
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const std::string refused = " refused the connection (not authorised; see XAUTHORITY)";
    struct Refused {
        std::string environment, arguments, line;
    };
    const Refused starts[] = {
        {"DISPLAY=" + x.name, "", "the display at DISPLAY=" + x.name + refused + ", and WAYLAND_DISPLAY is not set"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=" + x.name, "",
         "the display at DISPLAY=" + x.name + refused + ", which QT_QPA_PLATFORM=xcb asks for"},
        {"QT_QPA_PLATFORM=xcb", "-display " + x.name,
         "the display at -display " + x.name + refused + ", which QT_QPA_PLATFORM=xcb asks for"},
    };
    for (const auto& [environment, arguments, line] : starts) {
        const Started run = Start("XAUTHORITY=/nonexistent " + environment, arguments, 10);
        EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
        EXPECT_EQ(run.out, "tolvern: " + line + "\n");
    }
}

// The top-level window an X server shows with the title `title`, looked for until it is shown or the program
// that would show it has had long enough: XCB_NONE when none is.
xcb_window_t ShownWindow(xcb_connection_t* x, const std::string& title) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    for (int tries = 0; tries < 600; ++tries, usleep(50'000)) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
        if (tree == nullptr) return XCB_NONE;
        xcb_window_t found = XCB_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
            xcb_get_window_attributes_reply_t* shown =
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
            if (shown != nullptr && shown->map_state == XCB_MAP_STATE_VIEWABLE && name != nullptr &&
                std::string(static_cast<const char*>(xcb_get_property_value(name)),
                            xcb_get_property_value_length(name)) == title)
                found = children[i];
            free(shown);
            free(name);
        }
        free(tree);
        if (found != XCB_NONE) return found;
    }
    return XCB_NONE;
}

// Closes a window as a window manager's close button does: the window is asked to delete itself.
void CloseWindow(xcb_connection_t* x, xcb_window_t window) {
    const auto atom = [x](const std::string& name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : XCB_NONE;
        free(reply);
        return found;
    };
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = atom("WM_PROTOCOLS");
    close.data.data32[0] = atom("WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(x);
}

// A unit line refused as it registers stops the start: on a desktop the refusal is shown in a message box
// as well as said on the terminal, and the start ends with exit code 1 once the user closes the box.
TEST(DisplayReached, ARefusedRegistrationIsShownInAMessageBox) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const TempFolder runtime; // the user's alone, as Qt wants it
    std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
    FILE* program =
        Launch("XDG_RUNTIME_DIR='" + runtime.path().string() + "' DISPLAY=" + x.name, "", 60, TOLVERN_REFUSED);
    xcb_connection_t* desktop = xcb_connect(x.name.c_str(), nullptr);
    const xcb_window_t box = ShownWindow(desktop, "Tolvern Message");
    EXPECT_NE(box, XCB_NONE) << "the refusal shown in a message box";
    if (box != XCB_NONE) CloseWindow(desktop, box);
    const Started run = Finish(program);
    xcb_disconnect(desktop);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("tolvern: The unit line DF (registered at src/lines/df/")) << run.out;
    EXPECT_TRUE(run.out.ends_with(") cannot be registered: the unit type DF is registered already.\n")) << run.out;
}

} // namespace
} // namespace tolvern::test
