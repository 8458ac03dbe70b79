// Tolvern: the program over the folder of its executable, shown through the Qt view.
#include "app/Tolvern.h"
#include "gui/QtMessageBoxes.h"
#include "gui/View.h"
#include "platform/Desktop.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

std::string Setting(const char* variable) {
    return std::string(variable) + "=" + std::getenv(variable);
}

// The value given to a command-line option of Qt's ("-platform xcb", "--platform xcb"), the last one given as
// Qt takes it; nothing when the option is not given.
std::optional<std::string> QtOption(int argc, char** argv, std::string_view option) {
    std::optional<std::string> value;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == option || (arg.size() > 1 && arg.substr(1) == option)) value = argv[++i];
    }
    return value;
}

// The platforms named on purpose, as Qt tries them: "-platform" before QT_QPA_PLATFORM, a list split at
// ';', each name before its ':' options and in small letters.
struct NamedPlatforms {
    std::vector<std::string> names;
    std::vector<std::string> entries; // each as given, its options with it
    std::string namedBy;              // as the user gave it, for the message
    bool byOption = false;            // "-platform", not QT_QPA_PLATFORM
};

// Set for a start that went on down the list past a platform that gave up: how the user named the list,
// which the messages name.
constexpr const char* ListNamedAs = "TOLVERN_PLATFORMS_NAMED";

std::optional<NamedPlatforms> PlatformsNamed(int argc, char** argv) {
    std::string list;
    NamedPlatforms named;
    if (const std::optional<std::string> option = QtOption(argc, argv, "-platform")) {
        list = *option;
        named.namedBy = "-platform " + *option;
        named.byOption = true;
    } else if (Named("QT_QPA_PLATFORM")) {
        list = std::getenv("QT_QPA_PLATFORM");
        named.namedBy = Setting("QT_QPA_PLATFORM");
    } else {
        return std::nullopt;
    }
    for (const QString& entry : QString::fromLocal8Bit(list).split(u';', Qt::SkipEmptyParts)) {
        named.names.push_back(entry.section(u':', 0, 0).toLower().toStdString());
        named.entries.push_back(entry.toLocal8Bit().toStdString());
    }
    if (Named(ListNamedAs)) named.namedBy = std::getenv(ListNamedAs);
    return named;
}

