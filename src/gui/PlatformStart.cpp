// The start of Qt's platform: the platforms named, what they ask of the desktop, the probes of the X server
// and the Wayland compositor, the words Qt says on the way, and the list gone on down.
#include "gui/PlatformStart.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

extern char** environ;

namespace tolvern {
namespace platform_start {

namespace {

bool Named(const Environment& environment, const std::string& variable) {
    const auto found = environment.find(variable);
    return found != environment.end() && !found->second.empty();
}

std::string Setting(const Environment& environment, const std::string& variable) {
    const auto found = environment.find(variable);
    return variable + "=" + (found != environment.end() ? found->second : std::string());
}

// The value given to a command-line option of Qt's ("-platform xcb", "--platform xcb"), the last one given as
// Qt takes it; nothing when the option is not given.
std::optional<std::string> QtOption(const std::vector<std::string>& arguments, std::string_view option) {
    std::optional<std::string> value;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg == option || (arg.size() > 1 && arg.substr(1) == option)) value = arguments[++i];
    }
    return value;
}

} // namespace

// Set for a start that went on down the list past a platform that gave up: how the user named the list,
// which the messages name.
constexpr const char* ListNamedAs = "TOLVERN_PLATFORMS_NAMED";

std::optional<NamedPlatforms> PlatformsNamed(const std::vector<std::string>& arguments,
                                             const Environment& environment) {
    std::string list;
    NamedPlatforms named;
    if (const std::optional<std::string> option = QtOption(arguments, "-platform")) {
        list = *option;
        named.namedBy = "-platform " + *option;
        named.byOption = true;
    } else if (Named(environment, "QT_QPA_PLATFORM")) {
        list = environment.at("QT_QPA_PLATFORM");
        named.namedBy = Setting(environment, "QT_QPA_PLATFORM");
    } else {
        return std::nullopt;
    }
    for (const QString& entry : QString::fromLocal8Bit(list).split(u';', Qt::SkipEmptyParts)) {
        named.names.push_back(entry.section(u':', 0, 0).toLower().toStdString());
        named.entries.push_back(entry.toLocal8Bit().toStdString());
    }
    if (Named(environment, ListNamedAs)) named.namedBy = environment.at(ListNamedAs);
    return named;
}

