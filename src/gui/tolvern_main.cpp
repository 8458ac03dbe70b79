// Tolvern: the program over the folder of its executable, shown through the Qt view.
#include "app/Tolvern.h"
#include "gui/QtMessageBoxes.h"
#include "gui/View.h"
#include "platform/Desktop.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A platform named on purpose (offscreen, a display of the user's own), or a socket handed over by the
// compositor that started the program, is left to Qt.
bool LeftToQt(int argc, char** argv) {
    if (Named("QT_QPA_PLATFORM") || Named("WAYLAND_SOCKET")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") return true;
    return false;
}

// A connection to the X server DISPLAY names, held until Qt has its own, so that the server does not start
// afresh between the two as an X server does when its last client leaves (Xvfb, a bare X server).
class XServerProbe {
public:
    XServerProbe() : connection_(Named("DISPLAY") ? xcb_connect(nullptr, nullptr) : nullptr) {}
    ~XServerProbe() {
        if (connection_ != nullptr) xcb_disconnect(connection_);
    }
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;
    bool answers() const { return connection_ != nullptr && xcb_connection_has_error(connection_) == 0; }

private:
    xcb_connection_t* connection_;
};

bool WaylandCompositorAnswers() {
    // A socket named without a folder is looked for in the runtime folder only; without one libwayland
    // would write its own complaint beside the program's line.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name[0] != '/' && !Named("XDG_RUNTIME_DIR")) return false;
    wl_display* display = wl_display_connect(nullptr);
    if (display != nullptr) wl_display_disconnect(display);
    return display != nullptr;
}

// Why there is no desktop session to open, or nothing when there is one. Qt ends the process with a
// plugin message of its own when it finds no display, or only one that does not answer (a DISPLAY left
// from a session that has ended, ssh without forwarding); the user is told instead what the program needs
// and what runs without one.
std::optional<std::string> NoDesktopSession(const XServerProbe& x) {
    if (x.answers() || (Named("WAYLAND_DISPLAY") && WaylandCompositorAnswers())) return std::nullopt;
    std::string asked;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (Named(variable))
            asked += (asked.empty() ? "" : " or ") + std::string(variable) + "=" + std::getenv(variable);
    if (asked.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "no display answers at " + asked;
}

} // namespace

int main(int argc, char** argv) {
    // The probe of the X server is held until Qt has its own connection.
    std::optional<XServerProbe> x;
    if (!LeftToQt(argc, argv)) {
        x.emplace();
        if (const std::optional<std::string> why = NoDesktopSession(*x)) {
            // The programs named as the user started this one, so that the line can be typed as it stands.
            const std::filesystem::path self(argc > 0 ? argv[0] : "tolvern");
            std::cerr << "tolvern: the program needs a desktop session (" << *why
                      << "); without one, play a script with " << (self.parent_path() / "tolvern-drive").string()
                      << " or start it on a virtual display: xvfb-run " << self.string() << "\n";
            return 1;
        }
    }
    QApplication app(argc, argv);
    x.reset();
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
    tolvern::RegisterTolvern(program);
    tolvern::View view(program);
    view.act([&program] { tolvern::StartProgram(program); });
    if (program.ended() || program.forms.loaded().empty()) return 0;
    return QApplication::exec();
}