// The platforms Qt has: the keys of the platform plugins it would find, in the folder named for them and in
// the "platforms" folder of each of its plugin folders.
std::vector<std::string> OfferedPlatforms(int argc, char** argv) {
    QStringList folders;
    if (const std::optional<std::string> path = QtOption(argc, argv, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(path->c_str());
    else if (Named("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/platforms");
    std::vector<std::string> offered;
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!meta.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegration")))
                continue;
            for (const QJsonValue& key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                offered.push_back(key.toString().toLower().toStdString());
        }
    std::sort(offered.begin(), offered.end());
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    return offered;
}

bool HasWayland(const std::vector<std::string>& platforms) {
    return std::any_of(platforms.begin(), platforms.end(),
                       [](const std::string& name) { return name.starts_with("wayland"); });
}

// How long a display that took the connection is waited for: a stopped server, or a listener that never
// answers, would hold the start for good, saying nothing.
constexpr int AnswerWaitSeconds = 5;

// What `probe` found, or nothing when it found nothing within the wait. A probe that has not returned cannot
// be called off: it is left waiting, and the start ends without it.
template <class Found> std::optional<Found> WithinTheWait(std::function<Found()> probe) {
    auto promise = std::make_shared<std::promise<Found>>();
    std::future<Found> found = promise->get_future();
    std::thread([promise, probe = std::move(probe)] { promise->set_value(probe()); }).detach();
    if (found.wait_for(std::chrono::seconds(AnswerWaitSeconds)) != std::future_status::ready) return std::nullopt;
    return found.get();
}

// What a display did with the connection: answered it, was not there to take it, took it and said nothing
// within the wait, refused it (a server that does not authorise the user), or answered without the screen
// it was named with.
enum class Reply { Answers, None, Silent, Refused, NoScreen };

// The screen an X display names, as written: "7" of ":0.7", "0" when it names none.
std::string WrittenScreen(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = colon == std::string::npos ? colon : display.find('.', colon);
    return dot == std::string::npos ? "0" : display.substr(dot + 1);
}

// What the X library writes on the terminal while it connects (a refusing server's reason), kept off it: the
// start says the refusal in its own line. Whether anything was written tells a refusal from no server.
class HeldStandardError {
public:
    HeldStandardError() {
        if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(pipe_[1], STDERR_FILENO);
        close(pipe_[1]);
    }
    ~HeldStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(pipe_[0]);
    }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;
    // Whether anything was written so far.
    bool written() const {
        char c = 0;
        return saved_ >= 0 && read(pipe_[0], &c, 1) == 1;
    }

private:
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

// A connection to the X server Qt would open (the one "-display" names, else DISPLAY's), held until Qt has
// its own, so that the server does not start afresh between the two as an X server does when its last
// client leaves (Xvfb, a bare X server).
class XServerProbe {
public:
    XServerProbe(bool asked, const std::optional<std::string>& display) {
        if (!asked || (!display && !Named("DISPLAY"))) return;
        const std::string name = display ? *display : std::getenv("DISPLAY");
        screen_ = WrittenScreen(name);
        const HeldStandardError said;
        const std::optional<std::pair<xcb_connection_t*, int>> opened =
            WithinTheWait<std::pair<xcb_connection_t*, int>>([name] {
                int screen = 0;
                xcb_connection_t* connection = xcb_connect(name.c_str(), &screen);
                return std::pair(connection, screen);
            });
        if (!opened) {
            reply_ = Reply::Silent;
            return;
        }
        connection_ = opened->first;
        const int error = xcb_connection_has_error(connection_);
        // The X library reads the screen into an int without a word: ":0.-1" is screen -1 to it, which Qt
        // cannot take, and ":0.4294967296" screen 0, which is not the screen named.
        const bool taken = opened->second >= 0 && std::strtoull(screen_.c_str(), nullptr, 10) ==
                                                      static_cast<unsigned long long>(opened->second);
        if (error == 0)
            reply_ = taken ? Reply::Answers : Reply::NoScreen;
        else if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
            reply_ = Reply::NoScreen;
        else
            reply_ = said.written() ? Reply::Refused : Reply::None;
    }
    ~XServerProbe() {
        if (connection_ != nullptr) xcb_disconnect(connection_);
    }
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;
    Reply reply() const { return reply_; }
    bool answers() const { return reply_ == Reply::Answers; }
    const std::string& screen() const { return screen_; }

private:
    Reply reply_ = Reply::None;
    std::string screen_;
    xcb_connection_t* connection_ = nullptr;
};

Reply WaylandCompositorReply() {
    // A socket handed over by the compositor that started the program comes before any named one. It is
    // looked at, not connected to: a client takes such a socket over, and Qt is to have it.
    if (Named("WAYLAND_SOCKET")) {
        const std::string value = std::getenv("WAYLAND_SOCKET");
        const std::size_t digits = value.find_first_not_of("0123456789");
        if (digits != std::string::npos || value.size() > 9) return Reply::None;
        struct stat file {};
        return fstat(std::stoi(value), &file) == 0 && S_ISSOCK(file.st_mode) ? Reply::Answers : Reply::None;
    }
    // A socket named without a folder is looked for in the runtime folder only; without one libwayland
    // would write its own complaint beside the program's line.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0' || (name[0] != '/' && !Named("XDG_RUNTIME_DIR"))) return Reply::None;
    // Answering is answering a round trip, as Qt's first one: a socket that takes the connection and says
    // nothing would hold Qt there.
    const std::optional<bool> answered = WithinTheWait<bool>([] {
        wl_display* display = wl_display_connect(nullptr);
        if (display == nullptr) return false;
        const bool roundTrip = wl_display_roundtrip(display) >= 0;
        wl_display_disconnect(display);
        return roundTrip;
    });
    return !answered ? Reply::Silent : *answered ? Reply::Answers : Reply::None;
}

// The displays the platforms to be tried ask for: an X server for "xcb", a Wayland compositor for "wayland"
// and its forms ("wayland-egl"). Qt's own choice, with no platform named, takes either.
struct Asked {
    bool x = false, wayland = false;
    std::string namedBy;                // empty for Qt's own choice
    std::optional<std::string> display; // the X display named by "-display", before DISPLAY
};

// What a display that took the connection said, named by its setting.
std::string Told(Reply reply, const std::string& setting, const std::string& screen) {
    const std::string display = "the display at " + setting;
    switch (reply) {
    case Reply::Silent:
        return display + " took the connection and gave no answer in " + std::to_string(AnswerWaitSeconds) + " seconds";
    case Reply::Refused:
        return display + " refused the connection (not authorised; see XAUTHORITY)";
    case Reply::NoScreen:
        return display + " has no screen " + screen;
    default:
        return "";
    }
}

// The line that says there is no desktop session to open, or nothing when there is one. Qt ends the process
// with a plugin message of its own when it finds no display, or only one that does not answer (a DISPLAY
// left from a session that has ended, ssh without forwarding), and waits for good on one that takes the
// connection and never answers; the user is told instead what the program needs and what runs without one.
// A display that refuses the user is no want of a desktop session: the line says what to look at instead.
std::optional<std::string> NoDesktopSession(const Asked& asked, const XServerProbe& x, const std::string& instead) {
    if (asked.x && x.answers()) return std::nullopt;
    const Reply wayland = asked.wayland ? WaylandCompositorReply() : Reply::None;
    if (wayland == Reply::Answers) return std::nullopt;
    std::vector<std::string> variables;
    if (asked.x) variables.emplace_back("DISPLAY");
    if (asked.wayland) variables.emplace_back(Named("WAYLAND_SOCKET") ? "WAYLAND_SOCKET" : "WAYLAND_DISPLAY");
    std::string tried, unset, told;
    if (asked.x && (asked.display || x.reply() != Reply::None)) {
        const std::string xSetting = asked.display ? "-display " + *asked.display : Setting("DISPLAY");
        if (x.reply() == Reply::None)
            tried = xSetting;
        else
            told = Told(x.reply(), xSetting, x.screen());
        variables.erase(variables.begin());
    }
    if (wayland == Reply::Silent) {
        told += (told.empty() ? "" : ", and ") + Told(wayland, Setting(variables.back().c_str()), "");
        variables.pop_back();
    }
    for (const std::string& variable : variables) {
        if (Named(variable.c_str()))
            tried += (tried.empty() ? "" : " or ") + Setting(variable.c_str());
        else
            unset += (unset.empty() ? "" : " nor ") + variable;
    }
    std::string why = !tried.empty()          ? "no display answers at " + tried
                      : variables.size() == 1 ? unset + " is not set"
                      : variables.empty()     ? ""
                                              : "neither " + unset + " is set";
    if (!told.empty()) why = told + (why.empty() ? "" : ", and " + why);
    if (!asked.namedBy.empty()) why += ", which " + asked.namedBy + " asks for";
    if (asked.x && x.reply() == Reply::Refused) return "tolvern: " + why;
    return "tolvern: the program needs a desktop session (" + why + "); without one, " + instead;
}

// What the platforms named on purpose ask of the desktop; a platform that needs no display (offscreen,
// vnc, a frame buffer) leaves the start to Qt. A name Qt has no platform for is passed over, as Qt passes
// it over; when Qt has none of those named, the text of the line that says so.
std::variant<Asked, std::string> WhatIsAsked(int argc, char** argv) {
    const std::optional<std::string> display = QtOption(argc, argv, "-display");
    const std::optional<NamedPlatforms> named = PlatformsNamed(argc, argv);
    if (!named) return Asked{true, true, "", display};
    const std::vector<std::string> offered = OfferedPlatforms(argc, argv);
    Asked asked{false, false, named->namedBy, display};
    bool known = false, displayless = false;
    for (const std::string& name : named->names) {
        if (std::find(offered.begin(), offered.end(), name) == offered.end()) continue;
        known = true;
        if (name == "xcb")
            asked.x = true;
        else if (name.starts_with("wayland"))
            asked.wayland = true;
        else
            displayless = true;
    }
    if (displayless) return Asked{false, false, named->namedBy, display};
    if (known) return asked;
    std::string names, has;
    for (const std::string& name : named->names)
        names += (names.empty() ? "" : " or ") + name;
    for (const std::string& name : offered)
        has += (has.empty() ? "" : ", ") + name;
    return "tolvern: Qt has no platform " + (names.empty() ? std::string("of that name") : names) + " (" +
           named->namedBy + "); " + (has.empty() ? std::string("it has none") : "name one it has: " + has);
}

// What the line says a user without a desktop session can do instead, with the programs named as the user
// started this one, so that it can be typed as it stands.
std::string WhatRunsWithout(const char* argv0) {
    const std::filesystem::path self(argv0 != nullptr ? argv0 : "tolvern");
    return "play a script with " + (self.parent_path() / "tolvern-drive").string() +
           " or start it on a virtual display: xvfb-run " + self.string();
}

// While Qt starts its platform, what it says is held: a platform that needs a device the machine lacks
// (eglfs without a DRM device) ends the process in Qt's abort, and one that finds no screen (linuxfb without
// a frame buffer) fails at the first window, each after lines of its own. The user gets one line instead.
struct PlatformStart {
    static inline std::string named, instead; // the setting that named the platform; what runs without one
    static inline std::vector<std::pair<QtMsgType, QString>> held;
    static inline std::optional<NamedPlatforms> list; // the platforms named on purpose, in Qt's order
    static inline std::vector<std::string> arguments; // the command line as given, before Qt takes its part

    // Qt goes down a list of platforms past one it cannot open, but a platform that gives up later in its
    // start (eglfs without a DRM device, linuxfb without a screen) ends the start there. The list goes on:
    // the program starts again with the platforms named after the one that gave up, when there are any.
    static void GoOnPast(const QString& failed) {
        if (!list) return;
        const auto at = std::find(list->names.begin(), list->names.end(), failed.toLower().toStdString());
        if (at == list->names.end() || at + 1 == list->names.end()) return;
        std::string rest;
        for (auto entry = list->entries.begin() + (at - list->names.begin()) + 1; entry != list->entries.end(); ++entry)
            rest += (rest.empty() ? "" : ";") + *entry;
        std::vector<std::string> again = arguments;
        if (list->byOption) {
            for (std::size_t i = again.size(); i-- > 1;)
                if (again[i - 1] == "-platform" || again[i - 1] == "--platform") {
                    again[i] = rest;
                    break;
                }
        } else {
            setenv("QT_QPA_PLATFORM", rest.c_str(), 1);
        }
        setenv(ListNamedAs, list->namedBy.c_str(), 1);
        std::vector<char*> argv;
        for (std::string& argument : again)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::fflush(stderr);
        execv("/proc/self/exe", argv.data());
    }

    static std::string Line(const std::string& why) {
        const std::string platform = named.empty() ? "Qt's platform" : "the platform " + named + " names";
        return "tolvern: " + platform + " " + why + "; without a desktop session, " + instead + "\n";
    }
    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            held.emplace_back(type, text);
            return;
        }
        GoOnPast(QGuiApplication::platformName());
        // The first line of what Qt would end with: the process ends here, before Qt's abort.
        const QString said = text.trimmed().section(u'\n', 0, 0);
        std::fputs(Line("cannot start here (" + said.toStdString() + ")").c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::variant<Asked, std::string> asked = WhatIsAsked(argc, argv);
    if (const auto* refusal = std::get_if<std::string>(&asked)) {
        std::cerr << *refusal << "\n";
        return 1;
    }
    // The probe of the X server is held until Qt has its own connection.
    std::optional<XServerProbe> x;
    if (std::get<Asked>(asked).x || std::get<Asked>(asked).wayland) {
        x.emplace(std::get<Asked>(asked).x, std::get<Asked>(asked).display);
        if (const std::optional<std::string> line =
                NoDesktopSession(std::get<Asked>(asked), *x, WhatRunsWithout(argc > 0 ? argv[0] : nullptr))) {
            std::cerr << *line << "\n";
            return 1;
        }
        // Only a Wayland compositor answers, and Qt has no platform for it: Qt would try X and give up in words
        // of a plugin that reinstalling might mend.
        if (std::get<Asked>(asked).namedBy.empty() && !x->answers() && !HasWayland(OfferedPlatforms(argc, argv))) {
            std::cerr << "tolvern: Qt has no Wayland platform for the display at "
                      << Setting(Named("WAYLAND_SOCKET") ? "WAYLAND_SOCKET" : "WAYLAND_DISPLAY")
                      << " (Debian's qt6-wayland), and no X display answers; without either, "
                      << WhatRunsWithout(argc > 0 ? argv[0] : nullptr) << "\n";
            return 1;
        }
    }
    PlatformStart::named = std::get<Asked>(asked).namedBy;
    PlatformStart::instead = WhatRunsWithout(argc > 0 ? argv[0] : nullptr);
    PlatformStart::list = PlatformsNamed(argc, argv);
    PlatformStart::arguments.assign(argv, argv + argc);
    unsetenv(ListNamedAs); // the program's own, for no program it starts
    const QtMessageHandler before = qInstallMessageHandler(PlatformStart::Hold);
    QApplication app(argc, argv);
    qInstallMessageHandler(before);
    x.reset();
    if (QGuiApplication::screens().isEmpty()) {
        PlatformStart::GoOnPast(QGuiApplication::platformName());
        std::cerr << PlatformStart::Line("finds no screen to show the program on");
        return 1;
    }
    // Started: what Qt said on the way is said as Qt would have said it.
    for (const auto& [type, text] : PlatformStart::held)
        before(type, QMessageLogContext(), text);
    PlatformStart::held.clear();
    // Without a font the windows draw every letter as a box, and nothing on them can say why.
    if (const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem); fonts == nullptr || fonts->nfont == 0)
        std::cerr << "tolvern: fontconfig finds no font"
                  << (Named("FONTCONFIG_FILE") ? " (" + Setting("FONTCONFIG_FILE") + ")" : std::string())
                  << ", so the windows show every letter as a box, and no worksheet or submittal can be printed "
                     "until fontconfig finds Liberation Sans (Debian's fonts-liberation2)\n";
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt takes the desktop's locale for the C library; the program reads and writes numbers with a point,
    // as its files and database hold them, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when it says so (End, or its last form unloaded), not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    tolvern::QtMessageBoxes messages;
    tolvern::SystemDesktop desktop;
    tolvern::Program program(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()), messages,
                             desktop);
    try {
        tolvern::RegisterTolvern(program);
    } catch (const std::invalid_argument& refusal) {
        // A line the shared screens would serve wrongly (a copied folder with its original's names left in
        // it) stops the start: the one who added it is told which line and why, on the terminal and, where
        // the platform shows windows, in a message box.
        std::cerr << "tolvern: " << refusal.what() << "\n";
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
            messages.show({refusal.what(), tolvern::MsgIcon::Critical, tolvern::MsgButtons::OK, "Tolvern Message", 1});
        return 1;
    }
    tolvern::View view(program);
    view.act([&program] { tolvern::StartProgram(program); });
    if (program.ended() || program.forms.loaded().empty()) return program.exitCode();
    return QApplication::exec();
}