// A platform that needs no display (offscreen, vnc, a frame buffer) leaves the start to Qt. A name Qt has no
// platform for is passed over, as Qt passes it over.
std::variant<Asked, std::string> WhatIsAsked(const std::vector<std::string>& arguments, const Environment& environment,
                                             const std::function<std::vector<std::string>()>& offered) {
    const std::optional<std::string> display = QtOption(arguments, "-display");
    const std::optional<NamedPlatforms> named = PlatformsNamed(arguments, environment);
    if (!named) return Asked{true, true, "", display};
    const std::vector<std::string> has = offered();
    Asked asked{false, false, named->namedBy, display};
    bool known = false, displayless = false;
    for (const std::string& name : named->names) {
        if (std::find(has.begin(), has.end(), name) == has.end()) continue;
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
    std::string names, platforms;
    for (const std::string& name : named->names)
        names += (names.empty() ? "" : " or ") + name;
    for (const std::string& name : has)
        platforms += (platforms.empty() ? "" : ", ") + name;
    return "tolvern: Qt has no platform " + (names.empty() ? std::string("of that name") : names) + " (" +
           named->namedBy + "); " + (platforms.empty() ? std::string("it has none") : "name one it has: " + platforms);
}

namespace {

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

} // namespace

// Qt ends the process with a plugin message of its own when it finds no display, or only one that does not
// answer (a DISPLAY left from a session that has ended, ssh without forwarding), and waits for good on one
// that takes the connection and never answers; the user is told instead what the program needs and what
// runs without one. A display that refuses the user is no want of a desktop session: the line says what to
// look at instead.
std::optional<std::string> NoDesktopSession(const Asked& asked, const Replies& replies, const Environment& environment,
                                            const std::string& instead) {
    if ((asked.x && replies.x == Reply::Answers) || (asked.wayland && replies.wayland == Reply::Answers))
        return std::nullopt;
    std::vector<std::string> variables;
    if (asked.x) variables.emplace_back("DISPLAY");
    if (asked.wayland)
        variables.emplace_back(Named(environment, "WAYLAND_SOCKET") ? "WAYLAND_SOCKET" : "WAYLAND_DISPLAY");
    std::string tried, unset, told;
    if (asked.x && (asked.display || replies.x != Reply::None)) {
        const std::string xSetting = asked.display ? "-display " + *asked.display : Setting(environment, "DISPLAY");
        if (replies.x == Reply::None)
            tried = xSetting;
        else
            told = Told(replies.x, xSetting, replies.screen);
        variables.erase(variables.begin());
    }
    if (asked.wayland && replies.wayland == Reply::Silent) {
        told += (told.empty() ? "" : ", and ") + Told(replies.wayland, Setting(environment, variables.back()), "");
        variables.pop_back();
    }
    for (const std::string& variable : variables) {
        if (Named(environment, variable))
            tried += (tried.empty() ? "" : " or ") + Setting(environment, variable);
        else
            unset += (unset.empty() ? "" : " nor ") + variable;
    }
    std::string why = !tried.empty()          ? "no display answers at " + tried
                      : variables.size() == 1 ? unset + " is not set"
                      : variables.empty()     ? ""
                                              : "neither " + unset + " is set";
    if (!told.empty()) why = told + (why.empty() ? "" : ", and " + why);
    if (!asked.namedBy.empty()) why += ", which " + asked.namedBy + " asks for";
    if (asked.x && replies.x == Reply::Refused) return "tolvern: " + why;
    return "tolvern: the program needs a desktop session (" + why + "); without one, " + instead;
}

std::string WhatRunsWithout(const std::string& argv0) {
    const std::filesystem::path self(argv0);
    return "play a script with " + (self.parent_path() / "tolvern-drive").string() +
           " or start it on a virtual display: xvfb-run " + self.string();
}

namespace {

Environment TheEnvironment() {
    Environment environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view setting = *variable;
        const std::size_t equals = setting.find('=');
        if (equals != std::string_view::npos)
            environment.emplace(setting.substr(0, equals), setting.substr(equals + 1));
    }
    return environment;
}

// The platforms Qt has: the keys of the platform plugins it would find, in the folder named for them and in
// the "platforms" folder of each of its plugin folders.
std::vector<std::string> OfferedPlatforms(const std::vector<std::string>& arguments, const Environment& environment) {
    QStringList folders;
    if (const std::optional<std::string> path = QtOption(arguments, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(path->c_str());
    else if (Named(environment, "QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << QString::fromLocal8Bit(environment.at("QT_QPA_PLATFORM_PLUGIN_PATH").c_str());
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

// What `probe` found, or nothing when it found nothing within the wait: a stopped server, or a listener that
// never answers, would hold the start for good, saying nothing. A probe that has not returned cannot be
// called off: it is left waiting, and the start ends without it.
template <class Found> std::optional<Found> WithinTheWait(std::function<Found()> probe) {
    auto promise = std::make_shared<std::promise<Found>>();
    std::future<Found> found = promise->get_future();
    std::thread([promise, probe = std::move(probe)] { promise->set_value(probe()); }).detach();
    if (found.wait_for(std::chrono::seconds(AnswerWaitSeconds)) != std::future_status::ready) return std::nullopt;
    return found.get();
}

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

// A connection to the X server Qt would open, held until Qt has its own, so that the server does not start
// afresh between the two as an X server does when its last client leaves (Xvfb, a bare X server).
class XServerProbe {
public:
    // `display` as written, nothing when no X display is named or asked for.
    explicit XServerProbe(const std::optional<std::string>& display) {
        if (!display) return;
        screen_ = WrittenScreen(*display);
        const HeldStandardError said;
        const std::optional<std::pair<xcb_connection_t*, int>> opened =
            WithinTheWait<std::pair<xcb_connection_t*, int>>([name = *display] {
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
    const std::string& screen() const { return screen_; }

private:
    Reply reply_ = Reply::None;
    std::string screen_;
    xcb_connection_t* connection_ = nullptr;
};

Reply WaylandCompositorReply(const Environment& environment) {
    // A socket handed over by the compositor that started the program comes before any named one. It is
    // looked at, not connected to: a client takes such a socket over, and Qt is to have it.
    if (Named(environment, "WAYLAND_SOCKET")) {
        const std::string& value = environment.at("WAYLAND_SOCKET");
        const std::size_t digits = value.find_first_not_of("0123456789");
        if (digits != std::string::npos || value.size() > 9) return Reply::None;
        struct stat file {};
        return fstat(std::stoi(value), &file) == 0 && S_ISSOCK(file.st_mode) ? Reply::Answers : Reply::None;
    }
    // A socket named without a folder is looked for in the runtime folder only; without one libwayland
    // would write its own complaint beside the program's line.
    if (!Named(environment, "WAYLAND_DISPLAY") ||
        (environment.at("WAYLAND_DISPLAY")[0] != '/' && !Named(environment, "XDG_RUNTIME_DIR")))
        return Reply::None;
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

// While Qt starts its platform, what it says is held: a platform that needs a device the machine lacks
// (eglfs without a DRM device) ends the process in Qt's abort, and one that finds no screen (linuxfb without
// a frame buffer) fails at the first window, each after lines of its own. The user gets one line instead.
// Qt's message handler is a plain function: what it needs stands here.
struct HeldStart {
    std::string named, instead; // the setting that named the platform; what runs without one
    std::vector<std::pair<QtMsgType, QString>> held;
    std::optional<NamedPlatforms> list; // the platforms named on purpose, in Qt's order
    std::vector<std::string> arguments; // the command line as given, before Qt takes its part

    // Qt goes down a list of platforms past one it cannot open, but a platform that gives up later in its
    // start (eglfs without a DRM device, linuxfb without a screen) ends the start there. The list goes on:
    // the program starts again with the platforms named after the one that gave up, when there are any.
    void goOnPast(const QString& failed) const {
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

    std::string line(const std::string& why) const {
        const std::string platform = named.empty() ? "Qt's platform" : "the platform " + named + " names";
        return "tolvern: " + platform + " " + why + "; without a desktop session, " + instead + "\n";
    }
};

HeldStart* Holding = nullptr; // the start Qt's words are held for, while its platform starts

void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        Holding->held.emplace_back(type, text);
        return;
    }
    Holding->goOnPast(QGuiApplication::platformName());
    // The first line of what Qt would end with: the process ends here, before Qt's abort.
    const QString said = text.trimmed().section(u'\n', 0, 0);
    std::fputs(Holding->line("cannot start here (" + said.toStdString() + ")").c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace
} // namespace platform_start

std::unique_ptr<QApplication> StartPlatform(int& argc, char** argv) {
    using namespace platform_start;
    const Environment environment = TheEnvironment();
    const std::vector<std::string> arguments(argv, argv + argc);
    const auto offered = [&] { return OfferedPlatforms(arguments, environment); };
    const std::variant<Asked, std::string> what = WhatIsAsked(arguments, environment, offered);
    if (const auto* refusal = std::get_if<std::string>(&what)) {
        std::cerr << *refusal << "\n";
        return nullptr;
    }
    const Asked& asked = std::get<Asked>(what);
    const std::string instead = WhatRunsWithout(argc > 0 ? argv[0] : "tolvern");
    // The probe of the X server is held until Qt has its own connection.
    std::optional<XServerProbe> x;
    if (asked.x || asked.wayland) {
        std::optional<std::string> display = asked.display;
        if (!display && Named(environment, "DISPLAY")) display = environment.at("DISPLAY");
        x.emplace(asked.x ? display : std::nullopt);
        const Reply wayland = asked.wayland && !(asked.x && x->reply() == Reply::Answers)
                                  ? WaylandCompositorReply(environment)
                                  : Reply::None;
        if (const std::optional<std::string> line =
                NoDesktopSession(asked, {x->reply(), x->screen(), wayland}, environment, instead)) {
            std::cerr << *line << "\n";
            return nullptr;
        }
        // Only a Wayland compositor answers, and Qt has no platform for it: Qt would try X and give up in words
        // of a plugin that reinstalling might mend.
        if (asked.namedBy.empty() && x->reply() != Reply::Answers && !HasWayland(offered())) {
            std::cerr << "tolvern: Qt has no Wayland platform for the display at "
                      << Setting(environment,
                                 Named(environment, "WAYLAND_SOCKET") ? "WAYLAND_SOCKET" : "WAYLAND_DISPLAY")
                      << " (Debian's qt6-wayland), and no X display answers; without either, " << instead << "\n";
            return nullptr;
        }
    }
    HeldStart start{asked.namedBy, instead, {}, PlatformsNamed(arguments, environment), arguments};
    unsetenv(ListNamedAs); // the program's own, for no program it starts
    Holding = &start;
    const QtMessageHandler before = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    Holding = nullptr;
    x.reset();
    if (QGuiApplication::screens().isEmpty()) {
        start.goOnPast(QGuiApplication::platformName());
        std::cerr << start.line("finds no screen to show the program on");
        return nullptr;
    }
    // Started: what Qt said on the way is said as Qt would have said it.
    for (const auto& [type, text] : start.held)
        before(type, QMessageLogContext(), text);
    // Without a font the windows draw every letter as a box, and nothing on them can say why.
    if (const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem); fonts == nullptr || fonts->nfont == 0)
        std::cerr << "tolvern: fontconfig finds no font"
                  << (Named(environment, "FONTCONFIG_FILE") ? " (" + Setting(environment, "FONTCONFIG_FILE") + ")"
                                                            : std::string())
                  << ", so the windows show every letter as a box, and no worksheet or submittal can be printed "
                     "until fontconfig finds Liberation Sans (Debian's fonts-liberation2)\n";
    return app;
}

} // namespace tolvern
